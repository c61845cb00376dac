#pragma once

// A test scene's potion button: a tap drinks one health potion from the player's storage and
// heals the hero by one whole initial health, but only with the hero spawned, a potion left and
// the health not full. The counter shows the potions, white while there are any, else in
// `_zeroColor`; the button shows once the hero has spawned (never on the raid hub) and, at each
// change of the count, exactly while the player has ever collected a potion. While the hero's
// health sinks below 0.2 with a potion in hand the flare draws the eye to the button, until the
// health is back at 0.25 or more.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine::UI {
class Button;
class UIText;
}  // namespace Engine::UI

namespace Game {

class CharacterHealth;
class UIFlareFx;

class HealButton final : public Engine::Behaviour {
public:
    static constexpr const char* Placement = "player_heal";
    // Below this normalized health the flare starts; at the upper bound or above it stops.
    static constexpr float FlareStartHealth = 0.2f;
    static constexpr float FlareStopHealth = 0.25f;

    [[nodiscard]] std::int32_t Count() const { return _count; }

    void SetCount(std::int32_t count);

    void Heal();

    template <class Self = HealButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button), Field("_counter", &Self::_counter),
                          Field("_flareFx", &Self::_flareFx),
                          Field("_zeroColor", &Self::_zeroColor)};
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowWhenSpawned();
    void OnResourceUpdated(ResourceType type, int count, int previousCount,
                           const std::string& placement);
    void OnPlayerCharacterAttacked(CharacterHealth& health);

    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::UIText> _counter;
    Engine::Ref<UIFlareFx> _flareFx;
    Engine::Color _zeroColor = Engine::Color::Red();
    std::int32_t _count = 0;

    Runtime::ScopedSubscription _click;
    Runtime::ScopedSubscription _attacked;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

RUNTIME_TYPE_NAME(HealButton, "Game.HealButton")

}  // namespace Game
