#pragma once

// For tests that measure from the hero: a level with its location (an island unless a battle
// zone) whose start creates the hero, an object "Hero" at the origin, unless told otherwise.

#include <memory>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "world/location.h"
#include "world/location_services.h"

namespace Game::Testing {

class HeroMarker final : public Engine::Behaviour {};

class HeroServices final : public LocationServices {
public:
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override {
        if (!withHero) {
            return {};
        }
        return Engine::SceneObject::Create("Hero")->AddComponent<HeroMarker>();
    }

    bool withHero = true;
};

// Registers `services` and starts loading `level`; the level is ready after three frames. The
// caller clears the location services when it is done.
inline void StartHeroLevel(const std::shared_ptr<HeroServices>& services, const std::string& level,
                           bool battleZone = false) {
    LocationServices::SetCurrent(services);
    Engine::SceneManager::AddSceneToApplication(level, [battleZone](Engine::Scene scene) {
        auto root = Engine::SceneObject::Create("Root", scene);
        root->SetActive(false);
        auto location = root->AddComponent<Location>();
        location->SetIsIsland(!battleZone);
        location->SetBattleZone(battleZone);
        root->SetActive(true);
    });
    static_cast<void>(Engine::SceneManager::LoadSceneAsync(level));
}

}  // namespace Game::Testing
