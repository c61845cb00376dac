#pragma once

// The lottery board's cells. A grid cell hides its common reward under a cover until a step
// opens it: the cell turns over, the cover comes off at the half turn and the reward's rarity
// colours show, then it shines and pulses. A line's reward, below or right of the grid, shows its
// rarity even while locked; unlocked it bounces until claimed. A tap on a cell that has nothing
// to give bounces it once and is told to every board (the class-wide `CellClicked`). A new
// round's refresh shines over each cell after its delay and covers it again, a border cell
// showing its new reward under the shine. A cell never changes the model.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "extensions/core/color_scheme.h"
#include "extensions/core/color_scheme_component.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"
#include "save/lottery_container.h"
#include "settings/lottery_settings.h"

namespace Engine {
class SceneObject;
class Transform;

namespace UI {
class Image;
class MaskableGraphic;
class RectTransform;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

namespace Lottery {

// How long the cells' animations take, in seconds, and the curves they follow over [0, 1].
struct LotteryViewAnimationsConfig {
    float CoverShineDuration = 0.25f;
    float LineShineAnimationDuration = 0.35f;
    float PulsationDuration = 0.25f;
    float RefreshAnimationDuration = 0.25f;
    float RotateCellDuration = 0.5f;
    float RefreshAnimationDelay = 0.18f;
    // The shine's alpha: up and back down.
    Engine::AnimationCurve CoverShineAlpha =
        Engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    // The cell's and its icon's scale while it pulses.
    Engine::AnimationCurve CellBounce =
        Engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.08f, 0, 0}, {1, 1, 0, 0}});
    Engine::AnimationCurve ResourceBounce =
        Engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});

    template <class Self = LotteryViewAnimationsConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("CoverShineDuration", &Self::CoverShineDuration),
                          Field("LineShineAnimationDuration", &Self::LineShineAnimationDuration),
                          Field("PulsationDuration", &Self::PulsationDuration),
                          Field("RefreshAnimationDuration", &Self::RefreshAnimationDuration),
                          Field("RotateCellDuration", &Self::RotateCellDuration),
                          Field("RefreshAnimationDelay", &Self::RefreshAnimationDelay),
                          Field("CoverShineAlpha", &Self::CoverShineAlpha),
                          Field("CellBounce", &Self::CellBounce),
                          Field("ResourceBounce", &Self::ResourceBounce)};
    }
};

// How much larger than its scene size a kind of reward's icon shows.
struct LotteryRewardIconSizeConfig {
    struct RewardIconMultipiler {
        Game::RewardType RewardType = Game::RewardType::Resource;
        float Multiplier = 1;

        template <class Self = RewardIconMultipiler>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("RewardType", &Self::RewardType),
                              Runtime::Field("Multiplier", &Self::Multiplier)};
        }
    };

    std::vector<RewardIconMultipiler> _multipilers;

    // The first entry's of that kind; 1 without one.
    [[nodiscard]] float GetMultiplier(RewardType rewardType) const;

    template <class Self = LotteryRewardIconSizeConfig>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_multipilers", &Self::_multipilers)};
    }
};

// The colours of each rarity, shared by a board's cells.
class LotteryColorSchemeSelector final : public Engine::Behaviour {
public:
    // Rare and RarePlus read as rare; Epic, Equipment and EpicPlus as epic; anything else
    // than those and Legend as common.
    [[nodiscard]] const Tarn::ColorScheme& GetRarityColors(LotteryRewardRarity rarity) const;

    template <class Self = LotteryColorSchemeSelector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_commonRarityScheme", &Self::_commonRarityScheme),
                          Field("_rareRarityScheme", &Self::_rareRarityScheme),
                          Field("_epicRarityScheme", &Self::_epicRarityScheme),
                          Field("_legendRarityScheme", &Self::_legendRarityScheme)};
    }

private:
    Tarn::ColorScheme _commonRarityScheme;
    Tarn::ColorScheme _rareRarityScheme;
    Tarn::ColorScheme _epicRarityScheme;
    Tarn::ColorScheme _legendRarityScheme;
};

// A cell's own key for one kind of its tweens: its address.
struct TweenKey {
    char unused = 0;
};

class LotteryCellViewBase : public Engine::Behaviour {
public:
    CellState State() const { return _state; }

    // None for an index the preset does not hold.
    const RewardSettings* Reward() const { return _reward; }

    LotteryRewardRarity Rarity() const { return _rarity; }

    // The cell's step in the new round's wave: 0 at the top left.
    int RefreshAnimationOrder = 0;

    [[nodiscard]] bool IsRewardStateUpdated() const { return _isRewardStateUpdated; }

    // The board's; the defaults without one.
    void SetAnimationsConfig(const LotteryViewAnimationsConfig* config) { _config = config; }

    // Keeps the reward; `updateView` shows it at once (a new round's border cells wait for
    // their refresh).
    void SetData(const RewardSettings* reward, LotteryRewardRarity rarity, CellState state,
                 bool updateView);
    void UpdateRewardView();
    // An unknown state is an argument-out-of-range error.
    void SetProperState(CellState state);

    void Collect() { SetCollectedState(); }

    // A soft pulse, then the cell's opening or unlocking.
    void CollectWithAnimation();
    // A completed line's cell shines.
    virtual void PlayRewardAnimation();
    // After `delay` the shine passes over the cell, which ends locked.
    virtual Engine::Sequence PlayRefreshAnimation(float delay) = 0;

    // The scheme the cell is painted in, for the front end's eyes; none without one.
    [[nodiscard]] const Tarn::ColorScheme* PaintedColors() const;

    [[nodiscard]] const LotteryColorSchemeSelector* ColorSchemeSelector() const {
        return _colorSchemeSelector.Get();
    }

    [[nodiscard]] const Engine::Ref<Engine::UI::Image>& RewardIcon() const { return _rewardIcon; }

    // The name of the icon shown ("Icons/Resources/Gold"), empty for none.
    [[nodiscard]] const std::string& IconName() const { return _iconName; }

    [[nodiscard]] const Engine::Ref<Engine::UI::UIText>& Count() const { return _txtCount; }

    [[nodiscard]] bool IsCoverShown() const;

    [[nodiscard]] const Engine::Ref<Engine::UI::MaskableGraphic>& CoverShine() const {
        return _coverShine;
    }

    template <class Self = LotteryCellViewBase>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rewardIcon", &Self::_rewardIcon),
                          Field("_txtCount", &Self::_txtCount),
                          Field("_cover", &Self::_cover),
                          Field("_btnCell", &Self::_btnCell),
                          Field("_coverShine", &Self::_coverShine),
                          Field("_scaleTarget", &Self::_scaleTarget),
                          Field("_colorsSchemeComponent", &Self::_colorsSchemeComponent),
                          Field("_lockedColorScheme", &Self::_lockedColorScheme),
                          Field("_colorSchemeSelector", &Self::_colorSchemeSelector),
                          Field("_rewardIconSizeConfig", &Self::_rewardIconSizeConfig)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

    virtual void SetLockedState();
    virtual void SetUnlockedState();
    virtual void SetCollectedState();
    virtual void PlayCollectAnimation() = 0;
    virtual void OnBtnCellClicked() = 0;

    [[nodiscard]] const LotteryViewAnimationsConfig& Config() const;
    // One bounce of the cell, not restarted while it runs.
    void PlayLockedAnimation();
    void ApplyRarityColors() const;
    void ApplyLockedColors() const;
    void ShowCover(bool shown) const;
    void ShowShine(bool shown) const;
    void SetShineAlpha(float alpha) const;
    // The shine's alpha along its curve over `duration` of real time, from a pause of `delay`.
    [[nodiscard]] Engine::Sequence ShineSequence(float duration, float delay = 0) const;
    void SetButtonInteractable(bool interactable) const;
    [[nodiscard]] Engine::Transform* ScaleTarget() const;
    [[nodiscard]] Engine::UI::RectTransform* IconRect() const;

    Engine::Ref<Engine::UI::Image> _rewardIcon;
    Engine::Ref<Engine::UI::UIText> _txtCount;
    Engine::Ref<Engine::SceneObject> _cover;
    Engine::Ref<Loomwork::UI::LoomButton> _btnCell;
    Engine::Ref<Engine::UI::MaskableGraphic> _coverShine;
    Engine::Ref<Engine::SceneObject> _scaleTarget;
    Engine::Ref<Tarn::UI::ColorSchemeComponent> _colorsSchemeComponent;
    Tarn::ColorScheme _lockedColorScheme;
    Engine::Ref<LotteryColorSchemeSelector> _colorSchemeSelector;
    LotteryRewardIconSizeConfig _rewardIconSizeConfig;

    CellState _state = CellState::Locked;
    const RewardSettings* _reward = nullptr;
    LotteryRewardRarity _rarity = LotteryRewardRarity::Common;
    bool _isRewardStateUpdated = false;
    std::string _iconName;
    // The icon's scene size, taken at the first SetData: the multipliers apply to it.
    Engine::Vector2 _defaultRewardIconSize;

private:
    const LotteryViewAnimationsConfig* _config = nullptr;
    Runtime::ScopedSubscription _tap;
    // The refusing bounce's own key: its address.
    TweenKey _lockedTweenId;
};

// One of the grid's cells.
class LotteryFieldCellView final : public LotteryCellViewBase {
public:
    // Every board's grid cells: a tap that cannot open the cell, and the end of an opening.
    static Runtime::Event<LotteryFieldCellView&>& CellClicked();
    static Runtime::Event<LotteryFieldCellView&>& CollectAnimationFinished();

    int X() const { return _x; }

    int Y() const { return _y; }

    void SetCoordinates(int x, int y);

    Engine::Sequence PlayRefreshAnimation(float delay) override;
    void PlayRewardAnimation() override;

    template <class Self = LotteryFieldCellView>
    static constexpr auto Fields() {
        return std::tuple_cat(LotteryCellViewBase::Fields<Self>(),
                              std::tuple{Runtime::Field("_txtCoord", &Self::_txtCoord)});
    }

protected:
    void OnDestroy() override;
    void PlayCollectAnimation() override;
    void OnBtnCellClicked() override;

private:
    Engine::Ref<Engine::UI::UIText> _txtCoord;
    int _x = 0;
    int _y = 0;
};

// One line's reward: below the grid for a column (Id 0 to 4, 5 the anti-diagonal), right of it
// for a row (Id 0 to 4, 5 the main diagonal). A tap claims it while it is unlocked.
class LotteryBorderCellView final : public LotteryCellViewBase {
public:
    // Every board's border cells: a tap on one that has nothing to claim.
    static Runtime::Event<LotteryBorderCellView&>& CellClicked();
    // This cell's tap while unlocked.
    Runtime::Event<> CollectClicked;

    int Id() const { return _id; }

    void SetCoordinate(int id);

    Engine::Sequence PlayRefreshAnimation(float delay) override;

    // The claim bounce runs: the reward waits for its tap.
    [[nodiscard]] bool IsBouncing() const;

    [[nodiscard]] bool IsLockShown() const;
    [[nodiscard]] bool IsCollectedIconShown() const;
    // The rays and the claim badge.
    [[nodiscard]] bool IsClaimShown() const;

    template <class Self = LotteryBorderCellView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(LotteryCellViewBase::Fields<Self>(),
                              std::tuple{Field("_txtCoord", &Self::_txtCoord),
                                         Field("_iconLock", &Self::_iconLock),
                                         Field("_iconCollected", &Self::_iconCollected),
                                         Field("_shiningRays", &Self::_shiningRays),
                                         Field("_claimBadge", &Self::_claimBadge)});
    }

protected:
    void OnDestroy() override;
    void SetLockedState() override;
    void SetUnlockedState() override;
    void SetCollectedState() override;
    void PlayCollectAnimation() override;
    void OnBtnCellClicked() override;

private:
    void ShowLockedParts() const;

    Engine::Ref<Engine::UI::UIText> _txtCoord;
    Engine::Ref<Engine::SceneObject> _iconLock;
    Engine::Ref<Engine::SceneObject> _iconCollected;
    Engine::Ref<Engine::SceneObject> _shiningRays;
    Engine::Ref<Engine::SceneObject> _claimBadge;
    // The keys of the claim bounce and of the refresh: their addresses.
    TweenKey _bounceTweenId;
    TweenKey _refreshTweenId;
    int _id = 0;
};

RUNTIME_TYPE_NAME(LotteryColorSchemeSelector, "Game.Lottery.ColorSchemeSelector");
RUNTIME_TYPE_NAME(LotteryFieldCellView, "Game.Lottery.FieldCellView");
RUNTIME_TYPE_NAME(LotteryBorderCellView, "Game.Lottery.BorderCellView");

// The conversions of the cells' fields compile once, in their .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LotteryColorSchemeSelector);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LotteryColorSchemeSelector);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LotteryFieldCellView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LotteryFieldCellView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LotteryBorderCellView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LotteryBorderCellView);

}  // namespace Lottery
}  // namespace Game
