// The error a binary stream reports when a read or write cannot be done: the
// stream ends before the value, the underlying stream failed, or a block read
// from a file announces sizes that the remaining bytes cannot hold. The data
// file reader catches it once, at the top, and turns it into one message.
#pragma once

#include <stdexcept>
#include <string>

class BinaryStreamError : public std::runtime_error {
public:
    explicit BinaryStreamError(const std::string& what) : std::runtime_error(what) {}
};
