#pragma once

#include <string>

// The state and rules of a numeric entry, without its control: the text (an expression in the
// user's number format), the integer and range checks, the units caption and the messages.
class TDataEditCore {
public:
    static constexpr long double kDefaultMaxVal = 1.1897314953572317E100L;

    explicit TDataEditCore(char decimalSeparator = '.');

    const std::string& Text() const { return fText; }
    void SetText(std::string text) { fText = std::move(text); }
    char DecimalSeparator() const { return fDecimalSeparator; }
    void SetDecimalSeparator(char separator) { fDecimalSeparator = separator; }

    // While loading, the range setters and SetNumber only store their values.
    bool Loading() const { return fLoading; }
    void SetLoading(bool loading) { fLoading = loading; }

    bool IntegerOnly() const { return fIntegerOnly; }
    // Setting it re-applies both limits, which clamps them into the 32-bit range.
    void SetIntegerOnly(bool integerOnly);
    bool Hex() const { return fHex; }
    void SetHex(bool hex) { fHex = hex; }
    // The value goes to a real of the project file: both limits stay within what the file holds, and a value
    // too small for it (other than 0) is refused. Setting it re-applies both limits.
    bool FileReal() const { return fFileReal; }
    void SetFileReal(bool fileReal);
    long double MinVal() const { return fMinVal; }
    void SetMinVal(long double value);
    long double MaxVal() const { return fMaxVal; }
    void SetMaxVal(long double value);

    // The value of the text; EAssignError when it cannot be evaluated.
    long double Number() const;
    // Clamps the value into the range (unless loading) and shows it formatted.
    void SetNumber(long double value);

    const std::string& Caption() const { return fCaption; }
    void SetCaption(std::string caption) { fCaption = std::move(caption); }
    const std::string& UnitsString() const { return fUnitsString; }
    void SetUnitsString(std::string unitsString) { fUnitsString = std::move(unitsString); }
    int Units() const { return fUnits; }
    // Clamped to 1..3.
    void SetUnits(int units);

    // Result of the last validation.
    bool OK() const { return fOK; }

    std::string UnitsCaptionText() const;
    // Caption, followed by the units in parentheses when there is a units string.
    std::string LabelCaption() const;

    // The check run when the entry is left: evaluates the text, tests the integer flag and the
    // range, and shows the value formatted. Returns the message to show the user, empty when the
    // entry is accepted; a value outside the range is replaced by the limit it passed.
    std::string Validate();

private:
    // Stores a limit, kept on its side of the other one and, for integers, within 32 bits (for a file
    // real, within the file's range); a number beyond the new limit becomes the limit.
    void StoreLimit(long double& limit, long double value, bool upper);
    // The current value, or the limit itself when the text cannot be evaluated.
    long double NumberOr(long double fallback) const;

    std::string fText = "0";
    char fDecimalSeparator;
    bool fLoading = false;
    bool fIntegerOnly = false;
    bool fHex = false;
    bool fFileReal = false;
    long double fMinVal = -kDefaultMaxVal;
    long double fMaxVal = kDefaultMaxVal;
    std::string fCaption;
    std::string fUnitsString;
    int fUnits = 1;
    bool fOK = false;
};

// "$" and at least four upper-case hexadecimal digits of the rounded value (its 32-bit pattern)
// when hex, else the general format with 8 significant digits.
std::string FormatEditNumber(bool hex, long double value, char decimalSeparator);
