/*
 * Gathers items in fLine and moves them into fContent at each EndLine. It counts lines and items
 * so a refusal can say where the bad number would have gone.
 */
#include "project_line_writer.h"

#include "exceptions.h"
#include "number_text.h"
#include "text_helpers.h"

#include <cmath>

void TProjectLineWriter::Text(const std::string& text)
{
    fLine += text;
    fLine += ' ';
    ++fItem;
}

void TProjectLineWriter::Integer(int32_t value)
{
    Text(std::to_string(value));
}

void TProjectLineWriter::Float(long double value)
{
    // fItem + 1 is the item about to be written, and fLineNumber starts at 1.
    if (!std::isfinite(value))
        throw EInOutError(Format("Cannot save the project: item %d of line %d is not a finite number.", fItem + 1,
                                 fLineNumber));
    if (!FileRealRefusal(value).empty())
        throw EInOutError(Format("Cannot save the project: item %d of line %d (%s) is beyond the file's numbers.",
                                 fItem + 1, fLineNumber, FormatFileFloat(value)));
    Text(FormatFileFloat(value));
}

void TProjectLineWriter::EndLine(bool trailingBlank)
{
    // Drops the blank after the last item: items 1 and 2 make "1 2 ", which is written as "1 2"
    // and CR LF; an empty line stays empty.
    if (!trailingBlank && !fLine.empty())
        fLine.pop_back();
    fContent += fLine;
    fContent += "\r\n";
    fLine.clear();
    ++fLineNumber;
    fItem = 0;
}
