#pragma once

// For the tests of the upgrade zones: the upgrade screens' fixture plus a hero that walks
// along the x axis into a zone of radius 2 at x 10, the upgrade button's factory and a
// construction view factory with one template (Factory1, its forward mark a child).

#include <string>

#include "buildings/upgrade_test_support.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace Game {
class ResourceCollector;
}

namespace Game::Testing {

class UpgradeZonesTest : public UpgradeScreensTest {
protected:
    UpgradeZonesTest();

    ~UpgradeZonesTest() override;

    // The upgrade screens' fixture with `settings`, the factories and the hero far away.
    void StartZones(const std::string& settings = kUpgradeSettings);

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

    void Walk(float x);

    Engine::Ref<ResourceCollector> collector;
};

}  // namespace Game::Testing
