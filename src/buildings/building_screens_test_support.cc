/*
 * Stands in for the game's building screens in tests: calls made by the code under test become
 * lines of text in a trace shared with the fixture, and questions are answered from public fields
 * that a test sets beforehand. Callbacks passed in are parked rather than run, until the test
 * fires them through Closed(), AnswerRaidEntry() or the stored field itself. StartScreens() has to
 * run before a test touches `screens`, because it creates the recorder and registers it as the
 * current one. The fixture's static helpers build widgets under a parent, read back their text and
 * press buttons by name.
 */
#include "buildings/building_screens_test_support.h"

#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "hud/resource_button_module.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "production/special_resource_mine.h"
#include "save/current_save_queries.h"
#include "settings/seeded_random.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game::Testing {

RecordingBuildingScreens::RecordingBuildingScreens(std::shared_ptr<std::vector<std::string>> trace)
    : _trace(std::move(trace)) {}

RecordingBuildingScreens::~RecordingBuildingScreens() = default;

// The type is written as its number, not its name, so a haptic of value 3 reads "haptic 3" and
// renumbering the enum changes the expected traces.
void RecordingBuildingScreens::PlayHaptic(Loomwork::HapticFeedbackType type) {
    Record("haptic " + std::to_string(static_cast<int>(type)));
}

// A refused screen leaves no entry in `open` and its callback is dropped without running; the
// caller learns of it only from the false result. Showing a screen that is already open replaces
// the stored callback, so the earlier opener is not told of the close.
bool RecordingBuildingScreens::ShowScreen(const ScreenRequest& request, ClosedCallback closed) {
    if (refuseScreens) {
        Record("cannot show " + request.Text());
        return false;
    }
    Record("show " + request.Text());
    open[request.screen] = std::move(closed);
    return true;
}

bool RecordingBuildingScreens::IsScreenOpen(std::string_view screen) {
    // The map compares plain strings, so the view has to be copied into a key for the lookup.
    return open.contains(std::string(screen));
}

// The close is traced even when the screen isn't open. The opener is then told through Closed()
// with its default result, 0.
void RecordingBuildingScreens::CloseScreen(std::string_view screen) {
    Record("close " + std::string(screen));
    Closed(std::string(screen));
}

bool RecordingBuildingScreens::IsAnyScreenOpen() {
    return !open.empty();
}

void RecordingBuildingScreens::Closed(const std::string& screen, int result) {
    auto found = open.find(screen);
    if (found == open.end()) {
        return;
    }
    // The callback is taken out and its entry erased before it runs, so an opener that shows the
    // same screen again from its callback keeps the new entry, and IsAnyScreenOpen() no longer
    // counts the closed one.
    ClosedCallback closed = std::move(found->second);
    open.erase(found);
    // Raid entry screens are stored with an empty callback, which must not be called.
    if (closed) {
        closed(result);
    }
}

// This screen isn't entered in `open`, so IsAnyScreenOpen() doesn't see it and Closed() can't end
// it; a test answers by calling `flagClosed`.
void RecordingBuildingScreens::ShowFlagNameScreen(const FlagNameData& data,
                                                  FlagNameCallback closed) {
    Record("show HavenloftScreen(IslandName=" + data.islandName + ")");
    flagClosed = std::move(closed);
}

void RecordingBuildingScreens::ShowGlyphSelectionScreen(RaidEntryCallback closed) {
    Record("show GlyphSelectionScreen behind the raid loader");
    // The entry only marks the screen as open. Its opener expects a RaidEntryResult, not an int,
    // so the real callback waits in `raidEntryClosed`; Closed() would remove the entry without
    // answering it.
    open["GlyphSelectionScreen"] = {};
    raidEntryClosed = std::move(closed);
}

void RecordingBuildingScreens::ShowHeroRaidStartScreen(int level, RaidEntryCallback closed) {
    Record("show HeroRaidStartScreen(Level=" + std::to_string(level) + ")");
    open["HeroRaidStartScreen"] = {};
    // Both raid entry screens share this one slot, so the later of two openings is the one that
    // gets the answer.
    raidEntryClosed = std::move(closed);
}

void RecordingBuildingScreens::AnswerRaidEntry(const RaidEntryResult& result) {
    // Either screen may be the open one; erasing a name that isn't in the map does nothing.
    open.erase("GlyphSelectionScreen");
    open.erase("HeroRaidStartScreen");
    RaidEntryCallback closed = std::move(raidEntryClosed);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly: a second
    // answer then calls nothing. Doing this before the call also keeps a callback that the opener
    // may store while it runs.
    raidEntryClosed = {};
    if (closed) {
        closed(result);
    }
}

void RecordingBuildingScreens::PostProcessResourceHint(int hint) {
    Record("hint " + std::to_string(hint));
}

bool RecordingBuildingScreens::DungeonSelectionAvailable() {
    return dungeonSelection;
}

// Unlike the plain yes-or-no queries, this one leaves a trace line too. The answer is the same for
// each mode.
int RecordingBuildingScreens::ArenaLevelIndex(EnemyLevelMode mode) {
    Record("arena index " + Runtime::EnumName(mode));
    return arenaIndex;
}

std::unique_ptr<RandomSource> RecordingBuildingScreens::CreateArenaRandom(EnemyLevelMode mode) {
    // Each call builds a new generator whose seed depends only on `arenaSeed` and the mode: with
    // the default 7, a mode of value 2 is seeded with 9 every time.
    return std::make_unique<SeededRandom>(arenaSeed + static_cast<int>(mode));
}

void RecordingBuildingScreens::TravelToArena(const std::string& sceneName, EnemyLevelMode mode) {
    Record("travel " + sceneName + " " + Runtime::EnumName(mode));
}

bool RecordingBuildingScreens::CanEnterClanScreens() {
    return clansOpen;
}

void RecordingBuildingScreens::TryOpenClansScreen() {
    Record("clans screen");
}

std::vector<Engine::Ref<SpecialResourceMine>> RecordingBuildingScreens::SpecialResourceMines() {
    return mines;
}

// Neither hint runs here; a test calls `searchShown` and `searchHidden` when the search should
// begin and end.
void RecordingBuildingScreens::FocusOnMine(ResourceType type, HintCallback shown,
                                           HintCallback hidden) {
    Record("focus mine " + Runtime::EnumName(type));
    searchShown = std::move(shown);
    searchHidden = std::move(hidden);
}

// The position is ignored and doesn't appear in the trace.
void RecordingBuildingScreens::ShowGemsMineLoot(ResourceType type, int amount, Engine::Vector2,
                                                std::function<void()> closed) {
    Record("loot " + Runtime::EnumName(type) + " " + std::to_string(amount));
    lootClosed = std::move(closed);
}

void RecordingBuildingScreens::ShowSpecialStore(const std::string& placement,
                                                const std::string& productId) {
    Record("store " + placement + " " + productId);
}

void RecordingBuildingScreens::TrackSpecialMineUpgrade(ResourceType type, UpgradeMineType upgrade,
                                                       int level, const ResourceSet& price) {
    // The price comes last, amount before type: level 3 at a price of 50 ends in "3 50" and the
    // resource's name.
    Record("special_mine_upgrade " + Runtime::EnumName(type) + " " + Runtime::EnumName(upgrade)
           + " " + std::to_string(level) + " " + std::to_string(price.Count()) + " "
           + Runtime::EnumName(price.Type()));
}

void RecordingBuildingScreens::LogCrystalMineUpgrade(ResourceType type, UpgradeMineType upgrade) {
    Record("event log UpgradeCrystalMine " + Runtime::EnumName(type) + " "
           + Runtime::EnumName(upgrade));
}

void RecordingBuildingScreens::TrackTradePortShipPurchased(const std::string& shipId) {
    Record("trade_port_ship_purchased " + shipId);
}

void RecordingBuildingScreens::TrackTradePortShipUpgrade(const std::string& shipId, int level,
                                                         UpgradeMineType upgrade) {
    Record("trade_port_ship_upgrade " + shipId + " " + std::to_string(level) + " "
           + Runtime::EnumName(upgrade));
}

void RecordingBuildingScreens::TrackIslandEvent(const std::string& name) {
    Record("island event " + name);
}

void RecordingBuildingScreens::AddDungeonVisit(const std::string& level) {
    Record("visit " + level);
}

void RecordingBuildingScreens::TrackDungeonSelection(bool isSkipped, int skipTime, int skipPrice,
                                                     bool isRandom) {
    // Flags print as 1 or 0, so (true, 30, 5, false) gives "dungeon selection 1 30 5 0".
    Record("dungeon selection " + std::to_string(isSkipped) + " " + std::to_string(skipTime) + " "
           + std::to_string(skipPrice) + " " + std::to_string(isRandom));
}

bool RecordingBuildingScreens::IsRewardsSynced() {
    return rewardsSynced;
}

std::shared_ptr<IRewardSource>
RecordingBuildingScreens::RewardSourceFor(const std::string& itemId) {
    // find() rather than operator[], so asking for an unknown item gives null without adding an
    // entry.
    auto found = rewardSources.find(itemId);
    return found != rewardSources.end() ? found->second : nullptr;
}

void RecordingBuildingScreens::TrackMonumentBuildOrUpgrade(const std::string& monumentId,
                                                           int monumentLevel,
                                                           const std::string& source, bool isBuilt,
                                                           int secondsFromPreviousUpgrade,
                                                           int secondsFromMonumentIsAvailable,
                                                           int secondsFromAnyMonumentUpgrade) {
    Record("monument " + monumentId + " " + std::to_string(monumentLevel) + " " + source + " "
           + std::to_string(isBuilt) + " " + std::to_string(secondsFromPreviousUpgrade) + " "
           + std::to_string(secondsFromMonumentIsAvailable) + " "
           + std::to_string(secondsFromAnyMonumentUpgrade));
}

void RecordingBuildingScreens::TrackIntroZoneEvent(const std::string& name) {
    Record("intro " + name);
}

void RecordingBuildingScreens::Record(std::string line) {
    // The vector is shared, so these lines stand in call order among whatever else the fixture
    // writes there. The pointer must not be null.
    _trace->push_back(std::move(line));
}

BuildingScreensTest::BuildingScreensTest() = default;

BuildingScreensTest::~BuildingScreensTest() {
    // The registration is global and would otherwise carry this test's recorder over into the next
    // test.
    BuildingScreens::SetCurrent(nullptr);
}

void BuildingScreensTest::StartScreens(
    const std::string& settings,
    Loomwork::Localization::InMemoryLocalizationProvider::Strings texts,
    const std::function<void(Halden::IAppHostBuilder&)>& configure) {
    Start(settings);
    RegisterCurrentSaveQueries();
    Engine::Tweens::Install();
    Engine::UI::RegisterComponentTypes();
    RegisterBuildingsComponentTypes();
    Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
    Loomwork::UI::UIScreenLayout::SetScreenManager(
        std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    // Inserting keeps keys that are already present, so a test that passes its own "ship_key"
    // overrides the default here. The placeholders are filled by position: "value_change" with 1
    // and 2 reads "1 to 2".
    texts.insert({{"ship_key", "Ship"},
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
    StartEnglishTexts(std::move(texts), configure);
    screens = std::make_shared<RecordingBuildingScreens>(trace);
    // The test and the game code now hold the same object, so a field set on `screens` changes
    // what the code under test is told.
    BuildingScreens::SetCurrent(screens);
}

Engine::Ref<Loomwork::Localization::LocalizedTextModule>
BuildingScreensTest::Text(const std::string& name, Engine::Transform& parent,
                          const std::string& key) {
    auto object = Element(name, parent);
    // The label sits on the same object as the module, which is where Shown() looks for it.
    object->AddComponent<Engine::UI::UIText>();
    auto module = object->AddComponent<Loomwork::Localization::LocalizedTextModule>();
    module->SetKey(key);
    return module;
}

std::string
BuildingScreensTest::Shown(const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& text) {
    // The view is refreshed first, so the text read reflects the module's present state. The
    // module's object must carry a UIText, as those made by Text() do.
    text->UpdateView(true);
    return text->SceneObject()->GetComponent<Engine::UI::UIText>()->Text();
}

void BuildingScreensTest::Tap(const std::string& name) {
    for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
        // Inactive buttons are passed over, so a hidden namesake doesn't take the tap. The first
        // active match is pressed and the search ends there, before the loop touches objects its
        // handler may have changed.
        if (button->SceneObject()->Name() == name && button->SceneObject()->ActiveInHierarchy()) {
            button->OnClick.Raise();
            return;
        }
    }
    // Marks the test as failed but lets it run on, so later expectations may fail as a
    // consequence.
    ADD_FAILURE() << "no button " << name;
}

Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy>
BuildingScreensTest::PriceButton(const std::string& name, Engine::Transform& parent) {
    auto object = Element(name, parent);
    auto module = object->AddComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>();
    module->SetParts(object->AddComponent<Loomwork::UI::LoomButton>(), {});
    module->SetPriceLabel(
        Element("Price", object->Transform())->AddComponent<Engine::UI::UIText>());
    return module;
}

}  // namespace Game::Testing
