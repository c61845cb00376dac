#include "platform/engine/find_objects.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Engine {
namespace {

class Marker : public Behaviour {};

class LoudMarker : public Marker {};

class Plain : public Behaviour {};

class Lonely : public Behaviour {};

// Every live `T` in the order of a walk of the scenes, object by object: what the searches by
// type must give.
template <class T>
std::vector<Ref<T>> Walked(FindObjectsInactive inactive) {
    std::vector<Ref<T>> found;
    Detail::FindComponent(
        [&found](const Component& component) {
            if (const auto* each = dynamic_cast<const T*>(&component);
                each != nullptr && !component.IsDestroyed()) {
                found.push_back(Ref<T>::From(const_cast<T*>(each)));
            }
            return false;
        },
        inactive);
    return found;
}

class FindObjectsTest : public ::testing::Test, protected Testing::SceneTest {};

TEST_F(FindObjectsTest, FindsComponentsOfActiveObjectsInLoadedAndKeptScenes) {
    EXPECT_FALSE(FindAnyObjectByType<Marker>().IsSet());

    auto inactive = SceneObject::Create("Inactive");
    inactive->AddComponent<Marker>();
    inactive->SetActive(false);
    auto parent = SceneObject::Create("Parent");
    auto child = SceneObject::Create("Child");
    child->Transform().SetParent(&parent->Transform());
    auto nested = child->AddComponent<Marker>();
    parent->SetActive(false);
    EXPECT_FALSE(FindAnyObjectByType<Marker>().IsSet());

    parent->SetActive(true);
    nested->SetEnabled(false);  // a disabled behaviour on an active object is found
    EXPECT_EQ(FindAnyObjectByType<Marker>(), nested);
    EXPECT_EQ(FindAnyObjectByType<Behaviour>(), nested);

    Object::Destroy(parent.Get());
    auto kept = SceneObject::Create("Kept");
    auto keptMarker = kept->AddComponent<Marker>();
    Object::DontDestroyOnLoad(kept.Get());
    StepFrame();
    EXPECT_EQ(FindAnyObjectByType<Marker>(), keptMarker);
}

// The searches remember per concrete type whether it is the wanted type: each wanted type keeps
// its own answers, and a type first met in another search is still judged by its own bases.
TEST_F(FindObjectsTest, EachSearchJudgesEveryConcreteTypeByItsOwnBases) {
    auto object = SceneObject::Create("Object");
    auto plain = object->AddComponent<Plain>();
    EXPECT_TRUE(FindObjectsByType<Marker>().empty());
    EXPECT_TRUE(FindObjectsByType<LoudMarker>().empty());

    auto marker = object->AddComponent<Marker>();
    auto loud = object->AddComponent<LoudMarker>();
    EXPECT_EQ(FindObjectsByType<LoudMarker>(), std::vector<Ref<LoudMarker>>{loud});
    EXPECT_EQ(FindObjectsByType<Marker>(), (std::vector<Ref<Marker>>{marker, loud}));
    EXPECT_EQ(FindObjectsByType<Plain>(), std::vector<Ref<Plain>>{plain});
    EXPECT_EQ(FindObjectsByType<Behaviour>().size(), 3u);

    // A second object of a type already judged gets the same answer; a destroyed one none.
    auto other = SceneObject::Create("Other")->AddComponent<LoudMarker>();
    EXPECT_EQ(FindObjectsByType<LoudMarker>().size(), 2u);
    Object::Destroy(loud.Get());
    StepFrame();
    EXPECT_EQ(FindObjectsByType<LoudMarker>(), std::vector<Ref<LoudMarker>>{other});
    EXPECT_EQ(FindAnyObjectByType<LoudMarker>(), other);
}

// The searches go by an index of the components of each type, yet give the order of a walk of the
// scenes: loaded scenes in order, then the kept objects; roots in order, each tree depth first,
// an object's components before its children's, after moves among siblings and parents.
TEST_F(FindObjectsTest, FindsInTheOrderOfAWalkOfTheScenes) {
    SceneManager::AddSceneToApplication("Second", [](Scene scene) {
        SceneObject::Create("SecondRoot", scene)->AddComponent<Marker>();
    });
    SceneManager::AddSceneToApplication(
        "Loading",
        [](Scene scene) { SceneObject::Create("LoadingRoot", scene)->AddComponent<Marker>(); }, 3);
    auto kept = SceneObject::Create("Kept");
    kept->AddComponent<LoudMarker>();
    Object::DontDestroyOnLoad(kept.Get());
    (void)SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);
    StepFrame();
    (void)SceneManager::LoadSceneAsync("Loading", LoadSceneMode::Additive);

    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < 12; ++i) {
        auto object = SceneObject::Create("Object" + std::to_string(i));
        if (i % 3 != 0) {
            object->Transform().SetParent(&objects[static_cast<std::size_t>(i / 2)]->Transform());
        }
        if (i % 2 == 0) {
            object->AddComponent<Marker>();
        }
        object->AddComponent<Plain>();
        if (i % 4 == 1) {
            object->AddComponent<LoudMarker>();
        }
        objects.push_back(object);
    }
    objects[5]->Transform().SetAsFirstSibling();
    objects[9]->Transform().SetParent(nullptr);
    objects[3]->Transform().SetAsFirstSibling();
    objects[4]->SetActive(false);
    Object::Destroy(objects[10].Get());
    StepFrame();

    for (const auto inactive : {FindObjectsInactive::Exclude, FindObjectsInactive::Include}) {
        EXPECT_EQ(FindObjectsByType<Marker>(inactive), Walked<Marker>(inactive));
        EXPECT_EQ(FindObjectsByType<Behaviour>(inactive), Walked<Behaviour>(inactive));
        EXPECT_EQ(FindAnyObjectByType<LoudMarker>(inactive), Walked<LoudMarker>(inactive).front());
    }
    // The inactive object's marker and its child's are found only with Include; the scene still
    // loading is not searched.
    const auto active = FindObjectsByType<Marker>();
    EXPECT_EQ(FindObjectsByType<Marker>(FindObjectsInactive::Include).size(), active.size() + 2);
    for (const auto& each : FindObjectsByType<Marker>(FindObjectsInactive::Include)) {
        EXPECT_NE(each->SceneObject()->Name(), "LoadingRoot");
    }
}

// A type whose components all went before any search of it is still found once it has one again.
TEST_F(FindObjectsTest, ATypeThatHadNoComponentLeftIsFoundWhenItHasOneAgain) {
    auto first = SceneObject::Create("First")->AddComponent<Lonely>();
    Object::Destroy(first.Get());
    StepFrame();
    EXPECT_TRUE(FindObjectsByType<Behaviour>().empty());

    auto second = SceneObject::Create("Second")->AddComponent<Lonely>();
    EXPECT_EQ(FindObjectsByType<Behaviour>(), std::vector<Ref<Behaviour>>{second});
    EXPECT_EQ(FindAnyObjectByType<Lonely>(), second);
}

}  // namespace
}  // namespace Engine
