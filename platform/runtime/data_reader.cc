/*
 * Converts the reader's current value to the type a member asks for, or throws with the key path
 * of that value. The Read methods check Type() first and then call the matching format primitive
 * of the derived reader, so a primitive never meets a value of another type. The Enter and Next
 * methods move the derived reader and _path in step, which keeps the paths in messages right. A
 * caller enters a container and then calls the matching Next method until it returns false.
 */
#include "platform/runtime/data_reader.h"

#include <cmath>
#include <limits>

#include "platform/runtime/console.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/stored_date_time.h"
#include "platform/runtime/utf8_validation.h"

namespace Runtime {

namespace {

// At the root the path text can be empty; the message then stands alone, without a leading colon.
std::string PathMessage(const KeyPath& path, std::string_view message) {
    std::string text = path.ToString();
    if (!text.empty()) {
        text += ": ";
    }
    text += message;
    return text;
}

// Doubles in [-2^63, 2^63) convert to int64 exactly when integral.
constexpr double kTwoTo63 = 9223372036854775808.0;

}  // namespace

std::string_view DataTypeName(DataType type) {
    switch (type) {
    case DataType::Null:
        return "null";
    case DataType::Bool:
        return "bool";
    case DataType::Int32:
        return "int32";
    case DataType::Int64:
        return "int64";
    case DataType::UInt64:
        return "uint64";
    case DataType::Double:
        return "double";
    case DataType::String:
        return "string";
    case DataType::Document:
        return "document";
    case DataType::Array:
        return "array";
    case DataType::Guid:
        return "guid";
    case DataType::Binary:
        return "binary";
    case DataType::DateTime:
        return "datetime";
    case DataType::Other:
        break;
    }
    // Reached for Other, and for a number outside the enumerators.
    return "unsupported value";
}

void DataReader::Fail(std::string_view message) const {
    throw InvalidDataException(PathMessage(_path, message));
}

// Names the type of the current value, so it has to be called before the reader moves on.
void DataReader::FailExpected(std::string_view expected) const {
    std::string message = "expected ";
    message += expected;
    message += ", got ";
    message += DataTypeName(Type());
    Fail(message);
}

void DataReader::SkipMember(std::string_view key, bool declared) const {
    // The declared case wins, so the key is tested for UTF-8 only when no member claims it. The
    // reader itself does not move here: the next NextMember call steps past the value.
    const char* reason = declared           ? "this member is not read from this document"
                         : IsValidUtf8(key) ? "no member has this key"
                                            : "the key is not valid UTF-8";
    Console::LogWarning(PathMessage(_path, reason) + "; the value is skipped");
}

bool DataReader::ReadBool() {
    if (Type() != DataType::Bool) {
        FailExpected("bool");
    }
    return BoolValue();
}

std::int64_t DataReader::ReadInteger(std::int64_t min, std::int64_t max,
                                     std::string_view typeName) {
    std::int64_t value = 0;
    switch (Type()) {
    case DataType::Int32:
    case DataType::Int64:
        value = IntegerValue();
        break;
    case DataType::Double: {
        double number = DoubleValue();
        // Written as a negated range so that NaN, for which both comparisons are false, fails too.
        // The range is tested before the cast below, which is undefined for a double that int64
        // cannot hold. 3.0 passes, 3.5 fails because trunc gives 3, and 2^63 fails while -2^63
        // passes.
        if (!(number >= -kTwoTo63 && number < kTwoTo63) || std::trunc(number) != number) {
            Fail(std::string("expected ") + std::string(typeName) + ", got a fractional or "
                 + "out-of-range double");
        }
        value = static_cast<std::int64_t>(number);
        break;
    }
    // A UInt64 lies above the int64 range, so it exceeds any max a caller can pass. Fail does not
    // return, hence no break.
    case DataType::UInt64:
        Fail(std::string("value ") + std::to_string(UnsignedValue()) + " is out of range for "
             + std::string(typeName));
    default:
        FailExpected(typeName);
    }
    if (value < min || value > max) {
        Fail(std::string("value ") + std::to_string(value) + " is out of range for "
             + std::string(typeName));
    }
    return value;
}

std::uint64_t DataReader::ReadUnsigned(std::uint64_t max, std::string_view typeName) {
    std::uint64_t value = 0;
    if (Type() == DataType::UInt64) {
        value = UnsignedValue();
    } else {
        // Asks only for a non-negative int64 and leaves the caller's limit to the check below.
        // With max 255, -1 fails inside ReadInteger, while 300 passes it and fails below.
        std::int64_t number = ReadInteger(0, std::numeric_limits<std::int64_t>::max(), typeName);
        value = static_cast<std::uint64_t>(number);
    }
    if (value > max) {
        Fail(std::string("value ") + std::to_string(value) + " is out of range for "
             + std::string(typeName));
    }
    return value;
}

double DataReader::ReadDouble() {
    switch (Type()) {
    case DataType::Double:
        return DoubleValue();
    case DataType::Int32:
    case DataType::Int64:
        // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
        return static_cast<double>(IntegerValue());
    case DataType::UInt64:
        return static_cast<double>(UnsignedValue());
    case DataType::String: {
        // Only these three exact spellings count; a numeric text such as "1.5" ends in "expected
        // double, got string".
        std::string_view text = StringValue();
        if (text == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
        break;
    }
    default:
        break;
    }
    FailExpected("double");
}

std::string_view DataReader::ReadString() {
    if (Type() != DataType::String) {
        FailExpected("string");
    }
    return StringValue();
}

Guid DataReader::ReadGuid() {
    switch (Type()) {
    case DataType::Guid:
        return GuidValue();
    case DataType::String:
        // A string that does not parse gets a message of its own, since "got string" would wrongly
        // suggest that strings are not accepted.
        if (auto guid = Guid::TryParse(StringValue())) {
            return *guid;
        }
        Fail("expected guid, got a string that is not a GUID");
    default:
        FailExpected("guid");
    }
}

DateTime DataReader::ReadDateTime() {
    switch (Type()) {
    case DataType::DateTime:
        // Turns the range error of the conversion into an InvalidDataException, so that callers
        // see one exception type, with the key path.
        try {
            return FromStoredMilliseconds(DateTimeMilliseconds());
        } catch (const ArgumentOutOfRangeException&) {
            Fail("datetime out of range");
        }
    case DataType::String:
        if (auto value = DateTime::TryParseRoundTrip(StringValue())) {
            return *value;
        }
        Fail("expected datetime, got a string that is not a round-trip date and time");
    default:
        FailExpected("datetime");
    }
}

RawValue DataReader::ReadRaw() {
    // RawContent must not be called for null, so null is answered here.
    return IsNull() ? RawValue() : RawContent();
}

void DataReader::EnterDocument() {
    if (Type() != DataType::Document) {
        FailExpected("document");
    }
    // Tested before entering, so a container may still be opened at depth 99 but not at 100. This
    // bounds the recursion of records that contain themselves.
    if (_path.Depth() >= kMaxDepth) {
        Fail("document nested too deeply");
    }
    // The format goes first: if it fails while entering, the path still names the container
    // itself.
    EnterContainer();
    _path.EnterDocument();
}

bool DataReader::NextMember(std::string_view& key) {
    if (NextEntry(&key)) {
        // Set before the caller reads the value, so that a failure or a skip warning names this
        // member.
        _path.SetKey(key);
        return true;
    }
    // NextEntry has already left the container when it returns false, so the path drops its level
    // too. A caller that stops before this point leaves both inside the container.
    _path.Leave();
    return false;
}

void DataReader::EnterArray() {
    if (Type() != DataType::Array) {
        FailExpected("array");
    }
    if (_path.Depth() >= kMaxDepth) {
        Fail("document nested too deeply");
    }
    EnterContainer();
    _path.EnterArray();
}

bool DataReader::NextElement() {
    // Elements have no key, hence the null pointer; the path counts the index instead.
    if (NextEntry(nullptr)) {
        _path.NextIndex();
        return true;
    }
    _path.Leave();
    return false;
}

}  // namespace Runtime
