#pragma once

// A test scene's hero tools: the button that equips every equipped item again, so that the
// equipment's bonuses are computed anew, and the spot the hero's agent can be put onto at once,
// without a path (a scene event calls DoWarpPlayerCharacter).

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Button;
}

namespace Game {

class PlayerCharacter;

// The hero of the level once it has been spawned, else none.
[[nodiscard]] Engine::Ref<PlayerCharacter> SpawnedHero();

class UpdatePlayerStatsButton final : public Engine::Behaviour {
public:
    // Every slot of the save's equipment stored again; an empty slot is skipped.
    static void ReequipItems();

    template <class Self = UpdatePlayerStatsButton>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_button", &Self::_button)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> _button;
    Runtime::ScopedSubscription _click;
};

class WarpPlayerCharacter final : public Engine::Behaviour {
public:
    // Nothing without a spawned hero.
    void DoWarpPlayerCharacter();
};

RUNTIME_TYPE_NAME(UpdatePlayerStatsButton, "Game.UpdatePlayerStatsButton")
RUNTIME_TYPE_NAME(WarpPlayerCharacter, "Game.WarpPlayerCharacter")

}  // namespace Game
