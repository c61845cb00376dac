#pragma once

// The raid hub's where-to-get popups: one button per hub place (the raids portal, the reborn
// plate, the hub trader, the shards store) for an ascension sphere, an orb shard or a glyph.
// Pressing a place closes the popup with that place; the close button, the touch blocker and the
// back button close it with None. The opener then hands the place to PostProcessResult, which
// swings the camera from the hero to the place's object, or, on the base island where the hub's
// objects are not loaded, to the ship that leads to the hub. Each concrete popup is a scene of
// its own, opened by its name:
//
//     HubResourceHintScreen::Show(HubResourceHintScreen::GlyphsSceneName,
//                                 [](ResourceHintResult result) {
//                                     HubResourceHintScreen::PostProcessResult(result);
//                                 });
//
// The shards and glyphs popups are HintWithBattlePassScreens: they also advertise the running
// battle-pass season with a banner that opens the pass screen.

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"
#include "settings/pass_settings.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class BattlePassSeason;

// The hub place a hint points at; the raid entry screens hand it on as an int.
enum class ResourceHintResult : std::int32_t {
    None = 0,
    ShowRaidsPortal = 1,
    ShowRebornPlate = 2,
    ShowHubTrader = 3,
    ShowShardsStore = 4
};

RUNTIME_TYPE_NAME(ResourceHintResult, "Game.ResourceHintResult");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ResourceHintResult);

// One place button of a hint popup; the place is set in the scene.
class ResourceHintControl final : public Engine::Behaviour {
public:
    Runtime::Event<ResourceHintResult> ActionButtonPressed;

    ResourceHintResult Result() const { return _resourceHintResult; }

    void SetParts(ResourceHintResult result, Engine::Ref<Loomwork::UI::LoomButton> actionButton);

    template <class Self = ResourceHintControl>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceHintResult", &Self::_resourceHintResult),
                          Field("_actionButton", &Self::_actionButton)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ResourceHintResult _resourceHintResult = ResourceHintResult::None;
    Engine::Ref<Loomwork::UI::LoomButton> _actionButton;
    Runtime::ScopedSubscription _pressed;
};

// The banner of the running battle-pass season; hidden until the season lookup answers with a
// season still within its pass's days.
class BattlePassHintControl final : public Engine::Behaviour {
public:
    // Raised when the banner hides for the lookup and when it shows.
    Runtime::Event<> AvailabilityChanged;

    void Initialize();

    // The season shown, or none.
    const BattlePassSeason* Season() const { return _season; }

    void SetParts(Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> seasonName,
                  Engine::Ref<Loomwork::UI::LoomButton> seasonButton);

    template <class Self = BattlePassHintControl>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_seasonName", &Self::_seasonName),
                          Field("_seasonButton", &Self::_seasonButton)};
    }

protected:
    void OnDestroy() override;

private:
    void OpenPassScreen();

    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _seasonName;
    Engine::Ref<Loomwork::UI::LoomButton> _seasonButton;
    // The pass of the season shown: the settings' record and the save's season, both of which
    // outlive the banner.
    const SettingsRecords::BattlePassSet* _battlePassSet = nullptr;
    BattlePassSeason* _season = nullptr;
    Runtime::ScopedSubscription _pressed;
};

// A button that opens the in-app store and tells when the store has closed.
class IAPStoreHintControl final : public Engine::Behaviour {
public:
    Runtime::Event<> OnStoreClosed;

    void SetButton(Engine::Ref<Loomwork::UI::LoomButton> button) { _button = std::move(button); }

    template <class Self = IAPStoreHintControl>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_button", &Self::_button)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Runtime::ScopedSubscription _pressed;
};

class HubResourceHintScreen
    : public Loomwork::UI::UIScreen<HubResourceHintScreen, Loomwork::UI::UntypedScreenValue,
                                    ResourceHintResult> {
public:
    static constexpr const char* AscensionSpheresSceneName = "AscensionSpheresHintScreen";
    static constexpr const char* AscensionShardsSceneName = "AscensionShardsHintScreen";
    static constexpr const char* GlyphsSceneName = "GlyphsHintScreen";

    static constexpr float ShadeAlpha = 0.6f;
    static constexpr float OpenSeconds = 0.3f;
    static constexpr float CloseSeconds = 0.2f;

    using UIScreen::Show;

    // The object the camera is shown for `result`: the first loaded object of the place's
    // trigger type; failing that, on the base island ("Level"), the hub's ship marker; else none.
    [[nodiscard]] static Engine::Ref<Engine::SceneObject>
    GetTargetHintObject(ResourceHintResult result);

    // Focuses the camera from the hero on the result's target; nothing without one.
    static void PostProcessResult(ResourceHintResult result);

    struct Views {
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Loomwork::UI::LoomButton> touchBlocker;
        Engine::Ref<Loomwork::UI::LoomButton> closeButton;
        Engine::Ref<Engine::UI::LayoutGroup> titleLayoutGroup;
        std::vector<Engine::Ref<ResourceHintControl>> hintControls;
    };

    void SetViews(Views views);

    // Closes with None.
    void Close() { Close(ResourceHintResult::None); }

    // The animated close; the first answer wins.
    void Close(const ResourceHintResult& result) override;

    // Closes with None once the body takes input; suppressed while it pops in or out.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = HubResourceHintScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_titleLayoutGroup", &Self::_titleLayoutGroup),
                          Field("_hintControls", &Self::_hintControls)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::LayoutGroup> _titleLayoutGroup;
    std::vector<Engine::Ref<ResourceHintControl>> _hintControls;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

// A hint popup with the battle-pass banner; the popup's layout follows the banner one frame
// after it shows or hides.
class HintWithBattlePassScreen : public HubResourceHintScreen {
public:
    void SetBanner(Engine::Ref<Engine::UI::RectTransform> popupRootTransform,
                   Engine::Ref<BattlePassHintControl> battlePassHintControl);

    template <class Self = HintWithBattlePassScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            HubResourceHintScreen::Fields<Self>(),
            std::tuple{Field("_popupRootTransform", &Self::_popupRootTransform),
                       Field("_battlePassHintControl", &Self::_battlePassHintControl)});
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

private:
    Engine::Ref<Engine::UI::RectTransform> _popupRootTransform;
    Engine::Ref<BattlePassHintControl> _battlePassHintControl;
    Runtime::ScopedSubscription _availabilityChanged;
};

RUNTIME_TYPE_NAME(ResourceHintControl, "Game.ResourceHintControl");
RUNTIME_TYPE_NAME(BattlePassHintControl, "Game.BattlePassHintControl");
RUNTIME_TYPE_NAME(IAPStoreHintControl, "Game.IAPStoreHintControl");
RUNTIME_TYPE_NAME(HubResourceHintScreen, "Game.HubResourceHintScreen");
RUNTIME_TYPE_NAME(HintWithBattlePassScreen, "Game.HintWithBattlePassScreen");

// The conversions of these components' fields compile once, in hub_resource_hint_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceHintControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceHintControl);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BattlePassHintControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BattlePassHintControl);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IAPStoreHintControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(IAPStoreHintControl);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HubResourceHintScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HubResourceHintScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HintWithBattlePassScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HintWithBattlePassScreen);

}  // namespace Game
