/*
 * Turns a tab's selection changes into its look. The plain tabs set colours at once, while
 * AnimatedSimpleTab runs tweens for width, caption and icon under one shared id. Each of its
 * selection changes first kills the tweens with that id and then starts new ones, so opposite
 * animations don't fight over the same values. Graphic parts are optional: a missing one skips its
 * share of the look.
 */
#include "hud/tab_buttons.h"

#include "extensions/components/max_text_size.h"
#include "platform/engine/component_types.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/layout_utility.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(SimpleTab)
ENGINE_COMPONENT_TYPE(SimpleTab)
RUNTIME_RECORD_CONVERSIONS(AnimatedSimpleTabSettings)
RUNTIME_RECORD_CONVERSIONS(AnimatedTabText)
ENGINE_COMPONENT_TYPE(AnimatedTabText)
RUNTIME_RECORD_CONVERSIONS(AnimatedSimpleTab)
ENGINE_COMPONENT_TYPE(AnimatedSimpleTab)
RUNTIME_RECORD_CONVERSIONS(SelfShadedTab)
ENGINE_COMPONENT_TYPE(SelfShadedTab)
RUNTIME_RECORD_CONVERSIONS(JumpingTab)
ENGINE_COMPONENT_TYPE(JumpingTab)

namespace {

// The result is a plain pointer that owns nothing; it is null for a null component and for an
// object without a RectTransform.
Engine::UI::RectTransform* TabRectOf(Engine::Component* component) {
    return component != nullptr
               ? component->SceneObject()->GetComponent<Engine::UI::RectTransform>().Get()
               : nullptr;
}

// The caption's horizontal layout pass: its width becomes its least or preferred size as its
// fitter says.
void FitHorizontally(Engine::UI::ContentSizeFitter& fitter) {
    using FitMode = Engine::UI::ContentSizeFitter::FitMode;
    Engine::UI::RectTransform* rect = TabRectOf(&fitter);
    if (rect == nullptr || fitter.HorizontalFit() == FitMode::Unconstrained) {
        return;
    }
    // The 0 passed to LayoutUtility is the horizontal axis.
    rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal,
                                    fitter.HorizontalFit() == FitMode::MinSize
                                        ? Engine::UI::LayoutUtility::GetMinSize(*rect, 0)
                                        : Engine::UI::LayoutUtility::GetPreferredSize(*rect, 0));
}

}  // namespace

// The colour is read from the scheme at this moment, so a scheme set later shows at the next
// selection change.
void SimpleTab::OnSelected() {
    ColorSchemeTab::OnSelected();
    if (_image) {
        _image->SetColor(ActiveColor());
    }
}

void SimpleTab::OnDeselected() {
    ColorSchemeTab::OnDeselected();
    if (_image) {
        _image->SetColor(InactiveColor());
    }
}

void AnimatedTabText::PassParentWidth(float width) {
    if (_maxTextSizeComponent) {
        // With the default share of 0.8, a tab 200 wide caps its caption at 160.
        _maxTextSizeComponent->SetMaxWidth(_maxTextSize * width);
    }
}

// An assigned asset wins; otherwise the built-in one is loaded and kept in `_settings`. If that
// load finds nothing, the static defaults are returned and the next call tries the load again.
const AnimatedSimpleTabSettings& AnimatedSimpleTab::Settings() {
    if (!_settings) {
        _settings = Engine::Resources::Load<AnimatedSimpleTabSettings>(
            AnimatedSimpleTabSettings::AssetPath);
    }
    static const AnimatedSimpleTabSettings defaults;
    return _settings ? *_settings : defaults;
}

// Tweens are killed by this id, so it has to differ between tabs. A nonzero `_id` from the stored
// fields is used as it is.
int AnimatedSimpleTab::Id() {
    if (_id == 0) {
        _id = InstanceId();
    }
    return _id;
}

// `width` is a flexible layout weight, not a length; the caption's cap is worked out from the
// tab's actual current width instead.
void AnimatedSimpleTab::SetWidth(float width) {
    if (_layoutElement) {
        _layoutElement->SetFlexibleWidth(width);
    }
    if (_longTextFitter && _rectTransform) {
        _longTextFitter->PassParentWidth(_rectTransform->Rect().width);
    }
}

void AnimatedSimpleTab::PlaceIconAndCaption() {
    Engine::UI::RectTransform* caption = TabRectOf(_text.Get());
    if (!_icon || caption == nullptr) {
        return;
    }
    // With centred anchors and pivots, an icon 40 wide and a caption 100 wide go to -60 and 30.
    // They then cover -80 to -40 and -20 to 80: a gap of 20, and a pair centred on 0.
    _icon->SetAnchoredPosition({-caption->Rect().width / 2 - 10, 0});
    caption->SetAnchoredPosition({_icon->Rect().width / 2 + 10, 0});
}

void AnimatedSimpleTab::OnSelected() {
    SimpleTab::OnSelected();
    const AnimatedSimpleTabSettings& settings = Settings();
    // This also ends a running fade-out, whose completion would otherwise deactivate the caption
    // after it is shown again.
    Engine::Tweens::Kill(Id());
    if (_text) {
        _text->SceneObject()->SetActive(true);
        Engine::Color color = _text->Color();
        // The fade-in starts from transparent even when it cuts a fade-out short.
        color.a = 0;
        _text->SetColor(color);
        if (_textFitter) {
            // PlaceIconAndCaption reads the caption's width during the tween, so the caption is
            // fitted here without waiting for a layout pass.
            FitHorizontally(*_textFitter);
        }
    }
    const Engine::Ref<Engine::Object> owner = Engine::Ref<Engine::Object>::From(this);
    if (_layoutElement) {
        // The current flexible width is the starting point, so a half-finished narrowing turns
        // round without a jump. Icon and caption are placed again on each update, because SetWidth
        // can change the caption's width cap.
        Engine::Tweens::To(
            owner, [this] { return _layoutElement ? _layoutElement->FlexibleWidth() : 0.0f; },
            [this](float width) { SetWidth(width); }, settings.ActiveSize(),
            settings.AnimationDuration())
            .SetEase(settings.AnimationEase())
            .SetId(Id())
            .OnUpdate([this] { PlaceIconAndCaption(); });
    }
    if (_text) {
        // By default this takes 0.5 * 1.4 = 0.7 s and outlasts the widening by 0.2 s.
        Engine::UI::UiTweens::Fade(*_text, 1, settings.TextFadeInDuration())
            .SetEase(settings.AnimationEase())
            .SetId(Id());
    }
}

void AnimatedSimpleTab::OnDeselected() {
    SimpleTab::OnDeselected();
    const AnimatedSimpleTabSettings& settings = Settings();
    Engine::Tweens::Kill(Id());
    const Engine::Ref<Engine::Object> owner = Engine::Ref<Engine::Object>::From(this);
    if (_layoutElement) {
        // Unlike on selection, this tween doesn't place the icon and caption: the icon has its own
        // tween below, and the two would overwrite each other.
        Engine::Tweens::To(
            owner, [this] { return _layoutElement ? _layoutElement->FlexibleWidth() : 0.0f; },
            [this](float width) { SetWidth(width); }, settings.InactiveSize(),
            settings.AnimationDuration())
            .SetEase(settings.AnimationEase())
            .SetId(Id());
    }
    if (_text) {
        // By default the caption is gone after 0.5 * 0.7 = 0.35 s, before the narrowing ends. Its
        // object is deactivated on completion, not at the start, so that the fade can be seen.
        Engine::UI::UiTweens::Fade(*_text, 0, settings.TextFadeOutDuration())
            .SetEase(settings.AnimationEase())
            .SetId(Id())
            .OnComplete([text = _text] {
                // The lambda holds its own reference to the text, which may be gone by the time
                // the fade completes.
                if (text) {
                    text->SceneObject()->SetActive(false);
                }
            });
    }
    if (_icon) {
        // Takes back the sideways offset that PlaceIconAndCaption gave the icon.
        Engine::UI::UiTweens::AnchoredPosition(*_icon, {0, 0}, settings.AnimationDuration())
            .SetEase(settings.AnimationEase())
            .SetId(Id());
    }
}

void AnimatedSimpleTab::OnDestroy() {
    // The width tween's lambdas hold a plain `this`, so they must end before the tab does.
    Engine::Tweens::Kill(Id());
    SimpleTab::OnDestroy();
}

void SelfShadedTab::Awake() {
    ColorSchemeTab::Awake();
    if (_shade) {
        // The shade starts hidden and appears with SetInteractable(false).
        _shade->SceneObject()->SetActive(false);
    }
}

void SelfShadedTab::SetInteractable(bool isInteractable) {
    Loomwork::UI::TabButton::SetInteractable(isInteractable);
    if (_shade) {
        _shade->SceneObject()->SetActive(!isInteractable);
    }
}

void SelfShadedTab::Tint(const Engine::Color& color) {
    if (_image) {
        _image->SetColor(color);
    }
    if (_shade) {
        // The shade takes the red, green and blue of the scheme colour; copying its alpha too
        // could turn a translucent shade opaque.
        _shade->SetColor({color.r, color.g, color.b, _shade->Color().a});
    }
}

void SelfShadedTab::OnSelected() {
    ColorSchemeTab::OnSelected();
    Tint(ActiveColor());
}

void SelfShadedTab::OnDeselected() {
    ColorSchemeTab::OnDeselected();
    Tint(InactiveColor());
}

void JumpingTab::DisablePlacements() {
    // Either placement may be unset and is then skipped.
    for (const auto& placement : {_activePlacement, _inactivePlacement}) {
        if (placement) {
            placement->SceneObject()->SetActive(false);
        }
    }
}

// Without a placement the tab is recoloured and stays under its current parent.
void JumpingTab::Jump(const Engine::Color& main, const Engine::Color& stroke,
                      const Engine::Ref<Engine::UI::RectTransform>& placement) {
    if (_backImage) {
        _backImage->SetColor(main);
    }
    if (_strokeImage) {
        _strokeImage->SetColor(stroke);
    }
    if (placement) {
        // `true` keeps the world position, so the change of parent alone doesn't move the tab.
        Transform().SetParent(&placement->Transform(), true);
    }
}

void JumpingTab::OnSelected() {
    TabButton::OnSelected();
    Jump(_activeMainColor, _activeStrokeColor, _activePlacement);
}

void JumpingTab::OnDeselected() {
    TabButton::OnDeselected();
    Jump(_inactiveMainColor, _inactiveStrokeColor, _inactivePlacement);
}

}  // namespace Game
