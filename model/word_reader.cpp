/*
 * Loads a text file whole, splits it into lines on LF (dropping one CR before it) and each line
 * into words. It then serves words, numbers and whole lines from one cursor of line and word
 * index. Word reads skip lines with no words left and raise EInOutError at the end. Line reads
 * take the current line as read, however much of it was used. All reads move the same cursor, so
 * the order of calls decides what each returns.
 */
#include "word_reader.h"

#include "checks.h"
#include "exceptions.h"
#include "number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

const char* const kIncompleteFile = "This file either invalid or incomplete.";

// Blanks and control characters, as trimmed from the ends of a line and the start of each word.
bool IsBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// Words end only at a blank or tab, so other control characters inside a word stay in it: after
// trimming, " a b\x01c  " gives "a" and "b\x01c".
TWordContainer SplitLine(std::string line)
{
    TWordContainer container;
    size_t at = 0;
    size_t end = line.size();
    while (end > 0 && IsBlankOrControl(line[end - 1]))
        --end;
    while (true) {
        while (at < end && IsBlankOrControl(line[at]))
            ++at;
        if (at >= end)
            break;
        size_t wordEnd = line.find_first_of(" \t", at);
        // The search can land on trailing blanks past the trimmed end; the word is then cut at
        // end.
        if (wordEnd == std::string::npos || wordEnd > end)
            wordEnd = end;
        container.Words.push_back(line.substr(at, wordEnd - at));
        at = wordEnd;
    }
    container.OrigString = std::move(line);
    return container;
}

std::string ReadWholeFile(const std::string& fileName)
{
    auto failure = [&](const char* what) {
        return EInOutError(std::string(what) + " file \"" + fileName + "\": " + std::generic_category().message(errno));
    };
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(fileName.c_str(), "rb"), &std::fclose);
    if (!file)
        throw failure("Cannot open");
    std::string content;
    char buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, count);
    if (std::ferror(file.get()))
        throw failure("Cannot read");
    return content;
}

} // namespace

TWordReader::TWordReader(const std::string& fileName)
{
    std::string content = ReadWholeFile(fileName);
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        // A last line with no LF is still taken, and a final LF adds no empty line after it.
        size_t next = end == std::string::npos ? content.size() : end + 1;
        if (end == std::string::npos)
            end = content.size();
        if (end > start && content[end - 1] == '\r')
            --end;
        fLines.push_back(SplitLine(content.substr(start, end - start)));
        start = next;
    }
    if (fLines.empty())
        fLines.push_back(SplitLine({}));
}

const std::string& TWordReader::PeekWord()
{
    while (Line < LineCount() && Item >= WordCount(Line)) {
        ++Line;
        Item = 0;
    }
    RequireLine();
    // The reference points into fLines, which only the constructor fills.
    return fLines[static_cast<size_t>(Line)].Words[static_cast<size_t>(Item)];
}

const std::string& TWordReader::TakeWord()
{
    const std::string& word = PeekWord();
    ++Item;
    return word;
}

void TWordReader::RequireLine() const
{
    RaiseIf<EInOutError>(Eof(), kIncompleteFile);
}

std::string TWordReader::ReadWord()
{
    return TakeWord();
}

void TWordReader::ConversionError(const char* expected) const
{
    // Item has already moved past the word taken, so it is that word's number from 1, just as Line
    // + 1 is the line's.
    throw EInOutError("Error on Line " + std::to_string(Line + 1) + " Item " + std::to_string(Item) + "\r"
                      + expected);
}

long double TWordReader::ReadFloat()
{
    auto value = ParseNumber(TakeWord());
    if (!value || !std::isfinite(*value))
        ConversionError("A floating point number was expected but not found.");
    return *value;
}

int32_t TWordReader::ReadInteger()
{
    auto value = ParseNumber(TakeWord());
    if (!value || !IsIntegral(*value))
        ConversionError("An integer was expected but not found.");
    return static_cast<int32_t>(*value);
}

std::string TWordReader::ReadLine()
{
    // Unlike word reads this does not skip ahead: after the last word of a line it still returns
    // that line.
    RequireLine();
    std::string line = fLines[static_cast<size_t>(Line)].OrigString;
    ++Line;
    Item = 0;
    return line;
}

std::string TWordReader::ReadWords()
{
    std::string words;
    // PeekWord raises at the end of the file, so words with no number after them raise
    // EInOutError; the words may run across lines.
    while (!ParseNumber(PeekWord())) {
        if (!words.empty())
            words += ' ';
        words += TakeWord();
    }
    return words;
}

int TWordReader::CountWordsLine()
{
    RequireLine();
    int count = WordCount(Line);
    ++Line;
    Item = 0;
    return count;
}
