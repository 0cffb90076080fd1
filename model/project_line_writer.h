#pragma once

#include <cstdint>
#include <string>

// Builds the project file's text: items separated by one blank, lines ending with CR LF, reals
// in the general format with 8 significant digits. A real that is not finite, or that the file cannot hold
// (FileRealRefusal), is refused with an EInOutError naming its line and item.
class TProjectLineWriter {
public:
    void Text(const std::string& text);
    void Integer(int32_t value);
    void Float(long double value);
    // Ends the line; with trailingBlank its last item keeps the blank that follows every item.
    void EndLine(bool trailingBlank);

    const std::string& Content() const { return fContent; }

private:
    std::string fContent;
    std::string fLine;
    int fLineNumber = 1;
    int fItem = 0;
};
