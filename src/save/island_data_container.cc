/*
 * Gives a new island its id and the default flag from the settings, and picks a default name by
 * that id when asked.
 */
#include "save/island_data_container.h"

#include <optional>

#include "platform/runtime/string_utils.h"
#include "save/game_save_services.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// A new container with the flag settings' default island flag; the border keeps its default.
FlagDataContainer DefaultIslandFlag() {
    const GameSettings& settings = GameSettings::Get();
    FlagDataContainer flag;
    flag.SetFlagColorType(settings.DefaultIslandFlagColorType());
    flag.SetFlagEmblemType(settings.DefaultIslandFlagEmblemType());
    flag.SetFlagEmblemColorType(settings.DefaultIslandFlagEmblemColorType());
    flag.SetFlagPatternType(settings.DefaultIslandFlagPatternType());
    flag.SetFlagPatternColorType(settings.DefaultIslandFlagPatternColorType());
    return flag;
}

}  // namespace

// The flag is read from the settings during construction, so they must be available before an
// island is created.
IslandDataContainer::IslandDataContainer(std::string id)
    : _id(std::move(id))
    , _flagData(DefaultIslandFlag()) {}

void IslandDataContainer::SetDefaultName() {
    if (_id == "Level") {
        _name = "Sunmeadow";
    } else if (_id == "Hub") {
        std::optional<std::string> name =
            GameSaveServices::Current().GetReadyLocalizedString("island_of_heroes_key");
        // Without a ready string the name stays as it was, so a later call can still set it. An id
        // matching no branch also leaves it unchanged.
        if (name) {
            _name = std::move(*name);
        }
    } else if (GameSettings::Get().GetIslandMapContainerByLevelName(_id) != nullptr) {
        _name = "Mystery land";
    }
}

}  // namespace Game
