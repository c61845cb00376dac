#pragma once

// For the factory tests: a fresh scene layer with the tween engine, templates kept under an
// inactive holder (as prefabs are), and factories on an object of their own.

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"

namespace FactoryTesting {

class FactoryTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    FactoryTest();
    ~FactoryTest() override;

    // A template: an active object with a `T` under the inactive holder, at `position`.
    template <class T>
    Engine::Ref<T> Template(const std::string& name, const Engine::Vector3& position = {}) {
        Engine::ComponentTypes::Register<T>();
        auto object = Engine::SceneObject::Create(name, _templates->Transform());
        object->Transform().SetLocalPosition(position);
        return object->AddComponent<T>();
    }

    // A factory on an active object of its own, configured by `setUp` before it wakes.
    template <class T, class SetUp>
    Engine::Ref<T> AddFactory(const std::string& name, const SetUp& setUp) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto factory = object->AddComponent<T>();
        setUp(*factory);
        object->SetActive(true);
        return factory;
    }

    Engine::Ref<Engine::SceneObject> _templates;
};

}  // namespace FactoryTesting
