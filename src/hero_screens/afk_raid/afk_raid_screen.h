#pragma once

// The idle raid's screen in the raid hub: what the raider has collected so far (a gift view per
// resource, a card per item), the patrol's running time, the time to its first step and the
// state of the quick-earning offer; the claim button gives the haul to the player and shows it
// on the loot screen, and the patrol starts again. Without network the rewards and buttons hide
// and the screen refreshes itself once the network is back. The patrol itself lives in the
// save's record; the screen keeps nothing but its views, so a reopening shows the same haul.
//
//     AfkRaidScreen::Show();

#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/afk_raid/afk_patrol_reward_views.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class AfkPatrolData;
class EquipmentItemCard;
class MailGiftItem;

class AfkRaidScreen final : public Loomwork::UI::UIScreen<AfkRaidScreen> {
public:
    static constexpr const char* ClaimPlacement = "afk_patrol";
    static constexpr const char* LootTitleKey = "arena_loot_title";
    static constexpr const char* NoRewardsKey = "no_rewards_available_key";
    static constexpr const char* QuickEarningWaitKey = "active_day_not_reached_key";
    static constexpr float ToastSeconds = 0.8f;

    // The reward views in the order they show.
    const std::vector<Engine::Ref<MailGiftItem>>& ResourceViews() const {
        return _views.Resources();
    }

    const std::vector<Engine::Ref<EquipmentItemCard>>& ItemViews() const { return _views.Items(); }

    bool IsWaiting() const { return _waitingState && _waitingState->ActiveSelf(); }

    bool IsOnline() const { return _online; }

    bool IsQuickEarningEnabled() const { return _quickEarningEnabled; }

    const std::string& PatrolTimerText() const { return _patrolTimerText; }

    const std::string& StepTimerText() const { return _stepTimerText; }

    const std::string& QuickEarningTimerText() const { return _quickEarningTimerText; }

    // Gives the pending haul to the player, shows it on the loot screen and restarts the patrol.
    void ClaimReward();

    // The zone's close when the player walks away.
    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    template <class Self = AfkRaidScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_noInternetCanvas", &Self::_noInternetCanvas),
                          Field("_okButtonCanvas", &Self::_okButtonCanvas),
                          Field("_rewardsCanvas", &Self::_rewardsCanvas),
                          Field("_buttonsCanvas", &Self::_buttonsCanvas),
                          Field("_patrolTimerCanvas", &Self::_patrolTimerCanvas),
                          Field("_waitingState", &Self::_waitingState),
                          Field("_rewardsParent", &Self::_rewardsParent),
                          Field("_patrolTimer", &Self::_patrolTimer),
                          Field("_claimRewardButtonTime", &Self::_claimRewardButtonTime),
                          Field("_quickEarningButtonTime", &Self::_quickEarningButtonTime),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_shadeButton", &Self::_shadeButton),
                          Field("_okButton", &Self::_okButton),
                          Field("_claimRewardButton", &Self::_claimRewardButton),
                          Field("_claimRewardWaitingButton", &Self::_claimRewardWaitingButton),
                          Field("_quickEarningButton", &Self::_quickEarningButton),
                          Field("_quickEarningWaitingButton", &Self::_quickEarningWaitingButton),
                          Field("_resourceViewTemplate", &Self::_resourceViewTemplate),
                          Field("_equipmentItemCardTemplate", &Self::_equipmentItemCardTemplate)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetDefaults();
    void SetRewards();
    void SetWaiting(bool waiting);
    void SetQuickEarningEnabled(bool enabled);
    // The step and refill timers, written as the screen refreshes.
    void SetTimers();
    // The patrol's running time, written every second.
    void SetPatrolTimer();
    void ApplyNetworkState();
    void UpdateScreen();
    void Subscribe(const Engine::Ref<Loomwork::UI::LoomButton>& button, void (AfkRaidScreen::*)());
    void ShowNoRewards();
    void ShowQuickEarningWait();
    void OpenQuickEarning();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _noInternetCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _okButtonCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _rewardsCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _buttonsCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _patrolTimerCanvas;
    Engine::Ref<Engine::SceneObject> _waitingState;
    Engine::Ref<Engine::UI::RectTransform> _rewardsParent;
    Engine::Ref<Engine::UI::UIText> _patrolTimer;
    Engine::Ref<Engine::UI::UIText> _claimRewardButtonTime;
    Engine::Ref<Engine::UI::UIText> _quickEarningButtonTime;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _shadeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _okButton;
    Engine::Ref<Loomwork::UI::LoomButton> _claimRewardButton;
    Engine::Ref<Loomwork::UI::LoomButton> _claimRewardWaitingButton;
    Engine::Ref<Loomwork::UI::LoomButton> _quickEarningButton;
    Engine::Ref<Loomwork::UI::LoomButton> _quickEarningWaitingButton;
    Engine::Ref<MailGiftItem> _resourceViewTemplate;
    Engine::Ref<EquipmentItemCard> _equipmentItemCardTemplate;

    AfkPatrolRewardViews _views;
    std::string _patrolTimerText;
    std::string _stepTimerText;
    std::string _quickEarningTimerText;
    bool _online = true;
    bool _quickEarningEnabled = false;
    // The once-a-second polls: the patrol timer, a step falling due, the network coming back.
    float _pollSeconds = 0;
    int _stepsAtRefresh = 0;
    bool _patrolRunning = false;
    std::vector<Runtime::ScopedSubscription> _clicks;
    // The open quick-earning screen's close, which refreshes this one.
    Runtime::ScopedSubscription _quickEarningClosing;
    bool _quickEarningOpening = false;
};

RUNTIME_TYPE_NAME(AfkRaidScreen, "Game.AfkRaidScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AfkRaidScreen);

// Registers the idle raid's component types, so that scene files can name them.
void RegisterAfkRaidScreenComponentTypes();

}  // namespace Game
