/*
 * Places a full-screen event effect in front of the gameplay camera and shows it on the levels the
 * active event lists. Create gets the object from the factory and poses it; while enabled, the
 * effect listens to the events controller and works out its visibility again on each update.
 */
#include "events/game_event_full_screen_vfx.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// Null without a game manager, so callers check the result before use.
std::shared_ptr<IGameEventsController> Controller() {
    const auto manager = GameManager::Instance();
    return manager ? manager->GameEventsController() : nullptr;
}

}  // namespace

Engine::Ref<GameEventFullScreenVFX> GameEventFullScreenVFX::Create(GameEventFullScreenVFXType type,
                                                                   const Engine::Vector3& position,
                                                                   Engine::Transform* parent) {
    return Create(type, position, Engine::Quaternion::Identity(), parent);
}

Engine::Ref<GameEventFullScreenVFX>
GameEventFullScreenVFX::Create(GameEventFullScreenVFXType type, const Engine::Vector3& position,
                               const Engine::Quaternion& rotation, Engine::Transform* parent) {
    const auto factory = GameEventsFullScreenVFXFactory::Instance();
    // Without a factory the caller gets an empty reference.
    if (!factory) {
        return {};
    }
    Engine::Ref<GameEventFullScreenVFX> effect = factory->Create(type, parent);
    if (effect) {
        effect->Initialize(position, rotation);
    }
    return effect;
}

void GameEventFullScreenVFX::Initialize(const Engine::Vector3& localPosition,
                                        const Engine::Quaternion& localRotation) {
    const auto camera = GameplayCamera::Instance();
    if (camera && camera->Camera()) {
        // Replaces the parent given to Create; without a camera the effect stays where the factory
        // put it. The local pose is set afterwards, as it counts from the final parent.
        Transform().SetParent(&camera->Camera()->Transform(), false);
    }
    Transform().SetLocalPosition(localPosition);
    Transform().SetLocalRotation(localRotation);
}

void GameEventFullScreenVFX::OnEnable() {
    if (const auto controller = Controller()) {
        // The callback captures `this`, so the subscription must end in OnDisable. Enabling does
        // not run a check by itself; the first comes with the next update.
        _eventsUpdated = controller->EventsUpdated.Subscribe([this] { CheckActivate(); });
    }
}

void GameEventFullScreenVFX::OnDisable() {
    _eventsUpdated.Reset();
}

void GameEventFullScreenVFX::CheckActivate() {
    if (!SceneObject() || !_effectRoot) {
        return;
    }
    const auto controller = Controller();
    if (controller == nullptr || !controller->IsEventActive()) {
        _effectRoot->SetActive(false);
        return;
    }
    const GameEventSettings* settings =
        GameSettings::Get().GameEventsSettings().TryGetEventSettings(controller->ActiveEventId());
    // Leaves the root as it was, unlike the case above, which switches it off.
    if (settings == nullptr || settings->FullScreenVfxLevels().empty()) {
        return;
    }
    const auto location = Location::Instance();
    // Without a location the name is empty and is looked up like any other.
    const std::string level = location ? location->LevelName() : std::string();
    const auto& levels = settings->FullScreenVfxLevels();
    // Needs an exact match with one listed name; otherwise the effect is hidden.
    _effectRoot->SetActive(std::find(levels.begin(), levels.end(), level) != levels.end());
}

RUNTIME_RECORD_CONVERSIONS(GameEventFullScreenVFX)
RUNTIME_RECORD_CONVERSIONS(GameEventsFullScreenVFXFactory)

}  // namespace Game
