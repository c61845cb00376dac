#pragma once

// The base of the HUD's buttons that hide and show: each shows through the game HUD's elements
// scheduler, in its `_order` among the HUD's elements, so the buttons come in one after another.
// Derived buttons say what they listen to, how they hide and when they can be shown.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
}  // namespace Engine::UI

namespace Game {

class ElementsActionScheduler;

class HudButtonBase : public Engine::Behaviour {
public:
    void Initialize(Engine::Ref<ElementsActionScheduler> actionScheduler) {
        _actionScheduler = std::move(actionScheduler);
    }

    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
    virtual void Hide(bool immediate) = 0;

    virtual bool CanBeShown() const { return true; }

    virtual void Show(float delay) = 0;

    template <class Self = HudButtonBase>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_showHideDuration", &Self::_showHideDuration),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_order", &Self::_order)};
    }

protected:
    // Queues the group's showing on the scheduler, after `delay`; nothing without a scheduler or
    // when the button cannot be shown. False when nothing was queued.
    bool QueueShow(float delay);

    const Engine::Ref<Engine::UI::CanvasGroup>& CanvasGroup() const { return _canvasGroup; }

    float ShowHideDuration() const { return _showHideDuration; }

    void SetCanvasGroup(Engine::Ref<Engine::UI::CanvasGroup> group, int order) {
        _canvasGroup = std::move(group);
        _order = order;
    }

private:
    float _showHideDuration = 0.15f;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    int _order = 1;
    Engine::Ref<ElementsActionScheduler> _actionScheduler;
};

RUNTIME_TYPE_NAME(HudButtonBase, "Game.HudButtonBase")

}  // namespace Game
