#pragma once

// The glyphs' two small screens and their info card:
// - GlyphInfoControl: one glyph's card, what one glyph of its kind adds to an arena reward
//   (spheres and runes, "x" and a range) and, when hints are allowed, a find button.
// - GlyphScreen: the common and the special glyph's cards; a find button raises HintRequested,
//   then the screen closes, so a listener can open the glyphs' where-to-get popup as this one
//   fades. Without parameters the find buttons show.
// - GlyphsHintScreen: the glyphs' where-to-get popup (scene "GlyphsHintScreen"); closing the
//   store it opens closes it with None.
//
//     GlyphScreen::Show({}, {}, false, {}, [](GlyphScreen& shown) {
//         shown.HintRequested.Subscribe(...);
//     });
//     GlyphsHintScreen::Show([](ResourceHintResult hint) { ... });

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "hero_screens/change_counters.h"
#include "hero_screens/popup_screen.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class GlyphInfoControl final : public Engine::Behaviour {
public:
    static constexpr const char* CountPrefix = "x";

    Runtime::Event<> HintScreenRequested;

    // The reward of one glyph of `type` (GlyphCommon or GlyphSpecial); the find button shows
    // only when `hintsAvailable`.
    void Init(ResourceType type, bool hintsAvailable);

    ResourceType Type() const { return _type; }

    bool IsFindButtonShown() const;

    template <class Self = GlyphInfoControl>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_spheresCounter", &Self::_spheresCounter),
                          Field("_runesCounter", &Self::_runesCounter),
                          Field("_findButton", &Self::_findButton)};
    }

protected:
    void OnDestroy() override { _pressed.Reset(); }

private:
    Engine::Ref<VisibleCounterView> _spheresCounter;
    Engine::Ref<VisibleCounterView> _runesCounter;
    Engine::Ref<Loomwork::UI::LoomButton> _findButton;
    ResourceType _type = ResourceType::None;
    Runtime::ScopedSubscription _pressed;
};

struct GlyphScreenParameters {
    bool IsHintsAvailable = true;
};

class GlyphScreen final : public PopupScreen<GlyphScreen, std::optional<GlyphScreenParameters>,
                                             Loomwork::UI::UntypedScreenValue> {
public:
    using Parameters = GlyphScreenParameters;

    static constexpr float ShadeAlpha = 0.5f;
    static constexpr float CloseSeconds = 0.3f;

    // A find button was pressed; the screen closes right after.
    Runtime::Event<> HintRequested;

    using PopupScreen::Close;

    const Engine::Ref<GlyphInfoControl>& CommonControl() const { return _commonGlyphControl; }

    const Engine::Ref<GlyphInfoControl>& SpecialControl() const { return _specialGlyphControl; }

    template <class Self = GlyphScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_commonGlyphControl", &Self::_commonGlyphControl),
                          Field("_specialGlyphControl", &Self::_specialGlyphControl)};
    }

protected:
    void Awake() override;
    void OnLoaded(const std::optional<Parameters>& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    void OnHintRequested();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<GlyphInfoControl> _commonGlyphControl;
    Engine::Ref<GlyphInfoControl> _specialGlyphControl;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

class GlyphsHintScreen final : public HintWithBattlePassScreen {
public:
    // The popup from its own scene, "GlyphsHintScreen".
    static void Show(std::function<void(ResourceHintResult)> callback);

    template <class Self = GlyphsHintScreen>
    static constexpr auto Fields() {
        return std::tuple_cat(HintWithBattlePassScreen::Fields<Self>(),
                              std::tuple{Runtime::Field("iAPStoreHint", &Self::iAPStoreHint)});
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

private:
    Engine::Ref<IAPStoreHintControl> iAPStoreHint;
    Runtime::ScopedSubscription _storeClosed;
};

RUNTIME_TYPE_NAME(GlyphInfoControl, "Game.GlyphInfoControl");
RUNTIME_TYPE_NAME(GlyphScreen, "Game.GlyphScreen");
RUNTIME_TYPE_NAME(GlyphsHintScreen, "Game.GlyphsHintScreen");

// The conversions of these components' fields compile once, in glyph_info_screens.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GlyphInfoControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GlyphInfoControl);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GlyphScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GlyphScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GlyphsHintScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GlyphsHintScreen);

}  // namespace Game
