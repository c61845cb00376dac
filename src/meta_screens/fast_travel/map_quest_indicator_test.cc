#include "meta_screens/fast_travel/map_quest_indicator.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "level/travel/travel_test_support.h"
#include "meta_screens/fast_travel/fast_travel_component_types.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/quests_area.h"

namespace Game {
namespace {

// Every giver gets quests here, or none does.
class GiversInPriority final : public MissionServices {
public:
    bool IsQuestOwnerInPriority(const std::string& /*owner*/) override { return inPriority; }

    bool inPriority = true;
};

// The island's settler on the point he stands on, and a panel with the point's mark and the mark
// of a point of another island.
constexpr const char* kSettlerIsland = R"({"objects": [
    {"id": 1, "name": "Island", "components": [
        {"id": 2, "type": "Game.IslandMissionsSet", "fields": {"_questNPCPoints": [11]}}]},
    {"id": 10, "name": "SettlerPoint", "parent": 1, "components": [
        {"id": 11, "type": "Game.QuestNPCPoint", "fields": {"_id": "SettlerPoint"}}]},
    {"id": 20, "name": "Settler", "parent": 1, "components": [
        {"id": 21, "type": "Game.QuestMissionTrigger", "fields": {"_owner": "Settler"}}]}]})";

constexpr const char* kQuestMarksPanel = R"({"objects": [
    {"id": 1, "name": "IslandMap", "active": false},
    {"id": 10, "name": "SettlerPoint", "parent": 1, "components": [
        {"id": 11, "type": "Game.MapQuestIndicator"}]},
    {"id": 20, "name": "KeeperPoint", "parent": 1, "components": [
        {"id": 21, "type": "Game.MapQuestIndicator"}]}]})";

class MapQuestIndicatorTest : public Testing::TravelTest {
protected:
    MapQuestIndicatorTest() : previous(MissionServices::SetCurrent(givers)) {
        Start();
        Engine::UI::RegisterComponentTypes();
        RegisterMissionComponentTypes();
        RegisterFastTravelComponentTypes();
    }

    ~MapQuestIndicatorTest() override { MissionServices::SetCurrent(previous); }

    // The marks' icons as the panel shows: the settler's, then the keeper's.
    std::pair<QuestMissionIconState, QuestMissionIconState> Marks(const std::string& island) {
        if (!island.empty()) {
            Engine::SceneFile::Parse("Island.json", island)
                ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        }
        const auto panel = Engine::SceneFile::Parse("IslandMap.json", kQuestMarksPanel)
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr)[0];
        panel->SetActive(true);
        const auto mark = [&panel](const char* name) {
            return panel->Transform().Find(name)->SceneObject()->GetComponent<MapQuestIndicator>();
        };
        const auto settler = mark("SettlerPoint");
        EXPECT_EQ(settler->SceneObject()->ActiveSelf(),
                  settler->Shown() != QuestMissionIconState::None);
        return {settler->Shown(), mark("KeeperPoint")->Shown()};
    }

    std::shared_ptr<GiversInPriority> givers = std::make_shared<GiversInPriority>();
    std::shared_ptr<MissionServices> previous;
};

// The settler's offer; no such point on the loaded island, the settler given no quests or his
// point without him hides the mark, as the point of another island always is.
TEST_F(MapQuestIndicatorTest, ShowsTheStateOfTheQuestOfThePointsGiver) {
    using State = QuestMissionIconState;
    EXPECT_EQ(Marks(""), std::pair(State::None, State::None));
    EXPECT_EQ(Marks(kSettlerIsland), std::pair(State::AvailableQuest, State::None));
    givers->inPriority = false;
    EXPECT_EQ(Marks(""), std::pair(State::None, State::None));
    givers->inPriority = true;
    EXPECT_EQ(Marks(""), std::pair(State::AvailableQuest, State::None));
    CurrentSaveArea<QuestsArea>()->SetQuestPointOwner("SettlerPoint", "");
    EXPECT_EQ(Marks(""), std::pair(State::None, State::None));
}

}  // namespace
}  // namespace Game
