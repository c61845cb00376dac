/*
 * Translates between slot and block numbers and the storage keys, and wraps encoded save chunks
 * for storage. The key predicates all rely on one parser, so a change to the accepted key format
 * belongs there and in the two key builders together. The block wrapper is written and read by
 * fixed positions and lengths rather than by a JSON parser.
 */
#include "backend/cloudsave/cloud_save_service_utils.h"

#include <optional>

#include "backend/cloudsave/blocks_encoder.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/string_utils.h"

namespace Loomwork::Nakama::CloudSave {

std::string CloudSaveServiceUtils::GetSaveHeaderKey(int slot) {
    return "s" + std::to_string(slot) + "-header";
}

std::string CloudSaveServiceUtils::GetSaveBlockKey(int slot, int index) {
    return "s" + std::to_string(slot) + "-block" + std::to_string(index);
}

bool CloudSaveServiceUtils::TryParseStorageKey(std::string_view key, int& slot,
                                               StorageObjectType& type, int& index) {
    // Reset first, so an early return leaves no value from the caller behind.
    slot = -1;
    type = StorageObjectType::Undefined;
    index = -1;
    if (key.empty() || key.front() != 's') {
        return false;
    }
    // The first dash ends the slot: "s12-block3" has it at 3, which gives slot text "12" and rest
    // "block3".
    const std::size_t dash = key.find('-', 1);
    if (dash == std::string_view::npos || dash + 1 == key.size()) {
        return false;
    }
    const std::optional<std::int32_t> parsedSlot = Runtime::TryParseInt32(key.substr(1, dash - 1));
    if (!parsedSlot) {
        return false;
    }
    const std::string_view rest = key.substr(dash + 1);
    if (rest.starts_with("header")) {
        slot = *parsedSlot;
        type = StorageObjectType::Header;
        return true;
    }
    if (rest.starts_with("block")) {
        // Set before the index is parsed, so "s2-blockx" fails with type Block while slot and
        // index remain -1.
        type = StorageObjectType::Block;
        const std::optional<std::int32_t> parsedIndex = Runtime::TryParseInt32(rest.substr(5));
        if (!parsedIndex) {
            return false;
        }
        slot = *parsedSlot;
        index = *parsedIndex;
        return true;
    }
    return false;
}

bool CloudSaveServiceUtils::IsSaveKey(std::string_view key) {
    int slot = 0;
    int index = 0;
    StorageObjectType type{};
    return TryParseStorageKey(key, slot, type, index);
}

bool CloudSaveServiceUtils::IsSaveKey(std::string_view key, int slot) {
    int parsed = 0;
    int index = 0;
    StorageObjectType type{};
    // The parse result must be tested too: a failed parse leaves -1, which would otherwise match a
    // query for slot -1.
    return TryParseStorageKey(key, parsed, type, index) && parsed == slot;
}

bool CloudSaveServiceUtils::IsSaveHeaderKey(std::string_view key) {
    int slot = 0;
    int index = 0;
    StorageObjectType type{};
    return TryParseStorageKey(key, slot, type, index) && type == StorageObjectType::Header;
}

bool CloudSaveServiceUtils::IsSaveBlockKey(std::string_view key) {
    int slot = 0;
    int index = 0;
    StorageObjectType type{};
    // The type alone is not enough, because a block key with an unreadable index also leaves
    // Block.
    return TryParseStorageKey(key, slot, type, index) && type == StorageObjectType::Block;
}

bool CloudSaveServiceUtils::IsSaveBlockKey(std::string_view key, int slot) {
    int parsed = 0;
    int index = 0;
    StorageObjectType type{};
    return TryParseStorageKey(key, parsed, type, index) && type == StorageObjectType::Block
           && parsed == slot;
}

std::shared_ptr<IBlocksEncoder> CloudSaveServiceUtils::GetBlocksEncoder(std::string_view id,
                                                                        int blockSize) {
    if (id != GZipBase64BlocksEncoder::EncoderId) {
        throw Runtime::NotImplementedException("Compression '" + std::string(id)
                                               + "' not supported.");
    }
    return std::make_shared<GZipBase64BlocksEncoder>(blockSize >= 1 ? blockSize : DefaultBlockSize);
}

std::string CloudSaveRawBlock::GetBlock(std::string_view payload) {
    std::string block;
    // The opening part has 6 characters and the closing part 2, which makes the 8 of
    // UTF8ExtraLength. The payload is inserted without escaping, so it must contain no quotes or
    // backslashes; Base64 text meets this.
    block.reserve(payload.size() + UTF8ExtraLength);
    block += R"({"r":")";
    block += payload;
    block += R"("})";
    return block;
}

std::string CloudSaveRawBlock::GetPayload(std::string_view block) {
    const auto broken = [] {
        return Runtime::FormatException("Raw block format is broken.");
    };
    const std::size_t colon = block.find(':');
    // In {"r":"QUJD"} the colon is at 4, the opening quote at 5 and the closing one at 10, so four
    // characters from 6 are returned.
    if (colon == std::string_view::npos || colon >= static_cast<std::size_t>(UTF8ExtraLength)) {
        throw broken();
    }
    const std::size_t open = block.find('"', colon + 1);
    if (open == std::string_view::npos || open > colon + 2) {
        throw broken();
    }
    const std::size_t close = block.rfind('"');
    // Rejects a block whose only later quote is the opening one, and a closing quote outside the
    // last eight characters.
    if (close == std::string_view::npos || close <= open
        || close + UTF8ExtraLength < block.size()) {
        throw broken();
    }
    return std::string(block.substr(open + 1, close - open - 1));
}

}  // namespace Loomwork::Nakama::CloudSave
