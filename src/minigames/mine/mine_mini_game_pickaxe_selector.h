#pragma once

// The mine's choice between its two pickaxe buttons: the event pickaxe's while the player has
// event pickaxes in an event's mine, else the normal pickaxe's. A selected pickaxe that is not
// the wanted one gives way to it; another selected tool stays. It follows the player's event
// pickaxe stock while enabled.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/game_event_types.h"

namespace Game {

class MineMiniGameField;
class MineMiniGameToolButton;

class MineMiniGamePickaxeSelector final : public Engine::Behaviour {
public:
    void Initialize(MineMiniGameMode mode);

    // What the scene sets.
    void SetParts(Engine::Ref<MineMiniGameToolButton> pickaxeButton,
                  Engine::Ref<MineMiniGameToolButton> eventPickaxeButton,
                  Engine::Ref<MineMiniGameField> miniGameField) {
        _pickaxeButton = std::move(pickaxeButton);
        _eventPickaxeButton = std::move(eventPickaxeButton);
        _miniGameField = std::move(miniGameField);
    }

    // The pickaxe the player's stock and the mode call for.
    [[nodiscard]] static ResourceType WantedPickaxe(int eventPickaxes, MineMiniGameMode mode);

    template <class Self = MineMiniGamePickaxeSelector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_pickaxeButton", &Self::_pickaxeButton),
                          Field("_eventPickaxeButton", &Self::_eventPickaxeButton),
                          Field("_miniGameField", &Self::_miniGameField)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateButtonsState();
    void OnPlayerResourceChanged(ResourceType type, int, int, const std::string&);

    Engine::Ref<MineMiniGameToolButton> _pickaxeButton;
    Engine::Ref<MineMiniGameToolButton> _eventPickaxeButton;
    Engine::Ref<MineMiniGameField> _miniGameField;
    MineMiniGameMode _miniGameMode = MineMiniGameMode::Normal;
    std::vector<Runtime::ScopedSubscription> _stockSubscriptions;
};

RUNTIME_TYPE_NAME(MineMiniGamePickaxeSelector, "Sunmeadow.MineMiniGamePickaxeSelector");

// The conversions of the selector's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGamePickaxeSelector);

}  // namespace Game
