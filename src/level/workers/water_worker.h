#pragma once

// Hiring the water worker for time. The worker carries water only while the save holds activity
// time for its storage ("_activeWaterWorkers"); the player buys minutes of it at the worker:
// - UnlockableWaterWorker switches the whole worker off when the settings disable the feature;
// - WaterWorkerScreenTrigger, the player's zone at the worker: walking up to an idle worker
//   opens the water worker screen, at most once per the settings' cooldown on any water worker
//   of the island (the popup cooldown of the level's WaterWorkerTimerController); otherwise, and
//   until one physics step and one frame after the zone is enabled, a button over the worker
//   opens it. Leaving closes the screen without a purchase; a screen closed with minutes adds
//   them to the worker's activity.
// - WaterWorkerScreen sells the settings' minutes for a rewarded video (or a ticket) or for the
//   price. Its first close wins: a purchase closing it is never replaced by the empty result of
//   a leave or a back press during the closing animation.

#include <tuple>
#include <vector>

#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "world/player_triggers.h"

namespace Game {

class AIResourceCollector;
class WaterWorkerScreenTrigger;

class UnlockableWaterWorker final : public Engine::Behaviour {
protected:
    void OnEnable() override;
};

RUNTIME_TYPE_NAME(UnlockableWaterWorker, "Game.UnlockableWaterWorker")

struct WaterWorkerScreenParameters {};

struct WaterWorkerScreenResult {
    // Minutes of activity bought; 0 without a purchase.
    float Time = 0;
};

class WaterWorkerScreen final
    : public Loomwork::UI::UIScreen<WaterWorkerScreen, WaterWorkerScreenParameters,
                                    WaterWorkerScreenResult> {
public:
    static constexpr const char* Placement = "GetWaterWorker";
    static constexpr const char* AdPlacement = "ad_rewarded_water_worker";
    static constexpr const char* NotEnoughPlacement = "Water_worker";

    // The views of the screen's scene; each may be missing.
    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<TicketRewardedVideoButtonModule> videoButton;
        Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> priceButton;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> rewardedTimeText;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> priceTimeText;
        // The worker shown on the screen, drawn without its outline.
        Engine::Ref<Engine::SceneObject> model;
    };

    void SetViews(Views views) { _views = std::move(views); }

    // Without a purchase.
    void Close() { Close(WaterWorkerScreenResult{}); }

    // Fades out over 0.2 s, then closes with `result`; a later call changes nothing.
    void Close(const WaterWorkerScreenResult& result) override;

    // Closes without a purchase while the panel is interactable; otherwise the press ends here.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLoaded(const WaterWorkerScreenParameters& parameters) override;

private:
    void OnTicketAdUseCompleted(bool usedTicket, bool watched);
    void GetWorker(float minutes, bool video);

    Views _views;
    Runtime::ScopedSubscription _adUse;
    Runtime::ScopedSubscription _purchased;
    Runtime::ScopedSubscription _notEnough;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(WaterWorkerScreen, "Game.WaterWorkerScreen")

class WaterWorkerButton final : public WorldControlButton {
public:
    // A shown button over the trigger's anchor whose tap opens the trigger's screen; none
    // without a factory.
    static Engine::Ref<WaterWorkerButton> Create(WaterWorkerScreenTrigger& trigger);

    template <class Self = WaterWorkerButton>
    static constexpr auto Fields() {
        return WorldControlButton::Fields<Self>();
    }

protected:
    // Back in its pool: the trigger, which holds the button, is let go.
    void OnDisable() override;
    void OnClicked() override;
    bool TryGetAnchorPosition(Engine::Vector3& position) const override;

private:
    Engine::Ref<WaterWorkerScreenTrigger> _trigger;
};

RUNTIME_TYPE_NAME(WaterWorkerButton, "Game.WaterWorkerButton")

class WaterWorkerButtonFactory final : public Factory<WaterWorkerButtonFactory, WaterWorkerButton> {
};

RUNTIME_TYPE_NAME(WaterWorkerButtonFactory, "Game.WaterWorkerButtonFactory")

class WaterWorkerScreenTrigger : public PlayerTrigger {
public:
    // The worker's storage id, which keys its activity time; empty without a worker.
    std::string Id() const;

    // No activity time left and not working.
    bool Idle() const;

    // Not locked, and no water worker popup held back on the island.
    bool CanShowScreen() const;

    // Opens the screen unless one is open; the button goes.
    void ShowScreen();

    // Closes an open water worker screen without a purchase.
    void HideScreen();

    void HideButton();

    Engine::Transform& Anchor() { return _anchor ? _anchor->Transform() : Transform(); }

    bool ScreenLocked() const { return _screenLocked; }

    const Engine::Ref<WaterWorkerButton>& Button() const { return _button; }

    void SetParts(Engine::Ref<Engine::SceneObject> anchor, Engine::Ref<AIResourceCollector> worker);

    template <class Self = WaterWorkerScreenTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_anchor", &Self::_anchor), Field("_collector", &Self::_collector)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(PlayerCharacterTarget& player) override;
    void OnEndInteraction(PlayerCharacterTarget& player) override;

    // One button at most.
    virtual void ShowButton();

private:
    Engine::Routine UnlockScreen();
    void OnScreenClosed(const WaterWorkerScreenResult& result);

    Engine::Ref<Engine::SceneObject> _anchor;
    Engine::Ref<AIResourceCollector> _collector;
    Engine::Ref<WaterWorkerButton> _button;
    bool _screenLocked = true;
    bool _hasPlayer = false;
};

RUNTIME_TYPE_NAME(WaterWorkerScreenTrigger, "Game.WaterWorkerScreenTrigger")

// The conversions of these components' fields compile once, in water_worker.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WaterWorkerScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WaterWorkerButton);

}  // namespace Game
