/*
 * Builds a one-object level in code for tests: the scene callback makes a root with a location,
 * and the registered services decide whether a hero appears.
 */
#include "missions/guidance/hero_level_test_support.h"

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "world/location.h"

namespace Game::Testing {

HeroMarker::~HeroMarker() = default;

HeroServices::~HeroServices() = default;

Engine::Ref<Engine::Behaviour> HeroServices::CreatePlayerCharacter(PlayerCharacterType) {
    if (!withHero) {
        return {};
    }
    return Engine::SceneObject::Create("Hero")->AddComponent<HeroMarker>();
}

void StartHeroLevel(const std::shared_ptr<HeroServices>& services, const std::string& level,
                    bool battleZone) {
    LocationSetupServices::SetCurrent(services);
    Engine::SceneManager::AddSceneToApplication(level, [battleZone](Engine::Scene scene) {
        auto root = Engine::SceneObject::Create("Root", scene);
        // The root stays inactive during setup, so the location becomes active with both flags
        // already set; battleZone = true gives island false, battle zone true.
        root->SetActive(false);
        auto location = root->AddComponent<Location>();
        location->SetIsIsland(!battleZone);
        location->SetBattleZone(battleZone);
        root->SetActive(true);
    });
    static_cast<void>(Engine::SceneManager::LoadSceneAsync(level));
}

}  // namespace Game::Testing
