#pragma once

// The game's looks of a tab over the framework's TabButton; each runs the button's own visuals
// first, then its look:
// - ColorSchemeTab: the base of the scheme looks (inactive = entry 0, active = entry 1, white
//   out of the scheme's range);
// - SimpleTab tints its image;
// - AnimatedSimpleTab widens when selected (its layout element's flexible width, 1 to 6 in 0.5 s
//   by default) while its caption fades in beside its icon, the two centred 20 units apart, and
//   narrows to the icon alone when deselected; an interrupted change goes on from where it is;
// - SelfShadedTab tints an image and a shade (the shade keeps its own alpha) and shows the shade
//   while the tab cannot be used;
// - JumpingTab swaps two colour pairs of its back and stroke images and moves itself under the
//   active or the inactive placement, keeping its place on screen.
// AnimatedSimpleTabSettings is the shared pacing of a row of animated tabs; a tab without one
// uses the built-in "AnimatedSimpleTabSettings".

#include <tuple>

#include "extensions/core/color_scheme.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/tween/ease.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/tabs_control.h"

namespace Engine::UI {
class ContentSizeFitter;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class BaseSpriteImage;
}

namespace Tarn::UI {
class MaxTextSize;
}

namespace Game {

class ColorSchemeTab : public Loomwork::UI::TabButton {
public:
    Engine::Color InactiveColor() const { return _colorScheme[0]; }

    Engine::Color ActiveColor() const { return _colorScheme[1]; }

    void SetColorScheme(Tarn::ColorScheme scheme) { _colorScheme = std::move(scheme); }

    template <class Self = ColorSchemeTab>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_colorScheme", &Self::_colorScheme)};
    }

private:
    Tarn::ColorScheme _colorScheme;
};

class SimpleTab : public ColorSchemeTab {
public:
    void SetImage(Engine::Ref<Engine::UI::Graphic> image) { _image = std::move(image); }

    template <class Self = SimpleTab>
    static constexpr auto Fields() {
        return std::tuple_cat(ColorSchemeTab::Fields<Self>(),
                              std::tuple{Runtime::Field("_image", &Self::_image)});
    }

protected:
    void OnSelected() override;
    void OnDeselected() override;

private:
    Engine::Ref<Engine::UI::Graphic> _image;
};

class AnimatedSimpleTabSettings final : public Engine::ScriptableObject {
public:
    static constexpr const char* AssetPath = "AnimatedSimpleTabSettings";

    float AnimationDuration() const { return _animationDuration; }

    float TextFadeInDuration() const { return _animationDuration * _textFadeInCoef; }

    float TextFadeOutDuration() const { return _animationDuration * _textFadeOutCoef; }

    float InactiveSize() const { return _inactiveSize; }

    float ActiveSize() const { return _activeSize; }

    Engine::Ease AnimationEase() const { return _animationEase; }

    template <class Self = AnimatedSimpleTabSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animationDuration", &Self::_animationDuration),
                          Field("_textFadeInCoef", &Self::_textFadeInCoef),
                          Field("_textFadeOutCoef", &Self::_textFadeOutCoef),
                          Field("_inactiveSize", &Self::_inactiveSize),
                          Field("_activeSize", &Self::_activeSize),
                          Field("_animationEase", &Self::_animationEase)};
    }

private:
    float _animationDuration = 0.5f;
    float _textFadeInCoef = 1.4f;
    float _textFadeOutCoef = 0.7f;
    float _inactiveSize = 1;
    float _activeSize = 6;
    Engine::Ease _animationEase = Engine::Ease::OutCubic;
};

// Caps a caption's width at a share of its tab's width.
class AnimatedTabText final : public Engine::Behaviour {
public:
    void PassParentWidth(float width);

    void SetMaxTextSizeComponent(Engine::Ref<Tarn::UI::MaxTextSize> component) {
        _maxTextSizeComponent = std::move(component);
    }

    template <class Self = AnimatedTabText>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_maxTextSizeComponent", &Self::_maxTextSizeComponent),
                          Runtime::Field("_maxTextSize", &Self::_maxTextSize)};
    }

private:
    Engine::Ref<Tarn::UI::MaxTextSize> _maxTextSizeComponent;
    float _maxTextSize = 0.8f;
};

class AnimatedSimpleTab final : public SimpleTab {
public:
    void SetParts(Engine::Ref<Engine::UI::RectTransform> rectTransform,
                  Engine::Ref<Engine::UI::RectTransform> icon, Engine::Ref<Engine::UI::UIText> text,
                  Engine::Ref<Engine::UI::ContentSizeFitter> textFitter,
                  Engine::Ref<Engine::UI::LayoutElement> layoutElement) {
        _rectTransform = std::move(rectTransform);
        _icon = std::move(icon);
        _text = std::move(text);
        _textFitter = std::move(textFitter);
        _layoutElement = std::move(layoutElement);
    }

    void SetLongTextFitter(Engine::Ref<AnimatedTabText> fitter) {
        _longTextFitter = std::move(fitter);
    }

    void SetSettings(Engine::Ref<AnimatedSimpleTabSettings> settings) {
        _settings = std::move(settings);
    }

    template <class Self = AnimatedSimpleTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            SimpleTab::Fields<Self>(),
            std::tuple{Field("_rectTransform", &Self::_rectTransform), Field("_icon", &Self::_icon),
                       Field("_text", &Self::_text), Field("_textFitter", &Self::_textFitter),
                       Field("_layoutElement", &Self::_layoutElement),
                       Field("_longTextFitter", &Self::_longTextFitter), Field("_id", &Self::_id)});
    }

protected:
    void OnSelected() override;
    void OnDeselected() override;
    void OnDestroy() override;

private:
    const AnimatedSimpleTabSettings& Settings();
    int Id();
    // Every step of a width tween.
    void SetWidth(float width);
    // Icon and caption side by side, centred, 20 units apart.
    void PlaceIconAndCaption();

    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::RectTransform> _icon;
    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Engine::UI::ContentSizeFitter> _textFitter;
    Engine::Ref<Engine::UI::LayoutElement> _layoutElement;
    Engine::Ref<AnimatedTabText> _longTextFitter;
    Engine::Ref<AnimatedSimpleTabSettings> _settings;
    // 0: not chosen yet (the object's instance id on first use).
    int _id = 0;
};

class SelfShadedTab final : public ColorSchemeTab {
public:
    void SetGraphics(Engine::Ref<Engine::UI::Graphic> image,
                     Engine::Ref<Engine::UI::Graphic> shade) {
        _image = std::move(image);
        _shade = std::move(shade);
    }

    // Shows the shade exactly while the tab cannot be used.
    void SetInteractable(bool isInteractable);

    template <class Self = SelfShadedTab>
    static constexpr auto Fields() {
        return std::tuple_cat(ColorSchemeTab::Fields<Self>(),
                              std::tuple{Runtime::Field("_image", &Self::_image),
                                         Runtime::Field("_shade", &Self::_shade)});
    }

protected:
    void Awake() override;
    void OnSelected() override;
    void OnDeselected() override;

private:
    void Tint(const Engine::Color& color);

    Engine::Ref<Engine::UI::Graphic> _image;
    Engine::Ref<Engine::UI::Graphic> _shade;
};

class JumpingTab : public Loomwork::UI::TabButton {
public:
    // Stored for the next change of selection.
    void SetActiveColors(const Engine::Color& backColor, const Engine::Color& strokeColor) {
        _activeMainColor = backColor;
        _activeStrokeColor = strokeColor;
    }

    void SetInactiveColors(const Engine::Color& backColor, const Engine::Color& strokeColor) {
        _inactiveMainColor = backColor;
        _inactiveStrokeColor = strokeColor;
    }

    // Deactivates both placement objects.
    void DisablePlacements();

    void SetParts(Engine::Ref<Engine::UI::Graphic> backImage,
                  Engine::Ref<Engine::UI::Graphic> strokeImage,
                  Engine::Ref<Engine::UI::RectTransform> activePlacement,
                  Engine::Ref<Engine::UI::RectTransform> inactivePlacement) {
        _backImage = std::move(backImage);
        _strokeImage = std::move(strokeImage);
        _activePlacement = std::move(activePlacement);
        _inactivePlacement = std::move(inactivePlacement);
    }

    template <class Self = JumpingTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_strokeImage", &Self::_strokeImage),
                          Field("_backImage", &Self::_backImage),
                          Field("_activePlacement", &Self::_activePlacement),
                          Field("_inactivePlacement", &Self::_inactivePlacement),
                          Field("_activeMainColor", &Self::_activeMainColor),
                          Field("_activeStrokeColor", &Self::_activeStrokeColor),
                          Field("_inactiveMainColor", &Self::_inactiveMainColor),
                          Field("_inactiveStrokeColor", &Self::_inactiveStrokeColor)};
    }

protected:
    void OnSelected() override;
    void OnDeselected() override;

private:
    void Jump(const Engine::Color& main, const Engine::Color& stroke,
              const Engine::Ref<Engine::UI::RectTransform>& placement);

    Engine::Ref<Engine::UI::Graphic> _strokeImage;
    Engine::Ref<Engine::UI::Graphic> _backImage;
    Engine::Ref<Engine::UI::RectTransform> _activePlacement;
    Engine::Ref<Engine::UI::RectTransform> _inactivePlacement;
    Engine::Color _activeMainColor = Engine::Color::White();
    Engine::Color _activeStrokeColor = Engine::Color::White();
    Engine::Color _inactiveMainColor = Engine::Color::White();
    Engine::Color _inactiveStrokeColor = Engine::Color::White();
};

RUNTIME_TYPE_NAME(ColorSchemeTab, "Game.ColorSchemeTab");
RUNTIME_TYPE_NAME(SimpleTab, "Game.SimpleTab");
RUNTIME_TYPE_NAME(AnimatedSimpleTabSettings, "Game.AnimatedSimpleTabSettings");
RUNTIME_TYPE_NAME(AnimatedTabText, "Game.AnimatedTabText");
RUNTIME_TYPE_NAME(AnimatedSimpleTab, "Game.AnimatedSimpleTab");
RUNTIME_TYPE_NAME(SelfShadedTab, "Game.SelfShadedTab");
RUNTIME_TYPE_NAME(JumpingTab, "Game.JumpingTab");

// The conversions of these types' fields compile once, in tab_buttons.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SimpleTab);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SimpleTab);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimatedSimpleTabSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimatedTabText);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AnimatedTabText);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimatedSimpleTab);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AnimatedSimpleTab);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SelfShadedTab);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SelfShadedTab);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(JumpingTab);
ENGINE_COMPONENT_TYPE_ELSEWHERE(JumpingTab);

}  // namespace Game
