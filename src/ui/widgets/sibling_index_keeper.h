#pragma once

// Keeps a child at its place among its siblings as children come and go: at `_index`, or
// counted from the end when negative (-1 is last), clamped into the siblings there are. The
// place is put right in the late frame after a change.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform_messages.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class RectTransform;
}  // namespace Engine::UI

namespace Game {

class SiblingIndexKeeper final : public Engine::Behaviour,
                                 public Engine::ITransformChildrenChangedHandler {
public:
    void OnTransformChildrenChanged() override;

    void SetChild(Engine::Ref<Engine::UI::RectTransform> child, int index) {
        _child = std::move(child);
        _index = index;
        _needsUpdate = true;
    }

    template <class Self = SiblingIndexKeeper>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_child", &Self::_child), Field("_index", &Self::_index),
                          Field("_needsUpdate", &Self::_needsUpdate)};
    }

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::UI::RectTransform> _child;
    int _index = -1;
    bool _needsUpdate = false;
};

RUNTIME_TYPE_NAME(SiblingIndexKeeper, "Game.SiblingIndexKeeper")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SiblingIndexKeeper);

}  // namespace Game
