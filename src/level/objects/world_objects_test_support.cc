/*
 * Replaces the world-object services with a recorder and builds in code the scene a pickup test
 * needs. Requests from the objects under test become text lines in a log or entries in lists, and
 * the callbacks of screens and recorded camera focuses are kept for the test to run.
 * WorldObjectsTest installs a recorder and a pickup factory when constructed and again after a
 * restart, so templates have to be added anew after a restart. The fixtures' destructors clear the
 * current services, which are shared state and would otherwise pass from one test to the next.
 */
#include "level/objects/world_objects_test_support.h"

#include <algorithm>

#include "level/objects/curved_drop_resource_behaviour.h"
#include "level/objects/fake_resource.h"
#include "level/objects/resource.h"
#include "level/objects/resource_behaviour.h"
#include "level/objects/world_object_component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/enum_traits.h"
#include "world/location.h"

namespace Game::Testing {

RecordingWorldObjectServices::RecordingWorldObjectServices() = default;

RecordingWorldObjectServices::~RecordingWorldObjectServices() = default;

void RecordingWorldObjectServices::InventoryHaveNoPlace() {
    log.emplace_back("no place");
}

void RecordingWorldObjectServices::PlayCantCollect() {
    log.emplace_back("cant collect");
}

void RecordingWorldObjectServices::PlayResourceCollect(ResourceType type) {
    // The line holds the enumerator's own text, so renaming a resource type changes what the tests
    // have to expect.
    log.push_back("collect " + Runtime::EnumName(type));
}

void RecordingWorldObjectServices::OnStatisticUpdated(const std::string& statistic, int value) {
    log.push_back("stat " + statistic + " " + std::to_string(value));
}

void RecordingWorldObjectServices::ShowInterstitial(const std::string& placement) {
    log.push_back("ad " + placement);
}

// The list is returned by value and stays filled, so two holes dug in one test report the same
// pickups. The position is ignored.
std::vector<Engine::Ref<IBaseResource>>
RecordingWorldObjectServices::DropHoleContents(const Engine::Vector3&,
                                               const std::string& placement) {
    log.push_back("hole drop " + placement);
    return holeDrops;
}

// Makes no enemy. The callback runs before this returns and gets an empty reference, so a caller's
// `created` handler has to cope with having no health component. With `disableDrop` the line reads
// "enemy Orc no drop".
void RecordingWorldObjectServices::CreateEnemy(
    AIEnemyType type, const Engine::Vector3&, const Engine::Quaternion&, bool disableDrop,
    std::function<void(Engine::Ref<CharacterHealth>)> created) {
    log.push_back("enemy " + Runtime::EnumName(type) + (disableDrop ? " no drop" : ""));
    if (created) {
        created({});
    }
}

void RecordingWorldObjectServices::FocusCamera(Engine::Transform& target, float delay,
                                               float focusTime, std::function<void()> arrived,
                                               std::function<void()> finished) {
    // A busy camera leaves the request to the base class and records nothing, so `focuses` lists
    // just the requests made while `cameraBusy` was false.
    if (cameraBusy) {
        WorldObjectServices::FocusCamera(target, delay, focusTime, std::move(arrived),
                                         std::move(finished));
        return;
    }
    // The entry keeps the target's address, not a reference that holds it, so the target must
    // still exist when a test looks at it.
    focuses.push_back({&target, delay, focusTime, std::move(arrived), std::move(finished)});
}

// Needs at least one recorded focus, since `back()` on an empty vector is undefined. The entry
// stays in the list afterwards.
void RecordingWorldObjectServices::CompleteFocus() {
    // A copy, because a callback may ask for another focus: that grows `focuses` and can move its
    // elements, which would leave a reference dangling. The copy also makes sure that `finished`
    // belongs to the same focus as `arrived`.
    Focus focus = focuses.back();
    if (focus.arrived) {
        focus.arrived();
    }
    if (focus.finished) {
        focus.finished();
    }
}

void RecordingWorldObjectServices::QueueCameraFocus(Engine::Transform& target, float delay,
                                                    float focusTime) {
    queuedFocuses.push_back({&target, delay, focusTime});
}

void RecordingWorldObjectServices::OpenMarkersScreen(
    std::shared_ptr<std::vector<Engine::Ref<Engine::SceneObject>>> targets, const void*,
    std::function<void(std::function<void()>)> shown) {
    ++markersOpened;
    // The vector is shared with the caller, so changes made to it later show here too. A second
    // opening replaces both the targets and the callback, while the counter goes on.
    markerTargets = std::move(targets);
    markersShown = std::move(shown);
}

// The button writes to its owner's log through a plain reference, so the recorder has to outlive
// the buttons it hands out.
RecordingWorldObjectServices::Button::Button(RecordingWorldObjectServices& owner, std::string name)
    : _owner(owner)
    , _name(std::move(name)) {}

RecordingWorldObjectServices::Button::~Button() = default;

void RecordingWorldObjectServices::Button::HideAndDestroy() {
    _owner.log.push_back("hide " + _name + " button");
}

std::shared_ptr<IWorldControlButton>
RecordingWorldObjectServices::CreateShipButton(ShipButton kind, TradePortOrderContainer&) {
    // Any kind other than Waiting is logged as "reward", so a new kind of ship button needs its
    // own name here.
    const std::string name = kind == ShipButton::Waiting ? "waiting" : "reward";
    log.push_back("show " + name + " button");
    return std::make_shared<Button>(*this, name);
}

void RecordingWorldObjectServices::OpenShipWaitingScreen(TradePortShipContainer&,
                                                         const std::string& owner,
                                                         std::function<void(bool)> closed) {
    log.push_back("waiting screen " + owner);
    // The screen counts as open until the test calls `waitingClosed` with the answer it wants.
    // There is one slot per screen, so a second opening drops the first callback.
    waitingClosed = std::move(closed);
}

void RecordingWorldObjectServices::OpenShipRewardScreen(TradePortShipContainer&,
                                                        std::function<void(bool)> closed) {
    log.push_back("reward screen");
    rewardClosed = std::move(closed);
}

void RecordingWorldObjectServices::OpenTradePortInfoScreen(std::function<void()> closed) {
    log.push_back("info screen");
    infoClosed = std::move(closed);
}

void RecordingWorldObjectServices::TrackTradePortTradeComplete(
    const TolerantEnumMap<ResourceType, int>&) {
    log.emplace_back("trade complete");
}

std::shared_ptr<IWorldControlButton>
RecordingWorldObjectServices::CreateFishLock(Engine::Transform&, int level) {
    log.push_back("show lock " + std::to_string(level));
    // The level appears just in the "show" line: a lock shown as "show lock 3" is later logged as
    // "hide lock button".
    return std::make_shared<Button>(*this, "lock");
}

void RecordingWorldObjectServices::PlayInBoatFeedback() {
    log.emplace_back("in boat feedback");
}

void RecordingWorldObjectServices::ShowUpgradeMessage(Engine::Transform& target, UpgradeType type,
                                                      int level) {
    log.push_back("message " + Runtime::EnumName(type) + " " + std::to_string(level) + " at "
                  + target.SceneObject()->Name());
}

void RecordingWorldObjectServices::HideMessage(Engine::Transform& target) {
    log.push_back("hide message at " + target.SceneObject()->Name());
}

std::vector<ResourceType> RecordingWorldObjectServices::PortTradeEventResources() {
    return eventResources;
}

// An empty `pastEventResources`, the default, makes this false for every type.
bool RecordingWorldObjectServices::IsPastEventResource(ResourceType type) {
    return std::find(pastEventResources.begin(), pastEventResources.end(), type)
           != pastEventResources.end();
}

// Null unless the test sets a source, which the test keeps owning.
IBuildingSkinsSource* RecordingWorldObjectServices::BuildingSkins() {
    return buildingSkins;
}

IEventPropsSource* RecordingWorldObjectServices::EventProps() {
    return eventProps;
}

PlainBehaviour::PlainBehaviour() = default;

PlainBehaviour::~PlainBehaviour() = default;

HeroLocationServices::HeroLocationServices(Engine::Ref<Engine::Behaviour> hero)
    : _hero(std::move(hero)) {}

HeroLocationServices::~HeroLocationServices() = default;

// Ignores the requested character type and hands out the same hero each time.
Engine::Ref<Engine::Behaviour> HeroLocationServices::CreatePlayerCharacter(PlayerCharacterType) {
    return _hero;
}

WorldObjectsTest::WorldObjectsTest() {
    Begin();
}

WorldObjectsTest::~WorldObjectsTest() {
    // Runs before the base fixture's destructor, so whatever that destroys finds no current
    // services rather than this test's.
    WorldObjectServices::SetCurrent(nullptr);
    LocationSetupServices::SetCurrent(nullptr);
}

// The base restarts first and Begin then sets up the new run. The recorder is replaced, so its log
// starts empty and pointers a test took to the old one no longer see new requests.
void WorldObjectsTest::Restart() {
    ProductionTest::Restart();
    Begin();
}

void WorldObjectsTest::AddXPFactory() {
    auto templates = Engine::SceneObject::Create("FakeTemplates");
    // Switched off before the template is made beneath it, so the template is at no moment active
    // in the scene.
    templates->SetActive(false);
    auto object = Engine::SceneObject::Create("XPPickup", templates->Transform());
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    auto xp = object->AddComponent<XPResource>();
    xp->SetType(FakeResourceType::XP);
    Engine::SceneObject::Create("FakeFactories")
        ->AddComponent<FakeResourceFactory>()
        ->SetTemplates({xp});
}

// Builds the whole pickup first and adds it to the factory's list last, so the factory is never
// given a half-configured template.
Engine::Ref<Resource> WorldObjectsTest::AddTemplate(ResourceType type, TestMotion motion,
                                                    TestMotion alternative) {
    auto object =
        Engine::SceneObject::Create(Runtime::EnumName(type) + "Pickup", Templates()->Transform());
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto collider = object->AddComponent<Engine::SphereCollider>();
    collider->SetRadius(0.2f);
    auto model = Engine::SceneObject::Create("Model", object->Transform());
    model->AddComponent<Engine::MeshFilter>();
    auto renderer = model->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials(
        {Engine::Material::Create("Wood"), Engine::Material::Create("Object_Stroke_Wood")});
    auto resource = object->AddComponent<Resource>();
    resource->SetType(type);
    resource->SetCollider(collider);
    resource->SetMeshRoot(model);
    resource->SetBehaviours(AddMotion(*object, model, motion),
                            AddMotion(*object, model, alternative));
    // A copy of the list is extended and set back, which keeps the earlier templates: a second
    // call leaves two. Nothing checks for a type that was already added.
    auto templates = factory->Templates();
    templates.push_back(resource);
    factory->SetTemplates(std::move(templates));
    return resource;
}

Engine::Ref<Engine::SceneObject>
WorldObjectsTest::StartLevelWithHero(const Engine::Vector3& position) {
    auto hero = Engine::SceneObject::Create("Hero");
    hero->Transform().SetPosition(position);
    return StartLevelWithHero(hero);
}

Engine::Ref<Engine::SceneObject>
WorldObjectsTest::StartLevelWithHero(Engine::Ref<Engine::SceneObject> hero) {
    // The services must be current before NewLevel, because the level asks them for its hero as it
    // starts. The added PlainBehaviour is there since they hand out a behaviour, not a scene
    // object.
    LocationSetupServices::SetCurrent(
        std::make_shared<HeroLocationServices>(hero->AddComponent<PlainBehaviour>()));
    NewLevel([](Location&) {});
    // Three steps of 0.05 bring the level to 0.15 before the test takes over.
    StepFrames(3, 0.05f);
    return hero;
}

void WorldObjectsTest::AddNavigationGround(const Engine::Vector3& top,
                                           const Engine::Vector3& size) {
    auto surface = Engine::SceneObject::Create("Surface")->AddComponent<Engine::NavMeshSurface>();
    surface->SetOverrideTileSize(true);
    surface->SetTileSize(32);
    auto ground = Engine::SceneObject::Create("Ground", surface->Transform());
    // The box is centred on its object, so it is lowered by half its height to bring its upper
    // face to `top`. With `top` at y 0 and a height of 1 the centre lies at -0.5.
    ground->Transform().SetPosition(top - Engine::Vector3{0, size.y / 2, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize(size);
    // Built last, once the ground and its collider exist beneath the surface; a mesh built earlier
    // would lack them.
    surface->BuildNavMesh();
}

Engine::Ref<ResourceBehaviour>
WorldObjectsTest::AddMotion(Engine::SceneObject& object,
                            const Engine::Ref<Engine::SceneObject>& model, TestMotion motion) {
    Engine::Ref<ResourceBehaviour> behaviour;
    switch (motion) {
    case TestMotion::None:
        // Returns before SetMesh, which would be called on an empty reference. For the same reason
        // a new TestMotion value needs a case of its own here.
        return {};
    case TestMotion::Bounce:
        behaviour = object.AddComponent<BounceResourceBehaviour>();
        break;
    case TestMotion::DropDown:
        behaviour = object.AddComponent<DropDownResourceBehaviour>();
        break;
    case TestMotion::Curved:
        behaviour = object.AddComponent<CurvedDropResourceBehaviour>();
        break;
    }
    behaviour->SetMesh(model);
    return behaviour;
}

// Made on first use, so a test without templates has no such object in its scene.
Engine::Ref<Engine::SceneObject> WorldObjectsTest::Templates() {
    if (!_templates) {
        _templates = Engine::SceneObject::Create("Templates");
        _templates->SetActive(false);
    }
    return _templates;
}

void WorldObjectsTest::Begin() {
    RegisterWorldObjectComponentTypes();
    worldServices = std::make_shared<RecordingWorldObjectServices>();
    WorldObjectServices::SetCurrent(worldServices);
    factory = Engine::SceneObject::Create("Factories")->AddComponent<ResourceFactory>();
    // Forgets the parent of the previous run, so that the next AddTemplate makes a new one.
    _templates = {};
}

WorldEmitterTest::WorldEmitterTest() {
    // The member's initializer has already made the recorder when this body runs, but the base
    // fixture was constructed before it was current.
    WorldObjectServices::SetCurrent(worldServices);
}

WorldEmitterTest::~WorldEmitterTest() {
    WorldObjectServices::SetCurrent(nullptr);
}

}  // namespace Game::Testing
