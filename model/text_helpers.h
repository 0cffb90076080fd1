#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

// Text helpers on 1-based positions.

// The character at index; '\0' when index is below 1 or beyond the end.
char CharAt(std::string_view text, int index);

// The text from position `from` to the end; empty beyond the end, the whole text for from < 1.
std::string CopyFrom(std::string_view text, int from);

// Position of sub in the part of text that starts at `from`, counted from there (1 when sub begins
// at `from`); 0 when absent or when sub is empty.
int PosFrom(std::string_view sub, std::string_view text, int from);

// Text with every occurrence of sub replaced; the search goes on after each inserted replacement,
// so a replacement that contains sub is not replaced again.
std::string ReplaceAll(std::string_view text, std::string_view sub, std::string_view replacement);

// Fills a message pattern: each %d or %s takes the next argument, %% writes %.
std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);

inline std::string FormatArg(std::string_view text) { return std::string(text); }
inline std::string FormatArg(const char* text) { return text; }
inline std::string FormatArg(const std::string& text) { return text; }
std::string FormatArg(std::integral auto value) { return std::to_string(value); }

// Format("Entry must be between %d and %d.", 0, 100): integers and texts only, no locale involved.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatArgs(pattern, {FormatArg(args)...});
}
