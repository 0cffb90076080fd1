#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of a file: its words and the line exactly as read (without its line end).
struct TWordContainer {
    std::vector<std::string> Words;
    std::string OrigString;
};

// Reads a whole text file at once and hands it out as words separated by blanks or tabs, taken in
// order, line after line. Lines end with LF or CR LF. Numbers always use "." as decimal separator.
// Errors raise EInOutError; lines without words are skipped when reading words.
class TWordReader {
public:
    // Reads every line of the file; an empty file gives one line without words.
    explicit TWordReader(const std::string& fileName);

    std::string ReadWord();
    long double ReadFloat();
    // A number without fractional part in the 32-bit range; "3.0" and "3E0" read as 3.
    int32_t ReadInteger();
    // The current line as read, whatever has been read of it; moves to the start of the next line.
    std::string ReadLine();
    // The next words up to the first number, joined with single blanks; the number stays unread.
    std::string ReadWords();
    // Words of the current line; moves to the start of the next line.
    int CountWordsLine();

    int NumberLines() const { return LineCount(); }
    int LineCount() const { return static_cast<int>(fLines.size()); }
    // True when every line has been passed.
    bool Eof() const { return Line == LineCount(); }
    int WordCount(int index) const { return static_cast<int>(fLines.at(static_cast<size_t>(index)).Words.size()); }
    int GetWordCount(int index) const { return WordCount(index); }
    bool AtStartOfLine() const { return Item == 0; }
    int CurrentLine() const { return Line; }
    // Words of the current line, whatever has been read of it; 0 past the last line.
    int CurrentLineWordCount() const { return Eof() ? 0 : WordCount(Line); }

private:
    // Moves past used-up and empty lines to the next word; EInOutError at the end of the file.
    const std::string& PeekWord();
    const std::string& TakeWord();
    // Raises the conversion error for the word just taken.
    [[noreturn]] void ConversionError(const char* expected) const;
    void RequireLine() const;

    std::vector<TWordContainer> fLines;
    int Line = 0;  // current line, from 0
    int Item = 0;  // next word on the current line, from 0
};
