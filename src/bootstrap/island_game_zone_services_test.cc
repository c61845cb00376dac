/*
 * Tests the zone services against pets, info bubbles, blueprints and the camera. The fixture
 * builds on PetsTest, whose hero, offer controller and frame stepping the tests use, and adds the
 * services object under test. Effects that need time are checked after stepping frames. BubbleLog
 * stands in for the current production services, which are shared by the whole process, so the
 * fixture takes it out again when a test ends.
 */
#include "bootstrap/island_game_zone_services.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/unlockable_by_resource.h"
#include "level/pets/character_pet_spawn_point.h"
#include "level/pets/pets_test_support.h"
#include "platform/runtime/enum_traits.h"
#include "production/production_services.h"
#include "production/resource_collector.h"
#include "world/view/camera_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Matches the type and number of the spawn point that the pet test sets up.
constexpr CharacterPetSpawnPointId kDragon =
    CharacterPetSpawnPointId::Create(CharacterPetType::Dragon, 1);
// The counter-example: no spawn point or offer is made for it.
constexpr CharacterPetSpawnPointId kPig =
    CharacterPetSpawnPointId::Create(CharacterPetType::Pig, 3);

// "show <owner> <upgrade>" and "hide <owner>".
class BubbleLog final : public ProductionServices {
public:
    void ShowInfoBubble(const Engine::Component& owner, std::string_view /*descriptionKey*/,
                        UpgradeType requiredUpgrade) override {
        lines.push_back("show " + owner.SceneObject()->Name() + " "
                        + Runtime::EnumName(requiredUpgrade));
    }

    void HideInfoBubble(const Engine::Component& owner) override {
        lines.push_back("hide " + owner.SceneObject()->Name());
    }

    // Calls in the order they arrived, so a test checks the sequence as well as the content.
    std::vector<std::string> lines;
};

class IslandGameZoneServicesTest : public Testing::PetsTest {
protected:
    // Runs after a failed expectation too, so one test's log cannot receive the calls of the next.
    ~IslandGameZoneServicesTest() override { ProductionServices::SetCurrent(nullptr); }

    IslandGameZoneServices services;
};

// The water and the pet-free zones ride and dismount through the hero's rider, and ask the pet
// offers whether the remembered pet is still the player's.
TEST_F(IslandGameZoneServicesTest, PetsAreTheHerosRiderAndThePetOffers) {
    LoadLevel();
    auto point = Engine::SceneObject::Create("SpawnPoint");
    // The object stays inactive until SetParts has run, so the spawn point wakes with its pet
    // already known.
    point->SetActive(false);
    point->AddComponent<CharacterPetSpawnPoint>()->SetParts(CharacterPetType::Dragon, 1, false);
    point->SetActive(true);
    StepFrames(2, 0.05f);
    EXPECT_TRUE(services.HasPetOfferController());
    // A spawn point alone is not enough: the dragon becomes active only once it is taken.
    EXPECT_FALSE(services.IsPetActive(kDragon));

    TakePet(kDragon);
    StepFrame(0.05f);
    EXPECT_EQ(services.GetCurrentPet(*hero), kDragon);
    EXPECT_TRUE(services.IsPetActive(kDragon));
    EXPECT_FALSE(services.IsPetActive(kPig));

    // None takes the pet off the hero; selecting the dragon afterwards brings it back without
    // taking it a second time.
    services.SelectPet(*hero, CharacterPetSpawnPointId::None());
    StepFrame(0.05f);
    EXPECT_TRUE(services.GetCurrentPet(*hero).IsNone());
    services.SelectPet(*hero, kDragon);
    StepFrame(0.05f);
    EXPECT_EQ(services.GetCurrentPet(*hero), kDragon);

    Engine::Object::Destroy(offerController->SceneObject().Get());
    // Lets the removal take effect. The dragon that was active above is then reported inactive,
    // because there is no controller left to ask.
    StepFrame(0.05f);
    EXPECT_FALSE(services.HasPetOfferController());
    EXPECT_FALSE(services.IsPetActive(kDragon));
}

// The swimming tool's hint hangs over the hero's collector; a hero without one shows nothing.
TEST_F(IslandGameZoneServicesTest, TheSwimmingHintIsTheCollectorsBubble) {
    auto bubbles = std::make_shared<BubbleLog>();
    ProductionServices::SetCurrent(bubbles);
    // The hero has no collector yet, so the call must return before it reaches the production
    // services.
    services.ShowSwimmingToolHint(*hero, true);
    EXPECT_THAT(bubbles->lines, testing::IsEmpty());

    hero->SceneObject()->AddComponent<ResourceCollector>();
    services.ShowSwimmingToolHint(*hero, true);
    services.ShowSwimmingToolHint(*hero, false);
    // Compares the whole log, so the first call, made without a collector, must have left no line.
    EXPECT_THAT(bubbles->lines, ElementsAre("show Hero SwimmingTool", "hide Hero"));
}

// The research lab researches the blueprints its purchases unlock, also of those not shown yet.
TEST_F(IslandGameZoneServicesTest, TheLabsBlueprintsAreThoseItsPurchasesUnlock) {
    auto lab = Engine::SceneObject::Create("Lab");
    const auto purchase = [&lab](const std::string& name, const std::string& blueprint,
                                 bool active = true) {
        auto object = Engine::SceneObject::Create(name, lab->Transform());
        object->SetActive(false);
        UnlockableByResource::Parts parts;
        parts.blueprintToUnlock = blueprint;
        object->AddComponent<UnlockableByResource>()->SetParts(std::move(parts));
        object->SetActive(active);
        return object;
    };
    purchase("Forge", "blueprint_forge");
    purchase("Fence", "");
    purchase("Kiln", "blueprint_kiln", false);
    // Created under the lab like the others and then moved out, so the search below the lab must
    // miss it.
    purchase("Elsewhere", "blueprint_mill")->Transform().SetParent(nullptr);
    // Of four purchases two remain: the fence names no blueprint and the mill is elsewhere, while
    // the inactive kiln still counts.
    EXPECT_THAT(services.UnlockableBlueprintsUnder(*lab),
                ElementsAre("blueprint_forge", "blueprint_kiln"));
}

// A monument's focus goes to the game camera for the tutorial focus time; without a camera or a
// target the island goes on at once.
TEST_F(IslandGameZoneServicesTest, FocusesGoToTheGameCamera) {
    auto monument = Engine::SceneObject::Create("Monument");
    // Queued while no camera exists; it must neither block the queue nor wait for one.
    services.QueueCameraFocus(monument);
    auto camera = Testing::NewGameplayCamera();
    auto followed = Testing::NewCameraTarget({0, 0, 0});
    camera->SetTarget(followed.Get());
    services.QueueCameraFocus({});
    // False after both calls: the empty target starts no focus, and the earlier one was not kept
    // for the new camera.
    EXPECT_FALSE(camera->FocusActionActive());
    services.QueueCameraFocus(monument);
    EXPECT_TRUE(camera->FocusActionActive());
    // The limit is 400 frames of 0.05 seconds, 20 seconds of game time, so a focus that does not
    // end fails the test instead of hanging it.
    for (int frame = 0; frame < 400 && camera->FocusActionActive(); ++frame) {
        StepFrame(0.05f);
    }
    EXPECT_FALSE(camera->FocusActionActive());
}

}  // namespace
}  // namespace Game
