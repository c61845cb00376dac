/*
 * Builds the list of premium rewards from the container's history and reveals it in a short row or
 * a grid. OnLoaded turns the input into models with BuildViewData, UpdateView picks one of the two
 * views and fills it, and AppearPanel pops the panel in and then calls OnAppeared, which scales in
 * the animated elements and the grid's cells. Both views show a reward through
 * MinePassSimpleRewardView, whose scale is set to zero before its reveal is played. Tweens carry
 * their owner as id, so that the owner can kill them when it is destroyed or, for a cell,
 * recycled.
 */
#include "events_ui/mine_pass_premium_purchased_screen.h"

#include <algorithm>
#include <utility>

#include "events_ui/game_event_mine_pass_reward_screen.h"
#include "extensions/core/engine_classes_extensions.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/mine_pass_container.h"
#include "settings/mine_pass_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

// Scales x and y together and keeps z at 1; a missing root is passed over.
void ScaleRewardRoot(const Engine::Ref<Engine::SceneObject>& root, float scale) {
    if (root) {
        root->Transform().SetLocalScale({scale, scale, 1});
    }
}

Engine::Ref<MinePassSimpleRewardView>
MakeRewardView(const MinePassSimpleRewardView& original,
               const Engine::Ref<Engine::SceneObject>& parent) {
    Engine::Ref<MinePassSimpleRewardView> view =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(
            original, parent ? &parent->Transform() : nullptr);
    // The copy is switched on explicitly, so the template itself may stay inactive in the scene.
    view->SceneObject()->SetActive(true);
    return view;
}

}  // namespace

void MinePassSimpleRewardView::UpdateView(const MinePassRewardModel* model) {
    if (model == nullptr) {
        Runtime::Console::LogError("Model is null");
        return;
    }
    // The model is copied, so the caller's pointer need not outlive this call.
    _model = *model;
    const int amount = model->Amount();
    if (_txtAmount) {
        _txtAmount->SceneObject()->SetActive(amount > 1);
        _txtAmount->SetText(Loomwork::AANotationNumberFormatter::Default().FormatNumber(amount));
    }
    // A model without an icon sets an empty sprite, otherwise a reused grid cell would keep the
    // picture of its former reward.
    if (_icon) {
        const std::optional<SpriteReference> icon = model->Icon();
        _icon->SetSprite(icon ? Engine::Ref<Engine::Sprite>(icon->Asset())
                              : Engine::Ref<Engine::Sprite>());
    }
    _premiumScheme = model->IsPremium();
}

// Readies a cell for reuse. The tween is killed before the scale is reset, since a running one
// would go on overwriting it; the cell then shows at full size when it comes back without a
// reveal.
void MinePassSimpleRewardView::CleanUp() {
    Engine::Tweens::Kill(this);
    ScaleRewardRoot(_animationRoot, 1);
}

void MinePassSimpleRewardView::PrepareForAnimation() {
    ScaleRewardRoot(_animationRoot, 0);
}

// Does not reset the scale itself: without PrepareForAnimation before it, a view already at full
// size has nothing to grow from. Unscaled time keeps the reveal running while the game's time is
// slowed or stopped.
void MinePassSimpleRewardView::PlayAppearAnimation(float delay) {
    if (!_animationRoot) {
        return;
    }
    Engine::Tweens::Sequence()
        .AppendInterval(delay)
        .Append(
            Engine::TransformTweens::Scale(_animationRoot->Transform(), {1, 1, 1}, AppearSeconds)
                .SetEase(Engine::Ease::OutBack))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void MinePassSimpleRewardView::OnDestroy() {
    Engine::Tweens::Kill(this);
}

// Destroys each view's whole scene object, not just the component, and then drops the references.
void MinePassShortPremiumListView::ClearOldRewards() {
    for (const Engine::Ref<MinePassSimpleRewardView>& view : _rewardViews) {
        if (view) {
            Engine::Object::Destroy(view->SceneObject().Get());
        }
    }
    _rewardViews.clear();
}

void MinePassShortPremiumListView::UpdateView(const std::vector<MinePassRewardModel>& models,
                                              const MinePassPremiumRewardRevealParams& reveal) {
    ClearOldRewards();
    if (!_rewardViewTemplate) {
        return;
    }
    for (std::size_t i = 0; i < models.size(); ++i) {
        Engine::Ref<MinePassSimpleRewardView> view =
            MakeRewardView(*_rewardViewTemplate, _contentContainer);
        view->UpdateView(&models[i]);
        view->PrepareForAnimation();
        // With the default delays of 0.2 and 0.05 the three views start after 0.2, 0.25 and 0.3 s.
        view->PlayAppearAnimation(reveal.StartDelay
                                  + reveal.InBetweenDelay * static_cast<float>(i));
        _rewardViews.push_back(view);
    }
}

// The grid's recycling list: each item a row of the adapter's columns. The cells are objects
// under the grid's content and go with it.
class MinePassPurchasedPremiumAdapter::Rows final
    : public Engine::UI::RecyclingList<MinePassPremiumGridRow, MinePassSimpleRewardViewHolder> {
public:
    explicit Rows(MinePassPurchasedPremiumAdapter& owner) : _owner(owner) {}

    // Expects at least one column, as a step of 0 would never end the loop; SetItems sees to that.
    // Ten models in 4 columns make rows starting at 0, 4 and 8, and no models make no rows.
    void Show(int columns, int count) {
        std::vector<MinePassPremiumGridRow> rows;
        for (int first = 0; first < count; first += columns) {
            rows.push_back({first});
        }
        ResetItems(std::move(rows));
    }

    std::vector<MinePassSimpleRewardViewHolder*> Visible() const {
        std::vector<MinePassSimpleRewardViewHolder*> holders;
        for (Engine::UI::ViewsHolder* holder : VisibleHolders()) {
            // The cast holds because CreateHolder makes no other kind of holder.
            holders.push_back(static_cast<MinePassSimpleRewardViewHolder*>(holder));
        }
        return holders;
    }

private:
    // Makes the cells once per holder; UpdateHolder then refills them for whichever row the holder
    // shows. Without a cell template the holder stays empty. ItemIndices keeps the same length as
    // Cells, which the loops over both rely on.
    std::unique_ptr<MinePassSimpleRewardViewHolder> CreateHolder(int) override {
        auto holder = std::make_unique<MinePassSimpleRewardViewHolder>();
        for (int i = 0; i < _owner._columns && _owner._cellTemplate; ++i) {
            holder->Cells.push_back(MakeRewardView(*_owner._cellTemplate, _owner._content));
        }
        holder->ItemIndices.assign(holder->Cells.size(), -1);
        return holder;
    }

    void UpdateHolder(MinePassSimpleRewardViewHolder& holder) override {
        const int first = Data()[static_cast<std::size_t>(holder.ItemIndex())].First;
        const auto& models = _owner._models;
        for (std::size_t i = 0; i < holder.Cells.size(); ++i) {
            // For ten models, the row starting at 8 shows models 8 and 9 in its first two cells;
            // the other two get -1 and are switched off, not destroyed, because the holder may
            // serve a full row next.
            const int index = first + static_cast<int>(i);
            const bool shown = index < static_cast<int>(models.size());
            holder.ItemIndices[i] = shown ? index : -1;
            holder.Cells[i]->SceneObject()->SetActive(shown);
            if (shown) {
                holder.Cells[i]->UpdateView(&models[static_cast<std::size_t>(index)]);
            }
        }
    }

    // A cell may leave sight in the middle of its reveal, so its tween is stopped before the
    // holder is used for another row.
    void OnBeforeRecycleOrDisableViewsHolder(Engine::UI::ViewsHolder& holder) override {
        for (const auto& cell : static_cast<MinePassSimpleRewardViewHolder&>(holder).Cells) {
            cell->CleanUp();
        }
    }

    MinePassPurchasedPremiumAdapter& _owner;
};

// Rows is only declared in the header, so the constructor and the destructor, which need the
// complete type, are defined here below it. The list just stores the reference to the adapter,
// which owns it and outlives it.
MinePassPurchasedPremiumAdapter::MinePassPurchasedPremiumAdapter()
    : _rows(std::make_unique<Rows>(*this)) {}

MinePassPurchasedPremiumAdapter::~MinePassPurchasedPremiumAdapter() = default;

void MinePassPurchasedPremiumAdapter::SetItems(std::vector<MinePassRewardModel> items) {
    // The models are replaced before the rows are reset, because UpdateHolder reads them through
    // the owner.
    _models = std::move(items);
    if (!_rows->IsInitialized()) {
        _rows->SetLayout({_viewportSize, _rowSize, _spacing});
    }
    _rows->Show(std::max(1, _columns), static_cast<int>(_models.size()));
}

void MinePassPurchasedPremiumAdapter::PrepareForAnimation() {
    for (const auto& [cell, index] : VisibleCells()) {
        cell->PrepareForAnimation();
    }
}

void MinePassPurchasedPremiumAdapter::PlayerAppearAnimation(
    const MinePassPremiumRewardRevealParams& reveal) {
    int row = 0;
    for (MinePassSimpleRewardViewHolder* holder : _rows->Visible()) {
        for (std::size_t i = 0; i < holder->Cells.size(); ++i) {
            if (holder->ItemIndices[i] >= 0) {
                holder->Cells[i]->PlayAppearAnimation(
                    reveal.StartDelay * static_cast<float>(row + 1)
                    + reveal.InBetweenDelay * static_cast<float>(i));
            }
        }
        ++row;
    }
}

std::vector<std::pair<MinePassSimpleRewardView*, int>>
MinePassPurchasedPremiumAdapter::VisibleCells() const {
    std::vector<std::pair<MinePassSimpleRewardView*, int>> cells;
    for (MinePassSimpleRewardViewHolder* holder : _rows->Visible()) {
        for (std::size_t i = 0; i < holder->Cells.size(); ++i) {
            if (holder->ItemIndices[i] >= 0) {
                cells.emplace_back(holder->Cells[i].Get(), holder->ItemIndices[i]);
            }
        }
    }
    return cells;
}

std::optional<MinePassPremiumPurchasedScreen::ViewData>
MinePassPremiumPurchasedScreen::BuildViewData(const MinePassContainer* container, bool forceShort) {
    if (container == nullptr) {
        return std::nullopt;
    }
    ViewData data;
    for (const RewardSettings& reward : container->GetPremiumRewardsInHistory()) {
        // Tested before adding, so the fourth reward ends the loop. An empty history gives view
        // data with no models, which is not the same as none: the screen stays open with an empty
        // row.
        if (forceShort
            && data.PremiumRewardsModels.size() >= static_cast<std::size_t>(MaxShortViewCount)) {
            break;
        }
        data.PremiumRewardsModels.push_back(
            MinePassRewardModel::Of(reward, MinePassRewardState::Premium));
    }
    return data;
}

void MinePassPremiumPurchasedScreen::OnLoaded(const Input& input) {
    // Dropping earlier subscriptions first keeps a repeated load from handling one tap twice.
    _subscriptions.clear();
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { RequestClose(); }));
    }
    if (_shadeButton) {
        _subscriptions.push_back(_shadeButton->OnClick.Subscribe([this] { RequestClose(); }));
    }
    UIScreen::OnLoaded(input);
    UpdateView(BuildViewData(input.Container.get(), input.ForceShort));
    // Without a container UpdateView has already begun closing, and a closing panel must not pop
    // in.
    if (!IsClosing()) {
        AppearPanel();
    }
}

void MinePassPremiumPurchasedScreen::UpdateView(const std::optional<ViewData>& viewData) {
    if (!viewData) {
        // Closes at once with no fade, unless a close is already under way.
        if (BeginClosing()) {
            Close({});
        }
        return;
    }
    const auto& models = viewData->PremiumRewardsModels;
    // Three models still fit the row, and a fourth brings in the grid. The other view is switched
    // off, so the two do not show together.
    const bool isShort = models.size() <= static_cast<std::size_t>(MaxShortViewCount);
    if (_scrollAdapter) {
        _scrollAdapter->SceneObject()->SetActive(!isShort);
    }
    if (_shortView) {
        _shortView->SceneObject()->SetActive(isShort);
    }
    if (isShort) {
        if (_shortView) {
            // The row starts counting its delays here, while the grid below is only scaled to zero
            // and waits for OnAppeared.
            _shortView->UpdateView(models, _revealParams);
        }
    } else if (_scrollAdapter) {
        _scrollAdapter->SetItems(models);
        _scrollAdapter->PrepareForAnimation();
    }
}

void MinePassPremiumPurchasedScreen::AppearPanel() {
    for (const auto& element : _animatedElements) {
        ScaleRewardRoot(element, 0);
    }
    // The animation may end after the screen is gone, so the callback holds a reference it can
    // test instead of a bare `this`. Without a popup animation it runs straight away.
    const auto self = Engine::Ref<MinePassPremiumPurchasedScreen>::From(this);
    const auto appeared = [self] {
        if (self) {
            self->OnAppeared();
        }
    };
    if (_popupAnimation) {
        _popupAnimation->AnimateIn(appeared);
    } else {
        appeared();
    }
}

void MinePassPremiumPurchasedScreen::OnAppeared() {
    for (std::size_t i = 0; i < _animatedElements.size(); ++i) {
        if (const auto& element = _animatedElements[i]) {
            Engine::TransformTweens::Scale(element->Transform(), {1, 1, 1},
                                           MinePassSimpleRewardView::AppearSeconds)
                .SetDelay(_revealParams.StartDelay
                          + static_cast<float>(i + 1) * _revealParams.InBetweenDelay)
                .SetEase(Engine::Ease::OutBack)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(this);
        }
    }
    if (_scrollAdapter && _scrollAdapter->SceneObject()->ActiveSelf()) {
        // The count is made a float before 1 is taken off, as an unsigned size of 0 would wrap
        // round. Three elements with the default delays give 0.2 + 2 × 0.05 = 0.3 s, which
        // PlayerAppearAnimation also uses as the gap between rows: 0.3, 0.6, 0.9 s.
        const float elements = static_cast<float>(_animatedElements.size());
        _scrollAdapter->PlayerAppearAnimation(
            {_revealParams.StartDelay + (elements - 1) * _revealParams.InBetweenDelay,
             _revealParams.InBetweenDelay});
    }
}

void MinePassPremiumPurchasedScreen::RequestClose() {
    // BeginClosing refuses once a close has begun, so a second tap on either button does not start
    // the fade again.
    if (!BeginClosing()) {
        return;
    }
    MinePassRewardScreenAnimation::AnimateOutThen(
        _popupAnimation, [self = Engine::Ref<MinePassPremiumPurchasedScreen>::From(this)] {
            if (self) {
                self->Close({});
            }
        });
}

// Reads the switch set by UpdateView, so the answer means something only after the screen has been
// filled.
bool MinePassPremiumPurchasedScreen::IsShortViewShown() const {
    return _shortView && _shortView->SceneObject()->ActiveSelf();
}

void MinePassPremiumPurchasedScreen::OnDestroy() {
    _subscriptions.clear();
    // Stops the element tweens started in OnAppeared, which carry the screen as their id; the
    // reward views kill their own.
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(MinePassSimpleRewardView)
ENGINE_COMPONENT_TYPE(MinePassSimpleRewardView)
RUNTIME_RECORD_CONVERSIONS(MinePassShortPremiumListView)
ENGINE_COMPONENT_TYPE(MinePassShortPremiumListView)
RUNTIME_RECORD_CONVERSIONS(MinePassPurchasedPremiumAdapter)
ENGINE_COMPONENT_TYPE(MinePassPurchasedPremiumAdapter)
RUNTIME_RECORD_CONVERSIONS(MinePassPremiumPurchasedScreen)
ENGINE_COMPONENT_TYPE(MinePassPremiumPurchasedScreen)

}  // namespace Game
