/*
 * Maps each identifier to one preferences key that holds the record as JSON text.
 */
#include "host/framework/game_data_storage.h"

#include "platform/engine/player_prefs.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork {

bool PlayerPrefsGameDataStorage::Remove(const std::string& identifier) {
    // Asked before the deletion, since afterwards the key is gone.
    bool existed = Engine::PlayerPrefs::HasKey(identifier);
    Engine::PlayerPrefs::DeleteKey(identifier);
    return existed;
}

bool PlayerPrefsGameDataStorage::LoadInto(const std::string& identifier,
                                          Runtime::RecordRef target) {
    if (!Engine::PlayerPrefs::HasKey(identifier)) {
        return false;
    }
    std::string text = Engine::PlayerPrefs::GetString(identifier);
    try {
        return Runtime::PopulateFromJsonText(text, target);
    } catch (...) {
        // Copied before the rethrow, because the caller goes on with a default object whose next
        // save replaces the text under this key.
        Engine::PlayerPrefs::KeepAsUnreadable(identifier);
        throw;
    }
}

void PlayerPrefsGameDataStorage::Save(const std::string& identifier, Runtime::ConstRecordRef data) {
    // The JSON is built before the key is touched, so a failing conversion leaves the previous
    // text in place.
    Engine::PlayerPrefs::SetString(identifier, Runtime::ToJsonText(data));
    Engine::PlayerPrefs::Save();
}

}  // namespace Loomwork
