#pragma once

#include <string>

// Folder of the running program, without a trailing separator; libraries shipped beside the
// program are loaded by full names built from it.
std::string ProgramFolder();
