#pragma once

// The lottery's gift bar: every step, paid or free, brings the player one step nearer to the
// next chest of the preset's chain of distance rewards. When a chest's distance is reached, and
// once the board has finished showing the step, the chest's resources are given, the save moves
// on to the next chest at once (a session cut short never gives a chest twice) and the chest
// loot screen shows them; going on past the loot shows the bar on the next chest from 0. After
// the chain's last chest the bar stays empty of text and counts no more. The progress lives in
// the save, per lottery, over rounds and sessions. A tap on the bar's chest previews what the
// chest holds in a bubble.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween/tween.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"
#include "settings/lottery_settings.h"

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
class RoundedRectFillImage;
}  // namespace Loomwork::UI

namespace Game {
class ChestPreviewBubble;
}

namespace Game::Lottery {

class LotteryAnalyticHelper;
class LotteryView;

// The bar itself: the fill, the "{0}/{1}" text and the chest with its preview button; the chest
// shows the running event's own when its looks have one.
class LotteryGiftProgressView final : public Engine::Behaviour {
public:
    static constexpr float kFillDuration = 0.5f;

    Runtime::Event<> ChestPreviewClicked;

    void Init(int progress, int maxValue) { SetProgress(progress, maxValue, false); }

    // A max below 1 reads as 1, so the fill is never a division by zero.
    void SetProgress(int progress, int maxValue, bool animated);
    // The chest to reach: its button, the chest and the text shown.
    void SetActiveState();
    // The chest is being opened: it leaves the bar.
    void SetRewardReadyState();
    // The chain is done: nothing but the full bar.
    void SetCompletedState();

    const Engine::Ref<Engine::UI::UIText>& ProgressText() const { return _txtProgress; }

    const Engine::Ref<Engine::UI::Image>& Chest() const { return _chest; }

    template <class Self = LotteryGiftProgressView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_fillImage", &Self::_fillImage),
                          Field("_flashFillImage", &Self::_flashFillImage),
                          Field("_btnPreview", &Self::_btnPreview), Field("_chest", &Self::_chest),
                          Field("_txtProgress", &Self::_txtProgress)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowParts(bool button, bool chest, bool text) const;

    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _fillImage;
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _flashFillImage;
    Engine::Ref<Loomwork::UI::LoomButton> _btnPreview;
    Engine::Ref<Engine::UI::Image> _chest;
    Engine::Ref<Engine::UI::UIText> _txtProgress;

    Engine::Tween _fillTween;
    Runtime::ScopedSubscription _previewTap;
};

class LotteryGiftProgress final : public Engine::Behaviour {
public:
    // The chests' resources.
    static constexpr const char* kPlacement = "event_lottery_key_chest";

    // The chest is about to be opened, and has been: the board waits in between.
    Runtime::Event<> RewardReached;
    Runtime::Event<> RewardCollected;

    // The saved pair: steps towards the chest of `rewardDistanceIndex`. A progress past the
    // chest's distance is the chest reached, offered again at once.
    void Init(std::string id, const SettingsRecords::LotteryRewardPreset* preset,
              LotteryAnalyticHelper* analytic, int currentProgress, int rewardDistanceIndex);
    // One step made.
    void AddProgress();
    // The chain's last chest was collected (an empty chain counts as done).
    [[nodiscard]] bool IsLastRewardReached() const;

    int CurrentProgress() const { return _currentProgress; }

    int CurrentDistanceRewardIndex() const { return _currentDistanceRewardIndex; }

    const Engine::Ref<LotteryGiftProgressView>& ProgressView() const { return _progressView; }

    const Engine::Ref<ChestPreviewBubble>& ChestPreview() const { return _chestPreview; }

    template <class Self = LotteryGiftProgress>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_progressView", &Self::_progressView),
                          Field("_chestPreview", &Self::_chestPreview),
                          Field("_lotteryView", &Self::_lotteryView),
                          Field("_chestId", &Self::_chestId)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] const SettingsRecords::LotteryDistanceRewards* CurrentReward() const;
    // The current chest's distance, at least 1.
    [[nodiscard]] int CurrentDistance() const;
    void ShowCurrent(bool animated);
    void ShowChestPreview();
    void TriggerRewardSequence();
    Engine::Routine RewardSequence();
    void OnRewardCollected();
    void Save() const;

    Engine::Ref<LotteryGiftProgressView> _progressView;
    Engine::Ref<ChestPreviewBubble> _chestPreview;
    Engine::Ref<LotteryView> _lotteryView;
    // The chest look of the loot screen.
    std::string _chestId;

    std::string _id;
    const SettingsRecords::LotteryRewardPreset* _rewardPreset = nullptr;
    LotteryAnalyticHelper* _lotteryAnalytic = nullptr;
    int _currentProgress = 0;
    int _currentDistanceRewardIndex = 0;
    // A chest is on its way: a second sequence would give it twice.
    bool _sequenceRunning = false;
    // Its loot screen is open: the chest was given.
    bool _chestShown = false;
    Runtime::ScopedSubscription _previewClicked;
};

RUNTIME_TYPE_NAME(LotteryGiftProgressView, "Game.Lottery.LotteryGiftProgressView");
RUNTIME_TYPE_NAME(LotteryGiftProgress, "Game.Lottery.LotteryGiftProgress");

// The conversions of the bar's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LotteryGiftProgressView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LotteryGiftProgressView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LotteryGiftProgress);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LotteryGiftProgress);

}  // namespace Game::Lottery
