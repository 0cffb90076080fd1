/*
 * Parses the format notation into a flat list of items and writes values through that list. Parser
 * descends recursively over the text. A group becomes one item directly followed by its own items,
 * and its `end` holds the index past them, so Next can step over a group while RunItem recurses
 * into it. Writer walks the items with a cursor into the values, appending fields to the
 * FormattedRecords text and holding back X blanks until something is written. The constructor
 * chooses where extra passes resume, and LayoutCache keeps each parsed layout under its text.
 */
#include "record_layout.h"

#include "number_fields.h"

#include <cctype>
#include <stdexcept>

namespace engine {

class RecordLayout::Parser {
public:
    explicit Parser(std::string_view format) : format_(format) {}

    // The items in order, each group followed by its own items.
    std::vector<Item> Parse()
    {
        std::vector<Item> items;
        SkipBlanks();
        Expect('(');
        ParseList(items);
        SkipBlanks();
        // After the outer ')' only blanks and commas may remain: "(I5) X" fails here.
        if (pos_ != format_.size())
            Fail("text after the closing parenthesis");
        return items;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        // The column is 1-based: an error at the first character reports column 1.
        throw std::invalid_argument("format \"" + std::string(format_) + "\": " + what + " at column " +
                                    std::to_string(pos_ + 1));
    }

    void SkipBlanks()
    {
        // Commas count as blanks, so "I5,F8.2" and "I5 F8.2" parse alike.
        while (pos_ < format_.size() && (format_[pos_] == ' ' || format_[pos_] == ','))
            ++pos_;
    }

    char Peek()
    {
        SkipBlanks();
        if (pos_ >= format_.size())
            return '\0';
        const char c = format_[pos_];
        // Letters are folded to upper case, so "f8.2" reads as F8.2; quoted text is taken from
        // format_ directly and keeps its case.
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }

    void Expect(char c)
    {
        if (Peek() != c)
            Fail(std::string("expected '") + c + "'");
        ++pos_;
    }

    // Digits; -1 when there are none.
    int Number()
    {
        // Peek skips leading blanks, so "F 8 . 2" is F8.2, but the digits themselves must be
        // contiguous.
        if (!std::isdigit(static_cast<unsigned char>(Peek())))
            return -1;
        int value = 0;
        while (pos_ < format_.size() && std::isdigit(static_cast<unsigned char>(format_[pos_]))) {
            value = value * 10 + (format_[pos_] - '0');
            // Checked after every digit, so the value never exceeds 1000009 and cannot overflow an
            // int.
            if (value > 100000)
                Fail("number too large");
            ++pos_;
        }
        return value;
    }

    int RequiredNumber(const char* what)
    {
        int value = Number();
        if (value < 0)
            Fail(std::string("missing ") + what);
        return value;
    }

    // The text between the quotes, a doubled quote standing for one.
    std::string QuotedText(char quote)
    {
        std::string text;
        // Peek left pos_ on the opening quote; this steps past it.
        ++pos_;
        for (;;) {
            if (pos_ >= format_.size())
                Fail("unterminated text");
            const char c = format_[pos_++];
            if (c == quote) {
                // Only a doubled quote of the same kind stays in the text: 'IT''S' gives IT'S,
                // while a lone quote ends the text.
                if (pos_ >= format_.size() || format_[pos_] != quote)
                    return text;
                ++pos_;
            }
            text += c;
        }
    }

    void ParseList(std::vector<Item>& items)
    {
        for (;;) {
            char c = Peek();
            if (c == ')') {
                ++pos_;
                return;
            }
            if (c == '\0')
                Fail("missing ')'");
            ParseItem(items);
        }
    }

    void ParseItem(std::vector<Item>& items)
    {
        Item item;
        if (Peek() == '\'' || Peek() == '"') {
            item.text = QuotedText(format_[pos_]);
            items.push_back(std::move(item));
            return;
        }
        int count = Number();
        // "0X" is rejected; no digits at all gives -1, which means a repeat of 1.
        if (count == 0)
            Fail("zero repeat count");
        char c = Peek();
        // The descriptor character is consumed before the switch, even at the end of the text
        // where c is '\0'; the default case steps back so the error column points at it.
        ++pos_;
        item.repeat = count < 0 ? 1 : count;
        switch (c) {
        case '(': {
            item.kind = Item::Kind::Group;
            // The index is kept rather than a reference, since ParseList pushes onto `items` and
            // may reallocate it.
            const size_t group = items.size();
            items.push_back(std::move(item));
            ParseList(items);
            // For "(2(I5 F8.2) A)" the items are [Group repeat 2 end 3, I5, F8.2, A].
            items[group].end = items.size();
            return;
        }
        case 'X':
            item.kind = Item::Kind::Skip;
            break;
        case '/':
            item.kind = Item::Kind::Slash;
            break;
        case 'I':
            item.kind = Item::Kind::Integer;
            item.width = RequiredNumber("field width");
            break;
        case 'F':
        case 'E':
        case 'G':
            item.kind = c == 'F' ? Item::Kind::Fixed : c == 'E' ? Item::Kind::Exponent : Item::Kind::General;
            item.width = RequiredNumber("field width");
            Expect('.');
            item.decimals = RequiredNumber("decimals");
            // E and G need at least one mantissa digit; F8.0 is allowed.
            if (c != 'F' && item.decimals < 1)
                Fail("at least one digit needed");
            break;
        case 'A':
            // A width belongs to A only when it follows at once: "A 1X" is A and 1X.
            item.kind = Item::Kind::Alpha;
            // format_[pos_] is read rather than Peek so that no blank is skipped before the width.
            if (pos_ < format_.size() && std::isdigit(static_cast<unsigned char>(format_[pos_])))
                item.width = Number();
            break;
        default:
            --pos_;
            Fail(std::string("unknown descriptor '") + c + "'");
        }
        // Bounds the I, F, E, G and A widths; repeat counts are bounded only by Number's limit.
        if (item.width > 1000)
            Fail("field too wide");
        items.push_back(std::move(item));
    }

    std::string_view format_;
    size_t pos_ = 0;
};

class RecordLayout::Writer {
public:
    Writer(const RecordLayout& layout, std::span<const FormatValue> values, FormattedRecords& records)
        : layout_(layout), values_(values), records_(records)
    {
    }

    void Write()
    {
        // The buffer is reused across formattings, so earlier records are dropped first.
        records_.Clear();
        const size_t end = layout_.items_.size();
        bool more = RunItems(0, end);
        if (more && next_ < values_.size()) {
            // Without a field where passes resume, new records would start for ever.
            if (!layout_.resumeHasData_)
                throw std::invalid_argument("format \"" + layout_.format_ + "\": values left but no field for them");
            // "(I3 / 2(I2))" with five values gives "  1", " 2 3", then a new pass from the group
            // gives " 4 5".
            while (more && next_ < values_.size()) {
                EndRecord();
                more = RunItems(layout_.resume_, end);
            }
        }
        // Always ends the last record, even when it is empty: "(/)" gives two empty records.
        EndRecord();
    }

private:
    // Returns false when output stops (a data descriptor found no value left).
    bool RunItems(size_t first, size_t last)
    {
        // A group is one step at this level; Next skips its items, which RunItem runs by
        // recursion, once per repeat.
        for (size_t i = first; i < last; i = layout_.Next(i))
            for (int r = 0; r < layout_.items_[i].repeat; ++r)
                if (!RunItem(i))
                    return false;
        return true;
    }

    bool RunItem(size_t index)
    {
        const Item& item = layout_.items_[index];
        switch (item.kind) {
        case Item::Kind::Group:
            return RunItems(index + 1, item.end);
        case Item::Kind::Text:
            StartField().append(item.text);
            return true;
        case Item::Kind::Skip:
            pendingBlanks_ += 1;
            return true;
        case Item::Kind::Slash:
            EndRecord();
            return true;
        default:
            break;
        }
        // Text, X and / need no value; the first data descriptor without one stops output, so text
        // after it is not written either.
        if (next_ >= values_.size())
            return false;
        PutField(item, values_[next_]);
        ++next_;
        return true;
    }

    void PutField(const Item& item, const FormatValue& value)
    {
        using Kind = FormatValue::Kind;
        switch (item.kind) {
        case Item::Kind::Integer:
            Require(value, Kind::Integer, "I");
            AppendIntegerField(StartField(), value.integer(), item.width);
            return;
        case Item::Kind::Alpha:
            Require(value, Kind::Text, "A");
            AppendAlphaField(StartField(), value.text(), item.width);
            return;
        default:
            break;
        }
        const bool fixed = item.kind == Item::Kind::Fixed;
        const bool exponent = item.kind == Item::Kind::Exponent;
        Require(value, Kind::Real, fixed ? "F" : exponent ? "E" : "G");
        const double real = FiniteReal(value, records_.Current());
        std::string& out = StartField();
        // Only F gets the kept-apart form, which needs where the current record starts to see
        // whether a number ends just before the field.
        if (fixed)
            AppendFixedFieldKeptApart(out, real, item.width, item.decimals, records_.CurrentStart());
        else if (exponent)
            AppendExponentField(out, real, item.width, item.decimals);
        else
            AppendGeneralField(out, real, item.width, item.decimals);
    }

    static void AppendAlphaField(std::string& out, const std::string& text, int width)
    {
        const auto w = static_cast<size_t>(width);
        // Width 0 writes the whole text; a longer text keeps its leftmost w characters; a shorter
        // one is right-aligned: A5 of "AB" is "   AB".
        if (width == 0 || text.size() == w)
            out += text;
        else if (text.size() > w)
            out.append(text, 0, w);
        else
            out.append(w - text.size(), ' ').append(text);
    }

    void Require(const FormatValue& value, FormatValue::Kind kind, const char* descriptor) const
    {
        if (value.kind() != kind)
            throw std::invalid_argument("format \"" + layout_.format_ + "\": value " + std::to_string(next_ + 1) +
                                        " does not suit descriptor " + descriptor);
    }

    // Column skips take effect only when something is written after them; returns the text to append the field to.
    std::string& StartField()
    {
        std::string& text = records_.Text();
        if (pendingBlanks_ > 0) {
            // With "(I2 3X)" and the value 5 the record is " 5": the three blanks are never
            // written.
            text.append(static_cast<size_t>(pendingBlanks_), ' ');
            pendingBlanks_ = 0;
        }
        return text;
    }

    void EndRecord()
    {
        records_.EndRecord();
        // Blanks pending at the end of a record are dropped, not carried into the next one.
        pendingBlanks_ = 0;
    }

    const RecordLayout& layout_;
    std::span<const FormatValue> values_;
    FormattedRecords& records_;
    size_t next_ = 0;
    int pendingBlanks_ = 0;
};

RecordLayout::RecordLayout(std::string_view format) : format_(format), items_(Parser(format).Parse())
{
    // Stepping with Next visits only top-level items, so resume_ ends on the last top-level group,
    // or stays 0 when there is none.
    for (size_t i = 0; i < items_.size(); i = Next(i))
        if (items_[i].kind == Item::Kind::Group)
            resume_ = i;
    // Any data item from resume_ on counts, in the group or after it: for "(I5 2(1X))" it stays
    // false, and leftover values throw.
    for (size_t i = resume_; i < items_.size(); ++i)
        resumeHasData_ = resumeHasData_ || items_[i].IsData();
}

size_t RecordLayout::Next(size_t index) const
{
    return items_[index].kind == Item::Kind::Group ? items_[index].end : index + 1;
}

void RecordLayout::Format(std::span<const FormatValue> values, FormattedRecords& records) const
{
    Writer(*this, values, records).Write();
}

const RecordLayout& LayoutCache::Get(std::string_view format)
{
    // The transparent hash and std::equal_to<> let a string_view find the entry without building a
    // string.
    if (auto found = layouts_.find(format); found != layouts_.end())
        return found->second;
    // Parsed before the insertion, so a malformed format throws and nothing is cached; the
    // returned reference stays valid across rehashing, since map nodes do not move.
    RecordLayout layout(format);
    return layouts_.emplace(std::string(format), std::move(layout)).first->second;
}

} // namespace engine
