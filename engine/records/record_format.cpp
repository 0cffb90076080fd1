#include "record_format.h"


namespace engine {
namespace {

// Formats with the layouts and buffer of `sink` (which need not be among the sinks written to).
const FormattedRecords& Formatted(RecordSink& sink, std::string_view format, std::span<const FormatValue> values)
{
    RecordFormatter& formatter = sink.Formatter();
    formatter.layouts.Get(format).Format(values, formatter.records);
    return formatter.records;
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
    sink.WriteRecords(Formatted(sink, format, values));
}

void WriteFormatted(RecordSink& sink, std::string_view format, std::initializer_list<FormatValue> values)
{
    WriteFormatted(sink, format, std::span<const FormatValue>(values.begin(), values.size()));
}

void WriteFormatted(std::initializer_list<RecordSink*> sinks, std::string_view format,
                    std::span<const FormatValue> values)
{
    if (sinks.size() == 0)
        return;
    const FormattedRecords& records = Formatted(**sinks.begin(), format, values);
    for (RecordSink* sink : sinks)
        sink->WriteRecords(records);
}

void WriteFormatted(std::initializer_list<RecordSink*> sinks, std::string_view format,
                    std::initializer_list<FormatValue> values)
{
    WriteFormatted(sinks, format, std::span<const FormatValue>(values.begin(), values.size()));
}

} // namespace engine
