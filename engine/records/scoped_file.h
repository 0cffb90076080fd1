#pragma once

#include "record_file.h"

#include <string>

namespace engine {

// Opens a working file for the length of a scope and closes it on every way out of it. Close() finishes the
// file on the normal way out, where a failure to write it is reported; the destructor closes quietly.
class ScopedOpen {
public:
    ScopedOpen(RecordFile& file, const std::string& path) : file_(file) { file_.Open(path); }
    ScopedOpen(const ScopedOpen&) = delete;
    ScopedOpen& operator=(const ScopedOpen&) = delete;
    ~ScopedOpen()
    {
        try {
            file_.Close();
        } catch (const RunFileError&) {
            // Already leaving on an error or a status; the file's own failure adds nothing.
        }
    }

    void Close() { file_.Close(); }

private:
    RecordFile& file_;
};

} // namespace engine
