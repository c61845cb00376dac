#pragma once

// A sequence of bytes that can be read or written, as the file, memory and compression streams
// of the system offer it. Streams that wrap another stream own it and close it with themselves.
//
// Close() reports failures that only show when the data is handed over (a full disk, a failed
// flush to the device); the destructor closes quietly, so code that must know whether its data
// arrived calls Close() itself.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Stream {
public:
    virtual ~Stream() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;

    // Reads up to buffer.size() bytes; 0 only at the end of the stream.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;

    // Writes all of `data`.
    virtual void Write(std::span<const std::uint8_t> data) = 0;

    virtual void Flush() = 0;

    // Flushes and releases the stream; a second call does nothing.
    virtual void Close() = 0;
};

// Everything from the current position to the end.
std::vector<std::uint8_t> ReadToEnd(Stream& stream);

void WriteText(Stream& stream, std::string_view text);

}  // namespace Engine
