#pragma once

#include "record_layout.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Anything the engine writes records to: a file of the run or the console.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    // Writes one record; the sink adds the record end.
    virtual void WriteRecord(std::string_view record) = 0;

    void WriteRecords(std::span<const std::string> records)
    {
        for (const std::string& record : records)
            WriteRecord(record);
    }
    void WriteRecords(const FormattedRecords& records)
    {
        for (size_t k = 0; k < records.size(); ++k)
            WriteRecord(records[k]);
    }

    // The layouts met by this sink, parsed once each, and the buffer its records are formatted in.
    RecordFormatter& Formatter() { return formatter_; }

private:
    RecordFormatter formatter_;
};

// Records kept in memory, in order.
class RecordList : public RecordSink {
public:
    void WriteRecord(std::string_view record) override { records.emplace_back(record); }
    std::vector<std::string> records;
};

} // namespace engine
