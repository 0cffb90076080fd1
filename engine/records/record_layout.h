#pragma once

#include "format_value.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Records formatted in one go, kept one after another in a buffer that is reused from one formatting to the next.
class FormattedRecords {
public:
    void Clear()
    {
        text_.clear();
        ends_.clear();
        currentStart_ = 0;
    }
    // The text the record being built is appended to (it follows the records already ended).
    std::string& Text() { return text_; }
    // Where the record being built starts in Text(), and the record so far.
    size_t CurrentStart() const { return currentStart_; }
    std::string_view Current() const { return std::string_view(text_).substr(currentStart_); }
    void EndRecord()
    {
        ends_.push_back(text_.size());
        currentStart_ = text_.size();
    }

    size_t size() const { return ends_.size(); }
    std::string_view operator[](size_t k) const
    {
        const size_t start = k == 0 ? 0 : ends_[k - 1];
        return std::string_view(text_).substr(start, ends_[k] - start);
    }

private:
    std::string text_;
    std::vector<size_t> ends_;
    size_t currentStart_ = 0;
};

// A format text in the engine's field notation (see FormatRecords), parsed once to format any number of records.
class RecordLayout {
public:
    // Throws std::invalid_argument when the format is malformed.
    explicit RecordLayout(std::string_view format);

    // Formats `values` into `records` (emptied first). A value of the wrong kind for its descriptor throws
    // std::invalid_argument, a real that is not finite NonFiniteValue.
    void Format(std::span<const FormatValue> values, FormattedRecords& records) const;

private:
    struct Item {
        enum class Kind { Text, Skip, Slash, Integer, Fixed, Exponent, General, Alpha, Group };
        Kind kind = Kind::Text;
        int repeat = 1;
        int width = 0; // Alpha: 0 means the text's own length
        int decimals = 0;
        size_t end = 0;   // Group: the index after its last item (its items follow it)
        std::string text; // Text: as it is written out

        bool IsData() const
        {
            return kind == Kind::Integer || kind == Kind::Fixed || kind == Kind::Exponent || kind == Kind::General ||
                   kind == Kind::Alpha;
        }
    };

    class Parser;
    class Writer;

    // The index after the item at `index` and, for a group, its items.
    size_t Next(size_t index) const;

    std::string format_;
    std::vector<Item> items_;
    // The top-level item passes resume at when values remain at the end, and whether a field follows it.
    size_t resume_ = 0;
    bool resumeHasData_ = false;
};

// Layouts parsed once each and found again by their text.
class LayoutCache {
public:
    const RecordLayout& Get(std::string_view format);

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, RecordLayout, TextHash, std::equal_to<>> layouts_;
};

// What a sink keeps to format its records without parsing a layout or allocating a buffer for every record.
struct RecordFormatter {
    LayoutCache layouts;
    FormattedRecords records;
};

} // namespace engine
