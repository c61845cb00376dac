#pragma once

// Fades a UI element and everything under it together, and can take interaction away from the
// controls under it.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {

class CanvasGroup final : public Behaviour {
public:
    // 0 (invisible) to 1; values outside are clamped.
    float Alpha() const { return _alpha; }

    void SetAlpha(float alpha) { _alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }

    // Off: no control on this object or below it is interactable.
    bool Interactable() const { return _interactable; }

    void SetInteractable(bool value) { _interactable = value; }

    // Off: pointer hits pass through the elements under the group.
    bool BlocksRaycasts() const { return _blocksRaycasts; }

    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

    // On: the groups above this one no longer count for what is under it.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }

    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // Whether the enabled groups on `transform` and above let input through: every group met
    // must be interactable; the walk ends after the level of a group that says no or that
    // ignores its parents. True when no group is met.
    static bool AllowsInteraction(const Engine::Transform& transform);

    template <class Self = CanvasGroup>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Property("enabled", &Self::Enabled, &Self::SetEnabled),
            Runtime::Property("alpha", &Self::Alpha, &Self::SetAlpha),
            Runtime::Property("interactable", &Self::Interactable, &Self::SetInteractable),
            Runtime::Property("blocksRaycasts", &Self::BlocksRaycasts, &Self::SetBlocksRaycasts),
            Runtime::Field("ignoreParentGroups", &Self::_ignoreParentGroups)};
    }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

RUNTIME_TYPE_NAME(CanvasGroup, "Engine.UI.CanvasGroup")
// Looked up by many units: its key is made once, in canvas_group.cc.
RUNTIME_TYPE_KEY_ELSEWHERE(CanvasGroup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(CanvasGroup);

}  // namespace Engine::UI
