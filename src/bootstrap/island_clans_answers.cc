// The answers of the buildings', the HUD's and the save's seams that the clans give.

#include <optional>
#include <string>

#include "bootstrap/island_building_screens.h"
#include "bootstrap/island_hud_services.h"
#include "bootstrap/island_save_services.h"
#include "clans/bad_word_utility.h"
#include "clans/clan.h"
#include "clans/clan_utils.h"
#include "clans/clans_manager.h"
#include "clans/user_profile_records.h"

namespace Game {

bool IslandBuildingScreens::CanEnterClanScreens() {
    return Clans::ClanUtils::CanEnterClanScreens();
}

void IslandBuildingScreens::TryOpenClansScreen() {
    // Without a clans manager the request is ignored and no screen opens.
    if (const auto manager = Clans::ClansManager::Instance()) {
        manager->TryOpenClansScreen(false, nullptr);
    }
}

bool IslandHudServices::ContainsBadWords(const std::string& text) {
    return Clans::BadWordUtility::ContainsBadWords(text);
}

bool IslandSaveServices::HasClansManager() const {
    return static_cast<bool>(Clans::ClansManager::Instance());
}

void IslandSaveServices::UpdateMyClanName(const std::string& name) {
    if (const auto manager = Clans::ClansManager::Instance()) {
        manager->UpdateMyName(name);
    }
}

bool IslandSaveServices::IsResourceRequestUnique(const std::string& requestId) {
    const auto manager = Clans::ClansManager::Instance();
    // Without a manager the answer is false, so a request is never called unique when there is
    // nothing to check it against.
    return manager && manager->IsResourceRequestUnique(requestId);
}

void IslandSaveServices::UpdateMyClanFlag(const std::string& flagText) {
    if (const auto manager = Clans::ClansManager::Instance()) {
        // The manager takes a flag record, so the saved text is wrapped in one first.
        Clans::UserFlagData flag;
        flag.FlagDataString = flagText;
        manager->UpdateMyFlag(flag);
    }
}

// The two layers separate two cases. An empty outer value means there is no manager and the clan
// is unknown; an outer value holding an empty inner one means the player is known to be in no
// clan.
std::optional<std::optional<std::string>> IslandSaveServices::CurrentClanName() const {
    const auto manager = Clans::ClansManager::Instance();
    if (!manager) {
        return std::nullopt;
    }
    const std::shared_ptr<Clans::Clan> clan = manager->GetClan();
    // The inner optional is built explicitly, because returning a bare nullopt for a missing clan
    // would empty the outer layer and look like a missing manager.
    return std::optional<std::string>(clan ? std::optional(clan->Name()) : std::nullopt);
}

}  // namespace Game
