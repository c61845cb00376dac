#pragma once

// The value stream that record declarations are read from, implemented by each format (a JSON
// value, a BSON document). The reader stands on one value at a time: the root document first,
// then each member or element that NextMember/NextElement moves to.
//
// Every failure is an InvalidDataException whose message starts with the key path of the value
// ("Regatta._season: expected int32, got string"): a value of the wrong type, a number out of
// the member's range, damaged data, text that is not UTF-8, nesting deeper than kMaxDepth.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/data_record.h"
#include "platform/runtime/key_path.h"

namespace Runtime {

class DateTime;
class Guid;
class RawValue;

enum class DataType : std::uint8_t {
    Null,
    Bool,
    Int32,
    Int64,
    UInt64,  // an integer above the int64 range (JSON only)
    Double,
    String,
    Document,
    Array,
    Guid,    // BSON binary of subtype 4 (or the older 3) holding 16 bytes
    Binary,  // any other BSON binary
    DateTime,
    Other,  // a BSON type no member maps to
};

// "null", "bool", "int32", ... as error messages print them.
std::string_view DataTypeName(DataType type);

class DataReader {
public:
    static constexpr std::size_t kMaxDepth = 100;

    virtual ~DataReader() = default;

    // The type of the current value.
    DataType Type() const { return _type; }

    bool IsNull() const { return Type() == DataType::Null; }

    bool ReadBool();
    // An integer in [min, max]: an int32 or int64, or a double with an integral value.
    // `typeName` names the member's type in the error.
    std::int64_t ReadInteger(std::int64_t min, std::int64_t max, std::string_view typeName);
    std::uint64_t ReadUnsigned(std::uint64_t max, std::string_view typeName);
    // Any number; also the texts "NaN", "Infinity" and "-Infinity", which JSON writers use for
    // values that JSON numbers cannot hold.
    double ReadDouble();
    // A string; the view lasts until the reader moves on.
    std::string_view ReadString();
    // A GUID value, or its 36-character text.
    Guid ReadGuid();
    // A BSON UTC datetime (a UTC time), or the round-trip text (DateTime::TryParseRoundTrip).
    DateTime ReadDateTime();
    // The current value as it stands, whatever its type; an empty raw value for null.
    RawValue ReadRaw();

    // Moves into the current document (or array); NextMember (NextElement) then moves to each
    // member (element) in turn and returns false, leaving the container, after the last one.
    void EnterDocument();
    bool NextMember(std::string_view& key);
    void EnterArray();
    bool NextElement();

    // Leaves the current member unread, logging a warning with its key path and why: no member
    // has the key (also a key that is not UTF-8), or the member (`declared`) lacks the required
    // flags. Nothing is lost silently.
    void SkipMember(std::string_view key, bool declared) const;

    // Records read through this reader consider only fields carrying all of these flags; other
    // keys are skipped.
    FieldFlags RequiredFlags() const { return _requiredFlags; }

    void SetRequiredFlags(FieldFlags flags) { _requiredFlags = flags; }

    std::string Path() const { return _path.ToString(); }

    // Throws InvalidDataException with "<path>: <message>".
    [[noreturn]] void Fail(std::string_view message) const;
    // Fails with "expected <expected>, got <type of the current value>".
    [[noreturn]] void FailExpected(std::string_view expected) const;

protected:
    // Format primitives, called only when Type() matches. Each reader keeps _type current as it
    // moves.
    virtual bool BoolValue() = 0;
    virtual std::int64_t IntegerValue() = 0;    // Int32, Int64
    virtual std::uint64_t UnsignedValue() = 0;  // UInt64
    virtual double DoubleValue() = 0;
    virtual std::string_view StringValue() = 0;
    virtual Guid GuidValue() = 0;
    virtual std::int64_t DateTimeMilliseconds() = 0;  // DateTime: milliseconds since 1970, UTC
    virtual RawValue RawContent() = 0;                // any type but Null
    virtual void EnterContainer() = 0;                // Document, Array
    // Advances inside the innermost container; false, having left it, after the last entry.
    virtual bool NextEntry(std::string_view* key) = 0;

    KeyPath _path;
    DataType _type = DataType::Document;

private:
    FieldFlags _requiredFlags = kNoFlags;
};

}  // namespace Runtime
