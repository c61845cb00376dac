#pragma once

// Declarations for the content editor's inspector that the framework's data classes carry; the
// running game reads none of them.

#include <cstdint>
#include <string_view>

namespace Loomwork {

// A string field chosen from a list of constant strings, optionally with an empty choice.
class ConstantStringsListPropertyAttribute {
public:
    constexpr bool AllowNone() const { return _allowNone; }

    constexpr bool Sort() const { return _sort; }

    constexpr void SetSort(bool sort) { _sort = sort; }

protected:
    constexpr explicit ConstantStringsListPropertyAttribute(bool allowNone)
        : _allowNone(allowNone) {}

private:
    bool _allowNone;
    bool _sort = false;
};

// An enumeration field shown as a list, optionally sorted.
class EnumPropertyAttribute {
public:
    constexpr bool Sort() const { return _sort; }

    constexpr void SetSort(bool sort) { _sort = sort; }

private:
    bool _sort = false;
};

enum class HelpBoxMessageType : std::int32_t {
    None = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
};

class HelpBoxAttribute {
public:
    constexpr HelpBoxAttribute(std::string_view text, HelpBoxMessageType messageType)
        : _text(text)
        , _messageType(messageType) {}

    constexpr std::string_view Text() const { return _text; }

    constexpr HelpBoxMessageType MessageType() const { return _messageType; }

private:
    std::string_view _text;
    HelpBoxMessageType _messageType;
};

// A header above a group of fields, with its spacing (-1: the editor's own).
class SectionHeaderAttribute {
public:
    constexpr explicit SectionHeaderAttribute(std::string_view name) : _name(name) {}

    constexpr std::string_view Name() const { return _name; }

    constexpr float Space() const { return _space; }

    constexpr void SetSpace(float space) { _space = space; }

private:
    std::string_view _name;
    float _space = -1;
};

}  // namespace Loomwork
