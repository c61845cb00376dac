#pragma once

// Lets a text element grow with its text up to a maximum width and height (-1: no limit) by
// driving the preferred size of its layout element, and the fit of a content-size fitter when
// there is one. The layout is worked out again whenever the text changes (also while the scene
// is edited); a change of font or style alone does not.

#include <algorithm>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/type_info.h"

namespace Tarn::UI {

template <class Text>
class MaxTextSizeOf : public Engine::Behaviour {
public:
    MaxTextSizeOf(Engine::Ref<Text> text, Engine::Ref<Engine::UI::LayoutElement> layoutElement,
                  Engine::Ref<Engine::UI::ContentSizeFitter> contentSizeFitter = {})
        : _text(std::move(text))
        , _layoutElement(std::move(layoutElement))
        , _contentSizeFitter(std::move(contentSizeFitter)) {}

    float MaxWidth() const { return _maxWidth; }

    void SetMaxWidth(float width) {
        _maxWidth = width;
        ReCalculateLayout();
    }

    float MaxHeight() const { return _maxHeight; }

    void SetMaxHeight(float height) {
        _maxHeight = height;
        ReCalculateLayout();
    }

    void ReCalculateLayout() {
        using FitMode = Engine::UI::ContentSizeFitter::FitMode;
        const bool limitWidth = _maxWidth >= 0;
        _layoutElement->SetPreferredWidth(limitWidth ? std::min(_text->PreferredWidth(), _maxWidth)
                                                     : -1);
        const bool limitHeight = _maxHeight >= 0;
        _layoutElement->SetPreferredHeight(
            limitHeight ? std::min(_text->PreferredHeight(), _maxHeight) : -1);
        if (_contentSizeFitter) {
            _contentSizeFitter->SetHorizontalFit(limitWidth ? FitMode::PreferredSize
                                                            : FitMode::Unconstrained);
            _contentSizeFitter->SetVerticalFit(limitHeight ? FitMode::PreferredSize
                                                           : FitMode::Unconstrained);
        }
    }

protected:
    void Update() override {
        if (_text && _text->Text() != _oldValue) {
            _oldValue = _text->Text();
            ReCalculateLayout();
        }
    }

private:
    Engine::Ref<Text> _text;
    Engine::Ref<Engine::UI::LayoutElement> _layoutElement;
    Engine::Ref<Engine::UI::ContentSizeFitter> _contentSizeFitter;
    float _maxWidth = -1;
    float _maxHeight = -1;
    std::string _oldValue;
};

// The same over the plain UI text and over the rich-text label.
class MaxTextSize final : public MaxTextSizeOf<Engine::UI::UIText> {
public:
    using MaxTextSizeOf::MaxTextSizeOf;
};

RUNTIME_TYPE_NAME(MaxTextSize, "Tarn.UI.MaxTextSize")

class MaxRichTextSize final : public MaxTextSizeOf<Engine::UI::RichTextLabel> {
public:
    using MaxTextSizeOf::MaxTextSizeOf;
};

RUNTIME_TYPE_NAME(MaxRichTextSize, "Tarn.UI.MaxRichTextSize")

}  // namespace Tarn::UI
