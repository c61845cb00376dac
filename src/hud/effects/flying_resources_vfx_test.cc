/*
 * Steps the flying icons and their labels frame by frame and checks when they land, what they
 * carry and what reaches the player's storage. The fixture builds both factories with templates,
 * installs a fresh save and records every Landed event with its own clock. A test starts an
 * effect, advances time through Run, then compares the recorded landings, the stored amounts and
 * the products still active. Time moves only through Run, so whatever is checked before the first
 * Run must have happened inside the call that started the effect.
 */
#include "hud/effects/flying_resources_vfx.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "hud/effects/hud_effects_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/ui_component_types.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "store/rewards/products.h"

namespace Game {
namespace {

// Timing checks allow one and a half frames, 0.015 s. That is half the 0.03 s stagger between
// icons, so an icon landing in its neighbour's slot still fails.
constexpr float kFrame = 0.01f;

// One Landed event; `time` is the fixture's clock as it stood when the event was raised.
struct Landing {
    ResourceType type;
    int count;
    float time;
};

// The factories of the icons and labels with their templates, a save of its own, a target at
// (500, 800) and a clock that counts the frames it steps.
class FlyingResourcesVfxTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    FlyingResourcesVfxTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterHudEffectsComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::UIIntTextValue>();
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        auto factory = Engine::SceneObject::Create("FlyingResourcesVfxFactory");
        // Templates wait under an inactive holder, so their copies come out active.
        auto icons = Engine::SceneObject::Create("Templates", factory->Transform());
        icons->SetActive(false);
        auto icon = Engine::SceneObject::Create("Icon", icons->Transform());
        auto vfx = icon->AddComponent<FlyingResourcesVfx>();
        // No settings asset is passed, so CreateSet runs on the default pacing. The landing times
        // expected of sets rest on those defaults.
        vfx->SetParts(icon->AddComponent<Engine::UI::Image>());
        _vfxFactory = factory->AddComponent<FlyingResourcesVfxFactory>();
        _vfxFactory->SetTemplate(vfx);
        auto counters = Engine::SceneObject::Create("FlyingResourceCounterFactory");
        auto labels = Engine::SceneObject::Create("Templates", counters->Transform());
        labels->SetActive(false);
        auto label = Engine::SceneObject::Create("Counter", labels->Transform());
        auto text = Engine::SceneObject::Create("Text", label->Transform());
        auto amount = text->AddComponent<Loomwork::UI::UIIntTextValue>();
        auto uiText = text->AddComponent<Engine::UI::UIText>();
        amount->SetText(uiText);
        auto counter = label->AddComponent<FlyingResourceCounter>();
        counter->SetParts(uiText, amount, {text->AddComponent<Engine::UI::Outline>()});
        _counterFactory = counters->AddComponent<FlyingResourceCounterFactory>();
        _counterFactory->SetTemplate(counter);
        _target = Engine::SceneObject::Create("Counter");
        _target->Transform().SetPosition({500, 800, 0});
        // Landed is static and shared by all icons, so this one handler hears one-shot and set
        // flights alike. It captures the fixture, hence the subscription is held as a member.
        _landed = FlyingResourcesVfx::Landed().Subscribe([this](ResourceType type, int count) {
            _landings.push_back({type, count, _time});
        });
    }

    void Run(float seconds) {
        // The small margin absorbs float error in the summed frames; without it a sum just below
        // `seconds` would step one frame too many.
        for (float done = 0; done < seconds - 1e-4f; done += kFrame) {
            // The clock advances after the step, so callbacks raised inside a frame read the time
            // at its start: a landing in the frame that reaches 0.90 is recorded as about 0.89.
            StepFrame(kFrame);
            _time += kFrame;
        }
    }

    static int Stored(ResourceType type) {
        return CurrentSaveArea<ResourceStorageArea>()->GetResource(
            std::string(ResourceStorage::PlayerStorageName), type);
    }

    // Gives the same transform for every resource type. The function captures the fixture, so it
    // must not outlive the test.
    FlyingResourcesVfx::TransformTarget ToTarget() {
        return [this](ResourceType) {
            return &_target->Transform();
        };
    }

    std::vector<int> LandedCounts() const {
        std::vector<int> counts;
        for (const Landing& landing : _landings) {
            counts.push_back(landing.count);
        }
        return counts;
    }

    Engine::Ref<FlyingResourcesVfxFactory> _vfxFactory;
    Engine::Ref<FlyingResourceCounterFactory> _counterFactory;
    Engine::Ref<Engine::SceneObject> _target;
    std::vector<Landing> _landings;
    // Declared after _landings and so destroyed before it: the handler's subscription ends while
    // the vector it writes to still exists.
    Runtime::ScopedSubscription _landed;
    float _time = 0;
};

// Splitting spreads the remainder over the first icons: 7 over 3 gives 3, 2, 2. A limit above the
// amount makes one icon per unit, so 7 with a limit of 10 gives seven icons of 1.
TEST_F(FlyingResourcesVfxTest, AOneShotSplitsItsProductLandsInTurnAndGivesItOnce) {
    const struct {
        int amount;
        int units;
        std::vector<int> counts;
    } cases[] = {{7, 3, {3, 2, 2}}, {7, 10, {1, 1, 1, 1, 1, 1, 1}}};

    // Both cases share one save, so the expected stock accumulates: 7 after the first, 14 after
    // the second. Landings and clock are reset per case instead.
    int given = 0;
    for (const auto& each : cases) {
        _landings.clear();
        _time = 0;
        int completions = 0;
        FlyingResourcesVfx::CreateOneShot(
            {0, 0, 0}, ToTarget(), "chest",
            std::make_shared<ResourceProduct>(ResourceType::Wood, each.amount), true, each.units,
            false, 1, 1, true, [&completions] { ++completions; });
        EXPECT_EQ(_vfxFactory->ActiveProducts().size(), each.counts.size());
        // One frame past the 0.2 s puff, early enough that only the first icon has begun to fly.
        Run(0.21f);
        // Without the radius every icon puffs to the source itself; each shows its label.
        const auto& icons = _vfxFactory->ActiveProducts();
        // Starts at 1 because icon 0 has no stagger and is already leaving the source; icon 1
        // holds until 0.23 s.
        for (std::size_t i = 1; i < icons.size(); ++i) {
            EXPECT_EQ(icons[i]->Transform().Position(), (Engine::Vector3{0, 0, 0}));
        }
        EXPECT_EQ(_counterFactory->ActiveProducts().size(), each.counts.size());
        Run(1);
        EXPECT_EQ(LandedCounts(), each.counts);
        for (std::size_t i = 0; i < _landings.size(); ++i) {
            // Puff 0.2 s plus flight 0.7 s puts the first landing at 0.9 s; the seventh icon
            // follows at 0.9 + 6 × 0.03 = 1.08 s.
            EXPECT_NEAR(_landings[i].time, 0.9f + 0.03f * static_cast<float>(i), kFrame * 1.5f);
        }
        EXPECT_EQ(completions, 1);
        given += each.amount;
        EXPECT_EQ(Stored(ResourceType::Wood), given);  // once per effect, not per icon
        EXPECT_TRUE(_vfxFactory->ActiveProducts().empty());
        // Labels still alive here would be added to the next case's count of active labels.
        Run(0.1f);  // the last labels go
    }
}

// Covers a null target, a zero amount, zero units and a negative amount. Completion is checked
// before any frame is stepped, so it has to come from within the call.
TEST_F(FlyingResourcesVfxTest, AOneShotWithNoTargetOrNothingToFlyCompletesAtOnce) {
    const struct {
        int amount;
        int units;
        bool target;
    } cases[] = {{5, 3, false}, {0, 3, true}, {5, 0, true}, {-2, 3, true}};

    for (const auto& each : cases) {
        int completions = 0;
        FlyingResourcesVfx::CreateOneShot(
            {0, 0, 0},
            each.target ? ToTarget() : [](ResourceType) -> Engine::Transform* { return nullptr; },
            "chest", std::make_shared<ResourceProduct>(ResourceType::Stone, each.amount), true,
            each.units, true, 1, 1, false, [&completions] { ++completions; });
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(_vfxFactory->ActiveProducts().empty());
    }
    // Runs longer than a whole flight to show that nothing is given late: even the cases with an
    // amount of 5 leave the stock at 0.
    Run(1.5f);
    EXPECT_EQ(Stored(ResourceType::Stone), 0);
}

TEST_F(FlyingResourcesVfxTest, AFlightCutShortGrantsWhatItOwesOnce) {
    FlyingResourcesVfx::CreateOneShot({0, 0, 0}, ToTarget(), "chest",
                                      std::make_shared<ResourceProduct>(ResourceType::Wood, 6),
                                      true, 3, true, 1, 1, false, nullptr);
    const std::vector<ResourceSet> sets{ResourceSet::Create(ResourceType::Stone, 4)};
    FlyingResourcesVfx::CreateSet(
        {0, 0, 0},
        [](ResourceType) {
            return Engine::Vector3{9, 9, 0};
        },
        "mission", true, 2, nullptr, sets);
    // At 0.5 s every icon has left its puff point and none has landed, since the earliest landing
    // is due at 0.9 s.
    Run(0.5f);
    EXPECT_EQ(Stored(ResourceType::Wood), 0);
    // Returning the icons disables them, which triggers the grant: the one-shot pays its 6 Wood as
    // a whole, the set pays the counts of its two icons, 4 Stone together.
    _vfxFactory->ReturnAllProducts();  // the screen closes under the flights
    EXPECT_EQ(Stored(ResourceType::Wood), 6);
    EXPECT_EQ(Stored(ResourceType::Stone), 4);
    // Runs past the original landing times, where a tween that survived the return would grant a
    // second time.
    Run(1.5f);
    EXPECT_EQ(Stored(ResourceType::Wood), 6);
    EXPECT_EQ(Stored(ResourceType::Stone), 4);
    // A grant made by a cut-short flight does not raise Landed.
    EXPECT_TRUE(_landings.empty());
}

TEST_F(FlyingResourcesVfxTest, ASetFliesEachUnitAddsItsCountAndRestartsTheStaggerPerSet) {
    int completions = 0;
    const std::vector<ResourceSet> sets{ResourceSet::Create(ResourceType::Wood, 12),
                                        ResourceSet::Create(ResourceType::Stone, 3)};
    FlyingResourcesVfx::CreateSet(
        {0, 0, 0},
        [](ResourceType) {
            return Engine::Vector3{9, 9, 0};
        },
        "mission", true, 5, [&completions] { ++completions; }, sets);
    // 12 Wood fills the limit of five icons, while 3 Stone can only make three.
    EXPECT_EQ(_vfxFactory->ActiveProducts().size(), 8u);
    Run(1.5f);
    // A set calls onComplete for each icon, unlike a one-shot, which calls it once.
    EXPECT_EQ(completions, 8);
    ASSERT_EQ(_landings.size(), 8u);
    EXPECT_EQ(Stored(ResourceType::Wood), 12);
    EXPECT_EQ(Stored(ResourceType::Stone), 3);
    // Puff 0.2 s, the set's delay 0.1 s plus 0.03 s per unit before it, a flight of 0.7 s.
    std::vector<float> wood;
    std::vector<float> stone;
    // Landings of the two sets interleave, so they are separated by type before their times are
    // compared.
    for (const Landing& landing : _landings) {
        (landing.type == ResourceType::Wood ? wood : stone).push_back(landing.time);
    }
    ASSERT_EQ(wood.size(), 5u);
    ASSERT_EQ(stone.size(), 3u);
    EXPECT_NEAR(wood[0], 1.0f, kFrame * 1.5f);
    // Had the stagger carried on from the five Wood icons, the first Stone would land 0.15 s
    // later, at 1.15 s.
    EXPECT_NEAR(stone[0], wood[0], kFrame * 1.5f);
    EXPECT_NEAR(wood[4], 1.12f, kFrame * 1.5f);
    EXPECT_NEAR(stone[2], 1.06f, kFrame * 1.5f);
    // Each puff point had its label.
    Run(1);
    EXPECT_TRUE(_counterFactory->ActiveProducts().empty());
}

TEST_F(FlyingResourcesVfxTest, ArcIconsLandOneAfterAnotherUntilTheArcIsKilled) {
    const auto sprite = Engine::Sprite::Create("Ore", {0, 0, 64, 64});
    auto parent = Engine::SceneObject::Create("Page");
    std::vector<float> landed;
    // Starts negative so that a completion that never comes fails the check at the end.
    float completed = -1;
    FlyingResourcesVfx::DoSequenceFlyingArc(
        sprite, {0, 0, 0}, {100, 0, 0}, 3, 0.4f, 0.75f, 1.2f, 0.5f, 30, &parent->Transform(),
        [this, &landed, &parent](Engine::Transform& icon) {
            EXPECT_EQ(icon.Parent(), &parent->Transform());
            EXPECT_NEAR(icon.Position().x, 100, 0.01f);
            landed.push_back(_time);
        },
        [this, &completed] { completed = _time; });
    Run(0.2f);
    // Halfway through the first 0.4 s flight the scale has reached the middle value. The second
    // icon already exists but waits for 0.4 s, so it still has exactly its start scale.
    EXPECT_NEAR(_vfxFactory->ActiveProducts()[0]->Transform().LocalScale().x, 1.2f, 0.05f);
    EXPECT_EQ(_vfxFactory->ActiveProducts()[1]->Transform().LocalScale().x, 0.75f);
    Run(1.1f);
    ASSERT_EQ(landed.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(landed[k], 0.4f * static_cast<float>(k + 1), kFrame * 1.5f);
    }
    EXPECT_NEAR(completed, 1.2f, kFrame * 1.5f);

    landed.clear();
    FlyingResourcesVfx::DoSequenceFlyingArc(
        sprite, {0, 0, 0}, {100, 0, 0}, 3, 0.4f, 1, 1, 1, 0, nullptr,
        [&landed](Engine::Transform&) { landed.push_back(0); }, nullptr);
    // Only the first icon has landed by now; the second is in flight and due at 0.8 s.
    Run(0.5f);
    // The landing callback holds a reference to a local vector, so the chain must be stopped
    // before the test returns.
    FlyingResourcesVfx::KillArcTween();
    Run(1);
    EXPECT_EQ(landed.size(), 1u);
    _vfxFactory->ReturnAllProducts();
}

TEST_F(FlyingResourcesVfxTest, ALabelRisesSeventyFiveUnitsAndFadesOutInASecond) {
    const auto label = FlyingResourceCounter::Create({10, 20, 0}, 4);
    ASSERT_TRUE(label);
    label->AddCount(3);
    EXPECT_EQ(label->Value(), 7);
    EXPECT_EQ(label->Text()->Text(), "7");
    Run(0.5f);
    // The text moves within its label, so its local height measures the rise without the starting
    // position: half of 75 after half the life.
    EXPECT_NEAR(label->Text()->Transform().LocalPosition().y, 37.5f, 1);
    EXPECT_GT(label->Text()->Color().a, 0);
    EXPECT_LT(label->Text()->Color().a, 1);
    Run(0.5f);
    EXPECT_TRUE(_counterFactory->ActiveProducts().empty());
    // The label is back in its pool, yet the reference still reads the last state it was left in,
    // fully transparent and at full height.
    EXPECT_EQ(label->Text()->Color().a, 0);
    EXPECT_FLOAT_EQ(label->Text()->Transform().LocalPosition().y, 75);
}

}  // namespace
}  // namespace Game
