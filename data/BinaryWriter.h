// Writes the values of a data file to a std::ostream, big-endian: 32- and
// 64-bit signed integers, IEEE 754 doubles, strings of one length byte
// followed by their bytes (no text conversion), and the position. A failed
// write throws BinaryStreamError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

class BinaryWriter {
public:
    explicit BinaryWriter(std::ostream& out);

    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;

    void writeInt32(std::int32_t v);
    void writeInt64(std::int64_t v);
    void writeDouble(double v);
    // One length byte, then the bytes. A text longer than 255 bytes keeps its
    // first 255 bytes, so the file stays readable.
    void writeString(const std::string& s);
    void writeDoubles(const double* values, std::size_t count);

    // Offset from the start of the stream.
    std::int64_t position() const;
    void seek(std::int64_t pos);
    void flush();

private:
    void writeRaw(const void* src, std::size_t n);

    std::ostream& out_;
};
