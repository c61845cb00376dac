/*
 * Runs the island's own step for a manager given by name when the game starts or stops. Initialize
 * and Deinitialize each compare the name with a chain of literals, do the work of the branch that
 * matches, and then hand the name to GameManagerServices. The managers are looked up through their
 * static accessors at each call, so this class holds none of them. The one thing carried from a
 * stop to the next start is the list of HUD headers: the "HUD" stop fills it and the "HUD" start
 * empties it. The remaining methods pass single requests, such as the ads banner or the removal of
 * open screens, to the service that does the work.
 */
#include "bootstrap/island_game_manager_services.h"

#include <memory>
#include <utility>
#include <vector>

#include "backend/cloudsave/cloud_save_service.h"
#include "bootstrap/island_leaderboards.h"
#include "bootstrap/island_profile_sync.h"
#include "buildings/upgrade_controller.h"
#include "clans/bad_word_utility.h"
#include "clans/clans_manager.h"
#include "clans/profanity_filter.h"
#include "game/liveops/cloud_saves_helper.h"
#include "game/liveops/offer_walls_manager.h"
#include "game/liveops/offers_service_helper.h"
#include "game/liveops/payer_prediction_helper.h"
#include "game/liveops/user_segregation_helper.h"
#include "game/play/controller.h"
#include "game/play/farm_pass_notifications_handler.h"
#include "game/play/game_hud_manager.h"
#include "hero_screens/backpacks/backpacks_manager.h"
#include "host/app_host/app_host.h"
#include "hud/header/game_hud_header_panel.h"
#include "hud/header/level_progress_bar.h"
#include "island_screens/monument_manager.h"
#include "level/objects/level_factory_set.h"
#include "level/travel/teleport_manager.h"
#include "missions/passes/pass_missions_manager.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/missions_manager.h"
#include "offers/themed_store/facade_store_service.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/process_resets.h"
#include "production/header_resource_counters_controller.h"
#include "publisher/ads_service.h"
#include "publisher/game/ads_service_helper.h"
#include "regatta/regatta_manager.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/achievement_settings.h"
#include "settings/game_settings.h"
#include "settings/medals_settings.h"
#include "settings/resource_exchanger_settings.h"
#include "social/achievement_manager.h"
#include "social/medals_manager.h"
#include "store/no_ads/no_ads_pack.h"
#include "store/purchases/purchase_service.h"
#include "store/purchases/store_manager.h"
#include "store/vip/vip_purchase.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/gameplay_data.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

// The game HUD's headers whose level bar and currency counters a restart let go: the next start
// starts them again on the save it reads, which may be another one.
std::vector<Engine::Ref<GameHudHeaderPanel>>& HeadersLetGo() {
    // A function-local static is built on first use, and returning it by reference lets the stop
    // append to the same list that the start swaps out.
    static std::vector<Engine::Ref<GameHudHeaderPanel>> headers;
    return headers;
}

// Empties the list on a process reset, so that headers recorded before it are not started after
// it.
RUNTIME_PROCESS_RESET(Game, [] { HeadersLetGo().clear(); });

// Stops the running headers below the HUD manager and records just the ones it stopped, since
// StartHudHeadersAgain starts whatever is in the list. Without a HUD manager the list stays as it
// was.
void LetGoOfHudHeaders() {
    const Engine::Ref<GameHudManager> hud = GameHudManager::Instance();
    if (!hud) {
        return;
    }
    // The true argument takes in inactive children too, so a header that is hidden when the
    // restart comes is also stopped.
    for (const auto& header :
         hud->SceneObject()->GetComponentsInChildren<GameHudHeaderPanel>(true)) {
        const Engine::Ref<LevelProgressBar>& bar = header->LevelBar();
        // The bar's state stands for the whole header: if the bar is missing or was not
        // initialised, the counters are left alone and the header is not recorded, so the next
        // start does not touch it either.
        if (!bar || !bar->IsInited()) {
            continue;
        }
        bar->Deinit();
        if (const Engine::Ref<HeaderResourceCountersController>& counters = header->Counters()) {
            counters->Deinit();
        }
        // Recorded even when the header has no counters; the start tests for them again.
        HeadersLetGo().push_back(header);
    }
}

void StartHudHeadersAgain() {
    // The exchange empties the shared list before the first header is started, and the old list
    // lives on as a temporary until the loop ends. With two headers recorded, the first "HUD"
    // start initialises both, and a second one without a stop in between loops over nothing.
    for (const auto& header : std::exchange(HeadersLetGo(), {})) {
        // Time passes between the stop and this start, so the reference and its bar are both
        // tested again in case the header is gone by now.
        if (header && header->LevelBar()) {
            header->LevelBar()->Init();
            if (const Engine::Ref<HeaderResourceCountersController>& counters =
                    header->Counters()) {
                counters->Init();
            }
        }
    }
}

}  // namespace

void IslandGameManagerServices::SetGamepadInputActions(
    const std::shared_ptr<GameInputActions>& input) {
    if (const auto& controller = Loomwork::ControllerInput::Controller::Instance()) {
        controller->Init(input);
    }
}

// Names are matched exactly, including the space in "OfferWall Manager". A name without a branch
// is no error: it goes straight to the base. Where a branch tests its manager's instance, a
// missing manager skips the island's step without a report.
void IslandGameManagerServices::Initialize(std::string_view manager) {
    if (manager == "GameplayCamera") {
        if (GameplayCamera* camera = GameplayCamera::Instance().Get()) {
            camera->Init();
        }
    } else if (manager == "FarmPassNotificationsHandler") {
        if (FarmPassNotificationsHandler* handler =
                FarmPassNotificationsHandler::Instance().Get()) {
            // Both arguments are looked up at each start, so after a restart the handler gets the
            // save that is current then.
            handler->Init(CurrentSave(), PassMissionsManager::Instance());
        }
    } else if (manager == "BackpacksManager") {
        if (const Engine::Ref<BackpacksManager> backpacks = BackpacksManager::Instance()) {
            backpacks->Init();
        }
    } else if (manager == "AdsService") {
        AdsServiceHelper::Initialize();
    } else if (manager == "OfferWall Manager") {
        OfferWallsManager::Initialize();
    } else if (manager == "GameplayData") {
        // Made once, at the launch, while the first scene is the active one, so the table
        // outlives every level; each later start (remote configuration, a cloud save applied)
        // recomputes the same table.
        GameplayData* values = GameplayData::Instance().Get();
        if (values == nullptr) {
            values =
                Engine::SceneObject::Create("GameplayData")->AddComponent<GameplayData>().Get();
        }
        values->Initialize();
    } else if (manager == "MissionsManager") {
        // Its restart drops every subscriber, so each start subscribes again.
        if (MissionsManager* missions = MissionsManager::Instance().Get()) {
            // What Add returns is dropped, so this subscription is ended by the manager's own
            // restart and not from here.
            static_cast<void>(missions->MissionsLoaded.Add(&OffersServiceHelper::OnMissionsLoaded));
        }
        // These three run whether or not a missions manager was found above.
        PayerPredictionHelper::WatchMissions();
        UserSegregationHelper::WatchMissions();
        CloudSavesHelper::WatchMissions();
    } else if (manager == "HUD") {
        // At the first start of a run the list is empty and this does nothing; it has work only
        // after a "HUD" stop.
        StartHudHeadersAgain();
    } else if (manager == "StoreManager") {
        // Before the recovery, which gives the no-ads and VIP orders a previous run left
        // unfinished: neither carries a content record.
        PurchaseService::SetContentlessOrderGiver(
            [](const PurchaseResult& result, const std::string& placement) {
                // The || stops at the first giver that returns true, so an order taken as no-ads
                // is not offered to the VIP giver. The result is false when neither takes it.
                return GiveNoAdsOrder(result, placement) || GiveVipOrder(result);
            });
        if (const Engine::Ref<StoreManager> store = StoreManager::Instance()) {
            store->Init();
        } else {
            // Asked for directly only when there is no store manager; with one, its Init is the
            // only call made here. Either way the order giver is already set.
            static_cast<void>(PurchaseService::RecoverUncompletedPurchases());
        }
    } else if (manager == "MonumentManager") {
        MonumentManager::Initialize();
    } else if (manager == "MedalsManager") {
        if (const Engine::Ref<MedalsManager> medals = MedalsManager::Instance()) {
            // The achievements' start below asks for this same save area, so medals and
            // achievements are both started on it.
            medals->Init(CurrentSaveArea<LotteryAndMedalsArea>(),
                         GameSettings::Get().MedalSettings());
        }
    } else if (manager == "LeaderboardsManager") {
        InitLeaderboardsManager();
    } else if (manager == "UserProfileCloudSyncManager") {
        InitUserProfileSync();
    } else if (manager == "ClansManager") {
        // The word lists of the player's languages, read once for the run.
        Clans::ProfanityFilter::Load(Clans::BadWordUtility::GetLanguageNameBySystemCulture());
        // The filter above is loaded before Init and even without a clans manager, so the word
        // lists are in place by the time the clans start.
        if (const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance()) {
            clans->Init(GameSettings::Get().ClansSettings());
        }
    } else if (manager == "AchievementManager") {
        if (const Engine::Ref<AchievementManager> achievements = AchievementManager::Instance()) {
            achievements->Init(
                CurrentSaveArea<LotteryAndMedalsArea>(), CurrentSaveArea<MissionsArea>(),
                GameSettings::Get().AchievementSettings(), MedalsManager::Instance());
        }
    } else if (manager == "TeleportManager") {
        if (const Engine::Ref<TeleportManager> teleports = TeleportManager::Instance()) {
            teleports->Init();
        }
    } else if (manager == "RegattaManager") {
        if (const Engine::Ref<Regatta::RegattaManager> regatta =
                Regatta::RegattaManager::Instance()) {
            regatta->Init();
        }
    } else if (manager == "FacadeStoreService") {
        if (const Engine::Ref<FacadeStoreService> stores = FacadeStoreService::Instance()) {
            stores->Init(CurrentSaveArea<TimersAndOffersArea>(),
                         CurrentSaveArea<ResourceStorageArea>(),
                         GameSettings::Get().FacadeStoreSettings());
        }
    }
    // Reached for every name, matched or not, and after the island's step. A base start that
    // relies on the island's part therefore finds it done.
    GameManagerServices::Initialize(manager);
}

void IslandGameManagerServices::ShowAdsBanner() {
    // The ads service is looked up only once an app host exists. Without a host or a service no
    // banner is shown and the caller is not told.
    const std::shared_ptr<Loomwork::IAdsService> ads =
        Halden::AppHost::Instance() != nullptr ? Loomwork::AdsService::Instance() : nullptr;
    if (ads != nullptr) {
        ads->ShowBanner();
    }
}

// The branches do not mirror Initialize one to one. The ads service, the offer walls, the gameplay
// data and the store have no stop here, while PassMissionsManager and UpgradeController have a
// stop but no start above. For names without a branch only the base is called.
void IslandGameManagerServices::Deinitialize(std::string_view manager) {
    if (manager == "GameplayCamera") {
        if (GameplayCamera* camera = GameplayCamera::Instance().Get()) {
            camera->Deinit();
        }
    } else if (manager == "FarmPassNotificationsHandler") {
        if (FarmPassNotificationsHandler* handler =
                FarmPassNotificationsHandler::Instance().Get()) {
            handler->Deinit();
        }
    } else if (manager == "BackpacksManager") {
        if (const Engine::Ref<BackpacksManager> backpacks = BackpacksManager::Instance()) {
            backpacks->Deinit();
        }
    } else if (manager == "MissionsManager") {
        // A restart: the story lets go of its mission and lists; the next level loads them again.
        if (MissionsManager* missions = MissionsManager::Instance().Get()) {
            missions->Deinit();
        }
    } else if (manager == "HUD") {
        LetGoOfHudHeaders();
    } else if (manager == "PassMissionsManager") {
        PassMissionsManager::Instance()->Deinit();
    } else if (manager == "UpgradeController") {
        if (UpgradeController* upgrades = UpgradeController::Instance().Get()) {
            upgrades->Deinit();
        }
    } else if (manager == "MonumentManager") {
        MonumentManager::Deinit();
    } else if (manager == "MedalsManager") {
        if (const Engine::Ref<MedalsManager> medals = MedalsManager::Instance()) {
            medals->Deinit();
        }
    } else if (manager == "LeaderboardsManager") {
        DeinitLeaderboardsManager();
    } else if (manager == "UserProfileCloudSyncManager") {
        DeinitUserProfileSync();
    } else if (manager == "ClansManager") {
        if (const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance()) {
            clans->Deinit();
        }
    } else if (manager == "AchievementManager") {
        if (const Engine::Ref<AchievementManager> achievements = AchievementManager::Instance()) {
            achievements->Deinit();
        }
    } else if (manager == "TeleportManager") {
        if (const Engine::Ref<TeleportManager> teleports = TeleportManager::Instance()) {
            teleports->Deinit();
        }
    } else if (manager == "RegattaManager") {
        if (const Engine::Ref<Regatta::RegattaManager> regatta =
                Regatta::RegattaManager::Instance()) {
            regatta->Deinit();
        }
    } else if (manager == "FacadeStoreService") {
        if (const Engine::Ref<FacadeStoreService> stores = FacadeStoreService::Instance()) {
            stores->Deinit();
        }
    }
    // As in Initialize, the base comes after the island's step, so the two halves are not stopped
    // in the reverse order of their start.
    GameManagerServices::Deinitialize(manager);
}

Engine::Ref<Engine::SceneObject> IslandGameManagerServices::CreateLevelFactorySet() {
    // Callers get the scene object that carries the factory set, not the set itself.
    return LevelFactorySet::Create()->SceneObject();
}

void IslandGameManagerServices::CalculatePurchaseBasedLevelProgress() {
    IslandMissionsSet::CalculatePurchaseBasedLevelProgress();
}

bool IslandGameManagerServices::IsCloudSaveReady() const {
    return Loomwork::Nakama::CloudSave::CloudSaveService::Instance()->IsReady();
}

void IslandGameManagerServices::RunCloudSaves() {
    CloudSavesHelper::Run();
}

void IslandGameManagerServices::RemoveOpenScreens() {
    using Loomwork::UI::UIScreenLayout;
    // Removing a screen changes the layout's list.
    const std::vector<std::shared_ptr<Loomwork::UI::IUIScreen>> open(
        UIScreenLayout::Screens().begin(), UIScreenLayout::Screens().end());
    // The copy shares ownership of the screens, so each one still exists when its turn comes, even
    // if removing an earlier one made the layout drop it. A screen added during the loop is not in
    // the copy and stays open.
    for (const auto& screen : open) {
        UIScreenLayout::RemoveScreen(screen);
    }
}

}  // namespace Game
