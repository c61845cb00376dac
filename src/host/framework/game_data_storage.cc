#include "host/framework/game_data_storage.h"

#include "platform/engine/player_prefs.h"

namespace Loomwork {

bool PlayerPrefsGameDataStorage::Remove(const std::string& identifier) {
    bool existed = Engine::PlayerPrefs::HasKey(identifier);
    Engine::PlayerPrefs::DeleteKey(identifier);
    return existed;
}

bool PlayerPrefsGameDataStorage::LoadInto(const std::string& identifier,
                                          Halden::Storage::DataObjectRef target) {
    if (!Engine::PlayerPrefs::HasKey(identifier)) {
        return false;
    }
    std::string text = Engine::PlayerPrefs::GetString(identifier);
    try {
        return target.codec->readJson(target.object, text);
    } catch (...) {
        Engine::PlayerPrefs::KeepAsUnreadable(identifier);
        throw;
    }
}

void PlayerPrefsGameDataStorage::SaveFrom(const std::string& identifier,
                                          Halden::Storage::ConstDataObjectRef source) {
    Engine::PlayerPrefs::SetString(identifier, source.codec->writeJson(source.object));
    Engine::PlayerPrefs::Save();
}

}  // namespace Loomwork
