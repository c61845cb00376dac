/*
 * Opens the reward popups from their shipped scenes and steps frames through entrance, input and
 * exit. One log collects the amount text raised at opening, the offer wall's payment and the
 * opener's "closed" answer. Comparing the whole log therefore checks order and count together: a
 * second close or a second payment would add an entry. Taps and icon checks find scene objects by
 * name, so the tests also depend on the names used in the scene files.
 */
#include "store/popups/reward_popup_screens.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// Three tickets a day, which the daily popup must show as "x3".
constexpr const char* kSettings = R"({"_vipSettings": {"_vipDailyTickets": 3}})";

class RewardPopupsTest : public Testing::BuildingsTest {
protected:
    // Component types are registered before any popup opens, because instantiating a scene has to
    // find the types its file names.
    RewardPopupsTest() {
        Start(kSettings);
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterRewardPopupComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        for (const char* name :
             {"VipDailyRewardScreen", "MinerVipDailyRewardScreen", "OfferWallRewardScreen"}) {
            AddShippedScene(name, name);
        }
        // Each opening puts its amount text in the log, ahead of what closing adds.
        _shown = RewardPopupsShown().Subscribe(
            [this](const RewardPopupShown& shown) { log.push_back(shown.AmountText); });
    }

    // The shipped scene `file` as the scene `name`, with `edit` applied to its text.
    static void AddShippedScene(const std::string& name, const std::string& file,
                                std::string (*edit)(std::string) = nullptr) {
        std::ostringstream read;
        read << std::ifstream(SourceTree::Assets() / "scenes" / (file + ".json")).rdbuf();
        std::string text = read.str();
        if (edit) {
            text = edit(std::move(text));
        }
        // The text is parsed once and the result is captured, so each opening instantiates a fresh
        // copy of the same scene.
        const auto scene = Engine::SceneFile::Parse(name, text);
        Engine::SceneManager::AddSceneToApplication(name, [scene](Engine::Scene target) {
            const auto roots = scene->Instantiate(target, nullptr);
            // The templates' own picture, which the resource's icon replaces.
            for (const auto& image :
                 roots.front()->GetComponentsInChildren<Engine::UI::Image>(true)) {
                const std::string name = image->SceneObject()->Name();
                if (name == "Icon" || name == "RewardIcon") {
                    image->SetSprite(TemplateIcon());
                }
            }
            for (const auto& root : roots) {
                // Roots without a screen component are left as they are.
                if (auto screen = root->GetComponent<Loomwork::UI::UIScreenBase>()) {
                    screen->SetParts(Loomwork::UI::Testing::QuietScreenParts(*root));
                }
            }
        });
    }

    // One shared sprite, so comparing references tells whether a popup replaced the picture it was
    // given.
    static const Engine::Ref<Engine::Sprite>& TemplateIcon() {
        static const Engine::Ref<Engine::Sprite> icon = Engine::Sprite::Create("Template", {});
        return icon;
    }

    template <class Screen>
    static Engine::Ref<Engine::Sprite> Icon(const char* name) {
        return Part<Screen>(name)->template GetComponent<Engine::UI::Image>()->Sprite();
    }

    // Returns the first match by name, or an empty reference. Icon and Tap use the result
    // unchecked, so the popup must be open and the name must exist in its scene.
    template <class Screen>
    static Engine::Ref<Engine::SceneObject> Part(const char* name) {
        const Engine::Ref<Screen> screen = UIScreenLayout::FindScreen<Screen>();
        for (const auto& each :
             screen->SceneObject()->template GetComponentsInChildren<Engine::UI::RectTransform>(
                 true)) {
            if (each->SceneObject()->Name() == name) {
                return each->SceneObject();
            }
        }
        return {};
    }

    // Calls the button's click handler directly, without going through a pointer position. Whether
    // the tap counts is then up to the button and its listeners.
    template <class Screen>
    static void Tap(const char* name) {
        Part<Screen>(name)->template GetComponent<Engine::UI::Button>()->OnPointerClick({});
    }

    std::vector<std::string> log;
    // Declared after the log, so it is destroyed first and no event can reach a log that is gone.
    Runtime::ScopedSubscription _shown;
};

TEST_F(RewardPopupsTest, TheDailyPopupShowsItsTicketsAndClosesOnceByTheShadeAfterItsEntrance) {
    VipDailyRewardScreen::Show([this](const auto&) { log.push_back("closed"); });
    // One frame of 0.01 s leaves the 0.2 s entrance unfinished, so the back button and the tap
    // below come too early.
    StepFrames(1, 0.01f);
    const Engine::Ref<VipDailyRewardScreen> screen =
        UIScreenLayout::FindScreen<VipDailyRewardScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Part<VipDailyRewardScreen>("Tickets")->GetComponent<Engine::UI::UIText>()->Text(),
              "x3");
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    Tap<VipDailyRewardScreen>("Shade");
    // These 0.4 s would be enough for the exit too, so finding the screen still open shows that
    // the early tap was ignored and not merely delayed.
    StepFrames(2, 0.2f);
    ASSERT_TRUE(UIScreenLayout::FindScreen<VipDailyRewardScreen>());

    Tap<VipDailyRewardScreen>("Shade");
    // The first tap has already begun the exit and dropped the listeners, so this one must not add
    // a second "closed".
    Tap<VipDailyRewardScreen>("GetButton");
    StepFrames(3, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<VipDailyRewardScreen>());
    EXPECT_EQ(log, (std::vector<std::string>{"x3", "closed"}));
}

TEST_F(RewardPopupsTest, TheMinePopupShowsItsSetAndTheBackButtonClosesItOnceItStands) {
    MinerVipDailyRewardScreen::Show(ResourceSet::Create(ResourceType::Wood, 40),
                                    [this](const auto&) { log.push_back("closed"); });
    // Three steps of 0.2 s carry the popup past its entrance, so the back button is accepted.
    StepFrames(3, 0.2f);
    const Engine::Ref<MinerVipDailyRewardScreen> screen =
        UIScreenLayout::FindScreen<MinerVipDailyRewardScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Part<MinerVipDailyRewardScreen>("Count")->GetComponent<Engine::UI::UIText>()->Text(),
              "x40");
    // The wood icon from the settings, or a cleared sprite, has replaced the template's picture.
    EXPECT_NE(Icon<MinerVipDailyRewardScreen>("Icon"), TemplateIcon());
    Loomwork::BackButtonPressedEventArgs back;
    // Takes the same Close as the buttons, so the opener gets its answer after the exit.
    screen->OnBackButtonPressed(back);
    StepFrames(3, 0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"x40", "closed"}));
}

TEST_F(RewardPopupsTest, TheOfferWallsPaymentIsHandedOnOnceBeforeTheScreensOwnAnswer) {
    // Shared by both halves of the test. It returns with the entrance over, so a tap works
    // straight away.
    auto open = [this] {
        OfferWallRewardScreen::Show(
            OfferWallRewardScreen::Input{.OnClosed =
                                             [this](ResourceType type, int amount) {
                                                 log.push_back(
                                                     std::to_string(amount) + " "
                                                     + (type == ResourceType::Wood ? "Wood" : "?"));
                                             },
                                         .RewardAmount = 25,
                                         .RewardResource = ResourceType::Wood},
            [this](const auto&) { log.push_back("closed"); });
        StepFrames(3, 0.2f);
    };
    open();
    EXPECT_NE(Icon<OfferWallRewardScreen>("RewardIcon"), TemplateIcon());
    Tap<OfferWallRewardScreen>("GetButton");
    StepFrames(3, 0.2f);
    // The payment precedes "closed" because OnGone runs before the base screen's Close.
    EXPECT_EQ(log, (std::vector<std::string>{"x25", "25 Wood", "closed"}));

    // Torn down before its close: the payment still goes on, once.
    log.clear();
    open();
    // Destroying the scene object skips the exit animation, so the payment has to come from
    // OnDestroy.
    Engine::Object::Destroy(
        UIScreenLayout::FindScreen<OfferWallRewardScreen>()->SceneObject().Get());
    StepFrames(2, 0.2f);
    // No "closed" here: the base Close was never reached, so the opener's answer is not given.
    EXPECT_EQ(log, (std::vector<std::string>{"x25", "25 Wood"}));
}

TEST_F(RewardPopupsTest, WithoutTheResourceIconTheOfferWallPopupKeepsItsTemplatesIcon) {
    // The same scene under a second name, with the icon switch turned off in its text.
    AddShippedScene("PlainOfferWallRewardScreen", "OfferWallRewardScreen", [](std::string text) {
        const std::string on = "\"_useResourceIcon\": true";
        // The setting must appear in the file with exactly this spacing. If it does not, find
        // returns npos and replace throws, so the test fails instead of passing on an unedited
        // scene.
        text.replace(text.find(on), on.size(), "\"_useResourceIcon\": false");
        return text;
    });
    // An empty OnClosed is allowed: the input's Close checks it before calling.
    OfferWallRewardScreen::Show("PlainOfferWallRewardScreen",
                                OfferWallRewardScreen::Input{.OnClosed = {},
                                                             .RewardAmount = 5,
                                                             .RewardResource = ResourceType::Wood});
    StepFrames(3, 0.2f);
    ASSERT_TRUE(UIScreenLayout::FindScreen<OfferWallRewardScreen>());
    // The reward is wood, as in the test above, so the kept picture is due to the switch and not
    // to the resource.
    EXPECT_EQ(Icon<OfferWallRewardScreen>("RewardIcon"), TemplateIcon());
}

}  // namespace
}  // namespace Game
