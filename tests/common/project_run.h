#pragma once

#include "test_folder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>

// Copies the project `source` into `folder` as `name`.kq8d and runs borvik-run (BORVIK_BIN_DIR) on
// the copy, so that its result files lie beside it; returns borvik-run's exit status.
inline int RunProjectCopy(const TestFolder& folder, const std::string& source, const std::string& name)
{
    const std::string project = folder / (name + ".kq8d");
    std::filesystem::copy_file(source, project);
    const std::string command = std::string("\"") + BORVIK_BIN_DIR + "/borvik-run\" \"" + project + "\" >/dev/null 2>&1";
    return WEXITSTATUS(std::system(command.c_str()));
}
