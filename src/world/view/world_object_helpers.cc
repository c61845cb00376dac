/*
 * Moves, turns, shows and hides world objects through small components that share no state. They
 * act from engine callbacks, except for the variant selector, which waits for a call to
 * Initialize() or SetIndex().
 */
#include "world/view/world_object_helpers.h"

#include <cmath>
#include <cstddef>

#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "world/view/world_view_component_types.h"

namespace Game {

// Update() offsets from this stored position and not from the current one, so the lift does not
// add up from frame to frame.
void ObjectLevitation::Awake() {
    _initialPosition = Transform().LocalPosition();
}

void ObjectLevitation::Update() {
    const double phase = Engine::Time::TimeSinceLevelLoad() * static_cast<double>(_speed);
    Transform().SetLocalPosition(_initialPosition
                                 + Engine::Vector3::Up()
                                       * (static_cast<float>(std::sin(phase)) * _amplitude));
}

void ObjectAligner::OnEnable() {
    Transform().SetForward(Engine::Vector3::Forward());
}

void RandomObjectSelector::SetIndex(int index) {
    // Stored even when it is outside the list: with three variants, SetIndex(5) hides them all and
    // Index() then gives 5.
    _index = index;
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        if (_objects[i]) {
            _objects[i]->SetActive(static_cast<int>(i) == index);
        }
    }
}

void RandomObjectSelector::Initialize() {
    if (!_objects.empty()) {
        // The upper bound is exclusive, so three variants give 0, 1 or 2.
        SetIndex(Engine::Random::Range(0, static_cast<int>(_objects.size())));
    }
}

void UseHomeHandler::Awake() {
    // The base is only ever switched off here; with the home feature on, it keeps the state it
    // already had.
    if (!GameSettings::Get().UseHome() && _useHomeHandlerBase) {
        _useHomeHandlerBase->SetActive(false);
    }
}

RUNTIME_RECORD_CONVERSIONS(ObjectLevitation)
RUNTIME_RECORD_CONVERSIONS(RandomObjectSelector)
RUNTIME_RECORD_CONVERSIONS(UseHomeHandler)

void RegisterWorldObjectHelpersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ObjectLevitation>();
    ComponentTypes::Register<ObjectAligner>();
    ComponentTypes::Register<RandomObjectSelector>();
    ComponentTypes::Register<UseHomeHandler>();
}

}  // namespace Game
