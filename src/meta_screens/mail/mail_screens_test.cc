/*
 * Runs the inbox, letter and update notice screens from their shipped scenes, over a fake mail
 * provider and a recording save. A test starts the mail service with letters, opens a screen
 * through its Show, raises button clicks and then compares the screen, the service's record of the
 * letter and the player's resources. Time is manual: a sync, an opening or a closing goes forward
 * when the test steps the frames or the clock. Settings, save, scenes and the screen manager are
 * reached through statics, so the fixture installs them before the test body runs.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/liveops/game_letter.h"
#include "game/liveops/local_mail_composer.h"
#include "game/liveops/mail_service_helper.h"
#include "liveops/mail/mail_service.h"
#include "liveops/mail/mail_test_support.h"
#include "meta_screens/mail/game_update_info_screen.h"
#include "meta_screens/mail/mail_list_screen.h"
#include "meta_screens/mail/mail_message_screen.h"
#include "meta_screens/mail/ui_mail_message.h"
#include "meta_screens/mail/unread_mail_notificator.h"
#include "meta_screens/mail_gift_item.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "store/rewards/product.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::Mail::LetterPtr;

// A scene that can't be opened gives an empty string here rather than an error.
std::string Shipped(const std::string& scene) {
    std::ifstream file(SourceTree::Assets() / "scenes" / (scene + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped inbox and update notice over a running inbox of a recorded provider.
// The inbox's fixture first: the scene layer's start-up reset comes after its folders, which are
// set again.
class MailScreensTest : public Loomwork::Mail::Testing::MailTest,
                        protected Engine::Testing::TweenTest {
protected:
    // The bases are already built when this body runs, so what it sets replaces what they set up.
    // The component types come before the scenes, whose roots are made from them when a screen
    // opens.
    MailScreensTest() {
        Engine::ApplicationPaths::SetPersistentDataPath(_folders.Persistent().string());
        Engine::ApplicationPaths::SetDataPath(_folders.Data().string());
        Runtime::Clock::UseManualTime();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterMetaScreensComponentTypes();
        RegisterMailScreensComponentTypes();
        UseSettings(true);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        AddScene(MailListScreen::SceneName, Shipped(MailListScreen::SceneName));
        AddScene(GameUpdateInfoScreen::SceneName, Shipped(GameUpdateInfoScreen::SceneName));
        AddScene(MailMessageScreen::SceneName, Shipped(MailMessageScreen::SceneName));
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }

    // The manager is held statically and would outlive the test. This body runs before the bases'
    // destructors, so the manager is dropped while the mail and tween fixtures still stand.
    ~MailScreensTest() override { Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr); }

    // Installs a settings text that holds this one mail flag; false gives {"_mail":
    // {"_showUpdateInfoMessage": false}}. Tests that need other settings install their own text
    // afterwards.
    static void UseSettings(bool showUpdateInfo) {
        Testing::InstallSettings(std::string(R"({"_mail": {"_showUpdateInfoMessage": )")
                                 + (showUpdateInfo ? "true" : "false") + "}}");
    }

    // The text is parsed once, here. The callback holds the parsed file by shared pointer, so the
    // file outlives this call and can be instantiated again whenever the scene is opened.
    static void AddScene(const std::string& name, const std::string& text) {
        std::shared_ptr<const Engine::SceneFile> file = Engine::SceneFile::Parse(name, text);
        Engine::SceneManager::AddSceneToApplication(name, [file](Engine::Scene scene) {
            // Quiet: the test has no host to play the opening sound and haptic.
            for (const auto& root : file->Instantiate(scene, nullptr)) {
                // Roots that carry no screen are left as they were instantiated.
                if (const auto screen = root->GetComponent<Loomwork::UI::UIScreenBase>()) {
                    screen->SetParts(Loomwork::UI::Testing::QuietScreenParts(*root));
                }
            }
        });
    }

    // The day is one of January 2027, and 0 leaves the letter without a receiving date. The
    // default title isn't blank because a letter with a blank title gets no row in the inbox.
    static LetterPtr Letter(const std::string& id, int day, const std::string& title = "T") {
        Loomwork::Mail::LetterContent content{id};
        content.title = title;
        if (day > 0) {
            content.receivedAt =
                Runtime::DateTime(2027, 1, day, 0, 0, 0, Runtime::DateTimeKind::Utc);
        }
        return std::make_shared<Loomwork::Mail::Letter<>>(content);
    }

    // A game letter whose attachment gives that much Wood, then Stone, Fish and Fruit, one of
    // each per gift; none: a letter without gifts.
    static LetterPtr GiftLetter(const std::string& id, int gifts) {
        // At most four gifts, the number of kinds below. Two gifts make the list {"Type": "Wood",
        // "Value": 10}, {"Type": "Stone", "Value": 10}.
        Loomwork::Mail::LetterModel model;
        model.Id = id;
        model.Title = "Gifts";
        // With no gifts the attachment stays unset, which is not the same as an attachment with an
        // empty reward list.
        if (gifts > 0) {
            std::string resources;
            const char* kinds[] = {"Wood", "Stone", "Fish", "Fruit"};
            for (int gift = 0; gift < gifts; ++gift) {
                resources += std::string(gift == 0 ? "" : ", ") + R"({"Type": ")" + kinds[gift]
                             + R"(", "Value": 10})";
            }
            model.Attachment = Runtime::ToRawValue(
                Runtime::ParseJson(R"({"Rewards": {"Resources": [)" + resources + "]}}"));
        }
        return GameLetter::FromLocal(model);
    }

    // A server letter of a leaderboard: its name, the server's code and the leaderboard's payload
    // (none: a Common letter without attachment).
    static LetterPtr BoardLetter(const std::string& id, const std::string& board,
                                 std::optional<int> code, const std::string& payload,
                                 const std::string& title = "") {
        Loomwork::Mail::LetterModel model;
        model.Id = id;
        // An empty title is left unset, so that the letter arrives without one and the game has to
        // fill it in.
        if (!title.empty()) {
            model.Title = title;
        }
        model.ReceivedAt = Runtime::DateTime(2027, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc);
        // The payload is pasted in unquoted, so it must be JSON itself. Board "cup_lb" with
        // payload {"Place": 1} gives {"LBName": "cup_lb", "Attachment": {"Place": 1}}: the board's
        // payload sits one level below the letter's own attachment.
        model.Attachment = Runtime::ToRawValue(
            Runtime::ParseJson(R"({"LBName": ")" + board + R"(", "Attachment": )" + payload + "}"));
        return GameLetter::FromServer(model, code, false);
    }

    // The provider is kept in the fixture because Deliver hands it the next letters later; Deliver
    // therefore needs a Start before it.
    void Start(std::vector<LetterPtr> letters) {
        _provider = std::make_shared<Loomwork::Mail::Testing::FakeMailProvider>("recorded",
                                                                                std::move(letters));
        StartService({_provider});
    }

    // The provider's letters become these at a sync.
    void Deliver(std::vector<LetterPtr> letters) {
        // The letters are set before the sync that fetches them, and the clock then runs on so
        // that the sync is done when this returns.
        _provider->nextLetters = std::move(letters);
        Loomwork::Mail::MailService::Instance().SyncLetters();
        Advance(500);
    }

    std::shared_ptr<Loomwork::Mail::Testing::FakeMailProvider> _provider;

    // Frames of the scene and the inbox's clock together.
    static void Step(int frames) {
        // A frame of 0.1 s goes with 100 ms of the inbox's clock, so the two stay level. The five
        // frames that tests step after a Close make 0.5 s, more than the 0.3 s the popup needs to
        // shrink and report that it is done.
        for (int frame = 0; frame < frames; ++frame) {
            StepFrame(0.1f);
            Advance(100);
        }
    }

    // The inbox gets the service's letters as they stand at this call, so deliveries and claims
    // meant for a test case come before it. The returned reference is null when no inbox came up,
    // which callers check first.
    Engine::Ref<MailListScreen> Open() {
        MailListParameters parameters;
        parameters.Mails = Loomwork::Mail::MailService::Instance().Letters();
        MailListScreen::Show(std::move(parameters));
        Step(3);
        return Loomwork::UI::UIScreenLayout::FindScreen<MailListScreen>();
    }

    // The letter's screen, opened; its result lands in `result` when it closes.
    Engine::Ref<MailMessageScreen> OpenLetter(const LetterPtr& letter,
                                              std::optional<MailMessageResult>& result) {
        // The callback writes through a reference, so the caller's `result` must still exist when
        // the screen closes. Until then it stays empty, and a filled one proves that the closing
        // went through to its end.
        MailMessageParameters parameters;
        parameters.MailData = letter;
        MailMessageScreen::Show(std::move(parameters),
                                [&result](const MailMessageResult& closed) { result = closed; });
        Step(3);
        return Loomwork::UI::UIScreenLayout::FindScreen<MailMessageScreen>();
    }

    // The path starts below the screen's own object, with a slash between levels. A path that
    // isn't in the scene gives a null reference.
    static Engine::Ref<Loomwork::UI::LoomButton> Button(const MailMessageScreen& screen,
                                                        const std::string& path) {
        const Engine::Transform* found = screen.SceneObject()->Transform().Find(path);
        return found ? found->SceneObject()->GetComponent<Loomwork::UI::LoomButton>() : nullptr;
    }

    // The ids come in the order of the rows, so one comparison checks both which letters have a
    // row and how they are sorted.
    static std::vector<std::string> RowIds(const MailListScreen& screen) {
        std::vector<std::string> ids;
        for (const auto& row : screen.Rows()) {
            ids.push_back(row->MailData()->Id());
        }
        return ids;
    }

    // An object under a hidden parent counts as inactive, and so does a name that isn't in the
    // scene. An expected false therefore says something only next to a case that expects true for
    // the same name, as the tables below have.
    template <class Screen>
    static bool Active(const Screen& screen, const std::string& name) {
        const Engine::Transform* found = screen.SceneObject()->Transform().Find(name);
        return found != nullptr && found->SceneObject()->ActiveInHierarchy();
    }
};

TEST_F(MailScreensTest, RowsComeUnclaimedFirstThenNewestAndScrollOnlyPastFour) {
    struct Case {
        std::vector<LetterPtr> letters;
        std::vector<std::string> claimed;
        std::vector<std::string> rows;
    };

    // In the second case "b" is the newest but claimed, so it goes last; "c" of day 2 precedes "a"
    // of day 1, and "d", without a date, follows both. The fourth case drops the letter whose
    // title is a single space. Ids differ between the cases because one service runs through them
    // all and remembers its claims.
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{Letter("a", 1), Letter("b", 3), Letter("c", 2), Letter("d", 0)},
         {"b"},
         {"c", "a", "d", "b"}},
        {{Letter("f", 1), Letter("g", 2), Letter("h", 3), Letter("i", 4), Letter("j", 5)},
         {},
         {"j", "i", "h", "g", "f"}},
        {{Letter(LocalMailComposer::UpdateInfoMailId, 1), Letter("blank", 2, " ")},
         {},
         {LocalMailComposer::UpdateInfoMailId}},
    };
    Start({});
    for (const Case& each : cases) {
        Deliver(each.letters);
        // The claims are made before the inbox opens, so the order checked is that of a fresh
        // opening.
        for (const std::string& id : each.claimed) {
            Loomwork::Mail::MailService::Instance().ClaimLetter(id);
        }
        const auto screen = Open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(RowIds(*screen), each.rows);
        EXPECT_EQ(Active(*screen, "MailPopup/MailEmptyText"), each.rows.empty());
        // Four rows, as in the second case, still fit; the five of the third are the first count
        // that scrolls and shows both faders.
        const bool scrolls = each.rows.size() > 4;
        EXPECT_EQ(Active(*screen, "MailPopup/MailList/MailTopFader"), scrolls);
        EXPECT_EQ(Active(*screen, "MailPopup/MailList/MailBottomFader"), scrolls);
        EXPECT_EQ(screen->IsScrollable(), scrolls);
        // The inbox has to be gone before the next case, whose Open looks a screen up by its type
        // and could otherwise find this one.
        screen->Close();
        Step(5);
    }
}

// The same with the mail settings hiding the update letter.
class MailScreensHiddenUpdateTest : public MailScreensTest {
protected:
    // Runs after the base's constructor, which has installed the settings with true, and replaces
    // them before the test starts the service.
    MailScreensHiddenUpdateTest() { UseSettings(false); }
};

// The same update letter gets a row in the test above, where the settings show it, so the flag
// alone accounts for its absence here.
TEST_F(MailScreensHiddenUpdateTest, TheUpdateLetterHasNoRowWhileTheSettingsHideIt) {
    Start({Letter(LocalMailComposer::UpdateInfoMailId, 1), Letter("news", 2)});
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(RowIds(*screen), std::vector<std::string>{"news"});
}

TEST_F(MailScreensTest, TheUpdateRowOpensTheNoticeAndTheLetterEndsReadAndClaimed) {
    Start({Letter(LocalMailComposer::UpdateInfoMailId, 1)});
    const auto screen = Open();
    ASSERT_EQ(screen->Rows().size(), 1u);
    // Raising the event runs the button's handlers directly, without any pointer input.
    screen->Rows()[0]->LoomButton()->OnClick.Raise();
    Step(3);
    EXPECT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<GameUpdateInfoScreen>());
    Loomwork::Mail::MailService& service = Loomwork::Mail::MailService::Instance();
    // The notice is still open at this point: the letter is read and claimed by the press on its
    // row, not by closing the notice.
    EXPECT_TRUE(service.IsLetterRead(LocalMailComposer::UpdateInfoMailId));
    EXPECT_TRUE(service.IsLetterClaimed(LocalMailComposer::UpdateInfoMailId));
    // The inbox under the notice was not reopened, so its existing row has followed the claim.
    EXPECT_FALSE(screen->Rows()[0]->IsActual());
}

// The notice closes on the press that reaches its step count, also when the count is 0.
TEST_F(MailScreensTest, TheNoticeClosesOnThePressThatReachesItsLastStep) {
    struct Case {
        int steps;
        int presses;
    };

    // With two steps the first press must leave the notice open and the second close it. With
    // none, a single press is still needed and is enough.
    for (const Case& each : {Case{1, 1}, Case{2, 2}, Case{0, 1}}) {
        std::string text = Shipped(GameUpdateInfoScreen::SceneName);
        const std::string authored = "\"_maxStepCount\": 2";
        // The step count is changed in the scene's text, which must hold exactly this field with
        // the value 2. If it doesn't, find gives npos and replace throws out_of_range, so the test
        // can't go on with an unchanged scene.
        text.replace(text.find(authored), authored.size(),
                     "\"_maxStepCount\": " + std::to_string(each.steps));
        // A name for each count ("Notice1", "Notice2", "Notice0") keeps the changed scenes apart
        // from one another and from the shipped one that the fixture added.
        const std::string scene = "Notice" + std::to_string(each.steps);
        AddScene(scene, text);
        bool closed = false;
        // The flag becomes true only for a result whose IsRead is false, so this checks the
        // notice's result as well as its closing.
        GameUpdateInfoScreen::Show(
            scene, [&closed](const GameUpdateInfoResult& result) { closed = !result.IsRead; });
        Step(5);
        const auto notice = Loomwork::UI::UIScreenLayout::FindScreen<GameUpdateInfoScreen>();
        ASSERT_TRUE(notice);
        Engine::Ref<Loomwork::UI::LoomButton> next;
        // The button is looked up by its object's name among the loaded buttons, so its place in
        // the scene's tree doesn't matter here.
        for (const auto& button : Engine::FindObjectsByType<Loomwork::UI::LoomButton>()) {
            if (button->SceneObject()->Name() == "UpdateInfoNextButton") {
                next = button;
            }
        }
        ASSERT_TRUE(next);
        for (int press = 1; press <= each.presses; ++press) {
            // Checked before each press, the last one included, so a notice that closes a press
            // too early fails here. The ten frames after a press give such a closing the time to
            // show.
            EXPECT_FALSE(closed) << each.steps << " steps, press " << press;
            next->OnClick.Raise();
            Step(10);
        }
        EXPECT_TRUE(closed) << each.steps << " steps";
        Step(10);
    }
}

TEST_F(MailScreensTest,
       TheLettersGiftsShowAndScrollPastThreeAndALetterWithoutGiftsIsClaimedAtOnce) {
    struct Case {
        int gifts;
        MailMessageScreen::ScreenState state;
        bool scrolls;
    };

    using State = MailMessageScreen::ScreenState;
    Start({});
    // Three gifts are the most that stay still and four the fewest that scroll; none gives the
    // plain message state.
    for (const Case& each : {Case{0, State::Message, false}, Case{3, State::GetGifts, false},
                             Case{4, State::GetGifts, true}}) {
        const std::string id = "gifts" + std::to_string(each.gifts);
        Deliver({GiftLetter(id, each.gifts)});
        std::optional<MailMessageResult> result;
        // The screen gets the letter that the service holds after the delivery, looked up by its
        // id.
        const auto screen =
            OpenLetter(Loomwork::Mail::MailService::Instance().Letters()->FindLetter(id), result);
        ASSERT_TRUE(screen) << each.gifts;
        EXPECT_EQ(screen->CurrentScreenState(), each.state) << each.gifts;
        EXPECT_EQ(screen->Products().size(), static_cast<std::size_t>(each.gifts));
        EXPECT_EQ(screen->GiftsScroll(), each.scrolls) << each.gifts;
        EXPECT_EQ(Active(*screen, "LetterPopup/LetterGifts"), each.gifts > 0) << each.gifts;
        const Engine::Transform* content =
            screen->SceneObject()->Transform().Find("LetterPopup/LetterGifts/LetterGiftsViewport/"
                                                    "LetterGiftsContent");
        ASSERT_TRUE(content);
        // A row that scrolls is pinned at its left edge, so that it grows to the right from the
        // first gift; a row that fits is centred by a pivot of 0.5.
        EXPECT_EQ(content->SceneObject()->GetComponent<Engine::UI::RectTransform>()->Pivot().x,
                  each.scrolls ? 0.0F : 0.5F)
            << each.gifts;
        // A letter without gifts counts as claimed as soon as it shows.
        EXPECT_EQ(Loomwork::Mail::MailService::Instance().IsLetterClaimed(id), each.gifts == 0);
        // Closing without a claim leaves the gifts unclaimed, so the result is false for three and
        // four gifts. Without gifts it is true, the letter having been claimed on showing.
        Button(*screen, "LetterPopup/LetterCloseButton")->OnClick.Raise();
        Step(5);
        ASSERT_TRUE(result) << each.gifts;
        EXPECT_EQ(result->GiftClaimed, each.gifts == 0) << each.gifts;
    }
}

// A message shorter than its view shrinks the view to itself, to no less than 210 beside the
// gifts row, and neither scrolls nor fades; a long one scrolls under its fader.
TEST_F(MailScreensTest, AShortMessageFitsItsViewAndALongOneScrolls) {
    struct Case {
        std::string message;
        bool gifts;
        bool scrolls;
    };

    // The shipped font measures the message.
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    // Forty lines are meant to be far taller than the message's view, which is 600 high.
    std::string longMessage;
    for (int line = 0; line < 40; ++line) {
        longMessage += "A line of the harvest news.\n";
    }
    Start({});
    int letterNumber = 0;
    // The same short text comes with and without gifts, so the difference in height between the
    // first two cases is due to the gifts row alone.
    for (const Case& each : {Case{"Short.", true, false}, Case{"Short.", false, false},
                             Case{longMessage, false, true}}) {
        Loomwork::Mail::LetterModel model;
        // A new id for each case ("message1" to "message3") keeps the record of one letter from
        // touching the next, and names the case when a check fails.
        model.Id = "message" + std::to_string(++letterNumber);
        model.Title = "News";
        model.Message = each.message;
        if (each.gifts) {
            model.Attachment = Runtime::ToRawValue(Runtime::ParseJson(
                R"({"Rewards": {"Resources": [{"Type": "Wood", "Value": 1}]}})"));
        }
        Deliver({GameLetter::FromLocal(model)});
        std::optional<MailMessageResult> result;
        const auto screen = OpenLetter(
            Loomwork::Mail::MailService::Instance().Letters()->FindLetter(model.Id), result);
        ASSERT_TRUE(screen);
        const Engine::Transform* view =
            screen->SceneObject()->Transform().Find("LetterPopup/LetterMessageScroll");
        ASSERT_TRUE(view);
        const float height =
            view->SceneObject()->GetComponent<Engine::UI::RectTransform>()->Rect().height;
        // The message is laid out a frame after the screen is set up; the three frames stepped by
        // OpenLetter have passed that point, so the measures below are final.
        EXPECT_EQ(screen->MessageScrolls(), each.scrolls) << model.Id;
        EXPECT_EQ(Active(*screen, "LetterPopup/LetterMessageScroll/LetterMessageBottomFader"),
                  each.scrolls)
            << model.Id;
        // A message that scrolls leaves the view at its full height.
        if (each.scrolls) {
            EXPECT_EQ(height, 600) << model.Id;
        } else if (each.gifts) {
            EXPECT_EQ(height, 210) << model.Id;
        } else {
            // Above 0 shows that the text was really measured, and below 210 that the lower limit
            // doesn't hold once the gifts row is hidden.
            EXPECT_GT(height, 0) << model.Id;
            EXPECT_LT(height, 210) << model.Id;
        }
        screen->Close();
        Step(5);
    }
}

// A second screen on the same letter, or a second press, finds the letter claimed and gives
// nothing more.
TEST_F(MailScreensTest, TheGiftsAreGivenOnceWhateverClaimsTheLetter) {
    // Two letters for two ways to a second claim: "twice" is pressed twice on one screen, and
    // "elsewhere" is claimed through the service while its screen is open.
    Start({GiftLetter("twice", 1), GiftLetter("elsewhere", 1)});
    Loomwork::Mail::MailService& service = Loomwork::Mail::MailService::Instance();
    // The save area is fetched anew at each call, so the amount read is the present one.
    const auto wood = [] {
        return CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(ResourceType::Wood);
    };
    // Amounts are compared with this one, so the test doesn't depend on what a new save starts
    // with.
    const int before = wood();

    std::optional<MailMessageResult> result;
    auto screen = OpenLetter(service.Letters()->FindLetter("twice"), result);
    const auto claim = Button(*screen, "LetterPopup/LetterClaimButton");
    claim->OnClick.Raise();
    // The second press is raised on the event although the first has already ended the claim, so
    // it tests the claim's own check and not just the disabled button. The Wood rises by 10, not
    // 20.
    claim->OnClick.Raise();
    EXPECT_EQ(screen->CurrentScreenState(), MailMessageScreen::ScreenState::Claimed);
    EXPECT_FALSE(claim->IsInteractable());
    EXPECT_TRUE(service.IsLetterClaimed("twice"));
    EXPECT_EQ(wood(), before + 10);
    screen->Close();
    Step(5);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->GiftClaimed);

    // Emptied so that the check at the end can be met only by the second screen's closing.
    result.reset();
    screen = OpenLetter(service.Letters()->FindLetter("elsewhere"), result);
    EXPECT_EQ(screen->CurrentScreenState(), MailMessageScreen::ScreenState::GetGifts);
    // The screen already stands at GetGifts when the letter is claimed behind it. The press must
    // then go by the service's record and not by the screen's own state: it ends at Claimed and
    // the Wood stays at the first letter's 10.
    service.ClaimLetter("elsewhere");
    Button(*screen, "LetterPopup/LetterClaimButton")->OnClick.Raise();
    EXPECT_EQ(screen->CurrentScreenState(), MailMessageScreen::ScreenState::Claimed);
    EXPECT_EQ(wood(), before + 10);
    screen->Close();
    Step(5);
    ASSERT_TRUE(result);
    // The result is true although this screen gave nothing, for it tells whether the letter counts
    // as claimed and not who claimed it.
    EXPECT_TRUE(result->GiftClaimed);
}

// A hostile letter's gift of no amount, or a negative one, is left out: it never takes.
TEST_F(MailScreensTest, GiftsOfNoAmountAreLeftOut) {
    // Of the three gifts, Wood at -50 and Stone at 0 are dropped and Fish at 3 stays. The letter
    // itself still opens and can be claimed.
    Loomwork::Mail::LetterModel model;
    model.Id = "hostile";
    model.Title = "Gifts";
    model.Attachment = Runtime::ToRawValue(Runtime::ParseJson(
        R"({"Rewards": {"Resources": [{"Type": "Wood", "Value": -50}, {"Type": "Stone", "Value": 0},
            {"Type": "Fish", "Value": 3}]}})"));
    Start({GameLetter::FromLocal(model)});
    const int wood =
        CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(ResourceType::Wood);
    std::optional<MailMessageResult> result;
    const auto screen = OpenLetter(
        Loomwork::Mail::MailService::Instance().Letters()->FindLetter("hostile"), result);
    ASSERT_EQ(screen->Products().size(), 1U);
    // The text is the resource's type and its amount, so this one check covers both which gift was
    // kept and how much it gives.
    EXPECT_EQ(screen->Products()[0]->AnalyticsRepresentation(), "Fish:3");
    Button(*screen, "LetterPopup/LetterClaimButton")->OnClick.Raise();
    // Had the negative gift been kept, the claim would have taken 50 Wood.
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(ResourceType::Wood),
              wood);
}

// The clan race's reward letters get rows, their empty texts filled (here with the fallbacks, no
// translation being loaded) and a server's text kept; a score letter of another leaderboard has
// none.
TEST_F(MailScreensTest, TheRacesRewardLettersShowWithTheirTextsAndOtherBoardsScoreLettersDoNot) {
    // A piece of an object without its outer braces, so that it can stand beside "Place" or
    // "Score" in one payload: {"Place": 2, "Rewards": {...}}.
    constexpr const char* kGift = R"("Rewards": {"Resources": [{"Type": "Gold", "Value": 5}]})";

    // Both "regatta_lb_local" and "Season_REGATA" count as the race's boards. The second letter
    // has a score but no rewards and so gets the message for no reward; the third keeps its own
    // title while its missing message is filled in. The last one has a title and a gift, yet its
    // board is not the race's, so it gets no row.
    const struct {
        LetterPtr letter;
        std::optional<std::string> title;  // none: no row
        std::string message;
    } cases[] = {
        {BoardLetter("place", "regatta_lb_local", GameLetterAttachment::kPlaceRewardCode,
                     std::string(R"({"Place": 2, )") + kGift + "}"),
         "Regatta", "Your reward."},
        {BoardLetter("score", "Season_REGATA", GameLetterAttachment::kScoreRewardCode,
                     R"({"Score": 244})"),
         "Regatta", "No reward."},
        {BoardLetter("titled", "regatta_lb_local", GameLetterAttachment::kScoreRewardCode,
                     std::string(R"({"Score": 9, )") + kGift + "}", "From the server"),
         "From the server", "Your reward."},
        {BoardLetter("cup", "summer_cup", GameLetterAttachment::kScoreRewardCode,
                     std::string(R"({"Score": 9, )") + kGift + "}", "Cup"),
         std::nullopt, ""},
    };

    // Both kinds of letter have their content keys here, for a reward and for none. The settings
    // are in place before the first delivery.
    Testing::InstallSettings(R"({"_regattaSettings": {
        "_placeRewardLetterContent": {"_titleKey": "t", "_messageKey": "m",
                                      "_noRewardTitleKey": "nt", "_noRewardMessageKey": "nm"},
        "_scoreRewardLetterContent": {"_titleKey": "t", "_messageKey": "m",
                                      "_noRewardTitleKey": "nt", "_noRewardMessageKey": "nm"}}})");
    Start({});
    for (const auto& each : cases) {
        Deliver({each.letter});
        const auto screen = Open();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->Rows().size(), each.title ? 1U : 0U) << each.letter->Id();
        if (each.title) {
            // The letter is read from the row, since the filled texts are on the row's copy; the
            // delivered letter serves to compare the id, which the copy keeps.
            const LetterPtr& shown = screen->Rows()[0]->MailData();
            EXPECT_EQ(shown->Id(), each.letter->Id());
            EXPECT_EQ(shown->Title(), each.title);
            EXPECT_EQ(shown->Message().value_or(""), each.message) << each.letter->Id();
        }
        screen->Close();
        Step(5);
    }
}

// The race's screens open the inbox on a kind of letter: its row is found by the letter's id
// (the row holds a localized copy) and opens the letter; without such a letter nothing opens.
// The place letter's claim gives its rewards once and ends claimed.
TEST_F(MailScreensTest, AnAutomaticOpeningFindsTheLettersCopyAndItsClaimGivesOnce) {
    // There is a place letter but no score letter, so the two openings below cover a kind that is
    // found and one that is not.
    Start(
        {Letter("news", 2),
         BoardLetter("place", "regatta_lb_local", GameLetterAttachment::kPlaceRewardCode,
                     R"({"Place": 1, "Rewards": {"Resources": [{"Type": "Wood", "Value": 7}]}})")});
    // Unlike the fixture's Open, this asks for a kind of letter to be opened along with the inbox,
    // and for the inbox to show without its motion.
    const auto open = [](GameLetterType type) {
        MailListParameters parameters;
        parameters.ShowImmediately = true;
        parameters.AutoOpenType = type;
        parameters.Mails = Loomwork::Mail::MailService::Instance().Letters();
        MailListScreen::Show(std::move(parameters));
        Step(3);
        return Loomwork::UI::UIScreenLayout::FindScreen<MailListScreen>();
    };

    auto list = open(GameLetterType::LeaderboardScoreReward);
    ASSERT_TRUE(list);
    // The inbox itself did open; just the letter's screen is absent, the plain "news" letter not
    // being taken in place of the missing kind.
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<MailMessageScreen>());
    // The first inbox is closed so that the lookup after the second opening can't return it.
    list->Close();
    Step(5);

    const int wood =
        CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(ResourceType::Wood);
    list = open(GameLetterType::LeaderboardPlaceReward);
    ASSERT_TRUE(list);
    const auto letter = Loomwork::UI::UIScreenLayout::FindScreen<MailMessageScreen>();
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->CurrentScreenState(), MailMessageScreen::ScreenState::GetGifts);
    const auto claim = Button(*letter, "LetterPopup/LetterClaimButton");
    claim->OnClick.Raise();
    // The second press must add nothing: one claim of this letter is worth 7 Wood.
    claim->OnClick.Raise();
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(ResourceType::Wood),
              wood + 7);
    EXPECT_TRUE(Loomwork::Mail::MailService::Instance().IsLetterClaimed("place"));
}

// A live event's place letter without gifts shows the event's chest for the place, given under
// the leaderboards' placement; a place without a chest has no row.
TEST_F(MailScreensTest, ALiveEventsPlaceLetterGivesItsPlacesChestUnderTheLeaderboardsPlacement) {
    // The settings form a chain: board "cup_lb" belongs to event "cup", its place 1 names chest
    // "gold", and that chest's bonus is 50 Gold. Its slots are empty lists, so the chest's
    // contents are the same on every run.
    Testing::InstallSettings(R"({
        "_gameEventsSettings": {"_events": [{"_id": "cup", "_leaderboardChallengeSettings": {
            "_leaderBoardSettings": {"_leaderboardId": "cup_lb",
                "_mailData": {"_titleKey": "t", "_messageKey": "m", "_noRewardTitleKey": "nt",
                              "_noRewardMessageKey": "nm"},
                "_rewards": [{"_place": 1, "_chestId": "gold"}]}}}]},
        "_rewardChestsSettings": {"_tierDropChests": [{"_id": "gold", "_tierChancedSlots": [],
            "_bonusRewards": {"_resources": [{"_type": "Gold", "_count": 50}],
                              "_eqipmentSlots": [], "_medals": []}}]}})");
    // Neither letter brings rewards of its own. Place 1 has an entry in the event's reward list
    // and place 50 has none, which is why "far" gets no row below.
    Start(
        {BoardLetter("first", "cup_lb", GameLetterAttachment::kPlaceRewardCode, R"({"Place": 1})"),
         BoardLetter("far", "cup_lb", GameLetterAttachment::kPlaceRewardCode, R"({"Place": 50})")});
    const auto screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(RowIds(*screen), std::vector<std::string>{"first"});
    // The row holds its letter by the base type, while the attachment belongs to the game's
    // letter, hence the cast; a letter of another type gives null and stops the test here.
    const auto* shown = dynamic_cast<const GameLetter*>(screen->Rows()[0]->MailData().get());
    ASSERT_TRUE(shown && shown->Attachment());
    EXPECT_EQ(shown->Title(), "Event Reward");
    EXPECT_EQ(shown->Message(), "Your reward.");
    // The delivered letter named just its board. The event's id and the placement were added when
    // the row's copy was made from the settings.
    EXPECT_EQ(shown->Attachment()->GameEventID(), "cup");
    EXPECT_EQ(shown->Attachment()->CustomPlacement(), "leaderboard_reward");

    const int gold =
        CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(ResourceType::Gold);
    // The letter is opened through its row, so the claim works on the copy that has the chest's
    // gifts and not on the delivered letter, which has none.
    screen->Rows()[0]->LoomButton()->OnClick.Raise();
    Step(3);
    const auto letter = Loomwork::UI::UIScreenLayout::FindScreen<MailMessageScreen>();
    ASSERT_TRUE(letter);
    Button(*letter, "LetterPopup/LetterClaimButton")->OnClick.Raise();
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(ResourceType::Gold),
              gold + 50);
    // The copy was claimed, but the record is kept by id, so the service counts the delivered
    // letter as claimed.
    EXPECT_TRUE(Loomwork::Mail::MailService::Instance().IsLetterClaimed("first"));
}

// This test takes its providers from the game's own configuration instead of the fake one. Start
// is not used, so the fixture's provider stays null and Deliver can't be called here.
TEST_F(MailScreensTest, TheUpdateLetterIsComposedOncePerIdAndReplacesAnOlderOne) {
    Loomwork::Mail::MailServiceConfig config;
    MailServiceHelper::Configure(config);
    StartService(config.Providers());
    // The save names "older" as the last update letter and the next line adds a letter with that
    // id, which together make the state left by an earlier update.
    CurrentSaveArea<LiveFeaturesArea>()->SetLastUpdateInfoMailId("older");
    MailServiceHelper::AddLocalLetter("older", "Old news", "");
    // The clock runs on so that the old letter is in place before the new one is composed.
    Advance(500);
    LocalMailComposer::ComposeUpdateInfoMail();
    // The second call must find the update letter already composed and add no copy of it.
    LocalMailComposer::ComposeUpdateInfoMail();
    Advance(500);
    const auto letters = Loomwork::Mail::MailService::Instance().Letters();
    // A count of one covers both rules: three letters would mean that the old one stayed and the
    // new one was doubled, two that one of these happened.
    ASSERT_EQ(letters->Count(), 1u);
    EXPECT_TRUE(letters->Contains(LocalMailComposer::UpdateInfoMailId));
    // The save now names the new letter, which is how a later composition can tell that it has
    // been made.
    EXPECT_EQ(CurrentSaveArea<LiveFeaturesArea>()->LastUpdateInfoMailId(),
              LocalMailComposer::UpdateInfoMailId);
}

}  // namespace
}  // namespace Game
