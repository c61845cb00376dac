#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

// What tweens are tagged with, for killing and finding them together: the identity of an
// object (its address), a number or a text. Ids of different kinds never match.
class TweenId {
public:
    // No id: matches no lookup.
    TweenId() = default;

    // An object's identity is the address of the whole object, whatever base it is seen as.
    template <class T>
    TweenId(const T* object) {
        if (object == nullptr) {
            return;
        }
        if constexpr (std::is_polymorphic_v<T>) {
            _value = dynamic_cast<const void*>(object);
        } else {
            _value = static_cast<const void*>(object);
        }
    }

    TweenId(int number) : _value(std::int64_t{number}) {}

    TweenId(std::int64_t number) : _value(number) {}

    TweenId(const char* text) : _value(std::string(text)) {}

    TweenId(std::string text) : _value(std::move(text)) {}

    TweenId(std::string_view text) : _value(std::string(text)) {}

    bool IsSet() const { return !std::holds_alternative<std::monostate>(_value); }

    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, const void*, std::int64_t, std::string> _value;
};

}  // namespace Engine
