/*
 * Checks a row of nine icon slots against lists of medals, some of whose entries are null. The
 * fixture builds the row in its constructor, each test passes a list to UpdateView, and Shown
 * turns the result into one string per slot for comparison. The captured console tells whether the
 * update logged an error.
 */
#include "social/clan_profile_medals_view.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/date_time.h"
#include "social/medal.h"

namespace Game {
namespace ClanProfileMedalsViewTesting {

using ::testing::ElementsAre;

// A profile's row of nine icon slots.
class ClanProfileMedalsViewTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    ClanProfileMedalsViewTest() {
        std::vector<Engine::Ref<ClanMedalSlot>> slots;
        for (int i = 0; i < 9; ++i) {
            auto slot = Engine::SceneObject::Create("ClanMedalSlot" + std::to_string(i));
            auto icon = Engine::SceneObject::Create("Icon");
            // Icons start hidden, so a slot that an update never reaches reads as "-" in Shown.
            icon->SetActive(false);
            icon->Transform().SetParent(&slot->Transform(), false);
            slots.push_back(slot->AddComponent<ClanMedalSlot>());
            slots.back()->SetParts(icon->AddComponent<Engine::UI::Image>());
        }
        row = Engine::SceneObject::Create("Row")->AddComponent<ClanProfileMedalsView>();
        row->SetMedalsIcons(std::move(slots));
    }

    static std::shared_ptr<Medal> NewMedal(const std::string& id, int slot) {
        return std::make_shared<Medal>(
            id, 0, slot, id + "_icon", id, id, "model",
            Runtime::DateTime(2026, 12, 30, 10, 0, 0, Runtime::DateTimeKind::Utc), true);
    }

    // A switched-off slot reads "hidden", one with its icon off "-", and any other its icon name.
    // The slot is tested first because ShowsIcon looks only at the icon's own flag, which can stay
    // on under a switched-off slot.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& slot : row->MedalsIcons()) {
            shown.push_back(!slot->SceneObject()->ActiveSelf() ? "hidden"
                            : slot->ShowsIcon()                ? slot->ShownIcon()
                                                               : "-");
        }
        return shown;
    }

    Engine::Ref<ClanProfileMedalsView> row;
    Runtime::ConsoleCapture console;
};

TEST_F(ClanProfileMedalsViewTest, EachSlotShowsItsMedalsIconAndEmptySlotsHideTheirs) {
    const Engine::Ref<Engine::Sprite> sprite =
        Engine::Sprite::Create("fisher_icon", {0, 0, 64, 32});
    // Only this sprite is registered; the other medal's slot must still count as showing, since
    // visibility follows the medal and not its sprite.
    Engine::Resources::Register("fisher_icon", [sprite] { return sprite.Shared(); });
    std::vector<std::shared_ptr<Medal>> featured(9);
    featured[0] = NewMedal("fisher", 0);
    featured[4] = NewMedal("island_builder", 4);
    row->UpdateView(featured);
    EXPECT_THAT(Shown(), ElementsAre("fisher_icon", "-", "-", "-", "island_builder_icon", "-", "-",
                                     "-", "-"));
    // The defaults: nine empty entries hide every icon.
    row->UpdateView(std::vector<std::shared_ptr<Medal>>(9));
    EXPECT_THAT(Shown(), ElementsAre("-", "-", "-", "-", "-", "-", "-", "-", "-"));
    // Nine entries for nine slots never take the error branch, even when all of them are null.
    EXPECT_TRUE(console.Messages().empty());
}

TEST_F(ClanProfileMedalsViewTest, SlotsPastTheEntriesAreAnErrorThatHidesTheFirstOfThem) {
    // The null entry at index 1 is an ordinary empty slot; index 2 is the first without an entry.
    std::vector<std::shared_ptr<Medal>> featured{NewMedal("fisher", 0), nullptr};
    row->UpdateView(featured);
    EXPECT_THAT(Shown(), ElementsAre("fisher_icon", "-", "hidden", "-", "-", "-", "-", "-", "-"));
    // Seven slots lack an entry, yet there is one message because the update returns at the first.
    EXPECT_THAT(console.Messages(), ElementsAre("Medals icons count exceeds max slots count"));
}

}  // namespace ClanProfileMedalsViewTesting
}  // namespace Game
