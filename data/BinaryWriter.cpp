/*
 * Encodes values big-endian into an ostream and keeps no size or position of its own. Each write
 * goes straight to the stream through writeRaw, which throws BinaryStreamError as soon as the
 * stream reports failure. position() and seek() query and move the stream itself. Doubles are
 * written as their IEEE bit pattern, the inverse of BinaryReader's bit_cast, and writeDoubles
 * batches them through a fixed buffer.
 */
#include "data/BinaryWriter.h"

#include "data/BinaryStreamError.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Stored most significant byte first; one byte-reversing instruction on a
// little-endian machine (the numbers of a large document go through here).
void toBigEndian64(std::uint64_t v, unsigned char* b)
{
    // On a little-endian machine the bytes are reversed so memcpy lays the most significant byte
    // first; 0x0102030405060708 is stored as 01 02 … 08.
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap64(v);
    std::memcpy(b, &v, sizeof v);
}

} // namespace

BinaryWriter::BinaryWriter(std::ostream& out) : out_(out) {}

void BinaryWriter::writeRaw(const void* src, std::size_t n)
{
    if (n == 0)
        return;
    out_.write(static_cast<const char*>(src), static_cast<std::streamsize>(n));
    if (!out_)
        throw BinaryStreamError("write error");
}

void BinaryWriter::writeInt32(std::int32_t v)
{
    // The value is cast to unsigned first so the shifts are well defined for negatives; -2 is
    // written as FF FF FF FE.
    auto u = static_cast<std::uint32_t>(v);
    unsigned char b[4] = {static_cast<unsigned char>(u >> 24), static_cast<unsigned char>(u >> 16),
                          static_cast<unsigned char>(u >> 8), static_cast<unsigned char>(u)};
    writeRaw(b, 4);
}

void BinaryWriter::writeInt64(std::int64_t v)
{
    unsigned char b[8];
    toBigEndian64(static_cast<std::uint64_t>(v), b);
    writeRaw(b, 8);
}

void BinaryWriter::writeDouble(double v)
{
    unsigned char b[8];
    toBigEndian64(std::bit_cast<std::uint64_t>(v), b);
    writeRaw(b, 8);
}

void BinaryWriter::writeString(const std::string& s)
{
    // The length must fit the single length byte, so a 300-byte text is written as its first 255
    // bytes with length 255.
    std::size_t n = std::min<std::size_t>(s.size(), 255);
    unsigned char len = static_cast<unsigned char>(n);
    writeRaw(&len, 1);
    writeRaw(s.data(), n);
}

void BinaryWriter::writeDoubles(const double* values, std::size_t count)
{
    constexpr std::size_t chunk = 8192;
    unsigned char buf[chunk * 8];
    std::size_t done = 0;
    // A count of 0 writes nothing. Each pass encodes up to 8192 doubles and sends them in one
    // writeRaw call of up to 64 KiB.
    while (done < count) {
        std::size_t n = std::min(chunk, count - done);
        for (std::size_t k = 0; k < n; ++k)
            toBigEndian64(std::bit_cast<std::uint64_t>(values[done + k]), buf + 8 * k);
        writeRaw(buf, n * 8);
        done += n;
    }
}

std::int64_t BinaryWriter::position() const
{
    auto p = out_.tellp();
    // tellp reports -1 for a failed stream or one with no position, and that is turned into an
    // error.
    if (p == std::ostream::pos_type(-1))
        throw BinaryStreamError("the stream has no position");
    return static_cast<std::int64_t>(p);
}

void BinaryWriter::seek(std::int64_t pos)
{
    if (pos < 0)
        throw BinaryStreamError("negative position");
    out_.seekp(static_cast<std::streamoff>(pos), std::ios::beg);
    // A failed seekp leaves the stream's failure flags set; they are not cleared here.
    if (!out_)
        throw BinaryStreamError("cannot move to offset " + std::to_string(pos));
}

void BinaryWriter::flush()
{
    out_.flush();
    // Errors the stream buffer meets only when emptying its buffer show up here, after writes that
    // seemed to succeed.
    if (!out_)
        throw BinaryStreamError("write error");
}
