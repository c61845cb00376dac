#pragma once

// The conversions of one data-object type that the serializers use, bound once per type, so
// that serializers work on objects of any type without being templates themselves.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Halden::Storage {

struct DataCodec {
    // Compact JSON text of the object.
    std::string (*writeJson)(const void* object);
    // Fills the object from JSON text; false when the text is the JSON literal null.
    bool (*readJson)(void* object, std::string_view text);
    // The object as one BSON document.
    std::vector<std::uint8_t> (*writeBson)(const void* object);
    // Fills the object from one BSON document.
    void (*readBson)(void* object, std::span<const std::uint8_t> document);
};

// The codec of T, made from T's record declaration.
template <class T>
const DataCodec& DataCodecOf();

struct DataObjectRef {
    void* object;
    const DataCodec* codec;
};

struct ConstDataObjectRef {
    const void* object;
    const DataCodec* codec;
};

}  // namespace Halden::Storage
