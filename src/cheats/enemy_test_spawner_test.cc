/*
 * Runs the spawner against a fake world that records each request and answers it with an enemy,
 * with none, or not at all. Place starts a spawner on a list of kinds, and the tests then step
 * frames, kill or switch off the current enemy and compare the recorded requests. The order and
 * number of requests is thus the evidence for when the spawner moves on.
 */
#include "cheats/enemy_test_spawner.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/objects/world_object_services.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/scene_object.h"
#include "player/character_health.h"

namespace Game {
namespace EnemyTestSpawnerTest {

// The world's enemies as a test sets them: a kind in `silent` is never answered, one in
// `missing` is answered with no enemy, any other gets a fresh enemy of 10 health.
class FakeEnemies final : public WorldObjectServices {
public:
    std::vector<AIEnemyType> asked;
    std::set<AIEnemyType> missing;
    std::set<AIEnemyType> silent;
    Engine::Ref<CharacterHealth> current;
    std::vector<Engine::Ref<Engine::SceneObject>> made;

    void CreateEnemy(AIEnemyType type, const Engine::Vector3&, const Engine::Quaternion&, bool,
                     std::function<void(Engine::Ref<CharacterHealth>)> created) override {
        // Recorded before the answer is chosen, so silent and missing kinds count as asked too.
        asked.push_back(type);
        if (silent.contains(type)) {
            return;
        }
        if (missing.contains(type)) {
            // An empty reference is still an answer: it ends the wait at once, with no enemy to
            // watch.
            created({});
            return;
        }
        made.push_back(Engine::SceneObject::Create("Enemy"));
        current = made.back()->AddComponent<CharacterHealth>();
        current->SetParameters(10);
        created(current);
    }
};

class EnemyTestSpawnerTest : public Testing::WorldObjectsTest {
protected:
    // The member initializer of enemies has run before this body, so the world is set by the time
    // a spawner starts.
    EnemyTestSpawnerTest() { WorldObjectServices::SetCurrent(enemies); }

    void Place(std::vector<AIEnemyType> types) {
        spawner = Engine::SceneObject::Create("Spawner");
        // The kinds are set before the first frame is stepped, because the started routine works
        // on a copy of the list.
        spawner->AddComponent<EnemyTestSpawner>()->SetTypes(std::move(types));
        StepFrames(1);
    }

    // The current enemy killed, and the frames the spawner takes to see it and hear the next.
    void Kill() {
        enemies->current->SetValue(0);
        StepFrames(2);
    }

    std::shared_ptr<FakeEnemies> enemies = std::make_shared<FakeEnemies>();
    Engine::Ref<Engine::SceneObject> spawner;
};

TEST_F(EnemyTestSpawnerTest, AnEmptyListAsksForEveryKindButTheOrcBuildingsAndTheSeaMonster) {
    Place({});
    ASSERT_EQ(enemies->asked, std::vector{AIEnemyType::Bat});
    StepFrames(3);  // alive: nothing more is asked
    EXPECT_EQ(enemies->asked.size(), 1u);
    // Kind 0 is already asked for, so 29 kills lead to kind 29, the last before the skipped range.
    for (int kill = 0; kill < 29; ++kill) {
        Kill();
    }
    ASSERT_EQ(enemies->asked.back(), AIEnemyType::Spider2);
    // One kill jumps from 29 over 30 to 33 and asks for 34.
    Kill();
    EXPECT_EQ(enemies->asked.back(), AIEnemyType::StoneGolem);
    // 34 + 67 = 101, the last kind number.
    for (int kill = 0; kill < 67; ++kill) {
        Kill();
    }
    EXPECT_EQ(static_cast<int>(enemies->asked.back()), 101);
    Kill();
    // 102 numbers less the 4 skipped make 98 requests, and the last kill adds none.
    EXPECT_EQ(enemies->asked.size(), 98u) << "the routine ends after the last kind";
}

TEST_F(EnemyTestSpawnerTest, AKindWithoutAnEnemyOrAnAnswerIsPassedOver) {
    enemies->missing = {AIEnemyType::Orc};
    enemies->silent = {AIEnemyType::Slime};
    Place({AIEnemyType::Orc, AIEnemyType::Slime, AIEnemyType::OrcsTower, AIEnemyType::Spider});
    StepFrames(1);
    EXPECT_EQ(enemies->asked, (std::vector{AIEnemyType::Orc, AIEnemyType::Slime}));
    // Nine steps of one second stay below the 10 s AnswerTimeout; the two after them bring 11 s
    // and pass it. The tower is then skipped without a request, so Spider comes next.
    StepFrames(9, 1);
    EXPECT_EQ(enemies->asked.size(), 2u) << "still waiting for the slime";
    StepFrames(2, 1);
    EXPECT_EQ(enemies->asked,
              (std::vector{AIEnemyType::Orc, AIEnemyType::Slime, AIEnemyType::Spider}));
}

TEST_F(EnemyTestSpawnerTest, AnEnemySwitchedOffCountsAsGone) {
    Place({AIEnemyType::Bat, AIEnemyType::Orc});
    // Its health stays at 10, so the inactive object alone has to end the wait.
    enemies->current->SceneObject()->SetActive(false);
    StepFrames(2);
    EXPECT_EQ(enemies->asked, (std::vector{AIEnemyType::Bat, AIEnemyType::Orc}));
}

}  // namespace EnemyTestSpawnerTest
}  // namespace Game
