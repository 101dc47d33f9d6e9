// The data file's binary streams: big-endian values, texts as raw bytes with
// one length byte, positions, and refusal of every read the file cannot hold.
#include "data/BinaryReader.h"
#include "data/BinaryStreamError.h"
#include "data/BinaryWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Turns a list of byte values (0 to 255) into a string of exactly those bytes, so expected stream
// contents can be written as numbers, zero bytes included.
std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s.push_back(static_cast<char>(b));
    return s;
}

} // namespace

// Each case writes one value into a fresh stream and checks both the exact bytes and the writer's
// position; for example 370 is 0x172, so it comes out as 00 00 01 72, and -2 in two's complement
// as ff ff ff fe.
TEST(BinaryStream, ValuesAreWrittenBigEndian)
{
    // A plain function pointer is enough because none of the lambdas below capture anything.
    struct Case {
        const char* name;
        void (*write)(BinaryWriter&);
        std::string expected;
    };
    const Case cases[] = {
        {"int32 1", [](BinaryWriter& w) { w.writeInt32(1); }, bytes({0, 0, 0, 1})},
        {"int32 -2", [](BinaryWriter& w) { w.writeInt32(-2); }, bytes({0xff, 0xff, 0xff, 0xfe})},
        {"int32 370", [](BinaryWriter& w) { w.writeInt32(370); }, bytes({0, 0, 1, 0x72})},
        {"int64 258", [](BinaryWriter& w) { w.writeInt64(258); }, bytes({0, 0, 0, 0, 0, 0, 1, 2})},
        {"int64 -1", [](BinaryWriter& w) { w.writeInt64(-1); },
         bytes({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})},
        {"double 1", [](BinaryWriter& w) { w.writeDouble(1.0); }, bytes({0x3f, 0xf0, 0, 0, 0, 0, 0, 0})},
        {"double -2.5", [](BinaryWriter& w) { w.writeDouble(-2.5); }, bytes({0xc0, 0x04, 0, 0, 0, 0, 0, 0})},
        {"string", [](BinaryWriter& w) { w.writeString("mm"); }, bytes({2, 'm', 'm'})},
        {"empty string", [](BinaryWriter& w) { w.writeString(""); }, bytes({0})},
    };
    for (const Case& c : cases) {
        std::ostringstream os;
        BinaryWriter w(os);
        c.write(w);
        EXPECT_EQ(os.str(), c.expected) << c.name;
        // The position after one write is the number of bytes written: 4 for an int32, 8 for an
        // int64 or double, and 3 for "mm" (a length byte plus two bytes).
        EXPECT_EQ(w.position(), static_cast<std::int64_t>(c.expected.size())) << c.name;
    }
}

// Edge values must come back bit-exact: extreme integers, negative zero, infinity, NaN, the
// smallest positive subnormal double, a text holding non-ASCII, NUL and 0xff bytes, and a bulk
// array, with nothing left over at the end.
TEST(BinaryStream, EveryValueReadsBackExactly)
{
    // The length 7 is given explicitly; without it the constructor would stop at the embedded NUL
    // and keep only 5 bytes.
    const std::string raw = std::string("caf\xc3\xa9\0\xff", 7); // bytes kept as they are
    const std::vector<double> many = [] {
        std::vector<double> v;
        for (int k = 0; k < 20000; ++k) // several internal chunks
            v.push_back(k * 0.37 - 1e5);
        return v;
    }();
    std::ostringstream os;
    BinaryWriter w(os);
    w.writeInt32(std::numeric_limits<std::int32_t>::min());
    w.writeInt64(std::numeric_limits<std::int64_t>::max());
    w.writeDouble(-0.0);
    w.writeDouble(std::numeric_limits<double>::infinity());
    w.writeDouble(std::numeric_limits<double>::quiet_NaN());
    w.writeDouble(5e-324);
    w.writeString(raw);
    w.writeDoubles(many.data(), many.size());
    // Flushing before os.str() makes sure that bytes the writer may still hold have reached os.
    w.flush();

    std::istringstream is(os.str());
    BinaryReader r(is);
    // size() is the whole stream: 4 + 8 + 4 × 8 + (1 + 7) + 20000 × 8 = 160052 bytes.
    EXPECT_EQ(r.size(), static_cast<std::int64_t>(os.str().size()));
    EXPECT_EQ(r.readInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.readInt64(), std::numeric_limits<std::int64_t>::max());
    double z = r.readDouble();
    // Negative zero compares equal to 0.0, so its sign is checked separately with signbit.
    EXPECT_EQ(z, 0.0);
    EXPECT_TRUE(std::signbit(z));
    EXPECT_EQ(r.readDouble(), std::numeric_limits<double>::infinity());
    // NaN never compares equal to anything, so only isnan can check it.
    EXPECT_TRUE(std::isnan(r.readDouble()));
    EXPECT_EQ(r.readDouble(), 5e-324);
    EXPECT_EQ(r.readString(), raw);
    std::vector<double> back(many.size());
    r.readDoubles(back.data(), back.size());
    EXPECT_EQ(back, many);
    // Nothing remaining proves the reads consumed exactly the bytes that were written.
    EXPECT_EQ(r.remaining(), 0);
}

// The length lives in one byte, so a 300-byte text keeps its first 255 bytes; the int32 after it
// still reads as 7, so the writer writes only the 255 bytes it announces.
TEST(BinaryStream, LongTextsKeepTheirFirst255Bytes)
{
    std::ostringstream os;
    BinaryWriter w(os);
    w.writeString(std::string(300, 'x'));
    w.writeInt32(7);
    std::istringstream is(os.str());
    BinaryReader r(is);
    EXPECT_EQ(r.readString(), std::string(255, 'x'));
    EXPECT_EQ(r.readInt32(), 7);
}

// Below version 320 readInteger takes 4 bytes and sign-extends them (ff ff ff fd becomes -3); from
// 320 on it takes 8. Cases 319 and 320 mark the boundary.
TEST(BinaryStream, IntegerWidthFollowsTheDataVersion)
{
    struct Case {
        std::int32_t version;
        std::string bytes;
        std::int64_t value;
    };
    const Case cases[] = {
        {100, bytes({0xff, 0xff, 0xff, 0xfd}), -3}, // widened with its sign
        {319, bytes({0, 0, 1, 0}), 256},
        {320, bytes({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfd}), -3},
        {370, bytes({0, 0, 0, 1, 0, 0, 0, 0}), std::int64_t{1} << 32},
        {400, bytes({0, 0, 0, 0, 0, 0, 0, 9}), 9},
    };
    for (const Case& c : cases) {
        std::istringstream is(c.bytes);
        BinaryReader r(is);
        // A new reader starts at kCurrentVersion; only setVersion changes how readInteger reads.
        EXPECT_EQ(r.version(), BinaryReader::kCurrentVersion);
        r.setVersion(c.version);
        EXPECT_EQ(r.integerWidth(), static_cast<int>(c.bytes.size())) << c.version;
        EXPECT_EQ(r.readInteger(), c.value) << c.version;
        // Nothing remaining confirms that readInteger consumed exactly integerWidth() bytes.
        EXPECT_EQ(r.remaining(), 0) << c.version;
    }
}

// The reader takes its starting position from the stream: it was moved to 4 before construction,
// so 4 of the 8 bytes remain.
TEST(BinaryStream, PositionAndSeek)
{
    // 370 & 0xff keeps only the low byte, 0x72.
    std::istringstream is(bytes({0, 0, 0, 12, 0, 0, 0, 370 & 0xff}));
    is.seekg(4);
    BinaryReader r(is);
    EXPECT_EQ(r.position(), 4);
    EXPECT_EQ(r.remaining(), 4);
    r.seek(0);
    EXPECT_EQ(r.readInt32(), 12);
    EXPECT_EQ(r.position(), 4);
    // Seeking to the very end (8) is allowed and leaves nothing to read.
    r.seek(8);
    EXPECT_EQ(r.remaining(), 0);
    EXPECT_THROW(r.seek(9), BinaryStreamError);
    EXPECT_THROW(r.seek(-1), BinaryStreamError);
    // The failed seeks to 9 and -1 left the position where it was.
    EXPECT_EQ(r.position(), 8);

    std::ostringstream os;
    BinaryWriter w(os);
    w.writeInt64(0);
    // The writer can move back and overwrite: the int32 5 replaces bytes 4 to 7 of the eight
    // zeros, and the stream stays 8 bytes long.
    w.seek(4);
    w.writeInt32(5);
    EXPECT_EQ(os.str(), bytes({0, 0, 0, 0, 0, 0, 0, 5}));
}

// Each read asks for more than the bytes hold; it must throw BinaryStreamError and leave the
// position at 0. The one exception is a string whose length byte (200) is readable but whose body
// is not, which leaves the position at 1, after that byte.
TEST(BinaryStream, ReadsPastTheEndFailWithoutConsumingAnything)
{
    struct Case {
        const char* name;
        std::string bytes;
        void (*read)(BinaryReader&);
    };
    const Case cases[] = {
        {"int32 from 3 bytes", bytes({1, 2, 3}), [](BinaryReader& r) { r.readInt32(); }},
        {"int64 from 7 bytes", bytes({1, 2, 3, 4, 5, 6, 7}), [](BinaryReader& r) { r.readInt64(); }},
        {"double from nothing", "", [](BinaryReader& r) { r.readDouble(); }},
        {"string longer than the file", bytes({200, 'a', 'b'}), [](BinaryReader& r) { r.readString(); }},
        {"string without its length", "", [](BinaryReader& r) { r.readString(); }},
        {"numbers beyond the end", std::string(16, '\0'),
         [](BinaryReader& r) {
             std::vector<double> v(3);
             r.readDoubles(v.data(), 3);
         }},
        {"absurd count of numbers", std::string(16, '\0'),
         [](BinaryReader& r) {
             double d[1];
             // A count whose size in bytes, count × 8, exceeds what size_t can hold; it must be
             // refused rather than wrap around to a small size.
             r.readDoubles(d, std::numeric_limits<std::size_t>::max() / 4);
         }},
    };
    for (const Case& c : cases) {
        std::istringstream is(c.bytes);
        BinaryReader r(is);
        EXPECT_THROW(c.read(r), BinaryStreamError) << c.name;
        EXPECT_EQ(r.position(), c.name == std::string("string longer than the file") ? 1 : 0) << c.name;
    }
}

// fits(count, size) asks whether count items of size bytes fit in the bytes left. After seek(20)
// of 100, 80 remain, so 10 × 8 = 80 fits and 11 × 8 = 88 does not. Zero items or zero-byte items
// fit; negative arguments and a product that overflows int64 do not.
TEST(BinaryStream, FitsGuardsAllocationsAgainstTheBytesLeft)
{
    std::istringstream is(std::string(100, '\0'));
    BinaryReader r(is);
    r.seek(20);
    EXPECT_TRUE(r.fits(10, 8));
    EXPECT_FALSE(r.fits(11, 8));
    EXPECT_TRUE(r.fits(0, 8));
    EXPECT_TRUE(r.fits(1'000'000, 0));
    EXPECT_FALSE(r.fits(-1, 8));
    EXPECT_FALSE(r.fits(1, -8));
    EXPECT_FALSE(r.fits(std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()));
}

// On a stream already in a bad state, single values, texts and bulk arrays all throw
// BinaryStreamError.
TEST(BinaryStream, FailedWriteIsReported)
{
    std::ostringstream os;
    os.setstate(std::ios::badbit);
    BinaryWriter w(os);
    EXPECT_THROW(w.writeInt32(1), BinaryStreamError);
    EXPECT_THROW(w.writeString("x"), BinaryStreamError);
    const double d[2] = {1, 2};
    EXPECT_THROW(w.writeDoubles(d, 2), BinaryStreamError);
}

// A stream in a failed state cannot report its position, so the reader sees 0 bytes and refuses
// the first read, even though "abcd" holds 4 bytes.
TEST(BinaryStream, StreamThatCannotSeekHasNothingToRead)
{
    std::istringstream is("abcd");
    is.setstate(std::ios::failbit);
    BinaryReader r(is);
    EXPECT_EQ(r.size(), 0);
    EXPECT_THROW(r.readInt32(), BinaryStreamError);
}
