#pragma once

// What the mine asks of the screens above it: the chest loot screen of a chest opened in the
// field. The base answer shows nothing, gives nothing and counts the loot as shown; the game
// registers the screens' answers.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "resources/equipment_item.h"
#include "resources/resource_type.h"
#include "settings/mine_mini_game_types.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game {

// A chest of the field with what its roll gave; the screen grants it as its counters land.
struct MineChestLoot {
    MineSpecialContentType ChestType = MineSpecialContentType::Empty;
    // The loot chest's look on the screen.
    std::string TemplateId;
    std::vector<std::pair<ResourceType, int>> Resources;
    std::vector<EquipmentItem> Equipment;
    std::string Placement;
    std::string TitleKey;
    // Where the chest starts: the tapped cell's overlay.
    Engine::Ref<Engine::SceneObject> ScreenChest;
    std::function<Engine::Transform*(ResourceType)> GetResourceTarget;
    // Runs once the player went on past the loot.
    std::function<void()> LootShown;
};

class MineMiniGameScreens {
public:
    virtual ~MineMiniGameScreens() = default;

    static MineMiniGameScreens& Current();

    static void SetCurrent(std::shared_ptr<MineMiniGameScreens> screens);

    virtual void ShowChestLoot(MineChestLoot loot) {
        if (loot.LootShown) {
            loot.LootShown();
        }
    }
};

}  // namespace Game
