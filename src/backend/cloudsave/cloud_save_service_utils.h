#pragma once

// The cloud save's storage layout: every slot is one header object ("s<slot>-header") and
// numbered block objects ("s<slot>-block<i>") of the signed-in user in "game_saves". A block's
// value is the one-member JSON object {"r":"<payload>"}, the payload a Base64 chunk of the
// gzip-compressed save, so that every stored value is a JSON object no longer than the block
// size.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Loomwork::Nakama::CloudSave {

class IBlocksEncoder;

enum class StorageObjectType : std::int32_t {
    Undefined = 0,
    Header = 1,
    Block = 2,
};

class CloudSaveServiceUtils {
public:
    static constexpr const char* StorageCollection = "game_saves";
    static constexpr int DefaultBlockSize = 524288;

    static std::string GetSaveHeaderKey(int slot);
    static std::string GetSaveBlockKey(int slot, int index);

    // "s<slot>-header..." or "s<slot>-block<index>"; the slot and index as 32-bit integers
    // (blanks around them and a sign allowed). On failure slot and index are -1 and the type
    // says how far the key matched.
    static bool TryParseStorageKey(std::string_view key, int& slot, StorageObjectType& type,
                                   int& index);

    static bool IsSaveKey(std::string_view key);
    static bool IsSaveKey(std::string_view key, int slot);
    static bool IsSaveHeaderKey(std::string_view key);
    static bool IsSaveBlockKey(std::string_view key);
    static bool IsSaveBlockKey(std::string_view key, int slot);

    // The encoder of `id` ("gz.base64" only, case-sensitive) with `blockSize` characters per
    // block, the default one below 1. Another id fails with NotImplementedException
    // "Compression '<id>' not supported.".
    static std::shared_ptr<IBlocksEncoder> GetBlocksEncoder(std::string_view id,
                                                            int blockSize = -1);
};

// The block wrapper: {"r":"<payload>"} written without blanks; reading allows a blank after
// the colon and before the closing brace.
class CloudSaveRawBlock {
public:
    static constexpr int UTF8ExtraLength = 8;

    static std::string GetBlock(std::string_view payload);
    // FormatException "Raw block format is broken." for anything else.
    static std::string GetPayload(std::string_view block);
};

}  // namespace Loomwork::Nakama::CloudSave
