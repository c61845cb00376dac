#pragma once

// For the tests of the gem mines' screen, the trade port's views and the screen-opening zones:
// the buildings' fixture with English texts and building screens that write every screen opened
// and every report into the fixture's trace. A screen of another area stays open, by its type
// name, until the test or a zone closes it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "buildings/building_screens.h"
#include "buildings/buildings_component_types.h"
#include "buildings/buildings_test_support.h"
#include "buildings/resource_button_module_legacy.h"
#include "platform/engine/component_types.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "production/special_resource_mine.h"
#include "save/current_save_queries.h"
#include "settings/random_source.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game::Testing {

class RecordingBuildingScreens final : public BuildingScreens {
public:
    explicit RecordingBuildingScreens(std::shared_ptr<std::vector<std::string>> trace)
        : _trace(std::move(trace)) {}

    void PlayHaptic(Loomwork::HapticFeedbackType type) override {
        Record("haptic " + std::to_string(static_cast<int>(type)));
    }

    bool ShowScreen(const ScreenRequest& request, ClosedCallback closed) override {
        if (refuseScreens) {
            Record("cannot show " + request.Text());
            return false;
        }
        Record("show " + request.Text());
        open[request.screen] = std::move(closed);
        return true;
    }

    bool IsScreenOpen(std::string_view screen) override {
        return open.contains(std::string(screen));
    }

    void CloseScreen(std::string_view screen) override {
        Record("close " + std::string(screen));
        Closed(std::string(screen));
    }

    bool IsAnyScreenOpen() override { return !open.empty(); }

    // The player closes the screen with `result`: its opener hears of it.
    void Closed(const std::string& screen, int result = 0) {
        auto found = open.find(screen);
        if (found == open.end()) {
            return;
        }
        ClosedCallback closed = std::move(found->second);
        open.erase(found);
        if (closed) {
            closed(result);
        }
    }

    void ShowFlagNameScreen(const FlagNameData& data, FlagNameCallback closed) override {
        Record("show HavenloftScreen(IslandName=" + data.islandName + ")");
        flagClosed = std::move(closed);
    }

    void ShowGlyphSelectionScreen(RaidEntryCallback closed) override {
        Record("show GlyphSelectionScreen behind the raid loader");
        open["GlyphSelectionScreen"] = {};
        raidEntryClosed = std::move(closed);
    }

    void ShowHeroRaidStartScreen(int level, RaidEntryCallback closed) override {
        Record("show HeroRaidStartScreen(Level=" + std::to_string(level) + ")");
        open["HeroRaidStartScreen"] = {};
        raidEntryClosed = std::move(closed);
    }

    // The open arena or raid entry screen closes with `result`.
    void AnswerRaidEntry(const RaidEntryResult& result) {
        open.erase("GlyphSelectionScreen");
        open.erase("HeroRaidStartScreen");
        RaidEntryCallback closed = std::move(raidEntryClosed);
        raidEntryClosed = {};
        if (closed) {
            closed(result);
        }
    }

    void PostProcessResourceHint(int hint) override {
        Record("hint " + std::to_string(hint));
    }

    bool DungeonSelectionAvailable() override { return dungeonSelection; }

    int ArenaLevelIndex(EnemyLevelMode mode) override {
        Record("arena index " + Runtime::EnumName(mode));
        return arenaIndex;
    }

    std::unique_ptr<RandomSource> CreateArenaRandom(EnemyLevelMode mode) override {
        return std::make_unique<SeededRandom>(arenaSeed + static_cast<int>(mode));
    }

    void TravelToArena(const std::string& sceneName, EnemyLevelMode mode) override {
        Record("travel " + sceneName + " " + Runtime::EnumName(mode));
    }

    bool CanEnterClanScreens() override { return clansOpen; }

    void TryOpenClansScreen() override { Record("clans screen"); }

    std::vector<Engine::Ref<SpecialResourceMine>> SpecialResourceMines() override {
        return mines;
    }

    void FocusOnMine(ResourceType type, HintCallback shown, HintCallback hidden) override {
        Record("focus mine " + Runtime::EnumName(type));
        searchShown = std::move(shown);
        searchHidden = std::move(hidden);
    }

    void ShowGemsMineLoot(ResourceType type, int amount, Engine::Vector2,
                          std::function<void()> closed) override {
        Record("loot " + Runtime::EnumName(type) + " " + std::to_string(amount));
        lootClosed = std::move(closed);
    }

    void ShowSpecialStore(const std::string& placement, const std::string& productId) override {
        Record("store " + placement + " " + productId);
    }

    void TrackSpecialMineUpgrade(ResourceType type, UpgradeMineType upgrade, int level,
                                 const ResourceSet& price) override {
        Record("special_mine_upgrade " + Runtime::EnumName(type) + " " + Runtime::EnumName(upgrade)
               + " " + std::to_string(level) + " " + std::to_string(price.Count()) + " "
               + Runtime::EnumName(price.Type()));
    }

    void LogCrystalMineUpgrade(ResourceType type, UpgradeMineType upgrade) override {
        Record("event log UpgradeCrystalMine " + Runtime::EnumName(type) + " "
               + Runtime::EnumName(upgrade));
    }

    void TrackTradePortShipPurchased(const std::string& shipId) override {
        Record("trade_port_ship_purchased " + shipId);
    }

    void TrackTradePortShipUpgrade(const std::string& shipId, int level,
                                   UpgradeMineType upgrade) override {
        Record("trade_port_ship_upgrade " + shipId + " " + std::to_string(level) + " "
               + Runtime::EnumName(upgrade));
    }

    void TrackIslandEvent(const std::string& name) override { Record("island event " + name); }

    void AddDungeonVisit(const std::string& level) override { Record("visit " + level); }

    void TrackDungeonSelection(bool isSkipped, int skipTime, int skipPrice,
                               bool isRandom) override {
        Record("dungeon selection " + std::to_string(isSkipped) + " " + std::to_string(skipTime)
               + " " + std::to_string(skipPrice) + " " + std::to_string(isRandom));
    }

    bool IsRewardsSynced() override { return rewardsSynced; }

    std::shared_ptr<IRewardSource> RewardSourceFor(const std::string& itemId) override {
        auto found = rewardSources.find(itemId);
        return found != rewardSources.end() ? found->second : nullptr;
    }

    void TrackMonumentBuildOrUpgrade(const std::string& monumentId, int monumentLevel,
                                     const std::string& source, bool isBuilt,
                                     int secondsFromPreviousUpgrade,
                                     int secondsFromMonumentIsAvailable,
                                     int secondsFromAnyMonumentUpgrade) override {
        Record("monument " + monumentId + " " + std::to_string(monumentLevel) + " " + source + " "
               + std::to_string(isBuilt) + " " + std::to_string(secondsFromPreviousUpgrade) + " "
               + std::to_string(secondsFromMonumentIsAvailable) + " "
               + std::to_string(secondsFromAnyMonumentUpgrade));
    }

    void TrackIntroZoneEvent(const std::string& name) override { Record("intro " + name); }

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
    void Record(std::string line) { _trace->push_back(std::move(line)); }

    std::shared_ptr<std::vector<std::string>> _trace;
};

class BuildingScreensTest : public BuildingsTest {
protected:
    ~BuildingScreensTest() override { BuildingScreens::SetCurrent(nullptr); }

    // A fresh process with `settings`, the tweens, the UI and buildings types, the screens'
    // manager, English texts and the recording building screens.
    void StartScreens(const std::string& settings) {
        Start(settings);
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterBuildingsComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        StartEnglishTexts({{"ship_key", "Ship"},
                           {"value_change", "{0} to {1}"},
                           {"level_format", "Lv. {0}"},
                           {"unlock_format", "After ship {0}"},
                           {"skip_header", "Skip {0}"},
                           {"timer_hours_one_key", "{0} hour"},
                           {"timer_hours_few_key", "{0} hours"},
                           {"timer_hours_many_key", "{0} hours"},
                           {"timer_min_one_key", "{0} min"},
                           {"timer_min_few_key", "{0} min"},
                           {"timer_min_many_key", "{0} min"}});
        screens = std::make_shared<RecordingBuildingScreens>(trace);
        BuildingScreens::SetCurrent(screens);
    }

    static Engine::Ref<Loomwork::Localization::LocalizedTextModule>
    Text(const std::string& name, Engine::Transform& parent, const std::string& key) {
        auto object = Element(name, parent);
        object->AddComponent<Engine::UI::UIText>();
        auto module = object->AddComponent<Loomwork::Localization::LocalizedTextModule>();
        module->SetKey(key);
        return module;
    }

    static std::string Shown(const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& text) {
        text->UpdateView(true);
        return text->SceneObject()->GetComponent<Engine::UI::UIText>()->Text();
    }

    // A priced button with a price text.
    static Engine::Ref<ResourceButtonModuleLegacy> PriceButton(const std::string& name,
                                                                Engine::Transform& parent) {
        auto object = Element(name, parent);
        auto module = object->AddComponent<ResourceButtonModuleLegacy>();
        module->SetParts(object->AddComponent<Engine::UI::Button>(),
                         Element("Price", object->Transform())->AddComponent<Engine::UI::UIText>(),
                         {});
        return module;
    }

    std::shared_ptr<RecordingBuildingScreens> screens;
};

}  // namespace Game::Testing
