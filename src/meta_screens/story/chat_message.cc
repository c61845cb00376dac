/*
 * Drives the parts of one bubble: portrait, background, tails, spacer and text. Parts that are not
 * assigned are skipped, so a bubble may lack some of them. The pop-in takes two calls, PreShow to
 * hide the groups and Show to animate them, with layout work possible in between. Fitting starts
 * from the size Awake took from the text and searches down towards the minimum.
 */
#include "meta_screens/story/chat_message.h"

#include <utility>

#include "hud/ui_animation_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text_metrics.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// The delay is shorter than the pop, so the two overlap: the portrait runs from 0 to 0.2 s and the
// background from 0.1 to 0.3 s.
constexpr float kBackgroundDelaySeconds = 0.1f;
constexpr float kPopSeconds = 0.2f;
// A fitting size this close to the width ends the search.
constexpr float kCloseEnough = 10;

// A missing part or a part without a canvas group gives an empty reference, which Hide and Pop
// skip.
Engine::Ref<Engine::UI::CanvasGroup> GroupOf(const Engine::Component* component) {
    return component ? component->SceneObject()->GetComponent<Engine::UI::CanvasGroup>()
                     : Engine::Ref<Engine::UI::CanvasGroup>();
}

void Hide(const Engine::Ref<Engine::UI::CanvasGroup>& group) {
    if (group) {
        group->SetAlpha(0);
        group->Transform().SetLocalScale({0, 0, 0});
    }
}

void Pop(const Engine::Ref<Engine::UI::CanvasGroup>& group, float delay) {
    if (group) {
        UIAnimationExtensions::ShowCanvasGroup(*group, delay, kPopSeconds);
    }
}

}  // namespace

// A missing text or a size of 0 or less leaves the maximum as it was, so the search does not start
// from an unusable size.
void ChatMessage::Awake() {
    if (_text && _text->FontSize() > 0) {
        _maxFontSize = _text->FontSize();
    }
}

void ChatMessage::SetIcon(const Engine::Ref<Engine::Sprite>& sprite) {
    if (_icon) {
        _icon->SetSprite(sprite);
    }
    if (_iconRoot) {
        _iconRoot->SceneObject()->SetActive(static_cast<bool>(sprite));
    }
}

std::string ChatMessage::Text() const {
    return _text ? _text->Text() : std::string();
}

// Does not refit: after a text change the font size stays until FitText or SetFontSize is called.
void ChatMessage::SetText(std::string text) {
    if (_text) {
        _text->SetText(std::move(text));
    }
}

int ChatMessage::FontSize() const {
    return _text ? _text->FontSize() : 0;
}

void ChatMessage::SetFontSize(int size) {
    if (_text) {
        _text->SetFontSize(size);
    }
}

void ChatMessage::SetTextColor(const Engine::Color& color) {
    if (_text) {
        _text->SetColor(color);
    }
}

void ChatMessage::SetBackgroundColor(const Engine::Color& color) {
    if (_background) {
        _background->SetColor(color);
    }
    // Both tails take the colour, including the inactive one, so a later change of side needs no
    // recolouring.
    for (const Engine::Ref<Engine::UI::Image>& tail : {_tailLeft, _tailRight}) {
        if (tail) {
            tail->SetColor(color);
        }
    }
}

void ChatMessage::SetMessageOrientation(ChatMessageOrientation orientation) {
    _orientation = orientation;
    const bool left = orientation == ChatMessageOrientation::Left;
    // Left: the portrait first and the spacer last; the right side is the mirror.
    if (_iconRoot) {
        if (left) {
            _iconRoot->Transform().SetAsFirstSibling();
        } else {
            _iconRoot->Transform().SetAsLastSibling();
        }
    }
    // Moved after the portrait, and the order ends up the same from either side. From portrait,
    // bubble, spacer, turning right gives bubble, spacer, portrait and then spacer, bubble,
    // portrait.
    if (_flexibleSpace) {
        if (left) {
            _flexibleSpace->Transform().SetAsLastSibling();
        } else {
            _flexibleSpace->Transform().SetAsFirstSibling();
        }
    }
    if (_tailLeft) {
        _tailLeft->SceneObject()->SetActive(left);
    }
    if (_tailRight) {
        _tailRight->SceneObject()->SetActive(!left);
    }
}

Engine::Ref<Engine::UI::CanvasGroup> ChatMessage::IconGroup() const {
    return GroupOf(_icon.Get());
}

Engine::Ref<Engine::UI::CanvasGroup> ChatMessage::BackgroundGroup() const {
    return GroupOf(_background.Get());
}

void ChatMessage::PreShow() {
    Hide(IconGroup());
    Hide(BackgroundGroup());
}

// Does not hide anything itself; PostMessage calls PreShow first.
void ChatMessage::Show() {
    Pop(IconGroup(), 0);
    Pop(BackgroundGroup(), kBackgroundDelaySeconds);
}

void ChatMessage::FitText() {
    if (!_text) {
        return;
    }
    _text->SetFontSize(_maxFontSize);
    const Engine::Ref<Engine::UI::RectTransform> rect =
        _text->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    // Without a rectangle the width is 0, so text of any positive width gets the minimum size.
    _text->SetFontSize(CalculateFontSize(rect ? rect->Rect().width : 0));
}

// Halves the range between a size known to be too wide and one taken to fit. If a line measures 4
// units per size step, with sizes 10 to 50 and a width of 128, size 50 gives 200 and is too wide;
// 30 gives 120, which is within 10 of the width, so the search stops at 30 although 32 would just
// fit.
int ChatMessage::CalculateFontSize(float width) const {
    if (!_text) {
        return _maxFontSize;
    }
    const auto lineWidth = [this](int size) {
        return Engine::UI::PreferredTextSize(_text->Font().Get(), _text->Text(), size).x;
    };
    // Tested on its own because the search below looks only at sizes strictly between the two
    // limits.
    if (lineWidth(_maxFontSize) <= width) {
        return _maxFontSize;
    }
    int tooBig = _maxFontSize;
    // The minimum is not measured: it is the answer when no larger size tried fits, even if the
    // text is too wide at that size too.
    int fits = _minFontSize;
    int best = _minFontSize;
    // While the limits are more than 1 apart the middle lies strictly between them, so each pass
    // narrows the range. A maximum at or below the minimum skips the loop and gives the minimum.
    while (tooBig - fits > 1) {
        const int middle = fits + (tooBig - fits) / 2;
        const float measured = lineWidth(middle);
        if (measured > width) {
            tooBig = middle;
            continue;
        }
        best = middle;
        if (width - measured <= kCloseEnough) {
            break;
        }
        fits = middle;
    }
    return best;
}

RUNTIME_RECORD_CONVERSIONS(ChatMessage)

}  // namespace Game
