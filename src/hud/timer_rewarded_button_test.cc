/*
 * Drives the button in a small hand-built scene and reads back its state, texts, active objects
 * and the save. Two clocks matter: the frames a test steps run the visible countdown, while the
 * device clock in the recording services decides whether the cooldown is over, and the tests move
 * them separately. A test first puts the save in the state it needs and then calls Make, since the
 * button picks its state from the save as it is set up.
 */
#include "hud/timer_rewarded_button.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "hud/hud_test_support.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// Differs from the 100 in the installed settings, so a result of 250 shows that the handler's
// amount was used.
class FixedReward final : public IUpgradeRewardButtonHandler {
public:
    int GetRewardButtonValue() const override { return 250; }
};

// English texts, a save of its own on a device clock the test moves, settings with a 300 s
// cooldown, and the button with its ticket-or-ad module, reward text, countdown button and text.
class TimerRewardedButtonTest : public Testing::EnglishTextsTest {
protected:
    TimerRewardedButtonTest() {
        Engine::Tweens::Install();
        // With progression on, the 100 here goes unused; the 300 s is the cooldown that the
        // expected times below are worked out from.
        Testing::InstallSettings(R"({"_upgradeSettings": {"_upgradeScreenMoneyAmount": 100,
            "_upgradeScreenMoneyTime": 300, "_upgradeScreenMoneyUseProgression": true}})");
        GameSaveServices::SetCurrent(_services);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
    }

    ~TimerRewardedButtonTest() override { GameSaveServices::SetCurrent(nullptr); }

    Engine::Ref<TimerRewardedButton> Make() {
        auto root = Engine::SceneObject::Create("RewardFrame");
        // The root stays inactive while it is built, so the button wakes at SetActive(true) with
        // its parts already set; Initialize follows the waking.
        root->SetActive(false);
        root->AddComponent<Engine::UI::RectTransform>();
        auto pay = Engine::SceneObject::Create("Pay", root->Transform());
        _module = pay->AddComponent<TicketRewardedVideoButtonModule>();
        Testing::AddTicketAndAdButtons(*_module);
        auto timer = Engine::SceneObject::Create("Timer", root->Transform());
        _timerButton = timer->AddComponent<Loomwork::UI::LoomButton>();
        _timerText = timer->AddComponent<Engine::UI::UIText>();
        // The reward text hangs under the module's object, so switching that object off for the
        // countdown hides the amount too.
        _rewardText = Engine::SceneObject::Create("Reward", pay->Transform())
                          ->AddComponent<Engine::UI::UIText>();
        auto button = root->AddComponent<TimerRewardedButton>();
        button->SetParts(_module, _rewardText, _timerButton, _timerText);
        root->SetActive(true);
        button->Initialize(&_handler, "ad_rewarded_timer_upgrade_screen", "UpgradeScreen",
                           "upgrade_screen_reward_button");
        return button;
    }

    static PurchasesArea& Purchases() { return *CurrentSaveArea<PurchasesArea>(); }

    static int Money() {
        return CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(ResourceType::Money);
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    FixedReward _handler;
    Engine::Ref<TicketRewardedVideoButtonModule> _module;
    Engine::Ref<Loomwork::UI::LoomButton> _timerButton;
    Engine::Ref<Engine::UI::UIText> _timerText;
    Engine::Ref<Engine::UI::UIText> _rewardText;
};

struct StateCase {
    const char* name;
    double secondsSinceReward;  // NaN: a new save, never rewarded
    TimerRewardedButtonState state;
    float timeLeft;
};

// A reward less than 300 s old gives the countdown with the rest of the cooldown, so 10 s leaves
// 300 - 10 = 290. An age of exactly 300 or a negative one gives the reward button. The untouched
// save must stay the first row, as the rows share one save and the later ones write a time into
// it.
TEST_F(TimerRewardedButtonTest, TheSavedRewardTimeChoosesTheRewardOrTheCountdown) {
    const StateCase cases[] = {
        {"a new save's smallest date-time is long past", -1e300,
         TimerRewardedButtonState::RewardButton, 0},
        {"10 s after the last reward", 10, TimerRewardedButtonState::Timer, 290},
        {"the clock set back before the last reward", -60, TimerRewardedButtonState::RewardButton,
         0},
        {"exactly the cooldown later", 300, TimerRewardedButtonState::RewardButton, 0},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // -1e300 marks the row that leaves the save as it was created; anything above -1e299 is
        // taken as an age in seconds.
        if (c.secondsSinceReward > -1e299) {
            // An age of -60 subtracts a negative span, which puts the last reward 60 s ahead of
            // the clock.
            Purchases().SetLastUpgradeScreenMoneyTime(
                _services->deviceNow - Runtime::TimeSpan::FromSeconds(c.secondsSinceReward));
        }
        auto button = Make();
        EXPECT_EQ(button->State(), c.state);
        EXPECT_EQ(_timerButton->SceneObject()->ActiveSelf(),
                  c.state == TimerRewardedButtonState::Timer);
        EXPECT_EQ(_module->SceneObject()->ActiveSelf(),
                  c.state == TimerRewardedButtonState::RewardButton);
        if (c.state == TimerRewardedButtonState::Timer) {
            EXPECT_FLOAT_EQ(button->TimeLeft(), c.timeLeft);
        }
        // Make overwrites the fixture's references, so the old tree is destroyed and a frame
        // stepped before the next row builds its own.
        Engine::Object::Destroy(button->SceneObject().Get());
        StepFrame(0.1f);
    }
}

TEST_F(TimerRewardedButtonTest, ATicketPaysTheHandlersMoneyStampsTheSaveAndStartsTheCountdown) {
    CurrentSaveArea<ResourceStorageArea>()->SetTickets(1, "test");
    auto button = Make();
    ASSERT_EQ(button->State(), TimerRewardedButtonState::RewardButton);
    EXPECT_EQ(_rewardText->Text(), "+250");
    const int before = Money();
    Testing::ClickTicket(*_module);
    EXPECT_EQ(Money(), before + 250);
    EXPECT_EQ(Purchases().UpgradeScreenMoneyRewardUseCount(), 1);
    EXPECT_EQ(Purchases().LastUpgradeScreenMoneyTime(), _services->deviceNow);
    EXPECT_EQ(button->State(), TimerRewardedButtonState::Timer);
    EXPECT_EQ(_timerText->Text(), "05:00");  // counted from 300.3 s
    // The frame alone takes 300 to 299; the device clock has not moved.
    StepFrame(1);
    EXPECT_NEAR(button->TimeLeft(), 299, 0.01f);
}

TEST_F(TimerRewardedButtonTest, TheCountdownEndsInTheRewardButtonOnceTheClockHasPassedTheCooldown) {
    Purchases().SetLastUpgradeScreenMoneyTime(_services->deviceNow
                                              - Runtime::TimeSpan::FromSeconds(299));
    auto button = Make();
    ASSERT_EQ(button->State(), TimerRewardedButtonState::Timer);
    StepFrames(3, 0.5f);  // the frames ran out, the device clock did not: it counts on from it
    EXPECT_EQ(button->State(), TimerRewardedButtonState::Timer);
    // The 1.5 s of frames use up the 1 s that was left and, with the clock still 299 s after the
    // reward, half of a second count of 1 s.
    EXPECT_FLOAT_EQ(button->TimeLeft(), 0.5f);
    // The clock now reads 304 s after the reward, so the check made when the last 0.5 s runs out
    // finds the cooldown over.
    _services->deviceNow = _services->deviceNow + Runtime::TimeSpan::FromSeconds(5);
    StepFrames(3, 0.5f);
    EXPECT_EQ(button->State(), TimerRewardedButtonState::RewardButton);
    EXPECT_TRUE(_module->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Game
