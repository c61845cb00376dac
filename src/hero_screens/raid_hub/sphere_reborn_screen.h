#pragma once

// The hub's sphere rebirth: a price of the arena settings buys one draw, or the settings'
// multiple count of draws, of the save's rebirth table. A press pays every price entry from
// "PlayerStorage" or names the first short one; the spheres drawn go into "PlayerStorage" at once
// (forced: a paid good is never cut by free space), then the rune ring spins to the rarest one
// and, at its end, the screen shows its icon, reports each rarity drawn and opens the result
// screen. While a draw runs the back button does nothing. The counters tell the draws left until
// a rare and an epic sphere are guaranteed.
//
//     "Hub_SphereReborn" in Hub opens it by name behind the raid loader; a chosen place of the
//     shards' where-to-get popup closes it with that place for the camera.

#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "hero_screens/raid_hub/runes_circle_controller.h"
#include "hud/resource_button_module.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/loom_button.h"

namespace Game {

// One of the screen's two draw buttons: its price and draw count (at most MaxDrawCount) come
// from the arena settings when it wakes. A button whose draw can give nothing (a count of 0 or
// below, or an empty rebirth table) takes no press, so nothing is paid for nothing.
class SphereRebornButton final : public Engine::Behaviour {
public:
    static constexpr const char* Placement = "sphere_reborn";
    // A press draws at most this many: a count from remote settings must not stall the frame.
    static constexpr int MaxDrawCount = 100;

    Runtime::Event<> SuccessPurchase;
    // (type, missing amount) of the first price entry the storage does not cover.
    Runtime::Event<ResourceType, int> NotEnough;

    [[nodiscard]] int DrawCount() const;

    const std::vector<ResourceSet>& Price() const { return _price; }

    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _rebornBotton; }

    // Locked while a draw runs; unlocked it takes presses if its draw can give something.
    void SetLocked(bool locked);

    template <class Self = SphereRebornButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rebornBotton", &Self::_rebornBotton),
                          Field("_priceButtonModules", &Self::_priceButtonModules),
                          Field("_sphereCountText", &Self::_sphereCountText),
                          Field("_x10", &Self::_x10)};
    }

protected:
    void Start() override;

private:
    void Pay();

    Engine::Ref<Loomwork::UI::LoomButton> _rebornBotton;
    std::vector<Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy>> _priceButtonModules;
    Engine::Ref<Engine::UI::UIText> _sphereCountText;
    bool _x10 = false;
    std::vector<ResourceSet> _price;
    Runtime::ScopedSubscription _click;
};

class SphereRebornScreen final
    : public PopupScreen<SphereRebornScreen, Loomwork::UI::UntypedScreenValue, ResourceHintResult> {
public:
    static constexpr const char* Placement = "spheres_reborn";
    // After this long a tap skips the ring.
    static constexpr float SkipDelaySeconds = 1;
    static constexpr float BannerLift = 50;
    static constexpr float ShortBounceSeconds = 0.3f;

    using PopupScreen::Close;

    // The index of the sphere icon and rune colour that show a kind: OrbLegend 0 up to
    // OrbUncommon 3; uncommon's for any other kind.
    [[nodiscard]] static int SphereShift(ResourceType type);

    // The counter text of a rarity's key and colour with the draws left, in the screen's markup.
    [[nodiscard]] static std::string CounterText(const std::string& key, const std::string& color,
                                                 int left);

    [[nodiscard]] bool IsDrawing() const { return _drawing; }

    // The shift of the sphere shown; -1 before a draw ended.
    [[nodiscard]] int ShownShift() const { return _shownShift; }

    const Engine::Ref<Engine::UI::RectTransform>& ShardsCounter() const { return _shardsCounter; }

    const Engine::Ref<Engine::UI::RichTextLabel>& RareCounter() const { return _rareCounterText; }

    const Engine::Ref<Engine::UI::RichTextLabel>& EpicCounter() const { return _epicCounterText; }

    const Engine::Ref<SphereRebornButton>& SingleButton() const { return _rebornButtonX1; }

    const Engine::Ref<SphereRebornButton>& MultipleButton() const { return _rebornButtonX10; }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = SphereRebornScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_back", &Self::_back),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_runesCircle", &Self::_runesCircle),
                          Field("_sphereIcons", &Self::_sphereIcons),
                          Field("_shardsCounter", &Self::_shardsCounter),
                          Field("_rareCounterText", &Self::_rareCounterText),
                          Field("_epicCounterText", &Self::_epicCounterText),
                          Field("_hintButton", &Self::_hintButton),
                          Field("_buttonRoot", &Self::_buttonRoot),
                          Field("_rebornButtonX1", &Self::_rebornButtonX1),
                          Field("_rebornButtonX10", &Self::_rebornButtonX10),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_tapToSkipText", &Self::_tapToSkipText)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

private:
    void Reborn(int count);
    // The ring can be skipped once it has run a while.
    Engine::Routine AllowSkip();
    void RuneCircleEnded(const std::vector<ResourceType>& drawn, int shift);
    void Skip();
    void OnNotEnough(ResourceType type, int missing);
    void ShowShardsHint();
    void UpdateCounters();
    void SetTouchBlocker(bool shown);

    Engine::Ref<Engine::UI::Image> _back;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<RunesCircleController> _runesCircle;
    std::vector<Engine::Ref<Engine::UI::Image>> _sphereIcons;
    Engine::Ref<Engine::UI::RectTransform> _shardsCounter;
    Engine::Ref<Engine::UI::RichTextLabel> _rareCounterText;
    Engine::Ref<Engine::UI::RichTextLabel> _epicCounterText;
    Engine::Ref<Loomwork::UI::LoomButton> _hintButton;
    Engine::Ref<Engine::UI::RectTransform> _buttonRoot;
    Engine::Ref<SphereRebornButton> _rebornButtonX1;
    Engine::Ref<SphereRebornButton> _rebornButtonX10;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<Engine::UI::CanvasGroup> _tapToSkipText;

    bool _drawing = false;
    bool _hintOpen = false;
    int _shownShift = -1;
    Engine::RoutineHandle _skipRoutine;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(SphereRebornButton, "Game.SphereRebornButton");
RUNTIME_TYPE_NAME(SphereRebornScreen, "Game.SphereRebornScreen");

// The conversions of these components' fields compile once, in sphere_reborn_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SphereRebornButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SphereRebornButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SphereRebornScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SphereRebornScreen);

}  // namespace Game
