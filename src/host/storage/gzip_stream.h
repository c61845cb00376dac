#pragma once

// A stream that compresses into, or decompresses from, another stream in the gzip format
// (RFC 1952). It owns the inner stream and closes it with itself.
//
// Decompressing reads concatenated gzip members as one stream. Data that is not gzip, a
// damaged member or a stream that ends inside a member fails with an invalid-data error.
// Compressing writes the member's end when the stream is closed.

#include <memory>

#include "platform/engine/stream.h"

namespace Halden::Storage {

enum class CompressionMode {
    Decompress,
    Compress,
};

class GZipStream final : public Engine::Stream {
public:
    GZipStream(std::unique_ptr<Engine::Stream> inner, CompressionMode mode);
    ~GZipStream() override;

    bool CanRead() const override;
    bool CanWrite() const override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> data) override;
    void Flush() override;
    void Close() override;

private:
    struct Codec;

    void Deflate(std::span<const std::uint8_t> data, int flush);

    std::unique_ptr<Engine::Stream> _inner;
    std::unique_ptr<Codec> _codec;
    CompressionMode _mode;
};

}  // namespace Halden::Storage
