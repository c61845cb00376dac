/*
 * Turns records into BSON and back on top of libbson, and checks BSON documents given as bytes. A
 * record writes itself through BsonWriter, which appends to the innermost open document, and reads
 * itself through BsonReader, which keeps one iterator per open container. A value kept whole
 * becomes a BsonRawContent, which is later appended unchanged to BSON or replayed call by call
 * into another writer. The reader and the checker share CheckValue's walk, and a key path goes
 * along so that failures name their place.
 */
#include "platform/runtime/bson_codec.h"

#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <bson/bson.h>

#include "platform/runtime/date_time.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/key_path.h"
#include "platform/runtime/small_stack.h"
#include "platform/runtime/stored_date_time.h"
#include "platform/runtime/utf8_validation.h"

namespace Runtime {

namespace {

// BSON stores lengths as signed 32-bit integers.
constexpr std::size_t kMaxBsonSize =
    static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

std::string_view BsonTypeName(bson_type_t type) {
    switch (type) {
    case BSON_TYPE_OID:
        return "BSON object id";
    case BSON_TYPE_REGEX:
        return "BSON regular expression";
    case BSON_TYPE_TIMESTAMP:
        return "BSON timestamp";
    case BSON_TYPE_DECIMAL128:
        return "BSON decimal128";
    default:
        return "BSON value of an unsupported type";
    }
}

// Declared ahead because the two functions call each other, once per nesting level. That recursion
// is bounded: RawContent has checked the depth of a container before keeping it.
void WriteBsonElement(DataWriter& writer, const bson_iter_t& element);

// Writes the members (or elements) of an embedded document through the generic writer calls.
void WriteBsonEntries(DataWriter& writer, const bson_iter_t& container, bool isArray) {
    bson_iter_t child;
    if (!bson_iter_recurse(&container, &child)) {
        throw InvalidDataException(writer.Path() + ": damaged BSON document");
    }
    // RawContent has also checked the structure, so the loop stops at the real end of the
    // container and not at damage.
    while (bson_iter_next(&child)) {
        if (!isArray) {
            // Array elements carry keys in BSON too, but the generic calls number the elements
            // themselves, so those are passed over.
            writer.WriteDataKey(std::string_view(bson_iter_key(&child), bson_iter_key_len(&child)));
        }
        WriteBsonElement(writer, child);
    }
}

void WriteBsonElement(DataWriter& writer, const bson_iter_t& element) {
    switch (bson_iter_type(&element)) {
    case BSON_TYPE_DOUBLE:
        writer.WriteDouble(bson_iter_double(&element));
        return;
    case BSON_TYPE_UTF8: {
        std::uint32_t length = 0;
        const char* text = bson_iter_utf8(&element, &length);
        // The length is passed along because a BSON string may contain NUL characters.
        writer.WriteString(std::string_view(text, length));
        return;
    }
    case BSON_TYPE_DOCUMENT:
        writer.BeginDocument();
        WriteBsonEntries(writer, element, false);
        writer.EndDocument();
        return;
    case BSON_TYPE_ARRAY:
        writer.BeginArray();
        WriteBsonEntries(writer, element, true);
        writer.EndArray();
        return;
    case BSON_TYPE_BINARY: {
        bson_subtype_t subtype;
        std::uint32_t length = 0;
        const std::uint8_t* bytes = nullptr;
        bson_iter_binary(&element, &subtype, &length, &bytes);
        // Both UUID subtypes are taken as a Guid, but only with exactly 16 bytes. Other binary
        // data has no generic call and ends in the exception below.
        if ((subtype == BSON_SUBTYPE_UUID || subtype == BSON_SUBTYPE_UUID_DEPRECATED)
            && length == 16) {
            Guid::Bytes guid;
            std::memcpy(guid.data(), bytes, 16);
            writer.WriteGuid(Guid(guid));
            return;
        }
        break;
    }
    case BSON_TYPE_BOOL:
        writer.WriteBool(bson_iter_bool(&element));
        return;
    case BSON_TYPE_DATE_TIME:
        // BSON holds any 64-bit number of milliseconds, more than a DateTime can represent, so the
        // range error is reported as bad data with its path.
        try {
            writer.WriteDateTime(FromStoredMilliseconds(bson_iter_date_time(&element)));
        } catch (const ArgumentOutOfRangeException&) {
            throw InvalidDataException(writer.Path() + ": datetime out of range");
        }
        return;
    case BSON_TYPE_NULL:
    // The deprecated undefined type is treated as null, as ValueType does when reading.
    case BSON_TYPE_UNDEFINED:
        writer.WriteNull();
        return;
    case BSON_TYPE_INT32:
        writer.WriteInt32(bson_iter_int32(&element));
        return;
    case BSON_TYPE_INT64:
        writer.WriteInt64(bson_iter_int64(&element));
        return;
    default:
        break;
    }
    throw InvalidDataException(writer.Path() + ": a "
                               + std::string(BsonTypeName(bson_iter_type(&element)))
                               + " cannot be converted");
}

// A BSON value kept by a read: its own copy of the value.
class BsonRawContent final : public RawValue::Content {
public:
    // A deep copy, because the iterator's value points into the bytes of the document being read,
    // which may be gone when the value is used.
    explicit BsonRawContent(const bson_value_t* value) { bson_value_copy(value, &_value); }

    ~BsonRawContent() override { bson_value_destroy(&_value); }

    // A copied object would free the same value twice.
    BsonRawContent(const BsonRawContent&) = delete;
    BsonRawContent& operator=(const BsonRawContent&) = delete;

    const bson_value_t& Value() const { return _value; }

    void WriteTo(DataWriter& writer) const override {
        // Wrap the value in a one-member document to walk it with an iterator.
        bson_t wrapper = BSON_INITIALIZER;
        bson_append_value(&wrapper, "v", 1, &_value);
        bson_iter_t element;
        bson_iter_init(&element, &wrapper);
        // A new iterator stands before the first element and must be advanced once.
        bson_iter_next(&element);
        // The wrapper is a plain C structure without a destructor, so it has to be freed on the
        // throwing path as well.
        try {
            WriteBsonElement(writer, element);
        } catch (...) {
            bson_destroy(&wrapper);
            throw;
        }
        bson_destroy(&wrapper);
    }

private:
    bson_value_t _value;
};

// Walks the values inside a container without recursion, as libbson's own validation and JSON
// conversion (which recurse) cannot be trusted with hostile data: each level is one iterator on
// a stack, never more than DataReader::kMaxDepth of them. `path` stands on the container (it
// has been entered) and is left there; a failure names the key path of the offending value.
// The scope of JavaScript code counts as a document, as libbson walks it like one.
enum class TextCheck : bool {
    // For values nobody read: structure and nesting are checked, text is not.
    Skip,
    // For values that are kept and for documents checked as a whole.
    Utf8
};

// Wrapped so that the stacked iterators keep their 128-byte alignment.
struct Iterator {
    bson_iter_t iter;
};

[[noreturn]] void FailAt(const KeyPath& path, std::string_view reason) {
    std::string text = path.ToString();
    // The path is empty at the root, where the reason then stands alone.
    if (!text.empty()) {
        text += ": ";
    }
    text += reason;
    throw InvalidDataException(std::move(text));
}

// Expects `path` to stand on the element already, so that the message names it.
void CheckText(const bson_iter_t& element, std::string_view key, const KeyPath& path) {
    if (!IsValidUtf8(key)) {
        FailAt(path, "key is not valid UTF-8");
    }
    if (bson_iter_type(&element) == BSON_TYPE_UTF8) {
        std::uint32_t length = 0;
        const char* text = bson_iter_utf8(&element, &length);
        if (!IsValidUtf8(std::string_view(text, length))) {
            FailAt(path, "string is not valid UTF-8");
        }
    }
}

// The iterator over the children of `element` when it holds any (a document, an array, the
// scope of code); fails when those bytes are damaged.
std::optional<Iterator> Children(const bson_iter_t& element, const KeyPath& path) {
    Iterator children;
    switch (bson_iter_type(&element)) {
    case BSON_TYPE_DOCUMENT:
    case BSON_TYPE_ARRAY:
        if (!bson_iter_recurse(&element, &children.iter)) {
            FailAt(path, "damaged BSON document");
        }
        return children;
    case BSON_TYPE_CODEWSCOPE: {
        std::uint32_t codeLength = 0;
        std::uint32_t scopeLength = 0;
        const std::uint8_t* scope = nullptr;
        // The scope is a complete document embedded in the value. The iterator refers to the
        // scope's bytes and not to the local `document`, so it can be returned.
        bson_iter_codewscope(&element, &codeLength, &scopeLength, &scope);
        bson_t document;
        if (scope == nullptr || !bson_init_static(&document, scope, scopeLength)
            || !bson_iter_init(&children.iter, &document)) {
            FailAt(path, "damaged BSON document");
        }
        return children;
    }
    default:
        return std::nullopt;
    }
}

// The children of the container `element` holds, if any, with `path` entered into it.
std::optional<Iterator> Enter(const bson_iter_t& element, KeyPath& path) {
    std::optional<Iterator> children = Children(element, path);
    if (children) {
        // Compared before entering, so a container that would be one level too deep is refused and
        // `path` never goes beyond the limit.
        if (path.Depth() >= DataReader::kMaxDepth) {
            FailAt(path, "document nested too deeply");
        }
        if (bson_iter_type(&element) == BSON_TYPE_ARRAY) {
            path.EnterArray();
        } else {
            path.EnterDocument();
        }
    }
    return children;
}

// Walks everything below `children`, whose container `path` has entered; leaves `path` there.
void CheckBelow(const Iterator& children, KeyPath& path, TextCheck text) {
    // Replaces the call stack: each entry is the iterator of an open container, the innermost
    // last. For `{a: {b: 1}}` the root is pushed, then `a`; when `a` runs out it is popped and the
    // path left, and the root's end returns.
    SmallStack<Iterator, 8> levels;
    levels.push_back(children);
    while (true) {
        bson_iter_t& level = levels.back().iter;
        if (!bson_iter_next(&level)) {
            // bson_iter_next returns false both at the end and on damage; only damage sets the
            // error offset.
            if (level.err_off != 0) {
                FailAt(path, "damaged BSON data at byte " + std::to_string(level.err_off));
            }
            levels.pop_back();
            if (levels.empty()) {
                return;
            }
            // Not reached for the container the walk began with, which the caller entered and has
            // to leave.
            path.Leave();
            continue;
        }
        std::string_view key(bson_iter_key(&level), bson_iter_key_len(&level));
        // The path moves onto the element before anything is checked, so a failure names this
        // element and not the previous one.
        if (path.InArray()) {
            path.NextIndex();
        } else {
            path.SetKey(key);
        }
        if (text == TextCheck::Utf8) {
            CheckText(level, key, path);
        }
        if (std::optional<Iterator> inner = Enter(level, path)) {
            levels.push_back(*inner);  // may move the levels: `level` is not used after it
        }
    }
}

// Checks the value `element` holds, when it is a container, with everything below it.
void CheckValue(const bson_iter_t& element, KeyPath& path, TextCheck text) {
    // Enter and Leave must pair up; a scalar yields no children and leaves `path` untouched.
    if (std::optional<Iterator> children = Enter(element, path)) {
        CheckBelow(*children, path, text);
        path.Leave();
    }
}

// Sets `document` on the bytes, which must be one BSON document: its length prefix matches their
// number and it ends in its terminator. (A bson_t on static data points into itself: it is
// initialised in place, never copied.)
void InitStaticDocument(bson_t* document, std::span<const std::uint8_t> data, const KeyPath& path) {
    // The smallest document is empty and has 5 bytes: a 4-byte length and the terminator.
    if (data.size() < 5) {
        FailAt(path, "truncated BSON document of " + std::to_string(data.size()) + " bytes");
    }
    std::uint32_t length = 0;
    // Copied because the bytes need not be aligned for an integer; the prefix is little-endian
    // whatever the machine.
    std::memcpy(&length, data.data(), 4);
    length = BSON_UINT32_FROM_LE(length);
    if (length != data.size()) {
        FailAt(path, "BSON length prefix " + std::to_string(length) + " does not match the "
                         + std::to_string(data.size()) + " bytes of the document");
    }
    // The document only refers to `data`, so those bytes must outlive it.
    if (!bson_init_static(document, data.data(), data.size())) {
        FailAt(path, "invalid BSON document");
    }
}

// Checks the whole document as CheckValue checks a value.
void CheckDocument(const bson_t& document, TextCheck text) {
    KeyPath path;
    Iterator root;
    if (!bson_iter_init(&root.iter, &document)) {
        FailAt(path, "damaged BSON document");
    }
    // The root counts as a level of its own, so it uses up one of the permitted depth.
    path.EnterDocument();
    CheckBelow(root, path, text);
}

// Builds one BSON document in `_root`. Every value takes its key from NextKey exactly once and is
// appended to the innermost frame; nested containers are libbson children that must be closed in
// reverse order.
class BsonWriter final : public DataWriter {
public:
    BsonWriter() = default;

    ~BsonWriter() override {
        // Begin initialises the root, so a writer that was never used has nothing to free.
        if (_rootStarted) {
            bson_destroy(&_root);
        }
    }

    BsonWriter(const BsonWriter&) = delete;
    BsonWriter& operator=(const BsonWriter&) = delete;

    // Needs a root that has been begun and ended: before Begin there is no document, and while a
    // child is open its parent is incomplete.
    std::vector<std::uint8_t> Bytes() const {
        const std::uint8_t* data = bson_get_data(&_root);
        return std::vector<std::uint8_t>(data, data + _root.len);
    }

    void WriteDataKey(std::string_view key) override {
        DataWriter::WriteDataKey(key);
        // BSON ends a key at the first NUL, so such a key would be cut short.
        if (std::memchr(key.data(), 0, key.size()) != nullptr) {
            Fail("key contains a NUL character, which BSON keys cannot hold");
        }
    }

    void WriteNull() override {
        Key key = NextKey();
        Check(bson_append_null(Parent(), key.text, key.length));
    }

    void WriteBool(bool value) override {
        Key key = NextKey();
        Check(bson_append_bool(Parent(), key.text, key.length, value));
    }

    void WriteInt32(std::int32_t value) override {
        Key key = NextKey();
        Check(bson_append_int32(Parent(), key.text, key.length, value));
    }

    void WriteInt64(std::int64_t value) override {
        Key key = NextKey();
        Check(bson_append_int64(Parent(), key.text, key.length, value));
    }

    void WriteUInt64(std::uint64_t value) override {
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            // Moves the path onto this element, so that the message names it within an array. In
            // the good case WriteInt64 takes the key itself, and taking it here too would skip an
            // index.
            NextKey();
            Fail("value " + std::to_string(value) + " does not fit the int64 that BSON stores");
        }
        WriteInt64(static_cast<std::int64_t>(value));
    }

    // BSON has no 32-bit float; the widening is exact.
    void WriteFloat(float value) override { WriteDouble(value); }

    void WriteDouble(double value) override {
        Key key = NextKey();
        Check(bson_append_double(Parent(), key.text, key.length, value));
    }

    void WriteString(std::string_view value) override {
        Key key = NextKey();
        if (!IsValidUtf8(value)) {
            Fail("string is not valid UTF-8");
        }
        // Also keeps the cast to int below from overflowing.
        if (value.size() >= kMaxBsonSize) {
            Fail("string too long for BSON");
        }
        Check(bson_append_utf8(Parent(), key.text, key.length, value.data(),
                               static_cast<int>(value.size())));
    }

    void WriteGuid(const Guid& value) override {
        Key key = NextKey();
        // The 16 bytes are stored in the order of ToByteArray, and GuidValue reads them back
        // unchanged.
        Check(bson_append_binary(Parent(), key.text, key.length, BSON_SUBTYPE_UUID,
                                 value.ToByteArray().data(), 16));
    }

    void WriteDateTime(const DateTime& value) override {
        Key key = NextKey();
        // BSON counts milliseconds from the Unix epoch in UTC, hence the conversion first.
        Check(bson_append_date_time(Parent(), key.text, key.length,
                                    ToUnixTimeMilliseconds(value.ToUniversalTime())));
    }

    void WriteRaw(const RawValue& value) override {
        // Only the BSON branch takes a key here; WriteNull and the calls made by WriteTo take
        // their own.
        if (!value.HasValue()) {
            // Appending the kept value directly preserves types that the generic calls cannot
            // express, such as object ids.
            WriteNull();
        } else if (auto* bson = dynamic_cast<const BsonRawContent*>(value.Get())) {
            Key key = NextKey();
            Check(bson_append_value(Parent(), key.text, key.length, &bson->Value()));
        } else {
            value.Get()->WriteTo(*this);
        }
    }

    void BeginDocument() override { Begin(false); }

    void EndDocument() override { End(); }

    void BeginArray() override { Begin(true); }

    void EndArray() override { End(); }

private:
    // Borrowed text, from `_key`, `_indexKey` or libbson's own table of small numbers; it must be
    // used before the next key is made.
    struct Key {
        const char* text;
        int length;
    };

    struct ChildDocument {
        bson_t document;
    };

    // An open container. The frame does not own its document, which is `_root` or a slot handed
    // out by Child.
    struct Frame {
        bson_t* document;
        bool isArray;
        std::uint32_t count;  // elements written, for the keys "0", "1", ... of arrays
    };

    bson_t* Parent() { return _frames.back().document; }

    // The key of the next value: the pending key in a document, the next index in an array.
    Key NextKey() {
        Frame& frame = _frames.back();
        if (!frame.isArray) {
            return Key{_key.data(), static_cast<int>(_key.size())};
        }
        _path.NextIndex();
        const char* text = nullptr;
        std::size_t length =
            bson_uint32_to_string(frame.count++, &text, _indexKey, sizeof _indexKey);
        return Key{text, static_cast<int>(length)};
    }

    void Begin(bool isArray) {
        // The first Begin opens the root, which has no key and no parent.
        if (_frames.empty()) {
            bson_init(&_root);
            _rootStarted = true;
            _frames.push_back(Frame{&_root, false, 0});
            _path.EnterDocument();
            return;
        }
        Key key = NextKey();
        // The root is frame 0, so its direct child gets slot 0, a grandchild slot 1.
        bson_t* child = Child(_frames.size() - 1);
        // Parent is still the enclosing document here; the child's frame may be pushed only once
        // libbson has linked the two.
        bool started = isArray ? bson_append_array_begin(Parent(), key.text, key.length, child)
                               : bson_append_document_begin(Parent(), key.text, key.length, child);
        Check(started);
        _frames.push_back(Frame{child, isArray, 0});
        if (isArray) {
            _path.EnterArray();
        } else {
            _path.EnterDocument();
        }
    }

    void End() {
        // Copied and popped first, so that Parent then gives the enclosing document, which has to
        // close this child.
        Frame frame = _frames.back();
        _frames.pop_back();
        _path.Leave();
        // The root has no parent in which to be closed.
        if (_frames.empty()) {
            return;
        }
        Check(frame.isArray ? bson_append_array_end(Parent(), frame.document)
                            : bson_append_document_end(Parent(), frame.document));
    }

    // The child document for nesting level `level`; libbson links each child to its parent by
    // address, so children never move.
    bson_t* Child(std::size_t level) {
        // Siblings reuse the slot of their level, because only one container per level is open at
        // a time.
        if (level < _inlineChildren.size()) {
            return &_inlineChildren[level].document;
        }
        level -= _inlineChildren.size();
        // Nesting grows one level at a time, so one new slot is enough. The unique pointers keep
        // the addresses fixed when the vector grows.
        if (_deeperChildren.size() <= level) {
            _deeperChildren.push_back(std::make_unique<ChildDocument>());
        }
        return &_deeperChildren[level]->document;
    }

    // libbson reports a failed append only by its return value; ignoring it would silently lose
    // the value.
    void Check(bool appended) {
        if (!appended) {
            Fail("document too large for BSON");
        }
    }

    bson_t _root;
    bool _rootStarted = false;
    SmallStack<Frame, 16> _frames;
    std::array<ChildDocument, 4> _inlineChildren;
    std::vector<std::unique_ptr<ChildDocument>> _deeperChildren;
    // Holds the longest index, 4294967295, with its terminator.
    char _indexKey[16];
};

// Reads without copying the input, so the bytes must outlive the reader and the string views it
// returns.
class BsonReader final : public DataReader {
public:
    explicit BsonReader(std::span<const std::uint8_t> data) {
        // Only the outer frame of the document is checked here; damage further in shows up as the
        // iterators advance.
        InitStaticDocument(&_document, data, _path);
    }

protected:
    bool BoolValue() override { return bson_iter_bool(&Current()); }

    std::int64_t IntegerValue() override {
        const bson_iter_t& element = Current();
        // The libbson getters do not convert between widths, so the stored type decides which one
        // is called.
        return bson_iter_type(&element) == BSON_TYPE_INT32 ? bson_iter_int32(&element)
                                                           : bson_iter_int64(&element);
    }

    // ValueType yields no unsigned type, as BSON has none; WriteUInt64 stores such values as
    // int64.
    std::uint64_t UnsignedValue() override { FailExpected("uint64"); }

    double DoubleValue() override { return bson_iter_double(&Current()); }

    std::string_view StringValue() override {
        std::uint32_t length = 0;
        const char* text = bson_iter_utf8(&Current(), &length);
        std::string_view value(text, length);
        // Checked at the moment of reading, as neither the constructor nor NextEntry looks at the
        // text of strings.
        if (!IsValidUtf8(value)) {
            Fail("string is not valid UTF-8");
        }
        return value;
    }

    Guid GuidValue() override {
        bson_subtype_t subtype;
        std::uint32_t length = 0;
        const std::uint8_t* bytes = nullptr;
        bson_iter_binary(&Current(), &subtype, &length, &bytes);
        Guid::Bytes guid;
        // Relies on ValueType, which reports a Guid only when IsGuid has found exactly 16 bytes.
        std::memcpy(guid.data(), bytes, 16);
        return Guid(guid);
    }

    std::int64_t DateTimeMilliseconds() override { return bson_iter_date_time(&Current()); }

    RawValue RawContent() override {
        const bson_iter_t& element = Current();
        bson_type_t type = bson_iter_type(&element);
        // The value is dealt with here, so NextEntry need not walk it a second time.
        _currentRead = true;
        if (type == BSON_TYPE_DOCUMENT || type == BSON_TYPE_ARRAY) {
            // Kept values are written back: their text must be UTF-8.
            CheckValue(element, _path, TextCheck::Utf8);
        } else if (type == BSON_TYPE_UTF8) {
            // Called only for its UTF-8 check; the result is not needed.
            StringValue();
        }
        return RawValue(std::make_shared<BsonRawContent>(bson_iter_value(&Current())));
    }

    void EnterContainer() override {
        // Built aside first, because it is derived from the current iterator and pushing may move
        // the stack.
        bson_iter_t child;
        bool entered = _iterators.empty() ? bson_iter_init(&child, &_document)
                                          : bson_iter_recurse(&Current(), &child);
        if (!entered) {
            Fail("damaged BSON document");
        }
        _iterators.push_back(Iterator{child});
        // The new iterator stands before its first element, so the next NextEntry has no unread
        // value to walk.
        _currentRead = true;
    }

    // Moves to the next element of the innermost container. At its end the iterator is popped and
    // false returned, which puts the reader back on the container in its parent, ready for the
    // parent's next entry.
    bool NextEntry(std::string_view* key) override {
        bson_iter_t& element = Current();
        if (!_currentRead
            && (_type == DataType::Document || _type == DataType::Array
                || _type == DataType::Other)) {
            // A value left unread (an unknown key, a skipped entry) is walked all the same: the
            // bounds on nesting and structure hold for every value of the document.
            CheckValue(element, _path, TextCheck::Skip);
        }
        if (bson_iter_next(&element)) {
            if (key != nullptr) {
                // Checked where a key becomes data (a map key); others only match declarations.
                *key = std::string_view(bson_iter_key(&element), bson_iter_key_len(&element));
            }
            _type = ValueType(element);
            _currentRead = false;
            return true;
        }
        // The iterator also stops at damage, which must not pass for a regular end.
        if (element.err_off != 0) {
            Fail("damaged BSON data at byte " + std::to_string(element.err_off));
        }
        _iterators.pop_back();
        _currentRead = true;  // the container just left
        // Restores the type of the container just left, as `_type` still describes its last
        // element. After the root there is no iterator to ask.
        _type = _iterators.empty() ? DataType::Document : ValueType(Current());
        return false;
    }

private:
    static DataType ValueType(const bson_iter_t& element) {
        switch (bson_iter_type(&element)) {
        case BSON_TYPE_DOUBLE:
            return DataType::Double;
        case BSON_TYPE_UTF8:
            return DataType::String;
        case BSON_TYPE_DOCUMENT:
            return DataType::Document;
        case BSON_TYPE_ARRAY:
            return DataType::Array;
        case BSON_TYPE_BINARY:
            return IsGuid(element) ? DataType::Guid : DataType::Binary;
        case BSON_TYPE_BOOL:
            return DataType::Bool;
        case BSON_TYPE_DATE_TIME:
            return DataType::DateTime;
        case BSON_TYPE_NULL:
        case BSON_TYPE_UNDEFINED:
            return DataType::Null;
        case BSON_TYPE_INT32:
            return DataType::Int32;
        case BSON_TYPE_INT64:
            return DataType::Int64;
        default:
            // Types without a counterpart can still be skipped or kept raw.
            return DataType::Other;
        }
    }

    static bool IsGuid(const bson_iter_t& element) {
        bson_subtype_t subtype;
        std::uint32_t length = 0;
        const std::uint8_t* bytes = nullptr;
        bson_iter_binary(&element, &subtype, &length, &bytes);
        // The same condition as in WriteBsonElement, so a value counts as a Guid on both paths or
        // on neither.
        return (subtype == BSON_SUBTYPE_UUID || subtype == BSON_SUBTYPE_UUID_DEPRECATED)
               && length == 16;
    }

    bson_t _document;
    // Whether the current value was entered or taken whole; containers that were not are
    // walked before the reader moves on.
    bool _currentRead = true;

    // Requires an open container. The reference points into the stack, so pushing or popping an
    // iterator ends its use.
    bson_iter_t& Current() { return _iterators.back().iter; }

    SmallStack<Iterator, 8> _iterators;
};

}  // namespace

std::vector<std::uint8_t> ToBson(ConstRecordRef record) {
    BsonWriter writer;
    record.Write(writer);
    return writer.Bytes();
}

void CheckBsonDocument(std::span<const std::uint8_t> document) {
    bson_t bson;
    // The path is empty, as any failure here concerns the document as a whole.
    InitStaticDocument(&bson, document, KeyPath());
    CheckDocument(bson, TextCheck::Utf8);
}

void PopulateFromBson(std::span<const std::uint8_t> document, RecordRef record) {
    // There is no full check beforehand: damage is thrown when the reader comes to it, while the
    // record is being read.
    BsonReader reader(document);
    record.Read(reader);
}

}  // namespace Runtime
