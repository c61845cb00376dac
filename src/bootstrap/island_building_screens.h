#pragma once

// The screens the buildings open by name, as the island game answers them: the screens of the
// buildings' own area (the upgrade, home upgrade, market, trade-port information and gem mines'
// screens), the hero screens' gem exchange, shell change and carried resources (on the tab its
// "SwitchToTab" names) and the island screens' exchanger,
// trade-port upgrade screen, research lab, island map, museum, monument screen, the hub's idle
// raid screen and its sphere altar open from their scenes with the request's text parameters (the
// altar's chosen hub place goes to its opener), and a screen opened so
// closes on request and tells its opener when it has closed. Whether a screen of a name is open is
// asked of the open-screen layout, whoever opened it; those screens are the layout's, so no screen
// of another area is ever open. The gem mines are the loaded scenes' special mines, a mine's camera
// search is the missions' hint of a mine, a mine's loot shows on the event screens' loot screen,
// the generated arena follows the save's arena index, and a visit of an arena counts in the save.
// The hero raid's start dialog and info screen open from their scenes, and a raid hint's hub place
// gets the camera; the dungeon selection opens from its scene, once at a time; the island flag
// editor opens over the island's name and flag. The other areas'
// screens (the other raid screens and dialog screens),
// the clans, the store, the rewards handler and the analytics keep the base answers until their
// areas exist.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "buildings/building_screens.h"
#include "settings/enemy_level_mode.h"

namespace Game {

class GameEventRewardSources;
class PassRewardSources;
class RandomSource;

class IslandBuildingScreens final : public BuildingScreens {
public:
    // Through the feedback library (island_feedbacks.cc).
    void PlayHaptic(Loomwork::HapticFeedbackType type) override;

    IslandBuildingScreens();
    IslandBuildingScreens(const IslandBuildingScreens&) = delete;
    IslandBuildingScreens& operator=(const IslandBuildingScreens&) = delete;
    ~IslandBuildingScreens() override;

    // False for a name that is not one of the buildings' screens.
    bool ShowScreen(const ScreenRequest& request, ClosedCallback closed) override;

    bool IsScreenOpen(std::string_view screen) override;

    // A screen still opening closes as soon as it has opened.
    void CloseScreen(std::string_view screen) override;

    // The island flag editor over the island's name and flag.
    void ShowFlagNameScreen(const FlagNameData& data, FlagNameCallback closed) override;

    // The clans manager's gate and its opening of the clans screen (island_clans_answers.cc).
    bool CanEnterClanScreens() override;
    void TryOpenClansScreen() override;

    std::vector<Engine::Ref<SpecialResourceMine>> SpecialResourceMines() override;

    void FocusOnMine(ResourceType type, HintCallback shown, HintCallback hidden) override;

    // The event screens' gems-mine loot screen, cards on and preview off.
    void ShowGemsMineLoot(ResourceType type, int amount, Engine::Vector2 iconPosition,
                          std::function<void()> closed) override;

    // The raid hub's screens (raid_hub_screen_answers.cc): the glyph altar, the hero raid's
    // start dialog, and the camera from the hero to the hub place of a raid hint.
    void ShowGlyphSelectionScreen(RaidEntryCallback closed) override;
    void ShowHeroRaidStartScreen(int level, RaidEntryCallback closed) override;
    void PostProcessResourceHint(int hint) override;

    // The save's arena level index of the mode, and a random source seeded by it.
    int ArenaLevelIndex(EnemyLevelMode mode) override;
    std::unique_ptr<RandomSource> CreateArenaRandom(EnemyLevelMode mode) override;

    // The dungeon selection's visit counter, its switch and its selection record.
    void AddDungeonVisit(const std::string& level) override;
    bool DungeonSelectionAvailable() override;
    void TrackDungeonSelection(bool isSkipped, int skipTime, int skipPrice, bool isRandom) override;

    // The game event log's UpgradeCrystalMine, with the names of the mine and of the upgrade.
    void LogCrystalMineUpgrade(ResourceType type, UpgradeMineType upgrade) override;

    // The screens opened by name, shared with their callbacks, which may outlive this answer.
    struct Opened;

    // Analytics, through the catalogue (island_analytics_answers.cc).
    void TrackSpecialMineUpgrade(ResourceType type, UpgradeMineType upgrade, int level,
                                 const ResourceSet& price) override;
    void TrackMonumentBuildOrUpgrade(const std::string& monumentId, int monumentLevel,
                                     const std::string& source, bool isBuilt,
                                     int secondsFromPreviousUpgrade,
                                     int secondsFromMonumentIsAvailable,
                                     int secondsFromAnyMonumentUpgrade) override;
    void TrackIntroZoneEvent(const std::string& name) override;
    void TrackTradePortShipPurchased(const std::string& shipId) override;
    void TrackTradePortShipUpgrade(const std::string& shipId, int level,
                                   UpgradeMineType upgrade) override;
    void TrackIslandEvent(const std::string& name) override;

    // The rewards handler: the live events' and the passes' reward sources
    // (island_reward_sources.cc), read from the settings at first use, the events' following the
    // game manager's events controller. An item that an event and a pass both give answers the
    // one that runs, the event's first.
    bool IsRewardsSynced() override;
    std::shared_ptr<IRewardSource> RewardSourceFor(const std::string& itemId) override;
    void TryOpenLockedRewardSource(const std::string& itemId) override;

private:
    GameEventRewardSources& RewardSources();
    PassRewardSources& PassSources();

    std::shared_ptr<Opened> _opened;
    std::unique_ptr<GameEventRewardSources> _rewardSources;
    std::unique_ptr<PassRewardSources> _passSources;
};

}  // namespace Game
