#pragma once

// The island's statistics recorders: each fills one island step record of the current save while
// it lives (currency gained and spent, caves, kills, paid purchases, ads, runs of the game).
// - IslandInfoDataRecorder: "_islandInfoData".
// - IslandQuestStepDataRecorder: "_islandQuestStepData".
// - IslandStepDataRecorder: "_islandStepData".
// They are placed in levels that run with a save, which they read at each count.

#include "platform/runtime/type_info.h"
#include "save/base_island_step_data_recorder.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/island_step_data.h"

namespace Game {

class IslandInfoDataRecorder final
    : public BaseIslandStepDataRecorder<IslandInfoDataRecorder, IslandQuestStepData> {
protected:
    IslandQuestStepData& GetIslandStepData() override {
        return CurrentSaveArea<CoreSaveArea>()->GetIslandInfoData();
    }
};

RUNTIME_TYPE_NAME(IslandInfoDataRecorder, "Game.IslandInfoDataRecorder")

class IslandQuestStepDataRecorder final
    : public BaseIslandStepDataRecorder<IslandQuestStepDataRecorder, IslandQuestStepData> {
protected:
    IslandQuestStepData& GetIslandStepData() override {
        return CurrentSaveArea<CoreSaveArea>()->GetIslandQuestStepData();
    }
};

RUNTIME_TYPE_NAME(IslandQuestStepDataRecorder, "Game.IslandQuestStepDataRecorder")

class IslandStepDataRecorder final
    : public BaseIslandStepDataRecorder<IslandStepDataRecorder, IslandStepData> {
protected:
    IslandStepData& GetIslandStepData() override {
        return CurrentSaveArea<CoreSaveArea>()->GetIslandStepData();
    }
};

RUNTIME_TYPE_NAME(IslandStepDataRecorder, "Game.IslandStepDataRecorder")

}  // namespace Game
