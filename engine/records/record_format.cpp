#include "record_format.h"

#include "number_fields.h"

#include <cctype>
#include <stdexcept>

namespace engine {
namespace {

struct FormatItem {
    enum class Kind { Text, Skip, Slash, Integer, Fixed, Exponent, General, Alpha, Group };
    Kind kind = Kind::Text;
    int repeat = 1;
    int width = 0; // Alpha: 0 means the text's own length
    int decimals = 0;
    std::string_view text;         // Text: as it stands in the format, quotes doubled
    char quote = '\'';
    std::vector<FormatItem> items; // Group

    bool IsData() const
    {
        return kind == Kind::Integer || kind == Kind::Fixed || kind == Kind::Exponent || kind == Kind::General ||
               kind == Kind::Alpha;
    }
};

class FormatParser {
public:
    explicit FormatParser(std::string_view format) : format_(format) {}

    std::vector<FormatItem> Parse()
    {
        SkipBlanks();
        Expect('(');
        std::vector<FormatItem> items = ParseList();
        SkipBlanks();
        if (pos_ != format_.size())
            Fail("text after the closing parenthesis");
        return items;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw std::invalid_argument("format \"" + std::string(format_) + "\": " + what + " at column " +
                                    std::to_string(pos_ + 1));
    }

    void SkipBlanks()
    {
        while (pos_ < format_.size() && (format_[pos_] == ' ' || format_[pos_] == ','))
            ++pos_;
    }

    char Peek()
    {
        SkipBlanks();
        if (pos_ >= format_.size())
            return '\0';
        const char c = format_[pos_];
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
        if (!std::isdigit(static_cast<unsigned char>(Peek())))
            return -1;
        int value = 0;
        while (pos_ < format_.size() && std::isdigit(static_cast<unsigned char>(format_[pos_]))) {
            value = value * 10 + (format_[pos_] - '0');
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

    // The text between the quotes as it stands in the format (a doubled quote stands for one).
    std::string_view QuotedText(char quote)
    {
        const size_t start = ++pos_;
        for (;;) {
            if (pos_ >= format_.size())
                Fail("unterminated text");
            if (format_[pos_++] != quote)
                continue;
            if (pos_ < format_.size() && format_[pos_] == quote) {
                ++pos_;
                continue;
            }
            return format_.substr(start, pos_ - 1 - start);
        }
    }

    std::vector<FormatItem> ParseList()
    {
        std::vector<FormatItem> items;
        items.reserve(16);
        for (;;) {
            char c = Peek();
            if (c == ')') {
                ++pos_;
                return items;
            }
            if (c == '\0')
                Fail("missing ')'");
            items.push_back(ParseItem());
        }
    }

    FormatItem ParseItem()
    {
        FormatItem item;
        if (Peek() == '\'' || Peek() == '"') {
            item.quote = format_[pos_];
            item.text = QuotedText(item.quote);
            return item;
        }
        int count = Number();
        if (count == 0)
            Fail("zero repeat count");
        char c = Peek();
        ++pos_;
        item.repeat = count < 0 ? 1 : count;
        switch (c) {
        case '(':
            item.kind = FormatItem::Kind::Group;
            item.items = ParseList();
            break;
        case 'X':
            item.kind = FormatItem::Kind::Skip;
            break;
        case '/':
            item.kind = FormatItem::Kind::Slash;
            break;
        case 'I':
            item.kind = FormatItem::Kind::Integer;
            item.width = RequiredNumber("field width");
            break;
        case 'F':
        case 'E':
        case 'G':
            item.kind = c == 'F' ? FormatItem::Kind::Fixed : c == 'E' ? FormatItem::Kind::Exponent : FormatItem::Kind::General;
            item.width = RequiredNumber("field width");
            Expect('.');
            item.decimals = RequiredNumber("decimals");
            if (c != 'F' && item.decimals < 1)
                Fail("at least one digit needed");
            break;
        case 'A':
            // A width belongs to A only when it follows at once: "A 1X" is A and 1X.
            item.kind = FormatItem::Kind::Alpha;
            if (pos_ < format_.size() && std::isdigit(static_cast<unsigned char>(format_[pos_])))
                item.width = Number();
            break;
        default:
            --pos_;
            Fail(std::string("unknown descriptor '") + c + "'");
        }
        if (item.width > 1000)
            Fail("field too wide");
        return item;
    }

    std::string_view format_;
    size_t pos_ = 0;
};

bool HasData(const std::vector<FormatItem>& items)
{
    for (const FormatItem& item : items)
        if (item.IsData() || (item.kind == FormatItem::Kind::Group && HasData(item.items)))
            return true;
    return false;
}

class RecordBuilder {
public:
    RecordBuilder(std::string_view format, std::span<const FormatValue> values) : format_(format), values_(values) {}

    std::vector<std::string> Build()
    {
        std::vector<FormatItem> items = FormatParser(format_).Parse();
        bool more = RunItems(items, 0);
        if (more && next_ < values_.size()) {
            if (!HasData(items))
                throw std::invalid_argument("format \"" + std::string(format_) + "\": values left but no field for them");
            size_t resume = 0;
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i].kind == FormatItem::Kind::Group)
                    resume = i;
            while (more && next_ < values_.size()) {
                EndRecord();
                more = RunItems(items, resume);
            }
        }
        EndRecord();
        return std::move(records_);
    }

private:
    // Returns false when output stops (a data descriptor found no value left).
    bool RunItems(const std::vector<FormatItem>& items, size_t first)
    {
        for (size_t i = first; i < items.size(); ++i)
            for (int r = 0; r < items[i].repeat; ++r)
                if (!RunItem(items[i]))
                    return false;
        return true;
    }

    bool RunItem(const FormatItem& item)
    {
        switch (item.kind) {
        case FormatItem::Kind::Group:
            return RunItems(item.items, 0);
        case FormatItem::Kind::Text:
            PutText(item.text, item.quote);
            return true;
        case FormatItem::Kind::Skip:
            pendingBlanks_ += 1;
            return true;
        case FormatItem::Kind::Slash:
            EndRecord();
            return true;
        default:
            break;
        }
        if (next_ >= values_.size())
            return false;
        Put(Field(item, values_[next_]));
        ++next_;
        return true;
    }

    std::string Field(const FormatItem& item, const FormatValue& value) const
    {
        using Kind = FormatValue::Kind;
        switch (item.kind) {
        case FormatItem::Kind::Integer:
            Require(value, Kind::Integer, "I");
            return IntegerField(value.integer(), item.width);
        case FormatItem::Kind::Fixed:
            Require(value, Kind::Real, "F");
            return FixedField(FiniteReal(value, current_), item.width, item.decimals);
        case FormatItem::Kind::Exponent:
            Require(value, Kind::Real, "E");
            return ExponentField(FiniteReal(value, current_), item.width, item.decimals);
        case FormatItem::Kind::General:
            Require(value, Kind::Real, "G");
            return GeneralField(FiniteReal(value, current_), item.width, item.decimals);
        default:
            Require(value, Kind::Text, "A");
            return AlphaField(value.text(), item.width);
        }
    }

    static std::string AlphaField(const std::string& text, int width)
    {
        size_t w = static_cast<size_t>(width);
        if (width == 0 || text.size() == w)
            return text;
        if (text.size() > w)
            return text.substr(0, w);
        return std::string(w - text.size(), ' ') + text;
    }

    void Require(const FormatValue& value, FormatValue::Kind kind, const char* descriptor) const
    {
        if (value.kind() != kind)
            throw std::invalid_argument("format \"" + std::string(format_) + "\": value " + std::to_string(next_ + 1) +
                                        " does not suit descriptor " + descriptor);
    }

    // Column skips take effect only when something is written after them.
    void Put(std::string_view text)
    {
        current_.append(static_cast<size_t>(pendingBlanks_), ' ');
        pendingBlanks_ = 0;
        current_ += text;
    }

    // Literal text, a doubled quote written once.
    void PutText(std::string_view text, char quote)
    {
        Put({});
        for (size_t k = 0; k < text.size(); ++k) {
            current_ += text[k];
            if (text[k] == quote)
                ++k;
        }
    }

    void EndRecord()
    {
        records_.push_back(std::move(current_));
        current_.clear();
        pendingBlanks_ = 0;
    }

    std::string_view format_;
    std::span<const FormatValue> values_;
    size_t next_ = 0;
    std::vector<std::string> records_;
    std::string current_;
    int pendingBlanks_ = 0;
};

} // namespace

std::vector<std::string> FormatRecords(std::string_view format, std::span<const FormatValue> values)
{
    return RecordBuilder(format, values).Build();
}

void WriteFormatted(RecordSink& sink, std::string_view format, std::span<const FormatValue> values)
{
    sink.WriteRecords(FormatRecords(format, values));
}

void WriteFormatted(RecordSink& sink, std::string_view format, std::initializer_list<FormatValue> values)
{
    WriteFormatted(sink, format, std::span<const FormatValue>(values.begin(), values.size()));
}

void WriteFormatted(std::initializer_list<RecordSink*> sinks, std::string_view format,
                    std::initializer_list<FormatValue> values)
{
    std::vector<std::string> records = FormatRecords(format, std::span<const FormatValue>(values.begin(), values.size()));
    for (RecordSink* sink : sinks)
        sink->WriteRecords(records);
}

} // namespace engine
