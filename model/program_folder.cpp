#include "program_folder.h"

#include <filesystem>

// Returns the folder of the target of /proc/self/exe, or "." when that link cannot be read.
std::string ProgramFolder()
{
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}
