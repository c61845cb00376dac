/*
 * Drives the map screen by raising the click events of its buttons, then checks the save, the
 * recorded trace, the tracked events and the screen's own cards. The fixture prepares settings,
 * component types, a host and the scene for a test; Open adds tokens to the save and shows the
 * screen, and Press works on the screen it returns. Several tests loop over cases inside one
 * fixture, so saved data and recorded events carry over from one case to the next. The order of
 * cases can therefore matter, and a looping test closes its screen and steps frames before the
 * next opening.
 */
#include "meta_screens/fast_travel/fast_travel_map_screen.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "game/play/game_manager.h"
#include "host/app_host/app_host.h"
#include "hud/game/flag.h"
#include "hud/tutorial_overlays.h"
#include "level/travel/travel_test_support.h"
#include "meta_screens/fast_travel/fast_travel_component_types.h"
#include "meta_screens/fast_travel/island_model.h"
#include "meta_screens/fast_travel/island_selection_view.h"
#include "meta_screens/fast_travel/portal_token_count_view.h"
#include "meta_screens/fast_travel/teleport_screen_map.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture_assets.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "player/player_component_types.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/flag_data_container.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localization_test_support.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "world/location.h"

namespace Game {
namespace fast_travel_map_screen_test {

using Loomwork::UI::UIScreenLayout;

// The shipped map on the home island, a trip costing three portal tokens; fast travel opens on
// the hub; one wild island lies behind the black hole.
class FastTravelMapScreenTest : public Testing::TravelTest {
protected:
    // The order counts here: settings come first, then the component types, the host and the
    // scene, so that whatever Open shows later finds them in place. The home island is marked
    // visited at the end, which puts its card in the list even when a test visits nothing else.
    FastTravelMapScreenTest() {
        // The price of 3 differs from the 1 the screen's price field starts with, so a price not
        // taken from these settings would show in the token counts: 3 tokens would leave 2 instead
        // of 0.
        Start(R"({"_fastTravelSettings": {"_isEnabled": true, "_fastTravelPrice": 3,
                                          "_unlockLevel": "Hub"},
                  "_wildIslandSettings": {"_islandMapContainers": [
                      {"_levelName": "WildIsland_1", "_islandPlaceType": "BlackHole"}]}})");
        // The scene file names its components by type strings such as "Game.TeleportScreenMap", so
        // the types have to be registered before the scene is instantiated.
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterFastTravelComponentTypes();
        Engine::ComponentTypes::Register<Flag>();
        Engine::ComponentTypes::Register<ClickTutorial>();
        // The map's landmarks, which the shipped game registers with the hero's objects.
        RegisterPlayerCharacterSpawnPointComponentTypes();
        // The shipped pictures the map's images name, read from the assets' list.
        const std::string data = Engine::ApplicationPaths::DataPath();
        // The data path is shared by the whole process. It points at the source tree just for the
        // texture registration and is put back right after.
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        Engine::TextureAssets::Register("Textures");
        Engine::ApplicationPaths::SetDataPath(data);
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The analytics the map reports and its buttons' feedback go through the application's
        // host.
        // The event island's name in English.
        const auto builder = Halden::AppHost::CreateDefault();
        // The text has to go into the builder before Build; the event island test expects this
        // name on the sweets' model.
        Loomwork::Localization::Testing::AddEnglishTexts(
            *builder, {{"autumn_sweets_islandname_key", "Sweets Isle"}});
        host = builder->Build();
        Loomwork::Testing::RegisterSoundServices(
            *host, std::make_shared<Loomwork::Testing::RecordingAudioService>(),
            std::make_shared<Loomwork::Testing::RecordingHapticService>());
        // The run must be complete when the call returns, since nothing here waits for it.
        EXPECT_TRUE(host->RunAsync({}).IsCompletedSuccessfully());
        UseMapScene(Engine::SceneFile::Read(
            (SourceTree::Assets() / "scenes" / "FastTravelMapScreen.json").string()));
        // Without this visit the home island would be missing from the lists that the tests expect
        // to begin with "Level".
        SaveArea<LocationArea>(save)->SetIslandWasVisitedValue("Level", true);
        QuillKitInternal::Testing::StartQuillKit();
    }

    // Registers a function that builds the scene from `file` whenever the map scene is loaded, so
    // one parsed file serves several openings. The lambda shares ownership of the file, which
    // therefore outlives this call.
    static void UseMapScene(std::shared_ptr<const Engine::SceneFile> file) {
        Engine::SceneManager::AddSceneToApplication(
            FastTravelMapScreen::SceneName, [file](Engine::Scene scene) {
                for (const auto& root : file->Instantiate(scene, nullptr)) {
                    // Only the root that carries the screen gets the quiet parts; other roots stay
                    // as the file describes them.
                    if (const auto screen = root->GetComponent<FastTravelMapScreen>()) {
                        screen->SetParts(Loomwork::UI::Testing::QuietScreenParts(*root));
                    }
                }
            });
    }

    // Reduces the models to their level names, in list order, so one comparison checks both which
    // islands are listed and how they are sorted.
    static std::vector<std::string> Listed(const FastTravelMapScreen& screen) {
        std::vector<std::string> levels;
        for (const IslandModel* model : screen.Islands()) {
            levels.push_back(model->LevelName());
        }
        return levels;
    }

    // Adds `tokens` to what the save already holds, it does not set the balance. A test that
    // counts tokens over several openings must empty the balance in between, as the price test
    // does.
    Engine::Ref<FastTravelMapScreen> Open(int tokens) {
        SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::PortalToken, tokens,
                                                                  "test");
        FastTravelMapScreen::Show(FastTravelMapScreen::SceneName, FastTravelMapInput{},
                                  [this](const std::optional<FastTravelMapOutput>& result) {
                                      // Runs for a close with a target and for one without, so
                                      // `closes` counts both kinds.
                                      ++closes;
                                      closed = result;
                                  });
        // Twenty frames of 0.05 make one second, in which the screen loads and settles before it
        // is looked up.
        StepFrames(20, 0.05f);
        return UIScreenLayout::FindScreen<FastTravelMapScreen>();
    }

    // A tap, as the engine button reports it.
    static void Press(const FastTravelMapScreen& screen, const std::string& path) {
        // The path is relative to the screen's transform and must lead to an object with a Button,
        // because the result of each step is used unchecked. Raising OnClick goes straight to the
        // listeners, with no pointer position involved.
        screen.Transform()
            .Find(path)
            ->SceneObject()
            ->GetComponent<Engine::UI::Button>()
            ->OnClick.Raise();
    }

    // Reads the save and not the counter's text, so payments are checked apart from what the
    // screen displays.
    int Tokens() const {
        return SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::PortalToken);
    }

    // Held as a member so that the host lasts as long as the test, not just the constructor.
    std::shared_ptr<Halden::IAppHost> host;
    int closes = 0;
    // Empty before a close and also after a close without travel, so it takes `closes` to tell the
    // two apart.
    std::optional<FastTravelMapOutput> closed;
};

// This spawn point lies on the home island's panel, which is shown on opening, so the price test
// can press it without picking a card first.
constexpr const char* kSpawnPoint = "LevelMap/LevelMapTeleports/LevelSpawnPoint";
constexpr const char* kConfirm = "EnterTeleportView/EnterTeleportConfirm";

// The price paid in full closes with the target; short of it, the player hears where to get the
// tokens, nothing is paid and the map stays open. A second confirm pays nothing more.
TEST_F(FastTravelMapScreenTest, OneConfirmPaysThePriceOnceOrAsksForTheTokensShort) {
    struct Case {
        int tokens;
        int left;
        bool travels;
    };

    // The two paying cases catch a second payment in different ways. With 3 tokens the first
    // confirm leaves 0, and an unguarded second one would ask for tokens; with 7 it leaves 4, and
    // a second payment would bring that down to 1. With 2 tokens the price of 3 is not met and
    // both stay.
    for (const Case c : {Case{3, 0, true}, Case{2, 2, false}, Case{7, 4, true}}) {
        SCOPED_TRACE(c.tokens);
        const auto screen = Open(c.tokens);
        ASSERT_TRUE(screen);
        // Cleared after opening, so the counts below cover the presses alone.
        trace->clear();
        // Tracked events pile up over the cases, so the expectation compares with the number taken
        // just before the presses.
        const std::size_t uses = QuillKitInternal::Testing::TrackedEvents("fast_travel_use").size();
        Press(*screen, kSpawnPoint);
        Press(*screen, kConfirm);
        // Pressed before any frame is stepped, while the first confirm's close may still be under
        // way.
        Press(*screen, kConfirm);
        StepFrames(20, 0.05f);
        EXPECT_EQ(Tokens(), c.left);
        // Checked before the short case closes its own screen below, as that close would raise the
        // count to 1.
        EXPECT_EQ(closes, c.travels ? 1 : 0);
        if (c.travels) {
            ASSERT_TRUE(closed);
            EXPECT_EQ(closed->TargetLevelName, "Level");
            EXPECT_EQ(closed->TargetTeleportId, "SpawnPointTeleport");
            EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("fast_travel_use").size(), uses + 1);
            // Zero also shows that the second confirm is ignored once the price is paid, and does
            // not ask for tokens on an emptied balance.
            EXPECT_EQ(std::ranges::count(*trace, "not enough PortalToken 1 "
                                                 "FastTravelMapBuyPortalTokenScreen"),
                      0);
        } else {
            // Two lines for two confirms: being short does not use up the confirm button. The 1 in
            // the line is not tied to the balance, as the counter's button is expected to log the
            // same text with three tokens held.
            EXPECT_EQ(std::ranges::count(*trace, "not enough PortalToken 1 "
                                                 "FastTravelMapBuyPortalTokenScreen"),
                      2);
            EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("fast_travel_use").size(), uses);
            screen->Close();
            StepFrames(20, 0.05f);
        }
        // Empties the balance, since Open adds to it. Without this the 2 tokens left by the short
        // case would turn the last case's 7 into 9.
        SaveArea<ResourceStorageArea>(save)->RemoveResourceFromPlayer(ResourceType::PortalToken,
                                                                      Tokens(), "test");
        closes = 0;
        closed.reset();
    }
}

// The counter shows the player's tokens and follows their updates only; its add button asks
// where to get them.
TEST_F(FastTravelMapScreenTest, TheCounterFollowsThePortalTokensAndItsButtonAsksForThem) {
    // With 2 tokens at the start, "2" and later "3" can come only from the balance and its
    // updates, while the 5 wood in between would show up as a wrong number if the counter took any
    // resource.
    const auto screen = Open(2);
    ASSERT_TRUE(screen && screen->Counter());
    EXPECT_EQ(screen->Counter()->CountText(), "2");
    const auto storage = SaveArea<ResourceStorageArea>(save);
    storage->AddResourceForPlayer(ResourceType::Wood, 5, "test");
    EXPECT_EQ(screen->Counter()->CountText(), "2");
    storage->AddResourceForPlayer(ResourceType::PortalToken, 1, "test");
    EXPECT_EQ(screen->Counter()->CountText(), "3");
    // Drops what opening and the resource changes recorded, so the single line expected next
    // belongs to the button.
    trace->clear();
    Press(*screen, "PortalTokenCounter/AddPortalTokens");
    EXPECT_EQ(
        std::ranges::count(*trace, "not enough PortalToken 1 FastTravelMapBuyPortalTokenScreen"),
        1);
}

// Each island's card draws the flag the player saved for that island.
TEST_F(FastTravelMapScreenTest, AnIslandsCardShowsTheIslandsSavedFlag) {
    const FlagDataContainer saved("9 30 -1 16 16 0");
    // Saved before the opening, so that the card finds the flag when the list is built.
    SaveArea<IslandsArea>(save)->SetIslandFlagData("Level", saved);
    const auto screen = Open(1);
    ASSERT_TRUE(screen);
    // Only the home island has been visited in this test, so its card is the only one and `front`
    // is certain to be it.
    ASSERT_EQ(screen->Cards().size(), 1u);
    const Engine::Ref<IslandSelectionView>& card = screen->Cards().front();
    ASSERT_TRUE(card->Model());
    EXPECT_EQ(card->Model()->LevelName(), "Level");
    const Engine::Ref<Flag>& flag = card->CardFlag();
    ASSERT_TRUE(flag);
    EXPECT_TRUE(flag->SceneObject()->ActiveInHierarchy());
    ASSERT_TRUE(flag->FlagData());
    EXPECT_EQ(*flag->FlagData(), saved);
}

// The first trip's hand: on the first opening the fast-travel island's card points at itself and
// marks its model; once the island is picked the hand stands over its spawn point. Later openings
// away from that island, and any after the first trip, point nowhere.
TEST_F(FastTravelMapScreenTest, TheFirstTripsCardPointsAtTheFastTravelIsland) {
    struct Case {
        const char* name;
        int stage;
        bool travelled;
        bool hinted;
    };

    // Hub is the unlock level in the settings and needs a visit to get a card; with the home
    // island that makes the two cards expected below.
    SaveArea<LocationArea>(save)->SetIslandWasVisitedValue("Hub", true);
    // The cases run in this order because the save only moves forward: the loop below can raise
    // the stage but not lower it, and the completed trip is not undone.
    for (const Case& c : {Case{"first opening", 0, false, true},
                          Case{"a later opening on the home island", 1, false, false},
                          Case{"after the first trip", 1, true, false}}) {
        SCOPED_TRACE(c.name);
        const auto tutorial = SaveArea<TimersAndOffersArea>(save);
        while (tutorial->GetFastTravelMapTutorialStage() < c.stage) {
            tutorial->UpdateFastTravelTutorialStage();
        }
        if (c.travelled) {
            tutorial->SetFastTravelTeleportationToTargetCompleted();
        }
        const auto screen = Open(3);
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->Cards().size(), 2u);
        // Finds the card by level and not by position, so the test does not depend on how the list
        // is sorted.
        const auto hub = std::ranges::find_if(
            screen->Cards(), [](const auto& card) { return card->Model()->LevelName() == "Hub"; });
        ASSERT_NE(hub, screen->Cards().end());
        for (const Engine::Ref<IslandSelectionView>& card : screen->Cards()) {
            // Comparing with the hub's card checks both sides at once: the hint shows on that card
            // and on no other, and on no card at all in the later cases.
            const bool expected = c.hinted && card == *hub;
            EXPECT_EQ(card->IsHintShown(), expected) << card->Model()->LevelName();
            EXPECT_EQ(card->Model()->IsMarkedForTutorial(), expected);
        }
        // Tapped in every case, hinted or not, to show that the spawn point's hand follows from
        // the first trip's hint and not from the tap alone.
        Press(*screen, "Islands/IslandCard_Hub");
        EXPECT_FALSE((*hub)->Transform().Find("HintArrow")->SceneObject()->ActiveSelf())
            << "the tapped card's hand goes";
        EXPECT_EQ(screen->Transform().Find("ClickTutorial")->SceneObject()->ActiveSelf(), c.hinted)
            << "the map's hand over the spawn point";
        screen->Close();
        StepFrames(20, 0.05f);
    }
}

// The hand comes onto the confirm button a second after the bubble opens; closing the bubble or
// confirming before then keeps it away.
TEST_F(FastTravelMapScreenTest, TheBubblesHandComesAfterASecondUnlessTheBubbleWentFirst) {
    struct Case {
        const char* name;
        const char* pressedFirst;
        bool handShown;
    };

    SaveArea<LocationArea>(save)->SetIslandWasVisitedValue("Hub", true);
    for (const Case& c : {Case{"waited", nullptr, true},
                          Case{"closed at once", "EnterTeleportView/EnterTeleportClose", false},
                          Case{"confirmed at once", kConfirm, false}}) {
        SCOPED_TRACE(c.name);
        // No tokens, so the confirm in the last case cannot pay the price of 3 and close the map;
        // the hand can still be examined afterwards. Every case expects the first trip's hand
        // again, so openings that end without a trip must not use it up.
        const auto screen = Open(0);
        ASSERT_TRUE(screen);
        const Engine::Ref<Engine::SceneObject> hand =
            screen->Transform().Find("ClickTutorial")->SceneObject();
        Press(*screen, "Islands/IslandCard_Hub");
        ASSERT_TRUE(hand->ActiveSelf()) << "over the spawn point";
        Press(*screen, "HubMap/HubMapTeleports/HubSpawnPoint");
        // Hidden at first in all three cases. Only the wait that follows decides whether it
        // returns on the confirm button.
        EXPECT_FALSE(hand->ActiveSelf()) << "the bubble takes the hand";
        if (c.pressedFirst != nullptr) {
            Press(*screen, c.pressedFirst);
        }
        // Thirty frames of 0.05 make 1.5 seconds, comfortably past the one-second delay, so a hand
        // that is still hidden was really called off and is not merely late.
        StepFrames(30, 0.05f);
        EXPECT_EQ(hand->ActiveSelf(), c.handShown);
        screen->Close();
        StepFrames(20, 0.05f);
    }
}

// The sweets' island is listed, under the sweets' name and after the permanent islands, only
// while the sweets run and once it was opened and visited; never as a permanent island.
TEST_F(FastTravelMapScreenTest, AnEventIslandIsListedWhileItsEventRunsOnceOpenedAndVisited) {
    struct Case {
        const char* name;
        const char* runningEvent;
        bool opened;
        bool visited;
        bool listed;
    };

    // One fake serves all cases; the test changes its fields before each opening, so the screen
    // has to read the running event anew every time it opens.
    const auto events = std::make_shared<Testing::FakeEventsController>();
    manager->SetGameEventsController(events);
    const auto locations = SaveArea<LocationArea>(save);
    const auto islands = SaveArea<IslandsArea>(save);
    locations->SetIslandWasVisitedValue("Hub", true);
    // The first case meets every condition, and each of the others breaks just one: the event's
    // id, its running, the visit or the opening. A wrong listing thus points to the condition that
    // was missed.
    for (const Case& c : {Case{"the sweets run", "autumn_sweets", true, true, true},
                          Case{"another event runs", "spring_fair", true, true, false},
                          Case{"no event runs", nullptr, true, true, false},
                          Case{"not visited", "autumn_sweets", true, false, false},
                          Case{"not opened", "autumn_sweets", false, true, false}}) {
        SCOPED_TRACE(c.name);
        events->active = c.runningEvent != nullptr;
        events->eventId = c.runningEvent != nullptr ? c.runningEvent : "";
        locations->SetIslandWasVisitedValue("SweetsIsland", c.visited);
        if (c.opened) {
            // Opened before the hub: the most recently opened island comes first, but the
            // event island sorts after the permanent ones.
            islands->IslandWasOpenedOnMap("SweetsIsland");
            // Opened last, so by recency alone the hub would come ahead of the sweets' island.
            islands->IslandWasOpenedOnMap("Hub");
        } else {
            // Takes back the opening left by the earlier cases, which share this save.
            islands->ResetIslandWasOpenedOnMap("SweetsIsland");
        }
        const auto screen = Open(1);
        ASSERT_TRUE(screen);
        const std::vector<std::string> expected =
            c.listed ? std::vector<std::string>{"Level", "Hub", "SweetsIsland"}
                     : std::vector<std::string>{"Level", "Hub"};
        EXPECT_EQ(Listed(*screen), expected);
        if (c.listed) {
            // The event island sorts last, so its model and its card are both found at the back.
            const IslandModel* model = screen->Islands().back();
            EXPECT_TRUE(model->IsEventIsland());
            EXPECT_EQ(model->ConnectedGameEvent(), "autumn_sweets");
            EXPECT_EQ(model->IslandName(), "Sweets Isle");
            const Engine::Ref<IslandSelectionView>& card = screen->Cards().back();
            EXPECT_FALSE(card->CardFlag()->SceneObject()->ActiveSelf()) << "no flag on its card";
            ASSERT_TRUE(card->EventIcon());
            EXPECT_TRUE(card->EventIcon()->SceneObject()->ActiveSelf()) << "its event's icon";
        }
        screen->Close();
        StepFrames(20, 0.05f);
    }
}

// On a wild island behind the black hole the map lists the black-hole entry, drawn with that
// island's flag, and preselects it; elsewhere the entry is not listed.
TEST_F(FastTravelMapScreenTest, OnABlackHoleIslandTheBlackHoleEntryIsListedAndPreselected) {
    const FlagDataContainer wild("3 12 -1 16 16 0");
    SaveArea<IslandsArea>(save)->SetIslandFlagData("WildIsland_1", wild);
    // The designer's black-hole panel, beside the shipped ones.
    std::ifstream in(SourceTree::Assets() / "scenes" / "FastTravelMapScreen.json");
    // The scene is edited as text, so the black-hole panel goes into the shipped layout without a
    // second scene file to keep in step.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string permanent = R"("_permanentMaps": [133063, 133203])";
    // A changed scene file fails here with a plain message; otherwise `replace` would be called
    // with npos and throw.
    ASSERT_NE(text.find(permanent), std::string::npos);
    text.replace(text.find(permanent), permanent.size(),
                 R"("_permanentMaps": [133063, 372903, 133203])");
    const std::string before = R"(    {"id": 133080, "name": "EnterTeleportView")";
    ASSERT_NE(text.find(before), std::string::npos);
    // Adds the panel and its spawn point just ahead of the bubble's entry. Ids refer to each
    // other: 372903 in `_permanentMaps` is the panel's map component, whose button field 372915
    // names the component on the spawn point object.
    text.insert(
        text.find(before),
        R"(    {"id": 372900, "name": "BlackHoleMap", "parent": 133000, "active": false, "components": [{"id": 372901, "type": "Engine.UI.RectTransform"}, {"id": 372902, "type": "Engine.UI.CanvasGroup"}, {"id": 372903, "type": "Game.TeleportScreenMap", "fields": {"_level": "BlackHole", "_teleportToSpawnPointButton": 372915, "_canvasGroup": 372902}}]},
    {"id": 372910, "name": "BlackHoleSpawnPoint", "parent": 372900, "components": [{"id": 372911, "type": "Engine.UI.RectTransform"}, {"id": 372912, "type": "Engine.UI.Image"}, {"id": 372913, "type": "Loomwork.UI.LoomButton"}, {"id": 372915, "type": "Game.TeleportToSpawnPointButton", "fields": {"_button": 372913}}]},
)");
    // Registered under the same scene name as the fixture's scene. The test relies on this later
    // one being loaded, as the black-hole panel exists only here.
    UseMapScene(Engine::SceneFile::Parse("FastTravelMapScreen", text));

    struct Case {
        const char* name;
        const char* loaded;
        std::vector<std::string> listed;
        const char* selected;
    };

    // The wild island goes first and its flag stays saved, so the home case shows that the entry
    // depends on the island loaded now and not on the flag. Nothing marks WildIsland_1 as visited,
    // yet its entry is expected.
    for (const Case& c :
         {Case{"on the wild island", "WildIsland_1", {"Level", "BlackHole"}, "BlackHole"},
          Case{"at home", "Level", {"Level"}, "Level"}}) {
        SCOPED_TRACE(c.name);
        // A bare scene with a Location stands for the island, and its name is what tells the map
        // where the hero is.
        Engine::SceneManager::AddSceneToApplication(c.loaded, [](Engine::Scene scene) {
            Engine::SceneObject::Create("Location", scene)->AddComponent<Location>();
        });
        (void)Engine::SceneManager::LoadSceneAsync(c.loaded);
        // Gives the asynchronous load frames to finish before the map opens.
        StepFrames(2, 0.1f);
        const auto screen = Open(1);
        ASSERT_TRUE(screen);
        EXPECT_EQ(Listed(*screen), c.listed);
        ASSERT_TRUE(screen->SelectedMap());
        EXPECT_EQ(screen->SelectedMap()->Level(), c.selected);
        const auto entry = std::ranges::find_if(screen->Cards(), [](const auto& card) {
            return card->Model()->LevelName() == "BlackHole";
        });
        // At home there is no such entry, as the list check above expects, so its card is examined
        // only on the wild island.
        if (entry != screen->Cards().end()) {
            EXPECT_TRUE((*entry)->Model()->IsSelected());
            ASSERT_TRUE((*entry)->CardFlag()->FlagData());
            // The card stands for "BlackHole" but must carry the flag saved under "WildIsland_1",
            // so the entry has to look the flag up by the island behind it.
            EXPECT_EQ(*(*entry)->CardFlag()->FlagData(), wild);
        }
        screen->Close();
        StepFrames(20, 0.05f);
    }
}

}  // namespace fast_travel_map_screen_test
}  // namespace Game
