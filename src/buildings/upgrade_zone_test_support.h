#pragma once

// For the tests of the upgrade zones: the upgrade screens' fixture plus a hero that walks
// along the x axis into a zone of radius 2 at x 10, the upgrade button's factory and a
// construction view factory with one template (Factory1, its forward mark a child).

#include <string>

#include "buildings/upgrade_control_button.h"
#include "buildings/upgrade_test_support.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "production/resource_collector.h"

namespace Game::Testing {

class UpgradeZonesTest : public UpgradeScreensTest {
protected:
    // The upgrade screens' fixture with `settings`, the factories and the hero far away.
    void StartZones(const std::string& settings = kUpgradeSettings) {
        StartUpgrades(settings);
        Engine::Physics::RegisterComponentTypes();
        auto templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        auto object = Engine::SceneObject::Create("UpgradeButton", templates->Transform());
        object->AddComponent<Engine::UI::RectTransform>();
        auto root = Engine::SceneObject::Create("Root", object->Transform());
        root->AddComponent<Engine::UI::RectTransform>();
        auto button = object->AddComponent<UpgradeControlButton>();
        button->SetParts(root->AddComponent<Engine::UI::CanvasGroup>(),
                         object->AddComponent<Engine::UI::Button>());
        button->SetUpgradingIcon(Engine::SceneObject::Create("Upgrading", object->Transform()));
        Engine::SceneObject::Create("Buttons")
            ->AddComponent<UpgradeControlButtonFactory>()
            ->SetTemplate(button);

        auto viewObject = Engine::SceneObject::Create("Scaffold", templates->Transform());
        viewObject->Transform().SetLocalScale({3, 3, 3});
        viewObject->Transform().SetLocalEulerAngles({0, 90, 0});
        auto view = viewObject->AddComponent<BuildingUpgradeView>();
        view->SetType(BuildingUpgradeViewType::Factory1);
        view->SetForward(Engine::SceneObject::Create("Forward", viewObject->Transform()));
        Engine::SceneObject::Create("Views")
            ->AddComponent<BuildingUpgradeViewFactory>()
            ->SetTemplates({view});

        auto hero = Engine::SceneObject::Create("Hero");
        hero->Transform().SetPosition({-10, 0, 0});
        hero->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        hero->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        collector = hero->AddComponent<ResourceCollector>();
        collector->SetId("Player");
    }

    // A zone at x 10, inactive until the test has set it up.
    template <class T>
    Engine::Ref<T> NewZone(const std::string& name) {
        auto zone = Engine::SceneObject::Create(name);
        zone->SetActive(false);
        zone->Transform().SetPosition({10, 0, 0});
        auto sphere = zone->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(2);
        return zone->template AddComponent<T>();
    }

    void Walk(float x) {
        collector->Transform().SetPosition({x, 0, 0});
        StepFrames(3, 0.2f);
    }

    Engine::Ref<ResourceCollector> collector;
};

}  // namespace Game::Testing
