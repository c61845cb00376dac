/*
 * Runs zlib over one fixed-size buffer that sits between the caller and the inner stream. When
 * reading, the buffer holds compressed input and keeps its unused rest from one Read to the next;
 * when writing, Deflate fills it with compressed output and passes that on at once. The mode is
 * fixed at construction, and the codec's open flag decides whether the stream is still usable.
 * Compressed data is complete only after Close, as the destructor just frees zlib's state.
 */
#include "host/storage/gzip_stream.h"

#include <algorithm>
#include <vector>

#include <zlib.h>

#include "platform/runtime/exception.h"

namespace Halden::Storage {

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // the largest window, with the gzip wrapper
constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

// Lives on the heap at a fixed address: zlib's internal state points back to its z_stream, so that
// struct must not be copied or moved once initialised.
struct GZipStream::Codec {
    z_stream z{};
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(kBufferSize);
    bool open = false;
    bool memberEnded = false;  // decompressing: the last member read was complete
    bool inputEnded = false;
    bool anyInput = false;
};

GZipStream::GZipStream(std::unique_ptr<Engine::Stream> inner, CompressionMode mode)
    : _inner(std::move(inner))
    , _codec(std::make_unique<Codec>())
    , _mode(mode) {
    int result = mode == CompressionMode::Compress
                     ? deflateInit2(&_codec->z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits,
                                    8, Z_DEFAULT_STRATEGY)
                     : inflateInit2(&_codec->z, kGzipWindowBits);
    if (result != Z_OK) {
        throw Runtime::InvalidOperationException("Failed to set up gzip compression.");
    }
    _codec->open = true;
}

GZipStream::~GZipStream() {
    if (_codec->open) {
        if (_mode == CompressionMode::Compress) {
            deflateEnd(&_codec->z);
        } else {
            inflateEnd(&_codec->z);
        }
    }
}

bool GZipStream::CanRead() const {
    return _codec->open && _mode == CompressionMode::Decompress;
}

bool GZipStream::CanWrite() const {
    return _codec->open && _mode == CompressionMode::Compress;
}

std::size_t GZipStream::Read(std::span<std::uint8_t> buffer) {
    if (!CanRead()) {
        throw Runtime::NotSupportedException("Stream does not support reading.");
    }
    Codec& codec = *_codec;
    z_stream& z = codec.z;
    z.next_out = buffer.data();
    z.avail_out = static_cast<uInt>(std::min<std::size_t>(buffer.size(), UINT32_MAX));
    // Ends as soon as there is some output, so short reads are normal. A pass may yield nothing,
    // for example when the input held only part of a header, and the loop then goes on. An empty
    // buffer gives 0 at once.
    while (z.avail_out == buffer.size() && !buffer.empty()) {
        if (z.avail_in == 0 && !codec.inputEnded) {
            std::size_t read = _inner->Read(codec.buffer);
            codec.inputEnded = read == 0;
            codec.anyInput = codec.anyInput || read > 0;
            z.next_in = codec.buffer.data();
            z.avail_in = static_cast<uInt>(read);
        }
        // Input may end only between members. After a complete one the loop breaks without output
        // and Read returns 0, the end of the stream.
        if (z.avail_in == 0 && codec.inputEnded) {
            if (!codec.anyInput) {
                throw Runtime::InvalidDataException("The gzip stream is empty.");
            }
            if (!codec.memberEnded) {
                throw Runtime::InvalidDataException("The gzip stream ends unexpectedly.");
            }
            break;
        }
        if (codec.memberEnded) {
            // More input after a complete member: the next member follows.
            inflateReset(&z);
            codec.memberEnded = false;
        }
        int result = inflate(&z, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            // Input left over stays in avail_in, and a later pass takes it as the start of another
            // member.
            codec.memberEnded = true;
        } else if (result != Z_OK && result != Z_BUF_ERROR) {
            throw Runtime::InvalidDataException(std::string("The gzip data is damaged: ")
                                                + (z.msg != nullptr ? z.msg : "unknown error")
                                                + ".");
        }
    }
    return buffer.size() - z.avail_out;
}

void GZipStream::Write(std::span<const std::uint8_t> data) {
    if (!CanWrite()) {
        throw Runtime::NotSupportedException("Stream does not support writing.");
    }
    constexpr std::size_t kChunk = std::size_t{1} << 30;  // zlib counts in 32 bits
    // For example, 2.5 GiB goes out as two chunks of 1 GiB and a rest of 0.5 GiB.
    while (data.size() > kChunk) {
        Deflate(data.first(kChunk), Z_NO_FLUSH);
        data = data.subspan(kChunk);
    }
    Deflate(data, Z_NO_FLUSH);
}

void GZipStream::Flush() {
    if (CanWrite()) {
        // A sync flush pushes out the pending output without ending the member, so writing can go
        // on.
        Deflate({}, Z_SYNC_FLUSH);
        _inner->Flush();
    }
}

void GZipStream::Close() {
    if (!_codec->open) {
        return;
    }
    if (_mode == CompressionMode::Compress) {
        // Writes what is pending and the trailer. If this throws, the stream still counts as open
        // and the destructor frees the zlib state.
        Deflate({}, Z_FINISH);
        deflateEnd(&_codec->z);
    } else {
        inflateEnd(&_codec->z);
    }
    // Cleared before the inner stream is closed, so that a failure there cannot lead the
    // destructor to free the zlib state twice.
    _codec->open = false;
    _inner->Close();
}

void GZipStream::Deflate(std::span<const std::uint8_t> data, int flush) {
    Codec& codec = *_codec;
    z_stream& z = codec.z;
    z.next_in = const_cast<Bytef*>(data.data());  // zlib's input pointer is not const
    z.avail_in = static_cast<uInt>(data.size());
    // A full output buffer may mean that more is pending, so deflate runs again until it leaves
    // room. Output of 150 KiB is written as 64, 64 and 22 KiB.
    do {
        z.next_out = codec.buffer.data();
        z.avail_out = static_cast<uInt>(codec.buffer.size());
        int result = deflate(&z, flush);
        // Z_BUF_ERROR passes, as deflate returns it when there is nothing to do, such as after an
        // empty write.
        if (result == Z_STREAM_ERROR) {
            throw Runtime::InvalidOperationException("gzip compression failed.");
        }
        std::size_t produced = codec.buffer.size() - z.avail_out;
        if (produced > 0) {
            _inner->Write(std::span(codec.buffer).first(produced));
        }
    } while (z.avail_out == 0 || z.avail_in > 0);
}

}  // namespace Halden::Storage
