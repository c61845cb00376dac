#include "cosmetics/wardrobe/wardrobe_controller.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "cosmetics/wardrobe/wardrobe_dynamic_data.h"
#include "cosmetics/wardrobe/wardrobe_view_content.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/save_test_support.h"
#include "settings/wardrobe_settings.h"

namespace Game {
namespace {

using QuillKitInternal::Testing::TrackedEvents;

// With both defaults the item has neither a video nor a price and so is not available for
// purchase, as case "e" below checks.
CharacterOutfitItem Item(const std::string& id, bool video = false, ResourceIntPair price = {}) {
    return CharacterOutfitItem(id, "", video, price);
}

// An active reward source. Registered under an item's id, it lets a grant of that item reach the
// save while its purchase event is held back.
class LockedOutfitSource final : public IRewardSource {
public:
    bool IsActive() const override { return true; }

    std::string SourceLocalizedName() const override { return "Spring fair"; }
};

// The hero: "hair" (default "brown", "blond" unlocked), "outfit" (default "plain", "green" for a
// video, "red" for money, "gold" reward-only, "cape" shared with the princess), an empty "hat";
// the princess: "dress" (default "blue", "pink", "cape") and "hair" (default "braid", "bun").
class WardrobeControllerTest : public ::testing::Test {
protected:
    WardrobeControllerTest() {
        QuillKitInternal::Testing::StartQuillKit();
        BuildingScreens::SetCurrent(_rewards);
    }

    // The controller is disposed of while the building screens are still set. A test that looks
    // only at the settings never builds one, hence the check.
    ~WardrobeControllerTest() override {
        if (_controller) {
            _controller->Dispose();
        }
        // The current screens are shared state, so this test's recorder must not stay behind for
        // the next test.
        BuildingScreens::SetCurrent(nullptr);
    }

    // "cape" stands in two characters' sets on purpose: the tests of ownership, grants and new
    // marks depend on an id with two owners. The last argument is the mission that unlocks the
    // tutorial, and the tutorial test completes it under the same id.
    static WardrobeSettings Settings(bool enabled = true) {
        return WardrobeSettings::Create(
            enabled,
            {CharacterOutfitSettings::Create(
                 WardrobeCharacterType::Hero,
                 {CharacterOutfitItemsSet::Create("hair", "brown", {"blond"},
                                                  {Item("brown"), Item("blond")}),
                  CharacterOutfitItemsSet::Create(
                      "outfit", "plain", {},
                      {Item("plain"), Item("green", true),
                       Item("red", false, ResourceIntPair(ResourceType::Money, 500)), Item("gold"),
                       Item("cape")}),
                  CharacterOutfitItemsSet::Create("hat", "", {}, {})}),
             CharacterOutfitSettings::Create(
                 WardrobeCharacterType::Princess,
                 {CharacterOutfitItemsSet::Create("dress", "blue", {},
                                                  {Item("blue"), Item("pink"), Item("cape")}),
                  CharacterOutfitItemsSet::Create("hair", "braid", {},
                                                  {Item("braid"), Item("bun")})})},
            "Level_Harvest_Wood");
    }

    // Builds from whatever _settings and _save hold at the first call and returns the same
    // controller until a test resets _controller. Without managers no level load or mission
    // completion is signalled to it, so a change of state comes from the test's own calls.
    WardrobeController& Controller() {
        if (!_controller) {
            _controller = WardrobeController::Create(_settings, _save, nullptr, nullptr);
            // Keeps the closing callback instead of running it, so that the test decides when the
            // screen closes. Returning true tells the controller that the screen is shown.
            _controller->SetScreenOpener([this](std::function<void()> closed) {
                ++_openings;
                _closeScreen = std::move(closed);
                return true;
            });
        }
        return *_controller;
    }

    // Dereferences without a check: a new save has no records, so call it only after Controller()
    // has run with the wardrobe enabled, or after the test has added the record itself.
    CharacterOutfitData& Record(WardrobeCharacterType type) {
        return *AreaOf<PetsAndBackpacksArea>(*_save).GetWardrobeData().GetCharacterOutfitData(type);
    }

    // Keeps the container's order, so a comparison with a list also checks the order in which
    // items were added.
    static std::vector<std::string> List(const CharacterOutfitData::Items& items) {
        return {items.begin(), items.end()};
    }

    // Compares only the beginning of each message, so a failure can be found without knowing the
    // reason that follows it.
    bool Logged(const std::string& text) const {
        for (const std::string& message : _console.Messages()) {
            if (message.starts_with(text)) {
                return true;
            }
        }
        return false;
    }

    // Declared first, so it is already capturing while the save and the settings are built and is
    // destroyed after them.
    Runtime::ConsoleCapture _console;
    std::shared_ptr<Testing::RecordingBuildingScreens> _rewards =
        std::make_shared<Testing::RecordingBuildingScreens>(
            std::make_shared<std::vector<std::string>>());
    std::shared_ptr<GameSaveData> _save = Testing::NewSave();
    // The controller holds a pointer to its settings, so they are declared before it and outlive
    // it.
    WardrobeSettings _settings = Settings();
    std::shared_ptr<WardrobeController> _controller;
    int _openings = 0;
    // Empty until OpenWardrobe has reached the opener; calling it earlier would throw
    // std::bad_function_call.
    std::function<void()> _closeScreen;
};

TEST_F(WardrobeControllerTest, TheSettingsLookupsAndANewSavesRecord) {
    const WardrobeData& data = AreaOf<PetsAndBackpacksArea>(*_save).GetWardrobeData();
    // This test never builds a controller, so nothing has completed the save and the record is
    // still absent.
    EXPECT_EQ(data.GetCharacterOutfitData(WardrobeCharacterType::Hero), nullptr);
    EXPECT_EQ(data.PurchaseScreenOpeningNumber(), 0);
    EXPECT_TRUE(data.IsShowBuildingTutorialEnabled());
    EXPECT_TRUE(data.IsOpenBuildingTutorialEnabled());
    EXPECT_TRUE(data.IsOpenScreenTutorialEnabled());

    // The lookup by id gives one entry per owner, in the order of the settings: the hero's
    // "outfit" entry, then the princess's "dress" entry.
    const std::vector<WardrobeItemSettings>& cape = _settings.CharacterOutfitItems("cape");
    ASSERT_EQ(cape.size(), 2u);
    EXPECT_EQ(cape[0].characterType, WardrobeCharacterType::Hero);
    EXPECT_EQ(cape[1].characterType, WardrobeCharacterType::Princess);
    // The set depends on the character asked for, so the princess gets "dress" although the hero's
    // entry comes first.
    EXPECT_EQ(_settings.GetWardrobeItemSettings("cape", WardrobeCharacterType::Princess)->setId,
              "dress");
    EXPECT_FALSE(_settings.GetWardrobeItemSettings("pink", WardrobeCharacterType::Hero));
    EXPECT_FALSE(_settings.GetWardrobeItemSettings("nothing", WardrobeCharacterType::Hero));
    EXPECT_TRUE(_settings.FindCharacter(WardrobeCharacterType::Hero)->IsItemsSetEmpty("hat"));
    EXPECT_FALSE(_settings.FindCharacter(WardrobeCharacterType::Hero)->IsItemsSetEmpty("hair"));

    struct Case {
        CharacterOutfitItem item;
        bool purchasable;
    };

    // A video is enough by itself. A price counts only with both a real resource and an amount
    // above zero: Money 500 passes, while Money 0 and None 5 do not.
    for (const Case& c : {Case{Item("a", true), true},
                          Case{Item("b", false, ResourceIntPair(ResourceType::Money, 500)), true},
                          Case{Item("c", false, ResourceIntPair(ResourceType::Money, 0)), false},
                          Case{Item("d", false, ResourceIntPair(ResourceType::None, 5)), false},
                          Case{Item("e"), false}}) {
        EXPECT_EQ(c.item.IsAvailableForPurchase(), c.purchasable) << c.item.ItemId();
    }

    // A repeated character or item keeps its first entry and logs.
    const WardrobeSettings repeated = WardrobeSettings::Create(
        true, {CharacterOutfitSettings::Create(
                   WardrobeCharacterType::Hero,
                   {CharacterOutfitItemsSet::Create("hair", "", {}, {Item("x"), Item("x")})}),
               CharacterOutfitSettings::Create(WardrobeCharacterType::Hero, {})});
    EXPECT_EQ(repeated.CharacterOutfitItems("x").size(), 1u);
    // Compares addresses, not contents, to prove that the lookup yields the first hero entry and
    // not the empty second one.
    EXPECT_EQ(repeated.FindCharacter(WardrobeCharacterType::Hero),
              &repeated.CharactersOutfitSettings()[0]);
    // One error comes from the second "x" and one from the second hero, which makes two. The
    // fixture's own settings must therefore log no error, or this count would be off.
    std::size_t errors = 0;
    for (const Runtime::ConsoleEntry& entry : _console.Entries()) {
        errors += entry.type == Runtime::LogType::Error ? 1 : 0;
    }
    EXPECT_EQ(errors, 2u);
}

// The hero is saved wearing "green", so the outfit set keeps it and "plain" is only owned. His
// hair set has no saved choice and gets its default, which is added after "green". The princess
// has no record at all and receives both of her defaults.
TEST_F(WardrobeControllerTest, AFirstStartOwnsAndWearsTheDefaultsAndKeepsASavedChoice) {
    auto saved = std::make_shared<CharacterOutfitData>();
    saved->AddSelectedItem("green");
    saved->AddNewItem("green");
    AreaOf<PetsAndBackpacksArea>(*_save).GetWardrobeData().AddCharacterOutfitData(
        WardrobeCharacterType::Hero, saved);
    WardrobeController& controller = Controller();
    EXPECT_EQ(List(Record(WardrobeCharacterType::Hero).SelectedItems()),
              (std::vector<std::string>{"green", "brown"}));
    EXPECT_TRUE(Record(WardrobeCharacterType::Hero).IsItemPurchased("plain"));
    EXPECT_TRUE(Record(WardrobeCharacterType::Hero).IsItemPurchased("blond"));
    EXPECT_FALSE(controller.IsItemLocked("blond", WardrobeCharacterType::Hero));
    // "red" is neither a default nor an unlocked item, so completing the save leaves it locked.
    EXPECT_TRUE(controller.IsItemLocked("red", WardrobeCharacterType::Hero));
    EXPECT_EQ(List(Record(WardrobeCharacterType::Princess).SelectedItems()),
              (std::vector<std::string>{"blue", "braid"}));
    // The mirror marks exactly the saved new items and previews the saved selection.
    EXPECT_TRUE(controller.IsNewOutfit("green", WardrobeCharacterType::Hero));
    EXPECT_FALSE(controller.IsNewOutfit("plain", WardrobeCharacterType::Hero));
    EXPECT_TRUE(controller.IsAnyNewOutfit(WardrobeCharacterType::Hero, "outfit"));
    EXPECT_FALSE(controller.IsAnyNewOutfit(WardrobeCharacterType::Hero, "hair"));
    EXPECT_FALSE(controller.IsAnyNewOutfit(WardrobeCharacterType::Princess));
    EXPECT_EQ(controller.GetPreviewedItems(WardrobeCharacterType::Hero),
              (std::vector<std::string>{"green", "brown"}));
    // A set without items counts as locked.
    EXPECT_TRUE(controller.IsCategoryItemsSetLocked(WardrobeCharacterType::Hero, "hat"));
    // Two characters have "cape", so no single owner can be named; "pink" has exactly one.
    EXPECT_EQ(controller.GetItemOwnerType("cape"), WardrobeCharacterType::None);
    EXPECT_EQ(controller.GetItemOwnerType("pink"), WardrobeCharacterType::Princess);
    // This query takes no character, so for a shared item it answers with the hero's set, not the
    // princess's "dress".
    EXPECT_EQ(controller.GetOutfitItemSet("cape"), "outfit");
    EXPECT_FALSE(controller.IsOutfitItem("", WardrobeCharacterType::Hero));
    EXPECT_TRUE(controller.IsOutfitItem("cape", WardrobeCharacterType::Princess));
    EXPECT_FALSE(controller.IsOutfitItem("pink", WardrobeCharacterType::Hero));
}

// Of the three old purchases only "pink" is marked new, since "braid" and "blue" are being worn.
// The second controller must leave the record alone, because it is already flagged as migrated.
TEST_F(WardrobeControllerTest, ThePrincesssOlderOutfitIsTakenOverOnce) {
    // An older save: she bought the default hair, the dress she wears and another dress.
    _save = Testing::Read(Testing::BsonFrom(R"({
        "_purchasedPrincessInventoryItems": ["braid", "blue", "pink"],
        "_princessInventory": {"Dress": "blue", "Hair": "braid"}})"));
    Controller();
    const CharacterOutfitData& princess = Record(WardrobeCharacterType::Princess);
    EXPECT_EQ(List(princess.NewItems()), std::vector<std::string>{"pink"});
    EXPECT_TRUE(princess.IsItemPurchased("pink"));
    EXPECT_TRUE(princess.SelectedItems().contains("blue"));
    EXPECT_TRUE(princess.SelectedItems().contains("braid"));
    EXPECT_TRUE(princess.IsOldDataMigrated());
    // Dropping the controller makes the next Controller() call build another one on the same save,
    // as a restart would.
    _controller->Dispose();
    _controller.reset();
    // Added to the old list after the migration: were the list read again, "bun" would show up
    // among the new items.
    AreaOf<PetsAndBackpacksArea>(*_save).AddPurchasedPrincessInventory("bun");
    Controller();
    EXPECT_EQ(List(Record(WardrobeCharacterType::Princess).NewItems()),
              std::vector<std::string>{"pink"});
}

// All four events write into one trace, so the expected lists check the order across events as
// well as their number.
TEST_F(WardrobeControllerTest, SelectingSwitchesTheSetsItemAndClearsItsNewMarks) {
    WardrobeController& controller = Controller();
    std::vector<std::string> trace;
    controller.CharacterOutfitUpdated.Add(
        [&](WardrobeCharacterType) { trace.push_back("updated"); });
    controller.CharacterOutfitSelected.Add(
        [&](WardrobeCharacterType, const std::string& id) { trace.push_back("selected " + id); });
    controller.CharacterOutfitPreviewed.Add(
        [&](WardrobeCharacterType, const std::vector<std::string>&, bool selected) {
            trace.push_back(selected ? "previewed worn" : "previewed");
        });
    controller.OutfitItemStateChanged.Add(
        [&](const std::string& id) { trace.push_back("state " + id); });

    struct Case {
        std::string item;
        std::vector<std::string> trace;
    };

    // The grant marks "cape" as new for both owners. Whatever it raised is cleared from the trace,
    // so that each case starts empty.
    controller.PurchaseItem("cape");
    EXPECT_TRUE(controller.IsNewOutfit("cape", WardrobeCharacterType::Princess));
    trace.clear();
    // "plain" is already worn, so no selection event comes and the preview is flagged as worn; the
    // previous and the new item are the same, which gives its state event twice. "cape" replaces
    // "plain", so the selection is raised and the state events name first the item taken off, then
    // the one put on.
    for (const Case& c :
         {Case{"plain", {"updated", "previewed worn", "state plain", "state plain"}},
          Case{"cape", {"updated", "selected cape", "previewed", "state plain", "state cape"}}}) {
        SCOPED_TRACE(c.item);
        controller.SwitchSelectedItem(c.item, WardrobeCharacterType::Hero);
        EXPECT_EQ(trace, c.trace);
        trace.clear();
    }
    EXPECT_EQ(controller.GetSelectedItem(WardrobeCharacterType::Hero, "outfit"), "cape");
    EXPECT_FALSE(controller.IsNewOutfit("cape", WardrobeCharacterType::Hero));
    // Only the hero put it on, yet the princess's mark goes too, in the mirror and in her saved
    // record: looking at an item once settles it for every owner.
    EXPECT_FALSE(controller.IsNewOutfit("cape", WardrobeCharacterType::Princess));
    EXPECT_FALSE(Record(WardrobeCharacterType::Princess).NewItems().contains("cape"));

    // A set without a selection takes the item, with no previous item's state.
    Record(WardrobeCharacterType::Princess).SwitchSelectedItem("braid", "");
    controller.SwitchSelectedItem("bun", WardrobeCharacterType::Princess);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"updated", "selected bun", "previewed", "state bun"}));
}

// A purchase is reported at once, but outfit changes are held until the screen closes and only the
// net change of each set is sent.
TEST_F(WardrobeControllerTest, GrantsAndTheScreensChangesReachAnalytics) {
    WardrobeController& controller = Controller();
    // The stand-in keeps the events of the process's earlier tests.
    const std::size_t before = TrackedEvents("skin_purchase").size();
    const std::size_t changesBefore = TrackedEvents("skin_was_changed").size();
    controller.PurchaseItem("cape");
    // One grant gives one event per owner, each naming that owner's own set as the type. The
    // assertion stops the test here if they are missing, as the next lines index into the list.
    ASSERT_EQ(TrackedEvents("skin_purchase").size(), before + 2);
    EXPECT_EQ(TrackedEvents("skin_purchase")[before].extra1,
              R"({"character":"Hero","type":"outfit","id":"cape"})");
    EXPECT_EQ(TrackedEvents("skin_purchase")[before + 1].extra1,
              R"({"character":"Princess","type":"dress","id":"cape"})");
    EXPECT_EQ(TrackedEvents("skin_purchase")[before].extra2,
              R"({"rewarded_video":false,"resource":"Money","resource_count":0})");
    controller.PurchaseItem("cape");  // owned by both: nothing more
    controller.PurchaseItem("unknown");
    // With an active source under its id, "gold" is still written to the save as purchased, but
    // the number of purchase events stays the same.
    _rewards->rewardSources["gold"] = std::make_shared<LockedOutfitSource>();
    controller.PurchaseItem("gold");
    EXPECT_TRUE(Record(WardrobeCharacterType::Hero).IsItemPurchased("gold"));
    EXPECT_EQ(TrackedEvents("skin_purchase").size(), before + 2)
        << "a locked reward is not reported";

    controller.OpenWardrobe();
    // The first screen has not closed yet, so this second request must not reach the opener.
    controller.OpenWardrobe();
    EXPECT_EQ(_openings, 1);
    EXPECT_FALSE(
        AreaOf<PetsAndBackpacksArea>(*_save).GetWardrobeData().IsOpenScreenTutorialEnabled());
    // A -> B -> A in the outfit set, A -> B -> C in the hair set.
    for (const char* item : {"cape", "plain"}) {
        controller.SwitchSelectedItem(item, WardrobeCharacterType::Hero);
    }
    for (const char* item : {"blond", "brown"}) {
        controller.SwitchSelectedItem(item, WardrobeCharacterType::Hero);
    }
    // The princess starts with "braid" and goes to "bun", back to "braid" and to "bun" again, so
    // her net change is braid to bun. The hero ends each of his sets with the item he wore at the
    // opening.
    controller.SwitchSelectedItem("bun", WardrobeCharacterType::Princess);
    controller.SwitchSelectedItem("braid", WardrobeCharacterType::Princess);
    controller.SwitchSelectedItem("bun", WardrobeCharacterType::Princess);
    EXPECT_EQ(TrackedEvents("skin_was_changed").size(), changesBefore)
        << "reported when the screen closes";
    _closeScreen();
    // Three sets were touched but only one ended differently, hence a single event. Its first
    // extra holds the new item and its second the one worn when the screen opened.
    ASSERT_EQ(TrackedEvents("skin_was_changed").size(), changesBefore + 1);
    const auto change = TrackedEvents("skin_was_changed").back();
    EXPECT_EQ(change.param1, 0);
    EXPECT_EQ(change.extra1, R"({"character":"Princess","type":"hair","id":"bun"})");
    EXPECT_EQ(change.extra2, R"({"character":"Princess","type":"hair","id":"braid"})");
    EXPECT_FALSE(controller.IsOpened());
    // Closing has cleared the opened state, so the opener is reached again.
    controller.OpenWardrobe();
    EXPECT_EQ(_openings, 2);
}

// Creating the controller already starts a download, and here it fails before the call returns, so
// both log lines can be checked right away.
TEST_F(WardrobeControllerTest, TheIconsDownloadUntilTheyHaveLoaded) {
    WardrobeController& controller = Controller();
    // No content service here: the first attempt fails at once.
    EXPECT_TRUE(Logged("Wardrobe UI Content download starting"));
    EXPECT_TRUE(Logged("Wardrobe UI Content download failed: "));
    EXPECT_FALSE(controller.IsWardrobeAvailable());
    EXPECT_FALSE(controller.GetItemIcon("brown"));
    bool loaded = false;
    controller.UIContentLoaded.Add([&] { loaded = true; });
    controller.TryDownloadUIContent();
    auto content = Engine::SceneObject::Create("Content")->AddComponent<WardrobeViewContent>();
    // Hands in the outcome directly, as the download's task would; a null failure means success.
    // Subscribers are told during this call, so the flag can be checked on the next line.
    controller.OnContentDownloaded(nullptr, content);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(controller.IsWardrobeAvailable());
    EXPECT_TRUE(Logged("Wardrobe UI Content download completed"));
    controller.Dispose();
    controller.OnContentDownloaded(nullptr, content);  // late: nothing
}

// The opener is installed here too, so zero openings show that the controller itself declined. The
// missing record shows that neither the start nor the grant wrote to the save.
TEST_F(WardrobeControllerTest, ADisabledWardrobeAnswersEmptyAndGrantsNothing) {
    _settings = Settings(false);
    WardrobeController& controller = Controller();
    controller.PurchaseItem("cape");
    controller.OpenWardrobe();
    EXPECT_EQ(_openings, 0);
    EXPECT_FALSE(controller.IsWardrobeAvailable());
    EXPECT_TRUE(controller.GetCharacterSelectedOutfitItems(WardrobeCharacterType::Hero).empty());
    EXPECT_FALSE(controller.IsOutfitItem("cape", WardrobeCharacterType::Hero));
    EXPECT_EQ(AreaOf<PetsAndBackpacksArea>(*_save).GetWardrobeData().GetCharacterOutfitData(
                  WardrobeCharacterType::Hero),
              nullptr);
    EXPECT_FALSE(Logged("Wardrobe UI Content download starting"));
}

// The mission is completed through the current save, so the fixture's save is installed as that
// one before the controller is built.
TEST_F(WardrobeControllerTest, TheTutorialsStepsWaitForTheUnlockMission) {
    Testing::InstallSettings("{}");
    auto provider = std::make_shared<Testing::RecordingProvider>();
    provider->SetData(_save);
    Testing::InstallSaveProvider(provider);
    WardrobeController& controller = Controller();
    const auto steps = [&controller] {
        return std::vector<bool>{controller.IsShowBuildingTutorialAvailable(),
                                 controller.IsOpenBuildingTutorialEnabled(),
                                 controller.IsOpenScreenTutorialEnabled()};
    };
    EXPECT_EQ(steps(), std::vector<bool>({false, false, false})) << "the flags alone show nothing";
    // No missions manager tells the controller about this, so the steps can change only because
    // each query looks at the save anew.
    CurrentSaveArea<MissionsArea>()->SetMissionCompleted("Level_Harvest_Wood");
    EXPECT_EQ(steps(), std::vector<bool>({true, true, true}));
    // Ends the first step alone and clears its saved flag; the other two steps have flags of their
    // own.
    controller.CompleteShowBuildingTutorial();
    EXPECT_EQ(steps(), std::vector<bool>({false, true, true})) << "the flight is over for good";
    EXPECT_FALSE(
        AreaOf<PetsAndBackpacksArea>(*_save).GetWardrobeData().IsShowBuildingTutorialEnabled());
}

}  // namespace
}  // namespace Game
