#pragma once

#include <string>
#include <string_view>

// Text in the Windows-1252 code page (the byte layout of project file titles) and UTF-8.

// Every byte becomes its character; the five bytes the code page leaves undefined become the
// control characters of the same number, so every byte string converts back unchanged.
std::string Windows1252ToUtf8(std::string_view bytes);

// Characters the code page cannot hold, and bytes that are not UTF-8, become "?".
std::string Utf8ToWindows1252(std::string_view text);
