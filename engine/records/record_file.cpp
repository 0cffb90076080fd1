/*
 * Writes the run's output text files and its console, and reads such files back as records.
 * RecordFile owns a stdio stream opened for writing and ends each record with CR LF. It can report
 * the current byte offset and write over earlier bytes before returning to the end. Every failure
 * becomes a RunFileError carrying the path and the system message. Console gathers LF-ended
 * records in a pending string and writes them out at 64 KiB, on Flush, on move-assignment and at
 * destruction; ReadRecords loads a whole file into memory and splits it.
 */
#include "record_file.h"

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Reads errno at the time of the call, so it must run right after the failing call, before
// anything else can change errno.
std::string SystemError() { return std::strerror(errno); }

constexpr size_t kFileBuffer = 1 << 16;

} // namespace

RecordFile::~RecordFile()
{
    if (file_)
        std::fclose(file_);
}

void RecordFile::Open(const std::string& path)
{
    Close();
    path_ = path;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_)
        throw RunFileError("cannot create \"" + path + "\": " + SystemError());
    // Runs write many thousands of short records: a large buffer keeps the writes to the system few.
    std::setvbuf(file_, nullptr, _IOFBF, kFileBuffer);
}

void RecordFile::WriteRecord(std::string_view record)
{
    if (!file_)
        return;
    // Only this object writes the file: the stream need not lock for every record.
    if (fwrite_unlocked(record.data(), 1, record.size(), file_) != record.size() ||
        fwrite_unlocked("\r\n", 1, 2, file_) != 2)
        throw RunFileError("cannot write \"" + path_ + "\": " + SystemError());
}

void RecordFile::Flush()
{
    if (file_ && std::fflush(file_) != 0)
        throw RunFileError("cannot write \"" + path_ + "\": " + SystemError());
}

int64_t RecordFile::Offset() const
{
    // ftell also counts bytes still held in the stream's buffer, so the offset is right without a
    // Flush.
    return file_ ? static_cast<int64_t>(std::ftell(file_)) : 0;
}

void RecordFile::Overwrite(int64_t offset, std::string_view text)
{
    if (!file_)
        return;
    // The final seek to the end makes later WriteRecord calls append again rather than continue
    // overwriting after `text`.
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fseek(file_, 0, SEEK_END) != 0)
        throw RunFileError("cannot write \"" + path_ + "\": " + SystemError());
}

void RecordFile::Close()
{
    if (!file_)
        return;
    // The member is cleared before fclose, so a close that fails and throws still leaves the
    // object closed, and the destructor does not close the stream a second time.
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0)
        throw RunFileError("cannot write \"" + path_ + "\": " + SystemError());
}

namespace {

constexpr size_t kConsolePiece = 1 << 16;

} // namespace

Console& Console::operator=(Console&& other) noexcept
{
    if (this != &other) {
        // Records still pending for the old stream are written to it before this object takes over
        // the other stream.
        Flush();
        stream_ = other.stream_;
        pending_ = std::move(other.pending_);
        // A moved-from string is left in an unspecified state; clearing it keeps `other` from
        // writing the records again when it is flushed or destroyed.
        other.pending_.clear();
    }
    return *this;
}

Console::~Console()
{
    Flush();
}

void Console::WriteRecord(std::string_view record)
{
    if (!stream_)
        return;
    pending_.append(record);
    pending_.push_back('\n');
    if (pending_.size() >= kConsolePiece)
        Flush();
}

void Console::Flush() noexcept
{
    // A failed or short write is not reported, and the pending text is dropped either way.
    if (stream_ && !pending_.empty())
        std::fwrite(pending_.data(), 1, pending_.size(), stream_);
    pending_.clear();
}

std::vector<std::string> ReadRecords(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw RunFileError("cannot open \"" + path + "\": " + SystemError());
    std::string content;
    char buffer[65536];
    size_t count;
    // fread returns 0 both at end of file and on error; ferror below tells the two apart.
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, count);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        throw RunFileError("cannot read \"" + path + "\"");

    std::vector<std::string> records;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            records.push_back(content.substr(start));
            break;
        }
        records.push_back(content.substr(start, end - start));
        // CR LF counts as one end, so "a\r\nb\rc\n" gives "a", "b", "c"; a final end adds no empty
        // record, while "a\n\nb" keeps the empty one between.
        start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return records;
}

} // namespace engine
