#pragma once

#include <cmath>
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// One value of a record: an integer, a real or a text. Reals keep the exact value of the float or
// double they were made from.
class FormatValue {
public:
    enum class Kind { Integer, Real, Text };

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatValue(T value) : kind_(Kind::Integer), integer_(static_cast<long long>(value))
    {
    }
    template <std::floating_point T>
    FormatValue(T value) : kind_(Kind::Real), real_(static_cast<double>(value))
    {
    }
    FormatValue(std::string_view text) : kind_(Kind::Text), text_(text) {}
    FormatValue(const char* text) : kind_(Kind::Text), text_(text) {}
    FormatValue(const std::string& text) : kind_(Kind::Text), text_(text) {}

    Kind kind() const { return kind_; }
    long long integer() const { return integer_; }
    double real() const { return real_; }
    const std::string& text() const { return text_; }

private:
    Kind kind_;
    long long integer_ = 0;
    double real_ = 0.0;
    std::string text_;
};

// A real that is not a finite number about to be written: the run stops rather than print it as asterisks.
class NonFiniteValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The real of a value about to be written; the record written so far (`context`) goes into the message.
inline double FiniteReal(const FormatValue& value, std::string_view context)
{
    if (std::isfinite(value.real()))
        return value.real();
    const size_t first = context.find_first_not_of(' ');
    const std::string after =
        first == std::string_view::npos
            ? ""
            : " after \"" + std::string(context.substr(first, context.find_last_not_of(' ') + 1 - first)) + "\"";
    throw NonFiniteValue("a value that is not a finite number was about to be written" + after);
}

} // namespace engine
