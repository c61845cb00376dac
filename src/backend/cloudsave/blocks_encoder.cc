/*
 * Turns text into wrapped Base64 blocks and back, with a gzip stream over memory in between.
 * Encoding compresses the whole text piece by piece and only then cuts the result into chunks.
 * Decoding first joins the bytes of the blocks and then inflates them as one stream, so the blocks
 * must be complete and in order. The loops look at the cancel flag after each piece or block, so
 * long work can stop midway.
 */
#include "backend/cloudsave/blocks_encoder.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "backend/cloudsave/cloud_save_service_utils.h"
#include "host/storage/gzip_stream.h"
#include "platform/engine/memory_stream.h"
#include "platform/runtime/base64.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Nakama::CloudSave {

namespace {

using Runtime::TaskPool::ThrowIfCancelled;

constexpr std::uint8_t kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

// A view of the same memory, not a copy, so it is valid only while the text lives.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The compressed bytes of one chunk: whole Base64 quanta but for the 8 wrapper characters.
std::size_t ChunkSize(int blockSize) {
    // The division comes first, so it rounds down to whole quanta. Block size 1024 gives 256 * 3 -
    // 8 = 760 bytes; their Base64 takes 1016 characters, which leaves exactly 8 for the wrapper.
    const int chunk = (blockSize / 4) * 3 - 8;
    // A small block size gives a negative number, for example 8 gives -2. The floor of 1 keeps the
    // cast from producing a huge size and the split loop from standing still at 0.
    return static_cast<std::size_t>(std::max(chunk, 1));
}

}  // namespace

Blocks GZipBase64BlocksEncoder::Encode(const std::string& data, int blockSize,
                                       int charsBufferLength,
                                       const Runtime::TaskPool::CancelFlag& cancelled) {
    // Must come before the mark is written, or an empty text would still yield a block.
    if (data.empty()) {
        return {};
    }
    auto memory = std::make_unique<Engine::MemoryStream>(data.size());
    // The gzip stream takes over the memory below, so this reference is the way back to the
    // compressed bytes. It stays valid as long as the stream keeps the object, since moving the
    // pointer does not move what it points to.
    const Engine::MemoryStream& buffer = *memory;
    Halden::Storage::GZipStream gzip(std::move(memory), Halden::Storage::CompressionMode::Compress);
    gzip.Write(kByteOrderMark);
    const std::size_t piece = static_cast<std::size_t>(std::max(charsBufferLength, 1));
    // A piece may end inside a multi-byte character; that does no harm, because the compressor
    // sees only a run of bytes.
    for (std::size_t at = 0; at < data.size(); at += piece) {
        gzip.Write(Bytes(std::string_view(data).substr(at, piece)));
        ThrowIfCancelled(cancelled);
    }
    // Closing writes out what the compressor still holds and the gzip trailer, so the buffer is
    // complete only after this.
    gzip.Close();
    return SplitIntoBlocks(buffer.Bytes(), blockSize, cancelled);
}

Blocks GZipBase64BlocksEncoder::SplitIntoBlocks(std::span<const std::uint8_t> compressed,
                                                int blockSize,
                                                const Runtime::TaskPool::CancelFlag& cancelled) {
    Blocks blocks;
    const std::size_t chunk = ChunkSize(blockSize);
    for (std::size_t at = 0; at < compressed.size(); at += chunk) {
        // The last chunk takes what is left: 2000 bytes in chunks of 760 give 760, 760 and 480.
        const std::size_t length = std::min(chunk, compressed.size() - at);
        blocks.push_back(
            CloudSaveRawBlock::GetBlock(Runtime::Base64::Encode(compressed.subspan(at, length))));
        ThrowIfCancelled(cancelled);
    }
    return blocks;
}

std::string GZipBase64BlocksEncoder::InflateText(const std::vector<std::uint8_t>& compressed,
                                                 int charsBufferLength,
                                                 const Runtime::TaskPool::CancelFlag& cancelled) {
    Halden::Storage::GZipStream gzip(std::make_unique<Engine::MemoryStream>(compressed),
                                     Halden::Storage::CompressionMode::Decompress);
    std::string text;
    std::vector<std::uint8_t> piece(static_cast<std::size_t>(std::max(charsBufferLength, 1)));
    for (;;) {
        const std::size_t read = gzip.Read(piece);
        if (read == 0) {
            break;
        }
        text.append(reinterpret_cast<const char*>(piece.data()), read);
        // The inflated size is not known beforehand, so it is checked after each piece; the text
        // passes the limit by at most one piece before it is refused.
        if (text.size() > MaxDecodedBytes) {
            throw Runtime::InvalidDataException("The cloud save inflates past "
                                                + std::to_string(MaxDecodedBytes) + " bytes.");
        }
        ThrowIfCancelled(cancelled);
    }
    // Looked for only after the loop, since a single read may bring fewer than three bytes, as it
    // does with a buffer length of 1. Text without the mark is kept as it is.
    if (text.starts_with(std::string_view(reinterpret_cast<const char*>(kByteOrderMark), 3))) {
        text.erase(0, 3);
    }
    return text;
}

std::string GZipBase64BlocksEncoder::Decode(const Blocks& blocks, int charsBufferLength,
                                            const Runtime::TaskPool::CancelFlag& cancelled) {
    std::vector<std::uint8_t> compressed;
    // The bytes are joined, not the Base64 texts: a chunk of 760 bytes ends in "==", and padding
    // in the middle would break a single decode of the joined text.
    for (const std::string& block : blocks) {
        const std::vector<std::uint8_t> bytes =
            Runtime::Base64::Decode(CloudSaveRawBlock::GetPayload(block));
        compressed.insert(compressed.end(), bytes.begin(), bytes.end());
        ThrowIfCancelled(cancelled);
    }
    return InflateText(compressed, charsBufferLength, cancelled);
}

Runtime::Task<std::optional<Blocks>>
GZipBase64BlocksEncoder::EncodeAsync(std::optional<std::string> data,
                                     Runtime::CancellationToken token) {
    if (!data) {
        return Runtime::Task<std::optional<Blocks>>::FromResult(std::nullopt);
    }
    // The lambda owns the text and copies of both settings instead of capturing this, so the
    // worker does not depend on the encoder staying alive.
    return Runtime::TaskPool::Run<std::optional<Blocks>>(
        [data = std::move(*data), blockSize = _blockSize,
         chars = _charsBufferLength](const Runtime::TaskPool::CancelFlag& cancelled) {
            return std::optional<Blocks>(Encode(data, blockSize, chars, cancelled));
        },
        token);
}

Runtime::Task<std::optional<std::string>>
GZipBase64BlocksEncoder::DecodeAsync(std::optional<Blocks> blocks,
                                     Runtime::CancellationToken token) {
    // Only an absent set is answered here without a worker; a set that is present but empty still
    // goes through Decode.
    if (!blocks) {
        return Runtime::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    return Runtime::TaskPool::Run<std::optional<std::string>>(
        [blocks = std::move(*blocks),
         chars = _charsBufferLength](const Runtime::TaskPool::CancelFlag& cancelled) {
            return std::optional<std::string>(Decode(blocks, chars, cancelled));
        },
        token);
}

}  // namespace Loomwork::Nakama::CloudSave
