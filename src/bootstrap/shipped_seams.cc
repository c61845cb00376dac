/*
 * Walks one table that pairs seams of the game with the classes that answer them and the hooks to
 * list for each, and on each pass installs the answers, takes them back or lists the hooks.
 * VisitSeams holds the table and hands each entry to Describe, together with a SeamVisit that says
 * which pass it is. When listing, Describe builds a HookTable and the entry's lambda adds a row
 * per hook; otherwise it goes through the seam's SetCurrent and the lambda does not run. The
 * current answers are shared by the whole process, so a listing reflects whatever was installed
 * before it.
 */
#include "bootstrap/shipped_seams.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <cxxabi.h>

#include "bootstrap/island_analytics_services.h"
#include "bootstrap/island_animal_services.h"
#include "bootstrap/island_building_screens.h"
#include "bootstrap/island_buildings_services.h"
#include "bootstrap/island_clans_services.h"
#include "bootstrap/island_cloud_save_screens.h"
#include "bootstrap/island_daily_mission_services.h"
#include "bootstrap/island_daily_reward_services.h"
#include "bootstrap/island_facade_store_screens.h"
#include "bootstrap/island_feedbacks.h"
#include "bootstrap/island_game_event_log_services.h"
#include "bootstrap/island_game_event_mini_games.h"
#include "bootstrap/island_game_event_preview_pets.h"
#include "bootstrap/island_game_event_reward_screens.h"
#include "bootstrap/island_game_event_screens.h"
#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_game_zone_services.h"
#include "bootstrap/island_gameplay_data_services.h"
#include "bootstrap/island_hud_services.h"
#include "bootstrap/island_local_notifications_services.h"
#include "bootstrap/island_location_setup_services.h"
#include "bootstrap/island_location_visit_services.h"
#include "bootstrap/island_medals_services.h"
#include "bootstrap/island_mine_mini_game_screens.h"
#include "bootstrap/island_mission_services.h"
#include "bootstrap/island_monument_services.h"
#include "bootstrap/island_offer_services.h"
#include "bootstrap/island_order_stall_services.h"
#include "bootstrap/island_pass_screen_services.h"
#include "bootstrap/island_player_services.h"
#include "bootstrap/island_production_services.h"
#include "bootstrap/island_purchase_services.h"
#include "bootstrap/island_reward_services.h"
#include "bootstrap/island_save_services.h"
#include "bootstrap/island_session_level_services.h"
#include "bootstrap/island_session_screen_services.h"
#include "bootstrap/island_travel_services.h"
#include "bootstrap/island_world_object_services.h"
#include "buildings/building_screens.h"
#include "buildings/buildings_services.h"
#include "buildings/offer_trader_services.h"
#include "buildings/order_stall_services.h"
#include "devconsole/debug/game_event_log_services.h"
#include "events/game_event_mini_games.h"
#include "events/game_event_screens.h"
#include "game/liveops/cloud_save_screens.h"
#include "game/play/daily_reward_handlers.h"
#include "game/play/game_manager_services.h"
#include "game/play/local_notifications_helper.h"
#include "game/play/session_level_services.h"
#include "game/play/session_offer_services.h"
#include "game/play/session_screen_services.h"
#include "hero_screens/pets/pet_screens_services.h"
#include "hud/hud_services.h"
#include "level/objects/world_object_services.h"
#include "level/objects/world_resource_pickups.h"
#include "level/offers/offer_pickup_services.h"
#include "level/pets/pet_services.h"
#include "level/travel/travel_services.h"
#include "level/zones/island_zone_services.h"
#include "missions/passes/daily_mission_services.h"
#include "missions/passes/pass_screen_services.h"
#include "missions/story/mission_services.h"
#include "offers/offer_services.h"
#include "player/equipment/equipment_services.h"
#include "player/player_services.h"
#include "production/animals/animal_services.h"
#include "production/drop_services.h"
#include "production/production_services.h"
#include "production/resource_pickups.h"
#include "publisher/analytics/mine_mini_game_analytics.h"
#include "regatta/regatta_context.h"
#include "regatta/regatta_manager_context.h"
#include "save/game_save_services.h"
#include "save/mine_analytics_services.h"
#include "settings/monument_settings.h"
#include "store/purchases/purchase_services.h"
#include "store/rewards/reward_services.h"
#include "world/gameplay_data_services.h"
#include "world/location_setup_services.h"
#include "world/location_visit_services.h"

namespace Game {

namespace {

// Decides only whether an install pass sets the seam's answer. Listing and uninstalling do not
// look at it, so an entry marked No still yields its rows and is still reset.
enum class Install {
    No,
    Yes
};

// "Game::IslandPlayerServices" as "IslandPlayerServices", "Game::Clans::ClansServices" as
// "ClansServices": the areas' namespaces within the game's.
std::string ClassName(const std::type_info& type) {
    int status = 0;
    // With a null buffer, __cxa_demangle allocates the text with malloc, so it has to be released
    // with free and not delete. On failure it returns null and a nonzero status; the raw type name
    // is used then, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Copies the text into the string, which is why the buffer can be released on the next line.
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    // Only names inside the game's namespace are shortened. A name from elsewhere, or one that
    // could not be demangled, does not start with this prefix and is returned whole.
    constexpr std::string_view kNamespace = "Game::";
    if (name.starts_with(kNamespace)) {
        // In "Game::Clans::ClansServices" the last "::" is at index 11, so 13 characters go and
        // "ClansServices" is left; in "Game::IslandPlayerServices" it is at index 4 and 6
        // characters go. The prefix check above guarantees that rfind finds something. Since only
        // the last part survives, two classes of the same name in different areas would look alike
        // in the rows.
        name.erase(0, name.rfind("::") + 2);
    }
    return name;
}

// The hooks of one seam as `Answer_` answers them. A member pointer's class is the class that
// declares the member, so `&Answer::Hook` names the seam itself exactly when nothing between the
// seam and the answer overrides the hook.
template <class Seam, class Answer_>
class HookTable {
public:
    using Answer = Answer_;

    // Keeps a reference to the caller's vector and a view of the header text, so both must outlive
    // the table. Describe keeps the table on its stack for one call, and the headers it gets are
    // string literals.
    HookTable(std::vector<SeamHook>& hooks, std::string_view header)
        : _hooks(hooks)
        , _header(header) {}

    // The member pointer has no name because only its type is used: nothing is called through it.
    // Declaring is deduced while compiling. For a hook that IslandPlayerServices overrides, it is
    // IslandPlayerServices; for one it inherits untouched, it is PlayerServices, although both are
    // written &Answer::Hook. A class between the two that overrides the hook would be named
    // instead.
    template <class Declaring, class Member>
    void Add(std::string_view hook, Member Declaring::*) {
        // A hook may come from the seam or from a class derived from it. One that the answer takes
        // from an unrelated base, or that the seam inherits from a base of its own, stops the
        // build, because its row would name a class that is neither the seam nor an answer to it.
        static_assert(std::is_base_of_v<Seam, Declaring> || std::is_same_v<Seam, Declaring>);
        // The values follow the order of SeamHook's fields: seam, header, hook, the class that
        // declares the hook for the answer, and the class behind Current(). The first four depend
        // only on the table. The last is asked for at run time: where Current() gives a reference
        // to a polymorphic object, typeid evaluates it and names the object's real class, so the
        // column changes with what is installed.
        _hooks.push_back({ClassName(typeid(Seam)), std::string(_header), std::string(hook),
                          ClassName(typeid(Declaring)), ClassName(typeid(Seam::Current()))});
    }

    // One of several overloads of a hook, chosen by its function type.
    template <class Function, class Declaring>
    void AddOverload(std::string_view hook, Function Declaring::*member) {
        // The caller spells out Function, which narrows the overload set to one member, while
        // Declaring is still deduced from it. Only the name goes into the row, so two overloads of
        // a hook give two rows with the same seam and hook text.
        Add(hook, member);
    }

private:
    std::vector<SeamHook>& _hooks;
    std::string_view _header;
};

// One identifier becomes both the row's text and the member it refers to, so the two cannot drift
// apart, and a hook renamed in its class stops the build here. The macro relies on the lambda
// around it having a parameter called `table` and an alias called `Answer`. An overloaded name is
// ambiguous in this form and needs GAME_SEAM_HOOK_OF.
#define GAME_SEAM_HOOK(name) table.Add(#name, &Answer::name)
// The `template` keyword is needed because the table's type depends on the generic lambda; without
// it the "<" would be read as a comparison. The function type is taken as variadic arguments so
// that one with a comma outside parentheses, such as a std::map result, still arrives whole.
#define GAME_SEAM_HOOK_OF(name, ...) table.template AddOverload<__VA_ARGS__>(#name, &Answer::name)

// A pass over the seams: lists their hooks into `hooks` when it is set, else installs the
// answers or, with `uninstall`, puts every seam back to its base answers.
struct SeamVisit {
    // Null means that the pass changes the seams. When set, the pass only appends rows, and it
    // wins over `uninstall`, which is then ignored. The vector belongs to the caller and must live
    // through the pass.
    std::vector<SeamHook>* hooks = nullptr;
    // With both fields at their defaults the pass is an install, so an empty SeamVisit is not a
    // pass that does nothing.
    bool uninstall = false;
};

// Deals with one seam for one pass. The lambda in `list` runs only for a listing, but list(table)
// is compiled for each entry, so a wrong hook name or function type breaks the build even in a
// program that never asks for the list. The three template arguments differ by entry, which gives
// each seam a function of its own, along with its own static answer where there is one.
template <class Seam, class Answer, class List>
void Describe(const SeamVisit& visit, std::string_view header, Install install, List list) {
    // Catches a pair given in the wrong order or an answer written for another seam, before
    // SetCurrent is tried with it.
    static_assert(std::is_base_of_v<Seam, Answer>);
    if (visit.hooks == nullptr) {
        // A seam paired with itself has no answer of its own, so neither an install nor an
        // uninstall would touch it. As the test is made while compiling, such a seam would not
        // even need a SetCurrent; its rows would still be listed.
        if constexpr (!std::is_same_v<Seam, Answer>) {
            // An answer installed elsewhere (by the component types it comes with) is taken
            // back as well.
            if (visit.uninstall) {
                // nullptr converts to a plain pointer and to a std::shared_ptr alike, so this one
                // call serves both kinds of seam. It comes before the look at `install`, which is
                // how seams marked Install::No are reset too.
                Seam::SetCurrent(nullptr);
            } else if (install == Install::Yes) {
                // Asks whether SetCurrent can be called with a plain Seam*. The std::shared_ptr
                // constructor that takes a raw pointer is explicit, so a seam that expects a
                // shared_ptr fails the test and goes to the other branch. Taking the function's
                // address here also means that a seam's SetCurrent must not be overloaded.
                if constexpr (std::is_invocable_v<decltype(&Seam::SetCurrent), Seam*>) {
                    // A seam that holds a plain pointer: the answer lives for the process.
                    static Answer answer;
                    // The static is built the first time this seam is installed and reused by
                    // later installs. Whatever the answer keeps in its members therefore survives
                    // an uninstall followed by a new install, and a test can meet values left by
                    // an earlier one. A seam that takes a shared_ptr gets a new object instead.
                    Seam::SetCurrent(&answer);
                } else {
                    // Each install makes a new answer, so its members start afresh. The old object
                    // goes away when the last shared_ptr to it does, which may be later than the
                    // replacement if other code still holds one.
                    Seam::SetCurrent(std::make_shared<Answer>());
                }
            }
        }
        // Install and uninstall must end here for every kind of pair, because visit.hooks is null
        // in those passes and is dereferenced below.
        return;
    }
    // From here on no seam is changed, and `install` plays no part: the rows are the same for Yes
    // and No entries, apart from what Current() reports.
    HookTable<Seam, Answer> table(*visit.hooks, header);
    list(table);
}

// Every seam with its answer and its hooks, as `visit` asks.
void VisitSeams(const SeamVisit& visit) {
    // An entry is one Describe call: the seam and its answer, the path of the seam's header, the
    // install choice and a lambda with a line per hook. Inside the lambda decltype(table) is a
    // reference, so remove_reference_t is needed before ::Answer can be named. Rows keep the order
    // of the entries and of the lines in them: the 31 hooks here take indexes 0 to 30, and
    // SkillUpgrade in the next entry is at index 31.
    Describe<BuildingScreens, IslandBuildingScreens>(
        visit, "src/buildings/building_screens.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(PlayHaptic);
            GAME_SEAM_HOOK(ShowScreen);
            GAME_SEAM_HOOK(IsScreenOpen);
            GAME_SEAM_HOOK(CloseScreen);
            GAME_SEAM_HOOK(IsAnyScreenOpen);
            GAME_SEAM_HOOK(ShowFlagNameScreen);
            GAME_SEAM_HOOK(ShowGlyphSelectionScreen);
            GAME_SEAM_HOOK(ShowHeroRaidStartScreen);
            GAME_SEAM_HOOK(PostProcessResourceHint);
            GAME_SEAM_HOOK(DungeonSelectionAvailable);
            GAME_SEAM_HOOK(ArenaLevelIndex);
            GAME_SEAM_HOOK(CreateArenaRandom);
            GAME_SEAM_HOOK(TravelToArena);
            GAME_SEAM_HOOK(CanEnterClanScreens);
            GAME_SEAM_HOOK(TryOpenClansScreen);
            GAME_SEAM_HOOK(SpecialResourceMines);
            GAME_SEAM_HOOK(FocusOnMine);
            GAME_SEAM_HOOK(ShowGemsMineLoot);
            GAME_SEAM_HOOK(ShowSpecialStore);
            GAME_SEAM_HOOK(TrackSpecialMineUpgrade);
            GAME_SEAM_HOOK(LogCrystalMineUpgrade);
            GAME_SEAM_HOOK(IsRewardsSynced);
            GAME_SEAM_HOOK(RewardSourceFor);
            GAME_SEAM_HOOK(TryOpenLockedRewardSource);
            GAME_SEAM_HOOK(TrackMonumentBuildOrUpgrade);
            GAME_SEAM_HOOK(TrackIntroZoneEvent);
            GAME_SEAM_HOOK(TrackTradePortShipPurchased);
            GAME_SEAM_HOOK(TrackTradePortShipUpgrade);
            GAME_SEAM_HOOK(TrackIslandEvent);
            GAME_SEAM_HOOK(AddDungeonVisit);
            GAME_SEAM_HOOK(TrackDungeonSelection);
        });
    // The hook lines matter to the list alone. An install sets the whole answer object, so a hook
    // added to the seam and its answer but not named here would work in the game and simply have
    // no row. Adding a hook therefore takes a line here as well, or whatever reads the list does
    // not see it.
    Describe<BuildingsServices, IslandBuildingsServices>(
        visit, "src/buildings/buildings_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(SkillUpgrade);
            GAME_SEAM_HOOK(ConstructionUpgrade);
            GAME_SEAM_HOOK(TrackWorkerUpgrade);
            GAME_SEAM_HOOK(TrackSkipTimeUse);
            GAME_SEAM_HOOK(TrackSkipTimeScreen);
            GAME_SEAM_HOOK(NotEnoughSomething);
            GAME_SEAM_HOOK(IsNotEnoughScreenOpen);
            GAME_SEAM_HOOK(ShowSellerNotEnoughScreen);
            GAME_SEAM_HOOK(ShowGameEventSellerScreen);
            GAME_SEAM_HOOK(FlyCreditedPickupsToHero);
            // The entries for session screens, world objects, travel, missions and production also
            // have a ShowInterstitial. Each is a separate member of a separate seam with a row of
            // its own, so a row is identified by seam and hook together, and overriding one of
            // them leaves the others as they were.
            GAME_SEAM_HOOK(ShowInterstitial);
            GAME_SEAM_HOOK(NearestUpgradeControlHandler);
            GAME_SEAM_HOOK(FallBackCameraTarget);
            GAME_SEAM_HOOK(QueueCameraFocus);
            GAME_SEAM_HOOK(CurrentMissionUpgradeCondition);
            GAME_SEAM_HOOK(ShowPurchaseUpgradeSlotScreen);
            GAME_SEAM_HOOK(PlayMoneySpendFeedback);
            GAME_SEAM_HOOK(PlayUpgradeCompletedFeedback);
            GAME_SEAM_HOOK(PlayResourceSpendFeedback);
            GAME_SEAM_HOOK(PlayButtonClickFeedback);
            GAME_SEAM_HOOK(PlayItemFeedback);
            GAME_SEAM_HOOK(ConfirmExchange);
            GAME_SEAM_HOOK(ShowFlyingCounter);
            GAME_SEAM_HOOK(ShowClickPointer);
            GAME_SEAM_HOOK(ShowSkipTimeStore);
            GAME_SEAM_HOOK(HideTutorial);
            GAME_SEAM_HOOK(ShowClickTutorial);
            GAME_SEAM_HOOK(ShowMessageBubble);
            GAME_SEAM_HOOK(HideMessageBubble);
            GAME_SEAM_HOOK(TrackWaterWorkerScreenOpened);
            GAME_SEAM_HOOK(UseWaterWorker);
            GAME_SEAM_HOOK(ForceCompletePassMission);
            GAME_SEAM_HOOK(IslandReceiversSelling);
        });
    Describe<OfferTraderServices, IslandOfferTraderServices>(
        visit, "src/buildings/offer_trader_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(PurchasesEnabled);
            GAME_SEAM_HOOK(GetBundleSettings);
            GAME_SEAM_HOOK(GetOfferResourcesSettings);
            GAME_SEAM_HOOK(TrackIAPOfferEvent);
            GAME_SEAM_HOOK(GetFreePaidWidgetStyle);
        });
    Describe<OrderStallServices, IslandOrderStallServices>(
        visit, "src/buildings/order_stall_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(HasGameEventsController);
            GAME_SEAM_HOOK(ActiveEvent);
            GAME_SEAM_HOOK(IsStoreScreenActive);
            GAME_SEAM_HOOK(AddActiveEventPassPoints);
            GAME_SEAM_HOOK(EventRefreshTime);
        });
    // The header text is not derived from the seam's name: DailyRewardServices gives
    // daily_reward_handlers.h, and LocalNotificationsServices further down gives
    // local_notifications_helper.h. It is plain text that the compiler does not compare with the
    // includes, so it has to be updated by hand when a seam moves or an entry is copied.
    Describe<DailyRewardServices, IslandDailyRewardServices>(
        visit, "src/game/play/daily_reward_handlers.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(ShowVipDailyRewardScreen);
            GAME_SEAM_HOOK(ShowMinerVipDailyRewardScreen);
            GAME_SEAM_HOOK(GiveTickets);
            GAME_SEAM_HOOK(GiveMinerReward);
        });
    Describe<CloudSaveScreens, IslandCloudSaveScreens>(
        visit, "src/game/liveops/cloud_save_screens.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(ShowSaveSelectionScreen);
            GAME_SEAM_HOOK(CloseSaveSelectionScreen);
            GAME_SEAM_HOOK(ShowCloudSaveAlertScreen);
        });
    Describe<GameManagerServices, IslandGameManagerServices>(
        visit, "src/game/play/game_manager_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            // Listing this hook only takes its address. Neither Describe nor the table calls
            // Initialize when the answer is installed, or Deinitialize when it is taken back; code
            // that uses the seam has to do so.
            GAME_SEAM_HOOK(Initialize);
            GAME_SEAM_HOOK(Deinitialize);
            GAME_SEAM_HOOK(TrackMigrationIssues);
            GAME_SEAM_HOOK(SetGamepadInputActions);
            GAME_SEAM_HOOK(InitializeAudio);
            GAME_SEAM_HOOK(IsCloudSaveReady);
            GAME_SEAM_HOOK(RunCloudSaves);
            GAME_SEAM_HOOK(ComposeUpdateInfoMail);
            GAME_SEAM_HOOK(ValidateReviewStatus);
            GAME_SEAM_HOOK(SetTutorialsCamera);
            GAME_SEAM_HOOK(CalculatePurchaseBasedLevelProgress);
            GAME_SEAM_HOOK(CreateGameEventsController);
            GAME_SEAM_HOOK(CreateWardrobeController);
            GAME_SEAM_HOOK(CreateBuildingsViewController);
            GAME_SEAM_HOOK(CreateLevelSceneHandle);
            GAME_SEAM_HOOK(CreateLevelFactorySet);
            GAME_SEAM_HOOK(ShowStoryDialogIfRequired);
            GAME_SEAM_HOOK(ShowAdsBanner);
            GAME_SEAM_HOOK(HasVipDailyRewardHandler);
            GAME_SEAM_HOOK(CheckDailyReward);
            GAME_SEAM_HOOK(SyncRewards);
            GAME_SEAM_HOOK(SpecialOfferWasShown);
            GAME_SEAM_HOOK(ShowPopupMenu);
            GAME_SEAM_HOOK(OpenSettingsScreen);
            GAME_SEAM_HOOK(OpenMailScreen);
            GAME_SEAM_HOOK(OpenMailScreenOnRaceLetter);
            GAME_SEAM_HOOK(ShowLootScreen);
            GAME_SEAM_HOOK(TrackLevelFailed);
            GAME_SEAM_HOOK(HideTutorials);
            GAME_SEAM_HOOK(ForbidRemoteOffersSync);
            GAME_SEAM_HOOK(RemoveOpenScreens);
            GAME_SEAM_HOOK(AnyTutorialActive);
            GAME_SEAM_HOOK(SetTutorialsVisible);
            GAME_SEAM_HOOK(OnEnterBackground);
        });
    // The Answer alias comes from the table and not from a class written out again, so an entry
    // copied from another one cannot go on listing the old class. That matters for names such as
    // IsScreenOpen, which BuildingScreens has too: with a wrong alias the line could still compile
    // and quietly report the other seam's answer.
    Describe<SessionScreenServices, IslandSessionScreenServices>(
        visit, "src/game/play/session_screen_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(IsScreenOpen);
            GAME_SEAM_HOOK(ShowStoreScreen);
            GAME_SEAM_HOOK(CloseStoreScreen);
            GAME_SEAM_HOOK(ShowStoreScreenToBuy);
            GAME_SEAM_HOOK(CloseChestOfferScreen);
            GAME_SEAM_HOOK(ShowStoreTicketsScreen);
            GAME_SEAM_HOOK(ShowOfferWallScreen);
            GAME_SEAM_HOOK(ShowVipStoreScreen);
            GAME_SEAM_HOOK(ShowInterstitial);
            GAME_SEAM_HOOK(IsInterstitialAvailable);
            GAME_SEAM_HOOK(ShowBackpackResourcesScreen);
            GAME_SEAM_HOOK(ShowHeroScreen);
            GAME_SEAM_HOOK(ShowLeaderboardScreen);
            GAME_SEAM_HOOK(ShowMineMiniGameScreen);
            GAME_SEAM_HOOK(ShowSocialSubscriptionPopup);
            GAME_SEAM_HOOK(ShowAvailableQuests);
            GAME_SEAM_HOOK(IsSeasonPassScreenOpen);
            GAME_SEAM_HOOK(ShowSeasonPassScreen);
            GAME_SEAM_HOOK(IsFarmPassScreenOpen);
            GAME_SEAM_HOOK(ShowFarmPassScreen);
            GAME_SEAM_HOOK(ShowGameUpdateInfoScreen);
            GAME_SEAM_HOOK(ShowMysteryMapInfoScreen);
        });
    Describe<SessionOfferServices, IslandSessionOfferServices>(
        visit, "src/game/play/session_offer_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(HasOfferResourcesSettings);
            // Two members share this name, and the function type picks the one that takes an
            // IAPStoreBundleType. The trailing const belongs to the type; without it no member
            // matches and the build stops.
            GAME_SEAM_HOOK_OF(FindBundleProductId,
                              std::optional<std::string>(IAPStoreBundleType) const);
            // Lookup of the name starts in the answer. If that class declared only one of the two
            // overloads, it would hide the other one inherited from the seam, and the line for the
            // hidden one would not compile unless a using-declaration brought it back. The two
            // rows have the same seam, header and hook text, so they can differ only in the
            // declaring class.
            GAME_SEAM_HOOK_OF(FindBundleProductId,
                              std::optional<std::string>(const std::string&) const);
            // This overload and the next differ only in their first parameter, a bundle type or a
            // string. The types must match the declaration exactly, since no conversion is applied
            // when an overload is picked: changing ActionInitiator or the callback's signature in
            // the class means changing it here too.
            GAME_SEAM_HOOK_OF(ShowStoreBundleScreen,
                              void(IAPStoreBundleType, const std::string&, ActionInitiator,
                                   std::function<void(int)>));
            GAME_SEAM_HOOK_OF(ShowStoreBundleScreen,
                              void(const std::string&, const std::string&, ActionInitiator,
                                   std::function<void(int)>));
            GAME_SEAM_HOOK(ShowResourceOfferScreen);
            GAME_SEAM_HOOK(ShowTimedOfferButton);
            GAME_SEAM_HOOK(TrackIAPOfferEvent);
            GAME_SEAM_HOOK(ShowStoreNoAdsPackScreen);
            GAME_SEAM_HOOK(UpdateNoAdsButton);
            GAME_SEAM_HOOK(IsPayerPredictionEnabled);
            GAME_SEAM_HOOK(IsPayerPredictionDryRun);
            GAME_SEAM_HOOK(ShowNoAdsOfferAfterPrediction);
            GAME_SEAM_HOOK(ShouldShowNoAdsOfferOnMission);
            GAME_SEAM_HOOK(ShowFreePaidOfferScreen);
            GAME_SEAM_HOOK(ShowNoInternetConnectionScreen);
            GAME_SEAM_HOOK(IsOfferWallHudPlacementAvailable);
            GAME_SEAM_HOOK(SubscribeOfferWallConnectionChanged);
            GAME_SEAM_HOOK(SubscribeOfferWallPayments);
        });
    // Three neighbouring seams differ by one word: SessionScreenServices, SessionOfferServices and
    // SessionLevelServices. Giving one of them another's answer fails the base class assertion in
    // Describe, unless the answer also derives from that seam. The header path has no such check
    // and can be mixed up without a sign.
    Describe<SessionLevelServices, IslandSessionLevelServices>(
        visit, "src/game/play/session_level_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(DropResourceAtHero);
            GAME_SEAM_HOOK(SetGamepadBindingEnabled);
            GAME_SEAM_HOOK(FocusCameraFromPlayerTo);
            GAME_SEAM_HOOK(GetLoadedLevel);
            GAME_SEAM_HOOK(ShowFastTravelTutorialFinger);
            GAME_SEAM_HOOK(RemoveQuestTaskCard);
            GAME_SEAM_HOOK(SetGameplayCameraRendering);
            GAME_SEAM_HOOK(IsQuestOwnerInPriority);
            GAME_SEAM_HOOK(HasQuestMissionTrigger);
            GAME_SEAM_HOOK(IncompleteMissionsCount);
            GAME_SEAM_HOOK(EnableJoystick);
            GAME_SEAM_HOOK(ReportIntroJoystickTouches);
            GAME_SEAM_HOOK(RefreshInventoryCounter);
            GAME_SEAM_HOOK(InitializeLevelCounters);
            GAME_SEAM_HOOK(DownloadContentInBackground);
            GAME_SEAM_HOOK(CreateLevelUpRewards);
            GAME_SEAM_HOOK(ShowHeroButtonTutorial);
            GAME_SEAM_HOOK(TryShowTaskCardTutorials);
            GAME_SEAM_HOOK(PlayResourceCollect);
            GAME_SEAM_HOOK(OnCurrencyChanged);
            GAME_SEAM_HOOK(TrackResource);
            GAME_SEAM_HOOK(TrackSkipTimeGet);
            GAME_SEAM_HOOK(TrackMonumentUpgradeAvailable);
            GAME_SEAM_HOOK(FocusCameraOnShip);
            GAME_SEAM_HOOK(GetIslandResourceRequirements);
        });
    Describe<LocalNotificationsServices, IslandLocalNotificationsServices>(
        visit, "src/game/play/local_notifications_helper.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(IsReady);
            GAME_SEAM_HOOK(GetLocalizedString);
            GAME_SEAM_HOOK(AddNotification);
            GAME_SEAM_HOOK(RemoveNotification);
            GAME_SEAM_HOOK(StartBackgroundToolMiningTime);
            GAME_SEAM_HOOK(IsMinerVip);
        });
    Describe<WorldObjectServices, IslandWorldObjectServices>(
        visit, "src/level/objects/world_object_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(InventoryHaveNoPlace);
            GAME_SEAM_HOOK(PlayCantCollect);
            GAME_SEAM_HOOK(PlayResourceCollect);
            GAME_SEAM_HOOK(OnStatisticUpdated);
            GAME_SEAM_HOOK(ShowInterstitial);
            GAME_SEAM_HOOK(DropHoleContents);
            GAME_SEAM_HOOK(CreateEnemy);
            GAME_SEAM_HOOK(FocusCamera);
            GAME_SEAM_HOOK(QueueCameraFocus);
            GAME_SEAM_HOOK(OpenMarkersScreen);
            GAME_SEAM_HOOK(CreateShipButton);
            GAME_SEAM_HOOK(OpenShipWaitingScreen);
            GAME_SEAM_HOOK(OpenShipRewardScreen);
            GAME_SEAM_HOOK(OpenTradePortInfoScreen);
            GAME_SEAM_HOOK(TrackTradePortTradeComplete);
            GAME_SEAM_HOOK(PortTradeEventResources);
            GAME_SEAM_HOOK(IsPastEventResource);
            GAME_SEAM_HOOK(CreateFishLock);
            GAME_SEAM_HOOK(PlayInBoatFeedback);
            GAME_SEAM_HOOK(ShowUpgradeMessage);
            GAME_SEAM_HOOK(HideMessage);
            GAME_SEAM_HOOK(BuildingSkins);
            GAME_SEAM_HOOK(EventProps);
        });
    // Answers are created while the table is walked, from top to bottom. If the constructor of an
    // answer used another seam, a first install would give it that seam's shipped answer only when
    // the other entry stands higher up. An offer pickup answer that asked TravelServices while
    // being built, for example, would reach it before its entry had been visited.
    Describe<OfferPickupServices, IslandOfferPickupServices>(
        visit, "src/level/offers/offer_pickup_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(ShowToolOfferScreen);
            GAME_SEAM_HOOK(ShowAnimalFormOfferScreen);
            GAME_SEAM_HOOK(HideAnimalFormOfferScreen);
            GAME_SEAM_HOOK(PlayChestSpawn);
            GAME_SEAM_HOOK(PlayChestOpened);
            GAME_SEAM_HOOK(CreateHomeProductDrop);
            GAME_SEAM_HOOK(TrackAnimalFormOfferDrop);
            GAME_SEAM_HOOK(TrackAnimalFormOfferPopup);
            GAME_SEAM_HOOK(TrackAnimalFormOfferAccepted);
            GAME_SEAM_HOOK(TrackOpenChest);
        });
    // PetScreensServices answers this seam without the Island prefix that many answers have, as do
    // RegattaManagerContext and MineMiniGameAnalytics below. Whether a hook is overridden is
    // therefore read by comparing the seam and declaring class columns, and not from how a class
    // name begins.
    Describe<PetServices, PetScreensServices>(
        visit, "src/level/pets/pet_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(ShowPetVipScreen);
            GAME_SEAM_HOOK(ClosePetScreens);
            GAME_SEAM_HOOK(ShowPetStallScreen);
            GAME_SEAM_HOOK(ClosePetStallScreen);
            GAME_SEAM_HOOK(PetScreenResultAction);
            GAME_SEAM_HOOK(IsPetEventLockedScreenOpen);
            GAME_SEAM_HOOK(ShowPetEventLockedScreen);
            GAME_SEAM_HOOK(ClosePetEventLockedScreen);
        });
    Describe<TravelServices, IslandTravelServices>(
        visit, "src/level/travel/travel_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(WaitForDownloadComplete);
            GAME_SEAM_HOOK(RestartLevel);
            GAME_SEAM_HOOK(TrackUseEventPortal);
            GAME_SEAM_HOOK(TrackShipUsedInEvent);
            GAME_SEAM_HOOK(TeleportUseEvent);
            GAME_SEAM_HOOK(PlayEventUsePortal);
            GAME_SEAM_HOOK(ShowIslandsMap);
            GAME_SEAM_HOOK(ShowTeleportScreen);
            GAME_SEAM_HOOK(CloseTeleportScreen);
            GAME_SEAM_HOOK(ShowInterstitial);
            GAME_SEAM_HOOK(ShowLootLog);
            GAME_SEAM_HOOK(ShowNotEnough);
            // The words stand the other way round in QueueCameraFocus, the hook of the buildings,
            // world object and zone entries. Rows show names as the classes declare them, so a
            // search for one spelling does not find the other.
            GAME_SEAM_HOOK(QueueFocusCamera);
            GAME_SEAM_HOOK(TeleportPlayer);
            GAME_SEAM_HOOK(CurrentMissionLeavesIsland);
        });
    // Here the seam's own name begins with Island. A row whose declaring class is
    // IslandZoneServices is a hook left at the seam's default, while IslandGameZoneServices means
    // that it is overridden.
    Describe<IslandZoneServices, IslandGameZoneServices>(
        visit, "src/level/zones/island_zone_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(ActiveGameEventId);
            GAME_SEAM_HOOK(GetSpawnPointCondition);
            GAME_SEAM_HOOK(GetSpawnPointEventResources);
            GAME_SEAM_HOOK(CreateFarmAnimal);
            GAME_SEAM_HOOK(CreateResourceCollector);
            GAME_SEAM_HOOK(SpecialResourceMines);
            GAME_SEAM_HOOK(CollectedResourceType);
            GAME_SEAM_HOOK(IsQuarryUnlocked);
            GAME_SEAM_HOOK(AvailableEmitterCount);
            GAME_SEAM_HOOK(UnlockableBlueprintsUnder);
            GAME_SEAM_HOOK(CreateBlueprintResource);
            GAME_SEAM_HOOK(ShowMuseumScreen);
            GAME_SEAM_HOOK(GetCurrentPet);
            GAME_SEAM_HOOK(SelectPet);
            GAME_SEAM_HOOK(HasPetOfferController);
            GAME_SEAM_HOOK(IsPetActive);
            GAME_SEAM_HOOK(ShowSwimmingToolHint);
            GAME_SEAM_HOOK(WaterCollectorStorageIds);
            GAME_SEAM_HOOK(CreateWaterWorkerTimerIcon);
            GAME_SEAM_HOOK(QueueCameraFocus);
            GAME_SEAM_HOOK(CurrentMissionWorkerKind);
        });
    Describe<DailyMissionServices, IslandDailyMissionServices>(
        visit, "src/missions/passes/daily_mission_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(CreateMineMissionLogic);
            GAME_SEAM_HOOK(ActiveEventMinePassId);
            GAME_SEAM_HOOK(FindMissionTarget);
            GAME_SEAM_HOOK(MissionTaskCardRect);
            GAME_SEAM_HOOK(QuestTaskCardRect);
            // Close to two other hooks: ShowAvailableQuests of SessionScreenServices and
            // QueueShowAvailableQuestsAction of MissionServices. Match rows on the full name and
            // the seam, as a search for part of the name returns all three.
            GAME_SEAM_HOOK(QueueShowAvailableQuests);
        });
    Describe<PassScreenServices, IslandPassScreenServices>(
        visit, "src/missions/passes/pass_screen_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(ShowMessage);
            GAME_SEAM_HOOK(TrySetPurchaseTrackingData);
            GAME_SEAM_HOOK(ResetPurchaseTrackingData);
            GAME_SEAM_HOOK(OutfitOwnerType);
            GAME_SEAM_HOOK(GetRewardView);
            GAME_SEAM_HOOK(GiveReward);
            GAME_SEAM_HOOK(GiveRewardChest);
            GAME_SEAM_HOOK(ShowLootScreen);
            GAME_SEAM_HOOK(ShowChestLootScreen);
            GAME_SEAM_HOOK(ShowFarmPassPremiumScreen);
            GAME_SEAM_HOOK(IsFarmPassPremiumScreenOpen);
            GAME_SEAM_HOOK(CloseFarmPassPremiumScreen);
            GAME_SEAM_HOOK(ShowGemsStore);
            GAME_SEAM_HOOK(ShowTutorialShade);
            GAME_SEAM_HOOK(ShowTutorialHand);
            GAME_SEAM_HOOK(HideAllTutorials);
        });
    // A seam with a single hook is handled like any other. An entry with no lines at all would be
    // accepted as well: its answer would be installed, but nothing in the list would show that the
    // seam exists.
    Describe<RewardServices, IslandRewardServices>(
        visit, "src/store/rewards/reward_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(TrackRewardError);
        });
    Describe<PurchaseServices, IslandPurchaseServices>(
        visit, "src/store/purchases/purchase_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(TrackRemoteOfferPurchased);
            GAME_SEAM_HOOK(TrackPurchaseAttempt);
            GAME_SEAM_HOOK(TrackPurchaseResult);
        });
    // These lines work only while each name refers to one member when looked up in
    // IslandMissionServices. A second overload declared beside the first makes the line ambiguous,
    // and it must then become one GAME_SEAM_HOOK_OF line per overload. If the seam alone gains an
    // overload while the answer overrides the old one, the build still passes, because the
    // answer's member hides the new one, and the new overload gets no row.
    Describe<MissionServices, IslandMissionServices>(
        visit, "src/missions/story/mission_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(AddTaskCardData);
            GAME_SEAM_HOOK(RemoveTaskCardData);
            GAME_SEAM_HOOK(ShowTaskCards);
            GAME_SEAM_HOOK(HasTaskCards);
            GAME_SEAM_HOOK(InitializeIntroTaskCard);
            GAME_SEAM_HOOK(ShowIntroTaskCard);
            GAME_SEAM_HOOK(PlayFeedback);
            GAME_SEAM_HOOK(TrackIntroBoatUse);
            GAME_SEAM_HOOK(ShowStartLogoScreen);
            // TravelServices and PlayerServices have a RestartLevel too. The table installs the
            // three from three answers and does nothing to keep them in step, so a change to how a
            // level restarts has to be checked in each of those classes.
            GAME_SEAM_HOOK(RestartLevel);
            GAME_SEAM_HOOK(FindHouseWorker);
            GAME_SEAM_HOOK(HideTaskCards);
            GAME_SEAM_HOOK(InitializeLevelTracking);
            GAME_SEAM_HOOK(TrackLevelStart);
            GAME_SEAM_HOOK(TrackMissionStartState);
            GAME_SEAM_HOOK(TrackLevelStageStart);
            GAME_SEAM_HOOK(TrackLevelComplete);
            GAME_SEAM_HOOK(TrackSessionStartState);
            GAME_SEAM_HOOK(IsReviewRequestAllowed);
            GAME_SEAM_HOOK(TryRequestReview);
            GAME_SEAM_HOOK(ShowInterstitial);
            GAME_SEAM_HOOK(OpenHomeUpgradeScreen);
            GAME_SEAM_HOOK(OpenUpgradeScreen);
            GAME_SEAM_HOOK(HomeRoomSetExitPoint);
            GAME_SEAM_HOOK(VisitEventIslandTutorialTarget);
            GAME_SEAM_HOOK(EventIslandGateOf);
            GAME_SEAM_HOOK(QueueVipScreenAction);
            GAME_SEAM_HOOK(OnTutorialStarted);
            GAME_SEAM_HOOK(SyncOffersForCurrentMission);
            GAME_SEAM_HOOK(RecalculateStoreRewardStep);
            GAME_SEAM_HOOK(SetForceCreateOffer);
            GAME_SEAM_HOOK(CreateUpgradeOffer);
            GAME_SEAM_HOOK(LockUIByTutorial);
            GAME_SEAM_HOOK(AddGameSessionAction);
            GAME_SEAM_HOOK(CanAddGameSessionAction);
            GAME_SEAM_HOOK(IsCameraFocusActive);
            GAME_SEAM_HOOK(HasGameSessionActions);
            GAME_SEAM_HOOK(ClaimGameUpdateIfRequired);
            GAME_SEAM_HOOK(HasActiveRescuePrincessMission);
            GAME_SEAM_HOOK(MakeRescuePrincessEnemy);
            GAME_SEAM_HOOK(MakeQuarryTutorialObjects);
            GAME_SEAM_HOOK(GameSessionCanvas);
            GAME_SEAM_HOOK(ShowFastTravelMapTip);
            GAME_SEAM_HOOK(ActiveEventLotteryResource);
            GAME_SEAM_HOOK(ActiveGameEvent);
            GAME_SEAM_HOOK(ShowActiveGameEventHint);
            GAME_SEAM_HOOK(ShowMessage);
            GAME_SEAM_HOOK(HasGameSession);
            GAME_SEAM_HOOK(ShowStore);
            GAME_SEAM_HOOK(PurchasesEnabled);
            GAME_SEAM_HOOK(ShowResourcesHintScreen);
            GAME_SEAM_HOOK(RecommendFastTravelInsteadShip);
            GAME_SEAM_HOOK(ShowHarbourResourceInfoScreen);
            GAME_SEAM_HOOK(ShowQuestInfoScreen);
            GAME_SEAM_HOOK(FocusOnAdditionalTaskCard);
            GAME_SEAM_HOOK(GameSessionTweenId);
            GAME_SEAM_HOOK(FindHintTarget);
            GAME_SEAM_HOOK(WatchGrowPlotsPlanted);
            GAME_SEAM_HOOK(HasGrowPlotWaitingForSeed);
            GAME_SEAM_HOOK(NearestGrowPlotWaitingForSeed);
            GAME_SEAM_HOOK(WatchProcessingFarmIterations);
            GAME_SEAM_HOOK(NearestProcessingFarm);
            GAME_SEAM_HOOK(WatchNearestDiggableHole);
            GAME_SEAM_HOOK(UnlockedQuarry);
            GAME_SEAM_HOOK(NearestSpecialFishingPlace);
            GAME_SEAM_HOOK(NearestShellSpawnPoint);
            GAME_SEAM_HOOK(PlayerBoatSpawnPoint);
            GAME_SEAM_HOOK(IsPlayerOnBoat);
            GAME_SEAM_HOOK(WatchPlayerGotOnBoat);
            GAME_SEAM_HOOK(FishingPlaceEnabledOnAwake);
            GAME_SEAM_HOOK(NearestFishingPlace);
            GAME_SEAM_HOOK(WatchGrowingTree);
            GAME_SEAM_HOOK(EnemyZoneGate);
            GAME_SEAM_HOOK(WatchStandingEnemyBuilding);
            GAME_SEAM_HOOK(WorkersHandlerOfHouse);
            GAME_SEAM_HOOK(FactoryLockReceiver);
            GAME_SEAM_HOOK(TrackQuestStartState);
            GAME_SEAM_HOOK(TrackCancelQuest);
            GAME_SEAM_HOOK(IsGameSessionRunningOrAbsent);
            GAME_SEAM_HOOK(IsQuestScreenOpen);
            GAME_SEAM_HOOK(ShowQuestScreen);
            GAME_SEAM_HOOK(ShowDialog);
            GAME_SEAM_HOOK(ShowCreditedQuestReward);
            GAME_SEAM_HOOK(QueueShowAvailableQuestsAction);
            GAME_SEAM_HOOK(AttachQuestResourceReceiver);
            GAME_SEAM_HOOK(IsQuestOwnerInPriority);
        });
    // One `visit` goes to all entries, so a pass cannot pick out a single seam. If creating an
    // answer throws during an install, the exception leaves VisitSeams at that entry: the seams
    // above it keep their new answers and those below are not reached. An uninstall afterwards
    // still resets them all, since it does not ask what had been installed.
    Describe<HudServices, IslandHudServices>(
        visit, "src/hud/hud_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(TrackRewardedVideoOffer);
            GAME_SEAM_HOOK(ContainsBadWords);
            GAME_SEAM_HOOK(FindVipChestContainer);
            GAME_SEAM_HOOK(ShowGivenChestLoot);
            GAME_SEAM_HOOK(BundleTypeOfOffer);
            GAME_SEAM_HOOK(CreateOfferIcon);
            GAME_SEAM_HOOK(ReturnOfferIcon);
        });
    Describe<OfferServices, IslandOfferServices>(
        visit, "src/offers/offer_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(CreateTimerIcon);
        });
    Describe<EquipmentServices, IslandEquipmentServices>(
        visit, "src/player/equipment/equipment_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(TrackEquipmentUpgraded);
            GAME_SEAM_HOOK(TrackBackpackChange);
            GAME_SEAM_HOOK(TrackBackpackPreview);
            GAME_SEAM_HOOK(TrackBackpackPurchase);
            GAME_SEAM_HOOK(TrySetBackpackPurchaseTracking);
            GAME_SEAM_HOOK(ResetBackpackPurchaseTracking);
            GAME_SEAM_HOOK(IsBackpackScreenOpen);
            GAME_SEAM_HOOK(OpenBackpackScreen);
            GAME_SEAM_HOOK(OpenBackpacksCollection);
            GAME_SEAM_HOOK(FindBundleContainingBackpack);
            GAME_SEAM_HOOK(IsStarterPackTraderEnabled);
            GAME_SEAM_HOOK(ShowStarterPackScreen);
            GAME_SEAM_HOOK(RefreshBackpackNotifications);
            GAME_SEAM_HOOK(CloseBackpackScreen);
            GAME_SEAM_HOOK(Wardrobe);
        });
    Describe<PlayerServices, IslandPlayerServices>(
        visit, "src/player/player_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            // Suppose IslandPlayerServices overrides this hook, is installed, and Current() refers
            // to it. The row then reads PlayerServices, src/player/player_services.h, CreateVfx,
            // IslandPlayerServices, IslandPlayerServices. Without the override the fourth value
            // would be PlayerServices and the fifth would stay the same: the fourth tells who
            // answers this hook, the fifth which object the seam holds.
            GAME_SEAM_HOOK(CreateVfx);
            GAME_SEAM_HOOK(ShowDamageCounter);
            GAME_SEAM_HOOK(ShakeCamera);
            GAME_SEAM_HOOK(PlaceWorldToRectPoint);
            GAME_SEAM_HOOK(SetTaskCardsVisible);
            GAME_SEAM_HOOK(PlayToolUse);
            GAME_SEAM_HOOK(PlayHealPlayerCharacter);
            GAME_SEAM_HOOK(PlayStepHaptic);
            GAME_SEAM_HOOK(PlaySfx);
            GAME_SEAM_HOOK(GameCameraTransform);
            GAME_SEAM_HOOK(RunLevel);
            GAME_SEAM_HOOK(TryShowStartReverie);
            GAME_SEAM_HOOK(PlayTrapHit);
            GAME_SEAM_HOOK(PlayArrowHit);
            GAME_SEAM_HOOK(PlayHitAttack);
            GAME_SEAM_HOOK(PlayCreateProjectile);
            GAME_SEAM_HOOK(AnyActiveEnemy);
            GAME_SEAM_HOOK(ToolBoostOffers);
            GAME_SEAM_HOOK(TrackPlayerKill);
            GAME_SEAM_HOOK(TrackRaidRevive);
            GAME_SEAM_HOOK(TrackRaidFailed);
            GAME_SEAM_HOOK(TrackBossFailed);
            GAME_SEAM_HOOK(IsBoss);
            GAME_SEAM_HOOK(ShowRevivePlayerScreen);
            GAME_SEAM_HOOK(StoreCaveEnemySet);
            GAME_SEAM_HOOK(StoreCaveResourceEmitters);
            GAME_SEAM_HOOK(SetReadyToCollect);
            GAME_SEAM_HOOK(SetToolPower);
            GAME_SEAM_HOOK(SetBagLimit);
            GAME_SEAM_HOOK(PlayDeathSound);
            GAME_SEAM_HOOK(PlayDeathLoop);
            GAME_SEAM_HOOK(RestartLevel);
            GAME_SEAM_HOOK(CreateAttachedVfx);
            GAME_SEAM_HOOK(ReturnVfx);
            GAME_SEAM_HOOK(StartContinuousHaptic);
            GAME_SEAM_HOOK(StopContinuousHaptic);
            GAME_SEAM_HOOK(SetCameraTarget);
            GAME_SEAM_HOOK(ToggleFastTravelMap);
            GAME_SEAM_HOOK(EnemyTypeName);
            GAME_SEAM_HOOK(CreateAbilityAttack);
            GAME_SEAM_HOOK(PlayAbilityAttack);
        });
    Describe<AnimalServices, IslandAnimalServices>(
        visit, "src/production/animals/animal_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(GetHuntEventResources);
            GAME_SEAM_HOOK(ShowAnimalMessage);
            GAME_SEAM_HOOK(HideAnimalMessage);
            GAME_SEAM_HOOK(PlayGetAnimalFeedback);
            GAME_SEAM_HOOK(PlayHuntFeedback);
            GAME_SEAM_HOOK(InitializeSkipHandler);
            GAME_SEAM_HOOK(ReleaseSkipHandler);
        });
    Describe<DropServices, IslandDropServices>(
        visit, "src/production/drop_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(PlayChestOpenedFeedback);
            GAME_SEAM_HOOK(GetEnemyEventResources);
            GAME_SEAM_HOOK(IsMineKeyWanted);
            GAME_SEAM_HOOK(ShowMineKeyPreview);
            GAME_SEAM_HOOK(FocusMineEntrance);
        });
    Describe<ProductionServices, IslandProductionServices>(
        visit, "src/production/production_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(IsToolBoostActive);
            GAME_SEAM_HOOK(IsAnimalFormActive);
            GAME_SEAM_HOOK(ShowInfoBubble);
            GAME_SEAM_HOOK(HideInfoBubble);
            GAME_SEAM_HOOK(IsContainerScreenOpen);
            GAME_SEAM_HOOK(ShowContainerScreen);
            GAME_SEAM_HOOK(CloseContainerScreen);
            GAME_SEAM_HOOK(ShowInterstitial);
            GAME_SEAM_HOOK(TrackBuild);
            GAME_SEAM_HOOK(TrackGameEventCharacterOrderAvailable);
            GAME_SEAM_HOOK(GameEventCharacterOrderCooldownSkip);
            GAME_SEAM_HOOK(TrackGameEventCharacterCreatedOrder);
            GAME_SEAM_HOOK(TrackGameEventCharacterCompleteOrder);
            GAME_SEAM_HOOK(TrackBigMonumentStageCompleted);
            GAME_SEAM_HOOK(PlayBuildBuildingFeedback);
            GAME_SEAM_HOOK(PlayResourceFeedback);
            GAME_SEAM_HOOK(PlayPutAnimalFeedback);
            GAME_SEAM_HOOK(CreateTransfer);
            GAME_SEAM_HOOK(DropChestOffer);
            GAME_SEAM_HOOK(ChestOfferDropChance);
            GAME_SEAM_HOOK(PlayerPosition);
            GAME_SEAM_HOOK(IslandReceivers);
            // The row carries this text exactly as the class spells it. A new spelling has to be
            // made in the seam, in any override and here together, and it changes what code that
            // matches rows by name must look for.
            GAME_SEAM_HOOK(MultyStageBuildingCompleted);
            GAME_SEAM_HOOK(ActiveGameEventId);
            GAME_SEAM_HOOK(ActiveGameEventIsland);
            GAME_SEAM_HOOK(AddGameEventPassPoints);
            GAME_SEAM_HOOK(InvokeGameEventPassLevelChanged);
            GAME_SEAM_HOOK(IsMissionCompleted);
            GAME_SEAM_HOOK(CurrentLevel);
            GAME_SEAM_HOOK(IsCurrentMissionReceiver);
            GAME_SEAM_HOOK(CreateSearchButton);
            GAME_SEAM_HOOK(LogProductPurchase);
            GAME_SEAM_HOOK(CreateVfx);
            GAME_SEAM_HOOK(TryDropEmitterOffer);
            GAME_SEAM_HOOK(GetEmitterEventResources);
            GAME_SEAM_HOOK(GetPickupEventResources);
            GAME_SEAM_HOOK(OnResourceExhausted);
            GAME_SEAM_HOOK(IsDeconstructionMode);
            GAME_SEAM_HOOK(UninstallConstruction);
            GAME_SEAM_HOOK(PlayResourceFarmFeedback);
        });
    // The only entry that an install skips: InstallShippedServices leaves the seam as it finds it,
    // so these rows report WorldResourcePickups as current only once the component types have set
    // it. An uninstall does reset the seam, and a later InstallShippedServices on its own does not
    // bring the answer back; whatever set it has to run again.
    Describe<ResourcePickups, WorldResourcePickups>(
        visit, "src/production/resource_pickups.h", Install::No, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(CreateSet);
            GAME_SEAM_HOOK(CreateDrop);
            GAME_SEAM_HOOK(SetCollectMask);
            GAME_SEAM_HOOK(SetPlacement);
            GAME_SEAM_HOOK(CreateEquipment);
            GAME_SEAM_HOOK(CreateHealth);
            GAME_SEAM_HOOK(CreateBlueprint);
            GAME_SEAM_HOOK(CreateDistributedSet);
        });
    // IslandSaveServices is installed as a whole, yet a hook that it does not override still runs
    // the body in GameSaveServices. With a seam this wide the declaring class in each row is the
    // quick way to find those. A hook left pure virtual would not get that far: the answer would
    // be abstract, and Describe could not create it.
    Describe<GameSaveServices, IslandSaveServices>(
        visit, "src/save/game_save_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(IsPublisherSdkInitialized);
            GAME_SEAM_HOOK(TrackEvent);
            GAME_SEAM_HOOK(HasServicesAccount);
            GAME_SEAM_HOOK(SetAccountDisplayName);
            GAME_SEAM_HOOK(HasClansManager);
            GAME_SEAM_HOOK(UpdateMyClanName);
            GAME_SEAM_HOOK(IsResourceRequestUnique);
            GAME_SEAM_HOOK(SyncUserMetadata);
            GAME_SEAM_HOOK(SetHudCurrency);
            GAME_SEAM_HOOK(AutoShowTicketsStore);
            GAME_SEAM_HOOK(AutoShowTicketsStoreDelay);
            GAME_SEAM_HOOK(IsLevelLoaded);
            GAME_SEAM_HOOK(IsBattleZone);
            GAME_SEAM_HOOK(HasGameSession);
            GAME_SEAM_HOOK(ShowStoreTicketsScreen);
            GAME_SEAM_HOOK(UtcNow);
            GAME_SEAM_HOOK(IsIntroSceneLoaded);
            GAME_SEAM_HOOK(ForceToolOffer);
            GAME_SEAM_HOOK(IsMineMiniGameAvailable);
            GAME_SEAM_HOOK(DeviceUtcNow);
            GAME_SEAM_HOOK(LevelUp);
            GAME_SEAM_HOOK(TrackItem);
            GAME_SEAM_HOOK(TrackEnemyKill);
            GAME_SEAM_HOOK(TrackEquipmentItem);
            GAME_SEAM_HOOK(TrackEquipmentItemLoss);
            GAME_SEAM_HOOK(TrackIslandEvent);
            GAME_SEAM_HOOK(TrackTutorialQuest);
            GAME_SEAM_HOOK(TrackTutorialStep);
            GAME_SEAM_HOOK(TrackSdkTutorialStep);
            GAME_SEAM_HOOK(TrackExtraLevelStarted);
            GAME_SEAM_HOOK(TrackExtraLevelCompleted);
            GAME_SEAM_HOOK(TryTrackHomeTravelEvent);
            GAME_SEAM_HOOK(TrackIslandInfoEvent);
            GAME_SEAM_HOOK(TrackIslandInEvent);
            GAME_SEAM_HOOK(TrackIslandQuestStepEvent);
            GAME_SEAM_HOOK(TrackSpecialQuestStarted);
            GAME_SEAM_HOOK(TrackSpecialQuestCompleted);
            GAME_SEAM_HOOK(TrackSpecialQuestStageStarted);
            GAME_SEAM_HOOK(TrackSpecialQuestStageCompleted);
            GAME_SEAM_HOOK(PrincessWasSaved);
            GAME_SEAM_HOOK(PortalStoneWasFount);
            GAME_SEAM_HOOK(TryAddNewBankProduct);
            GAME_SEAM_HOOK(LogGameEvent);
            GAME_SEAM_HOOK(AbilityChargeBonus);
            GAME_SEAM_HOOK(GameplayPower);
            GAME_SEAM_HOOK(IsVipActive);
            GAME_SEAM_HOOK(IsMinerVipActive);
            GAME_SEAM_HOOK(GetIslandResourceReceiver);
            GAME_SEAM_HOOK(MissionLevel);
            GAME_SEAM_HOOK(HasActiveLeaderboardMission);
            GAME_SEAM_HOOK(SyncFlagData);
            GAME_SEAM_HOOK(UpdateMyClanFlag);
            GAME_SEAM_HOOK(GetReadyLocalizedString);
            GAME_SEAM_HOOK(UploadGameSave);
            GAME_SEAM_HOOK(ShowLevelUpScreen);
            GAME_SEAM_HOOK(UnlockUpgrade);
            GAME_SEAM_HOOK(TryAddNewPacksOffer);
            GAME_SEAM_HOOK(TryAddNewPacksBundle);
            GAME_SEAM_HOOK(TryAddNewDailyProduct);
            GAME_SEAM_HOOK(TryAddNewPass);
            GAME_SEAM_HOOK(MarkStartedProductsAsNew);
            GAME_SEAM_HOOK(IapProductIdByBundleType);
            GAME_SEAM_HOOK(StoreRewardStepMissions);
            GAME_SEAM_HOOK(OfferResourcesCooldownSec);
            GAME_SEAM_HOOK(UpdatePassSourceStates);
            GAME_SEAM_HOOK(IsIslandLevelLoaded);
            GAME_SEAM_HOOK(ShowVipScreen);
            GAME_SEAM_HOOK(UpdateSeasonPassButtonView);
            GAME_SEAM_HOOK(SyncPassMissions);
            GAME_SEAM_HOOK(HasInterestingPassMissions);
            GAME_SEAM_HOOK(ShouldUseLocalTime);
            GAME_SEAM_HOOK(TryGetServerTime);
            GAME_SEAM_HOOK(IsDevelopmentBuild);
            GAME_SEAM_HOOK(ShowAlert);
            GAME_SEAM_HOOK(TrackSeasonOpen);
            GAME_SEAM_HOOK(TrackSeasonStarted);
            GAME_SEAM_HOOK(TrackSeasonPremiumPaid);
            GAME_SEAM_HOOK(TrackSeasonUnlockDay);
            GAME_SEAM_HOOK(TrackSeasonGetRewards);
            GAME_SEAM_HOOK(TrackFarmPassOpen);
            GAME_SEAM_HOOK(TrackFarmPassStarted);
            GAME_SEAM_HOOK(TrackFarmPassMissionOpen);
            GAME_SEAM_HOOK(TrackFarmPassPremiumPaid);
            GAME_SEAM_HOOK(TrackFarmPassMissionRefresh);
            GAME_SEAM_HOOK(TrackFarmPassMissionCompleted);
            GAME_SEAM_HOOK(TrackFarmPassMissionRewardClaimed);
            GAME_SEAM_HOOK(TrackFarmPassNewRank);
            GAME_SEAM_HOOK(IsNetworkReachable);
            GAME_SEAM_HOOK(CurrentLevelName);
            GAME_SEAM_HOOK(IsLevelClosedToFreePaidOffers);
            GAME_SEAM_HOOK(ActiveGameEventId);
            GAME_SEAM_HOOK(ActiveGameEventMinutesLeft);
            GAME_SEAM_HOOK(RenewLotteryField);
            GAME_SEAM_HOOK(CurrentClanName);
        });
    Describe<GameEventLogServices, IslandGameEventLogServices>(
        visit, "src/devconsole/debug/game_event_log_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(CurrentMissionLevelName);
        });
    Describe<Regatta::RegattaContext, Regatta::RegattaManagerContext>(
        visit, "src/regatta/regatta_context.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(AccountId);
            GAME_SEAM_HOOK(ActiveMission);
        });
    // The seam is written with its area's namespace and the answer without one, but ClassName cuts
    // both down, so the rows show ClansServices and IslandClansServices. Code that looks for this
    // seam in the list must use the bare name.
    Describe<Clans::ClansServices, IslandClansServices>(
        visit, "src/clans/clans_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(IsGameReady);
            GAME_SEAM_HOOK(IsMissionCompleted);
            GAME_SEAM_HOOK(CurrentMissionId);
            GAME_SEAM_HOOK(HasServicesClient);
            GAME_SEAM_HOOK(IsChatScreenOpen);
            GAME_SEAM_HOOK(SignedInAccount);
            GAME_SEAM_HOOK(SubscribeAccountChanged);
            GAME_SEAM_HOOK(CreateDataProvider);
            GAME_SEAM_HOOK(DownloadContentInBackground);
            GAME_SEAM_HOOK(WaitForContent);
            GAME_SEAM_HOOK(OpenClansScreen);
            GAME_SEAM_HOOK(OpenClanUserInfoScreen);
            GAME_SEAM_HOOK(LoadUserData);
            GAME_SEAM_HOOK(IsProfanityFilterReady);
            GAME_SEAM_HOOK(IsRegattaActive);
            GAME_SEAM_HOOK(IsClanCompetingInRegatta);
            GAME_SEAM_HOOK(IsParticipatingInRegatta);
            GAME_SEAM_HOOK(ValidateMyCloudProfile);
            GAME_SEAM_HOOK(IsStoryDialogAvailable);
            GAME_SEAM_HOOK(ShowStoryDialog);
        });
    Describe<MedalsServices, IslandMedalsServices>(
        visit, "src/social/medals_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(IsGrantingPossible);
            GAME_SEAM_HOOK(ShowCollectionScreen);
            GAME_SEAM_HOOK(ShowGrantScreen);
            GAME_SEAM_HOOK(SyncProfile);
            GAME_SEAM_HOOK(TrackMedalEvent);
            GAME_SEAM_HOOK(TrackMedalWindowOpen);
        });
    Describe<IMonumentServices, IslandMonumentServices>(
        visit, "src/settings/monument_settings.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            // BuildingsServices has a hook of this name, and BuildingScreens has
            // TrackMonumentBuildOrUpgrade like the one below. Overriding those does not affect
            // this seam: IslandMonumentServices is asked here, whatever the building answers do,
            // unless it passes the call on itself.
            GAME_SEAM_HOOK(NotEnoughSomething);
            GAME_SEAM_HOOK(LogDevEvent);
            GAME_SEAM_HOOK(TrackMonumentBlueprintPurchase);
            GAME_SEAM_HOOK(TrackMonumentBuildOrUpgrade);
        });
    Describe<GameplayDataServices, IslandGameplayDataServices>(
        visit, "src/world/gameplay_data_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(ApplyBoostStats);
            GAME_SEAM_HOOK(SubscribeBoostRecalculationEvent);
            GAME_SEAM_HOOK(RecalculateBoosts);
            GAME_SEAM_HOOK(ValidateSave);
            GAME_SEAM_HOOK(InitializeUpgradeController);
            GAME_SEAM_HOOK(GameEventsController);
        });
    Describe<LocationSetupServices, IslandLocationSetupServices>(
        visit, "src/world/location_setup_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(StopSeaRollen);
            GAME_SEAM_HOOK(MoveCameraToPosition);
            GAME_SEAM_HOOK(SetCameraBackgroundColor);
            GAME_SEAM_HOOK(StopFocusRoutine);
            GAME_SEAM_HOOK(NewIslandWasLoaded);
            GAME_SEAM_HOOK(CreatePlayerCharacter);
            GAME_SEAM_HOOK(AddDefaultOfflineWorker);
            GAME_SEAM_HOOK(UnlockUpgrade);
            GAME_SEAM_HOOK(LoadMissionsForCurrentLevel);
            GAME_SEAM_HOOK(LinkExistedMissionsToTheCurrentLevel);
            GAME_SEAM_HOOK(LoadQuestMissionForCurrentLevel);
            GAME_SEAM_HOOK(OfferControllersLevelLoaded);
            GAME_SEAM_HOOK(ShowArenaTimer);
            GAME_SEAM_HOOK(UnlinkCurrentMission);
            // Named a little differently from DownloadContentInBackground, which
            // SessionLevelServices and ClansServices have. The three belong to separate seams and
            // are answered by separate classes, so an override in one does not serve the others.
            GAME_SEAM_HOOK(DownloadInBackground);
        });
    Describe<LocationVisitServices, IslandLocationVisitServices>(
        visit, "src/world/location_visit_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(IsBossFightStarted);
            GAME_SEAM_HOOK(TrackIslandEvent);
            GAME_SEAM_HOOK(RaidIslandOpen);
            GAME_SEAM_HOOK(ActiveEventMusic);
            GAME_SEAM_HOOK(RemoveQuestNPCPointsDuplicates);
            GAME_SEAM_HOOK(ClearNPCPoints);
            GAME_SEAM_HOOK(CreateEventToolPickup);
            GAME_SEAM_HOOK(CaveEnemySpawnPointCount);
            GAME_SEAM_HOOK(TrackDungeon);
            GAME_SEAM_HOOK(ArenaWaveNumber);
            GAME_SEAM_HOOK(OnLocationExit);
            GAME_SEAM_HOOK(FollowPlayerCharacterLife);
        });
    Describe<GameEventPreviewPets, IslandGameEventPreviewPets>(
        visit, "src/events_ui/game_event_preview_pets.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(SeatRider);
            GAME_SEAM_HOOK(CreatePet);
        });
    Describe<GameEventRewardScreens, IslandGameEventRewardScreens>(
        visit, "src/events/game_event_reward_screens.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(ShowStorePreview);
            GAME_SEAM_HOOK(ShowChestLoot);
            GAME_SEAM_HOOK(ShowRewardsLoot);
            GAME_SEAM_HOOK(PlayBackpackEquipShow);
            GAME_SEAM_HOOK(ShowExchangeScreen);
            GAME_SEAM_HOOK(FlyGivenResources);
        });
    // All three names here also stand in GameEventRewardScreens above, and ShowChestLoot comes
    // once more in MineMiniGameScreens below. The seams still need an answer each, since
    // SetCurrent takes an object of its own seam. When a shared screen changes, look at each of
    // these answers.
    Describe<FacadeStoreScreens, IslandFacadeStoreScreens>(
        visit, "src/offers/themed_store/facade_store_screens.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(ShowChestLoot);
            GAME_SEAM_HOOK(ShowStorePreview);
            GAME_SEAM_HOOK(ShowExchangeScreen);
        });
    Describe<GameEventScreens, IslandGameEventScreens>(
        visit, "src/events/game_event_screens.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(ShowMainScreen);
            GAME_SEAM_HOOK(IsMainScreenOpen);
            GAME_SEAM_HOOK(IsMainScreenOpenedByGame);
            GAME_SEAM_HOOK(CloseMainScreen);
            GAME_SEAM_HOOK(ShowEndedScreen);
            GAME_SEAM_HOOK(IsEndedScreenOpen);
            GAME_SEAM_HOOK(ShowForcedCompletionScreen);
            GAME_SEAM_HOOK(IsForcedCompletionScreenOpen);
            GAME_SEAM_HOOK(ShowGoldenTicketScreen);
            GAME_SEAM_HOOK(IsGoldenTicketScreenOpen);
            GAME_SEAM_HOOK(ShowInfoScreen);
            GAME_SEAM_HOOK(ShowSuperPremiumPopup);
        });
    Describe<GameEventMiniGames, IslandGameEventMiniGames>(
        visit, "src/events/game_event_mini_games.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(AvailableLotterySteps);
        });
    Describe<MineAnalyticsServices, MineMiniGameAnalytics>(
        visit, "src/save/mine_analytics_services.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(TrackMiniGameAvailable);
            GAME_SEAM_HOOK(TrackMiniGameStart);
            GAME_SEAM_HOOK(TrackMiniGameSessionStart);
            GAME_SEAM_HOOK(TrackMiniGameSessionEnd);
            GAME_SEAM_HOOK(TrackMiniGameToolsUse);
            GAME_SEAM_HOOK(TrackMiniGameResourceShow);
            // This name and the next have Minigame with a small g, while the other rows of the
            // entry have MiniGame. The macro needs the exact identifier, and a search for
            // TrackMiniGame that heeds case passes over these two.
            GAME_SEAM_HOOK(TrackMinigameToolsBuyShow);
            GAME_SEAM_HOOK(TrackMinigameToolsBuy);
            GAME_SEAM_HOOK(TrackMiniGameChestShow);
            GAME_SEAM_HOOK(TrackMiniGameChestTap);
            GAME_SEAM_HOOK(TrackMiniGameOpenChest);
            GAME_SEAM_HOOK(TrackMiniGameOpenProgressChest);
        });
    Describe<MineMiniGameFeedbacks, IslandMineMiniGameFeedbacks>(
        visit, "src/minigames/mine/mine_mini_game_feedbacks.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(PlayDrillUse);
            GAME_SEAM_HOOK(StopDrillUse);
            GAME_SEAM_HOOK(PlayExplosion);
            GAME_SEAM_HOOK(PlayFieldMotion);
            GAME_SEAM_HOOK(PlayEntranceOpen);
        });
    Describe<Lottery::LotteryFeedbacks, IslandLotteryFeedbacks>(
        visit, "src/minigames/lottery/lottery_feedbacks.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(PlaySoftImpact);
            GAME_SEAM_HOOK(PlayFieldCellUnlocked);
            GAME_SEAM_HOOK(PlayLineUnlocked);
        });
    // A new seam goes in as one more entry of this form. Both its classes must be fully defined by
    // then, for the base class check and for creating the answer, so their headers have to be
    // included above. List a seam once only: a second entry would install over the first, leaving
    // the later answer in place, and would add its hooks to the list again.
    Describe<MineMiniGameScreens, IslandMineMiniGameScreens>(
        visit, "src/minigames/mine/mine_mini_game_screens.h", Install::Yes, [](auto& table) {
            using Answer = typename std::remove_reference_t<decltype(table)>::Answer;
            GAME_SEAM_HOOK(ShowChestLoot);
        });
}

#undef GAME_SEAM_HOOK
#undef GAME_SEAM_HOOK_OF

}  // namespace

// Replaces whatever the seams hold without asking, apart from the entry marked Install::No. A test
// that wants its own answer for one seam has to set it after this call, or the shipped one takes
// its place. Calling it twice is allowed: plain pointer seams get the same static object again,
// and the others get a new one.
void InstallShippedServices() {
    VisitSeams({});
}

// Resets each seam in the table no matter who set it, so an answer that a test put in by itself
// goes as well. The seams are reset in the order of the table, not in reverse, so an answer
// destroyed on the way finds the seams above it already reset.
void UninstallShippedServices() {
    VisitSeams({.uninstall = true});
}

// Builds a new list on each call and changes no seam. To see the shipped answers in the last
// column, call InstallShippedServices first, with the component types registered for the resource
// pickups; the other four columns are the same either way.
std::vector<SeamHook> ShippedSeamHooks() {
    std::vector<SeamHook> hooks;
    // The pass only borrows the address of the local vector, and it is done with it before the
    // vector is returned.
    VisitSeams({.hooks = &hooks});
    return hooks;
}

}  // namespace Game
