#pragma once

// What the gem mines' screen, the trade port's views and the screen-opening zones ask of the
// screens and services of areas that are not built yet or sit above the buildings: the other
// areas' screens (opened by name with their parameters, asked whether one is open, closed), the
// flag, arena and raid screens with their results, the clans, the cave generator's arena pick,
// the gem mines of the island, the mine's loot screen, the store, the camera search of a mine and
// the analytics reports. The base answers mean "not there": no other screen opens or is open,
// nothing is reported, the clans cannot be entered, the island has no gem mines, and a flow that
// the caller waits for (the loot screen) ends at once. Those areas (or a test) register an
// implementation.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "extensions/sound/haptic_feedback_type.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/event.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "save/analytics_contexts_area.h"
#include "save/flag_data_container.h"
#include "settings/enemy_level_mode.h"

namespace Game {

class RandomSource;
class SpecialResourceMine;

// What unlocks a locked world item (a live event, an offer, a pass), as the rewards handler
// knows it.
// What kind of thing awards an item.
enum class RewardSourceKind : int {
    Other = 0,
    Event = 1,
    Pass = 2,
};

class IRewardSource {
public:
    // Raised when the source starts or stops.
    Runtime::Event<> StateChanged;

    virtual ~IRewardSource() = default;

    virtual bool IsActive() const = 0;

    // The source's name as the player reads it.
    virtual std::string SourceLocalizedName() const = 0;

    // An event or a pass can lead the player to itself; other sources cannot.
    virtual RewardSourceKind Kind() const { return RewardSourceKind::Other; }

    // Leads the player to the source of `itemId`; `opened` hears whether it opened.
    virtual void TryOpenSource(const std::string& itemId, std::function<void(bool opened)> opened) {
        (void)itemId;
        opened(false);
    }
};

// A screen of another area as its opener names it: the screen's type name, its parameters in
// order as (name, value) texts, and whether it opens behind the full-screen loader's raid splash.
struct ScreenRequest {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    ScreenRequest(std::string screenName, Parameters screenParameters = {})
        : screen(std::move(screenName))
        , parameters(std::move(screenParameters)) {}

    std::string screen;
    Parameters parameters;
    bool raidLoader = false;

    // "Screen" or "Screen(name=value, ...)", with " behind the raid loader" when it is.
    std::string Text() const;
};

// What the island flag screen edits.
struct FlagNameData {
    std::string islandName;
    FlagDataContainer flagData;
    bool wasChangesCancelled = false;
};

// The arena and raid entry screens' answers: confirmed or entered, and the hub object the player
// asked to be shown instead (0, None, for none).
struct RaidEntryResult {
    bool confirmed = false;
    int resourceHintResult = 0;
};

class BuildingScreens {
public:
    using FlagNameCallback = std::function<void(const FlagNameData&)>;
    using RaidEntryCallback = std::function<void(const RaidEntryResult&)>;
    using HintCallback = std::function<void(bool)>;

    virtual ~BuildingScreens() = default;

    // The registered services, or the base answers when none is.
    static BuildingScreens& Current();

    static void SetCurrent(std::shared_ptr<BuildingScreens> services);

    // The screen's result as its opener reads it: the hub object a raid-hub screen asks to be
    // shown (0, None, for none).
    using ClosedCallback = std::function<void(int result)>;

    // Plays the haptic feedback through the host's haptic service, when there is one.
    virtual void PlayHaptic(Loomwork::HapticFeedbackType type);

    // Opens a screen of another area; whether it opened. `closed` runs once when it has closed
    // (never when it did not open).
    virtual bool ShowScreen(const ScreenRequest& request, ClosedCallback closed) {
        (void)request;
        (void)closed;
        return false;
    }

    // Whether a screen of that type name is open.
    virtual bool IsScreenOpen(std::string_view screen) {
        (void)screen;
        return false;
    }

    // Closes an open screen of that type name.
    virtual void CloseScreen(std::string_view screen) { (void)screen; }

    // Whether any screen of another area is open.
    virtual bool IsAnyScreenOpen() { return false; }

    // Whether any screen at all is open: one of the framework's or one of another area.
    bool AnyScreenOpen();

    // Closes the screen of that type name when one is open.
    void CloseIfOpen(std::string_view screen);

    // The island flag and name screen over `data`; `closed` hears what the player left.
    virtual void ShowFlagNameScreen(const FlagNameData& data, FlagNameCallback closed) {
        (void)data;
        (void)closed;
    }

    // The glyph altar's arena entry screen (behind the raid loader).
    virtual void ShowGlyphSelectionScreen(RaidEntryCallback closed) { (void)closed; }

    // The special raid's entry screen for `level`.
    virtual void ShowHeroRaidStartScreen(int level, RaidEntryCallback closed) {
        (void)level;
        (void)closed;
    }

    // Points the camera at the hub object the hint names.
    virtual void PostProcessResourceHint(int hint) { (void)hint; }

    // The dungeon selection is unlocked for the player.
    virtual bool DungeonSelectionAvailable() { return false; }

    // The cave generator's arena index of the mode, and its random source for that mode.
    virtual int ArenaLevelIndex(EnemyLevelMode mode) {
        (void)mode;
        return 0;
    }

    virtual std::unique_ptr<RandomSource> CreateArenaRandom(EnemyLevelMode mode);

    // Sets the current level to the arena scene (travel type HubGate) and restarts it in `mode`
    // behind the raid splash.
    virtual void TravelToArena(const std::string& sceneName, EnemyLevelMode mode);

    // Whether the clan screens can be entered now (else the clans show their own message).
    virtual bool CanEnterClanScreens() { return false; }

    virtual void TryOpenClansScreen() {}

    // The gem mines of the island, in the island's order.
    virtual std::vector<Engine::Ref<SpecialResourceMine>> SpecialResourceMines() { return {}; }

    // The camera search of the gem mine of `type`: `shown` when it starts, `hidden` when it ends.
    virtual void FocusOnMine(ResourceType type, HintCallback shown, HintCallback hidden) {
        (void)type;
        (void)shown;
        (void)hidden;
    }

    // The loot screen of `amount` gems of `type` flying from `iconPosition`; `closed` when it
    // has closed (at once when there is none).
    virtual void ShowGemsMineLoot(ResourceType type, int amount, Engine::Vector2 iconPosition,
                                  std::function<void()> closed) {
        (void)type;
        (void)amount;
        (void)iconPosition;
        closed();
    }

    // The store at its special section, snapped to the product, from `placement`.
    virtual void ShowSpecialStore(const std::string& placement, const std::string& productId) {
        (void)placement;
        (void)productId;
    }

    // "special_mine_upgrade": the mine of `type` reached `level` on the track for `price`.
    virtual void TrackSpecialMineUpgrade(ResourceType type, UpgradeMineType upgrade, int level,
                                         const ResourceSet& price) {
        (void)type;
        (void)upgrade;
        (void)level;
        (void)price;
    }

    // The game's event log line of a gem mine upgrade.
    virtual void LogCrystalMineUpgrade(ResourceType type, UpgradeMineType upgrade) {
        (void)type;
        (void)upgrade;
    }

    // Whether the rewards handler has synced its reward sources; RewardsSynced is raised when it
    // has.
    virtual bool IsRewardsSynced() { return false; }

    Runtime::Event<> RewardsSynced;

    // The source that unlocks the item `itemId`, or none.
    virtual std::shared_ptr<IRewardSource> RewardSourceFor(const std::string& itemId) {
        (void)itemId;
        return nullptr;
    }

    // Leads the player to the source that unlocks the locked item (the store, an event, a pass).
    virtual void TryOpenLockedRewardSource(const std::string& itemId) { (void)itemId; }

    // The report of a monument built or upgraded (seconds: -1 for none).
    virtual void TrackMonumentBuildOrUpgrade(const std::string& monumentId, int monumentLevel,
                                             const std::string& source, bool isBuilt,
                                             int secondsFromPreviousUpgrade,
                                             int secondsFromMonumentIsAvailable,
                                             int secondsFromAnyMonumentUpgrade) {
        (void)monumentId;
        (void)monumentLevel;
        (void)source;
        (void)isBuilt;
        (void)secondsFromPreviousUpgrade;
        (void)secondsFromMonumentIsAvailable;
        (void)secondsFromAnyMonumentUpgrade;
    }

    // The analytics event `name` of an intro zone the hero passed (sent once per device by its
    // caller).
    virtual void TrackIntroZoneEvent(const std::string& name) { (void)name; }

    // "trade_port_ship_purchased" and "trade_port_ship_upgrade".
    virtual void TrackTradePortShipPurchased(const std::string& shipId) { (void)shipId; }

    virtual void TrackTradePortShipUpgrade(const std::string& shipId, int level,
                                           UpgradeMineType upgrade) {
        (void)shipId;
        (void)level;
        (void)upgrade;
    }

    // The island event `name` ("island_exit").
    virtual void TrackIslandEvent(const std::string& name) { (void)name; }

    // Counts a visit of the arena level `level` on the hub's visit counter.
    virtual void AddDungeonVisit(const std::string& level) { (void)level; }

    // The dungeon choice report of an arena entry.
    virtual void TrackDungeonSelection(bool isSkipped, int skipTime, int skipPrice, bool isRandom) {
        (void)isSkipped;
        (void)skipTime;
        (void)skipPrice;
        (void)isRandom;
    }
};

}  // namespace Game
