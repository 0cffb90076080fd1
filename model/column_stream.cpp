/*
 * Streams column definitions as tagged bytes: the writer appends a one-byte type tag and the
 * value's little-endian bytes to a string, and the reader walks the same string with a position,
 * checking each tag and the remaining length. Lists are a begin tag, the items and a null tag.
 * Reading past the end throws "Stream read error", and an unexpected tag throws "Invalid property
 * value". Floats use a 10-byte extended layout built by EncodeExtended and parsed by
 * DecodeExtended.
 */
#include "column_stream.h"

#include "exceptions.h"

#include <cmath>
#include <limits>

namespace {

enum TValueType : uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaFalse = 8,
    vaTrue = 9,
    vaLString = 12,
};

constexpr int kExtendedBytes = 10;
constexpr int kExponentBias = 16383;
constexpr int kMaxExponent = 0x7FFF;

void AppendLittleEndian(std::string& bytes, uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string EncodeExtended(long double value)
{
    uint64_t mantissa = 0;
    int exponent = 0;
    // Taken before the cases so that negative zero, NaN and infinities keep their sign.
    bool negative = std::signbit(value);
    if (std::isnan(value)) {
        exponent = kMaxExponent;
        mantissa = 0xC000000000000000ULL;
    } else if (std::isinf(value)) {
        exponent = kMaxExponent;
        mantissa = 0x8000000000000000ULL;
    } else if (value != 0) {
        int binaryExponent = 0;
        // frexp gives |value| = fraction * 2^binaryExponent, while the stored form is 1.x *
        // 2^(exponent - bias) with the integer bit explicit at the mantissa's top, so the exponent
        // drops by 1 and the fraction, at least 0.5, fills all 64 bits; e.g. 1.0 gives fraction
        // 0.5, binaryExponent 1, exponent 16383.
        long double fraction = std::frexp(std::fabs(value), &binaryExponent);  // in [0.5, 1)
        exponent = binaryExponent - 1 + kExponentBias;
        // Too large: written as infinity.
        if (exponent >= kMaxExponent) {
            exponent = kMaxExponent;
            mantissa = 0x8000000000000000ULL;
        } else if (exponent > 0) {
            mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
        } else {
            exponent = 0;  // below the normal range: stored as zero
        }
    }
    std::string bytes;
    AppendLittleEndian(bytes, mantissa, 8);
    AppendLittleEndian(bytes, static_cast<uint64_t>(exponent) | (negative ? 0x8000u : 0u), 2);
    return bytes;
}

long double DecodeExtended(std::string_view tenBytes)
{
    uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | static_cast<uint8_t>(tenBytes[static_cast<size_t>(i)]);
    unsigned signAndExponent = static_cast<uint8_t>(tenBytes[8]) | (static_cast<uint8_t>(tenBytes[9]) << 8);
    bool negative = (signAndExponent & 0x8000u) != 0;
    int exponent = static_cast<int>(signAndExponent & 0x7FFFu);
    long double magnitude;
    if (exponent == kMaxExponent)
        magnitude = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                         : std::numeric_limits<long double>::quiet_NaN();
    else
        magnitude = std::ldexp(static_cast<long double>(mantissa), (exponent == 0 ? 1 : exponent) - kExponentBias - 63);
    return negative ? -magnitude : magnitude;
}

void TColumnWriter::WriteInteger(int32_t value)
{
    // Uses the smallest width that holds the value; e.g. 300 is written as the 16-bit tag and 2
    // bytes. The cast keeps the two's-complement low bytes, which the reader sign-extends back.
    if (value >= INT8_MIN && value <= INT8_MAX) {
        fBytes += static_cast<char>(vaInt8);
        AppendLittleEndian(fBytes, static_cast<uint64_t>(value), 1);
    } else if (value >= INT16_MIN && value <= INT16_MAX) {
        fBytes += static_cast<char>(vaInt16);
        AppendLittleEndian(fBytes, static_cast<uint64_t>(value), 2);
    } else {
        fBytes += static_cast<char>(vaInt32);
        AppendLittleEndian(fBytes, static_cast<uint64_t>(value), 4);
    }
}

void TColumnWriter::WriteFloat(long double value)
{
    fBytes += static_cast<char>(vaExtended);
    fBytes += EncodeExtended(value);
}

void TColumnWriter::WriteString(std::string_view text)
{
    // The length prefix is 1 byte up to 255 and 4 bytes beyond; no terminator follows the text.
    if (text.size() <= 255) {
        fBytes += static_cast<char>(vaString);
        AppendLittleEndian(fBytes, text.size(), 1);
    } else {
        fBytes += static_cast<char>(vaLString);
        AppendLittleEndian(fBytes, text.size(), 4);
    }
    fBytes.append(text);
}

void TColumnWriter::WriteBoolean(bool value)
{
    fBytes += static_cast<char>(value ? vaTrue : vaFalse);
}

void TColumnWriter::WriteListBegin()
{
    fBytes += static_cast<char>(vaList);
}

void TColumnWriter::WriteListEnd()
{
    fBytes += static_cast<char>(vaNull);
}

uint8_t TColumnReader::PeekByte()
{
    if (fPosition >= fBytes.size())
        throw EAppError("Stream read error");
    return static_cast<uint8_t>(fBytes[fPosition]);
}

uint8_t TColumnReader::ReadByte()
{
    uint8_t byte = PeekByte();
    ++fPosition;
    return byte;
}

uint64_t TColumnReader::ReadLittleEndian(int size)
{
    if (fBytes.size() - fPosition < static_cast<size_t>(size))
        throw EAppError("Stream read error");
    uint64_t value = 0;
    // Bytes are combined from the last one down, so the first byte ends up lowest.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(fBytes[fPosition + static_cast<size_t>(i)]);
    fPosition += static_cast<size_t>(size);
    return value;
}

void TColumnReader::InvalidValue() const
{
    throw EAppError("Invalid property value");
}

int32_t TColumnReader::ReadInteger()
{
    switch (ReadByte()) {
    case vaInt8: return static_cast<int8_t>(ReadLittleEndian(1));
    case vaInt16: return static_cast<int16_t>(ReadLittleEndian(2));
    case vaInt32: return static_cast<int32_t>(ReadLittleEndian(4));
    default: InvalidValue();
    }
}

long double TColumnReader::ReadFloat()
{
    // Integer tags are accepted too and widened; peeking leaves the tag in place for ReadInteger.
    if (PeekByte() != vaExtended)
        return ReadInteger();
    ++fPosition;
    if (fBytes.size() - fPosition < kExtendedBytes)
        throw EAppError("Stream read error");
    long double value = DecodeExtended(std::string_view(fBytes).substr(fPosition, kExtendedBytes));
    fPosition += kExtendedBytes;
    return value;
}

std::string TColumnReader::ReadString()
{
    uint64_t length;
    switch (ReadByte()) {
    case vaString: length = ReadLittleEndian(1); break;
    case vaLString: length = ReadLittleEndian(4); break;
    default: InvalidValue();
    }
    if (fBytes.size() - fPosition < length)
        throw EAppError("Stream read error");
    std::string text = fBytes.substr(fPosition, length);
    fPosition += length;
    return text;
}

bool TColumnReader::ReadBoolean()
{
    switch (ReadByte()) {
    case vaFalse: return false;
    case vaTrue: return true;
    default: InvalidValue();
    }
}

void TColumnReader::ReadListBegin()
{
    if (ReadByte() != vaList)
        InvalidValue();
}

void TColumnReader::ReadListEnd()
{
    if (ReadByte() != vaNull)
        InvalidValue();
}

bool TColumnReader::EndOfList()
{
    // Peeks only; ReadListEnd consumes the null tag.
    return PeekByte() == vaNull;
}
