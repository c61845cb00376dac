#pragma once

// A text input field: the text the player typed, how Enter behaves, and where the text and its
// placeholder sit. The headless stand-in draws nothing and takes no keys; a front end (or a
// test) types characters, clears the box, sets the text and ends the editing.
//
// Every change of the text, by the player or by SetText, raises OnValueChanged with the new
// text. A typed character goes first through OnValidateInput (text so far, insertion index,
// character), when set: an answer of '\0' drops the character. A typed byte that starts a
// character beyond the character limit is dropped. A whole character (its UTF-8 bytes typed one
// after another) then goes through OnValidateCharacter, when set: false drops it.

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/text_anchor.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class InputField final : public Selectable {
public:
    enum class LineType : std::int32_t {
        SingleLine = 0,
        MultiLineSubmit = 1,
        // Enter starts a new line.
        MultiLineNewline = 2,
    };

    using Validator = std::function<char(const std::string& text, int charIndex, char added)>;
    using CharacterValidator = std::function<bool(char32_t codePoint)>;

    // When the player ends editing, with the text typed.
    Runtime::Event<const std::string&> OnEndEdit;
    // Each change of the text.
    Runtime::Event<const std::string&> OnValueChanged;
    // When the player presses Enter in a single-line box, with the text typed.
    Runtime::Event<const std::string&> OnSubmit;

    Validator OnValidateInput;
    CharacterValidator OnValidateCharacter;

    const std::string& Text() const { return _text; }

    // The player finished typing `text`.
    void EndEdit(std::string text);
    // The player leaves the box.
    void EndEdit();
    // The player presses Enter: a single-line box submits its text, then ends the editing.
    void Submit();

    void SetText(std::string text);

    // The player types `added` at the end of the text; the box takes the input focus.
    void Type(char added);
    // The player selects everything and types `added` over it.
    void TypeOverAll(char added);
    // The player selects everything and deletes it.
    void Clear();

    // The most characters (code points) the player may type; 0 for no limit. Text set in code
    // is not cut.
    int CharacterLimit() const { return _characterLimit; }

    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }

    bool IsFocused() const { return _focused; }

    void Focus() { _focused = true; }

    enum LineType LineType() const { return _lineType; }

    void SetLineType(enum LineType lineType) { _lineType = lineType; }

    TextAnchor TextAlignment() const { return _textAlignment; }

    void SetTextAlignment(TextAnchor alignment) { _textAlignment = alignment; }

    TextAnchor PlaceholderAlignment() const { return _placeholderAlignment; }

    void SetPlaceholderAlignment(TextAnchor alignment) { _placeholderAlignment = alignment; }

    template <class Self = InputField>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Property("characterLimit", &Self::CharacterLimit, &Self::SetCharacterLimit)};
    }

private:
    // A character's bytes typed so far, until it is whole.
    std::string _pendingCharacter;
    std::string _text;
    int _characterLimit = 0;
    bool _focused = false;
    enum LineType _lineType = LineType::SingleLine;
    TextAnchor _textAlignment = TextAnchor::MiddleLeft;
    TextAnchor _placeholderAlignment = TextAnchor::MiddleLeft;
};

RUNTIME_TYPE_NAME(InputField, "Engine.UI.InputField")

}  // namespace Engine::UI
