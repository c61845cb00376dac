/*
 * Feeds scene and prefab JSON through parsing, loading, instantiation and capture, then inspects
 * the live objects that come out. Most checks lean on a small component whose Awake appends what
 * it sees to a static log, so one list shows which objects woke, in what order, and whether their
 * fields and references were set by then. Texts are written into the test's data folder when a
 * name is to be looked up there, or parsed directly when only the form matters. Scene loads and
 * queued destroys finish at the end of a frame, so tests step a frame before they look at either
 * result.
 */
#include "platform/engine/scene_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/math_test_support.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

// A component with a value, a handle to an object and one to another gate; its Awake writes
// what it sees.
class Gate : public Behaviour {
public:
    // The three fields cover the three kinds of value a file can give: a plain number, the id of
    // an object and the id of a component. Left out of a file they keep these defaults, which the
    // log shows as "0", "-" and "-".
    float width = 0;
    Ref<Engine::SceneObject> target;
    Ref<Gate> partner;

    // Lives as long as the process and is shared by every test, so the fixture's constructor
    // empties it. Tests that build gates by hand clear it again before the step they measure.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }

    // These names are the keys accepted under "fields" in the JSON, and the ones error messages
    // quote, so renaming one breaks the texts below.
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("width", &Gate::width),
                          Runtime::Field("target", &Gate::target),
                          Runtime::Field("partner", &Gate::partner)};
    }

protected:
    // One line for each gate that wakes: own name, width cut to a whole number, target's name,
    // name of the partner's object, with "-" for an empty handle. "West 4 Harbour East" is the
    // gate on West, width 4, aimed at Harbour and paired with the gate on East.
    void Awake() override {
        Log().push_back(SceneObject()->Name() + " " + std::to_string(static_cast<int>(width)) + " "
                        + (target ? target->Name() : "-") + " "
                        + (partner ? partner->SceneObject()->Name() : "-"));
    }
};
// The name that "type" gives in the files, and the one errors print, as in "partner: id 1 is no
// Test.Gate".
RUNTIME_TYPE_NAME(Gate, "Test.Gate")

}  // namespace

namespace scene_file_test {

// A gate whose registration compiles with it, as a game type's does, and that no list registers
// here.
class UnlistedGate : public Gate {};
RUNTIME_TYPE_NAME(UnlistedGate, "Test.UnlistedGate")
ENGINE_COMPONENT_TYPE_ELSEWHERE(UnlistedGate);
ENGINE_COMPONENT_TYPE(UnlistedGate)

}  // namespace scene_file_test

namespace {

using scene_file_test::UnlistedGate;

// A component without a field declaration. It may be listed with no "fields" key, while giving it
// fields is an error that the bad-file cases check.
class Marker : public Component {};
RUNTIME_TYPE_NAME(Marker, "Test.Marker")

// The folders first: setting them up resets the process, scene layer included.
class SceneFileTest : public ::testing::Test,
                      protected ScopedTestFolders,
                      public Testing::SceneTest {
protected:
    // Runs after the base classes are set up, so the registrations and the layer name come after
    // the process reset and are not lost to it. Layer 8 gets a name so that files can give the
    // same layer as 8 or as "Player".
    SceneFileTest() {
        ComponentTypes::Register<Gate>();
        ComponentTypes::Register<Marker>();
        Gate::Log().clear();
        Layers::SetName(8, "Player");
    }

    // Makes the folders first, since an ofstream does not create them. The stream is a temporary
    // that closes at the end of its statement, so the text is on disk before the caller loads it.
    void WriteFile(const std::string& relative, const std::string& text) {
        const auto path = Data() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Gives the first root of that name, or an empty handle when there is none. Children are not
    // searched.
    static Ref<SceneObject> Root(Scene scene, const std::string& name) {
        for (const auto& root : scene.GetRootSceneObjects()) {
            if (root->Name() == name) {
                return root;
            }
        }
        return {};
    }
};

// West's partner, 11, stands further down the file: handles may point forward, whereas "parent"
// must name an object above. The layer is given once by name and once by index, Stored is inactive
// with a gate of its own, and Buoy has nothing but a name, so that it takes the defaults and makes
// a second root.
constexpr const char* kHarbour = R"({"objects": [
    {"id": 1, "name": "Harbour", "tag": "Respawn", "layer": "Player",
     "position": {"x": 1, "y": 2, "z": 3}, "rotation": {"x": 0, "y": 90, "z": 0},
     "scale": {"x": 2, "y": 2, "z": 2}},
    {"id": 2, "name": "West", "parent": 1, "layer": 8,
     "components": [{"id": 10, "type": "Test.Gate",
                     "fields": {"width": 4, "target": 1, "partner": 11}}]},
    {"id": 3, "name": "East", "parent": 1, "position": {"x": 5, "y": 0, "z": 0},
     "components": [{"id": 11, "type": "Test.Gate", "fields": {"partner": 10}},
                    {"id": 12, "type": "Test.Marker"}]},
    {"id": 4, "name": "Stored", "parent": 3, "active": false,
     "components": [{"id": 13, "type": "Test.Gate"}]},
    {"id": 5, "name": "Buoy"}
]})";

// The load call only starts the load; the end of the stepped frame completes it, so the scene is
// looked up after that step.
TEST_F(SceneFileTest, TheSceneManagerLoadsSceneFilesByName) {
    WriteFile("scenes/Harbour.json", kHarbour);
    SceneManager::LoadSceneAsync("Harbour");
    StepFrame();
    const Scene scene = SceneManager::GetSceneByName("Harbour");
    ASSERT_TRUE(scene.IsLoaded());
    // Harbour and Buoy; the other three objects hang below Harbour.
    ASSERT_EQ(scene.RootCount(), 2);

    auto harbour = Root(scene, "Harbour");
    ASSERT_TRUE(harbour);
    EXPECT_TRUE(harbour->CompareTag("Respawn"));
    EXPECT_EQ(harbour->Layer(), 8);
    Testing::ExpectNear(harbour->Transform().LocalPosition(), {1, 2, 3}, "position");
    Testing::ExpectNear(harbour->Transform().LocalEulerAngles(), {0, 90, 0}, "rotation");
    Testing::ExpectNear(harbour->Transform().LocalScale(), {2, 2, 2}, "scale");
    ASSERT_EQ(harbour->Transform().ChildCount(), 2);
    // Children keep file order, so index 1 is East, listed after West.
    auto east = harbour->Transform().GetChild(1).SceneObject();
    EXPECT_EQ(east->Name(), "East");
    // East's local (5, 0, 0) is doubled by Harbour's scale to (10, 0, 0), turned 90 degrees about
    // y to (0, 0, -10), then moved by (1, 2, 3), which gives (1, 2, -7). A wrong order of scale,
    // turn and move would show here.
    Testing::ExpectNear(east->Transform().Position(), {1, 2, -7}, "world position");
    EXPECT_TRUE(east->GetComponent<Marker>());
    EXPECT_FALSE(east->Transform().GetChild(0).SceneObject()->ActiveSelf());

    // Awake saw the fields and references; the inactive object did not wake.
    EXPECT_THAT(Gate::Log(), ElementsAre("West 4 Harbour East", "East 0 - West"));
    // The handle must be the very component on East, not just one whose object has the right name,
    // which is all the log can tell.
    EXPECT_EQ(harbour->Transform().Find("West")->SceneObject()->GetComponent<Gate>()->partner,
              east->GetComponent<Gate>());

    // Both names are refused by the call itself, with no frame stepped.
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), Runtime::ArgumentException);
    EXPECT_THROW(SceneManager::LoadSceneAsync("../Harbour"), Runtime::ArgumentException);
}

// A pair of gates one unit up, each pointing at the other, the left one also at the root.
constexpr const char* kGates = R"({"objects": [
    {"id": 1, "name": "Gates", "position": {"x": 0, "y": 1, "z": 0}},
    {"id": 2, "name": "Left", "parent": 1,
     "components": [{"id": 3, "type": "Test.Gate", "fields": {"target": 1, "partner": 4}}]},
    {"id": 5, "name": "Right", "parent": 1,
     "components": [{"id": 4, "type": "Test.Gate", "fields": {"partner": 3}}]}]})";

// Ids are resolved afresh for each copy. Were they shared, the second copy's gates would point
// into the first and the loop over both copies would fail.
TEST_F(SceneFileTest, PrefabCopiesPointIntoThemselves) {
    WriteFile("prefabs/Gates.json", kGates);
    auto prefab = Prefab::Load("Gates");
    // Loading the same name again gives a result equal to the first.
    EXPECT_EQ(Prefab::Load("Gates"), prefab);
    auto holder = SceneObject::Create("Holder");
    holder->Transform().SetPosition({10, 0, 0});
    auto first = prefab->Instantiate(&holder->Transform());
    auto second = prefab->Instantiate();
    EXPECT_EQ(first->Transform().Parent(), &holder->Transform());
    // The holder stands at (10, 0, 0) and the prefab's root keeps its own (0, 1, 0) as a local
    // position, hence (10, 1, 0).
    Testing::ExpectNear(first->Transform().Position(), {10, 1, 0}, "local pose kept");
    EXPECT_EQ(second->Transform().Parent(), nullptr);
    for (const auto& copy : {first, second}) {
        auto left = copy->Transform().Find("Left")->SceneObject()->GetComponent<Gate>();
        auto right = copy->Transform().Find("Right")->SceneObject()->GetComponent<Gate>();
        EXPECT_EQ(left->target, copy);
        EXPECT_EQ(left->partner, right);
        EXPECT_EQ(right->partner, left);
    }
    EXPECT_NE(first, second);

    // Neither object has a parent, so the file has two roots. Loading already fails, before
    // anything is instantiated. ADD_FAILURE is reached only if nothing was thrown.
    WriteFile("prefabs/Pair.json", R"({"objects": [{"id": 1}, {"id": 2}]})");
    try {
        Prefab::Load("Pair");
        ADD_FAILURE();
    } catch (const Runtime::InvalidDataException& error) {
        EXPECT_EQ(error.Message(), "Pair.json: a prefab has one root object, not 2");
    }
}

// Bay has one copy under its own root with a scene object beneath it, and one inactive copy at the
// top whose prefab holds a further copy, so nesting is covered too.
TEST_F(SceneFileTest, ASceneHoldsCopiesOfPrefabsPlacedAndNamedByTheirEntries) {
    WriteFile("prefabs/Gates.json", kGates);
    WriteFile("prefabs/Pier.json", R"({"objects": [
        {"id": 1, "name": "Pier"}, {"id": 2, "parent": 1, "prefab": "Gates"}]})");
    WriteFile("scenes/Bay.json", R"({"objects": [
        {"id": 1, "name": "Bay"},
        {"id": 2, "name": "NorthGates", "parent": 1, "prefab": "Gates",
         "position": {"x": 4, "y": 0, "z": 0}},
        {"id": 3, "name": "Flag", "parent": 2,
         "components": [{"id": 4, "type": "Test.Gate", "fields": {"target": 2}}]},
        {"id": 5, "prefab": "Pier", "active": false}]})");
    SceneManager::LoadSceneAsync("Bay");
    StepFrame();
    const Scene scene = SceneManager::GetSceneByName("Bay");
    ASSERT_TRUE(scene.IsLoaded());

    const auto gates = Root(scene, "Bay")->Transform().Find("NorthGates");
    ASSERT_NE(gates, nullptr);
    // The entry's pose and name, the prefab's children; the scene's own child under the copy.
    Testing::ExpectNear(gates->Position(), {4, 0, 0}, "the entry's pose");
    // Left and Right come from the prefab, Flag from the scene file.
    EXPECT_EQ(gates->ChildCount(), 3);
    // Flag's target is id 2, the entry that stands for the copy. Such an id resolves to the copy's
    // root object, so a scene can point at a prefab it places.
    EXPECT_EQ(gates->Find("Flag")->SceneObject()->GetComponent<Gate>()->target,
              gates->SceneObject());
    // Everything woke once the whole scene was made, the inactive copy's gates not at all.
    EXPECT_THAT(Gate::Log(),
                ElementsAre("Left 0 NorthGates Right", "Right 0 - Left", "Flag 0 NorthGates -"));
    // The entry has no name, so the copy keeps the prefab's own, "Pier". The same holds for
    // "Gates" nested inside it.
    const auto pier = Root(scene, "Pier");
    ASSERT_TRUE(pier);
    EXPECT_FALSE(pier->ActiveSelf());
    EXPECT_NE(pier->Transform().Find("Gates"), nullptr);

    // Loop contains a copy of itself, so expanding it would never end without the nesting limit.
    // Parsing Knot succeeds because copies are expanded only on instantiation, which is where the
    // error comes from.
    WriteFile("prefabs/Loop.json", R"({"objects": [{"id": 1}, {"id": 2, "parent": 1,
        "prefab": "Loop"}]})");
    const auto knot =
        SceneFile::Parse("Knot.json", R"({"objects": [{"id": 1, "prefab": "Loop"}]})");
    EXPECT_THROW(knot->Instantiate(scene, nullptr), Runtime::InvalidDataException);
    // Objects of a failed instantiation go with the end-of-frame destroys, so the roots are
    // counted after a step: still Bay and Pier.
    StepFrame();
    EXPECT_EQ(scene.RootCount(), 2) << "a failed copy leaves nothing behind";
    try {
        // Refused while parsing, without instantiating. The entry gives no name, so the message
        // uses the default, "GameObject".
        SceneFile::Parse("Odd.json", R"({"objects": [{"id": 1, "prefab": "Gates",
            "components": [{"id": 2, "type": "Test.Marker"}]}]})");
        ADD_FAILURE();
    } catch (const Runtime::InvalidDataException& error) {
        EXPECT_EQ(error.Message(), "Odd.json: object 'GameObject' (id 1): components: a prefab's "
                                   "copy has the prefab's components");
    }
}

// The handles run up the tree (target to Root), down it (partner to Stored's gate) and out of it
// (to Outside), which are the cases a capture must tell apart.
TEST_F(SceneFileTest, ACapturedLiveTreeCopiesWithReferencesIntoTheCopy) {
    auto outside = SceneObject::Create("Outside");
    auto root = SceneObject::Create("Root");
    root->SetTag("Respawn");
    root->Transform().SetLocalRotation(Quaternion::Euler({0, 30, 0}));
    auto left = SceneObject::Create("Left", root->Transform());
    left->SetLayer(8);
    auto stored = SceneObject::Create("Stored", left->Transform());
    stored->SetActive(false);
    auto gate = left->AddComponent<Gate>();
    gate->width = 4;
    gate->target = root;
    gate->partner = stored->AddComponent<Gate>();
    gate->partner->target = outside;
    // Drops whatever was logged while the original was built, leaving only what the copy logs.
    Gate::Log().clear();

    // A captured tree has exactly one root, so front() is the copy of Root. The captured data is a
    // temporary and is released after this statement, while the copy lives on in the scene.
    auto copy = SceneFile::Capture(*root)->Instantiate(root->Scene(), nullptr).front();
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->Tag(), "Respawn");
    EXPECT_EQ(copy->Transform().LocalRotation(), root->Transform().LocalRotation());
    auto copiedLeft = copy->Transform().Find("Left")->SceneObject();
    auto copiedStored = copiedLeft->Transform().Find("Stored")->SceneObject();
    EXPECT_EQ(copiedLeft->Layer(), 8);
    EXPECT_FALSE(copiedStored->ActiveSelf());
    auto copiedGate = copiedLeft->GetComponent<Gate>();
    EXPECT_EQ(copiedGate->width, 4);
    EXPECT_EQ(copiedGate->target, copy);
    EXPECT_EQ(copiedGate->partner, copiedStored->GetComponent<Gate>());
    EXPECT_EQ(copiedGate->partner->target, outside);  // outside the tree: the same object
    EXPECT_THAT(Gate::Log(), ElementsAre("Left 4 Root Stored"));  // the inactive one sleeps

    class Unregistered : public Component {};

    // The added component sits on the inactive Stored, so this also shows that a capture reaches
    // inactive objects. The same Root was captured without error above.
    stored->AddComponent<Unregistered>();
    EXPECT_THROW(SceneFile::Capture(*root), Runtime::InvalidOperationException);
}

// Handles keep their objects alive; destroyed gates that point at each other and at their own
// objects must still be freed, whether destroyed in a frame or dropped by a process reset, and
// whether or not this program registers their type for files.
TEST_F(SceneFileTest, DestroyedObjectsThatPointAtEachOtherAreFreed) {
    std::vector<std::weak_ptr<Object>> watched;
    // Builds two gates that hold each other and both hold West. The local handles end with the
    // call, so afterwards only the scene, the gates' own handles and the returned one keep the
    // objects alive. The weak pointers watch all four without adding an owner.
    auto pair = [&]<class T>(std::type_identity<T>) {
        auto west = SceneObject::Create("West");
        auto east = SceneObject::Create("East", west->Transform());
        auto a = west->AddComponent<T>();
        auto b = east->AddComponent<T>();
        a->partner = b;
        b->partner = a;
        a->target = west;
        b->target = west;
        watched = {west.Shared(), east.Shared(), a.Shared(), b.Shared()};
        return west;
    };
    auto expired = [&] {
        return std::all_of(watched.begin(), watched.end(),
                           [](const auto& each) { return each.expired(); });
    };

    // The returned handle is a temporary that ends with this statement. By the time the frame's
    // destroys run, only the cycle itself could keep the objects alive.
    Object::Destroy(pair(std::type_identity<Gate>{}).Get());
    StepFrame();
    EXPECT_TRUE(expired());

    // Nothing is destroyed here: the objects are still live in the scene when the restart drops
    // them.
    pair(std::type_identity<Gate>{});
    Restart();
    EXPECT_TRUE(expired());

    // This type inherits the same handles, but the fixture does not register it, so its cycle must
    // be broken without the registry's help.
    Object::Destroy(pair(std::type_identity<UnlistedGate>{}).Get());
    StepFrame();
    EXPECT_TRUE(expired()) << "destroyed, unregistered";

    pair(std::type_identity<UnlistedGate>{});
    Restart();
    EXPECT_TRUE(expired()) << "dropped, unregistered";
}

TEST_F(SceneFileTest, ABadFileNamesTheFileTheObjectAndTheField) {
    struct Case {
        const char* text;
        const char* message;
    };

    // Errors name an object by its index until its id is known, then by name and id. The first
    // text is 13 bytes long, so byte 14 is where the parser ran out of input. In the parent case
    // id 2 does exist, but below the object that names it, which is refused just like a missing
    // one.
    const Case cases[] = {
        {R"({"objects": [)", "Bad.json: invalid JSON at byte 14"},
        {R"({"things": []})", "Bad.json: objects: expected an array of objects"},
        {R"({"objects": [{"name": "Rock"}]})",
         "Bad.json: objects[0]: id: expected a positive whole number"},
        {R"({"objects": [{"id": 1, "name": "Rock"}, {"id": 1, "name": "Stone"}]})",
         "Bad.json: object 'Stone' (id 1): id 1 is used twice"},
        {R"({"objects": [{"id": 1, "name": "Rock", "parent": 2}, {"id": 2}]})",
         "Bad.json: object 'Rock' (id 1): parent: 2 is the id of no object above this one"},
        {R"({"objects": [{"id": 1, "name": "Rock", "layer": "Lava"}]})",
         "Bad.json: object 'Rock' (id 1): layer: no layer is named \"Lava\""},
        {R"({"objects": [{"id": 1, "name": "Rock", "position": {"x": "far"}}]})",
         "Bad.json: object 'Rock' (id 1): position.x: expected double, got string"},
        {R"({"objects": [{"id": 1, "name": "Rock", "components": [{"id": 2, "type": "Test.Rock"}]}]})",
         "Bad.json: object 'Rock' (id 1): components[0]: type: \"Test.Rock\" is no registered "
         "component type"},
        {R"({"objects": [{"id": 1, "name": "Rock", "components": [
             {"id": 2, "type": "Test.Marker", "fields": {"size": 1}}]}]})",
         "Bad.json: object 'Rock' (id 1): components[0]: fields: Test.Marker has no fields"},
        {R"({"objects": [{"id": 1, "name": "Rock", "components": [
             {"id": 2, "type": "Test.Gate", "fields": {"width": "wide"}}]}]})",
         "Bad.json: object 'Rock' (id 1): components[0] Test.Gate: width: expected double, got "
         "string"},
        {R"({"objects": [{"id": 1, "name": "Rock", "components": [
             {"id": 2, "type": "Test.Gate", "fields": {"target": 9}}]}]})",
         "Bad.json: object 'Rock' (id 1): components[0] Test.Gate: target: no object or "
         "component of the file has id 9"},
        {R"({"objects": [{"id": 1, "name": "Rock", "components": [
             {"id": 2, "type": "Test.Gate", "fields": {"partner": 1}}]}]})",
         "Bad.json: object 'Rock' (id 1): components[0] Test.Gate: partner: id 1 is no Test.Gate"},
    };
    // Parse and Instantiate share one try, since form errors come from the first and errors in
    // component fields from the second; the message has to be the same kind either way.
    for (const Case& c : cases) {
        try {
            SceneFile::Parse("Bad.json", c.text)
                ->Instantiate(SceneManager::GetActiveScene(), nullptr);
            ADD_FAILURE() << c.text;
        } catch (const Runtime::InvalidDataException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    // What a failed instantiation made goes at the end of the frame, without having woken.
    StepFrame();
    // Some cases fail only after Rock was created, so a zero here proves those objects were
    // removed, and the empty log proves that no gate among them woke.
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0);
    EXPECT_TRUE(Gate::Log().empty());
}

}  // namespace
}  // namespace Engine
