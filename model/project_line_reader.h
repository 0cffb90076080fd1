#pragma once

#include "word_reader.h"

#include <cstdint>
#include <string>

// Reads the project file line by line: each line of the layout must hold the items asked for;
// words beyond them are left unread and lines without words are skipped. Every error is an
// EInOutError that names the line and the item ("Error on Line 5 Item 2" and a carriage return,
// then what is wrong).
class TProjectLineReader {
public:
    explicit TProjectLineReader(const std::string& fileName) : fReader(fileName) {}

    // The whole first line, read in the Windows-1252 code page.
    std::string ReadTitle();
    // Moves to the next line that holds words, which must hold at least `items` of them; returns
    // how many it holds.
    int BeginLine(int items);
    // The current line must hold at least `items` words.
    void RequireItems(int items) const;
    int32_t ReadInteger();
    long double ReadFloat();
    void SkipItem();
    // An integer that must lie in lo..hi: "<what> must be between <lo> and <hi>."
    int32_t ReadLimited(int32_t lo, int32_t hi, const std::string& what);

private:
    [[noreturn]] void Error(int line, int item, const std::string& reason) const;

    TWordReader fReader;
    bool fInLine = false;
    int fItem = 0;  // items read of the current line
};
