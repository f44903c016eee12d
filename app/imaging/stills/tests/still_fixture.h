// Still files made by the tests themselves from the file's rules (JSON text written out by
// hand, Qt's Base64, zlib's gzip), so the code under test is checked against the format and
// not against itself.
#pragma once

#include <zlib.h>

#include <QByteArray>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace nrv::imaging::testing {

inline std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

inline std::string base64(const std::vector<std::uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()))
      .toBase64()
      .toStdString();
}

// One gzip member, deflate level 8, window bits 15, memory level 8, default strategy.
inline std::vector<std::uint8_t> gzip(const std::string& text, int level = 8) {
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("zlib");
  std::vector<std::uint8_t> out(deflateBound(&stream, text.size()) + 64);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("zlib");
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

inline std::string gunzip(const std::vector<std::uint8_t>& data) {
  z_stream stream{};
  inflateInit2(&stream, 15 + 16);
  std::string out;
  char buffer[65536];
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  int code = Z_OK;
  while (code == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    code = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  inflateEnd(&stream);
  if (code != Z_STREAM_END) throw std::runtime_error("not one whole gzip member");
  return out;
}

// The JSON text of a still: the six keys in their order, no spaces.
inline std::string stillJson(int width, int height, int format, long long timestampMs,
                             const std::vector<std::uint8_t>& bytes,
                             const std::vector<std::uint8_t>* thumbnail) {
  return "{\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
         ",\"format\":" + std::to_string(format) + ",\"timestamp\":" + std::to_string(timestampMs) +
         ",\"bytes\":\"" + base64(bytes) + "\",\"thumbnail\":" +
         (thumbnail ? "\"" + base64(*thumbnail) + "\"" : std::string("null")) + "}";
}

// A pattern that differs from byte to byte, so a shifted or swapped byte shows.
inline std::vector<std::uint8_t> pattern(std::size_t count, unsigned seed = 1) {
  std::vector<std::uint8_t> bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + seed * 7);
  return bytes;
}

}  // namespace nrv::imaging::testing
