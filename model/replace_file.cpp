/*
 * Saves a file by writing a temporary file beside it and renaming that over the target, so the
 * target is replaced whole or not at all. ReplaceFileContent resolves a symbolic link and refuses
 * an existing read-only target. It then creates and writes the new file through CreateBeside and
 * WriteAll, copies the old permissions and renames. On any failure it removes the temporary file
 * and raises EInOutError with the system's error text.
 */
#include "replace_file.h"

#include "exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what, const std::string& fileName, int error)
{
    throw EInOutError(what + " file \"" + fileName + "\": " + std::strerror(error));
}

// Opens a new file beside target, named after it; raises when none can be created.
int CreateBeside(const fs::path& target, std::string& tempName)
{
    // The name joins a leading dot, the target's name, the process id and the attempt number.
    // O_EXCL makes an existing file a reason to try the next number rather than reuse it, and
    // after attempt 100 the EEXIST is raised.
    for (int attempt = 0;; ++attempt) {
        std::string name(1, '.');
        name += target.filename().string();
        name += '.';
        name += std::to_string(getpid());
        name += '.';
        name += std::to_string(attempt);
        name += ".tmp";
        tempName = (target.parent_path() / name).string();
        int fd = open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || attempt >= 100) {
            if (fd < 0)
                Fail("Cannot create", target.string(), errno);
            return fd;
        }
    }
}

bool WriteAll(int fd, const std::string& content)
{
    size_t written = 0;
    while (written < content.size()) {
        // A short write carries on from where it stopped, an interrupted write is retried, and a
        // zero or negative count fails. fsync makes the data durable before the rename.
        ssize_t count = write(fd, content.data() + written, content.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<size_t>(count);
    }
    return fsync(fd) == 0;
}

} // namespace

void ReplaceFileContent(const std::string& fileName, const std::string& content)
{
    if (fileName.empty())
        throw EInOutError("Cannot create a file without a name");
    fs::path target = fileName;
    std::error_code ignored;
    // The link is resolved so that its target file is replaced and the link itself stays.
    if (fs::is_symlink(target, ignored))
        target = fs::weakly_canonical(target, ignored);

    // A file that could not be written in place is not replaced either.
    struct stat existing {};
    bool exists = stat(target.c_str(), &existing) == 0;
    // A file with no write permission bit counts as read-only even when access allows writing.
    if (exists && (access(target.c_str(), W_OK) != 0 || (existing.st_mode & 0222) == 0))
        Fail("Cannot write", target.string(), EACCES);

    std::string tempName;
    int fd = CreateBeside(target, tempName);
    // The existing file's permission bits are copied onto the new file before it takes the old
    // one's place.
    bool written = WriteAll(fd, content) && (!exists || fchmod(fd, existing.st_mode & 07777) == 0);
    // errno is saved at once, since close and unlink may overwrite it.
    int error = errno;
    // A failed close matters only when every step before it succeeded.
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    // rename replaces the target in one step; the temporary file sits in the same folder.
    if (written && rename(tempName.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(tempName.c_str());
        Fail("Cannot write", target.string(), error);
    }
}
