#pragma once

// The hero's backpack: shows the save's active backpack and follows its changes, swaps the
// backpack for the liquid tank while the hero sucks up liquids (back on the next tool), and
// bounces it when a new one is put on. In the intro scene the backpack is hidden and the save
// is not followed.

#include <functional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/equipment/character_backpack.h"
#include "resources/resource_type.h"

namespace Game {

class CharacterTool;
class CharacterToolController;

class PlayerCharacterBackpackController : public Engine::Behaviour {
public:
    // The tank hidden, the backpack of `id` shown.
    void Select(const std::string& id);

    // The auto-equip effect at the backpack and a bounce of it; `onComplete` when the bounce
    // ends.
    void BounceBackPack(std::function<void()> onComplete);

    bool IsLiquidTankShown() const { return _liquidTank && _liquidTank->ActiveSelf(); }

    const Engine::Ref<CharacterBackpack>& Backpack() const { return _backpack; }

    void SetParts(Engine::Ref<CharacterBackpack> backpack,
                  Engine::Ref<Engine::SceneObject> liquidTank,
                  Engine::Ref<Engine::SceneObject> collector,
                  Engine::Ref<CharacterToolController> toolController) {
        _backpack = std::move(backpack);
        _liquidTank = std::move(liquidTank);
        _playerLiquidZoneCollector = std::move(collector);
        _characterToolController = std::move(toolController);
    }

    template <class Self = PlayerCharacterBackpackController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_backpack", &Self::_backpack),
                          Field("_liquidTank", &Self::_liquidTank),
                          Field("_playerLiquidZoneCollector", &Self::_playerLiquidZoneCollector),
                          Field("_characterToolController", &Self::_characterToolController)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBackpackChanged(const std::string& id);
    void OnCollecting(ResourceType type);
    void OnNewToolSelected(CharacterTool* tool);
    void ShowLiquidTank(bool shown);

    Engine::Ref<CharacterBackpack> _backpack;
    Engine::Ref<Engine::SceneObject> _liquidTank;
    // The object of the hero's liquid collector, heard as a LiquidCollectingSource.
    Engine::Ref<Engine::SceneObject> _playerLiquidZoneCollector;
    Engine::Ref<CharacterToolController> _characterToolController;
    Runtime::ScopedSubscription _backpackChanged;
    Runtime::ScopedSubscription _collecting;
    Runtime::ScopedSubscription _toolSelected;
};

RUNTIME_TYPE_NAME(PlayerCharacterBackpackController, "Game.PlayerCharacterBackpackController");

// The conversions of PlayerCharacterBackpackController's fields compile once, in
// player_character_backpack_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerCharacterBackpackController);

}  // namespace Game
