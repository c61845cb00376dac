/*
 * Checks the HUD by building a small one in a scene, calling it as game code would and stepping
 * frames by fixed times to see what has moved. The fixture wires one currency, a splash, a
 * gameplay group and the buttons into the HUD before it wakes, and the tests read those same parts
 * back. Timing is checked from both sides: one group of steps ends just before an event is due and
 * the next just after it. The splash tests give the splash further parts of their own, and the
 * header tests hang a recording header under the HUD.
 */
#include "game/play/game_hud_manager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/gameplay_save_services.h"
#include "game/play/hud_header_counters.h"
#include "game/play/hud_header_on_top.h"
#include "game/play/hud_header_test_support.h"
#include "platform/engine/random.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/ui_int_text_value.h"

namespace Game {
namespace {

using Loomwork::UI::CurrencyControl;
using ViewStyle = SplashTransition::ViewStyle;

// The single currency of the test HUD, at index 0. The name is set first because the sprite is
// created under it.
class Coins final : public Loomwork::CurrencyDefinition {
public:
    Coins() {
        _name = "Coins";
        _icon = Engine::Sprite::Create(_name, {0, 0, 64, 64});
    }
};

// A HUD with one coin counter, woken in the constructor, so each test starts with Awake already
// done. The order there matters: the parts go in while the object is inactive, and activating it
// comes last.
class GameHudManagerTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    GameHudManagerTest() {
        // The coins' bursts draw from the engine's own generator, whatever a test before left.
        Engine::Random::SetGenerator(nullptr);
        auto object = Engine::SceneObject::Create("HUD");
        // Inactive while it is put together, since Awake sets up the buttons and needs the parts
        // in place by then.
        object->SetActive(false);
        _hud = object->AddComponent<GameHudManager>();
        auto counter = Engine::SceneObject::Create("Coins", object->Transform());
        counter->AddComponent<Engine::UI::RectTransform>();
        _coins = counter->AddComponent<CurrencyControl>();
        // The control gets an icon, where flying coins land, and a number. One test later
        // configures it again without the number.
        CurrencyControl::Setup setup;
        setup.icon = counter->AddComponent<Engine::UI::Image>();
        _counter = counter->AddComponent<Loomwork::UI::UIIntTextValue>();
        _counter->SetText(counter->AddComponent<Engine::UI::UIText>());
        setup.value = _counter;
        _coins->Configure(std::move(setup));
        // One definition and one control, so currency 0 has a counter and an index such as 3 has
        // none.
        _hud->SetParts({.canvas = object->AddComponent<Engine::UI::Canvas>(),
                        .canvasScaler = object->AddComponent<Engine::UI::CanvasScaler>(),
                        .canvasTransform = object->AddComponent<Engine::UI::RectTransform>(),
                        .rootTransform = {},
                        .overlayRootTransform = {},
                        .currencyDefinitions = {std::make_shared<Coins>()},
                        .currencyControls = {_coins},
                        .shadow = {}});
        auto splash = Engine::SceneObject::Create("Splash", object->Transform());
        _splash = splash->AddComponent<SplashTransition>();
        _splash->SetRootCanvasGroup(splash->AddComponent<Engine::UI::CanvasGroup>());
        _group = Engine::SceneObject::Create("Game", object->Transform())
                     ->AddComponent<Engine::UI::CanvasGroup>();
        // Mail and menu only have to exist for Awake; settings and pause are kept as members
        // because a test looks at them. The timer root and the announcer stay empty, so the HUD
        // also wakes without those two.
        _hud->SetGameParts({.mailButton = Button("Mail"),
                            .menuPopupButton = Button("Menu"),
                            .settingButton = _settings,
                            .pauseButton = _pause,
                            .gameGroup = _group,
                            .loadingSplash = _splash,
                            .timerIconsRoot = {},
                            .announcer = {}});
        object->SetActive(true);
    }

    Engine::Ref<Loomwork::UI::LoomButton> Button(const std::string& name) {
        return Engine::SceneObject::Create(name)->AddComponent<Loomwork::UI::LoomButton>();
    }

    // These initializers run after the base classes and before the constructor's body, so both
    // buttons exist when the body hands them to the HUD.
    Engine::Ref<Loomwork::UI::LoomButton> _settings = Button("Settings");
    Engine::Ref<Loomwork::UI::LoomButton> _pause = Button("Pause");
    Engine::Ref<Engine::UI::CanvasGroup> _group;
    Engine::Ref<GameHudManager> _hud;
    Engine::Ref<CurrencyControl> _coins;
    Engine::Ref<Loomwork::UI::UIIntTextValue> _counter;
    Engine::Ref<SplashTransition> _splash;
};

TEST_F(GameHudManagerTest, TheSettingsAndPauseButtonsFollowTheModeAndTheVisibility) {
    struct Case {
        bool visible;
        SettingsScreenMode mode;
        bool settingsShown;
        bool pauseShown;
    };

    // The HUD is the same for all rows, so each row sets both values and relies on nothing left by
    // the row before. Visibility wins over the mode: with it off, neither button shows in either
    // mode.
    for (const Case& test : std::vector<Case>{{true, SettingsScreenMode::Settings, true, false},
                                              {true, SettingsScreenMode::Pause, false, true},
                                              {false, SettingsScreenMode::Settings, false, false},
                                              {false, SettingsScreenMode::Pause, false, false}}) {
        SCOPED_TRACE(std::to_string(test.visible) + " " + std::to_string(int(test.mode)));
        _hud->SetIsSettingsButtonVisible(test.visible);
        _hud->SetSettingsButtonMode(test.mode);
        EXPECT_EQ(_settings->SceneObject()->ActiveSelf(), test.settingsShown);
        EXPECT_EQ(_pause->SceneObject()->ActiveSelf(), test.pauseShown);
    }
}

TEST_F(GameHudManagerTest, TheGameGroupShowsAtOnceOrFadesToItsValue) {
    auto& group = _group;
    group->SetAlpha(0);
    _hud->ShowGameGroup(true, 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    // Fades from 1 to 0.3 in 0.5 s. Five frames of 0.05 s make 0.25 s, so the value is still in
    // between; six more make 0.55 s, past the end.
    _hud->ShowGameGroup(0.3f, 0.5f);
    StepFrames(5, 0.05f);
    EXPECT_GT(group->Alpha(), 0.3f);
    EXPECT_LT(group->Alpha(), 1);
    StepFrames(6, 0.05f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
}

TEST_F(GameHudManagerTest, CountersMoveOnlyWhereACurrencyHasAControl) {
    _hud->SetCurrency(0, 50, 0);
    EXPECT_EQ(_counter->Value(), 50);
    _hud->SetCurrency(3, 70, 0);  // no control: nothing

    int reads = 0;
    const auto value = [&reads] {
        ++reads;
        return 120;
    };
    // Without a control the getter must not be called at all, hence the count of reads.
    _hud->SetCurrencyWithFx(3, 10, value, {}, GameHudManager::CurrencyFxDuration);
    EXPECT_EQ(reads, 0);
    // The count of 11 images below is the ten coins and the counter's own icon. A counter time of
    // 0 makes the number jump to its value on the first landing, with no counting to wait for.
    _hud->SetCurrencyWithFx(0, 10, value, {}, 0);
    // Ten coins fly into the counter; it reads its value as the first lands, at 0.9 s.
    EXPECT_EQ(_coins->SceneObject()->GetComponentsInChildren<Engine::UI::Image>().size(), 11u);
    // 35 frames of 0.025 s are 0.875 s, just short of the landing at 0.9 s; the two frames after
    // that reach 0.925 s.
    StepFrames(35, 0.025f);
    EXPECT_EQ(reads, 0);
    StepFrames(2, 0.025f);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(_counter->Value(), 120);
    // By 1.425 s the other coins have landed too. They do not read the value again, and their
    // images are gone, which leaves the icon alone.
    StepFrames(20, 0.025f);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(_coins->SceneObject()->GetComponentsInChildren<Engine::UI::Image>().size(), 1u);
    _hud->SetCurrencyWithFx(0, 0, value, {}, 0);  // nothing to fly: the counter moves at once
    EXPECT_EQ(reads, 2);

    // The services are not handed a HUD here; the call has to find the live one by itself and
    // reach the same counter.
    GameplaySaveServices().SetHudCurrency(0, 7);  // the save's currency seam
    EXPECT_EQ(_counter->Value(), 7);
}

// The header's counters as the flying currency holds and releases them.
class RecordingHeaderCounters final : public Engine::Behaviour, public HudHeaderCounters {
public:
    // Written down as text together with the number the header is to keep showing, so one
    // comparison checks order and values.
    void HoldCurrency(int currency, int shown) override {
        calls.push_back("hold " + std::to_string(currency) + " at " + std::to_string(shown));
    }

    void ReleaseCurrency(int currency) override {
        calls.push_back("release " + std::to_string(currency));
    }

    std::vector<std::string> calls;
};

// When the control has no number, the header shows the amount instead. It must not show the gain
// before a coin arrives, so it is held at the old amount and released by the first landing.
TEST_F(GameHudManagerTest, AControlWithoutANumberHoldsTheHeadersCounterUntilTheFirstCoinLands) {
    CurrencyControl::Setup setup;
    setup.icon = _coins->Image();
    // This set-up replaces the fixture's and leaves the value out, so _counter is no longer driven
    // and stays at 0 through the whole test.
    _coins->Configure(std::move(setup));
    _hud->SetCurrency(0, 50, 0);
    EXPECT_EQ(_counter->Value(), 0) << "the control writes no number";
    const auto header = Engine::SceneObject::Create("Header", _hud->Transform())
                            ->AddComponent<RecordingHeaderCounters>();

    int reads = 0;
    const auto value = [&reads] {
        ++reads;
        return 120;
    };
    _hud->SetCurrencyWithFx(0, 10, value, {}, GameHudManager::CurrencyFxDuration);
    // The getter already gives the total with the gain in it, 120, so the amount to hold is 120 -
    // 10 = 110.
    EXPECT_EQ(header->calls, std::vector<std::string>{"hold 0 at 110"});
    StepFrames(35, 0.025f);
    EXPECT_EQ(header->calls.size(), 1u);
    StepFrames(2, 0.025f);  // the first coin lands at 0.9 s
    EXPECT_EQ(header->calls, (std::vector<std::string>{"hold 0 at 110", "release 0"}));
    StepFrames(20, 0.025f);
    EXPECT_EQ(header->calls.size(), 2u) << "the later landings release nothing";
    EXPECT_EQ(_counter->Value(), 0);

    // Nothing to fly releases at once; a getter below the gain holds at 0, not below.
    header->calls.clear();
    _hud->SetCurrencyWithFx(0, 0, value, {}, 0);
    // 120 - 500 would be -380, and the hold stops at 0. The call before it, with no gain, holds at
    // 120 - 0 and releases straight away.
    _hud->SetCurrencyWithFx(0, 500, value, {}, 0);
    EXPECT_EQ(header->calls,
              (std::vector<std::string>{"hold 0 at 120", "release 0", "hold 0 at 0"}));
    StepFrames(60, 0.025f);
    EXPECT_EQ(header->calls.back(), "release 0");
}

// Both directions answer at once when the splash is already in the state asked for, so a caller
// waiting on it is not held up.
TEST_F(GameHudManagerTest, TheTransitionSplashCoversOnUnscaledTimeAndAnswersAtOnceInItsState) {
    auto hidden = _hud->HideTransitionSplashAsync();
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());

    // With the time scale at 0, scaled time stands still, so the splash can only finish if it runs
    // on unscaled time.
    Engine::Time::SetTimeScale(0);
    auto shown = _hud->ShowTransitionSplashAsync(ViewStyle::Raid);
    EXPECT_TRUE(_hud->TransitionSplashVisible());
    // 0.5 s of fade and 0.2 s of post-delay end at 0.7 s: the task is still open at 0.6 s and done
    // by 0.9 s. The splash counts as visible from the call on, not from the end of the fade.
    StepFrames(6, 0.1f);  // 0.5 s of fade
    EXPECT_FALSE(shown.IsCompleted());
    StepFrames(3, 0.1f);  // and the post-delay
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(_splash->Style(), ViewStyle::Raid);

    bool called = false;
    _hud->ShowTransitionSplash(ViewStyle::Default, [&called] { called = true; });
    EXPECT_TRUE(called);  // visible already

    _hud->HideTransitionSplash(nullptr);
    StepFrames(7, 0.1f);
    EXPECT_FALSE(_hud->TransitionSplashVisible());

    Runtime::ConsoleCapture console;
    // A value outside the enum falls back to the default style and leaves exactly one console
    // entry.
    _hud->ShowTransitionSplash(static_cast<ViewStyle>(5), nullptr);
    EXPECT_EQ(_splash->Style(), ViewStyle::Default);
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].message, "Style '5' not defined");
}

TEST_F(GameHudManagerTest, TheSplashShowsADownloadsProgressWhileVisible) {
    using Stage = SplashTransition::OperationStage;
    auto part = Engine::SceneObject::Create("Progress", _splash->Transform());
    const auto group = part->AddComponent<Engine::UI::CanvasGroup>();
    const auto bar = part->AddComponent<Engine::UI::Image>();
    const auto percent = part->AddComponent<Engine::UI::UIText>();
    _splash->SetProgressPart(group, bar, percent);
    // Handing over the part hides it; it comes up only with the Downloading stage.
    EXPECT_FALSE(part->ActiveSelf());

    // A stage set before the splash shows is dropped, not kept for later, so it has to be set
    // again after the show.
    _splash->SetStage(Stage::Downloading);  // hidden: ignored
    EXPECT_EQ(_splash->Stage(), Stage::None);
    _hud->ShowTransitionSplash(ViewStyle::Default, nullptr);
    // Showing starts the progress afresh: -1 stands until a value is set, and the text begins as
    // 0% without the space that SetProgress writes.
    EXPECT_EQ(_splash->Progress(), -1);
    EXPECT_EQ(percent->Text(), "0%");
    _splash->SetStage(Stage::Downloading);
    StepFrames(3, 0.1f);
    EXPECT_TRUE(part->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 1);

    struct Case {
        float progress;
        float fill;
        const char* text;
    };

    // Progress is clamped to the range 0 to 1 before it reaches the bar and the text: 1.7 fills
    // the bar and reads 100 %, and -0.2 empties it and reads 0 %.
    const Case cases[] = {{0.46f, 0.46f, "46 %"}, {1.7f, 1, "100 %"}, {-0.2f, 0, "0 %"}};
    for (const Case& c : cases) {
        _splash->SetProgress(c.progress);
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.fill) << c.progress;
        EXPECT_EQ(percent->Text(), c.text) << c.progress;
    }

    // Any bar fill is left behind with the stage: going on to Loading takes the whole part away
    // within 0.3 s.
    _splash->SetStage(Stage::Loading);
    StepFrames(3, 0.1f);
    EXPECT_FALSE(part->ActiveSelf());
    EXPECT_FALSE(_splash->ProgressVisible());
}

TEST_F(GameHudManagerTest, TheSplashTurnsHintTextsWhileTheProgressBarShows) {
    using Stage = SplashTransition::OperationStage;
    auto progress = Engine::SceneObject::Create("Progress", _splash->Transform());
    // Bar and percent text are left empty, as the hints need only the progress group.
    _splash->SetProgressPart(progress->AddComponent<Engine::UI::CanvasGroup>(), {}, {});
    auto hint = Engine::SceneObject::Create("Hint", _splash->Transform());
    const auto text = hint->AddComponent<Engine::UI::UIText>();
    const auto localized = hint->AddComponent<Loomwork::Localization::LocalizedTextModule>();
    _splash->SetHintPart(text, localized, {"hint_a", "hint_b", "hint_c"});
    // The scripted draw of 1 picks the first hint, the key at index 1. The hints after it follow
    // in list order and draw nothing more.
    Engine::Testing::ScriptedRandom::Install()->Ints({1});

    _hud->ShowTransitionSplash(ViewStyle::Default, nullptr);
    _splash->SetStage(Stage::Downloading);
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_EQ(localized->Key(), "hint_b");
    StepFrames(2, 0.1f);
    // One hint takes 0.2 + 3 + 0.2 + 0.2 = 3.6 s from its start to the next one's. The checks fall
    // at 3.0 s for hint_b, 4.5 s for hint_c and 8.1 s for hint_a, whose turn starts at 7.2 s.
    EXPECT_FLOAT_EQ(text->Color().a, 1);
    // 0.2 s in, 3 s shown, 0.2 s out and 0.2 s between hints; the keys wrap around.
    StepFrames(28, 0.1f);
    EXPECT_EQ(localized->Key(), "hint_b");
    StepFrames(15, 0.1f);
    EXPECT_EQ(localized->Key(), "hint_c");
    StepFrames(36, 0.1f);
    EXPECT_EQ(localized->Key(), "hint_a");

    _splash->SetStage(Stage::Loading);
    StepFrames(3, 0.1f);
    EXPECT_FALSE(hint->ActiveSelf());
    // Four more seconds are longer than a full 3.6 s turn, so a rotation still running would have
    // changed the key.
    StepFrames(40, 0.1f);
    EXPECT_EQ(localized->Key(), "hint_a");  // stopped
}

TEST_F(GameHudManagerTest, TheSplashShowsAFailureInItsErrorLineUntilItIsCleared) {
    auto error = Engine::SceneObject::Create("Error", _splash->Transform());
    const auto group = error->AddComponent<Engine::UI::CanvasGroup>();
    const auto text = error->AddComponent<Engine::UI::UIText>();
    const auto localized = error->AddComponent<Loomwork::Localization::LocalizedTextModule>();
    _splash->SetErrorPart(group, text, localized);
    auto icon = Engine::SceneObject::Create("Loading", _splash->Transform());
    _splash->SetLoadingIcon(icon->AddComponent<Engine::UI::Image>());
    EXPECT_FALSE(error->ActiveSelf());
    EXPECT_FALSE(icon->ActiveSelf());

    // The splash was never shown in this test: unlike a stage, a failure is taken while it is
    // hidden.
    _splash->SetException(std::make_exception_ptr(Runtime::TimeoutException()));
    EXPECT_TRUE(error->ActiveSelf());
    EXPECT_EQ(localized->Key(), "something_wrong_key");
    EXPECT_FALSE(localized->HasCustomText());
    StepFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    // A second failure replaces the first without fading it out.
    _splash->SetException(std::make_exception_ptr(Runtime::TimeoutException()));
    // The group drops to 0 at once and fades in again, so the new failure is seen to arrive.
    EXPECT_EQ(group->Alpha(), 0);
    StepFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    // A null exception clears the error. ErrorVisible turns false immediately, while the object is
    // checked only after 0.3 s, when the fade has ended.
    _splash->SetException(nullptr);
    EXPECT_FALSE(_splash->ErrorVisible());
    StepFrames(3, 0.1f);
    EXPECT_FALSE(error->ActiveSelf());
    EXPECT_EQ(_splash->Exception(), nullptr);
}

// A header as the HUD widgets give one, recording what it is asked.
TEST_F(GameHudManagerTest, ScreensAskTheHeaderAmongTheHudsChildrenToBeOnTop) {
    const auto screen = Engine::SceneObject::Create("Screen");
    // Without a header the requests go nowhere.
    SetHudHeaderOnTop(true, screen);
    EXPECT_EQ(_hud->GetHeaderOnTopSorting(), 0);

    auto headerObject = Engine::SceneObject::Create("Header", _hud->Transform());
    headerObject->SetActive(false);  // found while hidden too
    // The HUD woke, and was asked once, before this header existed, so a lookup remembered from
    // then would miss it.
    const auto header = headerObject->AddComponent<Testing::RecordingHudHeader>();
    EXPECT_EQ(_hud->GetHeaderOnTopSorting(), 50);
    // One request goes through the free function that screens use and one straight to the HUD;
    // both must reach the same header, in order and with the same locker.
    SetHudHeaderOnTop(true, screen);
    _hud->SetHeaderOnTop(false, screen);
    using Request = Testing::RecordingHudHeader::Request;
    EXPECT_EQ(header->requests,
              (std::vector<Request>{{true, screen.Get()}, {false, screen.Get()}}));
}

// Stands outside the fixture, which would bring a game HUD with it. A plain framework HUD in the
// scene must also give an empty reference, not a wrongly cast one.
TEST(GameHudManagerInstanceTest, ThereIsNoGameHudWithoutOneOrBesideAnotherHud) {
    Engine::Testing::SceneTest scene;
    EXPECT_FALSE(GameHudManager::Instance());
    Engine::SceneObject::Create("HUD")->AddComponent<Loomwork::UI::HudManager>();
    EXPECT_FALSE(GameHudManager::Instance());
}

}  // namespace
}  // namespace Game
