/*
 * Reads and writes a byte vector at one shared position, so a read after a write continues where
 * the write ended. Reading, writing and seeking throw once the stream is closed.
 */
#include "platform/engine/memory_stream.h"

#include <algorithm>

#include "platform/runtime/exception.h"

namespace Engine {

MemoryStream::MemoryStream(std::size_t capacity) {
    _bytes.reserve(capacity);
}

MemoryStream::MemoryStream(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}

std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
    ThrowIfClosed();
    // The inner min keeps the subtraction from wrapping below zero when the position is past the
    // end; the count is then 0.
    std::size_t count = std::min(buffer.size(), _bytes.size() - std::min(_position, _bytes.size()));
    std::copy_n(_bytes.begin() + static_cast<std::ptrdiff_t>(_position), count, buffer.begin());
    _position += count;
    return count;
}

void MemoryStream::Write(std::span<const std::uint8_t> data) {
    ThrowIfClosed();
    std::size_t end = _position + data.size();
    // Writing past the end first fills the gap with zeros; writing inside the content overwrites
    // it without shortening the rest.
    if (end > _bytes.size()) {
        _bytes.resize(end);
    }
    std::copy(data.begin(), data.end(), _bytes.begin() + static_cast<std::ptrdiff_t>(_position));
    _position = end;
}

void MemoryStream::SetPosition(std::size_t position) {
    ThrowIfClosed();
    _position = position;
}

void MemoryStream::ThrowIfClosed() const {
    if (_closed) {
        throw Runtime::ObjectDisposedException("MemoryStream", "Cannot access a closed Stream.");
    }
}

}  // namespace Engine
