#pragma once

#include <string>

// An empty file of its own in the system's temporary folder, removed with this object.
class TScratchFile {
public:
    // EInOutError when none can be created.
    explicit TScratchFile(const std::string& suffix);
    ~TScratchFile();
    TScratchFile(const TScratchFile&) = delete;
    TScratchFile& operator=(const TScratchFile&) = delete;

    const std::string& Name() const { return fName; }
    // The whole content; EInOutError when it cannot be read.
    std::string Content() const;

private:
    std::string fName;
};
