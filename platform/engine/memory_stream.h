#pragma once

// A stream over a growable byte buffer, readable and writable, with a position.

#include <cstdint>
#include <vector>

#include "platform/engine/stream.h"

namespace Engine {

class MemoryStream final : public Stream {
public:
    explicit MemoryStream(std::size_t capacity = 0);
    explicit MemoryStream(std::vector<std::uint8_t> bytes);

    bool CanRead() const override { return !_closed; }

    bool CanWrite() const override { return !_closed; }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> data) override;

    void Flush() override {}

    void Close() override { _closed = true; }

    std::size_t Position() const { return _position; }

    void SetPosition(std::size_t position);

    // The whole content, whatever the position; still readable after Close().
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    void ThrowIfClosed() const;

    std::vector<std::uint8_t> _bytes;
    std::size_t _position = 0;
    bool _closed = false;
};

}  // namespace Engine
