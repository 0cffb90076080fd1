/*
 * Gives each test its own folder, made under the system temp directory with mkdtemp and deleted
 * with all its contents on destruction, plus helpers that read and write whole files byte for
 * byte.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

// A fresh temporary folder for one test, removed afterwards.
class TestFolder {
public:
    TestFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "borvik-test-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in the buffer with a unique suffix and creates the
        // folder.
        path_ = mkdtemp(pattern.data());
    }
    ~TestFolder()
    {
        std::error_code ignored;
        // The error_code overload keeps a removal failure from throwing out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Binary mode keeps CR LF line ends unchanged.
    text << in.rdbuf();
    return text.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}
