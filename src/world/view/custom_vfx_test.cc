/*
 * Checks effects from creation to their return to the pool, the errors for kinds that can't be
 * made, UI particle playback and the VfxPlayer's index handling. The fixture supplies a factory
 * with two templates, and time advances only by the frames a test steps, so life times can be
 * checked by adding up frame lengths.
 */
#include "world/view/custom_vfx.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/factories/factory_test_support.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "world/view/vfx_player.h"
#include "world/view/world_view_component_types.h"

namespace Game {
namespace {

class CustomVfxTest : public FactoryTesting::FactoryTest {
protected:
    CustomVfxTest() {
        auto hit = Template<CustomVfx>("Hit");
        // Sets no life time, so this template keeps the default of 3 seconds that the timing test
        // counts on.
        hit->SetType(CustomVfxType::FxHit);
        auto lasting = Template<CustomVfx>("Lasting");
        lasting->SetType(CustomVfxType::FxHeal);
        // Zero turns off the timed return, which makes this the effect that stays.
        lasting->SetLifeTime(0);
        factory = AddFactory<CustomVfxFactory>("Effects", [&](CustomVfxFactory& effects) {
            effects.SetTemplates({hit, lasting});
        });
    }

    Engine::Ref<CustomVfxFactory> factory;
};

TEST_F(CustomVfxTest, AnEffectGoesBackToItsPoolAfterItsLifeTimeOfGameTime) {
    auto effect = CustomVfx::Create(CustomVfxType::FxHit, {1, 2, 3});
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Transform().Position(), (Engine::Vector3{1, 2, 3}));
    StepFrames(11, 0.25f);  // 2.75 s
    EXPECT_TRUE(effect->SceneObject()->ActiveSelf());
    Engine::Time::SetTimeScale(0.5f);
    StepFrames(2, 0.2f);  // 0.4 s of real time is 0.2 s of game time: not yet
    EXPECT_TRUE(effect->SceneObject()->ActiveSelf());
    Engine::Time::SetTimeScale(1);
    // Game time is now 2.75 + 0.2 + 0.25 = 3.2 s, past the life time of 3 s. Had the slowed frames
    // counted in full, the effect would have gone back during them, at 3.15 s.
    StepFrame(0.25f);
    EXPECT_FALSE(effect->SceneObject()->ActiveSelf());
    // The same object comes back, which shows that it was pooled and not destroyed.
    EXPECT_EQ(CustomVfx::Create(CustomVfxType::FxHit, {}), effect);  // reused

    // Without a life time it stays; under an inactive parent it goes back at once.
    auto lasting = CustomVfx::Create(CustomVfxType::FxHeal, {});
    auto hidden = Engine::SceneObject::Create("Hidden");
    // Made inactive before the effect is created under it, so the effect is inactive in the
    // hierarchy when its return is scheduled.
    hidden->SetActive(false);
    auto returned = CustomVfx::Create(CustomVfxType::FxHit, {}, &hidden->Transform());
    EXPECT_FALSE(returned->SceneObject()->ActiveSelf());
    // Ten seconds of game time, more than three default life times, so an effect with a scheduled
    // return would be gone.
    StepFrames(40, 0.25f);
    EXPECT_TRUE(lasting->SceneObject()->ActiveSelf());
}

TEST_F(CustomVfxTest, AKindWithoutATemplateOrAFactoryGivesNoEffect) {
    Runtime::ConsoleCapture console;
    // The factory still exists here but has no template for this kind, so the message comes from
    // the factory.
    EXPECT_FALSE(CustomVfx::Create(CustomVfxType::FxStars, {}));
    Engine::Object::Destroy(factory->SceneObject().Get());
    StepFrame();
    EXPECT_FALSE(CustomVfx::Create(CustomVfxType::FxStars, {}));
    EXPECT_FALSE(CustomVfx::Create(CustomVfxType::FxStars, {}));  // reported once
    // Three failed calls leave two messages: one from the factory about the missing template and
    // one about the missing factory. The third call adds none because its kind is already in the
    // reported set.
    EXPECT_THAT(console.Messages(),
                ::testing::ElementsAre(::testing::HasSubstr("FxStars"),
                                       "No CustomVfxFactory in the scene for the effect FxStars"));
}

TEST_F(CustomVfxTest, AUiEffectPlaysTheParticlesUnderItOnceItIsPlaced) {
    RegisterWorldViewComponentTypes();
    Engine::UI::RegisterComponentTypes();
    auto stars = Template<UiCustomVfx>("UiStars");
    stars->SetType(CustomVfxType::FxUiStars);
    stars->SceneObject()->AddComponent<Engine::UI::UIParticle>();
    // The particle system sits on a child object, so the test also covers the search below the
    // effect. The single entry expected in Particles() at the end is this one.
    Engine::SceneObject::Create("Sparks", stars->Transform())
        ->AddComponent<Engine::ParticleSystem>();
    // The template is made after the fixture's factory, so it has to be handed over here.
    factory->SetTemplates({stars});

    auto effect = CustomVfx::Create(CustomVfxType::FxUiStars, {});
    ASSERT_TRUE(effect);
    const auto particles = effect->SceneObject()->GetComponentsInChildren<Engine::ParticleSystem>();
    ASSERT_EQ(particles.size(), 1U);
    EXPECT_TRUE(particles[0]->IsPlaying());
    EXPECT_EQ(effect->SceneObject()->GetComponent<Engine::UI::UIParticle>()->Particles().size(),
              1U);
}

TEST_F(CustomVfxTest, AVfxPlayerStopsItsListWhenEnabledAndPlaysOnlyIndicesInRange) {
    auto object = Engine::SceneObject::Create("Player");
    // Kept inactive while it is put together, so that the player is first enabled when its list is
    // complete.
    object->SetActive(false);
    auto first = Engine::SceneObject::Create("A", object->Transform())
                     ->AddComponent<Engine::ParticleSystem>();
    auto second = Engine::SceneObject::Create("B", object->Transform())
                      ->AddComponent<Engine::ParticleSystem>();
    // Started beforehand, so that finding it stopped after activation proves that enabling the
    // player stopped it.
    first->Play();
    auto player = object->AddComponent<VfxPlayer>();
    player->SetVfxs({first, second});
    object->SetActive(true);
    EXPECT_FALSE(first->IsPlaying());
    // The list holds two effects with indices 0 and 1, so -1 and 2 are the nearest values outside
    // on either side.
    for (const int outside : {-1, 2}) {
        player->OnPlayVfx(outside);
    }
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    // The last valid index starts its own effect and leaves the other one stopped.
    player->OnPlayVfx(1);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
}

}  // namespace
}  // namespace Game
