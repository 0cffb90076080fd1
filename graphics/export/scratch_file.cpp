/*
 * Creates a uniquely named empty file in the temporary folder for a writer to fill by name, reads
 * it back whole, and deletes it when the object goes.
 */
#include "scratch_file.h"

#include "exceptions.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

TScratchFile::TScratchFile(const std::string& suffix)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        folder = "/tmp";
    fName = (folder / ("borvik-XXXXXX" + suffix)).string();
    // mkstemps replaces the six X's with a unique string, keeps the suffix and creates the file
    // exclusively.
    int fd = mkstemps(fName.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        throw EInOutError("Cannot create a temporary file in \"" + folder.string() + "\": " + std::strerror(errno));
    close(fd);
}

TScratchFile::~TScratchFile()
{
    // The name is unlinked even when the file was never read.
    unlink(fName.c_str());
}

std::string TScratchFile::Content() const
{
    std::ifstream in(fName, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in || !content)
        throw EInOutError("Cannot read the temporary file \"" + fName + "\"");
    return content.str();
}
