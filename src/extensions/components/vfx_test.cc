/*
 * Checks playback, stop callbacks, clip choice, recolouring and drift on an effect made of a
 * parent and a child particle system. The fixture calls Reset, which supplies the main system and
 * turns on the stop report that the callback test relies on. Frames are stepped by hand against a
 * particle lifetime of one second.
 */
#include "extensions/components/vfx.h"

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork {
namespace {

class VfxTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    VfxTest() {
        Engine::Tweens::Install();
        _object = Engine::SceneObject::Create("hit");
        _vfx = _object->AddComponent<Vfx>();
        // Must come before MainSystem is used: the object has no particle system yet, and Reset
        // adds and stores one.
        _vfx->Reset();
        _vfx->MainSystem()->SetStartLifetime(1);
        _child = Engine::SceneObject::Create("sparks", _object->Transform())
                     ->AddComponent<Engine::ParticleSystem>();
    }

    Engine::Ref<Engine::SceneObject> _object;
    Engine::Ref<Vfx> _vfx;
    Engine::Ref<Engine::ParticleSystem> _child;
};

TEST_F(VfxTest, PlayStartsTheSystemWithItsChildren) {
    _vfx->Play();
    EXPECT_TRUE(_vfx->MainSystem()->IsPlaying());
    EXPECT_TRUE(_child->IsPlaying());
}

TEST_F(VfxTest, AStopCallbackRunsOnceWhenTheParticlesHaveDied) {
    _vfx->Play();
    int stopped = 0;
    int alsoStopped = 0;
    _vfx->Stop([&] { ++stopped; });
    // A second Stop before the particles have died adds its callback beside the first one; both
    // are expected to run.
    _vfx->Stop([&] { ++alsoStopped; });
    StepFrame(0.5f);
    EXPECT_EQ(stopped, 0);  // the particles live out their lifetime
    // 0.5 s and 0.6 s make 1.1 s, just past the lifetime of 1 s.
    StepFrame(0.6f);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(alsoStopped, 1);

    _vfx->Play();  // a second natural stop calls neither again
    _vfx->Stop();
    StepFrames(6);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(alsoStopped, 1);
}

TEST_F(VfxTest, WithoutAParticleSystemTheCallbackNeverRuns) {
    // Reset is not called here, so there is no main system and Stop returns before it subscribes
    // the callback.
    auto bare = Engine::SceneObject::Create("sound only")->AddComponent<Vfx>();
    bool called = false;
    bare->Stop([&] { called = true; });
    bare->Play();  // the sound alone; no failure
    StepFrames(10);
    EXPECT_FALSE(called);
}

TEST_F(VfxTest, PlayPicksOneOfTheCustomClipsAtRandomElseTheSourcesOwn) {
    auto source = _object->AddComponent<Engine::AudioSource>();
    auto own = Engine::Ref<Engine::AudioClip>(Engine::AudioClip::Create("own", 1));
    source->SetClip(own);
    _vfx->SetAudioSource(source);
    _vfx->Play();
    EXPECT_EQ(source->Clip(), own);
    EXPECT_TRUE(source->IsPlaying());

    std::vector<Engine::Ref<Engine::AudioClip>> clips;
    for (const char* name : {"a", "b", "c"}) {
        clips.emplace_back(Engine::AudioClip::Create(name, 1));
    }
    _vfx->SetCustomClips(clips);
    // The scripted draw of 2 selects the third clip, which makes the random choice repeatable.
    Engine::Testing::ScriptedRandom::Install()->Ints({2});
    _vfx->Play();
    EXPECT_EQ(source->Clip(), clips[2]);
}

TEST_F(VfxTest, TheStartColourReachesEveryActiveSystemBelow) {
    auto hidden = Engine::SceneObject::Create("hidden", _object->Transform());
    auto hiddenSystem = hidden->AddComponent<Engine::ParticleSystem>();
    // An inactive child is passed over, so its system keeps the white it started with.
    hidden->SetActive(false);
    _vfx->SetStartedColorRecurcively(Engine::Color::Red());
    EXPECT_EQ(_vfx->MainSystem()->StartColor(), Engine::Color::Red());
    EXPECT_EQ(_child->StartColor(), Engine::Color::Red());
    EXPECT_EQ(hiddenSystem->StartColor(), Engine::Color::White());
}

TEST_F(VfxTest, TheEffectMovesWithABodysVelocityForOneLifetimeUntilDestroyed) {
    auto body = Engine::SceneObject::Create("arrow")->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetVelocity({2, 0, 0});
    _vfx->ApplyVelocityFrom(Engine::Ref<Engine::Rigidbody>());  // nothing
    _vfx->ApplyVelocityFrom(body);
    StepFrames(5);
    // The start at 0 plus a velocity of 2 for a lifetime of 1 s ends at x = 2.
    EXPECT_EQ(_object->Transform().Position(), Engine::Vector3(2, 0, 0));

    // The second move heads from x = 2 to x = 4 and is cut short on the way.
    _vfx->ApplyVelocityFrom(body);
    StepFrame(0.25f);
    // Destroys the component alone; the object stays, so its position can still be read.
    Engine::Object::Destroy(_vfx.Get());
    StepFrame(0.25f);  // the destroy takes effect at the end of the frame
    const Engine::Vector3 stopped = _object->Transform().Position();
    EXPECT_LT(stopped.x, 4);
    // Enough further frames for a surviving tween to show itself by moving the object.
    StepFrames(4);
    EXPECT_EQ(_object->Transform().Position(), stopped);
}

}  // namespace
}  // namespace Loomwork
