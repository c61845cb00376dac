/*
 * Builds a small grid and reads back the sprite that each cell chose as it woke.
 */
#include "ui/widgets/field_cell_view_cover_changer.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

using FieldCellViewCoverChangerTest = Testing::WidgetTest;

TEST_F(FieldCellViewCoverChangerTest, CellsAlternateTheirCoverByTheirPlaceAmongTheirSiblings) {
    const auto normal = Engine::Sprite::Create("Normal", {0, 0, 8, 8});
    const auto alternative = Engine::Sprite::Create("Alternative", {0, 0, 8, 8});
    const auto grid = Element("Grid");
    Element("Header", grid.Get());  // a sibling of another kind still counts its place
    std::string covers;
    for (int index = 1; index <= 4; ++index) {
        const auto cell = Element("Cell " + std::to_string(index), grid.Get());
        // Holds Awake back until SetParts has given the cell its sprites and its cover.
        cell->SetActive(false);
        const auto cover = cell->AddComponent<Engine::UI::Image>();
        cell->AddComponent<FieldCellViewCoverChanger>()->SetParts(normal, alternative, cover);
        cell->SetActive(true);
        // Joins the names with single spaces, none before the first, so that one comparison checks
        // the whole order.
        covers += (covers.empty() ? "" : " ") + cover->Sprite()->Name();
    }
    // The header has index 0, so the cells sit at 1 to 4: odd, even, odd, even.
    EXPECT_EQ(covers, "Alternative Normal Alternative Normal");

    // Without a cover it does nothing.
    EXPECT_NO_THROW(Add<FieldCellViewCoverChanger>("Bare", grid.Get()));
}

}  // namespace
}  // namespace Loomwork::UI
