#include "app/scripted_hero.h"

#include <functional>

#include "app/runner_frame.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "player/character_health.h"
#include "player/player_character.h"
#include "production/resource_collector.h"
#include "world/location.h"

namespace Game {

namespace {

constexpr int kStepFrames = 60 * 30;

bool RunUntil(const std::function<bool()>& done) {
    return Engine::FrameLoop::RunUntil(done, kStepFrames, kFrameSeconds);
}

}  // namespace

Engine::Ref<PlayerCharacter> ScriptedHero() {
    const Engine::Ref<Location>& location = Location::Instance();
    return location && location->PlayerCharacter()
               ? location->PlayerCharacter().As<PlayerCharacter>()
               : Engine::Ref<PlayerCharacter>();
}

Engine::Ref<ResourceCollector> ScriptedHeroCollector() {
    const Engine::Ref<Location>& location = Location::Instance();
    return location && location->PlayerCharacter()
               ? location->PlayerCharacter()->SceneObject()->GetComponent<ResourceCollector>()
               : nullptr;
}

bool ScriptedHeroReady(PlayerCharacter& hero) {
    if (hero.Health()->InitialValue() <= 0) {
        hero.Health()->SetParameters(100);
    }
    if (hero.NeedRiseUp()) {
        hero.Go({0, 0, 1}, 0.1f);
    }
    return RunUntil([&hero] { return !hero.NeedRiseUp() && hero.Agent()->Enabled(); });
}

bool WalkScriptedHero(PlayerCharacter& hero, const Engine::Vector3& target) {
    Engine::Vector3 way = target - hero.Transform().Position();
    way.y = 0;
    hero.Go(way.Normalized(), way.Magnitude());
    return RunUntil([&hero, target] {
        Engine::Vector3 left = target - hero.Transform().Position();
        left.y = 0;
        return left.Magnitude() < 0.3f;
    });
}

}  // namespace Game
