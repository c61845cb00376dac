#pragma once

// A text input field: the text the player typed, how Enter behaves, and where the text and its
// placeholder sit. The headless stand-in draws nothing and takes no keys; a front end (or a
// test) sets the text and ends the editing.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/text_anchor.h"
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

    // When the player ends editing, with the text typed.
    Runtime::Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return _text; }

    // The player finished typing `text`.
    void EndEdit(std::string text) {
        _text = std::move(text);
        OnEndEdit.Raise(_text);
    }

    void SetText(std::string text) { _text = std::move(text); }

    enum LineType LineType() const { return _lineType; }

    void SetLineType(enum LineType lineType) { _lineType = lineType; }

    TextAnchor TextAlignment() const { return _textAlignment; }

    void SetTextAlignment(TextAnchor alignment) { _textAlignment = alignment; }

    TextAnchor PlaceholderAlignment() const { return _placeholderAlignment; }

    void SetPlaceholderAlignment(TextAnchor alignment) { _placeholderAlignment = alignment; }

private:
    std::string _text;
    enum LineType _lineType = LineType::SingleLine;
    TextAnchor _textAlignment = TextAnchor::MiddleLeft;
    TextAnchor _placeholderAlignment = TextAnchor::MiddleLeft;
};

RUNTIME_TYPE_NAME(InputField, "Engine.UI.InputField")

}  // namespace Engine::UI
