#include "platform/net/gzip_body.h"

#include <algorithm>
#include <climits>
#include <new>

#include <zlib.h>

namespace Net {
namespace {

// zlib's windows with 16 added: the gzip wrapper instead of zlib's own.
constexpr int kGzipWindowBits = 15 + 16;
constexpr std::size_t kChunk = 64 * 1024;

// Gives the stream the next piece of `rest` once it has read the last (zlib counts in 32 bits, so
// a larger body goes in pieces) and, in any case, a fresh `chunk` to write into.
void Feed(z_stream& stream, std::string_view& rest, std::string& chunk) {
    if (stream.avail_in == 0 && !rest.empty()) {
        const std::size_t piece = std::min<std::size_t>(rest.size(), UINT_MAX);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rest.data()));
        stream.avail_in = static_cast<uInt>(piece);
        rest.remove_prefix(piece);
    }
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
}

}  // namespace

std::string GzipCompress(std::string_view text) {
    z_stream stream{};
    // Only memory can refuse these fixed settings.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY)
        != Z_OK) {
        throw std::bad_alloc();
    }
    std::string out;
    std::string chunk(kChunk, '\0');
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        Feed(stream, text, chunk);
        result = deflate(&stream, text.empty() ? Z_FINISH : Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    deflateEnd(&stream);
    return out;
}

std::optional<std::string> GzipInflate(std::string_view data, std::size_t limit) {
    std::string out;
    std::string chunk(kChunk, '\0');
    // Each member in turn, as a concatenated stream is one body.
    while (!data.empty()) {
        z_stream stream{};
        if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
            return std::nullopt;
        }
        int result = Z_OK;
        while (result != Z_STREAM_END) {
            if (stream.avail_in == 0 && data.empty()) {
                inflateEnd(&stream);
                return std::nullopt;  // cut short
            }
            Feed(stream, data, chunk);
            result = inflate(&stream, Z_NO_FLUSH);
            const std::size_t produced = chunk.size() - stream.avail_out;
            if ((result != Z_OK && result != Z_STREAM_END) || produced > limit - out.size()) {
                inflateEnd(&stream);
                return std::nullopt;
            }
            out.append(chunk.data(), produced);
        }
        // What the member did not read belongs to the next one.
        data = std::string_view(reinterpret_cast<const char*>(stream.next_in),
                                stream.avail_in + data.size());
        inflateEnd(&stream);
    }
    return out;
}

}  // namespace Net
