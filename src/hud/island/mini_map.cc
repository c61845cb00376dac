/*
 * Slides the map picture against the hero's movement, so the hero's place on the map stays put. A
 * routine started once waits for the hero to spawn and stores the references; until then Update
 * returns early.
 */
#include "hud/island/mini_map.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "world/location.h"

namespace Game {

void MiniMap::Start() {
    StartRoutine(WaitForHero());
}

Engine::Routine MiniMap::WaitForHero() {
    // Made before the yield: this compiler mishandles lambdas made inside one.
    Engine::WaitUntil heroSpawned{[] {
        return Location::WasPlayerSpawned();
    }};
    co_yield std::move(heroSpawned);
    if (const Engine::Ref<Location>& location = Location::Instance()) {
        _locationAnchor = location->Anchor();
        if (location->PlayerCharacter()) {
            _playerTransform = location->PlayerCharacter()->SceneObject();
        }
    }
}

void MiniMap::Update() {
    if (!_playerTransform || !_map) {
        return;
    }
    const Engine::Vector3 hero = _playerTransform->Transform().Position();
    // Without an anchor, distances count from the world's origin.
    const Engine::Vector3 anchor =
        _locationAnchor ? _locationAnchor->Transform().Position() : Engine::Vector3::Zero();
    // World z becomes map y. At scale 2, a hero 3 along x and 5 along z from the anchor puts the
    // map at (-6, -10).
    _map->Transform().SetLocalPosition(
        {-_mapScale * (hero.x - anchor.x), -_mapScale * (hero.z - anchor.z), 0});
}

RUNTIME_RECORD_CONVERSIONS(MiniMap)
ENGINE_COMPONENT_TYPE(MiniMap)

}  // namespace Game
