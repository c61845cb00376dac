/*
 * Checks that the chat list's context reaches the clans manager without keeping it alive. The test
 * writes and reads through the context while the manager lives, destroys the manager's object,
 * then drops the local reference and calls the context again. From then on each getter must give a
 * neutral fallback.
 */
#include "clans/screens/clan_chat_screen.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "clans/clans_manager.h"
#include "clans/screens/clan_chat_list.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/date_time.h"
#include "settings/clans_settings.h"

namespace Game::Clans {
namespace {

// The data folder comes first: the scene layer's reset keeps it.
struct ClanChatScreenFolders {
    Engine::ScopedTestFolders folders;
};

class ClanChatScreenTest : public ::testing::Test,
                           protected ClanChatScreenFolders,
                           public Engine::Testing::SceneTest {};

TEST_F(ClanChatScreenTest, TheListsContextOutlivesTheClansManager) {
    ClansSettings settings;
    const Runtime::DateTime now(2026, 12, 31, 10, 0, 0);
    Engine::Ref<ClansManager> manager =
        Engine::SceneObject::Create("ClansManager")->AddComponent<ClansManager>();
    manager->Init(settings, [now] { return now; });
    const ChatListContext context = ClanChatListContext(manager.Shared());
    context.setLastSeenMessageId("m3");
    EXPECT_EQ(context.lastSeenMessageId(), "m3");
    EXPECT_EQ(context.utcNow(), now);

    // Quitting with the chat open tears the manager's object down before the list, and frees it.
    Engine::Object::Destroy(manager->SceneObject().Get());
    // The frame step comes before the check, so that it sees the object after its teardown while
    // the local reference is still held.
    StepFrame();
    EXPECT_EQ(context.lastSeenMessageId(), std::nullopt) << "torn down, the manager is gone";
    const std::weak_ptr<ClansManager> freed = manager.Shared();
    manager = {};
    // The context is still in scope here, so an expired pointer proves that it holds no owning
    // reference.
    ASSERT_TRUE(freed.expired());
    // With no manager left the write must be dropped: the next read gives no value, not m4.
    context.setLastSeenMessageId("m4");
    EXPECT_EQ(context.lastSeenMessageId(), std::nullopt);
    EXPECT_EQ(context.utcNow(), Runtime::DateTime());
    EXPECT_EQ(context.myUserId(), "");
    EXPECT_EQ(context.missedUserName("u2"), std::nullopt);
    EXPECT_EQ(context.localize("chat_key"), "chat_key");
}

}  // namespace
}  // namespace Game::Clans
