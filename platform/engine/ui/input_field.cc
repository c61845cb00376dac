#include "platform/engine/ui/input_field.h"

namespace Engine::UI {

namespace {

// A byte that starts a character (not a UTF-8 continuation byte).
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

int Characters(const std::string& text) {
    int count = 0;
    for (const char byte : text) {
        count += StartsCharacter(byte) ? 1 : 0;
    }
    return count;
}

}  // namespace

void InputField::EndEdit(std::string text) {
    SetText(std::move(text));
    EndEdit();
}

void InputField::EndEdit() {
    _focused = false;
    OnEndEdit.Raise(_text);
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
    if (_characterLimit > 0 && StartsCharacter(added) && Characters(_text) >= _characterLimit) {
        return;
    }
    const char accepted =
        OnValidateInput ? OnValidateInput(_text, static_cast<int>(_text.size()), added) : added;
    if (accepted != '\0') {
        SetText(_text + accepted);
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
