#pragma once

// What a chart island tells of the running live event: the portraits of the event characters
// that can be met there and the event's countdown.
//
// `IslandCharactersSlotsContainer` holds one island's portraits and sets them up for the
// island's map entry. Each `IslandGameEventCharacterIndicator` is one character of one event:
// hidden while the character cannot be met on the island (its stage product is not sold there or
// its event is not the running one), shown when it can and the player has unlocked it, and left
// as the scene (or an earlier set-up) had it when it can but is still locked.
// `MapIslandActiveEventTimer` counts down the running event's time left from the game manager's
// live-events controller; without a controller its text stays as authored.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/ai_npc_type.h"
#include "settings/game_settings_fwd.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace Loomwork::Timer {
class TextTimerView;
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Game {

class IslandGameEventCharacterIndicator final : public Engine::Behaviour {
public:
    // Checks the character on the container's island and puts its portrait on.
    void Initialize(const SettingsRecords::IslandMapContainer& container);

    void CheckIsAvailable(const std::string& levelName);

    // The character's stage product is sold on `levelName` and its event is the running one.
    [[nodiscard]] bool IsAvailable(const std::string& levelName) const;

    void SetCharacterActive(bool active);

    [[nodiscard]] bool IsCharacterShown() const;

    const std::string& CharacterId() const { return _characterId; }

    const Engine::Ref<Engine::UI::Image>& CharacterIcon() const { return _characterIcon; }

    template <class Self = IslandGameEventCharacterIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_gameEventId", &Self::_gameEventId), Field("_characterId", &Self::_characterId),
            Field("_npcType", &Self::_npcType), Field("_characterIcon", &Self::_characterIcon),
            Field("_indicatorRoot", &Self::_indicatorRoot)};
    }

private:
    std::string _gameEventId;
    // Also the id of the character's stage product.
    std::string _characterId;
    AINPCType _npcType = AINPCType::LunarPanda;
    Engine::Ref<Engine::UI::Image> _characterIcon;
    Engine::Ref<Engine::SceneObject> _indicatorRoot;
};

class IslandCharactersSlotsContainer final : public Engine::Behaviour {
public:
    // Every indicator, in order.
    void Initialize(const SettingsRecords::IslandMapContainer& container);

    const std::vector<Engine::Ref<IslandGameEventCharacterIndicator>>& Indicators() const {
        return _charactersIndicators;
    }

    template <class Self = IslandCharactersSlotsContainer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_charactersIndicators", &Self::_charactersIndicators)};
    }

private:
    std::vector<Engine::Ref<IslandGameEventCharacterIndicator>> _charactersIndicators;
};

class MapIslandActiveEventTimer final : public Engine::Behaviour {
public:
    MapIslandActiveEventTimer();
    ~MapIslandActiveEventTimer() override;

    const Engine::Ref<Loomwork::Timer::TextTimerView>& TimerView() const { return _timerView; }

    // A countdown runs (a live-events controller was there at the start).
    [[nodiscard]] bool IsCounting() const { return _timer != nullptr; }

    template <class Self = MapIslandActiveEventTimer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_timerView", &Self::_timerView)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Loomwork::Timer::TextTimerView> _timerView;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
};

RUNTIME_TYPE_NAME(IslandGameEventCharacterIndicator, "Game.IslandGameEventCharacterIndicator");
RUNTIME_TYPE_NAME(IslandCharactersSlotsContainer, "Game.IslandCharactersSlotsContainer");
RUNTIME_TYPE_NAME(MapIslandActiveEventTimer, "Game.MapIslandActiveEventTimer");
// The conversions of these components' fields compile once, in island_character_slots.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandGameEventCharacterIndicator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(IslandGameEventCharacterIndicator);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandCharactersSlotsContainer);
ENGINE_COMPONENT_TYPE_ELSEWHERE(IslandCharactersSlotsContainer);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MapIslandActiveEventTimer);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MapIslandActiveEventTimer);

}  // namespace Game
