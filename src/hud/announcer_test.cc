/*
 * Plays announcers in steps of 0.05 s and checks text, outline and activity at chosen moments of
 * the show. Make builds an announcer and leaves its parts in the fixture, where Alpha, Scale and
 * Active read them, so these follow the text made last. The time scale and the random generator
 * are shared state that the tests change and put back.
 */
#include "hud/announcer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"

namespace Game {
namespace {

// Each colour fills a channel that the other leaves at 0, so checking r or g alone tells which one
// was used.
const Engine::Color kGood{0, 1, 0, 1};
const Engine::Color kBad{1, 0, 0, 1};

class AnnouncerTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    // Puts the scale back even when a test ends while the game stands still.
    ~AnnouncerTest() override { Engine::Time::SetTimeScale(1); }

    // An announcer with its words; the outline (3 units wide in the template) when asked.
    Engine::Ref<Announcer> Make(bool withOutline, std::vector<std::string> good = {"Great!"},
                                std::vector<std::string> bad = {"Oops!"}) {
        auto object = Engine::SceneObject::Create("Announcer");
        // Built inactive, so that the announcer wakes only at SetActive(true) below, with its
        // parts already set.
        object->SetActive(false);
        _text = object->AddComponent<Engine::UI::UIText>();
        if (withOutline) {
            _outline = object->AddComponent<Engine::UI::Outline>();
            // The negative y shows that only x is kept as the width: after a show both axes are 3.
            _outline->SetEffectDistance({3, -3});
        }
        auto announcer = object->AddComponent<Announcer>();
        announcer->SetParts({.text = _text,
                             .outline = _outline,
                             .goodOutlineColor = kGood,
                             .badOutlineColor = kBad,
                             .good = std::move(good),
                             .bad = std::move(bad)});
        object->SetActive(true);
        return announcer;
    }

    // Frames of 0.05 s.
    static void Run(float seconds) {
        // The small margin absorbs float rounding in the sum, which could otherwise add a frame:
        // 0.15 s is 3 frames, not 4.
        for (float done = 0; done < seconds - 1e-4f; done += 0.05f) {
            StepFrame(0.05f);
        }
    }

    float Alpha() const { return _text->Color().a; }

    float Scale() const { return _text->Transform().LocalScale().x; }

    bool Active() const { return _text->SceneObject()->ActiveSelf(); }

    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Engine::UI::Outline> _outline;
};

TEST_F(AnnouncerTest, AShowPopsTheTextOnRealTimeDrawsTheOutlineLaterAndHidesAfterItsTime) {
    auto announcer = Make(true);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(_outline->EffectColor().a, 0);
    EXPECT_EQ(_outline->EffectDistance().x, 0);
    // The game stands still: the show plays all the same, its hide waits for game time.
    Engine::Time::SetTimeScale(0);
    announcer->Show("Enemy defeated", 1, kBad);
    EXPECT_EQ(_text->Text(), "Enemy defeated");
    Run(0.05f);
    EXPECT_EQ(_outline->EffectColor().a, 0);  // the outline waits 0.1 s
    // Now 0.2 s in, half of the 0.4 s pop, where the scale is near its peak; the outline is 0.1 s
    // into its own 0.2 s.
    Run(0.15f);
    EXPECT_NEAR(Scale(), Announcer::ShowPeakScale, 0.05f);
    EXPECT_GT(_outline->EffectColor().a, 0);
    // At 0.4 s the pop is over, and the outline has been done since 0.1 + 0.2 = 0.3 s.
    Run(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(_outline->EffectColor().a, 1);
    EXPECT_FLOAT_EQ(_outline->EffectDistance().x, 3);
    EXPECT_FLOAT_EQ(_outline->EffectDistance().y, 3);
    EXPECT_EQ(_outline->EffectColor().r, kBad.r);
    // Far longer than the 1.4 s until the hide, but in real time only, so the text stays.
    Run(3);
    EXPECT_TRUE(Active());
    Engine::Time::SetTimeScale(1);
    // Stops one frame short of the hide at 1 + 0.4 = 1.4 s.
    Run(1.35f);  // the hide comes time + 0.4 s of game time after the show
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Run(0.15f);
    EXPECT_LT(Alpha(), 1);
    // 1.75 s of game time in all, past the end of the fade at about 1.4 + 0.2 = 1.6 s.
    Run(0.25f);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Active());
    EXPECT_EQ(_outline->EffectColor().a, 0);
    EXPECT_EQ(_outline->EffectDistance().x, 0);
}

TEST_F(AnnouncerTest, ANewShowCancelsThePendingHideAndAnEndlessOneStaysUntilHidden) {
    auto announcer = Make(true);
    announcer->Show("First", 0.5f);
    // The first hide is due at 0.5 + 0.4 = 0.9 s, so it is still pending when the second show
    // comes at 0.6 s.
    Run(0.6f);
    announcer->Show("Second", 2);
    // Reaches 2.1 s; the second show's own hide would come at 0.6 + 2.4 = 3 s.
    Run(1.5f);  // past the first show's hide
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(_outline->EffectColor().g, kGood.g);  // no colour given: the good one
    announcer->ShowGoodInfinite();
    // Also outlasts the hide of "Second", which the endless show has to cancel. Its list holds one
    // word, so the draw cannot change the text.
    Run(10);
    EXPECT_TRUE(Active());
    EXPECT_EQ(announcer->Text(), "Great!");
    announcer->Show("Zero", 0);
    Run(10);
    EXPECT_TRUE(Active());
    announcer->Hide();
    Run(0.25f);
    EXPECT_FALSE(Active());
}

TEST_F(AnnouncerTest, WordsComeFromTheirListsAndAnEmptyListShowsNothing) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    // The first draw, 1, takes "Super!" from the good list, the second, 0, takes "Missed!" from
    // the bad one.
    random->Ints({1, 0});
    auto announcer = Make(false, {"Nice!", "Super!"}, {"Missed!"});
    std::vector<std::string> shown;
    // The event is shared, so this also hears the announcer made further down. The list is
    // declared first and so outlives the subscription that writes to it.
    auto subscription = Announcer::Shown().Subscribe(
        [&shown](const Announcer&, const std::string& text) { shown.push_back(text); });
    announcer->ShowGood();
    Run(0.4f);
    EXPECT_FLOAT_EQ(Alpha(), 1);  // the text animates without an outline
    announcer->ShowBad();
    EXPECT_EQ(shown, (std::vector<std::string>{"Super!", "Missed!"}));
    // The bad word hides after 0.8 + 0.4 = 1.2 s and has faded by 1.4 s.
    Run(1.5f);
    EXPECT_FALSE(Active());

    // Empty lists return before the draw and the event, so the count of texts stays at 2.
    auto silent = Make(false, {}, {});
    silent->ShowGood();
    silent->ShowGoodInfinite();
    silent->ShowBad();
    EXPECT_EQ(shown.size(), 2u);
    // The generator is shared too, so the scripted one must not reach later tests.
    Engine::Random::SetGenerator(nullptr);
}

}  // namespace
}  // namespace Game
