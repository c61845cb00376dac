#pragma once

// What a premium purchase unlocked on the mine pass: every premium reward of the levels already
// loaded, in their order. Three or fewer stand in a short row, more in a scrolling grid (with
// `ForceShort` the row shows the first three). The panel pops in like the reward screen's; then
// its animated elements and the rewards scale in one after another. The close button or the shade
// fades it out over 0.75 s and closes it; the mine pass page's strip then plays its unlock.
//
//     MinePassPremiumPurchasedScreen::Show("MinePassPremiumPurchasedScreen", {container, false});

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "events_ui/mine_pass_reward_models.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;

namespace UI {
class Button;
class Image;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class MinePassContainer;
class MinePassRewardScreenAnimation;

// When the rewards scale in: the first after `StartDelay`, each next `InBetweenDelay` later.
struct MinePassPremiumRewardRevealParams {
    float StartDelay = 0.2f;
    float InBetweenDelay = 0.05f;

    template <class Self = MinePassPremiumRewardRevealParams>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("StartDelay", &Self::StartDelay),
                          Field("InBetweenDelay", &Self::InBetweenDelay)};
    }
};

// One revealed reward: its icon, its amount above 1 in the short number notation, the premium
// colours for a premium model. It grows in from nothing over 0.3 s with an overshoot.
class MinePassSimpleRewardView final : public Engine::Behaviour {
public:
    static constexpr float AppearSeconds = 0.3f;

    // None logs "Model is null" and leaves the view as it was.
    void UpdateView(const MinePassRewardModel* model);
    void CleanUp();
    void PrepareForAnimation();
    void PlayAppearAnimation(float delay);

    const std::optional<MinePassRewardModel>& Model() const { return _model; }

    bool PremiumScheme() const { return _premiumScheme; }

    const Engine::Ref<Engine::SceneObject>& AnimationRoot() const { return _animationRoot; }

    template <class Self = MinePassSimpleRewardView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_txtAmount", &Self::_txtAmount), Field("_icon", &Self::_icon),
                          Field("_animationRoot", &Self::_animationRoot)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::UIText> _txtAmount;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::SceneObject> _animationRoot;
    std::optional<MinePassRewardModel> _model;
    bool _premiumScheme = false;
};

// The row of at most three rewards, made afresh from its template on every fill.
class MinePassShortPremiumListView final : public Engine::Behaviour {
public:
    void UpdateView(const std::vector<MinePassRewardModel>& models,
                    const MinePassPremiumRewardRevealParams& reveal);
    void ClearOldRewards();

    const std::vector<Engine::Ref<MinePassSimpleRewardView>>& RewardViews() const {
        return _rewardViews;
    }

    template <class Self = MinePassShortPremiumListView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rewardViewTemplate", &Self::_rewardViewTemplate),
                          Field("_contentContainer", &Self::_contentContainer)};
    }

private:
    Engine::Ref<MinePassSimpleRewardView> _rewardViewTemplate;
    Engine::Ref<Engine::SceneObject> _contentContainer;
    std::vector<Engine::Ref<MinePassSimpleRewardView>> _rewardViews;
};

// One row of the grid: the cells of the models from `First` on.
struct MinePassPremiumGridRow {
    int First = 0;
};

class MinePassSimpleRewardViewHolder final : public Engine::UI::ViewsHolder {
public:
    // The row's cells, made from the grid's template; the model index each shows, -1 for none.
    std::vector<Engine::Ref<MinePassSimpleRewardView>> Cells;
    std::vector<int> ItemIndices;
};

// The grid of many rewards: rows of `_columns` cells on the recycling list, only the rows in
// sight holding cells.
class MinePassPurchasedPremiumAdapter final : public Engine::Behaviour {
public:
    MinePassPurchasedPremiumAdapter();
    ~MinePassPurchasedPremiumAdapter() override;

    void SetItems(std::vector<MinePassRewardModel> items);

    // Every cell in sight scaled to nothing, waiting for its reveal.
    void PrepareForAnimation();

    // Cell i of the visible row r scales in after StartDelay × (r + 1) + InBetweenDelay × i.
    void PlayerAppearAnimation(const MinePassPremiumRewardRevealParams& reveal);

    const std::vector<MinePassRewardModel>& Models() const { return _models; }

    // The cells in sight with their model indices, row after row.
    [[nodiscard]] std::vector<std::pair<MinePassSimpleRewardView*, int>> VisibleCells() const;

    template <class Self = MinePassPurchasedPremiumAdapter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_cellTemplate", &Self::_cellTemplate),
                          Field("_content", &Self::_content),
                          Field("_columns", &Self::_columns),
                          Field("_viewportSize", &Self::_viewportSize),
                          Field("_rowSize", &Self::_rowSize),
                          Field("_spacing", &Self::_spacing)};
    }

private:
    class Rows;

    Engine::Ref<MinePassSimpleRewardView> _cellTemplate;
    Engine::Ref<Engine::SceneObject> _content;
    int _columns = 4;
    float _viewportSize = 0;
    float _rowSize = 1;
    float _spacing = 0;
    std::vector<MinePassRewardModel> _models;
    std::unique_ptr<Rows> _rows;
};

struct MinePassPremiumPurchasedScreenInput {
    std::shared_ptr<const Game::MinePassContainer> Container;
    bool ForceShort = false;
};

class MinePassPremiumPurchasedScreen final
    : public Loomwork::UI::UIScreen<MinePassPremiumPurchasedScreen,
                                    MinePassPremiumPurchasedScreenInput> {
public:
    using Input = MinePassPremiumPurchasedScreenInput;

    static constexpr int MaxShortViewCount = 3;

    struct ViewData {
        std::vector<MinePassRewardModel> PremiumRewardsModels;
    };

    // One premium model per premium reward of the history, entry after entry; with `forceShort`
    // the first three only. None without a container.
    [[nodiscard]] static std::optional<ViewData> BuildViewData(const MinePassContainer* container,
                                                               bool forceShort);

    // None closes the screen.
    void UpdateView(const std::optional<ViewData>& viewData);

    // The close button's and the shade's tap: the panel fades out, then the screen closes.
    void RequestClose();

    bool IsShortViewShown() const;

    const Engine::Ref<MinePassShortPremiumListView>& ShortView() const { return _shortView; }

    const Engine::Ref<MinePassPurchasedPremiumAdapter>& Grid() const { return _scrollAdapter; }

    template <class Self = MinePassPremiumPurchasedScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_shadeButton", &Self::_shadeButton),
                          Field("_popupAnimation", &Self::_popupAnimation),
                          Field("_shortView", &Self::_shortView),
                          Field("_scrollAdapter", &Self::_scrollAdapter),
                          Field("_animatedElements", &Self::_animatedElements),
                          Field("_revealParams", &Self::_revealParams)};
    }

protected:
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    void AppearPanel();
    void OnAppeared();

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::Button> _shadeButton;
    Engine::Ref<MinePassRewardScreenAnimation> _popupAnimation;
    Engine::Ref<MinePassShortPremiumListView> _shortView;
    Engine::Ref<MinePassPurchasedPremiumAdapter> _scrollAdapter;
    std::vector<Engine::Ref<Engine::SceneObject>> _animatedElements;
    MinePassPremiumRewardRevealParams _revealParams;

    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MinePassPremiumRewardRevealParams, "Game.MinePassPremiumRewardRevealParams");
RUNTIME_TYPE_NAME(MinePassSimpleRewardView, "Game.MinePassSimpleRewardView");
RUNTIME_TYPE_NAME(MinePassShortPremiumListView, "Game.MinePassShortPremiumListView");
RUNTIME_TYPE_NAME(MinePassPurchasedPremiumAdapter, "Game.MinePassPurchasedPremiumAdapter");
RUNTIME_TYPE_NAME(MinePassPremiumPurchasedScreen, "Game.MinePassPremiumPurchasedScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinePassSimpleRewardView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MinePassSimpleRewardView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinePassShortPremiumListView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MinePassShortPremiumListView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinePassPurchasedPremiumAdapter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MinePassPurchasedPremiumAdapter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinePassPremiumPurchasedScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MinePassPremiumPurchasedScreen);

}  // namespace Game
