/*
 * Tests the skin controller in two stages. The first fixture runs with skins disabled and checks
 * the rules that need just settings, save and rewards registry: ownership, selection, locks,
 * events and analytics. The second enables skins, writes a catalogue and bundle to a local server
 * folder and steps frames so that the background download can run. The controller is created at
 * the first call of Controller(), which also starts the download when skins are enabled, so
 * settings and content must be prepared before it. No managers are passed in, so retries are
 * triggered by calling TryDownloadContent directly.
 */
#include "cosmetics/building_skins/buildings_view_controller.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "content/service/content_service_test_support.h"
#include "cosmetics/building_skins/buildings_view_content.h"
#include "level/objects/object_view.h"
#include "level/objects/object_view_skin.h"
#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/file_system.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "publisher/quill_kit_test_support.h"
#include "save/buildings_view_data.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "save/save_test_support.h"
#include "settings/buildings_view_settings.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

using QuillKitInternal::Testing::TrackedEvents;

// A file that cannot be opened gives an empty string, not an error, so a wrong path shows up later
// as a failed download.
std::string ReadShipped(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The skins are taken by value so that each string can be moved into its entry.
BuildingViewSettings Building(std::string id, std::vector<std::string> skins) {
    std::vector<BuildingViewSkinSettings> entries;
    for (std::string& skin : skins) {
        entries.push_back(BuildingViewSkinSettings::Create(std::move(skin)));
    }
    // The id is copied into each argument and not moved, because the order in which arguments are
    // evaluated is not fixed.
    return BuildingViewSettings::Create(id, id + "_name_key", id, std::move(entries));
}

// Two buildings of three skins each (a building's first skin is its default, named as the
// building), a new save and a rewards registry that records.
class BuildingsViewControllerTest : public ::testing::Test {
protected:
    // The rewards registry is global and must be in place before a controller looks up reward
    // sources through it.
    BuildingsViewControllerTest() {
        QuillKitInternal::Testing::StartQuillKit();
        BuildingScreens::SetCurrent(_rewards);
    }

    // The controller is disposed while the registry is still set; clearing the registry afterwards
    // keeps it from reaching the next test.
    ~BuildingsViewControllerTest() override {
        if (_controller) {
            _controller->Dispose();
        }
        BuildingScreens::SetCurrent(nullptr);
    }

    // Creation is put off to the first use, so that a test can still replace _settings or write
    // content. With both managers null, no level load or mission triggers a retry.
    BuildingsViewController& Controller() {
        if (!_controller) {
            _controller = BuildingsViewController::Create(_save, _settings, nullptr, nullptr);
        }
        return *_controller;
    }

    // Every raised skin event, as "event building skin".
    void TraceEvents() {
        // Goes through Controller(), so tracing creates the controller if the test has not done so
        // yet.
        _subscriptions.push_back(Controller().BuildingViewSkinPurchased.Subscribe(
            [this](const std::string& b, const std::string& s) {
                _events.push_back("purchased " + b + " " + s);
            }));
        _subscriptions.push_back(Controller().BuildingViewSkinSelected.Subscribe(
            [this](const std::string& b, const std::string& s) {
                _events.push_back("selected " + b + " " + s);
            }));
        _subscriptions.push_back(Controller().BuildingViewSkinPreviewed.Subscribe(
            [this](const std::string& b, const std::string& s) {
                _events.push_back("previewed " + b + " " + s);
            }));
    }

    // Declared first, so it already captures what creating the settings below may log.
    Runtime::ConsoleCapture _console;
    std::shared_ptr<Testing::RecordingBuildingScreens> _rewards =
        std::make_shared<Testing::RecordingBuildingScreens>(
            std::make_shared<std::vector<std::string>>());
    std::shared_ptr<GameSaveData> _save = Testing::NewSave();
    // The controller keeps a pointer to this member, so it is declared before _controller and
    // destroyed after it. Assigning new settings to it keeps the address valid. The leading false
    // disables skins, so no download starts in this fixture.
    BuildingsViewSettings _settings = BuildingsViewSettings::Create(
        false, {Building("Mill", {"Mill", "Mill_Stone", "Mill_Gold"}),
                Building("Well", {"Well", "Well_Brick", "Well_Gold"})});
    std::shared_ptr<BuildingsViewController> _controller;
    std::vector<std::string> _events;
    // Declared last and therefore destroyed first, while the controller and the event list its
    // handlers write to still exist.
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

// Reports itself active at all times, which is the case in which an unowned skin is hidden from
// the building's list.
class LockedSource final : public IRewardSource {
public:
    bool IsActive() const override { return true; }

    std::string SourceLocalizedName() const override { return "Spring fair"; }
};

// Walks through one building's states in order: no record, a locked skin, then a grant. The later
// checks depend on the source and the record added before them.
TEST_F(BuildingsViewControllerTest, LookupsAndQueriesFollowTheListAndTheSave) {
    EXPECT_EQ(_settings.EnumerateSkinIds(),
              (std::vector<std::string>{"Mill", "Mill_Stone", "Mill_Gold", "Well", "Well_Brick",
                                        "Well_Gold"}));
    EXPECT_EQ(_settings.GetBuildingIdBySkinId("Well_Brick"), "Well");
    EXPECT_EQ(_settings.GetBuildingIdBySkinId("Tower"), std::nullopt);
    BuildingsViewController& controller = Controller();
    // Mill is in the settings, so the false comes from the disabled switch alone.
    EXPECT_FALSE(controller.IsBuildingViewSkinsAvailable("Mill")) << "skins are disabled";

    struct Case {
        const char* building;
        const char* skin;
        bool contains, purchased, selected;
    };

    // Without a record the default skin is selected and only the building's own id is owned.
    for (const Case& c :
         {Case{"Mill", "Mill", true, true, true}, Case{"Mill", "Mill_Stone", true, false, false},
          Case{"Well", "Mill_Stone", false, false, false},
          Case{"Well", "Well_Gold", true, false, false}}) {
        // Names the building and skin in a failure message, since the cases share the same
        // expectations.
        SCOPED_TRACE(std::string(c.building) + " " + c.skin);
        EXPECT_EQ(controller.IsBuildingViewContainsSkin(c.building, c.skin), c.contains);
        EXPECT_EQ(controller.IsBuildingViewSkinPurchased(c.building, c.skin), c.purchased);
        EXPECT_EQ(controller.IsBuildingViewSkinSelected(c.building, c.skin), c.selected);
    }
    EXPECT_EQ(controller.GetBuildingViewSelectedSkin("Well"), "Well");
    EXPECT_FALSE(controller.IsAnyNewSkin());

    // A skin locked behind a live source is left out until the player owns it.
    _rewards->rewardSources["Mill_Gold"] = std::make_shared<LockedSource>();
    // Asks the controller anew at each call, so the same helper shows the list before and after
    // the grant.
    const auto visible = [&] {
        std::vector<std::string> ids;
        for (const BuildingViewSkinSettings* skin :
             controller.GetBuildingViewSkinsSettings("Mill")) {
            ids.push_back(skin->SkinId());
        }
        return ids;
    };
    EXPECT_EQ(visible(), (std::vector<std::string>{"Mill", "Mill_Stone"}));
    EXPECT_TRUE(controller.IsBuildingViewSkinLocked("Mill_Gold"));
    // The controller passes the request on to the registry, which records the skin id instead of
    // opening a screen.
    controller.TryOpenSkinLockedSource("Mill_Gold");
    EXPECT_EQ(_rewards->openedLockedSources, std::vector<std::string>{"Mill_Gold"});
    // Granted without being selected, so what changes the list and the lock is ownership and not
    // the selection.
    controller.PurchaseBuildingViewSkin("Mill_Gold", false);
    EXPECT_EQ(visible(), (std::vector<std::string>{"Mill", "Mill_Stone", "Mill_Gold"}));
    EXPECT_FALSE(controller.IsBuildingViewSkinLocked("Mill_Gold"));
    // Mill counted as owned earlier because the building had no record. The grant of Mill_Gold
    // created one, and it does not list Mill.
    EXPECT_FALSE(controller.IsBuildingViewSkinPurchased("Mill", "Mill"))
        << "a record lists only what was granted";
}

TEST_F(BuildingsViewControllerTest, ARepeatedBuildingOrSkinKeepsItsFirstEntryAndLogs) {
    // Mill appears as the first and third building, and Shared is listed under both Mill and Well.
    // The third entry is dropped as a whole, so Mill_Other is unknown and Mill keeps its two
    // skins.
    const BuildingsViewSettings settings = BuildingsViewSettings::Create(
        true, {Building("Mill", {"Mill", "Shared"}), Building("Well", {"Well", "Shared"}),
               Building("Mill", {"Mill_Other"})});
    EXPECT_EQ(settings.EnumerateSkinIds(), (std::vector<std::string>{"Mill", "Shared", "Well"}));
    EXPECT_EQ(settings.GetBuildingIdBySkinId("Shared"), "Mill");
    EXPECT_FALSE(settings.ContainsSkinId("Mill_Other"));
    EXPECT_EQ(settings.FindBuilding("Mill")->SkinsSettings().size(), 2u);
    std::vector<std::string> logged = _console.Messages();
    // Other parts may log as well, so just the lines starting with the settings' own prefix are
    // compared.
    std::erase_if(logged, [](const std::string& line) { return !line.starts_with("Buildings"); });
    // The building's line comes first although the repeated skin stands earlier in the list, so
    // the order of the messages is part of the expectation.
    EXPECT_EQ(
        logged,
        (std::vector<std::string>{
            "Buildings view settings list the building 'Mill' twice; the first entry is kept.",
            "Buildings view settings list the skin 'Shared' twice; it stays with the "
            "building 'Mill'."}));
}

TEST_F(BuildingsViewControllerTest, AGrantRecordsTheSkinAndASelectionReportsOnlyAChange) {
    BuildingsViewController& controller = Controller();
    TraceEvents();
    controller.PurchaseBuildingViewSkin("Well_Brick", true);
    // Read from the save and not through the controller, to show that the grant was stored.
    const BuildingViewData* record =
        AreaOf<PetsAndBackpacksArea>(*_save).GetBuildingsViewData().GetBuildingData("Well");
    // An assertion that ends the test here, because the lines below dereference the record.
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsSkinPurchased("Well_Brick"));
    EXPECT_EQ(record->SelectedSkin(), "Well_Brick");
    EXPECT_FALSE(record->IsSkinNew("Well_Brick")) << "the selection removed its one mark";
    // One call raises three events. The purchase comes first because the selection is a separate
    // step made after it.
    EXPECT_EQ(_events,
              (std::vector<std::string>{"purchased Well Well_Brick", "selected Well Well_Brick",
                                        "previewed Well Well_Brick"}));
    ASSERT_EQ(TrackedEvents("building_skin_selected").size(), 1u);
    EXPECT_EQ(TrackedEvents("building_skin_selected")[0].extra1,
              R"({"building_id":"Well","skin_id":"Well_Brick","current_mission":""})");

    // A second grant marks it new twice; one selection of the worn skin removes one mark and
    // reports nothing.
    controller.PurchaseBuildingViewSkin("Well_Brick", false);
    controller.PurchaseBuildingViewSkin("Well_Brick", false);
    controller.SelectBuildingViewSkin("Well", "Well_Brick");
    // The pointer taken earlier still shows the current state, since later grants reuse the
    // building's existing record.
    EXPECT_TRUE(record->IsSkinNew("Well_Brick"));
    EXPECT_TRUE(controller.IsNewBuildingViewSkin("Well_Brick"));
    EXPECT_TRUE(controller.IsAnyNewBuildingViewSkin("Well"));
    EXPECT_FALSE(controller.IsAnyNewBuildingViewSkin("Mill"));
    // Still the one event from the first selection: the record already held Well_Brick, so
    // selecting it again was no change.
    EXPECT_EQ(TrackedEvents("building_skin_selected").size(), 1u);

    // A preview only raises its event; an unknown skin changes nothing and logs.
    _events.clear();
    controller.PreviewBuildingViewSkin("Mill", "Mill_Gold");
    controller.PurchaseBuildingViewSkin("Tower_Gold", true);
    EXPECT_EQ(_events, std::vector<std::string>{"previewed Mill Mill_Gold"});
    // The preview did not create a record for Mill, so trying on a skin leaves the save as it was.
    EXPECT_EQ(AreaOf<PetsAndBackpacksArea>(*_save).GetBuildingsViewData().GetBuildingData("Mill"),
              nullptr);
    EXPECT_EQ(_console.Messages().back(),
              "Buildings view: the skin 'Tower_Gold' is not in the settings; nothing is granted.");
}

// The shipped content (catalogue and bundle) as the content server's, through the content host.
class BuildingsViewContentTest : public BuildingsViewControllerTest,
                                 protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    // The component types are registered before any content loads, so that the bundle's components
    // can be created by name. The settings are replaced by enabled ones that use the building and
    // skin ids of the shipped content.
    BuildingsViewContentTest() {
        RegisterObjectViewSkinComponentTypes();
        RegisterBuildingSkinsComponentTypes();
        _settings = BuildingsViewSettings::Create(
            true, {Building("HealingFountain", {"HealingFountain", "HealingFountain_Marble"})});
    }

    // Reachability is global, so it is put back here even if a test stopped while offline.
    ~BuildingsViewContentTest() override {
        Engine::InternetReachability::Set(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // Without the bundle, the catalogue lists no building skins.
    void StartContent(bool withBundle) {
        // Call this before Controller(), whose creation starts the first download.
        const std::filesystem::path content = SourceTree::Assets() / "Content";
        std::map<std::string, std::string> bundles;
        if (withBundle) {
            bundles["building_skins"] = ReadShipped(content / "building_skins.bundle");
        }
        Content::Testing::WriteContent(
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
            withBundle ? ReadShipped(content / "catalog.json") : R"({"Groups": {}, "Entries": []})",
            bundles);
        // The host starts after the files are written, so it finds the finished catalogue.
        StartHost();
    }

    // The download's log lines, a failure without its text.
    std::vector<std::string> DownloadLines() const {
        // The failure text depends on what went wrong, so such a line is cut down to its prefix
        // and the tests compare the sequence of outcomes.
        const std::string failed = "Buildings Content download failed:";
        std::vector<std::string> lines;
        for (const std::string& message : _console.Messages()) {
            if (message.starts_with("Buildings Content download")) {
                lines.push_back(message.starts_with(failed) ? failed : message);
            }
        }
        return lines;
    }
};

TEST_F(BuildingsViewContentTest, TheShippedContentLoadsOnceAndServesTheSelectedSkin) {
    StartContent(true);
    int loaded = 0;
    BuildingsViewController& controller = Controller();
    _subscriptions.push_back(controller.ContentLoaded.Subscribe([&] { ++loaded; }));
    // Creating the controller has already started the download, so this call meets one in progress
    // and must not start a second.
    controller.TryDownloadContent();
    StepFrames(8);
    // By now the content has loaded, which is the other state in which a further call does
    // nothing. Together the two calls explain the single pair of log lines expected below.
    controller.TryDownloadContent();
    StepFrames(4);
    EXPECT_EQ(DownloadLines(), (std::vector<std::string>{"Buildings Content download starting",
                                                         "Buildings Content download completed"}))
        << testing::PrintToString(_console.Messages());
    EXPECT_EQ(loaded, 1);
    ASSERT_TRUE(controller.IsAvailable());
    // Registered under the path the controller builds from the content's atlas name and the skin
    // id. The icon is found only if the shipped atlas name is Icons/BuildingSkins.
    Engine::Resources::Register("Icons/BuildingSkins/HealingFountain_Marble", [] {
        return Engine::Sprite::Create("HealingFountain_Marble", {0, 0, 64, 64}).Shared();
    });
    const Engine::Ref<Engine::Sprite> icon =
        controller.GetBuildingViewSkinIcon("HealingFountain_Marble");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Name(), "HealingFountain_Marble");
    EXPECT_FALSE(controller.GetBuildingViewSkinIcon("HealingFountain_Gold"))
        << "no picture under the atlas's path";
    EXPECT_FALSE(controller.DefaultPreviewCameraShader().empty());
    // Selecting the skin in the save makes the next lookup go from building to worn skin to
    // content entry.
    controller.PurchaseBuildingViewSkin("HealingFountain_Marble", true);
    const auto selected = controller.GetBuildingViewSelectedSkinSettings("HealingFountain");
    ASSERT_TRUE(selected.has_value());
    EXPECT_EQ(selected->id, "HealingFountain_Marble");
    ASSERT_TRUE(selected->skinObject);
    EXPECT_EQ(selected->skinObject->SkinId(), "HealingFountain_Marble");
    EXPECT_TRUE(controller.GetBuildingViewSkinPreview3DObject("HealingFountain_Marble"));

    // Disposed, it keeps the content's subscribers and drops the skins'.
    TraceEvents();
    // The subscriptions made just above are dropped by Dispose, so the preview that follows leaves
    // the event list empty.
    controller.Dispose();
    controller.PreviewBuildingViewSkin("HealingFountain", "HealingFountain");
    EXPECT_TRUE(_events.empty());
    // Raised by hand to show that its subscriber survived Dispose: the counter goes from 1 to 2.
    controller.ContentLoaded.Raise();
    EXPECT_EQ(loaded, 2);
}

// What the world's object views reach of the composition: this controller's skins.
class SkinsWorldServices final : public WorldObjectServices {
public:
    IBuildingSkinsSource* BuildingSkins() override { return skins; }

    // Not owned; it points at the fixture's controller, and the test takes these services out of
    // global use before it ends.
    IBuildingSkinsSource* skins = nullptr;
};

TEST_F(BuildingsViewContentTest, TheFountainsObjectViewFollowsTheContentAndTheSelection) {
    StartContent(true);
    auto world = std::make_shared<SkinsWorldServices>();
    // Creates the controller and thereby starts the download, but no frame has been stepped yet.
    world->skins = &Controller();
    WorldObjectServices::SetCurrent(world);
    auto object = Engine::SceneObject::Create("HealingFountain");
    // The object stays inactive until the view has its id, root and default skin, and is activated
    // once they are set.
    object->SetActive(false);
    auto root = Engine::SceneObject::Create("View", object->Transform());
    auto defaultSkin = Engine::SceneObject::Create("HealingFountain", root->Transform())
                           ->AddComponent<ObjectViewSkin>();
    defaultSkin->SetSkinId("HealingFountain");
    auto view = object->AddComponent<ObjectView>();
    view->SetParts("HealingFountain", root, defaultSkin);
    object->SetActive(true);
    // Granted and selected before the content is there: the default look stays until it loads.
    Controller().PurchaseBuildingViewSkin("HealingFountain_Marble", true);
    ASSERT_NE(view->MainSkin(), nullptr);
    EXPECT_EQ(view->MainSkin()->SkinId(), "HealingFountain");
    // Nothing is selected again here: the view changes to the marble skin because the content
    // arrived, using the selection stored earlier.
    StepFrames(8);
    ASSERT_TRUE(Controller().IsAvailable());
    ASSERT_NE(view->MainSkin(), nullptr);
    EXPECT_EQ(view->MainSkin()->SkinId(), "HealingFountain_Marble");
    // With the content loaded, a selection shows at once, without stepping a frame.
    Controller().SelectBuildingViewSkin("HealingFountain", "HealingFountain");
    EXPECT_EQ(view->MainSkin()->SkinId(), "HealingFountain");
    // Clears the global services before the controller they point at is destroyed.
    WorldObjectServices::SetCurrent(nullptr);
}

// The catalogue is empty, so both attempts fail. The second start line proves that a failure
// clears the downloading flag and does not block the controller.
TEST_F(BuildingsViewContentTest, AMissingGroupFailsAgainAtTheNextTrigger) {
    StartContent(false);
    Controller();
    StepFrames(8);
    Controller().TryDownloadContent();
    StepFrames(8);
    EXPECT_EQ(DownloadLines(), (std::vector<std::string>{"Buildings Content download starting",
                                                         "Buildings Content download failed:",
                                                         "Buildings Content download starting",
                                                         "Buildings Content download failed:"}));
    EXPECT_FALSE(Controller().IsAvailable());
}

TEST_F(BuildingsViewContentTest, OfflineTheDownloadWaitsForTheNetwork) {
    StartContent(true);
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    // The first attempt starts while offline and stays pending; it does not fail.
    Controller();
    StepFrames(8);
    EXPECT_FALSE(Controller().IsAvailable());
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // This call finds the first attempt still in progress and starts nothing. That is why the log
    // holds one start line and one completion, and no failure.
    Controller().TryDownloadContent();
    StepFrames(8);
    EXPECT_EQ(DownloadLines(), (std::vector<std::string>{"Buildings Content download starting",
                                                         "Buildings Content download completed"}));
    EXPECT_TRUE(Controller().IsAvailable());
}

// Dispose comes before any frame is stepped, so the outcome arrives at a disposed controller. It
// returns before logging, which leaves the start line alone, and ContentLoaded is not raised.
TEST_F(BuildingsViewContentTest, ADownloadEndingAfterDisposeChangesNothing) {
    StartContent(true);
    int loaded = 0;
    _subscriptions.push_back(Controller().ContentLoaded.Subscribe([&] { ++loaded; }));
    Controller().Dispose();
    StepFrames(8);
    EXPECT_EQ(DownloadLines(), std::vector<std::string>{"Buildings Content download starting"});
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(Controller().IsAvailable());
}

TEST_F(BuildingsViewContentTest, AnAssetOfAnotherTypeLoadsAsNoContent) {
    // Writes its own catalogue and bundle instead of calling StartContent. The key resolves, but
    // the object there has no BuildingsViewContent component, so the load succeeds with an empty
    // reference.
    Content::Testing::WriteContent(
        Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
        R"({"Groups": {"building_skins": {"Size": 200}},
            "Entries": [{"Key": "BuildingViewSwitchScreen", "Group": "building_skins"},
                        {"Key": "BuildingsViewContent", "Group": "building_skins"}]})",
        {{"building_skins",
          R"({"BuildingsViewContent": {"objects": [{"id": 1, "name": "Other"}]}})"}});
    StartHost();
    int loaded = 0;
    _subscriptions.push_back(Controller().ContentLoaded.Subscribe([&] { ++loaded; }));
    StepFrames(8);
    // Does nothing, since the empty result also counts as loaded; the log below shows a single
    // attempt.
    Controller().TryDownloadContent();
    // Subscribers are told that loading has ended even though there is no content, so a handler
    // has to check IsAvailable itself.
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(Controller().IsAvailable());
    EXPECT_FALSE(Controller().GetBuildingViewSelectedSkinSettings("HealingFountain").has_value());
    EXPECT_EQ(DownloadLines(), (std::vector<std::string>{"Buildings Content download starting",
                                                         "Buildings Content download completed"}));
}

TEST_F(BuildingsViewContentTest, DisabledSkinsNeverDownload) {
    StartContent(true);
    // Replaced before the first Controller() call, because creating the controller already tries
    // to download.
    _settings =
        BuildingsViewSettings::Create(false, {Building("HealingFountain", {"HealingFountain"})});
    BuildingsViewController& controller = Controller();
    controller.TryDownloadContent();
    StepFrames(8);
    EXPECT_TRUE(DownloadLines().empty());
    EXPECT_FALSE(controller.IsAvailable());
    // The building is listed and its content is on the server, so the disabled switch alone turns
    // the skins off.
    EXPECT_FALSE(controller.IsBuildingViewSkinsAvailable("HealingFountain"));
}

}  // namespace
}  // namespace Game
