/*
 * Builds the button from scene text, raises its click and looks for the resulting content request
 * among the recorded vendor SDK calls. One test covers both placements with the service on, the
 * other a service switched off in the settings.
 */
#include "game/liveops/offer_walls_button.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/liveops/game_liveops_component_types.h"
#include "game/liveops/offer_walls_manager.h"
#include "game/liveops/tapjoy_test_host.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/sdk/tapjoy.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

class OfferWallsButtonTest : public ::testing::Test, protected Testing::TapjoyTestHost {
protected:
    // A button of the scene's kind, the main one or the store's.
    static Engine::Ref<Loomwork::UI::LoomButton> MakeButton(bool main) {
        // Both component types are registered before the parse, since the scene text refers to
        // them by type name.
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterGameLiveopsComponentTypes();
        // The field "_button": 2 points at the component with id 2, the LoomButton on the same
        // object.
        const std::string text = R"({"objects": [{"id": 1, "name": "OfferWallsButton",
            "components": [{"id": 2, "type": "Loomwork.UI.LoomButton"},
                           {"id": 3, "type": "Game.OfferWallsButton",
                            "fields": {"_isMainOfferWall": )"
                                 + std::string(main ? "true" : "false") + R"(, "_button": 2}}]}]})";
        const auto roots = Engine::SceneFile::Parse("OfferWallsButton.json", text)
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        return roots[0]->GetComponent<Loomwork::UI::LoomButton>();
    }

    // Counts exact matches of the whole recorded line, so a request for another placement is not
    // included.
    static long Requests(const std::string& placement) {
        return std::ranges::count(Sdk::Tapjoy::Calls(), "RequestContent " + placement);
    }
};

TEST_F(OfferWallsButtonTest, AClickAsksForTheWallOfItsPlacement) {
    struct Case {
        bool main;
        const char* placement;
    };

    for (const Case test :
         {Case{true, "Offerwall_MainMenuButton"}, Case{false, "Offerwall_ShopButton"}}) {
        SCOPED_TRACE(test.placement);
        Start();
        OfferWallsManager::Initialize();
        const Engine::Ref<Loomwork::UI::LoomButton> button = MakeButton(test.main);
        ASSERT_TRUE(button->SceneObject()->ActiveSelf());
        button->OnClick.Raise();
        // The request may reach the SDK some frames after the click, so the test steps until
        // exactly one is recorded.
        StepUntil([&test] { return Requests(test.placement) == 1; });
        // Each case begins from a restarted host, which keeps the first placement's calls and
        // services out of the second.
        Restart();
    }
}

TEST_F(OfferWallsButtonTest, ASwitchedOffServiceHidesTheButton) {
    Start(R"({"_tapjoySettings": {"_enabled": false, "_managedCurrencyUpdateInterval": 10}})");
    OfferWallsManager::Initialize();
    const Engine::Ref<Loomwork::UI::LoomButton> button = MakeButton(true);
    EXPECT_FALSE(button->SceneObject()->ActiveSelf());
    // Raised on the hidden button on purpose: hiding alone would not prove that the click is
    // unconnected. The frames stepped afterwards give a stray request time to show up before the
    // count.
    button->OnClick.Raise();
    StepFrames(8);
    EXPECT_EQ(Requests("Offerwall_MainMenuButton"), 0);
}

}  // namespace
}  // namespace Game
