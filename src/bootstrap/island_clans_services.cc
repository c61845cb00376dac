/*
 * Answers what the clans code asks of the island game by looking up the current object at each
 * call: the services client, the save, the missions manager, the regatta manager or a screen.
 * IslandClansServices has no fields of its own, so an answer can change between two calls as these
 * come and go, and a missing one gives null, false or an empty value. CreateDataProvider picks
 * between a provider over the game server and one filled from the game's settings. Screens and
 * user data answer through callbacks handed over by the caller.
 */
#include "bootstrap/island_clans_services.h"

#include <exception>
#include <utility>

#include "backend/results/task_extensions.h"
#include "backend/services/quillbay_services_client.h"
#include "clans/clan_user.h"
#include "clans/nakama_clans_data_provider.h"
#include "clans/profanity_filter.h"
#include "clans/screens/clan_chat_screen.h"
#include "clans/screens/clan_user_info_screen.h"
#include "clans/screens/clans_screen.h"
#include "clans/test_clans_data_provider.h"
#include "content/game/downloading_screen_opening.h"
#include "game/liveops/nakama_client_helper.h"
#include "game/play/session_level_services.h"
#include "host/framework/loom_game_settings.h"
#include "meta_screens/story/start_reverie_screen.h"
#include "missions/story/base_mission.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/content/content_key.h"
#include "platform/engine/player_prefs.h"
#include "platform/gameserver/api_account.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/task.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_manager.h"
#include "resources/equipment_types.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "settings/backpack_settings.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "settings/small_catalogues.h"
#include "settings/wardrobe_settings.h"
#include "social/leaderboards/test_names_collection.h"
#include "social/profile/user_profile_cloud_sync_manager.h"

namespace Game {

namespace {

// Waits for the user request and hands the outcome to done. The parameters are taken by value
// because the coroutine goes on after its caller has returned: its frame then owns the client, the
// id, the token and the callback. A failure and a success that carries no user both end as a null
// pointer, so done cannot tell them apart; only the failure callback's log line does.
Runtime::Task<>
LoadUserDataOfClans(std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient> client,
                    std::string userId, int minimalLoadingMs, Runtime::CancellationToken token,
                    std::function<void(std::shared_ptr<Clans::ClanUserData>)> done) {
    using Sunmeadow::Nakama::NakamaOperationStatus;
    const auto result = co_await Sunmeadow::Nakama::TaskExtensions::ExecuteSafe(
        client->GetUserAsync(std::move(userId), token),
        [](const NakamaOperationStatus& status) {
            // An exception's message takes precedence; the status's own message is used only when
            // no exception was recorded.
            Runtime::Console::LogError(
                "Error loading user data: "
                + (status.exception ? Runtime::ExceptionMessage(status.exception) : status.message)
                + " from " + status.source);
        },
        minimalLoadingMs, "ClanUserInfoScreen", token);
    // The reference points into result, which lives in the coroutine frame until done has
    // returned.
    const std::optional<::Nakama::ApiUser>& user = result.Value();
    done(result.IsSuccess() && user ? std::make_shared<Clans::ClanUserData>(*user) : nullptr);
}

// Gathers the values the made-up clans are drawn from. All of them are copied out of the settings
// and collections at this moment, so later changes there do not reach a provider already built. A
// missing flags collection or a wardrobe without the hero leaves its list empty and the rest is
// still filled.
Clans::TestClansPools TestClansPools(const ClansSettings& clans) {
    const GameSettings& settings = GameSettings::Get();
    Clans::TestClansPools pools;
    pools.MaxPeopleInClan = clans.MaxPeopleInClan();
    pools.ClanLevels = clans.ClanLevels();
    if (const Engine::Ref<FlagsCollection> flags = FlagsCollection::Instance()) {
        pools.Languages = flags->GetIconsNames();
    }
    if (const CharacterOutfitSettings* hero =
            settings.WardrobeSettings().FindCharacter(WardrobeCharacterType::Hero)) {
        for (const CharacterOutfitItemsSet& set : hero->ItemsSets()) {
            std::vector<std::string> items;
            for (const CharacterOutfitItem& item : set.Items()) {
                items.push_back(item.ItemId());
            }
            // A set without items is dropped, so positions in OutfitSets need not match the hero's
            // sets: sets of 3, 0 and 2 items give two entries, the second from the third set.
            if (!items.empty()) {
                pools.OutfitSets.push_back(std::move(items));
            }
        }
    }
    // The order here decides which kind each index of pools.Equipment holds: index 0 takes the
    // weapons, index 1 the shields. The loop below is bounded by the size of pools.Equipment, so
    // this list must have at least as many entries, and a longer Equipment needs a new slot here
    // too.
    constexpr EquipmentItemType slots[] = {EquipmentItemType::Weapon, EquipmentItemType::Shield,
                                           EquipmentItemType::Armor,  EquipmentItemType::Helmet,
                                           EquipmentItemType::Cape,   EquipmentItemType::Artifact};
    for (std::size_t i = 0; i < pools.Equipment.size(); ++i) {
        pools.Equipment[i] = settings.GetInventoryItemsOfType(slots[i]);
    }
    for (const auto& backpack : settings.Backpacks().Descriptors()) {
        pools.Backpacks.push_back(backpack.Id());
    }
    for (const std::string_view nickname : Leaderboards::TestNamesCollection::Nicknames) {
        pools.Nicknames.emplace_back(nickname);
    }
    return pools;
}

// The clans made up on the device; the account, the player's name and profile are the game's.
std::shared_ptr<Clans::IClansDataProvider> MakeTestDataProvider(const ClansSettings& settings) {
    Clans::TestClansDataProvider::Sources sources;
    // The sources are functions, not values, so the account, name and profile are looked up when
    // the provider asks. A sign-in or a new name after the provider was made is therefore seen.
    sources.AccountUserId = []() -> std::optional<std::string> {
        const auto client = NakamaClientHelper::ServicesClient();
        const auto account = client && client->HasAccount() ? client->Account() : nullptr;
        return account ? std::optional(account->UserId()) : std::nullopt;
    };
    sources.PlayerName = [] {
        const auto core = CurrentSaveArea<CoreSaveArea>();
        return core ? core->PlayerName() : std::string();
    };
    sources.Profile = []() -> std::optional<Clans::TestClansDataProvider::LocalProfile> {
        const Engine::Ref<UserProfileCloudSyncManager> profiles =
            UserProfileCloudSyncManager::Instance();
        std::optional<Clans::UserMetadata> metadata =
            profiles ? profiles->GenerateUserMetadata() : std::nullopt;
        // Metadata can exist only when the profile manager does, so past this check profiles is
        // known to be non-null and is used without another test.
        if (!metadata) {
            return std::nullopt;
        }
        return Clans::TestClansDataProvider::LocalProfile{
            profiles->GenerateLocalFlagData().ToString(), std::move(*metadata)};
    };
    sources.ElementsPerPage = settings.ElementsPerPage();
    return std::make_shared<Clans::TestClansDataProvider>(std::move(sources),
                                                          TestClansPools(settings));
}

}  // namespace

// The provider gets a way to look the client up instead of the client itself, so it can be made
// before a client exists and does not hold on to an old one through this function. The page sizes,
// in contrast, are read once, here.
std::shared_ptr<Clans::IClansDataProvider> MakeServerClansDataProvider() {
    const ClansSettings& settings = GameSettings::Get().ClansSettings();
    return std::make_shared<Clans::NakamaClansDataProvider>(
        [] { return NakamaClientHelper::ServicesClient(); },
        Clans::ClansPageSizes{settings.ElementsPerPage(), settings.ChatMessagesPerPage()});
}

// Both parts are needed: a loaded save alone is not enough while the missions manager is still not
// ready.
bool IslandClansServices::IsGameReady() {
    return CurrentSave() != nullptr && MissionsManager::IsReady();
}

bool IslandClansServices::IsMissionCompleted(const std::string& missionId) {
    return MissionsManager::IsMissionCompleted(missionId, true);
}

// No manager and a manager without a current mission give the same empty answer.
std::optional<std::string> IslandClansServices::CurrentMissionId() {
    const auto missions = MissionsManager::Instance();
    const Mission* mission = missions ? missions->CurrentMission() : nullptr;
    return mission ? std::optional(mission->Id()) : std::nullopt;
}

bool IslandClansServices::HasServicesClient() {
    return NakamaClientHelper::ServicesClient() != nullptr;
}

// Null covers two cases, no client and a client without an account. With a client that has no
// account, HasServicesClient is true while this is null, so callers must test the account itself.
std::shared_ptr<Loomwork::Nakama::IAccount> IslandClansServices::SignedInAccount() {
    const auto client = NakamaClientHelper::ServicesClient();
    return client && client->HasAccount() ? client->Account() : nullptr;
}

// Binds to the client that exists at the time of the call. Without one the returned subscription
// is empty and the handler is not kept, so a client that appears later needs a new call.
Runtime::ScopedSubscription IslandClansServices::SubscribeAccountChanged(AccountHandler handler) {
    const auto client = NakamaClientHelper::ServicesClient();
    if (!client) {
        return {};
    }
    return client->AccountChanged().Subscribe(
        [handler = std::move(handler)](std::shared_ptr<Loomwork::Nakama::IAccount> account) {
            handler(account);
        });
}

std::shared_ptr<Clans::IClansDataProvider> IslandClansServices::CreateDataProvider() {
    const ClansSettings& settings = GameSettings::Get().ClansSettings();
    // Both conditions must hold. The build is tested first, so other builds do not even read the
    // preference: a stored 1 still gives them the server provider. An unset preference reads as 0,
    // which also means the server. The choice is made per created provider, so changing the
    // preference does not switch one already in use.
    if (Loomwork::LoomGameSettings<>::Instance()->IsDevelopmentBuild()
        && Engine::PlayerPrefs::GetInt(kTestProviderPreference, 0) != 0) {
        return MakeTestDataProvider(settings);
    }
    return MakeServerClansDataProvider();
}

void IslandClansServices::DownloadContentInBackground(const std::string& content) {
    SessionLevelServices::Current().DownloadContentInBackground(content);
}

void IslandClansServices::WaitForContent(const std::string& content,
                                         std::function<void(bool)> done) {
    // Content the catalogue does not know (the clans screen's, until it is built) is not present.
    try {
        // The callback is passed as a copy, not moved, because the handler below still has to call
        // it if this throws. Exceptions of other types go on to the caller.
        WaitForDownloadComplete(content, done);
    } catch (const Content::InvalidKeyException&) {
        // Must stay inside the handler: std::current_exception is null once no exception is being
        // handled.
        Runtime::Console::LogException(std::current_exception());
        done(false);
    }
}

bool IslandClansServices::IsChatScreenOpen() {
    return static_cast<bool>(Clans::ClanChatScreen::Find());
}

void IslandClansServices::OpenClansScreen(bool openChat, std::function<void()> shown) {
    if (openChat) {
        Clans::ClanChatScreen::Show();
        return;
    }
    Clans::ClansScreen::Show(Loomwork::UI::UntypedScreenValue{}, {}, false, {},
                             [shown = std::move(shown)](Clans::ClansScreen&) {
                                 // The callback may be empty, and calling an empty std::function
                                 // throws std::bad_function_call.
                                 if (shown) {
                                     shown();
                                 }
                             });
}

void IslandClansServices::OpenClanUserInfoScreen(
    const Clans::ClanUserInfoInput& input,
    std::function<void(const Clans::ClanUserInfoResult&)> closed, std::function<void()> shown) {
    // Only shown is wrapped in a check for emptiness here; closed goes to the screen as it was
    // given.
    Clans::ClanUserInfoScreen::Show(input, std::move(closed), false, {},
                                    [shown = std::move(shown)](Clans::ClanUserInfoScreen&) {
                                        if (shown) {
                                            shown();
                                        }
                                    });
}

void IslandClansServices::LoadUserData(
    const std::string& userId, int minimalLoadingMs, Runtime::CancellationToken token,
    std::function<void(std::shared_ptr<Clans::ClanUserData>)> done) {
    // Without a client the answer is given before this method returns and without the minimal
    // loading time, so callers must be ready for done to run inside their own call.
    const auto client = NakamaClientHelper::ServicesClient();
    if (!client) {
        done(nullptr);
        return;
    }
    // The task is dropped, which leaves done as the only way back for the result. The user id is
    // copied into the coroutine's own parameter, so the caller's string need not outlive this
    // call.
    static_cast<void>(
        LoadUserDataOfClans(client, userId, minimalLoadingMs, std::move(token), std::move(done)));
}

bool IslandClansServices::IsProfanityFilterReady() {
    return Clans::ProfanityFilter::IsReady();
}

bool IslandClansServices::IsStoryDialogAvailable() {
    return true;
}

void IslandClansServices::ShowStoryDialog(std::vector<StartReverieMessage> lines,
                                          std::function<void()> closed) {
    StartReverieParameters parameters;
    parameters.Messages = std::move(lines);
    StartReverieScreen::Show(std::move(parameters), std::move(closed));
}

bool IslandClansServices::IsRegattaActive() {
    const Engine::Ref<Regatta::RegattaManager> regatta = Regatta::RegattaManager::Instance();
    return regatta && regatta->IsRegattaAvailable();
}

bool IslandClansServices::IsClanCompetingInRegatta() {
    const Engine::Ref<Regatta::RegattaManager> regatta = Regatta::RegattaManager::Instance();
    // Each link may be missing in turn: the manager, its cache, and the cache's status. Any gap
    // reads as not competing.
    const Regatta::RegattaCache* cache = regatta ? regatta->Cache() : nullptr;
    return cache && cache->Status && cache->Status->Value.IsGroupCompeting;
}

// Stricter about time than IsClanCompetingInRegatta: it requires the season to be active and looks
// at the user's own right to compete, not at the clan's flag. Outside an active season a clan can
// still count as competing while this is false.
bool IslandClansServices::IsParticipatingInRegatta() {
    const Engine::Ref<Regatta::RegattaManager> regatta = Regatta::RegattaManager::Instance();
    const Regatta::RegattaCache* cache = regatta ? regatta->Cache() : nullptr;
    return cache && cache->Status
           && cache->Status->Value.RegattaState() == Regatta::RegattaRunningState::ActiveSeason
           && cache->Status->Value.CanUserCompete;
}

}  // namespace Game
