/*
 * Turns records into nlohmann JSON trees and JSON text, and fills records from either. Writing a
 * record drives JsonWriter, which grows an ordered tree in place and then gives up its root. For
 * reading, BoundedJsonBuilder first parses text into a tree of limited depth, and JsonReader then
 * walks the tree as the record asks for values. JsonRawContent carries a JSON value of any shape
 * inside a RawValue. Writer and builder both hold pointers into their unfinished tree, so
 * containers must be closed in strict nesting order.
 */
#include "platform/runtime/json_codec.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/exception.h"
#include "platform/runtime/key_path.h"
#include "platform/runtime/small_stack.h"
#include "platform/runtime/utf8_validation.h"

namespace Runtime {

namespace {

using Json = nlohmann::ordered_json;

// Writes a JSON value through the generic writer calls (a raw JSON value written to another
// format). Integers take the narrowest of int32 and int64 that holds them.
void WriteJsonValue(DataWriter& writer, const Json& value) {
    // nlohmann tags integers as signed or unsigned, and its parser stores non-negative ones as
    // unsigned, so both cases have to narrow: 7 goes out as int32 and 3000000000 as int64 from
    // either.
    switch (value.type()) {
    case Json::value_t::boolean:
        writer.WriteBool(value.get<bool>());
        return;
    case Json::value_t::number_integer: {
        auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min()
            && number <= std::numeric_limits<std::int32_t>::max()) {
            writer.WriteInt32(static_cast<std::int32_t>(number));
        } else {
            writer.WriteInt64(number);
        }
        return;
    }
    case Json::value_t::number_unsigned: {
        auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            writer.WriteInt32(static_cast<std::int32_t>(number));
        } else if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            writer.WriteInt64(static_cast<std::int64_t>(number));
        } else {
            writer.WriteUInt64(number);
        }
        return;
    }
    case Json::value_t::number_float:
        writer.WriteDouble(value.get<double>());
        return;
    case Json::value_t::string:
        writer.WriteString(value.get_ref<const std::string&>());
        return;
    case Json::value_t::object:
        writer.BeginDocument();
        for (const auto& [key, item] : value.items()) {
            writer.WriteDataKey(key);
            WriteJsonValue(writer, item);
        }
        writer.EndDocument();
        return;
    case Json::value_t::array:
        writer.BeginArray();
        for (const Json& item : value) {
            WriteJsonValue(writer, item);
        }
        writer.EndArray();
        return;
    case Json::value_t::null:
    case Json::value_t::binary:
    case Json::value_t::discarded:
        break;
    }
    // Null ends up here, and so do binary and discarded values, which are written as null too.
    writer.WriteNull();
}

// WriteRaw recognises this type and copies its tree directly; a writer of another format receives
// the value through WriteTo.
class JsonRawContent final : public RawValue::Content {
public:
    explicit JsonRawContent(Json value) : _value(std::move(value)) {}

    const Json& Value() const { return _value; }

    void WriteTo(DataWriter& writer) const override { WriteJsonValue(writer, _value); }

private:
    Json _value;
};

// Nesting depth of a value (a scalar is 0), counted no further than `limit` + 1.
template <class J>
std::size_t Depth(const J& value, std::size_t limit) {
    if (!value.is_structured()) {
        return 0;
    }
    // A container is still here with the limit used up, so 1 is enough to report the excess
    // without looking inside. With limit 2, [[[[1]]]] gives 1 at the third level, 2 at the second
    // and 3 at the first.
    if (limit == 0) {
        return 1;
    }
    std::size_t deepest = 0;
    for (const J& item : value) {
        deepest = std::max(deepest, Depth(item, limit - 1));
        // The result is already limit + 1, so no further item can change it.
        if (deepest >= limit) {
            break;
        }
    }
    return deepest + 1;
}

// Each scalar goes through Put, and each Begin call also pushes the address of the container it
// placed. A value written while no container is open replaces the root.
class JsonWriter final : public DataWriter {
public:
    Json TakeRoot() { return std::move(_root); }

    void WriteNull() override { Put(Json(nullptr)); }

    void WriteBool(bool value) override { Put(Json(value)); }

    void WriteInt32(std::int32_t value) override { Put(Json(value)); }

    void WriteInt64(std::int64_t value) override { Put(Json(value)); }

    void WriteUInt64(std::uint64_t value) override { Put(Json(value)); }

    void WriteFloat(float value) override {
        if (!std::isfinite(value)) {
            WriteNonFinite(value);
            return;
        }
        // The double nearest to the float's shortest decimal text, so that 0.1f is "0.1".
        char text[32];
        // Widening the float directly would print 0.1f as 0.10000000149011612. 32 characters are
        // enough for the shortest text of a finite float.
        auto written = std::to_chars(text, text + sizeof text, value);
        double shortest = 0;
        std::from_chars(text, written.ptr, shortest);
        Put(Json(shortest));
    }

    void WriteDouble(double value) override {
        if (!std::isfinite(value)) {
            WriteNonFinite(value);
            return;
        }
        Put(Json(value));
    }

    void WriteString(std::string_view value) override {
        // Checked here because the tree would accept the bytes and only dump() would refuse them,
        // after the whole record had been written.
        if (!IsValidUtf8(value)) {
            Fail("string is not valid UTF-8");
        }
        Put(Json(value));
    }

    void WriteGuid(const Guid& value) override { Put(Json(value.ToString())); }

    void WriteDateTime(const DateTime& value) override {
        Put(Json(value.ToUniversalTime().ToString("o")));
    }

    // JSON content is copied, which leaves the raw value intact; other content replays itself
    // through this writer's own calls.
    void WriteRaw(const RawValue& value) override {
        if (!value.HasValue()) {
            WriteNull();
        } else if (auto* json = dynamic_cast<const JsonRawContent*>(value.Get())) {
            Put(Json(json->Value()));
        } else {
            value.Get()->WriteTo(*this);
        }
    }

    void BeginDocument() override {
        // Put comes first because inside an array it advances the path's index, which must happen
        // at the parent's level. The address stays valid because the parent gets no new entry
        // until this container is left.
        _stack.push_back(&Put(Json::object()));
        _path.EnterDocument();
    }

    void EndDocument() override { Leave(); }

    void BeginArray() override {
        _stack.push_back(&Put(Json::array()));
        _path.EnterArray();
    }

    void EndArray() override { Leave(); }

private:
    void WriteNonFinite(double value) {
        // JSON has no literals for these values, so they become strings.
        Put(Json(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"));
    }

    // Places `value` in the innermost container (under the pending key in a document), or
    // makes it the root.
    Json& Put(Json&& value) {
        if (_stack.empty()) {
            _root = std::move(value);
            return _root;
        }
        Json& container = *_stack.back();
        if (container.is_array()) {
            _path.NextIndex();
            auto& array = container.get_ref<Json::array_t&>();
            array.push_back(std::move(value));
            return array.back();
        }
        // Keys are unique by construction (record declarations are checked at compile time,
        // map keys are distinct), so the entry is appended without a search.
        Json::object_t::Container& members = container.get_ref<Json::object_t&>();
        members.emplace_back(std::string(_key), std::move(value));
        return members.back().second;
    }

    void Leave() {
        // Both stacks must shrink together, or values would be placed in one container and
        // reported under another.
        _stack.pop_back();
        _path.Leave();
    }

    Json _root;
    SmallStack<Json*, 16> _stack;
};

template <class J>
class JsonReader final : public DataReader {
public:
    // Keeps only a pointer, so the tree must outlive the reader and stay unchanged while it is
    // read.
    explicit JsonReader(const J& root) : _current(&root) { _type = ValueType(root); }

protected:
    bool BoolValue() override { return _current->template get<bool>(); }

    std::int64_t IntegerValue() override {
        // The cast keeps the value for the numbers that ValueType reports as Int32 or Int64.
        return _current->is_number_unsigned()
                   ? static_cast<std::int64_t>(_current->template get<std::uint64_t>())
                   : _current->template get<std::int64_t>();
    }

    std::uint64_t UnsignedValue() override { return _current->template get<std::uint64_t>(); }

    double DoubleValue() override { return _current->template get<double>(); }

    std::string_view StringValue() override {
        // The view points into the tree and is valid only as long as the tree is.
        return _current->template get_ref<const std::string&>();
    }

    // ValueType never reports a GUID or a date-time, since JSON holds both as strings, so these
    // two requests can only fail.
    Guid GuidValue() override { FailExpected("guid"); }

    std::int64_t DateTimeMilliseconds() override { FailExpected("datetime"); }

    RawValue RawContent() override {
        // Levels already entered count towards the limit: at path depth 3 a raw value may nest
        // kMaxDepth - 3 levels. The check precedes the copy, which itself recurses through the
        // value.
        if (Depth(*_current, kMaxDepth) + _path.Depth() > kMaxDepth) {
            Fail("document nested too deeply");
        }
        // The content owns its copy, so it can outlive the tree being read. A plain nlohmann::json
        // is converted to the ordered type here.
        return RawValue(std::make_shared<JsonRawContent>(Json(*_current)));
    }

    void EnterContainer() override {
        // The current value must be an object or an array. This only prepares the frame; NextEntry
        // moves to the first item.
        Frame frame{_current, _current->is_object()};
        if (frame.isObject) {
            const auto& members = _current->template get_ref<const typename J::object_t&>();
            frame.member = members.begin();
            frame.memberEnd = members.end();
        } else {
            const auto& elements = _current->template get_ref<const typename J::array_t&>();
            frame.element = elements.begin();
            frame.elementEnd = elements.end();
        }
        _frames.push_back(frame);
    }

    bool NextEntry(std::string_view* key) override {
        // The iterator steps past an item before the item is read, so a nested container can be
        // entered and finished and the next call resumes here. In an array, *key is left as it
        // was.
        Frame& frame = _frames.back();
        if (frame.isObject && frame.member != frame.memberEnd) {
            *key = frame.member->first;
            _current = &frame.member->second;
            ++frame.member;
            _type = ValueType(*_current);
            return true;
        }
        if (!frame.isObject && frame.element != frame.elementEnd) {
            _current = &*frame.element;
            ++frame.element;
            _type = ValueType(*_current);
            return true;
        }
        // At the end, at once for an empty container, the container becomes the current value
        // again and the enclosing frame is back on top.
        _current = frame.container;
        _type = frame.isObject ? DataType::Document : DataType::Array;
        _frames.pop_back();
        return false;
    }

private:
    // Sorts integers by value, not by how they are stored: 5 is Int32 under either tag, 3000000000
    // is Int64 and 18446744073709551615 is UInt64.
    static DataType ValueType(const J& value) {
        switch (value.type()) {
        case J::value_t::null:
            return DataType::Null;
        case J::value_t::boolean:
            return DataType::Bool;
        case J::value_t::number_integer: {
            auto number = value.template get<std::int64_t>();
            return number >= std::numeric_limits<std::int32_t>::min()
                           && number <= std::numeric_limits<std::int32_t>::max()
                       ? DataType::Int32
                       : DataType::Int64;
        }
        case J::value_t::number_unsigned: {
            auto number = value.template get<std::uint64_t>();
            return number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                       ? DataType::Int32
                   : number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? DataType::Int64
                       : DataType::UInt64;
        }
        case J::value_t::number_float:
            return DataType::Double;
        case J::value_t::string:
            return DataType::String;
        case J::value_t::object:
            return DataType::Document;
        case J::value_t::array:
            return DataType::Array;
        case J::value_t::binary:
            return DataType::Binary;
        case J::value_t::discarded:
            break;
        }
        return DataType::Other;
    }

    // One open container and the position reached in it. isObject tells which pair of iterators is
    // in use; the other pair stays unset.
    struct Frame {
        const J* container;
        bool isObject;
        typename J::object_t::const_iterator member{};
        typename J::object_t::const_iterator memberEnd{};
        typename J::array_t::const_iterator element{};
        typename J::array_t::const_iterator elementEnd{};
    };

    const J* _current;
    SmallStack<Frame, 8> _frames;
};

// Builds the parsed value from the parser's events, keeping the key path of the value being
// parsed, so that an error names where it happened. Containers nested deeper than the readers'
// limit stop the parse at once: nothing deeper is ever built, kept or walked.
class BoundedJsonBuilder {
public:
    explicit BoundedJsonBuilder(std::size_t maxDepth) : _maxDepth(maxDepth) {}

    Json TakeRoot() { return std::move(_root); }

    // Set when the parse stopped: "<key path>: <reason>".
    const std::string& Error() const { return _error; }

    // The names and signatures from here to parse_error are the ones nlohmann's sax_parse calls.
    // Returning false ends the parse.
    bool null() { return Put(Json(nullptr)); }

    bool boolean(bool value) { return Put(Json(value)); }

    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }

    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }

    bool number_float(Json::number_float_t value, const std::string&) { return Put(Json(value)); }

    bool string(std::string& value) { return Put(Json(std::move(value))); }

    bool binary(Json::binary_t& value) { return Put(Json(std::move(value))); }

    bool start_object(std::size_t) {
        if (!Begin(Json::object())) {
            return false;
        }
        _path.EnterDocument();
        // Each open object has its own key slot, so an outer key's text survives while inner
        // objects are parsed.
        _keys.emplace_back();
        return true;
    }

    bool key(std::string& key) {
        // The key's text stays in _keys while the key path refers to it.
        _keys.back() = std::move(key);
        _path.SetKey(_keys.back());
        // Adds a null member or finds the existing one, so in {"a":1,"a":2} the second value
        // replaces the first. The pointer serves the very next value, before the object can grow
        // again.
        _member = &(*_containers.back())[_keys.back()];
        return true;
    }

    bool end_object() {
        _keys.pop_back();
        return End();
    }

    bool start_array(std::size_t) {
        if (!Begin(Json::array())) {
            return false;
        }
        _path.EnterArray();
        return true;
    }

    bool end_array() { return End(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // The library's text, without its "[json.exception...] " prefix and with the input bytes
        // it quotes made printable.
        std::string message = "invalid JSON: ";
        std::string_view detail = error.what();
        if (std::size_t end = detail.find("] "); end != std::string_view::npos) {
            detail.remove_prefix(end + 2);
        }
        for (char c : detail) {
            auto byte = static_cast<unsigned char>(c);
            message += byte < 0x20 || byte >= 0x7F ? '?' : c;
        }
        Stop(message);
        return false;
    }

private:
    // Places a value in the innermost container, or makes it the root.
    Json* Place(Json&& value) {
        if (_containers.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& container = *_containers.back();
        if (container.is_array()) {
            _path.NextIndex();
            auto& array = container.get_ref<Json::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        *_member = std::move(value);
        return _member;
    }

    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Begin(Json&& container) {
        // Placed before the depth check so that the path in the message has already moved on to
        // the offending container. With _maxDepth 2, [[1]] is accepted and [[[1]]] stops at the
        // third bracket.
        Json* placed = Place(std::move(container));
        if (_containers.size() >= _maxDepth) {
            Stop("document nested too deeply");
            return false;
        }
        // The address holds while the container is open, because its parent receives nothing new
        // until End.
        _containers.push_back(placed);
        return true;
    }

    bool End() {
        _containers.pop_back();
        _path.Leave();
        return true;
    }

    void Stop(std::string_view reason) {
        _error = _path.ToString();
        // With an empty path the reason stands alone, without a leading colon.
        if (!_error.empty()) {
            _error += ": ";
        }
        _error += reason;
    }

    std::size_t _maxDepth;
    Json _root;
    std::vector<Json*> _containers;
    Json* _member = nullptr;
    // A vector would move its strings when it grows, and the characters of short strings with
    // them.
    std::deque<std::string> _keys;  // stable addresses: the key path holds views of them
    KeyPath _path;
    std::string _error;
};

template <class J>
void Populate(const J& json, RecordRef record, FieldFlags requiredFlags) {
    JsonReader<J> reader(json);
    // The flags have to be set before Read starts to pull values.
    reader.SetRequiredFlags(requiredFlags);
    record.Read(reader);
}

}  // namespace

Json ToJson(ConstRecordRef record) {
    JsonWriter writer;
    record.Write(writer);
    return writer.TakeRoot();
}

Json ToJson(const RawValue& value) {
    JsonWriter writer;
    writer.WriteRaw(value);
    return writer.TakeRoot();
}

RawValue ToRawValue(Json value) {
    // The counterpart of WriteRaw, which writes an empty raw value as null.
    if (value.is_null()) {
        return {};
    }
    return RawValue(std::make_shared<JsonRawContent>(std::move(value)));
}

std::string ToJsonText(ConstRecordRef record) {
    try {
        // nlohmann's JSON types share one type_error class, so the catch below also covers the
        // ordered type used here.
        return ToJson(record).dump();
    } catch (const nlohmann::json::type_error& error) {
        // Only raw values handed in as JSON objects can hold text that is not UTF-8.
        throw InvalidDataException(std::string("a raw value cannot be written as JSON: ")
                                   + error.what());
    }
}

void PopulateFromJson(const Json& json, RecordRef record, FieldFlags requiredFlags) {
    Populate(json, record, requiredFlags);
}

void PopulateFromJson(const nlohmann::json& json, RecordRef record, FieldFlags requiredFlags) {
    // The default nlohmann type sorts its members by key, so the record meets them in that order,
    // not in the order they were added.
    Populate(json, record, requiredFlags);
}

Json ParseJson(std::string_view text, std::size_t maxDepth) {
    BoundedJsonBuilder builder(maxDepth);
    // False means malformed text or a container beyond maxDepth; in both cases Stop has filled in
    // the error.
    if (!Json::sax_parse(text, &builder)) {
        throw InvalidDataException(builder.Error());
    }
    return builder.TakeRoot();
}

bool PopulateFromJsonText(std::string_view text, RecordRef record) {
    Json json = ParseJson(text);
    // The text null leaves the record untouched and returns false, while an empty object is read
    // and returns true. Empty text is a parse error and throws.
    if (json.is_null()) {
        return false;
    }
    Populate(json, record, kNoFlags);
    return true;
}

}  // namespace Runtime
