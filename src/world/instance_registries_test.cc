/*
 * Checks the registry bases through small component types, reading the lists back as scene object
 * names so that a failure shows both membership and order. Components are added to active scene
 * objects and so join on being added; the tests then switch them off and on, destroy them or
 * detach them from their zone, and look at the lists again. Destroy is followed by StepFrame
 * before the lists are read, since an instance leaves through its OnDisable. The lists are shared
 * by the whole process, so a list still holds what earlier steps of the same test left in it.
 */
#include "world/instance_registries.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "world/zone.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GrassPatch : public MultiInstanceBehaviour<GrassPatch> {};

class NamedPoint : public TypedInstanceBehaviour<std::string, NamedPoint> {
public:
    explicit NamedPoint(std::string name) : _name(std::move(name)) {}

    std::string Type() const override { return _name; }

private:
    std::string _name;
};

// Its key starts as 0, the value-initialized int, so an instance enabled before SetType joins the
// list of key 0.
class AnimalPoint : public TypedMultyInstanceBehaviour<int, AnimalPoint> {};

// Counts its enable hooks: "again" from the second enable on, "instant" on every enable.
class Tree : public ZoneElement<Tree> {
public:
    int again = 0;
    int instant = 0;

protected:
    void OnEnableAgain() override { ++again; }

    void OnInstantEnable() override { ++instant; }
};

// Takes both the vectors and the ordered sets, as it only iterates, and keeps their order.
std::vector<std::string> NamesOf(const auto& instances) {
    std::vector<std::string> names;
    for (const auto* instance : instances) {
        names.push_back(instance->SceneObject()->Name());
    }
    return names;
}

class InstanceRegistriesTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    template <class T, class... Args>
    static Engine::Ref<T> Add(const std::string& name, Args&&... args) {
        return Engine::SceneObject::Create(name)->AddComponent<T>(std::forward<Args>(args)...);
    }
};

TEST_F(InstanceRegistriesTest, RegistriesHoldTheEnabledInstancesInOrderOfEnabling) {
    auto first = Add<GrassPatch>("First");
    auto second = Add<GrassPatch>("Second");
    EXPECT_THAT(NamesOf(GrassPatch::GetInstances()), ElementsAre("First", "Second"));
    // Enabling again appends at the end, so the instance loses its old place: First, Second
    // becomes Second, then Second, First.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_THAT(NamesOf(GrassPatch::GetInstances()), ElementsAre("Second", "First"));
    Engine::Object::Destroy(second->SceneObject().Get());
    StepFrame();
    EXPECT_THAT(NamesOf(GrassPatch::GetInstances()), ElementsAre("First"));

    Restart();  // the next run starts with empty registries
    EXPECT_THAT(GrassPatch::GetInstances(), IsEmpty());
}

TEST_F(InstanceRegistriesTest, GetInstanceGivesTheFirstEnabledOfAKey) {
    auto early = Add<NamedPoint>("Early", "Arrival");
    auto late = Add<NamedPoint>("Late", "Arrival");
    Add<NamedPoint>("Beach", "Beach");
    EXPECT_EQ(NamedPoint::GetInstance("Arrival"), early.Get());
    // Only enabled instances are searched, so the key passes to the next one that shares it.
    early->SetEnabled(false);
    EXPECT_EQ(NamedPoint::GetInstance("Arrival"), late.Get());
    EXPECT_EQ(NamedPoint::GetInstance("Cave"), nullptr);
    // The count covers every key: Late and Beach remain.
    EXPECT_EQ(NamedPoint::GetInstances().size(), 2u);
}

TEST_F(InstanceRegistriesTest, KeyedListsAreCreatedEmptyForNewKeys) {
    auto cow = Add<AnimalPoint>("Cow");
    // The key changes only while the instance is disabled: OnDisable searches the list of the
    // current key, so a change in between would leave the pointer in the list of the old one.
    cow->SetEnabled(false);
    cow->SetType(3);
    cow->SetEnabled(true);
    EXPECT_THAT(NamesOf(AnimalPoint::GetInstances(3)), ElementsAre("Cow"));
    EXPECT_THAT(AnimalPoint::GetInstances(0), IsEmpty());
    // Key 0 kept its list, emptied when Cow left; the list of key 7 is made by this very lookup.
    EXPECT_THAT(AnimalPoint::GetInstances(7), IsEmpty());
}

TEST_F(InstanceRegistriesTest, ZoneElementsJoinTheNearestZoneAbove) {
    auto meadow = Add<Zone>("Meadow");
    auto grove = Engine::SceneObject::Create("Grove");
    // The parent is set before the Tree is added, because the instance asks for its zone once, in
    // OnEnable.
    grove->Transform().SetParent(&meadow->Transform(), false);
    auto oak = grove->AddComponent<Tree>();
    auto lone = Add<Tree>("Lone");  // in no zone
    EXPECT_EQ(oak->Zone(), meadow);
    EXPECT_FALSE(lone->Zone());
    EXPECT_THAT(NamesOf(Tree::GetInstances(meadow.Get())), ElementsAre("Grove"));
    EXPECT_THAT(NamesOf(Tree::GetInstances()), ElementsAre("Grove", "Lone"));
    EXPECT_TRUE(meadow->Active());

    auto id = grove->AddComponent<EntityId>();
    id->SetId("Oak_1");
    oak->SetEntityId(id);
    EXPECT_EQ(oak->Id(), "Oak_1");
    EXPECT_EQ(lone->Id(), "");  // no entity id

    // Being added counted as the first enable, which is instant but not yet "again".
    EXPECT_EQ(oak->instant, 1);
    EXPECT_EQ(oak->again, 0);
    oak->SetEnabled(false);
    oak->SetEnabled(true);
    EXPECT_EQ(oak->instant, 2);
    EXPECT_EQ(oak->again, 1);
}

TEST_F(InstanceRegistriesTest, AnElementLeavesTheSetOfAZoneDestroyedBeforeIt) {
    auto meadow = Add<Zone>("Meadow");
    auto oak = Engine::SceneObject::Create("Oak");
    oak->Transform().SetParent(&meadow->Transform(), false);
    auto tree = oak->AddComponent<Tree>();
    oak->Transform().SetParent(nullptr);  // the zone goes first, as in a scene unload
    Engine::Object::Destroy(meadow->SceneObject().Get());
    StepFrame();
    ASSERT_FALSE(meadow);
    // The reference tests false, yet Get still yields the address the set is filed under. The
    // lookup only compares that address and never reads through it.
    EXPECT_THAT(NamesOf(Tree::GetInstances(meadow.Get())), ElementsAre("Oak"));

    Engine::Object::Destroy(oak.Get());
    StepFrame();
    EXPECT_THAT(Tree::GetInstances(meadow.Get()), IsEmpty());
    EXPECT_THAT(Tree::GetInstances(), IsEmpty());

    // A zone that comes back is looked up again.
    auto field = Add<Zone>("Field");
    auto birch = Engine::SceneObject::Create("Birch");
    birch->Transform().SetParent(&field->Transform(), false);
    EXPECT_EQ(birch->AddComponent<Tree>()->Zone(), field);
}

}  // namespace
}  // namespace Game
