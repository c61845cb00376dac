#pragma once

// JSON text for the files that only write or check a little of it, so that they read neither the
// JSON library nor its templates, which compile here once.
//
// JsonObjectText: a flat JSON object built member by member and written as compact text, for the
// events and answers that carry a few values. Members keep the order they were added in; a key
// added again replaces its value in place. The text is the JSON library's own (its number forms and
// string escapes).

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Runtime {

class ConstRecordRef;

class JsonObjectText {
public:
    JsonObjectText();
    JsonObjectText(const JsonObjectText& other);
    JsonObjectText(JsonObjectText&& other) noexcept;
    JsonObjectText& operator=(const JsonObjectText& other);
    JsonObjectText& operator=(JsonObjectText&& other) noexcept;
    ~JsonObjectText();

    JsonObjectText& Add(std::string_view key, std::string_view value);

    JsonObjectText& Add(std::string_view key, const char* value) {
        return Add(key, std::string_view(value));
    }

    JsonObjectText& Add(std::string_view key, bool value);
    JsonObjectText& Add(std::string_view key, double value);
    template <std::integral T>

    requires(!std::same_as<T, bool>) JsonObjectText& Add(std::string_view key, T value) {
        if constexpr (std::signed_integral<T>) {
            return AddSigned(key, value);
        } else {
            return AddUnsigned(key, value);
        }
    }

    JsonObjectText& Add(std::string_view key, std::nullptr_t);
    JsonObjectText& Add(std::string_view key, const JsonObjectText& object);
    JsonObjectText& Add(std::string_view key, const std::vector<JsonObjectText>& objects);

    // Text that is not UTF-8 fails the writing (the JSON library's std::exception) unless
    // `replaceBrokenText`, which writes U+FFFD for each broken byte sequence.
    [[nodiscard]] std::string Text(bool replaceBrokenText = false) const;

private:
    friend std::string JsonArrayText(const std::vector<JsonObjectText>& objects);

    JsonObjectText& AddSigned(std::string_view key, std::int64_t value);
    JsonObjectText& AddUnsigned(std::string_view key, std::uint64_t value);

    struct Members;
    std::unique_ptr<Members> _members;
};

// A JSON array of texts or of objects, as compact text.
[[nodiscard]] std::string JsonArrayText(const std::vector<std::string>& texts);
[[nodiscard]] std::string JsonArrayText(const std::vector<JsonObjectText>& objects);

// Throws as ParseJson does when `text` is not JSON, and InvalidDataException("not a JSON object")
// when it is JSON of another kind.
void CheckJsonObjectText(std::string_view text);

// The members of `record` whose JSON differs from the same member's in `other` (missing there
// counts as null), in `record`'s order: each its key and its value as compact text.
[[nodiscard]] std::vector<std::pair<std::string, std::string>>
DifferingMembers(ConstRecordRef record, ConstRecordRef other);

}  // namespace Runtime
