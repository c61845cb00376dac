#pragma once

// The mine pass page's strip of received rewards: a grid on the recycling list whose cell groups
// are columns of two cells, each free reward above its premium partner (the models'
// display order, MinePassRewardsModelFactory). Only the columns in sight have cells. New rewards
// grow in from 1.75 times their size, a premium purchase bounces every premium cell in turn, 0.1 s
// apart, and a tap on a locked premium cell offers the event's premium.
//
//     MinePassRewardsController rewards(controller, *view, config);
//     rewards.CreateRewards(container.GetRewardsHistory(), true);

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "events_ui/mine_pass_reward_models.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameEventsController;
class MinePassRewards;

// The mine pass page's timings, shared with its strip.
struct MinePassPageAnimationConfig {
    static constexpr float WagonFillTime = 0.9f;
    static constexpr int OreCount = 12;
    static constexpr float PremiumBounceScaleFactor = 1.45f;
    static constexpr float PrizeFlyScaleFactor = 1.2f;
    static constexpr float ArcSize = 100;
    static constexpr float BounceDuration = 0.3f;
    static constexpr float DelayBetweenPrizeFly = 0.2f;
    static constexpr float NewItemScaleFactor = 1.75f;
    static constexpr float WagonFeedBackInterval = 0.05f;

    float AutoscrollDuration = 0.25f;
    float PrizeFlyDelay = 0.3f;
    float OreFlyTime = WagonFillTime / static_cast<float>(OreCount);
    float RewardFlyTime = 0.4f;
    float RewardBounceTime = 0.2f;
};

// What one strip cell shows for a model.
struct MinePassRewardCellLook {
    bool amountShown = false;
    bool outline = false;
    bool lockIcon = false;
    bool lockIconSmall = false;
    bool checkmark = false;
    bool iconShown = false;
    bool premiumScheme = false;
    bool clickable = false;

    bool operator==(const MinePassRewardCellLook&) const = default;
};

[[nodiscard]] MinePassRewardCellLook LookOf(const MinePassRewardModel& model,
                                            bool premiumPurchased);

// One cell of the strip; its scales are those of its content, small lock and checkmark, and of
// its root (the premium bounce).
class MinePassRewardView {
public:
    static constexpr float NewAnimationSeconds = 0.2f;
    static constexpr float UnlockRefreshSeconds = 0.15f;

    Runtime::Event<const MinePassRewardModel&> Clicked;

    MinePassRewardView() = default;
    MinePassRewardView(const MinePassRewardView&) = delete;
    MinePassRewardView& operator=(const MinePassRewardView&) = delete;
    ~MinePassRewardView();

    // Stores the model; none logs "Model is null" and leaves the cell as it was.
    void UpdateView(const MinePassRewardModel* model);
    void UpdateState(const MinePassRewardModel& model);
    void ResetAnyAnimation();
    void PrepareForNewAnimation();
    void PlayNewAnimation();
    [[nodiscard]] bool IsSuitableForAnimation() const;
    void PlayPremiumUnlockAnimation(float delay);

    void PlayStarsFx() { ++_starsPlays; }

    // The cell's tap: raises Clicked with the stored model while it is clickable.
    void Click();

    const std::optional<MinePassRewardModel>& Model() const { return _model; }

    const MinePassRewardCellLook& Look() const { return _look; }

    const std::string& AmountText() const { return _amountText; }

    float ContentScale() const { return _contentScale; }

    float RootScale() const { return _rootScale; }

    int StarsPlays() const { return _starsPlays; }

private:
    std::optional<MinePassRewardModel> _model;
    MinePassRewardCellLook _look;
    std::string _amountText;
    float _contentScale = 1;
    float _lockIconSmallScale = 1;
    float _checkmarkScale = 1;
    float _rootScale = 1;
    int _starsPlays = 0;
};

// One column of the strip: the cells of the models from `First` on.
struct MinePassRewardsGroup {
    int First = 0;
};

class MinePassRewardViewsHolder final : public Engine::UI::ViewsHolder {
public:
    static constexpr int CellsPerGroup = 2;

    std::array<MinePassRewardView, CellsPerGroup>& Cells() { return _cells; }

    const std::array<MinePassRewardView, CellsPerGroup>& Cells() const { return _cells; }

    // The model index each cell shows; -1 for none.
    std::array<int, CellsPerGroup> ItemIndices{-1, -1};
    std::array<Runtime::ScopedSubscription, CellsPerGroup> Taps;

private:
    std::array<MinePassRewardView, CellsPerGroup> _cells;
};

class MinePassRewardsAdapter final
    : public Engine::UI::RecyclingList<MinePassRewardsGroup, MinePassRewardViewsHolder> {
public:
    static constexpr float AutoscrollViewportOffset = 0.01f;

    Runtime::Event<const MinePassRewardModel&> AnyRewardViewClicked;

    MinePassRewardsAdapter();
    ~MinePassRewardsAdapter() override;

    void SetConfig(const MinePassPageAnimationConfig& config) { _animationConfig = config; }

    // Replaces the models, prepares the new ones for their animation and scrolls so that the
    // last real model stays in sight (8 models back when free rewards outnumber premium ones,
    // else 6).
    void SetItems(std::vector<MinePassRewardModel> items);

    const std::vector<MinePassRewardModel>& Models() const { return _models; }

    void PrepareForAnimationNewItems();
    void PlayNewAnimations();
    void PlayPremiumUnlockAnimation();

    // The cells of real models from the last column in sight back, a column at a time, until
    // at least `count` are collected: the newest pair first.
    [[nodiscard]] std::vector<MinePassRewardView*> GetElementsFromEnd(int count) const;

    // The cells in sight with their model indices, column after column.
    void ForEachVisibleCell(const std::function<void(MinePassRewardView&, int)>& visit) const;

private:
    std::unique_ptr<MinePassRewardViewsHolder> CreateHolder(int itemIndex) override;
    void UpdateHolder(MinePassRewardViewsHolder& holder) override;
    void OnBeforeRecycleOrDisableViewsHolder(Engine::UI::ViewsHolder& holder) override;

    std::vector<MinePassRewardModel> _models;
    MinePassPageAnimationConfig _animationConfig;
};

// The strip's scene component: its list, laid out by the scene's sizes.
class MinePassRewardsView final : public Engine::Behaviour {
public:
    Runtime::Event<const MinePassRewardModel&> AnyRewardViewClicked;

    MinePassRewardsView();
    ~MinePassRewardsView() override;

    // Lays the list out and listens to its clicks, once however often it is called.
    void Initialize(const MinePassPageAnimationConfig& config);
    void UpdateView(std::vector<MinePassRewardModel> rewards);
    [[nodiscard]] std::vector<MinePassRewardView*> GetElementsFromEnd(int count) const;
    void PlayAnimation(MinePassRewardAnimationType type);
    void CleanUp();

    MinePassRewardsAdapter& Adapter() { return *_rewardsAdapter; }

    const MinePassRewardsAdapter& Adapter() const { return *_rewardsAdapter; }

    template <class Self = MinePassRewardsView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_viewportSize", &Self::_viewportSize),
                          Field("_cellSize", &Self::_cellSize), Field("_spacing", &Self::_spacing)};
    }

private:
    float _viewportSize = 0;
    float _cellSize = 1;
    float _spacing = 0;
    std::unique_ptr<MinePassRewardsAdapter> _rewardsAdapter;
    Runtime::ScopedSubscription _adapterClicks;
};

// The strip's logic over the page's events controller: the models from the history, the
// animations, and the premium offer on a locked cell's tap.
class MinePassRewardsController {
public:
    MinePassRewardsController(std::weak_ptr<GameEventsController> gameEventsController,
                              MinePassRewardsView& view, const MinePassPageAnimationConfig& config);
    MinePassRewardsController(const MinePassRewardsController&) = delete;
    MinePassRewardsController& operator=(const MinePassRewardsController&) = delete;
    ~MinePassRewardsController();

    void CreateRewards(const std::vector<MinePassRewards>& history, bool playRefreshAnimation);

    [[nodiscard]] std::vector<MinePassRewardView*> GetRewardViewsFromEnd(int count) const;

    void PlayAnimation(MinePassRewardAnimationType type);

    void UnlockPremiumRewards() { PlayAnimation(MinePassRewardAnimationType::PremiumPurchased); }

    void CleanUp();

private:
    void OnRewardClicked();

    std::weak_ptr<GameEventsController> _gameEventsController;
    MinePassRewardsModelFactory _minePassRewardsModelFactory;
    MinePassRewardsView* _view;
    Runtime::ScopedSubscription _clicks;
};

RUNTIME_TYPE_NAME(MinePassRewardsView, "Game.MinePassRewardsView");

// The conversions of the strip's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinePassRewardsView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MinePassRewardsView);

}  // namespace Game
