/*
 * Checks that an area obtained from the current save points into that very save, is null without
 * one, and keeps its save alive after another has taken its place.
 */
#include "save/current_save.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "save/game_save_data.h"

namespace Game {
namespace {

TEST(CurrentSaveTest, AnAreaIsPartOfTheCurrentSaveAndKeepsItWhileHeld) {
    Engine::ScopedTestFolders folders;
    EXPECT_EQ(CurrentSave(), nullptr);
    EXPECT_EQ(CurrentSaveArea<MissionsArea>(), nullptr);

    Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(GameSaveData::CreateDataProvider());
    std::shared_ptr<GameSaveData> save = CurrentSave();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save, GameSaveData::Instance());
    std::shared_ptr<MissionsArea> missions = CurrentSaveArea<MissionsArea>();
    EXPECT_EQ(missions.get(), static_cast<MissionsArea*>(save.get()));
    EXPECT_EQ(CurrentSaveArea<QuestsArea>().get(), static_cast<QuestsArea*>(save.get()));

    // A replaced save is seen at once; an area still held keeps its own save.
    std::weak_ptr<GameSaveData> first = save;
    // Drops the test's own share. Once the provider is replaced too, missions is the last owner,
    // so the first save must live until missions is reset and no longer.
    save.reset();
    Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(GameSaveData::CreateDataProvider());
    EXPECT_NE(CurrentSaveArea<MissionsArea>(), missions);
    EXPECT_FALSE(first.expired());
    missions.reset();
    EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace Game
