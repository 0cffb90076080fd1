/*
 * Keeps TProjectLineReader's line rules on top of TWordReader. BeginLine moves past the current
 * line and any lines without words, then checks the item count. The reads count items so that
 * errors can name the failing one.
 */
#include "project_line_reader.h"

#include "exceptions.h"
#include "text_helpers.h"
#include "windows1252.h"

namespace {

const char* const kIncompleteFile = "This file either invalid or incomplete.";

} // namespace

void TProjectLineReader::Error(int line, int item, const std::string& reason) const
{
    throw EInOutError(Format("Error on Line %d Item %d\r%s", line, item, reason));
}

std::string TProjectLineReader::ReadTitle()
{
    // The title read used up its whole line, so the next BeginLine must not skip another.
    fInLine = false;
    return Windows1252ToUtf8(fReader.ReadLine());
}

int TProjectLineReader::BeginLine(int items)
{
    // Moving on drops any unread words left on the current line.
    if (fInLine && !fReader.Eof())
        fReader.ReadLine();
    fInLine = true;
    fItem = 0;
    while (!fReader.Eof() && fReader.CurrentLineWordCount() == 0)
        fReader.ReadLine();
    // Running out of lines is reported against the line after the last one.
    if (fReader.Eof())
        Error(fReader.LineCount() + 1, 1, kIncompleteFile);
    RequireItems(items);
    return fReader.CurrentLineWordCount();
}

void TProjectLineReader::RequireItems(int items) const
{
    int words = fReader.CurrentLineWordCount();
    // Names the first missing item: a line of 3 words asked for 5 reports item 4.
    if (words < items)
        Error(fReader.CurrentLine() + 1, words + 1, kIncompleteFile);
}

int32_t TProjectLineReader::ReadInteger()
{
    ++fItem;
    return fReader.ReadInteger();
}

long double TProjectLineReader::ReadFloat()
{
    ++fItem;
    return fReader.ReadFloat();
}

void TProjectLineReader::SkipItem()
{
    ++fItem;
    fReader.ReadWord();
}

int32_t TProjectLineReader::ReadLimited(int32_t lo, int32_t hi, const std::string& what)
{
    int32_t value = ReadInteger();
    // ReadInteger has just raised fItem, so the error names this item's 1-based position.
    if (value < lo || value > hi)
        Error(fReader.CurrentLine() + 1, fItem, Format("%s must be between %d and %d.", what, lo, hi));
    return value;
}
