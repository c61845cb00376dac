/*
 * Checks the backpack holder against served content and the hero's controller that switches
 * between backpack and tank. The fixture serves two view bundles of different download size, so
 * the order of arrival can differ from the order of asking. Tests select backpacks, step frames
 * until the content is in, and look at the view held and the children shown. The last test covers
 * a controller that was given no parts.
 */
#include "player/equipment/character_backpack.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "player/character_tool.h"
#include "player/equipment/character_backpack_offer.h"
#include "player/equipment/equipment_test_support.h"
#include "player/equipment/liquid_collecting_source.h"
#include "player/equipment/player_character_backpack_controller.h"
#include "player/player_bag.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "world/location.h"

namespace Game {
namespace {

// The hero's liquid collector as far as the backpack hears it.
class TestLiquidCollector final : public Engine::Behaviour, public LiquidCollectingSource {
public:
    Runtime::Event<ResourceType>& LiquidCollecting() override { return _collecting; }

private:
    Runtime::Event<ResourceType> _collecting;
};
// The component is named under Tests, apart from the game's own type names.
RUNTIME_TYPE_NAME(TestLiquidCollector, "Game.Tests.TestLiquidCollector")

// "sack" is a small download, "basket" a big one.
constexpr const char* kBackpackCatalog = R"({
  "Groups": {"small": {"Size": 1000}, "big": {"Size": 10000}},
  "Entries": [{"Key": "sack", "Group": "small"}, {"Key": "basket", "Group": "big"}]})";

// Builds the content of one view. The id serves as the object's name, which Shown reads, and as
// the `_type` field, which View()->Type() reports; the component type must match the name
// registered for CharacterBackpackView.
std::string ViewBundle(const char* id) {
    return std::string(R"({")") + id + R"(": {"objects": [{"id": 1, "name": ")" + id
           + R"(", "components": [{"id": 2, "type": "Game.CharacterBackpackView",
                                   "fields": {"_type": ")"
           + id + R"("}}]}]}})";
}

class CharacterBackpackTest : public Testing::EquipmentContentTest {
protected:
    CharacterBackpackTest() {
        ServeContent(kBackpackCatalog, ViewBundle("sack"), ViewBundle("basket"));
        // Create looks for a factory instance and answers with no view when there is none, so
        // without this component nothing would ever arrive.
        Engine::SceneObject::Create("Views")->AddComponent<CharacterBackpackViewFactory>();
    }

    // The views under `root` that are shown.
    static std::vector<std::string> Shown(Engine::SceneObject& root) {
        std::vector<std::string> shown;
        for (int i = 0; i < root.Transform().ChildCount(); ++i) {
            Engine::SceneObject& child = *root.Transform().GetChild(i).SceneObject();
            // Inactive children are passed over, so a returned view that is still parented here
            // does not count as shown.
            if (child.ActiveSelf()) {
                shown.push_back(child.Name());
            }
        }
        return shown;
    }
};

TEST_F(CharacterBackpackTest, TheLatestSelectWinsAndAStaleViewGoesBackToItsPool) {
    auto holder = Engine::SceneObject::Create("Hero");
    auto root = Engine::SceneObject::Create("Back", holder->Transform());
    // A layer other than the default, so the check below fails if the view does not take over its
    // root's layer.
    root->SetLayer(5);
    auto backpack = holder->AddComponent<CharacterBackpack>();
    backpack->SetRoot(root);

    // This is request 1 and "sack" is request 2. When the basket comes in with 1, it no longer
    // matches and is destroyed.
    backpack->Select("basket");  // the big one, arriving last
    backpack->Select("sack");
    // The wait is long enough for both downloads, so a lone "sack" means the basket was turned
    // away and is not just late.
    StepFrames(30);
    ASSERT_TRUE(backpack->View());
    EXPECT_EQ(backpack->View()->Type(), "sack");
    EXPECT_EQ(backpack->View()->SceneObject()->Layer(), 5);
    EXPECT_EQ(Shown(*root), std::vector<std::string>{"sack"});

    backpack->Select("");
    // Checked before any frame is stepped, because Select gives the old view up at once.
    EXPECT_FALSE(backpack->View());
    StepFrames(2);
    EXPECT_TRUE(Shown(*root).empty());
}

TEST_F(CharacterBackpackTest, TheHeroSwapsItsBackpackForTheTankWhileCollectingLiquid) {
    SaveArea<PetsAndBackpacksArea>(save)->SetActivePlayerBackpack("sack");
    auto hero = Engine::SceneObject::Create("Hero");
    // The hero stays off until the controller has its parts, so that enabling it finds the
    // backpack, tank and tools in place.
    hero->SetActive(false);
    auto root = Engine::SceneObject::Create("Back", hero->Transform());
    auto backpack = hero->AddComponent<CharacterBackpack>();
    backpack->SetRoot(root);
    auto tank = Engine::SceneObject::Create("Tank", hero->Transform());
    auto collector = hero->AddComponent<TestLiquidCollector>();
    auto vacuum = Engine::SceneObject::Create("VacuumCleaner", hero->Transform())
                      ->AddComponent<CharacterTool>();
    vacuum->SetActions(CharacterAction::UseVacuumCleaner, {});
    auto tools = hero->AddComponent<CharacterToolController>();
    tools->SetParts({vacuum});
    auto controller = hero->AddComponent<PlayerCharacterBackpackController>();
    controller->SetParts(backpack, tank, hero, tools);
    hero->SetActive(true);
    StepFrames(30);
    ASSERT_TRUE(backpack->View());
    // Nothing in the test switches the tank off, so this is the controller's doing.
    EXPECT_FALSE(tank->ActiveSelf());

    // Putting the vacuum tool away (no tool selected) brings the backpack back.
    tools->SelectTool(CharacterAction::UseVacuumCleaner);
    collector->LiquidCollecting().Raise(ResourceType::Water);
    // No frame has passed since the event, so the swap must happen while it is being raised.
    EXPECT_FALSE(backpack->View());
    EXPECT_TRUE(tank->ActiveSelf());
    tools->SelectTool(CharacterAction::None);
    // Two frames are enough this time, as the "sack" content has been loaded before; the first
    // wait was thirty.
    StepFrames(2);
    EXPECT_FALSE(tank->ActiveSelf());
    ASSERT_TRUE(backpack->View());
    EXPECT_EQ(backpack->View()->Type(), "sack");

    // The save's changes are followed.
    SaveArea<PetsAndBackpacksArea>(save)->SetActivePlayerBackpack("basket");
    // "basket" has not been loaded yet in this test and is the big download, hence the long wait
    // again.
    StepFrames(30);
    ASSERT_TRUE(backpack->View());
    EXPECT_EQ(backpack->View()->Type(), "basket");
}

TEST_F(CharacterBackpackTest, BouncingWithoutABackpackCompletesAtOnce) {
    auto hero = Engine::SceneObject::Create("Hero");
    auto controller = hero->AddComponent<PlayerCharacterBackpackController>();
    const int tweensBefore = Engine::Tweens::ActiveCount();
    int completions = 0;
    controller->BounceBackPack([&completions] { ++completions; });
    // The callback has to run inside the call itself, since no frame has been stepped.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), tweensBefore);
    // A second of frames would bring out a delayed second completion, which the last check rules
    // out.
    StepFrames(60);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Game
