/*
 * Compresses and unpacks gzip data in memory with zlib, feeding the input in pieces that fit its
 * counters and growing the output as needed. A z_stream has no destructor, so each error path
 * after a successful init has to call deflateEnd or inflateEnd before it throws. Unpacking stops
 * at the caller's limit and accepts exactly one gzip member with nothing after it.
 */
#include "imaging/stills/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace nrv::imaging {
namespace {

constexpr int gzipWindowBits = 15 + 16;  // 16: a gzip header and trailer, not a zlib one
constexpr int memoryLevel = 8;
constexpr std::size_t chunkBytes = std::size_t{1} << 20;
// zlib counts in 32 bits; longer inputs go in pieces.
constexpr std::size_t maxPiece = std::numeric_limits<uInt>::max();

std::string zlibText(const z_stream& stream, int code) {
  return stream.msg != nullptr ? std::string(stream.msg) : "zlib code " + std::to_string(code);
}

}  // namespace

std::vector<std::uint8_t> gzipCompress(std::span<const std::uint8_t> data, int level) {
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw GzipError("Could not start the compression");
  }
  // Only a starting size, since the bound covers at most one piece; the loop enlarges the buffer
  // when room runs low.
  std::vector<std::uint8_t> out(
      deflateBound(&stream, static_cast<uLong>(std::min(data.size(), maxPiece))) + 64);
  std::size_t consumed = 0;
  std::size_t produced = 0;
  int code = Z_OK;
  do {
    const std::size_t piece = std::min(data.size() - consumed, maxPiece);
    stream.next_in = const_cast<Bytef*>(data.data() + consumed);
    stream.avail_in = static_cast<uInt>(piece);
    // Empty input makes this true on the first pass with a piece of 0 bytes, so a complete gzip
    // member is still written.
    const bool lastPiece = consumed + piece == data.size();
    // Repeats while deflate fills all the room, as it may then hold more output. On the last piece
    // it repeats until Z_STREAM_END, when the trailer has been written.
    do {
      if (out.size() - produced < chunkBytes) out.resize(out.size() + chunkBytes);
      // Set again on each pass, because resize may have moved the buffer.
      stream.next_out = out.data() + produced;
      const std::size_t room = std::min(out.size() - produced, maxPiece);
      stream.avail_out = static_cast<uInt>(room);
      code = deflate(&stream, lastPiece ? Z_FINISH : Z_NO_FLUSH);
      produced += room - stream.avail_out;
      if (code == Z_STREAM_ERROR) {
        deflateEnd(&stream);
        throw GzipError("Compression failed: " + zlibText(stream, code));
      }
    } while (stream.avail_out == 0 || (lastPiece && code != Z_STREAM_END));
    consumed += piece;
  } while (consumed < data.size());
  deflateEnd(&stream);
  out.resize(produced);
  return out;
}

std::string gzipDecompress(std::span<const std::uint8_t> data, std::size_t maxBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, gzipWindowBits) != Z_OK)
    throw GzipError("Could not start the decompression");
  std::string out;
  std::size_t consumed = 0;
  int code = Z_OK;
  while (code != Z_STREAM_END) {
    // New input is supplied only when the last piece is used up. Running out before Z_STREAM_END
    // means the data is cut short, and empty input ends here too.
    if (stream.avail_in == 0) {
      const std::size_t piece = std::min(data.size() - consumed, maxPiece);
      if (piece == 0) {
        inflateEnd(&stream);
        throw GzipError("The gzip data ends early");
      }
      stream.next_in = const_cast<Bytef*>(data.data() + consumed);
      stream.avail_in = static_cast<uInt>(piece);
      consumed += piece;
    }
    const std::size_t produced = out.size();
    // Room up to one byte past the limit, so contents of exactly maxBytes still end cleanly.
    const std::size_t room = std::min({chunkBytes, maxBytes + 1 - produced, maxPiece});
    out.resize(produced + room);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
    stream.avail_out = static_cast<uInt>(room);
    code = inflate(&stream, Z_NO_FLUSH);
    // Trims the text to what inflate wrote, so its size is the count of unpacked bytes.
    out.resize(produced + room - stream.avail_out);
    // Z_BUF_ERROR only says that no progress was possible with the present input and room, and the
    // next pass supplies more.
    if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR) {
      const std::string reason = zlibText(stream, code);
      inflateEnd(&stream);
      throw GzipError("The gzip data is damaged: " + reason);
    }
    if (out.size() > maxBytes) {
      inflateEnd(&stream);
      throw GzipError("The gzip data unpacks to more than " + std::to_string(maxBytes) + " bytes");
    }
  }
  // Both parts are needed: avail_in counts bytes handed to zlib but not used, and consumed shows
  // whether some were never handed over.
  const bool trailing = stream.avail_in > 0 || consumed < data.size();
  inflateEnd(&stream);
  if (trailing) throw GzipError("The file holds data after its gzip member");
  return out;
}

}  // namespace nrv::imaging
