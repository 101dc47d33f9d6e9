/*
 * Turns the bytes of a seekable stream into big-endian values, keeping its own offset and the
 * total size measured once in the constructor. Every typed read goes through readRaw, which
 * compares the request with remaining() before touching the stream and advances pos_ only after a
 * full read. So when BinaryStreamError is thrown, position() still names the start of the value
 * that failed. readInteger chooses 4 or 8 bytes from the version, so setVersion has to come before
 * the reads it should govern.
 */
#include "data/BinaryReader.h"

#include "data/BinaryStreamError.h"

#include <bit>
#include <cstring>
#include <limits>

namespace {

std::uint64_t fromBigEndian64(const unsigned char* b)
{
    std::uint64_t v = 0;
    for (int k = 0; k < 8; ++k)
        v = (v << 8) | b[k];
    return v;
}

std::uint32_t fromBigEndian32(const unsigned char* b)
{
    // Each byte is widened to 32 bits before shifting, so b[0] reaches the top byte without any
    // sign issue; bytes 00 00 01 02 give 258.
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]};
}

} // namespace

BinaryReader::BinaryReader(std::istream& in) : in_(in)
{
    std::istream::pos_type here = in_.tellg();
    // With size_ and pos_ both 0, every later read throws because remaining() is 0.
    if (here == std::istream::pos_type(-1)) {
        // Not seekable or already failed: nothing can be read.
        in_.clear();
        pos_ = 0;
        size_ = 0;
        return;
    }
    in_.seekg(0, std::ios::end);
    std::istream::pos_type end = in_.tellg();
    // The stream is put back where the caller left it, since measuring the size moved it to the
    // end.
    in_.seekg(here);
    if (end == std::istream::pos_type(-1) || !in_) {
        in_.clear();
        pos_ = 0;
        size_ = 0;
        return;
    }
    pos_ = static_cast<std::int64_t>(here);
    size_ = static_cast<std::int64_t>(end);
    // A start beyond the measured end is pulled back so that remaining() never goes negative.
    if (pos_ > size_)
        pos_ = size_;
}

bool BinaryReader::fits(std::int64_t count, std::int64_t itemBytes) const
{
    if (count < 0 || itemBytes < 0)
        return false;
    if (count == 0 || itemBytes == 0)
        return true;
    // Division instead of multiplication avoids overflow. Example: with 20 bytes left, 3 items of
    // 8 bytes fail, because 3 > 20/8 = 2.
    return count <= remaining() / itemBytes;
}

void BinaryReader::readRaw(void* dst, std::size_t n)
{
    if (n == 0)
        return;
    // The request is refused before reading when the measured size cannot hold it, so a short file
    // gives the offset message rather than a stream failure.
    if (static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(remaining()))
        throw BinaryStreamError("the file ends before the value at offset " + std::to_string(pos_));
    in_.read(static_cast<char*>(dst), static_cast<std::streamsize>(n));
    // This catches a stream that delivers fewer bytes than its measured size promised. The flags
    // are cleared so that later seek calls still work.
    if (static_cast<std::size_t>(in_.gcount()) != n || !in_) {
        in_.clear();
        throw BinaryStreamError("read error at offset " + std::to_string(pos_));
    }
    pos_ += static_cast<std::int64_t>(n);
}

std::int32_t BinaryReader::readInt32()
{
    unsigned char b[4];
    readRaw(b, 4);
    // The unsigned value is reinterpreted as signed, so bytes FF FF FF FE read as -2.
    return static_cast<std::int32_t>(fromBigEndian32(b));
}

std::int64_t BinaryReader::readInt64()
{
    unsigned char b[8];
    readRaw(b, 8);
    return static_cast<std::int64_t>(fromBigEndian64(b));
}

double BinaryReader::readDouble()
{
    unsigned char b[8];
    readRaw(b, 8);
    return std::bit_cast<double>(fromBigEndian64(b));
}

std::string BinaryReader::readString()
{
    unsigned char len = 0;
    readRaw(&len, 1);
    std::string s;
    if (len == 0)
        return s;
    // A length byte is at most 255. This check gives its own message when the text runs past the
    // end.
    if (!fits(len, 1))
        throw BinaryStreamError("the file ends inside a text at offset " + std::to_string(pos_));
    s.resize(len);
    readRaw(s.data(), len);
    return s;
}

void BinaryReader::readDoubles(double* out, std::size_t count)
{
    if (count == 0)
        return;
    // The first test keeps count*8 within int64 before fits() sees the count.
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max() / 8)
        || !fits(static_cast<std::int64_t>(count), 8))
        throw BinaryStreamError("the file ends before the numbers at offset " + std::to_string(pos_));
    // Values are read in batches of 8192 through a fixed 64 KiB buffer, so out is the only storage
    // the count decides.
    constexpr std::size_t chunk = 8192;
    unsigned char buf[chunk * 8];
    std::size_t done = 0;
    while (done < count) {
        std::size_t n = std::min(chunk, count - done);
        readRaw(buf, n * 8);
        for (std::size_t k = 0; k < n; ++k)
            out[done + k] = std::bit_cast<double>(fromBigEndian64(buf + 8 * k));
        done += n;
    }
}

int BinaryReader::integerWidth() const { return version_ < kWideIntegersVersion ? 4 : 8; }

std::int64_t BinaryReader::readInteger()
{
    if (integerWidth() == 4)
        return readInt32();
    return readInt64();
}

void BinaryReader::seek(std::int64_t pos)
{
    // pos may equal size_, which leaves nothing to read afterwards.
    if (pos < 0 || pos > size_)
        throw BinaryStreamError("position " + std::to_string(pos) + " lies outside the file");
    // Flags from an earlier end of file are cleared first; otherwise seekg would fail on a stream
    // that has reached its end.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(pos), std::ios::beg);
    if (!in_) {
        in_.clear();
        throw BinaryStreamError("cannot move to offset " + std::to_string(pos));
    }
    pos_ = pos;
}
