/*
 * Takes a house of plain scene objects through saved levels, upgrades and a reset, stepping frames
 * by the shrink and grow times so that each stage of the animation can be seen. The fixture puts
 * in production services that record effects as text, and writes the parts' visibility and scale
 * as short strings to compare a whole state at once. The handing out of target points is checked
 * apart from that, on an object of its own.
 */
#include "cosmetics/home/home_level_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/travel/travel_test_support.h"
#include "platform/engine/scene_object.h"
#include "production/production_services.h"
#include "save/current_save.h"
#include "save/home_area.h"

namespace Game {
namespace home_level_controller_test {

using ::testing::ElementsAre;
using V = Engine::Vector3;

// The effects made, as "<type> at <x>".
class EffectServices final : public ProductionServices {
public:
    void CreateVfx(CustomVfxType type, const Engine::Vector3& position) override {
        effects.push_back(std::to_string(static_cast<int>(type)) + " at "
                          + std::to_string(static_cast<int>(position.x)));
    }

    std::vector<std::string> effects;
};

class HomeLevelControllerTest : public Testing::TravelTest {
protected:
    HomeLevelControllerTest() {
        Start();
        ProductionServices::SetCurrent(effects);
    }

    // Takes the recorder out again, so that it does not stay current after the test.
    ~HomeLevelControllerTest() override { ProductionServices::SetCurrent(nullptr); }

    // A house with `count` parts, inactive until the test enables it at a saved level.
    Engine::Ref<HomeLevelController> House(int count, int savedLevel) {
        home().SetHomeLevel(savedLevel);
        auto object = Engine::SceneObject::Create("House");
        // OnEnable reads both the saved level and the parts, so they must be in place before the
        // object is activated.
        object->SetActive(false);
        object->Transform().SetPosition({7, 0, 0});
        for (int i = 0; i < count; ++i) {
            // Appends to the fixture's list: a test that builds a second house must clear it
            // first.
            parts.push_back(
                Engine::SceneObject::Create("Part" + std::to_string(i), object->Transform()));
        }
        auto controller = object->AddComponent<HomeLevelController>();
        controller->SetParts(parts, CustomVfxType::FxFirePoof);
        object->SetActive(true);
        return controller;
    }

    // Each part as "+" when active, "-" when not, with its scale's x to one decimal.
    std::vector<std::string> Parts() const {
        std::vector<std::string> shown;
        for (const auto& part : parts) {
            const float scale = part->Transform().LocalScale().x;
            // Adding 0.5 rounds to the nearest tenth, so a scale of 0.99 reads 10 rather than 9.
            shown.push_back((part->ActiveSelf() ? "+" : "-")
                            + std::to_string(static_cast<int>(scale * 10 + 0.5f)));
        }
        return shown;
    }

    static HomeArea& home() { return *CurrentSaveArea<HomeArea>(); }

    std::shared_ptr<EffectServices> effects = std::make_shared<EffectServices>();
    std::vector<Engine::Ref<Engine::SceneObject>> parts;
};

TEST_F(HomeLevelControllerTest, ShowsTheSavedLevelsPartAndTheLastPastThem) {
    struct Case {
        int saved;
        std::vector<std::string> parts;
    } cases[] = {
        {0, {"+10", "-10", "-10"}},
        {1, {"-10", "+10", "-10"}},
        {5, {"-10", "-10", "+10"}},
        {-3, {"+10", "-10", "-10"}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        parts.clear();
        const auto controller = House(3, c.saved);
        EXPECT_EQ(Parts(), c.parts);
        // An upgrade is possible exactly while the last part is not the one shown.
        EXPECT_EQ(controller->CanBeUpgraded(), c.parts.back() != "+10");
    }
}

TEST_F(HomeLevelControllerTest, AnUpgradeShrinksTheOthersLastFirstThenPlaysTheEffectAndGrows) {
    const auto controller = House(3, 0);
    controller->Upgrade();
    EXPECT_EQ(home().HomeLevel(), 1);
    // No frame has run yet: the new part is already active at zero size while the old one is still
    // full.
    EXPECT_EQ(Parts(), (std::vector<std::string>{"+10", "+0", "-10"}));

    // The last part shrinks first though it was not shown; the first one follows, then both go.
    StepFrame(0.15f);
    EXPECT_EQ(Parts(), (std::vector<std::string>{"+10", "+0", "-0"}));
    EXPECT_THAT(effects->effects, ::testing::IsEmpty());
    StepFrame(0.15f);
    EXPECT_EQ(Parts(), (std::vector<std::string>{"-0", "+0", "-0"}));
    // The effect's type as a number, then the house's x of 7.
    EXPECT_THAT(effects->effects, ElementsAre("0 at 7"));
    StepFrame(0.5f);
    EXPECT_EQ(Parts(), (std::vector<std::string>{"-0", "+10", "-0"}));

    controller->Upgrade();
    // One second covers the two shrinks and the growth, 0.8 s in all; the upgrade after it meets
    // the last level and changes nothing.
    StepFrames(4, 0.25f);
    controller->Upgrade();
    EXPECT_EQ(home().HomeLevel(), 2);
    EXPECT_FALSE(controller->CanBeUpgraded());
    EXPECT_EQ(Parts(), (std::vector<std::string>{"-0", "-0", "+10"}));

    // The reset rescales the part it shows and no other: the second stays at zero, and the third
    // is hidden at the full size it had grown to.
    controller->ResetUpgrage();
    EXPECT_EQ(home().HomeLevel(), 0);
    // The first part, shrunk by the upgrades, shows at its full size again.
    EXPECT_EQ(Parts(), (std::vector<std::string>{"+10", "-0", "-10"}));
}

TEST_F(HomeLevelControllerTest, TheHouseHandsOutItsPointsInTurnOrItsOwnPosition) {
    auto object = Engine::SceneObject::Create("House");
    object->Transform().SetPosition({9, 0, 0});
    // Qualified, since the fixture's House function hides the class name here.
    auto house = object->AddComponent<Game::House>();
    EXPECT_EQ(house->GetTargetPoint({}), (V{9, 0, 0}));

    std::vector<Engine::Ref<Engine::SceneObject>> points;
    for (float x : {1.0f, 2.0f, 3.0f}) {
        points.push_back(Engine::SceneObject::Create("Point"));
        points.back()->Transform().SetPosition({x, 0, 0});
    }
    house->SetTargetPoints(points);
    std::vector<float> xs;
    // Four calls over three points, so that the last one shows the turn starting again.
    for (int i = 0; i < 4; ++i) {
        xs.push_back(house->GetTargetPoint({}).x);
    }
    EXPECT_THAT(xs, ElementsAre(1, 2, 3, 1));
}

}  // namespace home_level_controller_test
}  // namespace Game
