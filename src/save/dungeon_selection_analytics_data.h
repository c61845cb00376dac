#pragma once

// What the dungeon selection reports of the raid the player chose, for the raid's analytics
// context: the skip taken, its time and price, whether the raid was drawn at random, and the
// hub's active mission, quest and quest sequence. The process keeps one record: the last
// choice stands until the next one.

#include <string>

namespace Game {

struct DungeonSelectionAnalyticsData {
    int Skip = 0;
    float SkipTime = 0;
    float SkipPrice = 0;
    int IsRandom = 0;
    std::string ActiveHubMission;
    std::string ActiveHubQuest;
    std::string ActiveHubQuestSequence;
};

struct DungeonSelectionAnalytics {
    // Created at first use.
    static DungeonSelectionAnalyticsData& Data() {
        static DungeonSelectionAnalyticsData data;
        return data;
    }
};

}  // namespace Game
