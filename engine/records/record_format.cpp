/*
 * Formats values through a RecordLayout and hands the resulting records to one or more
 * RecordSinks. The sink-based overloads take the cache of parsed layouts and the reusable output
 * buffer from the sink's RecordFormatter, so a format text is parsed once per sink and no buffer
 * is allocated per call. With several sinks, the first sink's formatter is used and the same
 * formatted records go to every sink. FormatRecords parses the format afresh and copies the
 * records out as strings.
 */
#include "record_format.h"

namespace engine {
namespace {

// Formats in the buffer of `sink` (which need not be among the sinks written to).
const FormattedRecords& Formatted(RecordSink& sink, const RecordLayout& layout, std::span<const FormatValue> values)
{
    // The buffer is overwritten by each formatting, so the returned reference shows this call's
    // records only until the next formatting with the same sink.
    FormattedRecords& records = sink.Formatter().records;
    layout.Format(values, records);
    return records;
}

const RecordLayout& LayoutOf(RecordSink& sink, std::string_view format) { return sink.Formatter().layouts.Get(format); }

// The span points into the initializer list's backing array, which lives to the end of the
// caller's full expression, long enough for the call it is passed to.
std::span<const FormatValue> AsSpan(std::initializer_list<FormatValue> values)
{
    return std::span<const FormatValue>(values.begin(), values.size());
}

} // namespace

std::vector<std::string> FormatRecords(std::string_view format, std::span<const FormatValue> values)
{
    FormattedRecords formatted;
    RecordLayout(format).Format(values, formatted);
    std::vector<std::string> records;
    records.reserve(formatted.size());
    for (size_t k = 0; k < formatted.size(); ++k)
        records.emplace_back(formatted[k]);
    return records;
}

void WriteFormatted(RecordSink& sink, std::string_view format, std::span<const FormatValue> values)
{
    sink.WriteRecords(Formatted(sink, LayoutOf(sink, format), values));
}

void WriteFormatted(RecordSink& sink, std::string_view format, std::initializer_list<FormatValue> values)
{
    WriteFormatted(sink, format, AsSpan(values));
}

void WriteFormatted(std::initializer_list<RecordSink*> sinks, const RecordLayout& layout,
                    std::span<const FormatValue> values)
{
    // With no sink nothing is formatted, so a value of the wrong kind throws nothing.
    if (sinks.size() == 0)
        return;
    // Formatted once in the first sink's buffer; the loop then writes the same records to every
    // sink, the first included.
    const FormattedRecords& records = Formatted(**sinks.begin(), layout, values);
    for (RecordSink* sink : sinks)
        sink->WriteRecords(records);
}

void WriteFormatted(std::initializer_list<RecordSink*> sinks, const RecordLayout& layout,
                    std::initializer_list<FormatValue> values)
{
    WriteFormatted(sinks, layout, AsSpan(values));
}

void WriteFormatted(std::initializer_list<RecordSink*> sinks, std::string_view format,
                    std::span<const FormatValue> values)
{
    // With no sink the format text is not even parsed, so a malformed format throws nothing here.
    if (sinks.size() != 0)
        WriteFormatted(sinks, LayoutOf(**sinks.begin(), format), values);
}

void WriteFormatted(std::initializer_list<RecordSink*> sinks, std::string_view format,
                    std::initializer_list<FormatValue> values)
{
    WriteFormatted(sinks, format, AsSpan(values));
}

} // namespace engine
