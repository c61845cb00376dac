#pragma once

// UI pieces of the extension library: a toggle with a third, undefined state, and a component
// that reports changes of its UI rectangle.

#include <optional>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/toggle.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Tarn::UI {

// Undefined, On or Off, as an optional flag (On true, Off false, Undefined none). A click of the
// primary button moves On -> Off -> Undefined -> On; each change is heard by
// onStateValueChanged. The base toggle's flag is on exactly in On; its check mark shows On, and
// the off and undefined graphics cross-fade in for their states. Toggle groups are not
// supported. A toggle that is not interactable ignores clicks.
class ThreeStateToggle final : public Engine::UI::Toggle {
public:
    enum class ToggleState {
        Undefined = 0,
        On = 1,
        Off = 2
    };

    static constexpr std::string_view ToggleGroupNotSupportedMessage =
        "Toggle group is not supported with ThreeStateToggle";

    Runtime::Event<std::optional<bool>> onStateValueChanged;

    ThreeStateToggle(Engine::Ref<Engine::UI::Graphic> offGraphic,
                     Engine::Ref<Engine::UI::Graphic> undefinedGraphic,
                     ToggleState state = ToggleState::Undefined)
        : _offGraphic(std::move(offGraphic))
        , _undefinedGraphic(std::move(undefinedGraphic))
        , _state(state) {}

    std::optional<bool> State() const { return StateToBool(_state); }

    void SetState(std::optional<bool> value);

    // The base flag, then the state to match (true: On, false: Off).
    void SetIsOn(bool isOn) override;

    [[deprecated("Toggle group is not supported with ThreeStateToggle")]] void Group() const;
    [[deprecated("Toggle group is not supported with ThreeStateToggle")]] void SetGroup() const;

    static ToggleState BoolToState(std::optional<bool> value);
    static std::optional<bool> StateToBool(ToggleState state);

    void PlayUndefinedEffect(bool instant);

    void UpdateStateFromIsOn() { SetState(IsOn()); }

    void UpdateIsOnFromState() { Toggle::SetIsOn(_state == ToggleState::On); }

    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;

    // A visible undefined graphic means an animation put the toggle in Undefined.
    void OnDidApplyAnimationProperties() override;

protected:
    void Start() override;

private:
    Engine::Ref<Engine::UI::Graphic> _offGraphic;
    Engine::Ref<Engine::UI::Graphic> _undefinedGraphic;
    ToggleState _state;
};

RUNTIME_TYPE_NAME(ThreeStateToggle, "Tarn.UI.ThreeStateToggle")

// Raises OnRectTransformChanged every frame (also while the scene is edited) while the
// rectangle's has-changed flag is set and someone listens. The flag is the engine's and is never
// cleared here, so the event repeats until something else clears it.
class RectTransformChangedCatcher final : public Engine::Behaviour {
public:
    Runtime::Event<Engine::UI::RectTransform&> OnRectTransformChanged;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
};

RUNTIME_TYPE_NAME(RectTransformChangedCatcher, "Tarn.UI.RectTransformChangedCatcher")

}  // namespace Tarn::UI
