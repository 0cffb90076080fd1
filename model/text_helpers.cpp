/*
 * Implements the 1-based text helpers and the message formatter. Positions outside the text give
 * an empty or zero result rather than an error; only FormatArgs raises, and only on an
 * argument-count mismatch.
 */
#include "text_helpers.h"

#include "checks.h"

char CharAt(std::string_view text, int index)
{
    if (index < 1 || static_cast<size_t>(index) > text.size())
        return '\0';
    return text[static_cast<size_t>(index) - 1];
}

std::string CopyFrom(std::string_view text, int from)
{
    size_t start = from < 1 ? 0 : static_cast<size_t>(from) - 1;
    if (start >= text.size())
        return {};
    return std::string(text.substr(start));
}

int PosFrom(std::string_view sub, std::string_view text, int from)
{
    size_t start = from < 1 ? 0 : static_cast<size_t>(from) - 1;
    // start may equal the size, and the search from there finds nothing and returns 0.
    if (sub.empty() || start > text.size())
        return 0;
    size_t found = text.find(sub, start);
    // The result is counted from start: in "abcabc", "c" searched from 4 is found at index 5,
    // giving 5-3+1 = 3.
    return found == std::string_view::npos ? 0 : static_cast<int>(found - start) + 1;
}

std::string ReplaceAll(std::string_view text, std::string_view sub, std::string_view replacement)
{
    if (sub.empty())
        return std::string(text);
    std::string result;
    size_t start = 0;
    for (size_t found = text.find(sub); found != std::string_view::npos; found = text.find(sub, start)) {
        result.append(text.substr(start, found - start));
        result.append(replacement);
        // The search resumes after the match, so in "aaa" with "aa" only the first pair is
        // replaced, giving "b" + "a".
        start = found + sub.size();
    }
    result.append(text.substr(start));
    return result;
}

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args)
{
    std::string result;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        char spec = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A % not followed by d, s or % is copied as it is, and so is a trailing %.
        if (c != '%' || (spec != 'd' && spec != 's' && spec != '%')) {
            result += c;
            continue;
        }
        ++i;
        if (spec == '%') {
            result += '%';
            continue;
        }
        RaiseIf(next >= args.size(), "Too few arguments for the message " + std::string(pattern));
        result += args[next++];
    }
    // Unused arguments are an error, just as missing ones are.
    RaiseIf(next != args.size(), "Too many arguments for the message " + std::string(pattern));
    return result;
}
