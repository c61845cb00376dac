/*
 * Builds the snapshot of the player's progress and decides whether the game may ask for an offers
 * sync. CreateData starts from the current mission and fills in the rest from the settings, the
 * save and the purchases journal. GetLastMission serves both halves: its number goes into the
 * snapshot and is also what CanSync compares with the minimum. Nothing is cached, so each call
 * reads the state of that moment.
 */
#include "game/liveops/offers_user_data.h"

#include <memory>
#include <string_view>
#include <utility>

#include "backend/userdata/storage_user_data_provider.h"
#include "missions/story/missions_manager.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"

namespace Game {

namespace {

constexpr std::string_view kOffersUserDataMainLevel = "Level";

constexpr ResourceType kOffersUserDataResources[] = {
    ResourceType::Money,    ResourceType::Scroll,  ResourceType::Gold, ResourceType::Ticket,
    ResourceType::Sapphire, ResourceType::Emerald, ResourceType::Ruby, ResourceType::Crystal};

}  // namespace

void OffersPlayerModel::SetResource(ResourceType type, std::int32_t amount) {
    if (!Resources) {
        Resources.emplace();
    }
    Resources->insert_or_assign(type, amount);
}

bool UserDataProvider::CanCreateData() {
    const MissionsManager* missions = MissionsManager::Instance().Get();
    return missions != nullptr && missions->CurrentMission() != nullptr;
}

std::optional<OffersGameDataModel> UserDataProvider::CreateData() {
    const MissionsManager* missions = MissionsManager::Instance().Get();
    const Mission* mission = missions != nullptr ? missions->CurrentMission() : nullptr;
    if (mission == nullptr) {
        return std::nullopt;
    }
    // Whether the mission's target can be bought into is known only to its island receiver,
    // which reports no such state here: left out.
    return CreateData({.Id = std::nullopt,
                       .Number = mission->LevelNumber(),
                       .LevelName = mission->LevelName(),
                       .IsMissionPurchaseAvailable = std::nullopt});
}

// The factory runs when a record is asked for, not here, so the snapshot shows the state at that
// time. It ignores the sender and gives none while no mission is current.
std::shared_ptr<Loomwork::Nakama::IUserDataProvider> UserDataProvider::CreateStorageProvider(
    std::function<std::shared_ptr<Loomwork::Nakama::INakamaClient>()> client) {
    return std::make_shared<Loomwork::Nakama::StorageUserDataProvider>(
        std::move(client),
        Loomwork::Nakama::StorageUserDataProvider::RecordFactory<OffersGameDataModel>(
            [](const std::string& /*senderId*/) { return CreateData(); }));
}

OffersGameDataModel UserDataProvider::CreateData(OffersMissionModel current) {
    OffersGameDataModel data;
    data.CurrentMission = std::move(current);
    data.MissionInLevel = GetLastMission(std::string(kOffersUserDataMainLevel));
    data.MissionInHub = GetLastMission(GameSettings::Get().RaidHub());
    // With these two cleared and the purchase flag never set by GetLastMission, only the number is
    // written, as in {"Number": 4}.
    for (OffersMissionModel* open : {&data.MissionInLevel, &data.MissionInHub}) {
        open->Id.reset();
        open->LevelName.reset();
    }
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        for (ResourceType type : kOffersUserDataResources) {
            // Zero amounts are skipped before SetResource, which creates the map on its first
            // call; a player with none of these resources therefore leaves Resources empty.
            if (const int amount = storage->GetResourceForPlayer(type); amount > 0) {
                data.Player.SetResource(type, amount);
            }
        }
    }
    if (const PurchasesJournal* journal = CurrentPurchasesJournal()) {
        data.Purchases = *journal;
    }
    return data;
}

// The first gap counts, not the last completion: with three missions of which the first and third
// are completed, the result is the second with number 2. All three completed give "END" and 4. A
// level without a list gives "END" and 1.
OffersMissionModel UserDataProvider::GetLastMission(const std::string& levelName) {
    OffersMissionModel model{
        .Id = "END", .Number = 1, .LevelName = levelName, .IsMissionPurchaseAvailable = {}};
    const GameSettings::MissionsList* list = GameSettings::Get().GetMissionsListFor(levelName);
    if (list == nullptr || !list->Missions()) {
        return model;
    }
    const std::vector<std::string>& ids = *list->Missions();
    for (std::size_t index = 0; index < ids.size(); ++index) {
        if (!MissionsManager::IsMissionCompleted(ids[index], false)) {
            model.Id = ids[index];
            model.Number = static_cast<std::int32_t>(index + 1);
            return model;
        }
    }
    model.Number = static_cast<std::int32_t>(ids.size() + 1);
    return model;
}

std::optional<std::int32_t> UserDataProvider::GetLastMissionNumber() {
    return GetLastMission(std::string(kOffersUserDataMainLevel)).Number;
}

bool UserDataProvider::CanSync(std::int32_t minMissionNumber) {
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    if (!home || !home->IntroWasPassed() || !CanCreateData()) {
        return false;
    }
    // The number is that of the open mission: with a minimum of 4, the first three missions must
    // be completed.
    const std::optional<std::int32_t> number = GetLastMissionNumber();
    return number && *number >= minMissionNumber;
}

}  // namespace Game
