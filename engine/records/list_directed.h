#pragma once

#include "format_value.h"
#include "record_sink.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// List-directed records: every integer right-aligned in 12 columns, every real a G15.7 field (fixed point with
// four trailing blanks for 0.1 <= |x| < 1e7, else 0.ddddddd E+ee), every text as it stands; no separators.
std::string ListDirectedRecord(std::span<const FormatValue> values);
void WriteListDirected(RecordSink& sink, std::initializer_list<FormatValue> values);

// A list-directed read failed: an item is missing or is not a number (or not an integer where one is read).
// The message names the file, the line and the item.
class InputReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ReadTarget = std::variant<int32_t*, float*>;

// Reads a text file the way the engine's list-directed reads do: every read starts on the next line, takes
// its items from it (separated by blanks, tabs or commas) and goes on to the following lines while it needs
// more; the rest of its last line is ignored. Integers must be written as integers; reals take the forms
// 12, -1.5, .5, 3., 1.5E-6 and 1.5D-6. Parsing never depends on the process locale.
class ListDirectedReader {
public:
    // `fileName` names the file in messages.
    ListDirectedReader(std::string fileName, std::vector<std::string> lines);

    // The next whole line; throws InputReadError at the end of the file.
    std::string ReadLine();
    // One read; throws InputReadError naming the first item that fails. A read of no items passes one line.
    void Read(std::span<const ReadTarget> targets);
    void Read(std::initializer_list<ReadTarget> targets);

    // Number (from 1) of the last line a read used; 0 before the first read.
    int LineNumber() const { return static_cast<int>(next_); }
    const std::string& FileName() const { return fileName_; }

private:
    [[noreturn]] void Fail(int line, int item, const std::string& what) const;

    std::string fileName_;
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

} // namespace engine
