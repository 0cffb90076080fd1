/*
 * Writes and reads list-directed records. AppendListDirected appends one field per value, and
 * WriteListDirected builds the record in the sink formatter's shared buffer before handing it to
 * the sink. ListDirectedReader keeps the file's lines and the index of the next unread one. Each
 * Read starts on a fresh line, splits it into items and takes further lines until every target is
 * filled; the remainder of the last line is dropped.
 */
#include "list_directed.h"

#include "number_fields.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Carriage returns and line feeds count as separators, so a line keeping its line ending still
// splits cleanly.
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// Runs of separators collapse and give no empty items: " 3,,4.5\t" gives {"3", "4.5"}.
std::vector<std::string> SplitItems(const std::string& line)
{
    std::vector<std::string> items;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && IsSeparator(line[pos]))
            ++pos;
        size_t start = pos;
        while (pos < line.size() && !IsSeparator(line[pos]))
            ++pos;
        if (pos > start)
            items.push_back(line.substr(start, pos - start));
    }
    return items;
}

size_t SkipDigits(const std::string& text, size_t pos)
{
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
        ++pos;
    return pos;
}

// [+-]digits, without the sign of a "+".
bool ParseInteger(const std::string& item, int32_t& value)
{
    // A leading '+' is skipped before from_chars, which does not take it; a '-' stays for
    // from_chars. "+-5" and a lone "-" fail the digit check.
    size_t start = item.starts_with('+') ? 1 : 0;
    size_t digitsFrom = start == 0 && item.starts_with('-') ? 1 : start;
    if (digitsFrom >= item.size() || SkipDigits(item, digitsFrom) != item.size())
        return false;
    // A value beyond the int32 range gives result_out_of_range and so fails.
    auto result = std::from_chars(item.data() + start, item.data() + item.size(), value);
    return result.ec == std::errc() && result.ptr == item.data() + item.size();
}

// [+-] digits [. digits] | [+-] . digits, then optionally E or D, [+-] digits.
bool IsRealSyntax(const std::string& item)
{
    // Accepts "-.5E+2" and "3."; refuses "." (no digits) and "1E" (an exponent marker without
    // digits).
    size_t pos = item.starts_with('+') || item.starts_with('-') ? 1 : 0;
    size_t intEnd = SkipDigits(item, pos);
    bool digits = intEnd > pos;
    pos = intEnd;
    if (pos < item.size() && item[pos] == '.') {
        size_t fracEnd = SkipDigits(item, pos + 1);
        digits = digits || fracEnd > pos + 1;
        pos = fracEnd;
    }
    if (!digits)
        return false;
    if (pos < item.size() && std::string_view("EeDd").find(item[pos]) != std::string_view::npos) {
        ++pos;
        if (pos < item.size() && (item[pos] == '+' || item[pos] == '-'))
            ++pos;
        size_t expEnd = SkipDigits(item, pos);
        if (expEnd == pos)
            return false;
        pos = expEnd;
    }
    return pos == item.size();
}

bool ParseReal(const std::string& item, float& value)
{
    if (!IsRealSyntax(item))
        return false;
    // from_chars takes neither a leading '+' nor a D exponent, so both are rewritten first.
    std::string text = item.starts_with('+') ? item.substr(1) : item;
    for (char& c : text)
        if (c == 'D' || c == 'd')
            c = 'e';
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Below the smallest float a value reads as zero (or a denormal); beyond the largest it is refused.
        double wide = 0.0;
        // The text is read again as a double to tell underflow from overflow: "1E-50" reads as 0,
        // while "1E50" stays at or above FLT_MIN and is refused.
        auto wideResult = std::from_chars(text.data(), text.data() + text.size(), wide);
        if (wideResult.ec != std::errc() || std::fabs(wide) >= FLT_MIN)
            return false;
        value = static_cast<float>(wide);
        return true;
    }
    return result.ec == std::errc();
}

void AppendListDirected(std::string& record, std::span<const FormatValue> values)
{
    for (const FormatValue& value : values) {
        switch (value.kind()) {
        case FormatValue::Kind::Integer:
            AppendIntegerField(record, value.integer(), 12);
            break;
        case FormatValue::Kind::Real:
            // FiniteReal throws NonFiniteValue with the record written so far, so the run stops
            // rather than print asterisks.
            AppendGeneralField(record, FiniteReal(value, record), 15, 7);
            break;
        case FormatValue::Kind::Text:
            record += value.text();
            break;
        }
    }
}

} // namespace

std::string ListDirectedRecord(std::span<const FormatValue> values)
{
    std::string record;
    AppendListDirected(record, values);
    return record;
}

void WriteListDirected(RecordSink& sink, std::initializer_list<FormatValue> values)
{
    FormattedRecords& records = sink.Formatter().records;
    // The formatter's buffer is shared, so it is cleared first to keep earlier text out of this
    // record.
    records.Clear();
    AppendListDirected(records.Text(), std::span<const FormatValue>(values.begin(), values.size()));
    records.EndRecord();
    sink.WriteRecords(records);
}

ListDirectedReader::ListDirectedReader(std::string fileName, std::vector<std::string> lines)
    : fileName_(std::move(fileName)), lines_(std::move(lines))
{
}

void ListDirectedReader::Fail(int line, int item, const std::string& what) const
{
    throw InputReadError("\"" + fileName_ + "\", line " + std::to_string(line) + ", item " + std::to_string(item) +
                         ": " + what);
}

std::string ListDirectedReader::ReadLine()
{
    // The message names the line just past the end of the file.
    if (next_ >= lines_.size())
        Fail(static_cast<int>(next_) + 1, 1, "missing (the file ends)");
    return lines_[next_++];
}

void ListDirectedReader::Read(std::span<const ReadTarget> targets)
{
    if (targets.empty()) {
        // A read of no targets still consumes one line.
        ReadLine();
        return;
    }
    size_t done = 0;
    while (done < targets.size()) {
        if (next_ >= lines_.size())
            Fail(static_cast<int>(next_) + 1, 1, "missing (the file ends)");
        // next_ advances before the items are parsed, so next_ is this line's 1-based number in
        // messages.
        std::vector<std::string> items = SplitItems(lines_[next_++]);
        // A line with no items fills no target and the read moves on; items left once every target
        // is filled are ignored.
        for (size_t i = 0; i < items.size() && done < targets.size(); ++i, ++done) {
            const std::string& item = items[i];
            int line = static_cast<int>(next_);
            int position = static_cast<int>(i) + 1;
            if (int32_t* const* integer = std::get_if<int32_t*>(&targets[done])) {
                if (!ParseInteger(item, **integer))
                    Fail(line, position, "\"" + item + "\" is not an integer");
            } else if (!ParseReal(item, *std::get<float*>(targets[done]))) {
                Fail(line, position, "\"" + item + "\" is not a number");
            }
        }
    }
}

void ListDirectedReader::Read(std::initializer_list<ReadTarget> targets)
{
    Read(std::span<const ReadTarget>(targets.begin(), targets.size()));
}

} // namespace engine
