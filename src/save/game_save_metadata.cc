/*
 * Fills a fresh cloud-save header from a live save and the running build; the record id and the
 * time keep their defaults.
 */
#include "save/game_save_metadata.h"

#include "host/framework/build_info.h"
#include "save/game_save_data.h"

namespace Game {

GameSaveMetadata GameSaveMetadata::Create(GameSaveData& save) {
    GameSaveMetadata metadata;
    metadata.SetCloudSaveInstanceId(save.CloudSaveInstanceId());
    metadata.SetGameVersion(Loomwork::BuildInfo::FormatedVersion());
    metadata.SetIslandLevel(save.XPLevel());
    return metadata;
}

}  // namespace Game
