// One gzip member (RFC 1952) in and out of memory, through zlib.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace nrv::imaging {

class GzipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Deflate at the given level, window bits 15, memory level 8, default strategy.
std::vector<std::uint8_t> gzipCompress(std::span<const std::uint8_t> data, int level);

// The contents of exactly one gzip member that fills all of data. Throws GzipError for
// damaged or truncated data, bytes after the member, or contents longer than maxBytes (so a
// small file that would unpack to gigabytes is refused before it takes the memory).
std::string gzipDecompress(std::span<const std::uint8_t> data, std::size_t maxBytes);

}  // namespace nrv::imaging
