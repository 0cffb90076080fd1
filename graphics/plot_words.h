#pragma once

#include "word_reader.h"

#include <cstdint>
#include <string>
#include <vector>

// The plot data file as a stream of words that knows how many words are left, so that every count
// read from the file is checked against what can still follow before anything is sized by it.
// Every failure raises EInOutError with a message naming the line.
class TPlotWords {
public:
    explicit TPlotWords(const std::string& fileName);

    // A finite decimal number.
    long double ReadFloat();
    int32_t ReadInteger();
    // A count of items that take at least `wordsEach` words each: not below `minimum`, and no more
    // items than the words left can hold.
    int32_t ReadCount(const char* what, int32_t minimum, int64_t wordsEach);
    // Raises the read error unless `needed` words are left.
    void RequireWords(long double needed, const std::string& what) const;
    // Drops the rest of the current line.
    void SkipLine();
    // No word is left, whatever blank lines remain.
    bool AtEnd() const { return fWordsLeft == 0; }
    int64_t WordsLeft() const { return fWordsLeft; }

    // Raises the read error at the current line.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    // Counts off the word about to be read; the read error when none is left.
    void Take();

    TWordReader fReader;
    // Words on each line and the lines after it.
    std::vector<int64_t> fWordsFrom;
    int64_t fWordsLeft = 0;
};
