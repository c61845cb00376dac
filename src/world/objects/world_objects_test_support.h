#pragma once

// For the tests of the world's pickups and objects: the production fixture (a save in memory,
// storages, collectors, manual frames) with the pickups' component types, recording world-object
// services, and a resource factory whose templates are made in code: a pickup with a kinematic
// body and a sphere collider, a model child whose renderer has a main and an outline material,
// and the landing motion a test asks for.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "production/production_test_support.h"
#include "world/location_services.h"
#include "world/objects/curved_drop_resource_behaviour.h"
#include "world/objects/resource.h"
#include "world/objects/resource_behaviour.h"
#include "world/objects/world_object_component_types.h"
#include "world/objects/world_object_services.h"

namespace Game::Testing {

class RecordingWorldObjectServices final : public WorldObjectServices {
public:
    // One line per request, in order: "no place", "cant collect", "collect Wood",
    // "stat TreasureDug 1", "ad ad_interstitial_dig_out_hole".
    std::vector<std::string> log;

    void InventoryHaveNoPlace() override { log.emplace_back("no place"); }

    void PlayCantCollect() override { log.emplace_back("cant collect"); }

    void PlayResourceCollect(ResourceType type) override {
        log.push_back("collect " + Runtime::EnumName(type));
    }

    void OnStatisticUpdated(const std::string& statistic, int value) override {
        log.push_back("stat " + statistic + " " + std::to_string(value));
    }

    void ShowInterstitial(const std::string& placement) override {
        log.push_back("ad " + placement);
    }
};

// A behaviour of no kind: the hero stand-in, or the object a test runs routines on.
class PlainBehaviour final : public Engine::Behaviour {};

// The level creates the given hero when it starts.
class HeroLocationServices final : public LocationServices {
public:
    explicit HeroLocationServices(Engine::Ref<Engine::Behaviour> hero) : _hero(std::move(hero)) {}

    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override {
        return _hero;
    }

private:
    Engine::Ref<Engine::Behaviour> _hero;
};

enum class TestMotion {
    None,
    Bounce,
    DropDown,
    Curved
};

class WorldObjectsTest : public ProductionTest {
protected:
    WorldObjectsTest() { Begin(); }

    ~WorldObjectsTest() override {
        WorldObjectServices::SetCurrent(nullptr);
        LocationServices::SetCurrent(nullptr);
    }

    void Restart() {
        ProductionTest::Restart();
        Begin();
    }

    // A template of `type` with the motion `motion` (also its alternative motion when
    // `alternative` is not None), under the inactive "Templates" object.
    Engine::Ref<Resource> AddTemplate(ResourceType type, TestMotion motion,
                                      TestMotion alternative = TestMotion::None) {
        auto object = Engine::SceneObject::Create(Runtime::EnumName(type) + "Pickup",
                                                  Templates()->Transform());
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
        auto templates = factory->Templates();
        templates.push_back(resource);
        factory->SetTemplates(std::move(templates));
        return resource;
    }

    // A level whose start created a hero at `position`; the hero's object is returned.
    Engine::Ref<Engine::SceneObject> StartLevelWithHero(const Engine::Vector3& position) {
        auto hero = Engine::SceneObject::Create("Hero");
        hero->Transform().SetPosition(position);
        return StartLevelWithHero(hero);
    }

    // A level whose start made `hero` its hero.
    Engine::Ref<Engine::SceneObject> StartLevelWithHero(Engine::Ref<Engine::SceneObject> hero) {
        LocationServices::SetCurrent(
            std::make_shared<HeroLocationServices>(hero->AddComponent<PlainBehaviour>()));
        NewLevel([](Location&) {});
        StepFrames(3, 0.05f);
        return hero;
    }

    // A walkable box of `size` whose top centre is `top`, built into a navigation mesh (Recast,
    // in tiles of 32 voxels as the level builds them).
    static void AddNavigationGround(const Engine::Vector3& top, const Engine::Vector3& size) {
        auto surface =
            Engine::SceneObject::Create("Surface")->AddComponent<Engine::NavMeshSurface>();
        surface->SetOverrideTileSize(true);
        surface->SetTileSize(32);
        auto ground = Engine::SceneObject::Create("Ground", surface->Transform());
        ground->Transform().SetPosition(top - Engine::Vector3{0, size.y / 2, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize(size);
        surface->BuildNavMesh();
    }

    Engine::Ref<ResourceFactory> factory;
    std::shared_ptr<RecordingWorldObjectServices> worldServices;

private:
    static Engine::Ref<ResourceBehaviour> AddMotion(Engine::SceneObject& object,
                                                    const Engine::Ref<Engine::SceneObject>& model,
                                                    TestMotion motion) {
        Engine::Ref<ResourceBehaviour> behaviour;
        switch (motion) {
        case TestMotion::None:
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

    Engine::Ref<Engine::SceneObject> Templates() {
        if (!_templates) {
            _templates = Engine::SceneObject::Create("Templates");
            _templates->SetActive(false);
        }
        return _templates;
    }

    void Begin() {
        RegisterWorldObjectComponentTypes();
        worldServices = std::make_shared<RecordingWorldObjectServices>();
        WorldObjectServices::SetCurrent(worldServices);
        factory = Engine::SceneObject::Create("Factories")->AddComponent<ResourceFactory>();
        _templates = {};
    }

    Engine::Ref<Engine::SceneObject> _templates;
};

}  // namespace Game::Testing
