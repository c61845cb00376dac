/*
 * Checks the path of a player loaded by id, from the defaults to the server's answer and the
 * result given to the opener. The fixture puts a scripted service in place of the real one, and
 * that service stores the completion callback instead of calling it. The test can therefore look
 * at the screen while it is loading, then answer by hand and step frames to let the screen settle.
 */
#include "clans/screens/clan_user_info_screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/clan_user.h"
#include "clans/clans_services.h"
#include "platform/engine/scoped_test_folders.h"
#include "save/save_test_support.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game::Clans {
namespace {

// The game server as the profile sees it: each load waits for the test's answer.
class ScriptedUserLoads final : public ClansServices {
public:
    // One entry for each load, in milliseconds.
    std::vector<int> minimalLoadingMs;
    // The callback of the latest load; a new load replaces it.
    std::function<void(std::shared_ptr<ClanUserData>)> answer;

    void LoadUserData(const std::string& userId, int minimalLoading, Runtime::CancellationToken,
                      std::function<void(std::shared_ptr<ClanUserData>)> done) override {
        // The id must arrive unchanged from the input the screen was shown with.
        EXPECT_EQ(userId, "u7");
        minimalLoadingMs.push_back(minimalLoading);
        answer = std::move(done);
    }
};

// The test's folders reset the process as they are made, so they come before the screens' host.
struct ClanUserInfoScreenFolders {
    // A base class is built before the bases listed after it, so holding the folders in this first
    // base puts them ahead of ScreensTest.
    Engine::ScopedTestFolders folders;
};

// The settings' defaults (a minimal loading time of 0.5 s) and a quiet profile scene.
class ClanUserInfoScreenTest : protected ClanUserInfoScreenFolders,
                               public Loomwork::UI::Testing::ScreensTest {
protected:
    ClanUserInfoScreenTest() {
        Testing::InstallSettings("{}");
        // services is already made here, since member initializers run before the constructor's
        // body.
        ClansServices::SetCurrent(services);
        Loomwork::UI::Testing::AddQuietScreenScene<ClanUserInfoScreen>(
            ClanUserInfoScreen::SceneName);
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }

    ~ClanUserInfoScreenTest() override {
        // The screen manager and the service are set through static calls, so both are reset to
        // keep them from reaching the next test.
        Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr);
        ClansServices::SetCurrent(nullptr);
    }

    std::shared_ptr<ScriptedUserLoads> services = std::make_shared<ScriptedUserLoads>();
};

TEST_F(ClanUserInfoScreenTest, APlayerGivenByIdShowsTheDefaultsUntilTheServerAnswers) {
    struct Case {
        const char* name;
        std::shared_ptr<ClanUserData> answer;
        // None: the screen closed.
        std::optional<int> level;
    };

    // The two cases take the two branches of Apply: data with lvl 7 is drawn as level 7, and a
    // null answer closes the screen.
    const Case cases[] = {
        {"the player comes",
         std::make_shared<ClanUserData>("u7", "wren", "Wren", "",
                                        UserMetadata::FromJson(R"({"lvl": 7})")),
         7},
        {"no player comes", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so the comparisons below also prove that the opener was answered
        // exactly once.
        std::vector<std::string> results;
        ClanUserInfoScreen::Show(ClanUserInfoInput("u7", "Wren"),
                                 [&results](const ClanUserInfoResult& result) {
                                     results.push_back(result.NewPlayerName);
                                 });
        StepFrames(3);
        Engine::Ref<ClanUserInfoScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ClanUserInfoScreen>();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->IsLoading());
        EXPECT_EQ(screen->View().Equipment, DefaultClanProfileView().Equipment);
        // The default 0.5 s becomes 500 ms. The list grows across the cases, so the last entry
        // belongs to this one.
        EXPECT_EQ(services->minimalLoadingMs.back(), 500);
        services->answer(c.answer);
        StepFrames(3);
        // Looked up again, because the null answer should have removed the screen.
        screen = Loomwork::UI::UIScreenLayout::FindScreen<ClanUserInfoScreen>();
        if (c.level) {
            ASSERT_TRUE(screen);
            EXPECT_FALSE(screen->IsLoading());
            EXPECT_EQ(screen->View().Name, "Wren");
            EXPECT_EQ(screen->View().Level, *c.level);
            screen->Close();
            StepFrames(3);
            EXPECT_EQ(results, std::vector<std::string>{"Wren"});
        } else {
            EXPECT_FALSE(screen);
            // The name is empty and not the input's "Wren", since no profile was ever applied.
            EXPECT_EQ(results, std::vector<std::string>{""}) << "the caller still gets the result";
        }
    }
}

}  // namespace
}  // namespace Game::Clans
