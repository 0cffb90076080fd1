#pragma once

#include <string>

// Writes the content to a new file in the folder of fileName and, only when all of it is written,
// renames it over fileName (the target of a symbolic link). A failure leaves any previous file
// untouched and raises EInOutError, as does an existing file that may not be written (read-only). An
// existing file's permissions are kept.
void ReplaceFileContent(const std::string& fileName, const std::string& content);
