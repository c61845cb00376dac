#include "save/island_data_container.h"

#include <optional>

#include "platform/runtime/string_utils.h"
#include "save/game_save_services.h"

namespace Game {

namespace {

// The flag settings' default island flag, at the values they hold until the flag settings are
// read into the game's settings.
FlagDataContainer DefaultIslandFlag() {
    FlagDataContainer flag;
    flag.SetFlagColorType(HavenloftColorType::Green);
    flag.SetFlagEmblemType(HavenloftEmblemType::Emblem_0);
    flag.SetFlagEmblemColorType(HavenloftColorType::White);
    flag.SetFlagPatternType(HavenloftPatternType::None);
    flag.SetFlagPatternColorType(HavenloftColorType::White);
    return flag;
}

}  // namespace

IslandDataContainer::IslandDataContainer(std::string id)
    : _id(std::move(id))
    , _flagData(DefaultIslandFlag()) {}

void IslandDataContainer::SetDefaultName() {
    if (_id == "Level") {
        _name = "Sunmeadow";
    } else if (_id == "Hub") {
        std::optional<std::string> name =
            GameSaveServices::Current().GetReadyLocalizedString("island_of_heroes_key");
        if (name) {
            _name = std::move(*name);
        }
    }
}

}  // namespace Game
