/*
 * Creates tool pickups through the scene's factory and turns taking one into unlocked upgrades.
 * Collect runs the base pickup first and then unlocks through the upgrade controller, so the
 * unlocks do not wait for the tool to arrive; OnCollected adds only the visual effect.
 */
#include "level/objects/tool_resource.h"

#include "buildings/upgrade_controller.h"
#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"

namespace Game {

Engine::Ref<ToolResource> ToolResource::Create(UpgradeType upgradeType,
                                               const Engine::Vector3& position) {
    const Engine::Ref<ToolResourceFactory>& factory = ToolResourceFactory::Instance();
    // A scene without the factory gives the caller an empty reference after the error is logged,
    // so the result must be tested before use.
    if (!factory) {
        Runtime::Console::LogError("No ToolResourceFactory in the scene for the "
                                   + Runtime::EnumName(upgradeType) + " tool.");
        return {};
    }
    Engine::Ref<ToolResource> tool = factory->Create(upgradeType);
    // The factory can also return nothing; placement is then skipped and the empty reference is
    // passed on.
    if (tool) {
        tool->Initialize(position, ResourceBehaviourType::DontDestroy, kPlacement);
    }
    return tool;
}

void ToolResource::Collect(ResourceCollector& collector) {
    BaseResource::Collect(collector);
    // Without a controller no upgrade is unlocked, but the glow below still stops.
    if (const Engine::Ref<UpgradeController>& upgrades = UpgradeController::Instance()) {
        upgrades->UnlockUpgrade(Type());
        for (const UpgradeType additional : _additionalUpgrades) {
            upgrades->UnlockUpgrade(additional);
        }
    }
    if (_vfxGlow) {
        _vfxGlow->Stop();
    }
}

void ToolResource::OnCollected(Engine::Transform& target) {
    PlayerServices::Current().CreateVfx(CustomVfxType::FxStars, target.Position(),
                                        Engine::Quaternion::Identity());
}

RUNTIME_RECORD_CONVERSIONS(ToolResource)
RUNTIME_RECORD_CONVERSIONS(ToolResourceFactory)

void RegisterToolResourceComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ToolResource>();
}

void RegisterToolResourceFactoryComponentType() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ToolResourceFactory>();
}

}  // namespace Game
