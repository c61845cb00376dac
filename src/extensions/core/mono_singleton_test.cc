/*
 * Follows singleton components through scene objects: the first to wake registers, a second logs
 * an error and loses its object at the end of the frame, and a destroyed one leaves room for the
 * next. Jukebox counts its Awake runs, and Radio shows that each type has its own slot.
 */
#include "extensions/core/mono_singleton.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"

namespace Tarn {
namespace {

class Jukebox : public MonoSingleton<Jukebox> {
public:
    int awakeCalls = 0;

protected:
    void Awake() override {
        // The base registers this component or marks the duplicate's object for destruction, and
        // returns normally in both cases, so the count goes up either way.
        MonoSingleton::Awake();
        ++awakeCalls;  // the rest of the set-up runs on a duplicate too
    }
};

class Radio : public MonoSingleton<Radio> {};

class MonoSingletonTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(MonoSingletonTest, TheFirstComponentRegistersAndSurvivesSceneLoadsAndDuplicatesGo) {
    Runtime::ConsoleCapture console;
    EXPECT_FALSE(MonoSingleton<Jukebox>::IsReady());
    auto first = Engine::SceneObject::Create("Audio")->AddComponent<Jukebox>();
    auto radio = Engine::SceneObject::Create("Tuner")->AddComponent<Radio>();
    EXPECT_EQ(Jukebox::Instance(), first);
    EXPECT_EQ(Radio::Instance(), radio);

    auto duplicateObject = Engine::SceneObject::Create("Audio (copy)");
    auto duplicate = duplicateObject->AddComponent<Jukebox>();
    EXPECT_EQ(duplicate->awakeCalls, 1);
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_EQ(console.Entries()[0].message,
              "Audio (copy) was Destroyed because it is a duplicate of Audio singleton of type T.");

    Engine::SceneManager::AddSceneToApplication("Island");
    (void)Engine::SceneManager::LoadSceneAsync("Island");
    // Destroy takes effect at the end of a frame, so the duplicate's object is checked only after
    // this step.
    StepFrame();
    EXPECT_TRUE(duplicateObject->IsDestroyed());
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_FALSE(radio->IsDestroyed());
    EXPECT_EQ(Jukebox::Instance(), first);
}

TEST_F(MonoSingletonTest, ADestroyedInstanceReadsAsAbsentAndTheNextOneTakesItsPlace) {
    auto first = Engine::SceneObject::Create("First")->AddComponent<Jukebox>();
    Engine::Object::Destroy(first->SceneObject().Get());
    StepFrame();
    // The slot is not reset here, but a handle to a destroyed component tests false, which lets
    // the next Awake register.
    EXPECT_FALSE(Jukebox::IsReady());
    EXPECT_FALSE(Jukebox::Instance().IsSet());

    auto second = Engine::SceneObject::Create("Second")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), second);
}

}  // namespace
}  // namespace Tarn
