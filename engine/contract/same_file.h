#pragma once

// When two names name one file, as the engine tells it for the files of a run and its callers tell it before
// they start one.

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace engine {

// A name made absolute, with links and "." / ".." resolved as far as the file system allows.
inline std::filesystem::path ResolvedPath(const std::string& name)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(name, error).lexically_normal();
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute : resolved;
}

// Two names of one file: the same device and inode when both exist (a hard link, or a symbolic link either way,
// is another name of the same file), the same resolved path otherwise.
inline bool SameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    const bool firstExists = ::stat(a.c_str(), &first) == 0;
    const bool secondExists = ::stat(b.c_str(), &second) == 0;
    if (firstExists && secondExists)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return ResolvedPath(a) == ResolvedPath(b);
}

} // namespace engine
