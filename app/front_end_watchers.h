#pragma once

// The front end's watchers, one area each; the front end starts them in this order.

#include <string>
#include <vector>

#include "platform/engine/ref.h"

namespace Engine {
class Renderer;
class SceneObject;
struct Color;
struct Vector3;
}  // namespace Engine

namespace Engine::UI {
class Graphic;
class Image;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class ChestPreviewBubble;
class FrontEnd;
class GameEventStoreProduct;
class TeleportScreenMap;
class InventoryElement;
class ItemInfoSummary;

// "Wood 20, Gold 5": a chest preview bubble's cells, each its icon's name and its count.
std::string DescribeChestPreviewBubble(const ChestPreviewBubble& bubble);
// "ability firering_abname_key, attack_power_bonus_key "2"": a reward item's summary, its ability
// line's key, then each stat line's description key and value (front_end_themed_store.cc).
std::string DescribeItemInfoSummary(const ItemInfoSummary& summary);
// Whether a button is there and its object active: what a screen's line shows of it
// (front_end_live_events.cc).
[[nodiscard]] bool ButtonShown(const Engine::Ref<Loomwork::UI::LoomButton>& button);
// "store card spring_drops_wood_pack at (0, 0), 1x1, "Wood bundle", 3 left, price EasterEgg 2":
// a live event's store card, a sold-out one "locked" (front_end_live_events.cc).
std::string DescribeGameEventStoreCard(const GameEventStoreProduct& card);
// "'Site_Log', 'Site_Bark'": a renderer's shared materials by name, in slot order
// (front_end_hero.cc).
std::string QuotedMaterialNames(const Engine::Renderer& renderer);
// "white", "cyan", "red", else "0.45,0.90,0.30": a colour as a line shows it
// (front_end_leaderboards.cc).
std::string ColorName(const Engine::Color& color);
// The name of an image's picture, "none" without an image or a picture
// (front_end_meta_screens.cc).
std::string SpriteName(const Engine::UI::Image* image);
// "Logo, Decor": the names of the objects under `root`, "none" without any
// (front_end_leaderboards.cc).
std::string ChildNames(const Engine::Ref<Engine::SceneObject>& root);
// "the player pulls RaceList down past its top and lets go." (up past its end for a negative
// sign): a list's pull let go (front_end_leaderboards.cc).
std::string PullReleasedText(const std::string& listName, float sign);

// The loaded scenes other than screens, as they change.
void WatchScenes(FrontEnd& frontEnd);
// Screens as they open and close.
void WatchScreens(FrontEnd& frontEnd);
// The HUD: the player's counters (island level, XP, the bag's resources) and the session's
// buttons as they show and hide.
void WatchHud(FrontEnd& frontEnd);
// With the HUD widgets shown, their changes: the inventory button's counter and shakes, the
// store button's badge, the settlement-workers label.
void WatchHudWidgets(FrontEnd& frontEnd);
// The gamepad: the control scheme the player is on with the buttons whose glyphs show, and each
// button a gamepad button presses (front_end_gamepad.cc).
void WatchGamepad(FrontEnd& frontEnd);
// The HUD header after the start-up and each completed mission; the HUD columns' folding groups.
void WatchHeader(FrontEnd& frontEnd);
// The buttons that float over world objects, as they show and go.
void WatchWorldButtons(FrontEnd& frontEnd);
// The world's free resource offers and packs: what each offers, its taking, a pack's cooldown.
void WatchResourceOffers(FrontEnd& frontEnd);
// The VIP chest panel's ready state and countdown, and what each opening gave.
void WatchVipChest(FrontEnd& frontEnd);
// The reward popups as they show, with the amount each announces.
void WatchRewardPopups(FrontEnd& frontEnd);
// The themed stores: each store screen's cards as it opens and after a purchase, and each sale.
void WatchThemedStores(FrontEnd& frontEnd);
// The server offers' popups: what each shows, its last chance, what a purchase gave.
void WatchRemoteOffers(FrontEnd& frontEnd);
// The game camera: its fit to the screen, what it follows, its focus on points of interest and
// the purple arrow a tip puts over one.
void WatchCamera(FrontEnd& frontEnd);
// The skin each building's object view wears, when it changes.
void WatchBuildingSkins(FrontEnd& frontEnd);
void WatchWardrobe(FrontEnd& frontEnd);
// The farm house's rows, their prices and bought factories' upgrade levels.
void WatchFarmHouse(FrontEnd& frontEnd);
// The island house's level label.
void WatchHome(FrontEnd& frontEnd);
// The home's rooms: open or closed, their coverings, trash and stair, and the hero's room.
void WatchHomeRooms(FrontEnd& frontEnd);
// The home editor's open tab with its ticked buttons and its selected piece, and the pieces
// standing in the home's rooms.
void WatchHomeEditor(FrontEnd& frontEnd);
// The home shop's places (their product and price, countdown or empty stock) and the packs of
// home products lying about.
void WatchHomeShop(FrontEnd& frontEnd);
// The message dialogs as they open; at the run's end the clans' report: the manager's status,
// the clans' switches, the clan cache's file and record, the clan building's tutorial and the
// run's clan analytics events.
void WatchClans(FrontEnd& frontEnd);
// The clan flags in sight and the clan flag editor (front_end_clan_flags.cc).
void WatchClanFlags(FrontEnd& frontEnd);
// The clan race: its activation, season, availability, missions, held mission and card, its
// notifications and the HUD button's badge; the race's report at the run's end.
void WatchRegatta(FrontEnd& frontEnd);
// Particle effects, sounds and the haptic device's pulses as they play; with the feedback shown,
// also each effect of the sound manager with its duck type.
void WatchEffects(FrontEnd& frontEnd);
// Alerts and messages as they show and close.
void WatchAlerts(FrontEnd& frontEnd);
// The events the game reports to the publisher SDK, as it reports them.
void WatchAnalytics(FrontEnd& frontEnd);
// The ads: each completed impression with its placement, the banner, the count of watched
// interstitials as it grows.
void WatchAds(FrontEnd& frontEnd);
// The shore: boarding, sailing, fishing and landing; the hero's damage, death, restart and heal.
void WatchShore(FrontEnd& frontEnd);
// The island's offers: the bundle trader, the pets at their points and the tool offer stands.
void WatchOffers(FrontEnd& frontEnd);
// The animal-form offer screen and the hero turning into the animal and back
// (front_end_animal_forms.cc).
void WatchAnimalForms(FrontEnd& frontEnd);
// The farm's animals and sheds, the order stalls, the market's sales, the island's talks and
// the story dialogs' lines.
void WatchFarm(FrontEnd& frontEnd);
// What holes give as they are dug, the building sites, waiting and bought, the quests, and the
// fighters: the hero's swings, the dummies standing and breaking, the grenades thrown.
void WatchFight(FrontEnd& frontEnd);
// The settlement's houses, workers, yards and shell beaches, its library, and the trade port.
void WatchSettlement(FrontEnd& frontEnd);
// The player's progress between levels and sessions: the levels loaded and the trips between
// them, the hero's arrival, the time away credited, the passes' days, missions, claims and points
// and their screens' tracks.
void WatchProgress(FrontEnd& frontEnd);
// The mail inbox: what its syncs bring, the letters read and claimed, its counts.
void WatchMail(FrontEnd& frontEnd);
// The exchange stands' screens: the rows and the player's gems or shells they show, and each
// change of those.
void WatchExchanges(FrontEnd& frontEnd);

// The backpack offer and the backpack the hero carries.
void WatchBackpacks(FrontEnd& frontEnd);
// The pet screens, what they show and offer, and the save's pet records.
void WatchPetScreens(FrontEnd& frontEnd);
// The hero screen's summaries, slots and page; the item info screen's item, stats, price and
// level; the merge screen's shown group; equipment pickups lying, items collected, the weapon
// the hero's model shows and the per-island looks of the characters.
void WatchHeroScreens(FrontEnd& frontEnd);
// The hero screen's inventory pages: the materials page's cards as it opens and changes
// (front_end_inventory.cc).
void WatchInventoryPages(FrontEnd& frontEnd);
// The loot screen's cards as it opens and as a bonus replaces them (front_end_loot.cc).
void WatchLootScreens(FrontEnd& frontEnd);
// A reward card as the loot screens print it: an item's id, a backpack's id, "Wood 3"
// (front_end_loot.cc).
std::string RewardCardName(const Engine::SceneObject& card);
// The chest loot screen's chest, cards and phases, and what the storage received for it
// (front_end_chest_loot.cc).
void WatchChestLootScreens(FrontEnd& frontEnd);
// The gems mine's loot screen: its cards as they count up, and the player's storage of their
// types as it closes (front_end_gems_mine_loot.cc).
void WatchGemsMineLootScreens(FrontEnd& frontEnd);
// The idle raid's screen: its haul, state and timers (front_end_afk_raid.cc).
void WatchAfkRaidScreens(FrontEnd& frontEnd);
// The container chest's screen: its page's cells and both storages (front_end_container.cc).
void WatchContainerScreen(FrontEnd& frontEnd);
// The raid hub's item altars: the sphere altar's cards and merge, the ascension altar's
// items, price and guide, the descension altar's refund (front_end_raid_hub_items.cc).
void WatchRaidHubItemScreens(FrontEnd& frontEnd);
// A storage grid's cells in grid order, "Wood 10 (chosen), Stone 5; 3 locked"
// (front_end_container.cc).
std::string InventoryCells(const std::vector<Engine::Ref<InventoryElement>>& elements);
// The backpack's resources screen: its tab, cells, counter and drop button
// (front_end_backpack_resources.cc).
void WatchBackpackResourcesScreen(FrontEnd& frontEnd);
// The raid hub's heal and orb-shard stalls: their tiles' quantities, countdowns and availability
// (front_end_raid_shops.cc).
void WatchRaidShops(FrontEnd& frontEnd);
// The raid hub's glyph altar: its glyphs, selector and reward preview, and the arena's storage
// as it closes; the glyph info screen's find buttons (front_end_glyph_altar.cc).
void WatchGlyphAltar(FrontEnd& frontEnd);
// The raid hub's trader: its product cards and the counters of their prices
// (front_end_hub_trader.cc).
void WatchHubTrader(FrontEnd& frontEnd);
// The sphere rebirth screen, its draws and its result screen (front_end_sphere_rebirth.cc).
void WatchSphereRebirth(FrontEnd& frontEnd);
// The welcome-back screen's rows and whether its close gave them (front_end_welcome_back.cc).
void WatchWelcomeBack(FrontEnd& frontEnd);
// The result screen's parts as they come and go, and what its close gave
// (front_end_result_screen.cc).
void WatchResultScreen(FrontEnd& frontEnd);
// The special boss zones' fight-or-peace popup and their dialog records (front_end_boss_zone.cc).
void WatchBossZone(FrontEnd& frontEnd);
// The tutorial layer's shade and messages as they come and go (front_end_tutorial_layer.cc).
void WatchTutorialLayer(FrontEnd& frontEnd);
// The raid hub's dialogs: the hero raid's start dialog with its levels, its info screen.
void WatchRaidHubScreens(FrontEnd& frontEnd);
// The test levels' scene tools: the god-mode buttons' labels and modes, the potion button's
// count, the frame-rate label (front_end_scene_tools.cc).
void WatchSceneTools(FrontEnd& frontEnd);
// The revival screen: its offers as it opens, its countdown's pauses and stop
// (front_end_revive.cc).
void WatchReviveScreen(FrontEnd& frontEnd);
// The offers inbox: what its syncs bring.
void WatchOffersInbox(FrontEnd& frontEnd);
// The purchases journal's entries and the offers syncs they ask for
// (front_end_purchases_journal.cc).
void WatchPurchasesJournal(FrontEnd& frontEnd);

// The date-time service's state, the addresses the game opens and the clipboard's text:
// front_end_liveops.cc.
void WatchDateTime(FrontEnd& frontEnd);
void WatchOpenedAddresses(FrontEnd& frontEnd);
void WatchClipboard(FrontEnd& frontEnd);

// The story's missions as they start and complete, upgrades applied and paid, the island level.
void WatchMissions(FrontEnd& frontEnd);
// The offer wall: when it is ready, its impressions, and the managed currency as it changes
// ("Coins 25 (+25)").
void WatchOfferwall(FrontEnd& frontEnd);
// The island's resource screens: what the where-to-get screen offers, a receiver's state cards.
void WatchIslandScreens(FrontEnd& frontEnd);
// The museum, its collection and the monuments' screens (front_end_monuments.cc).
void WatchMonuments(FrontEnd& frontEnd);
// The medal collection's grants and queue (front_end_medals.cc).
void WatchMedals(FrontEnd& frontEnd);
// The live event's leaderboard: joins, score writes and the page around the player
// (front_end_leaderboards.cc).
void WatchLeaderboards(FrontEnd& frontEnd);
// The skip-time screen while it shows: the time left, its items and what the chosen count skips
// (front_end_skip_time.cc).
void WatchSkipTime(FrontEnd& frontEnd);
// The museum's fossil recycler tab (front_end_fossil_recycler.cc).
void WatchFossilRecycler(FrontEnd& frontEnd);
// The language the game's texts show in, once they are ready and after each change.
void WatchLocalization(FrontEnd& frontEnd);
// Payer prediction: each prediction with the tier it gives and the no-ads offer it makes.
void WatchPayerPrediction(FrontEnd& frontEnd);
// The free-and-paid ladder: the cards its screen's window shows, each claim with what it gave,
// the session's completion.
void WatchFreePaidOffer(FrontEnd& frontEnd);
// The no-ads screen before an interstitial as it opens and as its countdown ends.
void WatchNoAdsScreen(FrontEnd& frontEnd);
// The store's no-ads pack as it opens (what it sells, for how much, with which rewards) and as
// it closes, bought or not.
void WatchStoreNoAdsPackScreen(FrontEnd& frontEnd);
// The VIP stores as they open (what they sell, for how much) and as they close, with whether the
// player holds the status.
void WatchVipStoreScreen(FrontEnd& frontEnd);
// The store as it opens (where from, the section it snapped to, its cards), each purchase made
// there and its closing.
void WatchStoreScreen(FrontEnd& frontEnd);
// The HUD's lists: the island counters list as it shows, hides and its rows come and go; the
// markers screen's arrows as they show and hide.
void WatchHudLists(FrontEnd& frontEnd);
// The research lab: its button, its screen's blueprints and their changes, the celebration and
// the blueprint pickups (front_end_research_lab.cc).
void WatchResearchLab(FrontEnd& frontEnd);
// The island's mine: its gate and button, the open mine's rows, tools, blows, broken cells,
// collected content as it lands and depth (front_end_mine.cc).
void WatchMine(FrontEnd& frontEnd);
// The mine's chunk editor: its chunk and marks, brush, redrawn cells, statistics and saves
// (front_end_mine_editor.cc).
void WatchMineEditor(FrontEnd& frontEnd);
// The schematic island map's cells as it opens (front_end_island_map.cc).
void WatchIslandMap(FrontEnd& frontEnd);
// The fast-travel map: its islands and tokens as it opens, the shown island, the bubble's price,
// the counter; the hero's arrival after a trip (front_end_fast_travel.cc).
void WatchFastTravel(FrontEnd& frontEnd);
// The teleport pads' selection screen as it opens, its hint as it comes and goes
// (front_end_teleport_screen.cc).
void WatchTeleportScreen(FrontEnd& frontEnd);
// "the side frames (r, g, b, a), …; the shade (r, g, b, a)": how a teleport map's screen is
// tinted around its panel (front_end_teleport_screen.cc).
std::string ShadeColorsText(const std::vector<Engine::Ref<Engine::UI::Graphic>>& sideFrames,
                            const Engine::UI::Graphic* shade);
// "the quest mark at <point> shows Waiting, … is hidden": a teleport map panel's quest marks;
// empty for a panel without marks (front_end_teleport_screen.cc).
std::string QuestMarksText(const TeleportScreenMap& map);
// The islands map at the ship, once interactable, and its island info popup
// (front_end_islands_map.cc).
void WatchIslandsMap(FrontEnd& frontEnd);
// The island flag editor: what it opens on, its preview and name as they change, how it closed
// (front_end_flags.cc).
void WatchFlagEditor(FrontEnd& frontEnd);
// The dungeon selection once it takes presses: its pages, then the focused page as it changes
// (front_end_dungeons.cc).
void WatchDungeons(FrontEnd& frontEnd);
// "(x, y, z)" in tenths: where the hero stands, height included (front_end_progress.cc).
std::string TenthsPlace(const Engine::Vector3& at);
// The mystery map's notice: its pieces as it opens, its ok button as it comes up
// (front_end_mystery_map.cc).
void WatchMysteryMap(FrontEnd& frontEnd);
// The live events: the update cycle's decision as it changes, each completion and removal
// (front_end_live_events.cc).
void WatchLiveEvents(FrontEnd& frontEnd);
// The live event's mine pass page, its strip and its reward screen (front_end_mine_pass.cc).
void WatchMinePass(FrontEnd& frontEnd);
// Each change of the player's storage made with one of `placements`, under `topic`: "Wood +20
// (event_lottery)" (front_end_resource_changes.cc).
void WatchPlacementChanges(FrontEnd& frontEnd, std::string topic,
                           std::vector<std::string> placements);
// The live event's lottery page, its board and its rules screen (front_end_lottery.cc).
void WatchLottery(FrontEnd& frontEnd);
// The live event's challenge slots: each slot's mission as it changes, rewards and locks
// (front_end_challenge.cc).
void WatchLiveEventChallenge(FrontEnd& frontEnd);
// The level's objects that show while their live event runs (front_end_event_objects.cc).
void WatchGameEventObjects(FrontEnd& frontEnd);
// The island's pipe and conveyor chains: their pieces and whether they are finished
// (front_end_plumbing.cc).
void WatchPlumbing(FrontEnd& frontEnd);
// The upgrade screen's rows and slots, the slot purchase screen (front_end_upgrade_slots.cc).
void WatchUpgradeSlots(FrontEnd& frontEnd);
// The install popup over the open end in reach, the pieces laid and removed
// (front_end_construction_install.cc).
void WatchConstructionInstall(FrontEnd& frontEnd);
// The diving vehicle: its rings, boarding and leaving, depth ticks, the underwater character
// (front_end_diving.cc).
void WatchDiving(FrontEnd& frontEnd);

// The HUD's task cards: what each card shows as it changes, the task-list button
// (front_end_task_cards.cc).
void WatchTaskCards(FrontEnd& frontEnd);

// The story dialog: each bubble as it is posted, with its speaker, side and key; the inbox's
// rows as it opens, its badge, the update notice's page and the HUD's pop-up menu
// (front_end_meta_screens.cc).
void WatchMetaScreens(FrontEnd& frontEnd);

}  // namespace Game
