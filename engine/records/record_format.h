#pragma once

#include "format_value.h"
#include "record_sink.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writer of the engine's fixed records: interprets a format text in the engine's field notation, e.g.
//   "( / 5X 'LENGTH' 2X 'VOLUME' / 1X F8.1 1X F8.2 2F9.2 )"
// Descriptors: nX, Iw, Fw.d, Ew.d, Gw.d, Aw, A, quoted text ('' for a quote), "/" (ends a record), repeat counts
// on descriptors and groups (2F9.2, 5( 1X E10.3 )). Blanks and commas between descriptors are ignored.
// Values are consumed in order. Output stops at the first data descriptor for which no value remains; when
// values remain at the end of the format, a new record starts and the format resumes at its last top-level
// group (or at its start when it has none). X only moves the position: blanks appear when something follows.
// A malformed format or a value of the wrong kind for its descriptor throws std::invalid_argument.
std::vector<std::string> FormatRecords(std::string_view format, std::span<const FormatValue> values);

// Formats the records and writes them to the sink (or to each sink in turn). Each layout is parsed once for
// the sink (the first one of several) and kept with it.
void WriteFormatted(RecordSink& sink, std::string_view format, std::span<const FormatValue> values);
void WriteFormatted(RecordSink& sink, std::string_view format, std::initializer_list<FormatValue> values = {});
void WriteFormatted(std::initializer_list<RecordSink*> sinks, std::string_view format,
                    std::span<const FormatValue> values);
void WriteFormatted(std::initializer_list<RecordSink*> sinks, std::string_view format,
                    std::initializer_list<FormatValue> values = {});
// The same with a layout parsed beforehand, for records written very many times.
void WriteFormatted(std::initializer_list<RecordSink*> sinks, const RecordLayout& layout,
                    std::span<const FormatValue> values);
void WriteFormatted(std::initializer_list<RecordSink*> sinks, const RecordLayout& layout,
                    std::initializer_list<FormatValue> values);

} // namespace engine
