/*
 * Decides whether the text of an input field is acceptable and switches the colour scheme to
 * match. Validate trims the text, counts its code points, then asks the HUD services about bad
 * words, and stores the outcome through SetHasErrors. That stored flag also steers typing: the
 * change handler validates again only while it is set. Trim and CountCharacters both walk the text
 * with Decode, so they agree on where a character ends.
 */
#include "hud/input_field_validator.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "hud/hud_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"

namespace Sunmeadow {

namespace {

// The code point at `at` and its length in bytes; a stray byte reads as one character of its own.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at) {
    // `at` must lie inside the text; both callers check this in their loop conditions.
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 1;
    // A sequence cut off by the end of the text also falls back to one byte, so the loop below
    // never reads past the end.
    if (length == 1 || at + length > text.size()) {
        return {lead, 1};
    }
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. For C3 A9 the lead gives 3, and (3 << 6) | 0x29 makes 0xE9.
    char32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so decoding resumes at the very next byte.
            return {lead, 1};
        }
        point = (point << 6) | (next & 0x3F);
    }
    return {point, length};
}

bool IsWhiteSpace(char32_t point) {
    constexpr std::array<char32_t, 9> kOthers = {0x20,   0x85,   0xA0,   0x1680, 0x2028,
                                                 0x2029, 0x202F, 0x205F, 0x3000};
    return (point >= 0x09 && point <= 0x0D) || (point >= 0x2000 && point <= 0x200A)
           || std::find(kOthers.begin(), kOthers.end(), point) != kOthers.end();
}

}  // namespace

const char* InputFieldValidator::GetErrorMessageKey(Error error) {
    switch (error) {
    case Error::WrongTextSize:
        return "clan_wrong_text_length_err_key";
    case Error::BadLanguage:
        return "clan_bad_language_err_key";
    default:
        return "something_wrong_key";
    }
}

std::string_view InputFieldValidator::Trim(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const auto [point, length] = Decode(text, start);
        if (!IsWhiteSpace(point)) {
            break;
        }
        start += length;
    }
    // `end` moves only past characters that aren't white space, so inner spaces stay: " a b "
    // gives start 1, end 4 and the result "a b". Text of white space alone leaves end equal to
    // start, hence empty.
    std::size_t end = start;
    for (std::size_t at = start; at < text.size();) {
        const auto [point, length] = Decode(text, at);
        at += length;
        if (!IsWhiteSpace(point)) {
            end = at;
        }
    }
    // The result is a view into `text` and is valid only as long as that storage is.
    return text.substr(start, end - start);
}

int InputFieldValidator::CountCharacters(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        at += Decode(text, at).second;
    }
    return count;
}

void InputFieldValidator::Awake() {
    if (_colorSchemeComponent) {
        // Set directly, because SetHasErrors(false) returns early while the flag is still false.
        _colorSchemeComponent->SetColorScheme(_baseColorScheme);
    }
    if (_validateLength && _inputField) {
        _inputField->SetCharacterLimit(_lengthRange.Max);
    }
}

void InputFieldValidator::OnEnable() {
    if (!_inputField) {
        return;
    }
    _valueChanged = _inputField->OnValueChanged.Subscribe([this](const std::string&) {
        if (_hasErrors) {
            static_cast<void>(Validate());
        }
    });
}

void InputFieldValidator::OnDisable() {
    _valueChanged = {};
}

InputFieldValidator::Error InputFieldValidator::Validate() {
    // Without a field the text counts as empty, which fails the length check when the minimum is
    // above 0.
    const std::string_view text = Trim(_inputField ? _inputField->Text() : std::string_view());
    if (_validateLength) {
        const int length = CountCharacters(text);
        // Both bounds are allowed: with a range of 3 to 10, 2 characters fail and 3 pass.
        if (length < _lengthRange.Min || length > _lengthRange.Max) {
            SetHasErrors(true);
            return Error::WrongTextSize;
        }
    }
    // Reached only when the length is fine, so a text with both faults reports its length.
    const bool bad = Game::HudServices::Current().ContainsBadWords(std::string(text));
    SetHasErrors(bad);
    return bad ? Error::BadLanguage : Error::None;
}

void InputFieldValidator::SetHasErrors(bool value) {
    if (value == _hasErrors) {
        return;
    }
    _hasErrors = value;
    if (_colorSchemeComponent) {
        _colorSchemeComponent->SetColorScheme(value ? _errorColorScheme : _baseColorScheme);
    }
}

RUNTIME_ENUM_MEMBERS(InputFieldValidator::Error, None, WrongTextSize, BadLanguage, Unknown)
RUNTIME_RECORD_CONVERSIONS(InputFieldValidator)
ENGINE_COMPONENT_TYPE(InputFieldValidator)

}  // namespace Sunmeadow
