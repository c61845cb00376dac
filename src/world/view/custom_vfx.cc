/*
 * Creates world effects through the scene's factory and starts them. Create fetches a product, and
 * Initialize places it, schedules its return to the pool and then calls the OnAfterInitialize
 * hook, where a UI effect starts its particles. A missing factory is logged once for each kind,
 * remembered in a set that a process reset clears.
 */
#include "world/view/custom_vfx.h"

#include <set>
#include <string>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/process_resets.h"
#include "world/view/world_view_component_types.h"

namespace Game {
namespace {

// Kinds asked for without a factory in the scene, reported once each.
std::set<CustomVfxType> g_reportedWithoutFactory;

RUNTIME_PROCESS_RESET(Game, [] { g_reportedWithoutFactory.clear(); });

}  // namespace

Engine::Ref<CustomVfx> CustomVfx::Create(CustomVfxType type, const Engine::Vector3& position,
                                         const Engine::Quaternion& rotation,
                                         Engine::Transform* parent) {
    CustomVfxFactory* factory = CustomVfxFactory::Instance().Get();
    if (factory == nullptr) {
        // The second member of insert's result is true only for a kind not yet in the set, so
        // repeated calls stay silent.
        if (g_reportedWithoutFactory.insert(type).second) {
            Runtime::Console::LogError("No CustomVfxFactory in the scene for the effect "
                                       + std::string(Runtime::EnumName(type)));
        }
        return {};
    }
    // The factory reports a kind without a template.
    Engine::Ref<CustomVfx> effect = factory->Create(type, parent);
    if (effect) {
        effect->Initialize(position, rotation);
    }
    return effect;
}

void CustomVfx::Initialize(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    Transform().SetPositionAndRotation(position, rotation);
    // A life time of zero or less schedules nothing, and the effect stays until its owner returns
    // it.
    if (_lifeTime > 0) {
        DestroyWithDelay(_lifeTime, false);
    }
    // Called last, so an override finds the effect already at its place.
    OnAfterInitialize();
}

void UiCustomVfx::OnAfterInitialize() {
    CustomVfx::OnAfterInitialize();
    if (!_uiParticle) {
        // Kept in the field, so a pooled effect that is used again needs no second search.
        _uiParticle = SceneObject()->GetComponent<Engine::UI::UIParticle>();
    }
    if (_uiParticle) {
        // Refreshed before playing, so that Play covers the particle systems now under the object.
        _uiParticle->RefreshParticles();
        _uiParticle->Play();
    }
}

RUNTIME_RECORD_CONVERSIONS(CustomVfx)
RUNTIME_RECORD_CONVERSIONS(UiCustomVfx)
RUNTIME_RECORD_CONVERSIONS(CustomVfxFactory)

void RegisterCustomVfxComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CustomVfx>();
    ComponentTypes::Register<UiCustomVfx>();
}

void RegisterCustomVfxFactoryComponentType() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CustomVfxFactory>();
}

}  // namespace Game
