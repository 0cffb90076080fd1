/*
 * Reads the file through TWordReader while keeping count of the unread words, precomputed per
 * line, so that Take and RequireWords can refuse reads and counts the rest of the file cannot
 * cover.
 */
#include "plot_words.h"

#include "exceptions.h"

TPlotWords::TPlotWords(const std::string& fileName) : fReader(fileName)
{
    const int lines = fReader.LineCount();
    fWordsFrom.assign(static_cast<size_t>(lines) + 1, 0);
    // Suffix sums from the last line up: lines holding 3, 0 and 2 words give 5, 2, 2, 0.
    for (int line = lines - 1; line >= 0; --line)
        fWordsFrom[static_cast<size_t>(line)] = fWordsFrom[static_cast<size_t>(line) + 1] + fReader.WordCount(line);
    fWordsLeft = fWordsFrom.front();
}

void TPlotWords::Take()
{
    if (fWordsLeft == 0)
        Fail("the file ends before its last item");
    --fWordsLeft;
}

long double TPlotWords::ReadFloat()
{
    Take();
    return fReader.ReadFloat();
}

int32_t TPlotWords::ReadInteger()
{
    Take();
    return fReader.ReadInteger();
}

int32_t TPlotWords::ReadCount(const char* what, int32_t minimum, int64_t wordsEach)
{
    const int32_t count = ReadInteger();
    if (count < minimum)
        Fail(std::string(what) + " " + std::to_string(count) + " is below " + std::to_string(minimum));
    // The product is formed in long double, so a large count times wordsEach cannot overflow.
    RequireWords(static_cast<long double>(count) * static_cast<long double>(wordsEach),
                 std::string(what) + " " + std::to_string(count));
    return count;
}

void TPlotWords::RequireWords(long double needed, const std::string& what) const
{
    if (needed > static_cast<long double>(fWordsLeft))
        Fail(what + " is more than the rest of the file holds");
}

void TPlotWords::SkipLine()
{
    fReader.ReadLine();
    // Once the line is dropped, the words left are those from the reader's current line onward, so
    // the unread rest of the skipped line no longer counts.
    fWordsLeft = fWordsFrom[static_cast<size_t>(fReader.CurrentLine())];
}

void TPlotWords::Fail(const std::string& what) const
{
    // Line numbers in messages count from 1.
    throw EInOutError("Error on Line " + std::to_string(fReader.CurrentLine() + 1) + ": " + what);
}
