#include "save/save_dump.h"

#include <memory>

#include <bson/bson.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/exception.h"

namespace Game {

std::string SaveDump::ToReadableJson(std::span<const std::uint8_t> document) {
    // bson_init_static refuses a length prefix other than the size and a missing terminator, but
    // aborts on the null data of an empty span: too short a span is refused first.
    bson_t bson;
    std::size_t offset = 0;
    if (document.size() < 5 || !bson_init_static(&bson, document.data(), document.size())
        || !bson_validate(&bson, BSON_VALIDATE_UTF8, &offset)) {
        throw Runtime::InvalidDataException("The file is not a valid BSON document ("
                                            + std::to_string(document.size()) + " bytes).");
    }
    std::unique_ptr<char, decltype(&bson_free)> text(bson_as_relaxed_extended_json(&bson, nullptr),
                                                     &bson_free);
    if (text == nullptr) {
        throw Runtime::InvalidDataException("The BSON document cannot be shown as JSON.");
    }
    return nlohmann::ordered_json::parse(text.get()).dump(2);
}

}  // namespace Game
