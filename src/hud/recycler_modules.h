#pragma once

// Helpers of lists on the recycling list kit.
// - RecyclerModule<T>: follows the scroll position of one list of type T (a RecyclingListBase):
//   subscribed while enabled (StartOnEnable), one forced update (position 0) on subscribing and
//   at start, unsubscribed when disabled (StopOnDisable).
// - RecyclerEdgeFollower<T>: sticks to the first or the last item while that item is in sight
//   (hidden otherwise, and still listening while hidden), optionally held at a limit. An empty
//   list has no such item.
// - RecyclerPositionAnchorTrigger<T>: reports each time its element passes an anchor point as
//   the list scrolls (true once at or past it), changes only.
// - InteractableDataView<TData, TView>: a list item view with a data value and a button whose
//   clicks it reports with itself while enabled.

#include <concepts>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/event.h"
#include "ui/widgets/loom_button.h"

namespace Sunmeadow::UI {

template <std::derived_from<Engine::UI::RecyclingListBase> T>
class RecyclerModule : public Engine::Behaviour {
public:
    virtual bool StartOnEnable() const { return true; }

    virtual bool StopOnDisable() const { return true; }

    // Leaves the list followed so far for `scroll` (none: follow nothing); the list outlives
    // the module or is set to none before it goes.
    virtual void SetRecyclerScroll(T* scroll) {
        TryUnsubscribe();
        _recyclerScroll = scroll;
        TrySubscribe();
    }

    virtual void ForceUpdate() { OnScrollValueChanged(0); }

    virtual void TrySubscribe() {
        if (_recyclerScroll == nullptr || _isSubscribed) {
            return;
        }
        _subscription = _recyclerScroll->ScrollPositionChanged.Subscribe(
            [this](double value) { OnScrollValueChanged(value); });
        _isSubscribed = true;
        ForceUpdate();
    }

    virtual void TryUnsubscribe() {
        if (_isSubscribed) {
            _subscription = {};
            _isSubscribed = false;
        }
    }

protected:
    virtual void OnScrollValueChanged(double value) = 0;

    void OnEnable() override {
        if (StartOnEnable()) {
            TrySubscribe();
        }
    }

    void Start() override { ForceUpdate(); }

    void OnDisable() override {
        if (StopOnDisable()) {
            TryUnsubscribe();
        }
    }

    T* RecyclerScroll() const { return _recyclerScroll; }

private:
    T* _recyclerScroll = nullptr;
    bool _isSubscribed = false;
    Runtime::ScopedSubscription _subscription;
};

template <std::derived_from<Engine::UI::RecyclingListBase> T>
class RecyclerEdgeFollower : public RecyclerModule<T> {
public:
    bool StopOnDisable() const override { return false; }

    float Shift() const { return _shift; }

    void Configure(bool bindToStart, float offset, bool freezePosition, float freezePositionOn) {
        _bindToStart = bindToStart;
        _offset = offset;
        _freezePosition = freezePosition;
        _freezePositionOn = freezePositionOn;
    }

protected:
    void Start() override {
        RecyclerModule<T>::Start();
        const T* scroll = this->RecyclerScroll();
        const float itemSize = scroll != nullptr ? scroll->GetLayout().itemSize : 0;
        _shift = _offset + itemSize * (_bindToStart ? -0.5f : 1.0f);
    }

    void OnScrollValueChanged(double) override {
        const T* scroll = this->RecyclerScroll();
        if (scroll == nullptr || !scroll->IsInitialized()) {
            return;
        }
        const int index = _bindToStart ? 0 : scroll->ItemsCount() - 1;
        // Outside the list (an empty one) there is no item in sight.
        const bool visible =
            index >= 0 && index < scroll->ItemsCount() && scroll->HolderOfItem(index) != nullptr;
        this->SceneObject()->SetActive(visible);
        if (!visible) {
            return;
        }
        float position = -scroll->ItemOffset(index) - _shift;
        if (_freezePosition) {
            if (_bindToStart ? position < _freezePositionOn : position > _freezePositionOn) {
                position = _freezePositionOn;
            }
        }
        Engine::Transform& transform = this->Transform();
        Engine::Vector3 local = transform.LocalPosition();
        (scroll->GetOrientation() == Engine::UI::RecyclingListBase::Orientation::Vertical
             ? local.y
             : local.x) = position;
        transform.SetLocalPosition(local);
    }

private:
    bool _bindToStart = true;
    float _offset = 0;
    bool _freezePosition = false;
    float _freezePositionOn = 0;
    float _shift = 0;
};

template <std::derived_from<Engine::UI::RecyclingListBase> T>
class RecyclerPositionAnchorTrigger : public RecyclerModule<T> {
public:
    Runtime::Event<bool> OnPositionChanged;

    void SetAnchor(Engine::Ref<Engine::SceneObject> anchor, Engine::Vector2 triggerPoint) {
        _anchorTransform = std::move(anchor);
        _triggerPoint = triggerPoint;
    }

protected:
    void OnScrollValueChanged(double) override {
        const T* scroll = this->RecyclerScroll();
        if (scroll == nullptr || !_anchorTransform) {
            return;
        }
        const Engine::Vector3 element = this->Transform().Position();
        const Engine::Vector3 anchor = _anchorTransform->Transform().Position();
        const bool state =
            scroll->GetOrientation() == Engine::UI::RecyclingListBase::Orientation::Vertical
                ? element.y >= anchor.y + _triggerPoint.y
                : element.x >= anchor.x + _triggerPoint.x;
        if (state != _currentState) {
            _currentState = state;
            OnPositionChanged.Raise(state);
        }
    }

private:
    Engine::Ref<Engine::SceneObject> _anchorTransform;
    Engine::Vector2 _triggerPoint{0, 0};
    bool _currentState = false;
};

template <class TData, class TView>
class InteractableDataView : public Engine::Behaviour {
public:
    Runtime::Event<TView&> Clicked;

    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _button; }

    const TData& Data() const { return _data; }

    virtual void Init(TData data) { _data = std::move(data); }

    void SetButton(Engine::Ref<Loomwork::UI::LoomButton> button) { _button = std::move(button); }

protected:
    void OnEnable() override {
        if (_button) {
            _click =
                _button->OnClick.Subscribe([this] { Clicked.Raise(static_cast<TView&>(*this)); });
        }
    }

    void OnDisable() override { _click = {}; }

private:
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    TData _data{};
    Runtime::ScopedSubscription _click;
};

}  // namespace Sunmeadow::UI
