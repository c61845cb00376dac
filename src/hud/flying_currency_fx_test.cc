/*
 * Plays whole shows against a small HUD with one money counter and checks what the caller hears,
 * when, and how the counter's canvas is sorted. Recorded attaches callbacks that write into events
 * and times, Play steps the frames, and CountedPool stands in for a pool that runs dry. The
 * expected times come from the effect's own steps: a 0.2 s burst, a wait of 0.03 s per icon and a
 * 0.7 s flight.
 */
#include "hud/flying_currency_fx.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/currency_definition.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "ui/screens/hud_manager.h"
#include "ui/widgets/currency_control.h"
#include "ui/widgets/ui_int_text_value.h"

namespace Game {
namespace FlyingCurrencyFxTests {

using Loomwork::UI::CurrencyControl;

// A third of the gap between two landings, so neighbouring icons land in different frames.
constexpr float kFrame = 0.01f;

class Coins final : public Loomwork::CurrencyDefinition {
public:
    // The name is set first because the sprite is created with it.
    Coins() {
        _name = "Coins";
        _icon = Engine::Sprite::Create(_name, {0, 0, 64, 64});
    }
};

// Gives `left` icons of a sprite, then none.
class CountedPool final : public IParticlesPool {
public:
    explicit CountedPool(int left) : _left(left) {}

    // The count drops at each call, also past zero: with 2 left, the calls see 2, 1, 0, -1, and
    // from the third on there is no icon.
    Engine::Ref<Engine::UI::Image> Get(Engine::SceneObject& parent) override {
        return _left-- > 0 ? _sprites.Get(parent) : Engine::Ref<Engine::UI::Image>();
    }

    void Return(const Engine::Ref<Engine::UI::Image>& image) override { _sprites.Return(image); }

private:
    int _left;
    // Does the real creating and destroying, so the icons behave as in a normal show.
    CustomSpriteParticlesPool _sprites{Engine::Sprite::Create("Star", {0, 0, 8, 8})};
};

// A HUD with a money counter whose child canvas sorts at 50 (100 on top).
class FlyingCurrencyFxTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    FlyingCurrencyFxTest() {
        Engine::Random::SetGenerator(nullptr);
        const auto hud = Engine::SceneObject::Create("HUD");
        // Kept inactive until counter and manager have all their parts, so that no component wakes
        // half configured.
        hud->SetActive(false);
        const auto counter = Engine::SceneObject::Create("Money", hud->Transform());
        counter->AddComponent<Engine::UI::RectTransform>();
        const auto icon = Engine::SceneObject::Create("Icon", counter->Transform());
        // The target a show takes when none is set, away from the origin the icons start from.
        icon->Transform().SetPosition({300, 500, 2});
        _canvas = counter->AddComponent<Engine::UI::Canvas>();
        _money = counter->AddComponent<CurrencyControl>();
        const auto value = counter->AddComponent<Loomwork::UI::UIIntTextValue>();
        value->SetText(counter->AddComponent<Engine::UI::UIText>());
        _money->Configure({.icon = icon->AddComponent<Engine::UI::Image>(),
                           .value = value,
                           .root = {},
                           .childCanvas = _canvas,
                           .defaultSorting = 50,
                           .onTopSorting = 100});
        // Money is the only currency with a control; the test of invalid options relies on Scroll
        // having none.
        hud->AddComponent<Loomwork::UI::HudManager>()->SetParts(
            {.canvas = hud->AddComponent<Engine::UI::Canvas>(),
             .canvasScaler = hud->AddComponent<Engine::UI::CanvasScaler>(),
             .canvasTransform = hud->AddComponent<Engine::UI::RectTransform>(),
             .rootTransform = {},
             .overlayRootTransform = {},
             .currencyDefinitions = {std::make_shared<Coins>()},
             .currencyControls = {_money},
             .shadow = {}});
        hud->SetActive(true);
    }

    // Options whose callbacks write "first", "land" and "done" with the time since the show.
    FlyingCurrencyFx::ShowOptions Recorded(FlyingCurrencyFx::ShowOptions options) {
        // The clock starts here, so call this in the Show call itself. The options come by value,
        // so a caller that passes a copy can use its own again without these callbacks.
        _start = Engine::Time::UnscaledTime();
        options.firstHitCallback = [this] {
            Note("first");
        };
        options.flyEndRepeatFx = [this] {
            Note("land");
        };
        options.callback = [this] {
            Note("done");
        };
        return options;
    }

    void Note(const std::string& what) {
        events.push_back(what);
        // Unscaled like the effect, or the times would stand still once a test sets the time scale
        // to 0.
        times.push_back(Engine::Time::UnscaledTime() - _start);
    }

    static void Play(float seconds) {
        // The sum of float steps is not exact, so the run may be a frame longer or shorter; choose
        // lengths well clear of the last landing.
        for (float t = 0; t < seconds; t += kFrame) {
            StepFrame(kFrame);
        }
    }

    Engine::Ref<CurrencyControl> _money;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    std::vector<std::string> events;
    std::vector<double> times;
    double _start = 0;
};

TEST_F(FlyingCurrencyFxTest, TheIconCountFollowsTheAmountAndIsComputedOnce) {
    struct Case {
        int amount;
        Currency currency;
        int icons;
    };

    // Both sides of each limit: 15 / 100 = 0 and 1000 / 100 = 10 are raised to 15, 5000 / 100 = 50
    // and 3100 / 10 = 310 are cut to 30, and 200 / 10 = 20 stays. Below 15 the amount itself
    // counts.
    const Case cases[] = {{14, Currency::Money, 14},   {15, Currency::Money, 15},
                          {1000, Currency::Money, 15}, {5000, Currency::Money, 30},
                          {200, Currency::Gold, 20},   {3100, Currency::Gold, 30},
                          {0, Currency::Money, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(FlyingCurrencyFx::GetParticlesCountFor(c.amount, c.currency), c.icons);
        FlyingCurrencyFx::ShowOptions options;
        // Leaves the count at 0, so the amount set next still decides it.
        options.SetCurrency(c.currency);
        options.SetCurrencyAmount(c.amount);
        EXPECT_EQ(options.ParticlesCount(), c.icons);
    }
    // The amount before the currency: counted as money, and not again for the gems.
    FlyingCurrencyFx::ShowOptions late;
    // As money 200 / 100 = 2, raised to 15, and that positive count then stays. Counted as gold it
    // would have been 20.
    late.SetCurrencyAmount(200);
    late.SetCurrency(Currency::Gold);
    EXPECT_EQ(late.ParticlesCount(), 15);
}

TEST_F(FlyingCurrencyFxTest, TheCounterFindsTheIconsWhichLandOneEveryThreeHundredthsOnTop) {
    FlyingCurrencyFx::ShowOptions options;
    options.SetCurrency(Currency::Money);
    options.SetCurrencyAmount(3);
    ASSERT_TRUE(options.Validate());
    EXPECT_EQ(options.Parent(), _money->SceneObject());
    EXPECT_EQ(*options.TargetPosition(), _money->Image()->Transform().Position());
    EXPECT_EQ(options.CurrencyControl(), _money);
    options.sourcePosition = {0, 0, 2};
    FlyingCurrencyFx::Show(Recorded(std::move(options)));
    // Raised within Show itself, before any frame has run.
    EXPECT_EQ(_canvas->SortingOrder(), 100);
    const auto icons = _money->SceneObject()->GetComponentsInChildren<Engine::UI::Image>();
    EXPECT_EQ(icons.size(), 4u);  // the counter's own icon and three flying ones
    // The game's pause does not hold them.
    Engine::Time::SetTimeScale(0);
    // Just past the third landing at 0.96 s.
    Play(1.0f);
    // The first hit comes before the landing of the same icon, and the end after the last landing.
    EXPECT_EQ(events, (std::vector<std::string>{"first", "land", "land", "land", "done"}));
    ASSERT_EQ(times.size(), 5u);
    // Landings at 0.2 + 0.7 = 0.9 s, then 0.03 s later for each further icon; the tolerance is one
    // and a half frames.
    EXPECT_NEAR(times[0], 0.9f, 0.015f);
    EXPECT_NEAR(times[1], 0.9f, 0.015f);
    EXPECT_NEAR(times[2], 0.93f, 0.015f);
    EXPECT_NEAR(times[3], 0.96f, 0.015f);
    EXPECT_EQ(_canvas->SortingOrder(), 50);
    StepFrame(kFrame);
    EXPECT_EQ(_money->SceneObject()->GetComponentsInChildren<Engine::UI::Image>().size(), 1u);
}

TEST_F(FlyingCurrencyFxTest, InvalidOptionsRunOnlyTheCallback) {
    FlyingCurrencyFx::ShowOptions noIcons;
    noIcons.SetCurrency(Currency::Money);  // an amount of 0
    FlyingCurrencyFx::ShowOptions noTarget;
    // The amount set next gives a valid count of 5, so only the missing parent and target make
    // these options fail.
    noTarget.SetCurrency(Currency::Scroll);  // no counter: neither parent nor target
    noTarget.SetCurrencyAmount(5);
    const int sorting = _canvas->SortingOrder();
    for (FlyingCurrencyFx::ShowOptions* options : {&noIcons, &noTarget}) {
        events.clear();
        EXPECT_FALSE(options->Validate());
        FlyingCurrencyFx::Show(Recorded(*options));
        // Longer than five icons would need (0.9 + 4 * 0.03 = 1.02 s), so a landing that should
        // not happen would still be recorded.
        Play(1.2f);
        EXPECT_EQ(events, std::vector<std::string>{"done"});
        EXPECT_EQ(_canvas->SortingOrder(), sorting);  // never raised
    }
}

TEST_F(FlyingCurrencyFxTest, APoolThatStopsGivingIconsEndsTheLaunchAndPutsTheCounterBack) {
    FlyingCurrencyFx::ShowOptions options;
    options.SetCurrency(Currency::Money);
    options.SetCurrencyAmount(5);
    // The third request comes back empty, so icons 0 and 1 fly and icon 1 becomes the one that
    // lowers the counter.
    FlyingCurrencyFx::Show(Recorded(options), std::make_shared<CountedPool>(2));
    EXPECT_EQ(events, std::vector<std::string>{"done"});  // at once, as launching stops
    EXPECT_EQ(_canvas->SortingOrder(), 100);
    Play(1.0f);
    // No second end: that belongs to the landing of the fifth icon, which never flew.
    EXPECT_EQ(events, (std::vector<std::string>{"done", "first", "land", "land"}));
    EXPECT_EQ(_canvas->SortingOrder(), 50);  // the last launched icon put it back

    // No icon at all: the counter still moves to its value and is not left on top.
    events.clear();
    // Empty at the very first icon: the first hit is reported without a landing, followed at once
    // by the end.
    FlyingCurrencyFx::Show(Recorded(options), std::make_shared<CountedPool>(0));
    EXPECT_EQ(events, (std::vector<std::string>{"first", "done"}));
    EXPECT_EQ(_canvas->SortingOrder(), 50);
}

TEST_F(FlyingCurrencyFxTest, AMissingImageTemplateIsLoggedAtEachTryAndShowsNothing) {
    Runtime::ConsoleCapture console;
    CustomImageParticlesPool pool("Effects/NoSuchIcon");
    const auto parent = Engine::SceneObject::Create("Parent");
    // Asked twice to show that a failed lookup is not remembered: both calls search and both log.
    EXPECT_FALSE(pool.Get(*parent));
    EXPECT_FALSE(pool.Get(*parent));
    EXPECT_EQ(console.Messages(), (std::vector<std::string>(
                                      2, "Failed to load resource at path 'Effects/NoSuchIcon'")));
}

}  // namespace FlyingCurrencyFxTests
}  // namespace Game
