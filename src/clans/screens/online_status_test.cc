/*
 * Drives the status through one life: enabled without a connection, then connected with a count,
 * then disabled. The fixture builds the clans manager, the header and its two labels with English
 * texts. The test feeds the status by calling its connection callback directly and by raising the
 * chat's own event, so no real connection is needed.
 */
#include "clans/screens/online_status.h"

#include <gtest/gtest.h>

#include "clans/chat.h"
#include "clans/clans_manager.h"
#include "extensions/core/color_scheme_component.h"
#include "hud/hud_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/date_time.h"
#include "settings/clans_settings.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game::Clans {
namespace {

// A base of its own because bases are constructed in the order listed: the folders exist before
// EnglishTextsTest is built and outlive it.
struct OnlineStatusFolders {
    Engine::ScopedTestFolders folders;
};

// The chat screen's header over a clans manager whose chat has not connected.
class OnlineStatusTest : protected OnlineStatusFolders, public Testing::EnglishTextsTest {
protected:
    OnlineStatusTest()
        : EnglishTextsTest(
            {{"clan_chat_online_key", "{0} online"}, {"clan_chat_offline_key", "Offline"}}) {
        // The manager comes before the header is enabled, since OnEnable looks it up and returns
        // early without one.
        manager = Engine::SceneObject::Create("ClansManager")->AddComponent<ClansManager>();
        // A fixed clock keeps the result independent of the day the test runs.
        manager->Init(settings, [] { return Runtime::DateTime(2026, 12, 31, 10, 0, 0); });
        header = Engine::SceneObject::Create("ChatOnlineStatus");
        // Stays inactive until the parts are set, so that Awake finds the count label once the
        // test activates the header.
        header->SetActive(false);
        status = header->AddComponent<OnlineStatus>();
        scheme = header->AddComponent<Tarn::UI::ColorSchemeComponent>();
        // The labels start in the disconnected arrangement: count hidden, offline shown.
        count = Label("ChatOnlineCount", "clan_chat_online_key", false);
        offline = Label("ChatOffline", "clan_chat_offline_key", true);
        status->SetParts({count, offline, scheme, Tarn::ColorScheme({Engine::Color::Green()}),
                          Tarn::ColorScheme({Engine::Color::Gray()})});
    }

    // Makes a localized label as a child of the header; `shown` sets the child's own active flag,
    // which the test later reads through ActiveSelf.
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> Label(const char* name,
                                                                   const char* key, bool shown) {
        auto object = Engine::SceneObject::Create(name, header->Transform());
        object->SetActive(shown);
        object->AddComponent<Engine::UI::UIText>();
        auto label = object->AddComponent<Loomwork::Localization::LocalizedTextModule>();
        label->SetKey(key);
        return label;
    }

    // Declared before the manager, so it is destroyed after the reference to the manager
    // initialised with it.
    ClansSettings settings;
    Engine::Ref<ClansManager> manager;
    Engine::Ref<Engine::SceneObject> header;
    Engine::Ref<OnlineStatus> status;
    Engine::Ref<Tarn::UI::ColorSchemeComponent> scheme;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> count;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> offline;
};

TEST_F(OnlineStatusTest, ReadsOfflineAtOnceAndTheCountOnceConnected) {
    header->SetActive(true);
    StepFrame();
    EXPECT_FALSE(status->IsConnected());
    EXPECT_TRUE(offline->SceneObject()->ActiveSelf());
    EXPECT_FALSE(count->SceneObject()->ActiveSelf());
    EXPECT_EQ(status->ShownText(), "Offline");
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_NE(scheme->ColorScheme(), nullptr);
    EXPECT_EQ((*scheme->ColorScheme())[0], Engine::Color::Gray());

    // Stands in for the connection's report; the count then arrives separately through the event.
    status->OnConnectionStatusUpdated(true);
    manager->GetChat()->OnlineChanged.Raise(3);
    StepFrame();
    EXPECT_FALSE(offline->SceneObject()->ActiveSelf());
    EXPECT_EQ(status->ShownText(), "3 online");
    EXPECT_EQ((*scheme->ColorScheme())[0], Engine::Color::Green());

    // Disabled, it follows the chat no more.
    header->SetActive(false);
    manager->GetChat()->OnlineChanged.Raise(5);
    // The count keeps its last value, 3, rather than taking the 5 or falling back to 0.
    EXPECT_EQ(status->Count(), 3);
}

}  // namespace
}  // namespace Game::Clans
