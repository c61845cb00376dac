#include "save/save_dump.h"

#include <memory>

#include <bson/bson.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/bson_codec.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "save/game_save_data.h"

namespace Game {

std::string SaveDump::ToReadableJson(std::span<const std::uint8_t> document) {
    // libbson's conversion recurses into every level: the document is checked first, without
    // recursion, for its structure, its nesting and its text.
    Runtime::CheckBsonDocument(document);
    bson_t bson;
    bson_init_static(&bson, document.data(), document.size());
    std::unique_ptr<char, decltype(&bson_free)> text(bson_as_relaxed_extended_json(&bson, nullptr),
                                                     &bson_free);
    if (text == nullptr) {
        throw Runtime::InvalidDataException("The BSON document cannot be shown as JSON.");
    }
    // The extended forms wrap a value in up to two objects ({"$date": {"$numberLong": ...}}),
    // and code with its scope adds one object per level.
    return Runtime::ParseJson(text.get(), 2 * Runtime::DataReader::kMaxDepth + 2).dump(2);
}

std::string SaveDump::ToGameJson(std::span<const std::uint8_t> document) {
    GameSaveData save;
    Runtime::PopulateFromBson(document, save.AsRecord());
    return Runtime::ToJson(save.AsRecord()).dump(2);
}

}  // namespace Game
