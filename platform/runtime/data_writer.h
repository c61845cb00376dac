#pragma once

// The value stream that record declarations are written into, implemented by each format (JSON
// text, BSON). A document holds a key followed by one value, any number of times; an array
// holds values without keys. A key must stay valid until its value has been written.
//
// WriteKey takes the keys of record declarations, which are trusted; WriteDataKey takes keys
// that come from data (map keys, raw documents) and checks that the format can hold them.
//
// Writing fails with InvalidDataException naming the key path when the data cannot be stored
// in the format (text that is not UTF-8, a key containing a NUL character, a number the format
// cannot hold).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/key_path.h"

namespace Runtime {

class DateTime;
class Guid;
class RawValue;

class DataWriter {
public:
    virtual ~DataWriter() = default;

    void WriteKey(std::string_view key) {
        _path.SetKey(key);
        _key = key;
    }

    // Fails for a key that is not UTF-8 (or, in BSON, holds a NUL character).
    virtual void WriteDataKey(std::string_view key);

    virtual void WriteNull() = 0;
    virtual void WriteBool(bool value) = 0;
    virtual void WriteInt32(std::int32_t value) = 0;
    virtual void WriteInt64(std::int64_t value) = 0;
    // BSON has no unsigned type: there a value above the int64 range fails.
    virtual void WriteUInt64(std::uint64_t value) = 0;
    virtual void WriteFloat(float value) = 0;
    virtual void WriteDouble(double value) = 0;
    virtual void WriteString(std::string_view value) = 0;
    virtual void WriteGuid(const Guid& value) = 0;
    // Stored as UTC: a BSON UTC datetime (whole milliseconds), the round-trip text in JSON.
    virtual void WriteDateTime(const DateTime& value) = 0;
    // A raw value kept from a read; an empty one is written as null.
    virtual void WriteRaw(const RawValue& value) = 0;

    virtual void BeginDocument() = 0;
    virtual void EndDocument() = 0;
    virtual void BeginArray() = 0;
    virtual void EndArray() = 0;

    std::string Path() const { return _path.ToString(); }

protected:
    // Throws InvalidDataException with "<path>: <message>".
    [[noreturn]] void Fail(std::string_view message) const;

    KeyPath _path;
    std::string_view _key;  // of the next value in a document
};

}  // namespace Runtime
