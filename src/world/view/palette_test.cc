/*
 * Checks the palette with its asset present and with it absent: the first test compares the first
 * colours of the schemes that the lookup returns, the second expects an empty instance.
 */
#include "world/view/palette.h"

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Game {
namespace {

TEST(PaletteTest, EachRarityReadsItsSchemeThePlusRaritiesTheirBasesAndUnknownOnesCommon) {
    Runtime::ScopedProcessReset reset;
    // The capture opens before Instance() is called, so a message logged by that call would fail
    // the check for an empty console.
    Runtime::ConsoleCapture console;
    const auto& palette = Palette::Instance();
    ASSERT_TRUE(palette);
    EXPECT_TRUE(console.Entries().empty());
    const auto base = [&](ItemRarity rarity) {
        return palette->GetRarityColors(rarity)[0];
    };
    // The shipped schemes are all different, so each lookup shows which one it found.
    EXPECT_NE(base(ItemRarity::Common), base(ItemRarity::Uncommon));
    EXPECT_EQ(base(ItemRarity::EpicPlus), base(ItemRarity::Epic));
    EXPECT_EQ(base(ItemRarity::LegendaryPlus), base(ItemRarity::Legendary));
    EXPECT_NE(base(ItemRarity::Legendary), base(ItemRarity::Epic));
    EXPECT_NE(base(ItemRarity::Mythic), base(ItemRarity::Legendary));
    // No case of the lookup handles 42, so this goes through its default branch.
    EXPECT_EQ(base(static_cast<ItemRarity>(42)), base(ItemRarity::Common));
    EXPECT_EQ(palette->GetRarityColors(ItemRarity::Rare).Length(), 4);
    EXPECT_NE(palette->SlotActivatableScheme()[0], palette->SlotBadgeScheme()[0]);
}

TEST(PaletteTest, WithoutTheResourceThereIsNoPalette) {
    Engine::ScopedTestFolders folders;
    EXPECT_FALSE(Palette::Instance());
}

}  // namespace
}  // namespace Game
