#pragma once

// The rows of the clan screens' paged lists fold open when their item arrives and fold shut
// before the list is emptied. Folded is a vertical scale of 0, unfolded 1 (the other axes are
// left alone). `FoldableDataView` is the row's view; `FoldableViewHolder` the list kit's holder of
// one such view, which passes its clicks on with itself and marks the view folded when it is
// recycled, so that a reused row unfolds again from a fold.
//
// Show and Hide act only on a change of the fold: on a view already unfolded (folded) they start
// nothing, answer 0 and drop their completion step. The folds run on the unscaled clock, tagged
// with the view, and die uncompleted with it.

#include <functional>
#include <tuple>
#include <utility>

#include "hud/recycler_modules.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"

namespace Game::Clans {

// How a row folds one way: the easing and its length in seconds.
struct FoldAnimationSettings {
    Engine::Ease _easing = Engine::Ease::OutQuad;
    float _time = 0.3f;

    template <class Self = FoldAnimationSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_easing", &Self::_easing),
                          Runtime::Field("_time", &Self::_time)};
    }
};

// A row's fold, apart from what the row shows; the paged lists drive it through this.
class RowFold {
public:
    virtual ~RowFold() = default;

    // The unfold's length, or 0 when the row was already unfolded (nothing runs then).
    virtual float Show(float delay, std::function<void()> onComplete = {}) = 0;

    // The fold's length, or 0 when the row was already folded (nothing runs then).
    virtual float Hide(float delay, std::function<void()> onComplete = {}) = 0;

    // Folded from now on, without a move: the next Show animates from a fold.
    virtual void Dispose() = 0;

    [[nodiscard]] virtual bool IsShown() const = 0;
};

namespace FoldDetail {
// Snaps the transform's vertical scale to `from` and tweens it to `to` on the unscaled clock,
// tagged with `owner`; answers the settings' length.
float StartFold(Engine::Transform& transform, const void* owner, float from, float to,
                const FoldAnimationSettings& settings, float delay, std::function<void()> onDone);

// Kills the owner's folds where they are, without completing them.
void StopFolds(const void* owner);
}  // namespace FoldDetail

template <class TItem, class TView>
class FoldableDataView : public Sunmeadow::UI::InteractableDataView<TItem, TView>, public RowFold {
public:
    float Show(float delay, std::function<void()> onComplete = {}) final {
        if (_isShown) {
            return 0;
        }
        _isShown = true;
        return FoldDetail::StartFold(this->Transform(), FoldOwner(), 0, 1, _animationInSettings,
                                     delay, std::move(onComplete));
    }

    float Hide(float delay, std::function<void()> onComplete = {}) final {
        if (!_isShown) {
            return 0;
        }
        _isShown = false;
        return FoldDetail::StartFold(this->Transform(), FoldOwner(), 1, 0, _animationOutSettings,
                                     delay, std::move(onComplete));
    }

    void Dispose() final { _isShown = false; }

    [[nodiscard]] bool IsShown() const final { return _isShown; }

    // For a folded view: the item, then the unfold.
    void InitAndShow(TItem item, float delay) {
        SetVerticalScale(0);
        this->Init(std::move(item));
        Show(delay);
    }

    // For an unfolded view: folds shut, takes the item and folds open again.
    void RefreshWith(TItem item, float delay) {
        Hide(delay, [this, item = std::move(item)]() mutable {
            this->Init(std::move(item));
            Show(0);
        });
    }

    void SetFoldSettings(FoldAnimationSettings in, FoldAnimationSettings out) {
        _animationInSettings = in;
        _animationOutSettings = out;
    }

    template <class Self = FoldableDataView>
    static constexpr auto FoldFields() {
        return std::tuple{Runtime::Field("_animationInSettings", &Self::_animationInSettings),
                          Runtime::Field("_animationOutSettings", &Self::_animationOutSettings)};
    }

protected:
    void OnDestroy() override {
        Sunmeadow::UI::InteractableDataView<TItem, TView>::OnDestroy();
        FoldDetail::StopFolds(FoldOwner());
    }

private:
    const void* FoldOwner() const { return static_cast<const Engine::Behaviour*>(this); }

    void SetVerticalScale(float value) {
        Engine::Vector3 scale = this->Transform().LocalScale();
        scale.y = value;
        this->Transform().SetLocalScale(scale);
    }

    bool _isShown = false;

protected:
    // Scene fields of the derived rows (FoldFields).
    FoldAnimationSettings _animationInSettings;
    FoldAnimationSettings _animationOutSettings;
};

// The kit's holder of one foldable row: `Bind` collects the row's view from its root (the first
// on the root or under it) and follows its clicks until the holder goes.
template <class TItem, class TView, class THolder>
class FoldableViewHolder : public Engine::UI::ViewsHolder {
public:
    Runtime::Event<THolder&> Clicked;

    const Engine::Ref<TView>& View() const { return _view; }

    const Engine::Ref<Engine::SceneObject>& Root() const { return _root; }

    // The item shown by the view.
    virtual const TItem& Data() const { return _view->Data(); }

    void Bind(Engine::Ref<Engine::SceneObject> root) {
        _root = std::move(root);
        _view = {};
        if (_root) {
            // Also while the list's page is hidden.
            const auto views = _root->template GetComponentsInChildren<TView>(true);
            if (!views.empty()) {
                _view = views.front();
            }
        }
        if (_view) {
            _click = _view->Clicked.Subscribe(
                [this](TView&) { Clicked.Raise(static_cast<THolder&>(*this)); });
        }
    }

    // Before the kit recycles or lets the holder go: the row stays as it stands but counts as
    // folded.
    void OnBeforeRecycleOrDisable() {
        if (_view) {
            _view->Dispose();
        }
    }

private:
    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<TView> _view;
    Runtime::ScopedSubscription _click;
};

}  // namespace Game::Clans
