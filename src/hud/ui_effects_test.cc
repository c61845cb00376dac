// The UI's particle effects, the confetti, the ascension brush and the visibility trigger.

#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "hud/confetti.h"
#include "hud/item_ascension_vfx_brush.h"
#include "hud/ui_fly_to_point.h"
#include "hud/ui_resource_poof_fx.h"
#include "hud/visibility_trigger.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/json_codec.h"

namespace Game {
namespace {

// Fixture shared by the effect tests. The constructor builds the particle template that the
// particle effects copy, and the destructor undoes the two global settings a test may change.
class UIEffectsTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    UIEffectsTest() {
        Engine::ComponentTypes::Register<Engine::UI::RectTransform>();
        Engine::ComponentTypes::Register<Engine::UI::Image>();
        Engine::ComponentTypes::Register<Engine::Rigidbody2D>();
        _particleTemplate = Engine::SceneObject::Create("Particle");
        _particleTemplate->AddComponent<Engine::UI::RectTransform>();
        // The template stays inactive, so a launched particle that reports itself active was
        // switched on by the effect, not by its copy.
        _particleTemplate->SetActive(false);
    }

    ~UIEffectsTest() override {
        // The generator and the time scale are global and would leak into the next test. Resetting
        // them here also covers a test that a failed ASSERT ends early.
        Engine::Random::SetGenerator(nullptr);
        Engine::Time::SetTimeScale(1);
    }

    Engine::Ref<Engine::SceneObject> _particleTemplate;
};

TEST_F(UIEffectsTest, AResourcePoofThrowsCappedIconsThatFallAndComeBackFrontFirst) {
    const auto poof = Engine::SceneObject::Create("Poof")->AddComponent<UIResourcePoofFx>();
    poof->SetParticleTemplate(_particleTemplate);
    // The cap applies per resource type: Wood gives its 3 icons and Stone's 100 are cut to 10,
    // which makes the 13 expected below.
    poof->Play({{ResourceType::Wood, 3}, {ResourceType::Stone, 100}});
    ASSERT_EQ(poof->Particles().Live().size(), 13u);
    for (const UIEffectParticle& particle : poof->Particles().Live()) {
        EXPECT_TRUE(particle.Object->ActiveSelf());
        // The draws are not scripted yet, so only the ranges of lifetime and launch velocity can
        // be checked.
        EXPECT_GE(particle.Lifetime, 0.5f);
        EXPECT_LE(particle.Lifetime, 0.8f);
        const Engine::Vector2 velocity = particle.Rigidbody->Velocity();
        EXPECT_TRUE(velocity.x >= -5 && velocity.x <= 5 && velocity.y >= 5 && velocity.y <= 10);
    }

    // A paused game holds the lifetimes and the flight.
    Engine::Time::SetTimeScale(0);
    // Ten frames of 0.1 s outlast the longest lifetime of 0.8 s, so icons would be gone by now if
    // their age followed unscaled time.
    StepFrames(10, 0.1f);
    EXPECT_EQ(poof->Particles().Live().size(), 13u);
    EXPECT_EQ(poof->Particles().Live().front().Object->Transform().LocalPosition(),
              Engine::Vector3::Zero());

    Engine::Time::SetTimeScale(1);
    StepFrame(0.1f);
    const Engine::Vector2 velocity = poof->Particles().Live().front().Rigidbody->Velocity();
    // A launch gives at most 10 upwards, so after one running frame even the fastest icon must
    // have lost some of it to gravity.
    EXPECT_LT(velocity.y, 10);
    // With the frame before, 0.9 s have run, which is past the longest lifetime of 0.8 s. All 13
    // icons are then pooled, and they stay as inactive children of the poof.
    StepFrames(8, 0.1f);
    EXPECT_TRUE(poof->Particles().Live().empty());
    EXPECT_EQ(poof->Particles().PooledCount(), 13);
    for (int i = 0; i < poof->Transform().ChildCount(); ++i) {
        EXPECT_FALSE(poof->Transform().GetChild(i).SceneObject()->ActiveSelf());
    }

    // Reuse, with scripted draws (lifetime, then the impulse's x and y): of two icons the one
    // that ran out first comes back first, at rest where it began.
    auto random = Engine::Testing::ScriptedRandom::Install();
    // The first icon lives 0.8 s and the second 0.5 s, both thrown straight up at 5, so the second
    // is the first to return to the pool.
    random->Floats({0.8f, 0, 5, 0.5f, 0, 5});
    const auto two = Engine::SceneObject::Create("Two")->AddComponent<UIResourcePoofFx>();
    two->SetParticleTemplate(_particleTemplate);
    two->Play({{ResourceType::Wood, 2}});
    // Keeps the object itself, so that it can be recognised after its entry has left the live
    // list.
    const Engine::Ref<Engine::SceneObject> shorter = two->Particles().Live()[1].Object;
    // At 0.6 s the 0.5 s icon has run out and the 0.8 s one has not. Three more frames reach 0.9 s
    // and end that one too, which fixes the pool order as shorter, then longer.
    StepFrames(6, 0.1f);
    ASSERT_EQ(two->Particles().Live().size(), 1u);
    StepFrames(3, 0.1f);
    EXPECT_TRUE(two->Particles().Live().empty());
    random->Floats({0.6f, 1, 6});
    two->Play({{ResourceType::Wood, 1}});
    ASSERT_EQ(two->Particles().Live().size(), 1u);
    const UIEffectParticle& reused = two->Particles().Live().front();
    EXPECT_EQ(reused.Object, shorter);
    EXPECT_EQ(reused.Object->Transform().LocalPosition(), Engine::Vector3::Zero());
    // Exactly the newly drawn impulse: speed left over from the first flight would show up here as
    // a difference.
    EXPECT_EQ(reused.Rigidbody->Velocity(), (Engine::Vector2{1, 6}));
    // Still two children, so the second play took a pooled object and created none. The
    // longer-lived icon is the one left in the pool.
    EXPECT_EQ(two->Transform().ChildCount(), 2);
    EXPECT_EQ(random->Remaining(), 0u);
    EXPECT_EQ(two->Particles().PooledCount(), 1);
    EXPECT_EQ(two->Particles().LaunchedCount(), 3) << "a reused particle counts as launched again";
}

TEST_F(UIEffectsTest, FlyingParticlesRunStraightThroughTheirMiddlePointToTheTarget) {
    const auto effect = Engine::SceneObject::Create("Fly")->AddComponent<UIFlyToPoint>();
    const auto target = Engine::SceneObject::Create("Target");
    const auto targetRect = target->AddComponent<Engine::UI::RectTransform>();
    target->Transform().SetPosition({100, 40, 0});
    effect->SetParts(_particleTemplate, targetRect);
    Engine::Gradient gradient;
    gradient.colorKeys = {{Engine::Color{1, 0, 0, 1}, 0}, {Engine::Color{0, 0, 1, 1}, 1}};
    effect->SetColorGradient(gradient);
    // Played before the scripted generator is installed, so these ten launches use up none of the
    // scripted draws.
    effect->Play();
    ASSERT_EQ(effect->Particles().Live().size(), 10u);

    // One more with scripted draws: the colour at 0.5, a lifetime of 0.8 s, an integer below 0
    // (pushed right) and a push of 30.
    auto random = Engine::Testing::ScriptedRandom::Install();
    random->Floats({0.5f, 0.8f}).Ints({-1}).Floats({30});
    const auto one = Engine::SceneObject::Create("One")->AddComponent<UIFlyToPoint>();
    one->SetParts(_particleTemplate, targetRect);
    one->SetColorGradient(gradient);
    // The count is a scene field; one particle is enough here.
    ASSERT_TRUE(
        Runtime::PopulateFromJsonText(R"({"_maxParticlesPerType": 1})", Runtime::RecordRef(*one)));
    // The count and the gradient must be set before this call, because the launch reads them and
    // takes its draws here.
    one->Play();
    ASSERT_EQ(one->Particles().Live().size(), 1u);
    const UIEffectParticle& particle = one->Particles().Live().front();
    // The draw of 0.5 falls halfway between red at 0 and blue at 1, which gives half of each.
    EXPECT_EQ(particle.Image->Color(), (Engine::Color{0.5f, 0, 0.5f, 1}));
    // Refers to the object's transform and not to the live entry, so it can still be used once the
    // live list is empty.
    Engine::Transform& flying = particle.Object->Transform();
    // The middle point is (50 + 30, 20): half the way there is the middle point.
    StepFrames(4, 0.1f);
    // Progress is measured by length along both legs. They are about 82.5 and 28.3 long, so at 0.4
    // s of 0.8 s the particle has walked about 55.4 and is still on the first leg, near x = 53.7.
    const float firstLeg = Engine::Vector3::Distance({0, 0, 0}, {80, 20, 0});
    const float secondLeg = Engine::Vector3::Distance({80, 20, 0}, {100, 40, 0});
    const float walked = (firstLeg + secondLeg) * 0.5f;
    // The next check scales along the first leg only, so it means something only while the
    // particle has not reached the middle point.
    ASSERT_LT(walked, firstLeg);
    EXPECT_NEAR(flying.Position().x, 80 * walked / firstLeg, 0.5f);
    // Brings the flight to 0.9 s, past its lifetime of 0.8 s. The particle is then switched off
    // and not destroyed.
    StepFrames(5, 0.1f);
    EXPECT_TRUE(one->Particles().Live().empty());
    EXPECT_FALSE(flying.SceneObject()->ActiveSelf());
    EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(UIEffectsTest, ConfettiEndsAtItsEndValuesAndTheNextShowStartsThere) {
    const auto object = Engine::SceneObject::Create("Confetti");
    const auto root = object->AddComponent<Engine::ParticleSystem>();
    // The root system's duration sets how long the angles and speeds take to reach their end
    // values, so two frames of 0.5 s complete a show.
    root->SetDuration(1);
    const auto left = Engine::SceneObject::Create("Left", object->Transform())
                          ->AddComponent<Engine::ParticleSystem>();
    const auto right = Engine::SceneObject::Create("Right", object->Transform())
                           ->AddComponent<Engine::ParticleSystem>();
    const auto confetti = object->AddComponent<Confetti>();
    confetti->SetParts(root, left, right);
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_leftEndAngle": 30, "_rightEndAngle": -30, "_endVelocity": 12})",
        Runtime::RecordRef(*confetti)));
    // A start speed away from the end value of 12, so that reaching 12 proves the change took
    // place.
    left->SetStartSpeed(2);
    confetti->Show();
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_EQ(left->EmittedCount(), 1);
    EXPECT_EQ(right->EmittedCount(), 1);
    StepFrames(2, 0.5f);
    EXPECT_FLOAT_EQ(left->ShapeRotation().z, 30);
    EXPECT_FLOAT_EQ(right->ShapeRotation().z, -30);
    EXPECT_FLOAT_EQ(left->StartSpeed(), 12);
    EXPECT_FLOAT_EQ(right->StartSpeed(), 12);

    // Nothing is reset to the first starting values. Halfway through this show the angle is
    // already 30 and the speed 12, where a restart from 2 would still be below 12.
    confetti->Show();
    StepFrame(0.5f);
    EXPECT_FLOAT_EQ(left->ShapeRotation().z, 30);
    EXPECT_FLOAT_EQ(left->StartSpeed(), 12);
    EXPECT_EQ(left->EmittedCount(), 2);

    // The second show is only 0.5 s into its 1 s here, so a tween is still running when its object
    // is destroyed.
    Engine::Object::Destroy(object.Get());
    StepFrame();
    EXPECT_FALSE(Engine::Tweens::IsTweening(confetti.Get()));
}

TEST_F(UIEffectsTest, TheAscensionBrushTakesLightDarkAndBaseAndTheTriggerFollowsItsRenderer) {
    const auto brushObject = Engine::SceneObject::Create("Brush");
    const auto border = Engine::SceneObject::Create("Border")->AddComponent<Engine::UI::Image>();
    const auto corners = Engine::SceneObject::Create("Corners")->AddComponent<Engine::UI::Image>();
    const auto triangle =
        Engine::SceneObject::Create("Triangle")->AddComponent<Engine::UI::Image>();
    const auto brush = brushObject->AddComponent<ItemAscensionVfxBrush>();
    brush->SetParts(border, corners, triangle);
    // The four colours differ only in red, so a mix-up between them cannot go unnoticed. The
    // accent is expected on none of the three parts.
    const Engine::Color base{0.1f, 0, 0, 1}, accent{0.2f, 0, 0, 1}, light{0.3f, 0, 0, 1},
        dark{0.4f, 0, 0, 1};
    brush->SetColors(Tarn::ColorScheme({base, accent, light, dark}));
    EXPECT_EQ(border->Color(), light);
    EXPECT_EQ(corners->Color(), dark);
    EXPECT_EQ(triangle->Color(), base);

    const auto object = Engine::SceneObject::Create("Chest");
    const auto renderer = object->AddComponent<Engine::MeshRenderer>();
    const auto trigger = object->AddComponent<VisibilityTrigger>();
    // The confetti serves here only as a component that can be enabled and disabled.
    const auto sparkle = Engine::SceneObject::Create("Sparkle")->AddComponent<Confetti>();
    trigger->SetTargets({sparkle});
    std::vector<bool> changes;
    // The subscription is declared after the vector its callback writes to, so it is released
    // first.
    const Runtime::ScopedSubscription subscription =
        trigger->VisibilityChanged.Subscribe([&](bool visible) { changes.push_back(visible); });
    renderer->SetIsVisible(false);
    EXPECT_FALSE(trigger->Visible());
    EXPECT_FALSE(sparkle->Enabled());
    renderer->SetIsVisible(true);
    EXPECT_TRUE(trigger->Visible());
    EXPECT_TRUE(sparkle->Enabled());
    // One event for each change, in order, and none for the state at the time of subscribing.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace Game
