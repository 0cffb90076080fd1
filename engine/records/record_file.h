#pragma once

#include "record_sink.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A file of the run could not be created, written or read; the run ends with a status.
class RunFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An output text file of the run, written record by record; every record ends with CR LF.
// Opening empties the file (creating it when missing), so no run leaves an earlier run's content behind.
class RecordFile : public RecordSink {
public:
    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile() override;

    // Creates or empties the file; throws RunFileError when it cannot be created.
    void Open(const std::string& path);
    // Writes one record; throws RunFileError when the write fails. Writing to a closed file does nothing.
    void WriteRecord(std::string_view record) override;
    void Flush();
    // Where the next record starts, in bytes from the start of the file; 0 when the file is closed.
    int64_t Offset() const;
    // Writes `text` over the bytes from `offset` on, then goes on at the end of the file; throws RunFileError
    // when that fails. Does nothing when the file is closed.
    void Overwrite(int64_t offset, std::string_view text);
    // Closing twice, or a file never opened, has no effect.
    void Close();

    bool IsOpen() const { return file_ != nullptr; }
    const std::string& Path() const { return path_; }

private:
    std::FILE* file_ = nullptr;
    std::string path_;
};

// The engine's console, its standard error stream: progress text that nothing reads. Records are gathered and
// written in large pieces (and whatever is left when the console ends), since a run writes many thousands.
class Console : public RecordSink {
public:
    explicit Console(std::FILE* stream = stderr) : stream_(stream) {}
    Console(const Console&) = delete;
    Console& operator=(Console&& other) noexcept;
    ~Console() override;

    void WriteRecord(std::string_view record) override;
    void Flush() noexcept;

private:
    std::FILE* stream_;
    std::string pending_;
};

// Reads a whole text file of the run as records (CR LF, LF or CR ends a record). Throws RunFileError when
// the file cannot be opened or read.
std::vector<std::string> ReadRecords(const std::string& path);

} // namespace engine
