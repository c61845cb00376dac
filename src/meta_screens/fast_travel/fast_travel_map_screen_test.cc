#include "meta_screens/fast_travel/fast_travel_map_screen.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "host/app_host/app_host.h"
#include "hud/game/flag.h"
#include "hud/tutorial_overlays.h"
#include "level/travel/travel_test_support.h"
#include "meta_screens/fast_travel/fast_travel_component_types.h"
#include "meta_screens/fast_travel/island_model.h"
#include "meta_screens/fast_travel/island_selection_view.h"
#include "meta_screens/fast_travel/portal_token_count_view.h"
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
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace fast_travel_map_screen_test {

using Loomwork::UI::UIScreenLayout;

// The shipped map on the home island, a trip costing three portal tokens; fast travel opens on
// the hub.
class FastTravelMapScreenTest : public Testing::TravelTest {
protected:
    FastTravelMapScreenTest() {
        Start(R"({"_fastTravelSettings": {"_isEnabled": true, "_fastTravelPrice": 3,
                                          "_unlockLevel": "Hub"}})");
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
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        Engine::TextureAssets::Register("Textures");
        Engine::ApplicationPaths::SetDataPath(data);
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The analytics the map reports and its buttons' feedback go through the application's
        // host.
        host = Halden::AppHost::CreateDefault()->Build();
        Loomwork::Testing::RegisterSoundServices(
            *host, std::make_shared<Loomwork::Testing::RecordingAudioService>(),
            std::make_shared<Loomwork::Testing::RecordingHapticService>());
        EXPECT_TRUE(host->RunAsync({}).IsCompletedSuccessfully());
        Engine::SceneManager::AddSceneToApplication(
            FastTravelMapScreen::SceneName, [](Engine::Scene scene) {
                const auto file = Engine::SceneFile::Read(
                    (SourceTree::Assets() / "scenes" / "FastTravelMapScreen.json").string());
                for (const auto& root : file->Instantiate(scene, nullptr)) {
                    if (const auto screen = root->GetComponent<FastTravelMapScreen>()) {
                        auto parts = Loomwork::UI::QuietScreenParts();
                        parts.canvas = root->GetComponent<Engine::UI::Canvas>();
                        parts.rootCanvasGroup = root->GetComponent<Engine::UI::CanvasGroup>();
                        screen->SetParts(std::move(parts));
                    }
                }
            });
        SaveArea<LocationArea>(save)->SetIslandWasVisitedValue("Level", true);
        QuillKitInternal::Testing::StartQuillKit();
    }

    Engine::Ref<FastTravelMapScreen> Open(int tokens) {
        SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::PortalToken, tokens,
                                                                  "test");
        FastTravelMapScreen::Show(FastTravelMapScreen::SceneName, FastTravelMapInput{},
                                  [this](const std::optional<FastTravelMapOutput>& result) {
                                      ++closes;
                                      closed = result;
                                  });
        StepFrames(20, 0.05f);
        return UIScreenLayout::FindScreen<FastTravelMapScreen>();
    }

    // A tap, as the engine button reports it.
    static void Press(const FastTravelMapScreen& screen, const std::string& path) {
        screen.Transform()
            .Find(path)
            ->SceneObject()
            ->GetComponent<Engine::UI::Button>()
            ->OnClick.Raise();
    }

    int Tokens() const {
        return SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::PortalToken);
    }

    std::shared_ptr<Halden::IAppHost> host;
    int closes = 0;
    std::optional<FastTravelMapOutput> closed;
};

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

    for (const Case c : {Case{3, 0, true}, Case{2, 2, false}, Case{7, 4, true}}) {
        SCOPED_TRACE(c.tokens);
        const auto screen = Open(c.tokens);
        ASSERT_TRUE(screen);
        trace->clear();
        const std::size_t uses = QuillKitInternal::Testing::TrackedEvents("fast_travel_use").size();
        Press(*screen, kSpawnPoint);
        Press(*screen, kConfirm);
        Press(*screen, kConfirm);
        StepFrames(20, 0.05f);
        EXPECT_EQ(Tokens(), c.left);
        EXPECT_EQ(closes, c.travels ? 1 : 0);
        if (c.travels) {
            ASSERT_TRUE(closed);
            EXPECT_EQ(closed->TargetLevelName, "Level");
            EXPECT_EQ(closed->TargetTeleportId, "SpawnPointTeleport");
            EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("fast_travel_use").size(), uses + 1);
            EXPECT_EQ(std::ranges::count(*trace, "not enough PortalToken 1 "
                                                 "FastTravelMapBuyPortalTokenScreen"),
                      0);
        } else {
            EXPECT_EQ(std::ranges::count(*trace, "not enough PortalToken 1 "
                                                 "FastTravelMapBuyPortalTokenScreen"),
                      2);
            EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("fast_travel_use").size(), uses);
            screen->Close();
            StepFrames(20, 0.05f);
        }
        SaveArea<ResourceStorageArea>(save)->RemoveResourceFromPlayer(ResourceType::PortalToken,
                                                                      Tokens(), "test");
        closes = 0;
        closed.reset();
    }
}

// The counter shows the player's tokens and follows their updates only; its add button asks
// where to get them.
TEST_F(FastTravelMapScreenTest, TheCounterFollowsThePortalTokensAndItsButtonAsksForThem) {
    const auto screen = Open(2);
    ASSERT_TRUE(screen && screen->Counter());
    EXPECT_EQ(screen->Counter()->CountText(), "2");
    const auto storage = SaveArea<ResourceStorageArea>(save);
    storage->AddResourceForPlayer(ResourceType::Wood, 5, "test");
    EXPECT_EQ(screen->Counter()->CountText(), "2");
    storage->AddResourceForPlayer(ResourceType::PortalToken, 1, "test");
    EXPECT_EQ(screen->Counter()->CountText(), "3");
    trace->clear();
    Press(*screen, "PortalTokenCounter/AddPortalTokens");
    EXPECT_EQ(
        std::ranges::count(*trace, "not enough PortalToken 1 FastTravelMapBuyPortalTokenScreen"),
        1);
}

// Each island's card draws the flag the player saved for that island.
TEST_F(FastTravelMapScreenTest, AnIslandsCardShowsTheIslandsSavedFlag) {
    const FlagDataContainer saved("9 30 -1 16 16 0");
    SaveArea<IslandsArea>(save)->SetIslandFlagData("Level", saved);
    const auto screen = Open(1);
    ASSERT_TRUE(screen);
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

    SaveArea<LocationArea>(save)->SetIslandWasVisitedValue("Hub", true);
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
        const auto hub = std::ranges::find_if(
            screen->Cards(), [](const auto& card) { return card->Model()->LevelName() == "Hub"; });
        ASSERT_NE(hub, screen->Cards().end());
        for (const Engine::Ref<IslandSelectionView>& card : screen->Cards()) {
            const bool expected = c.hinted && card == *hub;
            EXPECT_EQ(card->IsHintShown(), expected) << card->Model()->LevelName();
            EXPECT_EQ(card->Model()->IsMarkedForTutorial(), expected);
        }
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
        const auto screen = Open(0);
        ASSERT_TRUE(screen);
        const Engine::Ref<Engine::SceneObject> hand =
            screen->Transform().Find("ClickTutorial")->SceneObject();
        Press(*screen, "Islands/IslandCard_Hub");
        ASSERT_TRUE(hand->ActiveSelf()) << "over the spawn point";
        Press(*screen, "HubMap/HubMapTeleports/HubSpawnPoint");
        EXPECT_FALSE(hand->ActiveSelf()) << "the bubble takes the hand";
        if (c.pressedFirst != nullptr) {
            Press(*screen, c.pressedFirst);
        }
        StepFrames(30, 0.05f);
        EXPECT_EQ(hand->ActiveSelf(), c.handShown);
        screen->Close();
        StepFrames(20, 0.05f);
    }
}

}  // namespace fast_travel_map_screen_test
}  // namespace Game
