#pragma once

// Lets the player step through a list of values with a previous and a next button and shows the
// current one in a view; TSelf is the concrete switcher, TView what shows the value.
//
// Index (the central rule): with cycling and a non-empty list the index wraps (-1 is the last,
// the count is 0) and the step availabilities are left alone. Otherwise it is clamped to
// 0..count-1 (an empty list stores 0 for a negative index and -1 for any other), and when it
// moved each step state changer is told whether a step that way is possible while the canvas
// group is interactable. Any change of the index refreshes the view and raises ValueChanged.
// Setting Value to an element of the list moves the index there and then refreshes and notifies
// once more, so a change notifies twice and the current value once.
//
// While enabled the switcher steps on its buttons' clicks.

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "extensions/core/numeric_extensions.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "ui/widgets/i_loom_ui.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/ui_state_changer.h"

namespace Loomwork::UI {

template <class T, class TView, class TSelf>
class ValueSwitcher : public Engine::Behaviour, public ILoomUi {
public:
    // Raised after every shown change, with the value shown and the switcher.
    Runtime::Event<const T&, TSelf&> ValueChanged;

    int Index() const { return _index; }

    void SetIndex(int value) {
        const int oldIndex = _index;
        const int count = static_cast<int>(_values.size());
        if (_canCycleThrough && count > 0) {
            _index = (value % count + count) % count;
        } else {
            _index = Tarn::Extensions::NumericExtensions::Clamp(value, 0, count - 1);
            if (_index != oldIndex) {
                const bool interactable = _canvasGroup->Interactable();
                if (_nextButtonStateChanger) {
                    _isNextButtonAvailable = _index < count - 1;
                    _nextButtonStateChanger->ChangeState(_isNextButtonAvailable && interactable);
                }
                if (_previousButtonStateChanger) {
                    _isPreviousButtonAvailable = _index > 0;
                    _previousButtonStateChanger->ChangeState(_isPreviousButtonAvailable
                                                             && interactable);
                }
            }
        }
        if (_index != oldIndex) {
            OnValueChanged();
        }
    }

    int MaxIndex() const { return static_cast<int>(_values.size()) - 1; }

    // The element at the index clamped into the list (the first before anything is chosen); the
    // default of T for an empty list.
    T Value() const {
        if (_values.empty()) {
            return T{};
        }
        return _values[static_cast<std::size_t>(
            Tarn::Extensions::NumericExtensions::Clamp(_index, 0, MaxIndex()))];
    }

    // Nothing happens for a value that is not in the list.
    void SetValue(const T& value) {
        const auto found = std::find(_values.begin(), _values.end(), value);
        if (found != _values.end()) {
            SetIndex(static_cast<int>(found - _values.begin()));
            OnValueChanged();
        }
    }

    void Next() { SetIndex(_index + 1); }

    void Previous() { SetIndex(_index - 1); }

    bool Interactable() const { return _canvasGroup->Interactable(); }

    // The group's flag, then the changers present, in this order: the switcher's, the next
    // button's, the next step's (with its availability), the previous button's, the previous
    // step's (with its availability).
    void SetInteractable(bool value) {
        _canvasGroup->SetInteractable(value);
        const auto tell = [](const Engine::Ref<UIStateChanger>& changer, bool state) {
            if (changer) {
                changer->ChangeState(state);
            }
        };
        tell(_interactableChanger, value);
        tell(_nextButtonInteractableChanger, value);
        tell(_nextButtonStateChanger, value && _isNextButtonAvailable);
        tell(_previousButtonInteractableChanger, value);
        tell(_previousButtonStateChanger, value && _isPreviousButtonAvailable);
    }

    float Alpha() const override { return _canvasGroup->Alpha(); }

    void SetAlpha(float alpha) override { _canvasGroup->SetAlpha(alpha); }

    Engine::Transform& Transform() const override { return Component::Transform(); }

    const std::vector<T>& GetValuesList() const { return _values; }

    // Index and view stay as they are until the next Index or Value.
    void SetValuesList(std::vector<T> values) { _values = std::move(values); }

    // Scene configuration.
    struct Setup {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<LoomButton> nextButton;
        Engine::Ref<LoomButton> previousButton;
        Engine::Ref<TView> currentValueView;
        Engine::Ref<UIStateChanger> interactableChanger;
        Engine::Ref<UIStateChanger> nextButtonInteractableChanger;
        Engine::Ref<UIStateChanger> previousButtonInteractableChanger;
        Engine::Ref<UIStateChanger> nextButtonStateChanger;
        Engine::Ref<UIStateChanger> previousButtonStateChanger;
        bool canCycleThrough = false;
    };

    // The same parts as a scene sets them.
    template <class Self = TSelf>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_nextButton", &Self::_nextButton),
            Field("_previousButton", &Self::_previousButton),
            Field("_currentValueView", &Self::_currentValueView),
            Field("_interactableChanger", &Self::_interactableChanger),
            Field("_nextButtonInteractableChanger", &Self::_nextButtonInteractableChanger),
            Field("_previousButtonInteractableChanger", &Self::_previousButtonInteractableChanger),
            Field("_nextButtonStateChanger", &Self::_nextButtonStateChanger),
            Field("_previousButtonStateChanger", &Self::_previousButtonStateChanger),
            Field("_canCycleThrough", &Self::_canCycleThrough)};
    }

    void Configure(Setup setup) {
        _canvasGroup = std::move(setup.canvasGroup);
        _nextButton = std::move(setup.nextButton);
        _previousButton = std::move(setup.previousButton);
        _currentValueView = std::move(setup.currentValueView);
        _interactableChanger = std::move(setup.interactableChanger);
        _nextButtonInteractableChanger = std::move(setup.nextButtonInteractableChanger);
        _previousButtonInteractableChanger = std::move(setup.previousButtonInteractableChanger);
        _nextButtonStateChanger = std::move(setup.nextButtonStateChanger);
        _previousButtonStateChanger = std::move(setup.previousButtonStateChanger);
        _canCycleThrough = setup.canCycleThrough;
    }

protected:
    // Shows `value` in the view.
    virtual void RefreshView(const T& value) = 0;

    const Engine::Ref<TView>& CurrentValueView() const { return _currentValueView; }

    void OnEnable() override {
        _next = _nextButton->OnClick.Subscribe(this, &ValueSwitcher::Next);
        _previous = _previousButton->OnClick.Subscribe(this, &ValueSwitcher::Previous);
    }

    void OnDisable() override {
        // The buttons may be gone first when the screen is taken down: the subscriptions then
        // remove nothing.
        _next.Reset();
        _previous.Reset();
    }

private:
    void OnValueChanged() {
        const T value = Value();
        RefreshView(value);
        ValueChanged.Raise(value, static_cast<TSelf&>(*this));
    }

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    std::vector<T> _values;
    Engine::Ref<LoomButton> _nextButton;
    Engine::Ref<LoomButton> _previousButton;
    Runtime::ScopedSubscription _next;
    Runtime::ScopedSubscription _previous;
    Engine::Ref<UIStateChanger> _interactableChanger;
    Engine::Ref<UIStateChanger> _nextButtonInteractableChanger;
    Engine::Ref<UIStateChanger> _previousButtonInteractableChanger;
    bool _canCycleThrough = false;
    Engine::Ref<UIStateChanger> _nextButtonStateChanger;
    Engine::Ref<UIStateChanger> _previousButtonStateChanger;
    Engine::Ref<TView> _currentValueView;
    bool _isNextButtonAvailable = false;
    bool _isPreviousButtonAvailable = false;
    int _index = -1;
};

}  // namespace Loomwork::UI
