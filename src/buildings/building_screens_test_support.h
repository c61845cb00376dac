#pragma once

// For the tests of the gem mines' screen, the trade port's views and the screen-opening zones:
// the buildings' fixture with English texts and building screens that write every screen opened
// and every report into the fixture's trace. A screen of another area stays open, by its type
// name, until the test or a zone closes it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "buildings/building_screens.h"
#include "buildings/buildings_test_support.h"
#include "platform/engine/ref.h"

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}

namespace Game::Testing {

class RecordingBuildingScreens final : public BuildingScreens {
public:
    explicit RecordingBuildingScreens(std::shared_ptr<std::vector<std::string>> trace);
    ~RecordingBuildingScreens() override;

    void PlayHaptic(Loomwork::HapticFeedbackType type) override;

    bool ShowScreen(const ScreenRequest& request, ClosedCallback closed) override;

    bool IsScreenOpen(std::string_view screen) override;

    void CloseScreen(std::string_view screen) override;

    bool IsAnyScreenOpen() override;

    // The player closes the screen with `result`: its opener hears of it.
    void Closed(const std::string& screen, int result = 0);

    void ShowFlagNameScreen(const FlagNameData& data, FlagNameCallback closed) override;

    void ShowGlyphSelectionScreen(RaidEntryCallback closed) override;

    void ShowHeroRaidStartScreen(int level, RaidEntryCallback closed) override;

    // The open arena or raid entry screen closes with `result`.
    void AnswerRaidEntry(const RaidEntryResult& result);

    void PostProcessResourceHint(int hint) override;

    bool DungeonSelectionAvailable() override;

    int ArenaLevelIndex(EnemyLevelMode mode) override;

    std::unique_ptr<RandomSource> CreateArenaRandom(EnemyLevelMode mode) override;

    void TravelToArena(const std::string& sceneName, EnemyLevelMode mode) override;

    bool CanEnterClanScreens() override;

    void TryOpenClansScreen() override;

    std::vector<Engine::Ref<SpecialResourceMine>> SpecialResourceMines() override;

    void FocusOnMine(ResourceType type, HintCallback shown, HintCallback hidden) override;

    void ShowGemsMineLoot(ResourceType type, int amount, Engine::Vector2,
                          std::function<void()> closed) override;

    void ShowSpecialStore(const std::string& placement, const std::string& productId) override;

    void TrackSpecialMineUpgrade(ResourceType type, UpgradeMineType upgrade, int level,
                                 const ResourceSet& price) override;

    void LogCrystalMineUpgrade(ResourceType type, UpgradeMineType upgrade) override;

    void TrackTradePortShipPurchased(const std::string& shipId) override;

    void TrackTradePortShipUpgrade(const std::string& shipId, int level,
                                   UpgradeMineType upgrade) override;

    void TrackIslandEvent(const std::string& name) override;

    void AddDungeonVisit(const std::string& level) override;

    void TrackDungeonSelection(bool isSkipped, int skipTime, int skipPrice, bool isRandom) override;

    bool IsRewardsSynced() override;

    std::shared_ptr<IRewardSource> RewardSourceFor(const std::string& itemId) override;

    void TryOpenLockedRewardSource(const std::string& itemId) override {
        openedLockedSources.push_back(itemId);
    }

    std::vector<std::string> openedLockedSources;

    void TrackMonumentBuildOrUpgrade(const std::string& monumentId, int monumentLevel,
                                     const std::string& source, bool isBuilt,
                                     int secondsFromPreviousUpgrade,
                                     int secondsFromMonumentIsAvailable,
                                     int secondsFromAnyMonumentUpgrade) override;

    void TrackIntroZoneEvent(const std::string& name) override;

    std::map<std::string, ClosedCallback> open;
    // Every screen fails to open (its content cannot be loaded).
    bool refuseScreens = false;
    bool rewardsSynced = false;
    std::map<std::string, std::shared_ptr<IRewardSource>> rewardSources;
    FlagNameCallback flagClosed;
    RaidEntryCallback raidEntryClosed;
    HintCallback searchShown;
    HintCallback searchHidden;
    std::function<void()> lootClosed;
    std::vector<Engine::Ref<SpecialResourceMine>> mines;
    bool dungeonSelection = false;
    bool clansOpen = false;
    int arenaIndex = 0;
    int arenaSeed = 7;

private:
    void Record(std::string line);

    std::shared_ptr<std::vector<std::string>> _trace;
};

class BuildingScreensTest : public BuildingsTest {
protected:
    BuildingScreensTest();

    ~BuildingScreensTest() override;

    // A fresh process with `settings`, the tweens, the UI and buildings types, the screens'
    // manager, English texts (`texts` besides the fixture's own) on a host that `configure` adds
    // the test's own services to, and the recording building screens.
    void StartScreens(const std::string& settings,
                      Loomwork::Localization::InMemoryLocalizationProvider::Strings texts = {},
                      const std::function<void(Halden::IAppHostBuilder&)>& configure = {});

    static Engine::Ref<Loomwork::Localization::LocalizedTextModule>
    Text(const std::string& name, Engine::Transform& parent, const std::string& key);

    static std::string Shown(const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& text);

    // Presses the active button of that name, as a tap does; a failure without one.
    static void Tap(const std::string& name);

    // A priced button with a price text.
    static Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy>
    PriceButton(const std::string& name, Engine::Transform& parent);

    std::shared_ptr<RecordingBuildingScreens> screens;
};

}  // namespace Game::Testing
