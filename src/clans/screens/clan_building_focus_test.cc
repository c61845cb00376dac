#include "clans/screens/clan_building_focus.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/unlockable_by_resource.h"
#include "clans/clans_services.h"
#include "game/play/game_session.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "settings/start_reverie_message.h"

namespace Game::Clans {
namespace ClanBuildingFocusTests {

// The story dialog as the services offer it: its availability answers in turn (the last one
// repeating), the lines asked for and the pending close.
class StoryDialogServices final : public ClansServices {
public:
    bool IsStoryDialogAvailable() override {
        const bool answer = availability.front();
        if (availability.size() > 1) {
            availability.pop_front();
        }
        return answer;
    }

    void ShowStoryDialog(std::vector<StartReverieMessage> lines,
                         std::function<void()> closed) override {
        for (const StartReverieMessage& line : lines) {
            shown.push_back(line.Text());
        }
        close = std::move(closed);
    }

    std::deque<bool> availability{true};
    std::vector<std::string> shown;
    std::function<void()> close;
};

// The clan house on an island without a camera, whose session runs an action at once: the
// focus's step follows its scheduling in the same frame. The clans are on, the save is fresh.
class ClanBuildingFocusTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ClanBuildingFocusTest() {
        Testing::InstallSettings(R"({"_clansSettings": {"_isEnabled": true}})");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        ClansServices::SetCurrent(services);
        (void)Engine::SceneObject::Create("Session")->AddComponent<GameSession>();
        MakeHouse();
    }

    // A house not started yet; without a receiver its building stands at once.
    void MakeHouse() {
        house = Engine::SceneObject::Create("ClanHouse");
        house->SetActive(false);
        building = Engine::SceneObject::Create("Building", house->Transform());
        unlockable = house->AddComponent<UnlockableByResource>();
        UnlockableByResource::Parts parts;
        parts.object = building;
        unlockable->SetParts(parts);
        focus = house->AddComponent<ClanBuildingFocus>();
        focus->SetUnlockable(unlockable);
    }

    ~ClanBuildingFocusTest() override { ClansServices::SetCurrent(nullptr); }

    void Start() {
        house->SetActive(true);
        StepFrame(0.02f);
    }

    static bool Told() { return CurrentSaveArea<CoreSaveArea>()->ClanBuildingTutorialCompleted(); }

    std::shared_ptr<StoryDialogServices> services = std::make_shared<StoryDialogServices>();
    Engine::Ref<Engine::SceneObject> house;
    Engine::Ref<Engine::SceneObject> building;
    Engine::Ref<UnlockableByResource> unlockable;
    Engine::Ref<ClanBuildingFocus> focus;
};

TEST_F(ClanBuildingFocusTest, TheCameraStaysUntilThePrincessHasToldAboutClansThenItIsSaved) {
    Start();
    EXPECT_EQ(services->shown, (std::vector<std::string>{ClanBuildingFocus::kFirstMessageKey,
                                                         ClanBuildingFocus::kSecondMessageKey}));
    EXPECT_FALSE(focus->CanRelease());
    EXPECT_FALSE(Told());
    ASSERT_TRUE(services->close);
    services->close();
    EXPECT_TRUE(focus->CanRelease());
    EXPECT_TRUE(Told());
}

TEST_F(ClanBuildingFocusTest, WithoutTheStoryDialogTheCameraIsLetGoAndTheIntroductionStaysDue) {
    struct Case {
        const char* name;
        std::deque<bool> availability;
        bool releasedAtOnce;
    };

    const std::vector<Case> cases{
        // Never queued: the camera does not move.
        {"no dialog at all", {false}, false},
        // Gone by the time the camera is there: let go at once.
        {"the dialog gone at the focus", {true, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->availability = c.availability;
        MakeHouse();
        Start();
        EXPECT_TRUE(services->shown.empty());
        EXPECT_EQ(focus->CanRelease(), c.releasedAtOnce);
        EXPECT_FALSE(Told());
    }
}

}  // namespace ClanBuildingFocusTests
}  // namespace Game::Clans
