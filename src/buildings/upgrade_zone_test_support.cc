/*
 * Builds the world the zone tests run in on top of the upgrade screens' fixture. StartZones makes
 * a button and a construction view as templates, hands each to its factory and creates the hero
 * last; Walk then moves that hero and lets frames pass so that zones can react. StartZones must
 * run before Walk, which uses the collector it sets.
 */
#include "buildings/upgrade_zone_test_support.h"

#include "buildings/upgrade_control_button.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/ui/canvas_group.h"
#include "production/resource_collector.h"

namespace Game::Testing {

UpgradeZonesTest::UpgradeZonesTest() = default;

UpgradeZonesTest::~UpgradeZonesTest() = default;

void UpgradeZonesTest::StartZones(const std::string& settings) {
    StartUpgrades(settings);
    Engine::Physics::RegisterComponentTypes();
    auto templates = Engine::SceneObject::Create("Templates");
    // Everything created under this parent stays inactive in the hierarchy; the two factories sit
    // on objects outside it.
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
    // Scale and rotation differ from the defaults, so a view that keeps the template's transform
    // can be told from one that resets it.
    viewObject->Transform().SetLocalScale({3, 3, 3});
    viewObject->Transform().SetLocalEulerAngles({0, 90, 0});
    auto view = viewObject->AddComponent<BuildingUpgradeView>();
    view->SetType(BuildingUpgradeViewType::Factory1);
    view->SetForward(Engine::SceneObject::Create("Forward", viewObject->Transform()));
    Engine::SceneObject::Create("Views")->AddComponent<BuildingUpgradeViewFactory>()->SetTemplates(
        {view});

    collector = CreateZoneWalker();
}

void UpgradeZonesTest::Walk(float x) {
    // The hero jumps there without passing the points between: going from 0 to 20 never touches a
    // zone spanning 8 to 12.
    collector->Transform().SetPosition({x, 0, 0});
    StepFrames(3, 0.2f);
}

}  // namespace Game::Testing
