// Reads the values of a data file from a seekable std::istream, big-endian:
// 32- and 64-bit signed integers, IEEE 754 doubles, strings of one length
// byte followed by their bytes (no text conversion), and the position.
//
// The reader knows the size of the stream, so it knows how many bytes remain.
// Every read that the remaining bytes cannot satisfy, and every failure of
// the underlying stream, throws BinaryStreamError and returns no value; a
// read never allocates more than the remaining bytes could fill. Block
// readers check announced counts with fits() before they allocate anything.
//
// The reader also carries the data version of the file being read (370 until
// told otherwise): the integers of the matrix and table blocks, and some
// values of the file header, are 32-bit in files below version 320 and 64-bit
// from 320 on; readInteger() applies that rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

class BinaryReader {
public:
    static constexpr std::int32_t kCurrentVersion = 370;
    // Files below this version carry their counts as 32-bit integers.
    static constexpr std::int32_t kWideIntegersVersion = 320;

    // in must be seekable (a file or string stream); the whole stream, from
    // offset 0 to its end, is the file. Reading starts at in's current
    // position.
    explicit BinaryReader(std::istream& in);

    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;

    std::int32_t readInt32();
    std::int64_t readInt64();
    double readDouble();
    // One unsigned length byte n, then n bytes, returned as they are.
    std::string readString();
    // count doubles into out[0..count-1], in file order; the count is checked
    // against the remaining bytes before anything is read.
    void readDoubles(double* out, std::size_t count);
    // A 32-bit integer widened with its sign when version() is below 320,
    // else a 64-bit integer.
    std::int64_t readInteger();
    // Width in bytes of readInteger() for the current version (4 or 8).
    int integerWidth() const;

    // Data version of the file being read (decides readInteger()'s width).
    std::int32_t version() const { return version_; }
    void setVersion(std::int32_t v) { version_ = v; }

    // Offset from the start of the stream.
    std::int64_t position() const { return pos_; }
    // Moves to offset pos (0 to size()); throws BinaryStreamError outside.
    void seek(std::int64_t pos);
    std::int64_t size() const { return size_; }
    std::int64_t remaining() const { return size_ - pos_; }
    // True when count items of itemBytes bytes each can still be read (no
    // overflow; a negative count or size is false).
    bool fits(std::int64_t count, std::int64_t itemBytes) const;

private:
    void readRaw(void* dst, std::size_t n);

    std::istream& in_;
    std::int64_t pos_ = 0;
    std::int64_t size_ = 0;
    std::int32_t version_ = kCurrentVersion;
};
