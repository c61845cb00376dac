#pragma once

// An item's effect on a character model: its effect object is shown exactly while the component
// is enabled, so an item object that is switched on shows its effect with it.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class CharacterInventoryItemVfx : public Engine::Behaviour {
public:
    void SetVfx(Engine::Ref<Engine::SceneObject> vfx) { _vfx = std::move(vfx); }

    template <class Self = CharacterInventoryItemVfx>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_vfx", &Self::_vfx)};
    }

protected:
    void OnEnable() override { Show(true); }

    void OnDisable() override { Show(false); }

private:
    void Show(bool shown) {
        if (_vfx) {
            _vfx->SetActive(shown);
        }
    }

    Engine::Ref<Engine::SceneObject> _vfx;
};

RUNTIME_TYPE_NAME(CharacterInventoryItemVfx, "Game.CharacterInventoryItemVfx");

}  // namespace Game
