#pragma once

// Save text to stored blocks and back. "gz.base64": the text as UTF-8 with a leading byte-order
// mark, gzip-compressed, cut into chunks of (blockSize / 4) * 3 - 8 bytes, each chunk Base64
// text in the block wrapper, so that no block is longer than the block size. Every chunk is
// decoded by itself (full chunks end in padding). The work runs on a worker thread; the result
// comes back on the main thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/task_pool.h"

namespace Loomwork::Nakama::CloudSave {

using Blocks = std::vector<std::string>;

class IBlocksEncoder {
public:
    virtual ~IBlocksEncoder() = default;

    // None for none, no blocks for an empty text.
    [[nodiscard]] virtual Runtime::Task<std::optional<Blocks>>
    EncodeAsync(std::optional<std::string> data, Runtime::CancellationToken token = {}) = 0;
    // The blocks in index order; none for none.
    [[nodiscard]] virtual Runtime::Task<std::optional<std::string>>
    DecodeAsync(std::optional<Blocks> blocks, Runtime::CancellationToken token = {}) = 0;
};

class GZipBase64BlocksEncoder final : public IBlocksEncoder {
public:
    static constexpr const char* EncoderId = "gz.base64";
    // Past this much inflated text a block set is refused: hostile blocks never fill memory.
    static constexpr std::size_t MaxDecodedBytes = 256u * 1024 * 1024;

    explicit GZipBase64BlocksEncoder(int blockSize, int charsBufferLength = 1024)
        : _blockSize(blockSize)
        , _charsBufferLength(charsBufferLength) {}

    int BlockSize() const { return _blockSize; }

    Runtime::Task<std::optional<Blocks>> EncodeAsync(std::optional<std::string> data,
                                                     Runtime::CancellationToken token) override;
    Runtime::Task<std::optional<std::string>>
    DecodeAsync(std::optional<Blocks> blocks, Runtime::CancellationToken token) override;

    // The same work on the calling thread, for the worker.
    static Blocks Encode(const std::string& data, int blockSize, int charsBufferLength,
                         const Runtime::TaskPool::CancelFlag& cancelled);
    static std::string Decode(const Blocks& blocks, int charsBufferLength,
                              const Runtime::TaskPool::CancelFlag& cancelled);
    // The compressed bytes as wrapped Base64 blocks of at most `blockSize` characters.
    static Blocks SplitIntoBlocks(std::span<const std::uint8_t> compressed, int blockSize,
                                  const Runtime::TaskPool::CancelFlag& cancelled);
    // Base64 text of gzip data, inflated as UTF-8 text without its byte-order mark; the legacy
    // layout's decoding too.
    static std::string InflateText(const std::vector<std::uint8_t>& compressed,
                                   int charsBufferLength,
                                   const Runtime::TaskPool::CancelFlag& cancelled);

private:
    int _blockSize;
    int _charsBufferLength;
};

}  // namespace Loomwork::Nakama::CloudSave
