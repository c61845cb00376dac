/*
 * Turns a ScreenRequest, a screen name with text parameters, into a typed screen and records it so
 * that it can be found and closed by that name. ShowScreen converts the texts and calls Open,
 * which enters the name in the shared Opened record before showing the screen; callbacks given to
 * the screen then store how to close it and remove the entry once it has closed. IsScreenOpen and
 * CloseScreen read that record. The remaining methods pass calls on to the mines, arenas, dungeons
 * and event log without touching it.
 */
#include "bootstrap/island_building_screens.h"

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "bootstrap/island_research_lab_answers.h"
#include "bootstrap/island_scene_search.h"
#include "bootstrap/pass_reward_sources.h"
#include "buildings/gems_mine_upgrade_screen.h"
#include "buildings/shop_screen.h"
#include "buildings/trade_port_info_screen.h"
#include "buildings/upgrade_home_screen.h"
#include "buildings/upgrade_screen.h"
#include "devconsole/debug/game_event_log.h"
#include "events/game_event_reward_sources.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "hero_screens/afk_raid/afk_raid_screen.h"
#include "hero_screens/backpacks/backpack_resources_screen.h"
#include "hero_screens/exchange_screens.h"
#include "hero_screens/items_upgrade_screen.h"
#include "hero_screens/raid_hub/glyph_info_screens.h"
#include "hero_screens/raid_hub/hero_raid_screens.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "hero_screens/raid_hub/items_ascension_screen.h"
#include "hero_screens/raid_hub/items_descension_screen.h"
#include "hero_screens/raid_hub/raid_shop_screens.h"
#include "hero_screens/raid_hub/sphere_reborn_screen.h"
#include "hero_screens/raid_hub/spheres_merge_screen.h"
#include "hero_screens/raid_hub/spheres_store_screen.h"
#include "island_screens/map_screen.h"
#include "island_screens/monument_blueprint_screen.h"
#include "island_screens/museum_screen.h"
#include "island_screens/research_lab_screen.h"
#include "island_screens/resource_exchanger_screen.h"
#include "island_screens/trade_port_upgrade_screen.h"
#include "meta_screens/dungeons/dungeon_data.h"
#include "meta_screens/dungeons/dungeon_selection_screen.h"
#include "meta_screens/flags/havenloft_screen.h"
#include "missions/guidance/not_enough.h"
#include "platform/runtime/enum_traits.h"
#include "production/special_resource_mine.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "settings/game_settings.h"
#include "settings/iap_store_settings.h"
#include "settings/seeded_random.h"
#include "store/helpers/bundle_offers_helper.h"
#include "store/remote_offers/resource_offer_screen.h"
#include "store/remote_offers/starter_pack_screen.h"
#include "store/remote_offers/store_bundle_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

// By screen name: the closing of the screen, set once it has opened, and whether it was asked
// to close before that. `serial` tells a screen from a later one of the same name.
struct IslandBuildingScreens::Opened {
    struct Screen {
        int serial = 0;
        // Empty until the screen has been shown, which is how CloseScreen tells a screen still
        // opening from an open one.
        std::function<void()> close;
        // Set by CloseScreen while `close` is still empty; Shown reads it when the screen appears.
        bool closeWhenShown = false;
    };

    // Keyed by the requested name, so a name has at most one entry. The transparent comparison
    // lets `find` and `contains` take a string_view without building a string.
    std::map<std::string, Screen, std::less<>> screens;
    // The last number given out. It is raised before use, so the first screen gets 1 and the 0 of
    // a fresh entry matches no opened screen.
    int serial = 0;
};

namespace {

using Opened = IslandBuildingScreens::Opened;
using Parameters = ScreenRequest::Parameters;

// The request's text of `name`; empty when it has none.
std::string Text(const Parameters& parameters, std::string_view name) {
    // The first match wins should a name appear twice.
    for (const auto& [key, value] : parameters) {
        if (key == name) {
            return value;
        }
    }
    // Callers cannot tell a missing name from an empty value, so each flag picks its own default
    // by what it compares with: a missing "IsBlackMarket" is not "true" and means no, a missing
    // "IsHintsAvailable" is not "false" and means yes.
    return {};
}

// The resource types of `name`'s text, separated by spaces; unknown names are left out.
std::vector<ResourceType> Types(const Parameters& parameters, std::string_view name) {
    std::vector<ResourceType> types;
    std::istringstream words(Text(parameters, name));
    // Order and repeats are kept: of three words whose second is unknown, the first and third come
    // back in that order. A missing text holds no words and gives an empty list.
    for (std::string word; words >> word;) {
        if (const auto type = Runtime::TryParseEnum<ResourceType>(word)) {
            types.push_back(*type);
        }
    }
    return types;
}

// The enum of `name`'s text; `fallback` when missing or unknown.
template <class E>
E Enum(const Parameters& parameters, std::string_view name, E fallback) {
    // A missing text arrives as an empty string and takes the same path as an unknown name, so an
    // UpgradeScreen request without "UpgradeType" gets UpgradeType::None.
    return Runtime::TryParseEnum<E>(Text(parameters, name)).value_or(fallback);
}

// The hub place a raid-hub screen's result names for its opener, 1 for a bought store bundle,
// starter pack or resource offer; 0 for any other result.
template <class TResult>
int ClosedResult(const TResult& result) {
    // Chosen at compile time, because the result types differ: with an ordinary `if`, each of them
    // would need a `Purchased`, a `Bought` and a conversion to int for the template to compile.
    if constexpr (std::is_same_v<TResult, ResourceHintResult>) {
        return static_cast<int>(result);
    } else if constexpr (std::is_same_v<TResult, StoreBundleScreenResult>) {
        return result.Purchased ? 1 : 0;
    } else if constexpr (
        std::is_same_v<
            TResult,
            StarterPackScreenResult> || std::is_same_v<TResult, ResourceOfferScreenResult>) {
        return result.Bought ? 1 : 0;
    } else {
        (void)result;
        return 0;
    }
}

// The entry of one opened screen, found again by its serial when the screen has opened or
// closed (a later screen of the same name takes the entry over).
class OpenedBuildingScreen {
public:
    OpenedBuildingScreen(const std::shared_ptr<Opened>& opened, const std::string& name)
        : _opened(opened)
        , _name(name)
        , _serial(++opened->serial) {
        Opened::Screen& entry = opened->screens[name];
        // Clears what an earlier screen of this name left behind. Without this, its close function
        // or a pending close request would be applied to the new screen.
        entry = Opened::Screen{};
        entry.serial = _serial;
    }

    // Stores how to close the screen, now that there is one. Nothing is stored when the record is
    // gone or a later screen has taken the name.
    void Shown(std::function<void()> close) const {
        const std::shared_ptr<Opened> kept = _opened.lock();
        if (Opened::Screen* entry = kept ? EntryIn(*kept) : nullptr) {
            entry->close = std::move(close);
            if (entry->closeWhenShown) {
                entry->close();
            }
        }
    }

    // Removes the entry only if it is still this screen's own. If "MapScreen" is opened as number
    // 1 and again as number 2, the closing of the first finds number 2 under the name and leaves
    // it there.
    void Closed() const {
        const std::shared_ptr<Opened> kept = _opened.lock();
        if (kept && EntryIn(*kept) != nullptr) {
            kept->screens.erase(_name);
        }
    }

private:
    // The pointer leads into the map and holds only until the entry is erased, so it is looked up
    // again for each use and not stored.
    Opened::Screen* EntryIn(Opened& opened) const {
        auto found = opened.screens.find(_name);
        return found != opened.screens.end() && found->second.serial == _serial ? &found->second
                                                                                : nullptr;
    }

    // Weak, because copies of this object live in the screen's callbacks, which may run after
    // IslandBuildingScreens is destroyed. The lock then fails and the bookkeeping is skipped.
    std::weak_ptr<Opened> _opened;
    std::string _name;
    int _serial;
};

// Opens a `TScreen` with `parameters` as the screen `name`, remembered until it has closed; from
// the scene `sceneName` when the type has several, else from its own.
template <class TScreen, class TParameters>
void Open(const std::shared_ptr<Opened>& opened, const std::string& name, TParameters parameters,
          BuildingScreens::ClosedCallback closed, std::string sceneName = {}) {
    // Made before Show, so that IsScreenOpen already answers true and CloseScreen has an entry to
    // mark while the screen is still opening.
    const OpenedBuildingScreen entry(opened, name);
    TScreen::Show(
        std::move(sceneName), std::move(parameters),
        [entry, closed = std::move(closed)](const auto& result) {
            // The entry goes first, so that the record no longer counts this screen as open when
            // the opener's callback runs and perhaps asks for the same name again.
            entry.Closed();
            // An opener that does not care about the result may pass an empty callback, and
            // calling an empty std::function would throw.
            if (closed) {
                closed(ClosedResult(result));
            }
        },
        false, {},
        [entry](TScreen& screen) {
            // The screen is checked when the function is called, not when it is stored, since
            // CloseScreen may use it much later. A reference that has become null or a screen no
            // longer active is left alone.
            entry.Shown([shown = Engine::Ref<TScreen>::From(&screen)] {
                if (shown && shown->IsActive()) {
                    shown->Close();
                }
            });
        });
}

}  // namespace

// Shared, so that the callbacks of opened screens can watch the record through weak pointers. Once
// this object is gone they skip the record but still call the opener's `closed`.
IslandBuildingScreens::IslandBuildingScreens() : _opened(std::make_shared<Opened>()) {}

IslandBuildingScreens::~IslandBuildingScreens() = default;

// Picks the screen type by exact name and fills its parameters from the request's texts; bad or
// missing texts fall back to defaults instead of failing. A new screen needs its own branch here,
// placed before the final `else`. `closed` is moved into the one Open call of the branch taken, so
// it must not be used after that.
bool IslandBuildingScreens::ShowScreen(const ScreenRequest& request, ClosedCallback closed) {
    const Parameters& parameters = request.parameters;
    const std::string& name = request.screen;
    if (name == "UpgradeScreen") {
        UpgradeScreenParameters upgrade;
        upgrade.Id = Text(parameters, "Id");
        upgrade.UpgradeType = Enum(parameters, "UpgradeType", UpgradeType::None);
        upgrade.ScreenType = Enum(parameters, "ScreenType", UpgradeScreenTriggerType::Default);
        upgrade.HouseId = Text(parameters, "HouseId");
        Open<UpgradeScreen>(_opened, name, std::move(upgrade), std::move(closed));
    } else if (name == "UpgradeHomeScreen") {
        Open<UpgradeHomeScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                std::move(closed));
    } else if (name == "ShopScreen") {
        // Only the exact text "true" asks for the black market; a missing or differently written
        // value opens the ordinary shop.
        Open<ShopScreen>(
            _opened, name,
            ShopScreenParameters{.IsBlackMarket = Text(parameters, "IsBlackMarket") == "true"},
            std::move(closed));
    } else if (name == "ItemsUpgradeScreen") {
        Open<ItemsUpgradeScreen>(_opened, name, ItemsUpgradeScreen::Input{}, std::move(closed));
    } else if (name == "TradePortInfoScreen") {
        Open<TradePortInfoScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                  std::move(closed));
    } else if (name == "TradePortUpgradeScreen") {
        Open<TradePortUpgradeScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                     std::move(closed));
    } else if (name == "ResourceExchangerScreen") {
        Open<ResourceExchangerScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                      std::move(closed));
    } else if (name == "GemsMineUpgradeScreen") {
        GemsMineUpgradeScreen::Input input;
        input.Resource = Enum(parameters, "Resource", ResourceType::None);
        Open<GemsMineUpgradeScreen>(_opened, name, std::move(input), std::move(closed));
    } else if (name == "ExchangeScreen") {
        // With neither text given, the list of types is empty and the type to convert is Money.
        ExchangeScreenParameters exchange;
        exchange.ResourceTypes = Types(parameters, "ResourceTypes");
        exchange.ResourceTypeToConvert =
            Enum(parameters, "ResourceTypeToConvert", ResourceType::Money);
        Open<ExchangeScreen>(_opened, name, std::move(exchange), std::move(closed));
    } else if (name == "ExchangeShellScreen") {
        ExchangeShellScreenParameters change;
        change.ResourceTypes = Types(parameters, "ResourceTypes");
        change.ResourceTypeToConvert =
            Enum(parameters, "ResourceTypeToConvert", ResourceType::Money);
        change.CaptionText = Text(parameters, "CaptionText");
        Open<ExchangeShellScreen>(_opened, name, std::move(change), std::move(closed));
    } else if (name == "MuseumScreen") {
        Open<MuseumScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{}, std::move(closed));
    } else if (name == "MonumentBlueprintScreen") {
        Open<MonumentBlueprintScreen>(
            _opened, name,
            MonumentBlueprintScreen::Parameters{
                .TargetMonumentType = Enum(parameters, "TargetMonumentType", MonumentType::None)},
            std::move(closed));
    } else if (name == "AfkRaidScreen") {
        // One at a time: the raider's floating button asks again while the screen is open.
        if (!IsScreenOpen(name)) {
            Open<AfkRaidScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                std::move(closed));
        }
    } else if (name == "ResearchLabScreen") {
        Open<ResearchLabScreen>(
            _opened, name,
            ResearchLabScreen::Parameters{ResearchLabBlueprintsOf(Text(parameters, "Blueprints"))},
            std::move(closed));
    } else if (name == "MapScreen") {
        Open<MapScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{}, std::move(closed));
    } else if (name == "BackpackResourcesScreen") {
        // Left empty when the text is missing or unknown, so the screen receives no tab at all,
        // where Enum would have had to name a fallback.
        std::optional<BackpackResourcesParameters> tab;
        if (const auto wanted =
                Runtime::TryParseEnum<BackpackFilterType>(Text(parameters, "SwitchToTab"))) {
            tab = BackpackResourcesParameters{.SwitchToTab = *wanted};
        }
        Open<BackpackResourcesScreen>(_opened, name, tab, std::move(closed));
    } else if (name == "GlyphScreen") {
        // The first glyph found opens the notice without its find buttons.
        Open<GlyphScreen>(_opened, name,
                          GlyphScreenParameters{
                              .IsHintsAvailable = Text(parameters, "IsHintsAvailable") != "false"},
                          std::move(closed));
    } else if (name == "ItemsAscensionScreen") {
        Open<ItemsAscensionScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                   std::move(closed));
    } else if (name == "ItemsDescensionScreen") {
        Open<ItemsDescensionScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                    std::move(closed));
    } else if (name == "AscensionSpheresMergeScreen") {
        Open<AscensionSpheresMergeScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                          std::move(closed));
    } else if (name == "SphereRebornScreen") {
        Open<SphereRebornScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                 std::move(closed));
    } else if (name == "SpheresStoreScreen") {
        Open<SpheresStoreScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                 std::move(closed));
    } else if (name == HubResourceHintScreen::AscensionSpheresSceneName) {
        // One at a time: the hero screen's sphere cards each have an info button.
        if (!IsScreenOpen(name)) {
            // The name is passed a second time as the scene, because this screen type has several
            // scenes and its own default could be another one. Its ResourceHintResult reaches the
            // opener as a number through ClosedResult.
            Open<HubResourceHintScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                        std::move(closed), name);
        }
    } else if (name == "HeroRaidInfoScreen") {
        Open<HeroRaidInfoScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                 std::move(closed));
    } else if (name == "RaidHealShopScreen") {
        // One at a time: the stall's button asks again while its screen is open.
        if (!IsScreenOpen(name)) {
            Open<RaidHealShopScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                     std::move(closed));
        }
    } else if (name == DungeonSelectionScreen::SceneName) {
        if (!IsScreenOpen(name)) {
            Open<DungeonSelectionScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                         std::move(closed));
        }
    } else if (name == StoreBundleScreen::SceneName) {
        // A bundle trader's: the bundle by its kind's name, none when the catalogue has none.
        const IAPStoreSettings& store = GameSettings::Get().IAPStoreSettings();
        // A missing or unknown kind becomes None before the lookup; a null answer is handled below
        // like a screen already open.
        const IAPStoreBundleSettings* bundle =
            store.GetBundleSettings(Enum(parameters, "BundleSettings", IAPStoreBundleType::None));
        if (bundle == nullptr || IsScreenOpen(name)) {
            // Tells the caller that nothing was opened; `closed` is then not called.
            return false;
        }
        // The settings are copied into a shared object of the screen's own, so the screen does not
        // depend on how long the catalogue's pointer stays valid.
        Open<StoreBundleScreen>(
            _opened, name,
            StoreBundleScreen::Parameters{
                .BundleSettings = std::make_shared<const IAPStoreBundleSettings>(*bundle),
                .Source = Text(parameters, "Source")},
            std::move(closed));
    } else if (name == StarterPackScreen::SceneName) {
        // The starter-pack trader's, while the pack is on sale.
        if (!BundleOffersHelper::IsStarterPackOnSale() || IsScreenOpen(name)) {
            return false;
        }
        // Only the exact text "Game" names the game as initiator; anything else, a missing text
        // included, counts as the user.
        Open<StarterPackScreen>(_opened, name,
                                StarterPackScreen::Parameters{
                                    .ActionSource = Text(parameters, "Source"),
                                    .ActionInitiator = Text(parameters, "ActionInitiator") == "Game"
                                                           ? ActionInitiator::Game
                                                           : ActionInitiator::User},
                                std::move(closed));
    } else if (name == ResourceOfferScreen::SceneName) {
        // A resource offer trader's: the offer by its id, none when the catalogue has none.
        const IAPStoreResourceOfferSettings* offer =
            GameSettings::Get().IAPStoreSettings().GetResourceOfferSettings(
                Text(parameters, "Config"));
        // The offer is looked up before the open check, and both refusals look the same to the
        // caller: false, with no screen and no call to `closed`.
        if (offer == nullptr || IsScreenOpen(name)) {
            return false;
        }
        // Copied for the same reason as the store bundle above: the screen keeps its own offer,
        // not a pointer into the settings.
        Open<ResourceOfferScreen>(
            _opened, name,
            ResourceOfferScreen::Parameters{
                .Offer = std::make_shared<const IAPStoreResourceOfferSettings>(*offer),
                .Source = Text(parameters, "Source")},
            std::move(closed));
    } else if (name == "RaidOrbsShardsShopScreen") {
        if (!IsScreenOpen(name)) {
            Open<RaidOrbsShardsShopScreen>(_opened, name, Loomwork::UI::UntypedScreenValue{},
                                           std::move(closed));
        }
    } else {
        return false;
    }
    // Means that the name was recognised. The branches that check IsScreenOpen without returning
    // false also end here when the screen was already open; nothing new is shown then and `closed`
    // is not called.
    return true;
}

void IslandBuildingScreens::ShowFlagNameScreen(const FlagNameData& data, FlagNameCallback closed) {
    // Shown directly and not through Open, as its callback has a type of its own. It therefore
    // gets no entry, and CloseScreen does not find it by name.
    HavenloftScreen::Show(HavenloftScreen::SceneName, data, std::move(closed));
}

bool IslandBuildingScreens::IsScreenOpen(std::string_view screen) {
    // Covers screens from the moment they are requested, before the layout list below need contain
    // them.
    if (_opened->screens.contains(screen)) {
        return true;
    }
    // Screens opened by other code have no entry, so the live ones are also compared by the name
    // of their scene. Null references in the list are skipped.
    for (const auto& open : Loomwork::UI::UIScreenLayout::Screens()) {
        if (open && open->Scene().Name() == screen) {
            return true;
        }
    }
    return false;
}

// Acts only on screens opened through ShowScreen. A screen that IsScreenOpen found by its scene
// alone has no entry here and stays open.
void IslandBuildingScreens::CloseScreen(std::string_view screen) {
    auto found = _opened->screens.find(screen);
    if (found == _opened->screens.end()) {
        return;
    }
    if (found->second.close) {
        // Copied: the screen may close at once and take its entry with it.
        const std::function<void()> close = found->second.close;
        close();
    } else {
        // Still opening, so there is nothing to close yet; the wish is kept in the entry.
        found->second.closeWhenShown = true;
    }
}

std::vector<Engine::Ref<SpecialResourceMine>> IslandBuildingScreens::SpecialResourceMines() {
    return IslandScenes::FindAll<SpecialResourceMine>();
}

void IslandBuildingScreens::FocusOnMine(ResourceType type, HintCallback shown,
                                        HintCallback hidden) {
    NotEnough::FocusOn(NotEnough::HintType::Mine, type, 0, std::move(shown), std::move(hidden));
}

// Special raids count their arenas apart from the other modes. Without a caves area in the current
// save the index is 0 for both.
int IslandBuildingScreens::ArenaLevelIndex(EnemyLevelMode mode) {
    const std::shared_ptr<CavesArea> caves = CurrentSaveArea<CavesArea>();
    if (!caves) {
        return 0;
    }
    return mode == EnemyLevelMode::SpecialRaid ? caves->SpecialArenaLevelIndex()
                                               : caves->ArenaLevelIndex();
}

std::unique_ptr<RandomSource> IslandBuildingScreens::CreateArenaRandom(EnemyLevelMode mode) {
    // One index always picks the same arena.
    const int factor = mode == EnemyLevelMode::SpecialRaid ? 1 : 5;
    // The seed is the index times the factor: index 3 gives 3 for a special raid and 15 for any
    // other mode, while index 0 gives 0 for both. The index is widened before multiplying, so a
    // large one does not overflow int. Changing a factor changes which arena an index leads to.
    return std::make_unique<SeededRandom>(static_cast<std::uint64_t>(ArenaLevelIndex(mode))
                                          * factor);
}

void IslandBuildingScreens::ShowGemsMineLoot(ResourceType type, int amount,
                                             Engine::Vector2 iconPosition,
                                             std::function<void()> closed) {
    // Shown outside the record as well, with the mine's yield as a single resource entry and the
    // preview switched off. The lambda drops the screen's result, since the caller only wants to
    // know that it has closed.
    GemsMineLootScreen::Show(GemsMineLootScreen::Parameters{.IsPreviewEnabled = false,
                                                            .IsRewardsEnabled = true,
                                                            .MineIconPosition = iconPosition,
                                                            .Resources = {{type, amount}},
                                                            .LootChestTemplate = {},
                                                            .BuildingSkinTemplate = {}},
                             [closed = std::move(closed)](const auto&) {
                                 if (closed) {
                                     closed();
                                 }
                             });
}

void IslandBuildingScreens::AddDungeonVisit(const std::string& level) {
    // The namespace must be spelled out: inside this method the bare name finds the method itself,
    // which would call itself without end.
    Game::AddDungeonVisit(level);
}

bool IslandBuildingScreens::DungeonSelectionAvailable() {
    // Qualified for the same reason as in AddDungeonVisit.
    return Game::DungeonSelectionAvailable();
}

void IslandBuildingScreens::TrackDungeonSelection(bool isSkipped, int skipTime, int skipPrice,
                                                  bool isRandom) {
    // The analytics function gets floats, which hold whole numbers exactly up to 16,777,216;
    // larger times or prices may be rounded.
    UpdateDungeonSelectionAnalytics(isSkipped, static_cast<float>(skipTime),
                                    static_cast<float>(skipPrice), isRandom);
}

void IslandBuildingScreens::LogCrystalMineUpgrade(ResourceType type, UpgradeMineType upgrade) {
    // Logged as names and not as numbers, so reordering either enum leaves the log's text alone,
    // while renaming a value changes it.
    GameEventLog::Log(GameEventType::UpgradeCrystalMine, Runtime::EnumName(type),
                      Runtime::EnumName(upgrade));
}

}  // namespace Game
