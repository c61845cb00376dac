/*
 * Opens message dialogs from a scene built in code and checks what they show and answer. The
 * fixture registers a builder that runs for each loaded scene and records its views, so the tests
 * can inspect widgets and raise clicks directly. Open shows a dialog, steps frames until it has
 * loaded and collects its results in a vector. The tests cover the button kinds, the width, empty
 * texts, the back button and two dialogs open at once.
 */
#include "clans/message_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "ui/screens/back_button_controller.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game::Clans {
namespace {

using Loomwork::UI::UIScreenLayout;
using Buttons = MessageScreenButtons;
using Result = MessageScreenResult;

// Three schemes with different colours, so a button painted with the wrong one fails the
// comparison.
const Tarn::ColorScheme kOk({Engine::Color(0, 0, 1, 1)});
const Tarn::ColorScheme kAccept({Engine::Color(0, 1, 0, 1)});
const Tarn::ColorScheme kDecline({Engine::Color(1, 0, 0, 1)});

// One dialog's scene as authored: a 500-wide panel, the three buttons and their labels.
struct Built {
    MessageScreen::Views views;
    Engine::Ref<MessageScreen> screen;
};

// Holds the dialogs and their answers for one test; the scene builder and the result callbacks
// write into these members.
class MessageScreenTest : public Loomwork::UI::Testing::ScreensTest {
protected:
    MessageScreenTest() {
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The builder runs again for every dialog shown, so each gets its own panel and widgets
        // and adds one entry to dialogs. It captures this and must not run after the fixture is
        // gone.
        Loomwork::UI::Testing::AddQuietScreenScene<MessageScreen>(
            "MessageScreen", [this](MessageScreen& screen, Engine::SceneObject& root) {
                Built built;
                auto& v = built.views;
                auto panel = Engine::SceneObject::Create("Panel", root.Transform());
                v.rootTransform = panel->AddComponent<Engine::UI::RectTransform>();
                // The authored width that Awake remembers, and the base for the 400 expected of a
                // Small dialog.
                v.rootTransform->SetSizeDelta({500, 300});
                // Despite its name it makes any child of the panel; the texts and labels use it
                // too.
                const auto button = [&](const char* name) {
                    auto object = Engine::SceneObject::Create(name, panel->Transform());
                    object->AddComponent<Engine::UI::RectTransform>();
                    return object;
                };
                v.closeButton = button("Close")->AddComponent<Loomwork::UI::LoomButton>();
                auto accept = button("Accept");
                v.acceptButton = accept->AddComponent<Loomwork::UI::LoomButton>();
                v.acceptButtonColors = accept->AddComponent<Tarn::UI::ColorSchemeComponent>();
                auto decline = button("Decline");
                v.declineButton = decline->AddComponent<Loomwork::UI::LoomButton>();
                v.declineButtonColors = decline->AddComponent<Tarn::UI::ColorSchemeComponent>();
                v.titleText = button("Title")->AddComponent<Engine::UI::UIText>();
                v.messageText = button("Message")->AddComponent<Engine::UI::RichTextLabel>();
                v.acceptButtonText =
                    button("AcceptLabel")
                        ->AddComponent<Loomwork::Localization::LocalizedTextModule>();
                v.declineButtonText =
                    button("DeclineLabel")
                        ->AddComponent<Loomwork::Localization::LocalizedTextModule>();
                // SetViews takes its argument by value, so the copy in built keeps the same
                // references for the tests.
                screen.SetViews(v);
                // The text keys keep the defaults of Looks, which is why the tests expect keys
                // such as "ok_key".
                MessageScreen::Looks looks;
                looks.okButtonScheme = kOk;
                looks.acceptButtonsScheme = kAccept;
                looks.declineButtonsScheme = kDecline;
                screen.SetLooks(looks);
                built.screen = Engine::Ref<MessageScreen>::From(&screen);
                dialogs.push_back(built);
            });
    }

    // Opens a dialog and lets its scene load; its answers land in `answers`.
    Built* Open(MessageScreenInput input, std::vector<Result>* into = nullptr) {
        // The count tells whether a scene was built at all; if not, the result is null. The
        // pointer returned goes into a vector that grows with the next dialog, so it must not be
        // used after another Open.
        const std::size_t before = dialogs.size();
        // The callback keeps a plain pointer, so a vector passed in has to outlive the dialog's
        // answer.
        std::vector<Result>* target = into ? into : &answers;
        MessageScreen::Show(std::move(input),
                            [target](Result result) { target->push_back(result); });
        StepFrames(3);
        return dialogs.size() > before ? &dialogs.back() : nullptr;
    }

    // In loading order. Closing a dialog does not remove its entry.
    std::vector<Built> dialogs;
    std::vector<Result> answers;
};

TEST_F(MessageScreenTest, EachButtonKindLabelsAndPaintsItsButtons) {
    // A null declineLabel means the decline button must be hidden, and its colours are then not
    // compared.
    struct Case {
        Buttons buttons;
        const char* acceptLabel;
        const char* declineLabel;
        const Tarn::ColorScheme* acceptColors;
        const Tarn::ColorScheme* declineColors;
    };

    // One row for each button kind. The reversed rows keep the labels of their plain partners and
    // exchange the two schemes.
    const Case cases[] = {
        {Buttons::Ok, "ok_key", nullptr, &kOk, nullptr},
        {Buttons::OkCancel, "ok_key", "cancel_key", &kAccept, &kDecline},
        {Buttons::YesNo, "yes_key", "no_key", &kAccept, &kDecline},
        {Buttons::YesNoReversed, "yes_key", "no_key", &kDecline, &kAccept},
        {Buttons::AcceptDecline, "accept_key", "decline_key", &kAccept, &kDecline},
        {Buttons::CustomPositives, "Sure", "Later", &kAccept, &kOk},
        {Buttons::CustomPositivesReversed, "Sure", "Later", &kOk, &kAccept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        MessageScreenInput input("Title", "Body", c.buttons, false);
        // Set for every kind, so the key checks below also show that the other kinds ignore the
        // custom texts.
        input.AcceptText = "Sure";
        input.DeclineText = "Later";
        Built* dialog = Open(input);
        ASSERT_TRUE(dialog);
        const auto& v = dialog->views;
        const bool custom =
            c.buttons == Buttons::CustomPositives || c.buttons == Buttons::CustomPositivesReversed;
        if (custom) {
            EXPECT_TRUE(v.acceptButtonText->HasCustomText());
        } else {
            EXPECT_EQ(v.acceptButtonText->Key(), c.acceptLabel);
        }
        EXPECT_EQ(v.acceptButtonColors->ColorScheme()->Colors(), c.acceptColors->Colors());
        EXPECT_EQ(v.declineButton->SceneObject()->ActiveSelf(), c.declineLabel != nullptr);
        if (c.declineLabel) {
            if (!custom) {
                EXPECT_EQ(v.declineButtonText->Key(), c.declineLabel);
            }
            EXPECT_EQ(v.declineButtonColors->ColorScheme()->Colors(), c.declineColors->Colors());
        }
        EXPECT_FALSE(v.closeButton->SceneObject()->ActiveSelf());
        EXPECT_EQ(v.titleText->Text(), "Title");
        EXPECT_EQ(v.messageText->Text(), "Body");
        // "Yes" of a reversed dialog still accepts.
        v.acceptButton->OnClick.Raise();
        // Raised before any frame passes, so Close has to drop it: of the two clicks only Accept
        // may arrive.
        v.declineButton->OnClick.Raise();
        StepFrames(3);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], Result::Accept);
        // Emptied so that the next kind again expects exactly one answer.
        answers.clear();
    }
}

TEST_F(MessageScreenTest, WidthEmptyTextsAndTheBackButton) {
    // An empty message beside a title still opens the dialog.
    Built* small =
        Open(MessageScreenInput("T", "", Buttons::Ok, true, MessageScreenPopupWidth::Small));
    ASSERT_TRUE(small);
    // 500 * 0.8 = 400, while the height keeps its 300.
    EXPECT_FLOAT_EQ(small->views.rootTransform->SizeDelta().x, 400);
    EXPECT_FLOAT_EQ(small->views.rootTransform->SizeDelta().y, 300);
    EXPECT_TRUE(small->views.closeButton->SceneObject()->ActiveSelf());
    // The close button shows, so the back button answers Cancel.
    _chain->PropagateBackButtonPressed();
    StepFrames(3);
    EXPECT_EQ(answers, std::vector<Result>{Result::Cancel});

    Built* standard = Open(MessageScreenInput("", "M", Buttons::Ok, false));
    ASSERT_TRUE(standard);
    EXPECT_FLOAT_EQ(standard->views.rootTransform->SizeDelta().x, 500);
    _chain->PropagateBackButtonPressed();
    StepFrames(3);
    // Still the one answer from the first dialog: without a close button the press is swallowed
    // and the screen stays open.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(UIScreenLayout::FindScreen<MessageScreen>());
    // The swallowed press has not used up the answer, so Accept still gets through.
    standard->views.acceptButton->OnClick.Raise();
    StepFrames(3);
    EXPECT_EQ(answers.back(), Result::Accept);

    answers.clear();
    // With both texts empty the dialog loads and cancels itself within the frames that Open steps,
    // leaving no screen behind.
    Open(MessageScreenInput("", "", Buttons::YesNo));
    EXPECT_EQ(answers, std::vector<Result>{Result::Cancel});
    EXPECT_FALSE(UIScreenLayout::FindScreen<MessageScreen>());
}

TEST_F(MessageScreenTest, TwoOpenDialogsAnswerTheirOwnCallbacksOnce) {
    std::vector<Result> first;
    std::vector<Result> second;
    ASSERT_TRUE(Open(MessageScreenInput("A", "a", Buttons::YesNo), &first));
    ASSERT_TRUE(Open(MessageScreenInput("B", "b", Buttons::YesNo), &second));
    // Copies of the references, taken in opening order: A first, then B.
    const MessageScreen::Views aViews = dialogs[0].views;
    const MessageScreen::Views bViews = dialogs[1].views;
    // B is answered first although it opened last, which shows that each dialog keeps its own
    // callback. A then gets two clicks, and only the first, Cancel, counts.
    bViews.declineButton->OnClick.Raise();
    aViews.closeButton->OnClick.Raise();
    aViews.acceptButton->OnClick.Raise();
    StepFrames(3);
    EXPECT_EQ(first, std::vector<Result>{Result::Cancel});
    EXPECT_EQ(second, std::vector<Result>{Result::Decline});
}

}  // namespace
}  // namespace Game::Clans
