/*
 * Drains a stream into one vector and writes text as its raw bytes, with no terminator added.
 */
#include "platform/engine/stream.h"

namespace Engine {

std::vector<std::uint8_t> ReadToEnd(Stream& stream) {
    std::vector<std::uint8_t> bytes;
    std::size_t size = 0;
    for (;;) {
        bytes.resize(size + 64 * 1024);
        std::size_t read = stream.Read(std::span(bytes).subspan(size));
        if (read == 0) {
            break;
        }
        size += read;
    }
    // Cuts off the room that the last round offered but did not fill.
    bytes.resize(size);
    return bytes;
}

void WriteText(Stream& stream, std::string_view text) {
    stream.Write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Engine
