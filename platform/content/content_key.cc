/*
 * Implements the parts of Key that depend on which kind of value it holds: emptiness, text and
 * hash. Each method tries the alternatives in turn through the As accessors, which give null for
 * any other kind.
 */
#include "platform/content/content_key.h"

#include <functional>

namespace Content {

bool Key::IsEmpty() const {
    if (const auto* reference = AsReference()) {
        return *reference == nullptr;
    }
    if (const auto* sequence = AsSequence()) {
        return *sequence == nullptr;
    }
    // An empty string is still a key here; only the default state and null pointers are not.
    return std::holds_alternative<std::monostate>(_value);
}

std::string Key::ToString() const {
    if (const auto* text = AsString()) {
        return *text;
    }
    if (const auto* reference = AsReference()) {
        return *reference == nullptr ? std::string() : (*reference)->ToString();
    }
    if (const auto* sequence = AsSequence(); sequence != nullptr && *sequence != nullptr) {
        std::string text;
        for (const Key& key : **sequence) {
            text += text.empty() ? "" : ", ";
            text += key.ToString();
        }
        return text;
    }
    return {};
}

// Follows operator==: strings hash by characters, references and lists by address, so equal keys
// hash alike.
std::size_t Key::Hash() const {
    if (const auto* text = AsString()) {
        return std::hash<std::string>{}(*text);
    }
    if (const auto* reference = AsReference()) {
        return std::hash<const void*>{}(reference->get());
    }
    if (const auto* sequence = AsSequence()) {
        return std::hash<const void*>{}(sequence->get());
    }
    return 0;
}

// Each call makes a new list object, so two lists with the same members are different keys.
KeySequence MakeKeySequence(std::vector<Key> keys) {
    return std::make_shared<const std::vector<Key>>(std::move(keys));
}

KeySequence MakeKeySequence(const std::vector<std::string>& keys) {
    return MakeKeySequence(std::vector<Key>(keys.begin(), keys.end()));
}

}  // namespace Content
