/*
 * Creates the floating upgrade button and the construction view through their scene factories, and
 * ends a zone's hold on a button. Both Create functions return an empty reference when the scene
 * has no factory, so callers must check the result. What a factory hands out is then set up for
 * its new place before it is returned.
 */
#include "buildings/upgrade_control_button.h"

#include "buildings/buildings_component_types.h"
#include "buildings/upgrade_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

// The icon is set before Initialize, so the button is ready when it is attached to its anchor.
Engine::Ref<UpgradeControlButton>
UpgradeControlButton::Create(Engine::Ref<Engine::SceneObject> anchor, const std::string& ownerId,
                             UpgradeType type) {
    const Engine::Ref<UpgradeControlButtonFactory>& factory =
        UpgradeControlButtonFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<UpgradeControlButton> button = factory->Create();
    if (button->_upgradingIcon) {
        const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
        // Set both ways, since a pooled button may still carry the icon state of its last use. The
        // state is read once, here; without a controller the icon is off.
        button->_upgradingIcon->SetActive(controller
                                          && controller->IsUpgradeInProgress(ownerId, type));
    }
    button->Initialize(std::move(anchor));
    return button;
}

// The listener goes first, so nothing raised while the tweens stop can reach the zone. The callers
// hide or destroy the button only afterwards, so whatever the hide starts is not killed here.
void ReleaseOwnedButton(Runtime::ScopedSubscription processed, const Engine::TweenId& owner,
                        const Engine::TweenId& button) {
    processed.Reset();
    Engine::Tweens::Kill(owner);
    Engine::Tweens::Kill(button);
}

Engine::Ref<BuildingUpgradeView> BuildingUpgradeView::Create(BuildingUpgradeViewType type,
                                                             const Engine::Vector3& localPosition,
                                                             const Engine::Vector3& forwardOffset,
                                                             Engine::Transform& parent) {
    const Engine::Ref<BuildingUpgradeViewFactory>& factory = BuildingUpgradeViewFactory::Instance();
    // The template is looked up before creating, so a type the scene has no look for gives no view
    // instead of a failed creation.
    if (!factory || !factory->GetTemplate(type)) {
        return {};
    }
    Engine::Ref<BuildingUpgradeView> view = factory->Create(type, &parent);
    // Position, rotation and scale are all written, so nothing from the template or an earlier use
    // remains. They are local: the parent's own transform still applies on top.
    Engine::Transform& placed = view->Transform();
    placed.SetLocalPosition(localPosition);
    placed.SetLocalRotation(Engine::Quaternion::Identity());
    placed.SetLocalScale(Engine::Vector3::One());
    // The forward mark is optional; its offset is relative to its own parent.
    if (view->_forward) {
        view->_forward->Transform().SetLocalPosition(forwardOffset);
    }
    return view;
}

// Must list the same members as the enum in the header.
RUNTIME_ENUM_MEMBERS(BuildingUpgradeViewType, None, Factory1, Factory2, Factory3)

RUNTIME_RECORD_CONVERSIONS(UpgradeControlButton)
RUNTIME_RECORD_CONVERSIONS(BuildingUpgradeView)
RUNTIME_RECORD_CONVERSIONS(BuildingUpgradeViewFactory)
RUNTIME_RECORD_CONVERSIONS(UpgradeControlButtonFactory)

void RegisterUpgradeControlButtonComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UpgradeControlButton>();
    ComponentTypes::Register<UpgradeControlButtonFactory>();
    ComponentTypes::Register<BuildingUpgradeView>();
    ComponentTypes::Register<BuildingUpgradeViewFactory>();
}

}  // namespace Game
