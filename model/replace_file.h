#pragma once

#include <string>

// Writes the content to a new file in the folder of fileName and, only when all of it is written,
// renames it over fileName (the target of a symbolic link). A failure leaves any previous file
// untouched and raises EInOutError. An existing file's permissions are kept.
void ReplaceFileContent(const std::string& fileName, const std::string& content);
