#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Values of the streamed column definitions ("Col"), in the binary form-resource encoding: each value
// starts with a type byte; integers little-endian in the shortest of 1, 2 or 4 bytes, reals as
// 80-bit extended, texts with a length byte (or a 4-byte length when longer than 255 characters).

class TColumnWriter {
public:
    void WriteInteger(int32_t value);
    void WriteFloat(long double value);
    void WriteString(std::string_view text);
    void WriteBoolean(bool value);
    void WriteListBegin();
    void WriteListEnd();

    const std::string& Bytes() const { return fBytes; }

private:
    std::string fBytes;
};

// Reads what TColumnWriter writes. A value of another type than asked for, or the end of the
// stream, raises EAppError.
class TColumnReader {
public:
    explicit TColumnReader(std::string bytes) : fBytes(std::move(bytes)) {}

    int32_t ReadInteger();
    // Reads an extended real; an integer value is accepted too.
    long double ReadFloat();
    std::string ReadString();
    bool ReadBoolean();
    void ReadListBegin();
    void ReadListEnd();
    // True when the next value closes a list.
    bool EndOfList();
    bool AtEnd() const { return fPosition == fBytes.size(); }

private:
    uint8_t ReadByte();
    uint8_t PeekByte();
    uint64_t ReadLittleEndian(int size);
    [[noreturn]] void InvalidValue() const;

    std::string fBytes;
    size_t fPosition = 0;
};

// 80-bit extended real in its 10 bytes, little-endian, and back.
std::string EncodeExtended(long double value);
long double DecodeExtended(std::string_view tenBytes);
