/*
 * Puts real messages through the chat list of the shipped scene and checks the row copies that
 * come out of it. The fixture loads the scene, finds its single ClanChatAdapter and initializes it
 * with fixed answers for the player, clock, texts and resources. Each test then calls SetMessages
 * on the list, takes the rows from VisibleRows and inspects their views, partly through the view's
 * own getters and partly by looking up child objects by name. The child and template names used
 * here therefore have to match the scene.
 */
#include "clans/screens/chat_message_row_view.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/chat_message.h"
#include "clans/chat_message_content.h"
#include "clans/clans_component_types.h"
#include "clans/screens/clan_chat_adapter.h"
#include "clans/screens/clan_chat_list.h"
#include "clans/screens/clans_screens_component_types.h"
#include "clans/screens/shipped_clans_scene_test_support.h"
#include "extensions/core/color_scheme_component.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/screens/screens_test_support.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {
namespace ChatMessageRowViewTests {

constexpr const char* kMe = "me";

// Listed first among the fixture's bases, so the folders exist before ScreensTest is constructed
// and are removed only after it is destroyed.
struct RowViewFolders {
    Engine::ScopedTestFolders folders;
};

// The shipped chat screen's message list without the screen around it (rows of 200 in sight of
// 1200), knowing the player as "me", who owns no resources but may buy them; every text shows as
// its key.
class ChatMessageRowViewTest : protected RowViewFolders, public Loomwork::UI::Testing::ScreensTest {
protected:
    ChatMessageRowViewTest() {
        // The component types are registered before the scene is instantiated, as its objects are
        // built from them.
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterClansComponentTypes();
        RegisterClansScreensComponentTypes();
        const auto scene = ShippedClansSceneFile(
            "ClanChatScreen",
            {"Game.Clans.ClanChatScreen", "Game.Clans.ChatScreenTutorial",
             "Game.Clans.OnlineStatus", "Game.Clans.ChatConnectionError",
             "Game.Clans.ChatScreenErrorNotification", "Game.Clans.ResourceRequestButton",
             "Game.Clans.ChatInputAntiSpam", "Game.Clans.ClanFlag"},
            {});
        scene->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        const auto adapters = Engine::FindObjectsByType<ClanChatAdapter>();
        // An ASSERT cannot be used in a constructor, so a wrong count is only recorded and an
        // empty result leaves adapter null. That is why each test starts by asserting the adapter
        // and its list.
        EXPECT_EQ(adapters.size(), 1u);
        if (adapters.empty()) {
            return;
        }
        adapter = adapters.front();
        // The clock stands at 12:00 and the messages below are created at 11:00, so their age does
        // not depend on when the test runs. The text lookup returns the key itself, which lets the
        // tests compare keys instead of translations.
        adapter->Initialize(ChatListContext{
            [] { return std::string(kMe); },
            [] { return Runtime::DateTime{2026, 3, 15, 12, 0, 0, Runtime::DateTimeKind::Utc}; },
            [](const std::string& key) { return key; },
            [](const std::string&) { return std::optional<std::string>(); },
            [] { return std::optional<std::string>(); }, [](const std::string&) {},
            [](ResourceType) { return 0; },
            [] {
                return true;
            }});
    }

    // Code 0 gives a text message whose body is "text " and the id, so id m0 reads "text m0". Any
    // other code gives a system message with the kick text, whatever the number.
    static std::shared_ptr<ChatMessage> Text(const std::string& id, const std::string& sender,
                                             int code = 0) {
        auto record = std::make_shared<::Nakama::ApiChannelMessage>();
        record->messageId = id;
        record->senderId = sender;
        record->createTime = "2026-03-15T11:00:00Z";
        record->code = code;
        if (code != 0) {
            return std::make_shared<SystemChatMessage>(record, nullptr, "clan_kick_chat_key",
                                                       "Someone");
        }
        auto content = std::make_shared<TextMessageContent>();
        content->Message = "text " + id;
        return std::make_shared<TextChatMessage>(record, nullptr, content);
    }

    // The live copies of the row template that show a message, in list order.
    static std::vector<Engine::Ref<ChatMessageRowView>> ShownViews() {
        std::vector<Engine::Ref<ChatMessageRowView>> shown;
        for (const auto& view : Engine::FindObjectsByType<ChatMessageRowView>()) {
            // The templates are found by the search too; being switched off themselves, they are
            // left out here.
            if (view->SceneObject()->ActiveSelf()) {
                shown.push_back(view);
            }
        }
        return shown;
    }

    static std::string TextOf(const ChatMessageRowView& view, const std::string& child) {
        for (const auto& text : view.SceneObject()->GetComponentsInChildren<Engine::UI::UIText>()) {
            if (text->SceneObject()->Name() == child) {
                return text->Text();
            }
        }
        // A marker rather than an empty string, so that a missing child is not mistaken for a
        // child with no text.
        return "<none>";
    }

    static Engine::Ref<Loomwork::UI::LoomButton> ButtonOf(const ChatMessageRowView& view,
                                                          const std::string& child) {
        for (const auto& button :
             view.SceneObject()->GetComponentsInChildren<Loomwork::UI::LoomButton>(true)) {
            if (button->SceneObject()->Name() == child) {
                return button;
            }
        }
        // An empty reference means that the copy has no such button at all, not that it is hidden.
        return {};
    }

    Engine::Ref<ClanChatAdapter> adapter;
};

TEST_F(ChatMessageRowViewTest, TheListsRowsStandOnCopiesOfTheScreensTemplate) {
    ASSERT_TRUE(adapter && adapter->List());
    auto failed = Text("f", kMe);
    failed->Status = ChatMessageProgressType::Failure;
    adapter->List()->SetMessages({Text("m0", "mate"), failed}, ChatHistoryAction::Newest, 0);

    const auto views = ShownViews();
    ASSERT_EQ(views.size(), 2u) << "the template itself stays hidden";
    for (const auto& view : views) {
        // A copy's name carries its row number after the template's name, so the bare name would
        // mean that the template itself is in use.
        EXPECT_NE(view->SceneObject()->Name(), "ChatMessageRow");
    }
    const auto rows = adapter->List()->VisibleRows();
    ASSERT_EQ(rows.size(), 2u);
    const ChatMessageRowView& sent = *rows[0]->View();
    const ChatMessageRowView& notSent = *rows[1]->View();
    EXPECT_EQ(TextOf(sent, "ChatRowText"), "text m0");
    EXPECT_EQ(TextOf(notSent, "ChatRowText"), "text f");
    // Only the failed message gives up 120 on the right to make room for its two buttons; the sent
    // one uses the full width.
    EXPECT_FLOAT_EQ(sent.BodyRightInset(), 0);
    EXPECT_FLOAT_EQ(notSent.BodyRightInset(), 120);
    EXPECT_FALSE(ButtonOf(sent, "ChatRowResendButton")->SceneObject()->ActiveSelf());

    // A press on the failed row's resend turns both of its buttons off and resends once.
    int resends = 0;
    // Kept in a local so that the handler stays subscribed through both presses; it counts into
    // resends by reference.
    auto subscription =
        adapter->List()->ResendLocalMessageClicked.Subscribe([&](ChatMessageRow&) { ++resends; });
    const auto resend = ButtonOf(notSent, "ChatRowResendButton");
    const auto remove = ButtonOf(notSent, "ChatRowDeleteButton");
    ASSERT_TRUE(resend && remove);
    EXPECT_TRUE(resend->SceneObject()->ActiveSelf() && resend->Interactable());
    resend->OnPointerClick({});
    // By this press the resend has already turned the delete button off.
    remove->OnPointerClick({});
    EXPECT_EQ(resends, 1);
    EXPECT_FALSE(resend->Interactable());
    EXPECT_FALSE(remove->Interactable());
}

TEST_F(ChatMessageRowViewTest, OnlyTheKickOfThePlayerWearsTheCriticalColours) {
    ASSERT_TRUE(adapter && adapter->List());
    // Both are kick messages with the same text and time, differing only in id and sender, so it
    // is the sender id that decides which one is the player's own kick.
    adapter->List()->SetMessages({Text("k", kMe, 6), Text("o", "mate", 6)},
                                 ChatHistoryAction::Newest, 0);
    const auto rows = adapter->List()->VisibleRows();
    ASSERT_EQ(rows.size(), 2u);
    // Reads the colour from the scene component, so the test covers the scheme that was applied
    // and not just the view's flag.
    const auto colourOf = [](const ChatMessageRow& row) {
        return row.View()
            ->SceneObject()
            ->GetComponent<Tarn::UI::ColorSchemeComponent>()
            ->GetGraphicColor(0);
    };
    EXPECT_TRUE(rows[0]->View()->ShowsCriticalScheme());
    EXPECT_FALSE(rows[1]->View()->ShowsCriticalScheme());
    EXPECT_FLOAT_EQ(colourOf(*rows[0]).r, 0.85f);
    // The ordinary row matters as much: its critical flag never changes from false, so this red of
    // 0.2 shows that the default scheme is applied on the first draw too.
    EXPECT_FLOAT_EQ(colourOf(*rows[1]).r, 0.2f);
}

TEST_F(ChatMessageRowViewTest, ARequestsFooterShowsItsButtonAndABusyRequestsDots) {
    ASSERT_TRUE(adapter && adapter->List());
    auto record = std::make_shared<::Nakama::ApiChannelMessage>();
    record->messageId = "r";
    record->senderId = "mate";
    record->createTime = "2026-03-15T11:00:00Z";
    auto request = std::make_shared<ResourceRequestChatMessage>(
        record, nullptr,
        ResourceRequestMessageContent::Read(
            R"({"code": 100, "resource": "Wood", "itemCount": 0, "maxCount": 20})"),
        false);
    adapter->List()->SetMessages({request}, ChatHistoryAction::Newest, 0);
    const auto rows = adapter->List()->VisibleRows();
    ASSERT_EQ(rows.size(), 1u);
    // The reference is used again after the Rebind below, which redraws the row on the same copy.
    const ChatMessageRowView& view = *rows[0]->View();
    // With buying on, a clanmate's request offers the help at 0 owned.
    EXPECT_EQ(view.FooterText(), "chat_you_have_key");
    EXPECT_TRUE(view.ShowsHelpButton());
    EXPECT_FALSE(view.ShowsTakeButton());
    EXPECT_FALSE(view.ShowsBusyDots());
    EXPECT_TRUE(ButtonOf(view, "ChatRowHelpButton")->Interactable());

    // Marking the message busy does not by itself redraw the row; the Rebind brings the dots and
    // the blocked button onto the copy.
    request->SetBusy(true);
    adapter->List()->Rebind();
    EXPECT_TRUE(view.ShowsBusyDots());
    EXPECT_FALSE(ButtonOf(view, "ChatRowHelpButton")->Interactable());
}

TEST_F(ChatMessageRowViewTest, EachKindOfMessageShowsOnItsOwnTemplatesCopy) {
    ASSERT_TRUE(adapter && adapter->List());
    const auto request = [](const std::string& id) {
        auto record = std::make_shared<::Nakama::ApiChannelMessage>();
        record->messageId = id;
        record->senderId = "mate";
        record->createTime = "2026-03-15T11:00:00Z";
        return std::make_shared<ResourceRequestChatMessage>(
            record, nullptr,
            ResourceRequestMessageContent::Read(
                R"({"code": 100, "resource": "Wood", "itemCount": 0, "maxCount": 20})"),
            false);
    };
    // Lists the names of the copies that the visible rows stand on, in row order, with "none" for
    // a row without a view. A name is the template's name and the row's index, such as
    // ChatMessageRow_0, so it shows both the kind and the place.
    const auto shownOn = [this] {
        std::vector<std::string> names;
        for (const ChatMessageRow* row : adapter->List()->VisibleRows()) {
            names.push_back(row->View() ? row->View()->SceneObject()->Name() : "none");
        }
        return names;
    };
    // One message of each kind, so that three templates are in use within a single list.
    adapter->List()->SetMessages({Text("t", "mate"), Text("k", "mate", 6), request("r")},
                                 ChatHistoryAction::Newest, 0);
    EXPECT_EQ(shownOn(), (std::vector<std::string>{"ChatMessageRow_0", "ChatSystemMessageRow_1",
                                                   "ChatResourceRequestRow_2"}));
    // The system line's template has no role and no failed message's buttons.
    const ChatMessageRowView& system = *adapter->List()->VisibleRows()[1]->View();
    EXPECT_FALSE(ButtonOf(system, "ChatRowResendButton"));
    EXPECT_EQ(system.BodyText(), "clan_kick_chat_key");

    // The rows show other kinds now: each on a copy of that kind's template, the copies of the
    // kinds they showed before hidden.
    adapter->List()->SetMessages({request("r2"), Text("t2", "mate")}, ChatHistoryAction::Newest, 0);
    EXPECT_EQ(shownOn(),
              (std::vector<std::string>{"ChatResourceRequestRow_0", "ChatMessageRow_1"}));
    std::vector<std::string> active;
    for (const auto& view : ShownViews()) {
        active.push_back(view->SceneObject()->Name());
    }
    // Sorted so that the comparison does not rest on the order in which the search finds the
    // copies. Exactly two names may remain; an earlier copy left on, such as
    // ChatSystemMessageRow_1, would add a third.
    std::ranges::sort(active);
    EXPECT_EQ(active, (std::vector<std::string>{"ChatMessageRow_1", "ChatResourceRequestRow_0"}));
}

}  // namespace ChatMessageRowViewTests
}  // namespace Game::Clans
