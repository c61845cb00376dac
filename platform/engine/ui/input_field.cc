/*
 * Gathers typed bytes into a string and raises events as it changes. A typed byte meets the
 * character limit, then OnValidateInput; with OnValidateCharacter set it also waits in a pending
 * buffer until its UTF-8 character is whole. Typing, clearing and ending with a text all go
 * through SetText, which raises OnValueChanged.
 */
#include "platform/engine/ui/input_field.h"

#include <cstddef>
#include <utility>

namespace Engine::UI {

namespace {

// A byte that starts a character (not a UTF-8 continuation byte).
bool StartsCharacter(char byte) {
    // Continuation bytes look like 10xxxxxx: 0xA9 masks to 0x80 and is refused, 0xE2 masks to 0xC0
    // and passes.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

int CharacterCount(const std::string& text) {
    int count = 0;
    for (const char byte : text) {
        count += StartsCharacter(byte) ? 1 : 0;
    }
    return count;
}

// The byte count of the character that `lead` starts; 1 for a stray byte.
std::size_t CharacterLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

// Joins the payload bits, six per continuation byte: E2 99 A1 gives 0x2000 | 0x640 | 0x21 =
// 0x2661. `bytes` must not be empty.
char32_t DecodeCharacter(const std::string& bytes) {
    const auto byte = [&bytes](std::size_t at) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[at]));
    };
    switch (bytes.size()) {
    case 2:
        return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3:
        return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    case 4:
        return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6)
               | (byte(3) & 0x3F);
    default:
        return byte(0);
    }
}

}  // namespace

void InputField::EndEdit(std::string text) {
    SetText(std::move(text));
    EndEdit();
}

void InputField::EndEdit() {
    // Cleared before the event, so a listener that focuses the box again is not overruled.
    _focused = false;
    OnEndEdit.Raise(_text);
}

void InputField::Submit() {
    if (_lineType != LineType::MultiLineNewline) {
        OnSubmit.Raise(_text);
    }
    EndEdit();
}

void InputField::SetText(std::string text) {
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    OnValueChanged.Raise(_text);
}

void InputField::Type(char added) {
    _focused = true;
    // Continuation bytes skip the limit, or the last allowed character would lose its tail: with
    // limit 1, C2 enters at count 0 and B0 must follow at count 1.
    if (_characterLimit > 0 && StartsCharacter(added) && CharacterCount(_text) >= _characterLimit) {
        return;
    }
    const char accepted =
        OnValidateInput ? OnValidateInput(_text, static_cast<int>(_text.size()), added) : added;
    if (accepted == '\0') {
        return;
    }
    // Without a character validator the text grows, and OnValueChanged fires, byte by byte.
    if (!OnValidateCharacter) {
        SetText(_text + accepted);
        return;
    }
    if (StartsCharacter(accepted)) {
        _pendingCharacter.clear();
    } else if (_pendingCharacter.empty()) {
        return;
    }
    _pendingCharacter += accepted;
    if (_pendingCharacter.size() < CharacterLength(_pendingCharacter.front())) {
        return;
    }
    std::string character = std::move(_pendingCharacter);
    // A moved-from string has an unspecified value, so it is emptied explicitly.
    _pendingCharacter.clear();
    if (OnValidateCharacter(DecodeCharacter(character))) {
        SetText(_text + character);
    }
}

void InputField::TypeOverAll(char added) {
    _focused = true;
    const char accepted = OnValidateInput ? OnValidateInput({}, 0, added) : added;
    if (accepted != '\0') {
        SetText(std::string(1, accepted));
    }
}

void InputField::Clear() {
    _focused = true;
    SetText({});
}

}  // namespace Engine::UI
