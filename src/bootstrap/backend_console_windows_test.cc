#include "bootstrap/backend_console_windows.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/client/i_nakama_client.h"
#include "backend/publisher/group_models.h"
#include "backend/services/i_quillbay_services_client.h"
#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_test_support.h"
#include "host/framework/i_game_social_service.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"

namespace Game::Testing {
namespace {

namespace Console = Halden::DevConsole;
using Console::Testing::Control;

// 19 characters stay whole, 20 show 19 and "..."; a character outside the basic plane counts
// two, as the platform's strings count, and is never split.
TEST(NakamaClientConsoleWindowTest, AUserIdIsCutAtNineteenCharacters) {
    const struct {
        std::string id;
        std::string shown;
    } cases[] = {{"", ""},
                 {"1234567890123456789", "1234567890123456789"},
                 {"12345678901234567890", "1234567890123456789..."},
                 {"5f084bb4-655f-4522-9a1e-000000000000", "5f084bb4-655f-4522-..."},
                 {"123456789012345678\xF0\x9F\x8C\x8A", "123456789012345678..."},
                 {"12345678901234567\xF0\x9F\x8C\x8A", "12345678901234567\xF0\x9F\x8C\x8A"},
                 {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"}};

    for (const auto& each : cases) {
        EXPECT_EQ(NakamaClientConsoleWindow::ShownUserId(each.id), each.shown) << each.id;
    }
}

class BackendConsoleWindowsTest : public MissionsTest {};

// Without a client the client window takes no input and shows no game-services id; the
// requests window, without an account, takes none either.
TEST_F(BackendConsoleWindowsTest, WithoutAClientTheClientWindowTakesNoInput) {
    NakamaClientConsoleWindow window(
        [] { return std::shared_ptr<Loomwork::Nakama::INakamaClient>(); },
        [] { return std::shared_ptr<Loomwork::IGameSocialService>(); });
    window.OnConsoleOpening();
    EXPECT_FALSE(window.Interactable());
    EXPECT_EQ(Control<Console::ConsoleText>(window, 3).Text(), "N/A");
    ResourceRequestsConsoleWindow requests(
        [] { return std::shared_ptr<Loomwork::Nakama::INakamaClient>(); },
        [] { return std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient>(); });
    requests.OnConsoleOpening();
    EXPECT_FALSE(requests.Interactable());
}

// The clan window follows the clans manager while the console is open: a clan's name and id,
// then "No Clan" once the player leaves it; closed, it hears nothing.
TEST_F(BackendConsoleWindowsTest, TheClanWindowFollowsTheClanWhileOpen) {
    const Engine::Ref<Clans::ClansManager> clans =
        Engine::SceneObject::Create("ClansManager")->AddComponent<Clans::ClansManager>();
    ::Nakama::GroupModel group;
    group.Id = "g1";
    group.Name = "Pirates";
    clans->SetClan(std::make_shared<Clans::Clan>(group));
    ClanConsoleWindow window;
    auto& noClan = Control<Console::ConsoleText>(window, 0);
    auto& name = Control<Console::ConsoleText>(window, 1);
    auto& id = Control<Console::ConsoleText>(window, 2);
    window.OnConsoleOpening();
    EXPECT_FALSE(noClan.Visible());
    EXPECT_EQ(name.Text(), "Pirates");
    EXPECT_EQ(id.Text(), "g1");
    clans->SetClan(nullptr);
    EXPECT_TRUE(noClan.Visible());
    EXPECT_FALSE(name.Visible());
    EXPECT_FALSE(id.Visible());
    window.OnConsoleClosed();
    clans->SetClan(std::make_shared<Clans::Clan>(group));
    EXPECT_TRUE(noClan.Visible());

    // A manager replaced while the console is open: the window keeps to the one it heard, and
    // closing lets that one go; the next opening follows the new one.
    clans->SetClan(nullptr);
    window.OnConsoleOpening();
    Engine::Object::Destroy(clans->SceneObject().Get());
    const Engine::Ref<Clans::ClansManager> next =
        Engine::SceneObject::Create("ClansManager")->AddComponent<Clans::ClansManager>();
    next->SetClan(std::make_shared<Clans::Clan>(group));
    EXPECT_TRUE(noClan.Visible());
    window.OnConsoleClosed();
    window.OnConsoleOpening();
    EXPECT_EQ(name.Text(), "Pirates");
    next->SetClan(nullptr);
    EXPECT_TRUE(noClan.Visible());
    window.OnConsoleClosed();
}

}  // namespace
}  // namespace Game::Testing
