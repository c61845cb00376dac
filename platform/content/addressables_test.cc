/*
 * Checks a registered asset's life through real loads and frames: it is made at the first load,
 * shared while a handle holds it, and made anew after the last release.
 */
#include "platform/content/addressables.h"

#include <gtest/gtest.h>

#include "platform/engine/audio_clip.h"
#include "platform/engine/scene_test_support.h"

namespace Content {
namespace {

class AddressablesTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(AddressablesTest, LoadsCompleteAtTheNextPumpAndHandlesHoldTheAssetUntilReleased) {
    int made = 0;
    Addressables::Register("Music/Boss", [&made] {
        ++made;
        return Engine::AudioClip::Create("Boss", 60);
    });
    auto first = Addressables::LoadAssetAsync("Music/Boss");
    auto missing = Addressables::LoadAssetAsync("Music/None");
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(first.Status(), AsyncOperationStatus::None);
    StepFrame();
    // Starts while the first handle holds the asset, so it must share that object and leave the
    // factory's count at 1.
    auto second = Addressables::LoadAssetAsync("Music/Boss");
    StepFrame();
    ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Addressables::HandleCount("Music/Boss"), 2);
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    EXPECT_FALSE(missing.Result().IsSet());

    Addressables::Release(first);
    // The count of 1 below shows that this repeat did not take away the second handle's hold.
    Addressables::Release(first);  // once only
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(first.Result().IsSet());
    EXPECT_EQ(Addressables::HandleCount("Music/Boss"), 1);
    Addressables::Release(second);
    EXPECT_EQ(Addressables::HandleCount("Music/Boss"), 0);
    // No handle is left, so the factory runs again and made goes from 1 to 2.
    auto third = Addressables::LoadAssetAsync("Music/Boss");
    StepFrame();
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace Content
