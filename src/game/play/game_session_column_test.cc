#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "game/play/game_session.h"
#include "game/play/play_test_support.h"
#include "hud/ui_stack_groups.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"

namespace Game {
namespace {

// The shipped session canvas: its right column holds the offer buttons (free-and-paid offer and
// offer wall) under an Offers group of priority 2 and the two pass buttons under a Passes group
// of priority 1, 160 high each, 20 apart, and spares 700 of the screen's height for the header
// and the stick.
class GameSessionColumnTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameSessionColumnTest() {
        Restart();
        Testing::InstallSessionRun(_folders, _settings);
    }

    ~GameSessionColumnTest() override { Engine::Screen::SetSize(1080, 1920); }

    // The session on a screen `height` high with the buttons `shown` (the rest hidden).
    void Start(int height, std::initializer_list<std::string_view> shown) {
        Engine::Screen::SetSize(1080, height);
        _session = GameSession::Create();
        for (std::string_view name : shown) {
            Find(_session->Transform(), name)->SceneObject()->SetActive(true);
        }
        StepFrames(2);
    }

    UIStackGroup& Group(std::string_view name) const {
        return *Find(_session->Transform(), name)->SceneObject()->GetComponent<UIStackGroup>();
    }

    static const Engine::Transform* Find(const Engine::Transform& parent, std::string_view name) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const Engine::Transform& child = parent.GetChild(i);
            if (child.SceneObject()->Name() == name) {
                return &child;
            }
            if (const Engine::Transform* found = Find(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    Engine::Ref<GameSession> _session;
};

TEST_F(GameSessionColumnTest, AShortScreenFoldsTheOffersFirst) {
    struct Case {
        int height;
        bool offersFolded;
        bool passesFolded;
    };

    // Four buttons take 720 with their gaps: a 1920 screen gives the column 1220, a 1300 one 600
    // (the offers fold, 540 fit), a 1000 one 300 (both fold).
    const Case cases[] = {{1920, false, false}, {1300, true, false}, {1000, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Start(c.height,
              {"FreePaidButton", "OfferWallsButton", "SeasonPassButton", "FarmPassButton"});
        EXPECT_EQ(Group("OffersGroup").IsGrouped(), c.offersFolded);
        EXPECT_EQ(Group("PassesGroup").IsGrouped(), c.passesFolded);
        Engine::Object::Destroy(_session->SceneObject().Get());
        StepFrames(1);
    }
}

TEST_F(GameSessionColumnTest, ALoneOfferButtonNeverFolds) {
    Start(1000, {"FreePaidButton", "SeasonPassButton", "FarmPassButton"});
    EXPECT_FALSE(Group("OffersGroup").IsGrouped());
    EXPECT_TRUE(Group("PassesGroup").IsGrouped());
}

}  // namespace
}  // namespace Game
