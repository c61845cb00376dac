#include "bootstrap/island_monument_services.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/guidance/not_enough.h"
#include "missions/story/missions_test_support.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;

class IslandMonumentServicesTest : public MissionsTest {};

// A blueprint the player cannot pay for opens the guidance's hint screen for what is missing;
// the monument hears both of its callbacks once the player leaves the screen, although no hint
// was shown.
TEST_F(IslandMonumentServicesTest, AMonumentsMissingPriceOpensTheNotEnoughGuidance) {
    IslandMonumentServices answer;
    std::vector<std::string> heard;
    answer.NotEnoughSomething(
        ResourceType::IronOre, 3, [&heard](bool) { heard.emplace_back("start"); },
        [&heard](bool) { heard.emplace_back("hint"); }, "Monument");
    ASSERT_TRUE(services->hintRequest.has_value());
    EXPECT_EQ(services->hintRequest->Resource, ResourceType::IronOre);
    EXPECT_EQ(services->hintRequest->RequiredCount, 3);
    EXPECT_EQ(services->hintRequest->ProductId, "Monument");
    EXPECT_THAT(heard, ElementsAre());

    services->closeHintScreen(ResourcesHintScreenHintType::None);
    EXPECT_THAT(heard, ElementsAre("start", "hint"));
}

}  // namespace
}  // namespace Game::Testing
