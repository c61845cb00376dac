#include "cheats/enemy_test_spawner.h"

#include <memory>
#include <string>

#include "level/objects/world_object_services.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "player/character_health.h"

namespace Game {

namespace {

// Every number below the kinds' count, named or not.
constexpr int kEnemyTypeCount = 102;

struct Answer {
    bool given = false;
    Engine::Ref<CharacterHealth> health;
};

// In double: a float's seconds since a clock's start lose whole seconds after a few days.
double RealSeconds() {
    return static_cast<double>(Runtime::Clock::MonotonicNanoseconds()) / 1e9;
}

bool IsSkipped(AIEnemyType type) {
    return type >= AIEnemyType::OrcsBarracks && type <= AIEnemyType::Cthulhu;
}

bool IsAlive(const Engine::Ref<CharacterHealth>& health) {
    if (!health) {
        return false;
    }
    const auto object = health->SceneObject();
    return object && object->ActiveInHierarchy() && health->Value() > 0;
}

}  // namespace

void EnemyTestSpawner::Start() {
    StartRoutine(SpawnRoutine());
}

Engine::Routine EnemyTestSpawner::SpawnRoutine() {
    if (_types.empty()) {
        for (int each = 0; each < kEnemyTypeCount; ++each) {
            _types.push_back(static_cast<AIEnemyType>(each));
        }
    }
    // The list is copied: the scene may set another one meanwhile.
    const std::vector<AIEnemyType> types = _types;
    for (const AIEnemyType type : types) {
        if (!IsSkipped(type)) {
            co_yield SpawnOne(type);
        }
    }
}

Engine::Routine EnemyTestSpawner::SpawnOne(AIEnemyType type) {
    // The answer outlives the spawner when the world answers late.
    auto answer = std::make_shared<Answer>();
    WorldObjectServices::Current().CreateEnemy(type, Transform().Position(),
                                               Engine::Quaternion::Identity(), false,
                                               [answer](Engine::Ref<CharacterHealth> health) {
                                                   answer->health = std::move(health);
                                                   answer->given = true;
                                               });
    const double deadline = RealSeconds() + AnswerTimeout;
    // The waits hold a plain pointer: a capture that owns something does not survive a wait
    // with this compiler, and the frame keeps the answer alive meanwhile.
    const Answer* state = answer.get();
    co_yield Engine::WaitUntil{[state, deadline] {
        return state->given || RealSeconds() >= deadline;
    }};
    if (!state->given) {
        Runtime::Console::LogWarning("EnemyTestSpawner: no enemy " + Runtime::EnumName(type)
                                     + " came within 10 s; the next one is asked for.");
    } else if (state->health) {
        co_yield Engine::WaitWhile{[state] {
            return IsAlive(state->health);
        }};
    }
}

}  // namespace Game
