/*
 * Builds a three-row list from scene text, presses its real buttons and checks which request each
 * tap is answered for. The fixture turns the list's events into short strings in `answered`, and
 * the test compares these after each press. It does so once with the rows as first filled and
 * again after a removal has moved them.
 */
#include "clans/screens/join_requests_list.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/clan_user.h"
#include "clans/screens/clan_list_test_support.h"
#include "clans/screens/join_request_view.h"
#include "hud/hud_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {
namespace {

// A base of its own, so that the folders are made before the text fixture listed after it and
// outlive that fixture.
struct JoinRequestsListFolders {
    Engine::ScopedTestFolders folders;
};

// One join request row of the list's three: the row's button, its member view with the name,
// and the accept and decline buttons.
std::string RequestRow(int id) {
    // A row uses ten ids in a row, from `id` to `id` + 9, so rows must start at least ten apart.
    // For `RequestRow(10)` the member view is 12 with its text at 15, the accept button is 17 and
    // the decline button 19.
    const auto n = [id](int offset) {
        return std::to_string(id + offset);
    };
    return R"({"id": )" + n(0) + R"(, "name": "Row", "parent": 1, "components": [
                {"id": )"
           + n(1) + R"(, "type": "Loomwork.UI.LoomButton"},
                {"id": )"
           + n(2) + R"(, "type": "Game.Clans.ClanUserView", "fields": {"_name": )" + n(5) + R"(}},
                {"id": )"
           + n(3) + R"(, "type": "Game.Clans.JoinRequestView", "fields": {"_baseView": )" + n(2)
           + R"(, "_acceptButton": )" + n(7) + R"(, "_declineButton": )" + n(9) + R"(}}]},
            {"id": )"
           + n(4) + R"(, "name": "Name", "parent": )" + n(0) + R"(, "components": [{"id": )" + n(5)
           + R"(, "type": "Engine.UI.UIText"}]},
            {"id": )"
           + n(6) + R"(, "name": "Accept", "parent": )" + n(0) + R"(, "components": [{"id": )"
           + n(7) + R"(, "type": "Loomwork.UI.LoomButton"}]},
            {"id": )"
           + n(8) + R"(, "name": "Decline", "parent": )" + n(0) + R"(, "components": [{"id": )"
           + n(9) + R"(, "type": "Loomwork.UI.LoomButton"}]})";
}

// Holds the list and a log of its events. Tests fill the list with Requester objects, tap through
// Press and read the log; a tap takes the whole way from button to row to holder to list.
class JoinRequestsListTest : protected JoinRequestsListFolders, public Testing::EnglishTextsTest {
protected:
    JoinRequestsListTest() {
        // Ids 1 and 2 belong to the list, and the rows start at 10, 20 and 30, clear of them and
        // of each other. A viewport of 300 with rows of 100 has room for all three.
        const auto roots = MakeClanListScene(
            "Requests.json",
            R"({"objects": [{"id": 1, "name": "Requests", "components": [{"id": 2, "type": "Game.Clans.JoinRequestsList",
                "fields": {"_rowRoots": [10, 20, 30], "_viewportHeight": 300, "_rowHeight": 100}}]},
              )" + RequestRow(10)
                + ",\n" + RequestRow(20) + ",\n" + RequestRow(30) + "]}");
        list = roots[0]->GetComponent<JoinRequestsList>();
        _subscriptions.push_back(list->AcceptButtonClicked.Subscribe(
            [this](JoinRequestViewHolder& row) { Record("accept", row); }));
        _subscriptions.push_back(list->DeclineButtonClicked.Subscribe(
            [this](JoinRequestViewHolder& row) { Record("decline", row); }));
        _subscriptions.push_back(list->ItemClicked.Subscribe(
            [this](JoinRequestViewHolder& row) { Record("profile", row); }));
        StepFrames(2);
    }

    // The id is built from the name, "Ada" giving "id-Ada", so requesters with different names
    // have different ids.
    static std::shared_ptr<ClanUser> Requester(const std::string& name) {
        return std::make_shared<ClanUser>(
            GroupUserState::JoinRequest,
            std::make_shared<ClanUserData>("id-" + name, name, name, "", UserMetadata::Default()),
            0);
    }

    // The visible row that shows the requester.
    JoinRequestViewHolder* RowOf(const std::string& name) const {
        for (Engine::UI::ViewsHolder* holder : list->Rows().VisibleHolders()) {
            auto* row = static_cast<JoinRequestViewHolder*>(holder);
            // The view is tested first because Data reads through it; a holder without a view or
            // an item is passed over.
            if (row->View() && row->Data() && row->Data()->Name() == name) {
                return row;
            }
        }
        return nullptr;
    }

    // Presses the row's own button ("") or its child of that name.
    void Press(const std::string& name, const std::string& button) {
        JoinRequestViewHolder* row = RowOf(name);
        // A failed assertion leaves only this helper, not the test; the caller's comparison then
        // fails too, since nothing was recorded.
        ASSERT_NE(row, nullptr) << name;
        for (const auto& each :
             row->Root()->GetComponentsInChildren<Loomwork::UI::LoomButton>(true)) {
            // The search takes in the root and its children, so the row's own button is told apart
            // by sitting on the root, the others by the name of their object.
            if (button.empty() ? each->SceneObject() == row->Root()
                               : each->SceneObject()->Name() == button) {
                // The engine button's click: the test has no audio for the button's sound.
                each->Engine::UI::Button::OnPointerClick({});
                StepFrames(1);
                return;
            }
        }
        // Reached only when no button matched, so a mistyped name fails here instead of passing as
        // a tap without an answer.
        ADD_FAILURE() << "no " << button << " on " << name << "'s row";
    }

    void Record(const char* what, JoinRequestViewHolder& row) {
        // The name is read from the row at the moment of the tap, giving for example "accept Bo",
        // so a row still tied to an earlier request would show up in the log.
        answered.push_back(std::string(what) + " " + (row.Data() ? row.Data()->Name() : "none"));
    }

    Engine::Ref<JoinRequestsList> list;
    std::vector<std::string> answered;

private:
    // Declared last and so destroyed first: the handlers are gone before the log they write to.
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

// Covers the three kinds of tap, then repeats accept and decline on rows that have changed their
// request.
TEST_F(JoinRequestsListTest, ARowsButtonsAnswerTheRequestItShowsNowOncePerTap) {
    list->SetItems({Requester("Ada"), Requester("Bo"), Requester("Cy")});
    StepFrames(2);
    ASSERT_NE(RowOf("Bo"), nullptr);
    const auto name = RowOf("Bo")->Root()->GetComponentsInChildren<Engine::UI::UIText>(true);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name.front()->Text(), "Bo");

    struct Case {
        const char* requester;
        const char* button;
        const char* answer;
    };

    // Each case uses another row and another event; the empty button name stands for a tap on the
    // row itself, which comes out as "profile".
    const Case cases[] = {
        {"Bo", "Accept", "accept Bo"},
        {"Ada", "Decline", "decline Ada"},
        {"Cy", "", "profile Cy"},
    };
    for (const Case& each : cases) {
        answered.clear();
        Press(each.requester, each.button);
        // The whole log is compared, so a tap answered twice fails as surely as one answered for
        // the wrong requester.
        EXPECT_EQ(answered, std::vector<std::string>{each.answer}) << each.requester;
    }

    // The first request goes: the rows move up and show the others, and each tap is still
    // answered once, for the request the row shows now.
    list->RemoveOne(0);
    StepFrames(2);
    // Bo and Cy now sit one row higher, and each is pressed on a button not used for them before
    // the removal.
    for (const Case& each :
         {Case{"Bo", "Decline", "decline Bo"}, Case{"Cy", "Accept", "accept Cy"}}) {
        answered.clear();
        Press(each.requester, each.button);
        EXPECT_EQ(answered, std::vector<std::string>{each.answer}) << each.requester;
    }
    // RowOf looks only at visible rows, so this checks that no row on show still holds the removed
    // request.
    EXPECT_EQ(RowOf("Ada"), nullptr);
}

}  // namespace
}  // namespace Game::Clans
