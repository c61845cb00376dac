/*
 * Runs the preview screen against its real scene file and checks what closes it, what it stages
 * and how its reward cells look. The fixture installs tweens, layers, component types and a screen
 * manager, then registers a loader that builds the scene whenever the screen is shown. Tests open
 * the screen through one helper, move time by hand in fixed steps, and raise the button's or
 * preview's event directly instead of simulating input. A closed screen is seen only through a
 * counter that its callback increments, so a double close shows up as a wrong number.
 */
#include "events_ui/game_event_store_preview_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/game_event_preview_pets.h"
#include "events_ui/game_event_product_preview.h"
#include "events_ui/game_event_product_reward_item.h"
#include "events_ui/game_event_store_product_character.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "save/save_test_support.h"
#include "settings/character_pet_type.h"
#include "settings/wardrobe_character_type.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/object_layer.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// The level's pets stand-in: a pet is a plain object named after its kind, seated under the
// rider it is given or made under its parent.
class RecordedPreviewPets final : public GameEventPreviewPets {
public:
    // Recording the rider lets a test compare the very object the screen passed in, and parenting
    // the pet to it keeps the two together on the stage.
    Engine::Ref<Engine::SceneObject> SeatRider(Engine::SceneObject& rider, CharacterPetType type,
                                               int layer) override {
        riders.push_back(Engine::Ref<Engine::SceneObject>::From(&rider));
        Engine::Ref<Engine::SceneObject> pet =
            Engine::SceneObject::Create(std::string(Runtime::EnumName(type)), rider.Transform());
        // The layer comes from the caller, so the later layer check proves that the screen asked
        // for the right one.
        pet->SetLayer(layer);
        return pet;
    }

    Engine::Ref<Engine::SceneObject> CreatePet(Engine::Transform& parent,
                                               CharacterPetType type) override {
        // No layer is set here, so a pet shown alone reaches the expected layer only if the screen
        // itself assigns it.
        return Engine::SceneObject::Create(std::string(Runtime::EnumName(type)), parent);
    }

    // In call order; an empty list proves that no pet was seated under a rider.
    std::vector<Engine::Ref<Engine::SceneObject>> riders;
};

// Shares the scene setup, the helpers that find and trigger parts of the screen, and the close
// counter between the tests.
class GameEventStorePreviewScreenTest : public Testing::BuildingsTest {
protected:
    GameEventStorePreviewScreenTest() {
        Start("{}");
        // The tests compare the resolved English text, so these keys have to match the ones stored
        // in the scene's description entries.
        StartEnglishTexts({{"event_preview_item_description_key", "New equipment"},
                           {"event_preview_pet_description_key", "A new companion"}});
        Engine::Tweens::Install();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Engine::Animator>();
        RegisterEventsUiComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The lambda runs when the scene is loaded, not here, so each opening gets a newly
        // instantiated hierarchy. The screen component must sit on the first root of the scene
        // file, because that is where it is looked up.
        Engine::SceneManager::AddSceneToApplication(
            "GameEventStorePreviewScreen", [](Engine::Scene scene) {
                const auto roots = Engine::SceneFile::Read((SourceTree::Assets() / "scenes"
                                                            / "GameEventStorePreviewScreen.json")
                                                               .string())
                                       ->Instantiate(scene, nullptr);
                roots.front()->GetComponent<GameEventStorePreviewScreen>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
            });
    }

    // Shows the screen, runs one frame of a millisecond so that it loads with its opening fade
    // barely begun, then looks it up. Callers assert the result before using it.
    Engine::Ref<GameEventStorePreviewScreen> Open(GameEventStorePreviewParameters parameters) {
        GameEventStorePreviewScreen::Show(std::move(parameters), [this](const auto&) { ++closed; });
        StepFrames(1, 0.001f);
        return UIScreenLayout::FindScreen<GameEventStorePreviewScreen>();
    }

    // Amounts start at 10 and rise by one, so three products hold 10, 11 and 12 and the first can
    // be recognised as "Wood:10". Rewards are switched on here; a test that wants a preview alone
    // has to switch them off again.
    static GameEventStorePreviewParameters Products(int count) {
        GameEventStorePreviewParameters parameters;
        parameters.IsRewardsEnabled = true;
        for (int i = 0; i < count; ++i) {
            parameters.ProductRewards.push_back(
                std::make_shared<ResourceProduct>(ResourceType::Wood, 10 + i));
        }
        return parameters;
    }

    // The path is relative to the screen's own object and must exist in the scene, since the found
    // transform is dereferenced at once.
    static Engine::Ref<Engine::SceneObject> Part(const GameEventStorePreviewScreen& screen,
                                                 const std::string& path) {
        return screen.SceneObject()->Transform().Find(path)->SceneObject();
    }

    // Raises the click event itself, so a tap that has no effect was turned down by the screen's
    // own logic and not by hit testing.
    static void Tap(const GameEventStorePreviewScreen& screen) {
        Part(screen, "PreviewTouchBlocker")->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    }

    // Stands for the stage reaching its natural end, which spares the test from waiting out the
    // real show.
    static void EndPreview(const GameEventStorePreviewScreen& screen) {
        Part(screen, "Content/ProductPreview")
            ->GetComponent<GameEventProductPreview>()
            ->PreviewCompleted.Raise();
    }

    // The hint is faded through the alpha of its text colour, so that is the value to read.
    static float HintAlpha(const GameEventStorePreviewScreen& screen) {
        return Part(screen, "Content/TapToContinue")->GetComponent<Engine::UI::UIText>()->Color().a;
    }

    // Opening a screen does not reset this. A test either zeroes it per pass or expects a running
    // total.
    int closed = 0;
};

// One product gets a large cell, more get small ones; the cells bounce in a tenth of a second
// apart and a tap is taken only once the last has started: it closes the screen at once.
TEST_F(GameEventStorePreviewScreenTest, TheProductsGridTakesATapOnceItsLastCellAppears) {
    struct Case {
        int products;
        float cell;
    };

    // The sizes are written out rather than taken from the screen's constants, so an accidental
    // change of either constant fails here.
    for (const Case& one : {Case{1, 404}, Case{3, 202}}) {
        closed = 0;
        const auto screen = Open(Products(one.products));
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->Items().size(), static_cast<std::size_t>(one.products));
        EXPECT_EQ(screen->Items().front()->Product()->AnalyticsRepresentation(), "Wood:10");
        EXPECT_EQ(
            Part(*screen, "Content/Grid")->GetComponent<Engine::UI::GridLayoutGroup>()->CellSize(),
            (Engine::Vector2{one.cell, one.cell}));
        // Only about a millisecond has passed since opening, so even the single cell is still on
        // its way in.
        Tap(*screen);
        StepFrames(1, 0.001f);
        EXPECT_EQ(closed, 0) << "a tap while the cells appear is not taken";
        // One step more than there are cells: 0.2 s for one product and 0.4 s for three, which
        // leaves a tenth to spare after the last cell starts.
        StepFrames(static_cast<int>(one.products) + 1, 0.1f);
        EXPECT_TRUE(screen->TakesTaps());
        // The second tap arrives before any frame has run, and the expected count of 1 proves that
        // it does not close the screen again. A single millisecond then suffices, as the grid
        // closes without a fade.
        Tap(*screen);
        Tap(*screen);
        StepFrames(1, 0.001f);
        EXPECT_EQ(closed, 1);
    }
}

// A preview followed by rewards closes with a fade when its show ends; a tap during that fade
// and a late end change nothing. Without rewards the show's end closes nothing: the hint fades
// in 0.7 s after the screen has, and a tap closes. Outfit and equipment read as the item's.
TEST_F(GameEventStorePreviewScreenTest, APreviewClosesOnceByItsEndOrByATap) {
    // The rewards stay enabled from the helper, which is what makes the end of the show close this
    // screen.
    GameEventStorePreviewParameters dressed = Products(1);
    dressed.IsPreviewEnabled = true;
    dressed.CharacterType = WardrobeCharacterType::Hero;
    dressed.OutfitItems = {"hat"};
    dressed.EquipmentItems = {"sword"};
    auto screen = Open(dressed);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->DescriptionText(), "New equipment");
    EXPECT_FALSE(Part(*screen, "Content/Grid")->ActiveSelf());
    // Five steps make 0.5 s, longer than the 0.4 s opening fade, during which taps are refused.
    StepFrames(5, 0.1f);
    EXPECT_TRUE(screen->TakesTaps());
    EndPreview(*screen);
    // Completion is flagged as soon as the show ends, before the fade has run, and that flag is
    // what makes the next tap and the repeated end harmless.
    EXPECT_TRUE(screen->IsCompleted());
    Tap(*screen);
    EndPreview(*screen);
    StepFrames(5, 0.1f);
    EXPECT_EQ(closed, 1);

    // Only the rewards flag differs from the first case, so any change in behaviour comes from it.
    GameEventStorePreviewParameters waiting = dressed;
    waiting.IsRewardsEnabled = false;
    screen = Open(waiting);
    ASSERT_TRUE(screen);
    StepFrames(5, 0.1f);
    EndPreview(*screen);
    EXPECT_FALSE(screen->IsCompleted());
    // With the earlier 0.5 s this makes about 1.1 s, the 0.4 s fade plus the 0.7 s delay, so the
    // hint is only now due to start. The next 0.5 s brings it above 0.9.
    StepFrames(6, 0.1f);
    EXPECT_FLOAT_EQ(HintAlpha(*screen), 0) << "the hint waits 0.7 s after the fade-in";
    StepFrames(5, 0.1f);
    EXPECT_GT(HintAlpha(*screen), 0.9f);
    Tap(*screen);
    StepFrames(5, 0.1f);
    // The counter was not reset after the first screen, hence 2 for one close each.
    EXPECT_EQ(closed, 2);
}

// Each cell takes the colours of its product's kind from the events' table of reward colours;
// a kind the table lacks, a kind without a row, or no product keeps the template's.
TEST_F(GameEventStorePreviewScreenTest, TheCellsWearTheirRewardTypesColours) {
    // Green for resources, a row for pets that no product here uses, and none for outfits, so one
    // grid covers both a match and a miss. The settings have to be installed before the lookups
    // and the screen read them.
    Testing::InstallSettings(R"({"_gameEventsSettings": {"_viewSettings": {
        "_productRewardColorSchemes": [
          {"rewardType": "Resource", "mainColor": {"r": 0, "g": 1, "b": 0, "a": 1}},
          {"rewardType": "Pet", "mainColor": {"r": 1, "g": 0, "b": 1, "a": 1}}]}}})");
    const auto wood = std::make_shared<ResourceProduct>(
        ResourceType::Wood, 5,
        ProductViewsHandler::Instance().GetProductView(ResourceType::Wood, 5));
    const auto outfit = std::make_shared<OutfitProduct>(
        "hat", ProductViewsHandler::Instance().GetProductView(RewardType::Outfit, "hat"));
    // The lookup is checked on its own first, which tells a wrong table apart from a cell that
    // fails to apply its colours.
    ASSERT_TRUE(GameEventProductRewardColors(wood.get()));
    EXPECT_EQ(GameEventProductRewardColors(wood.get())->mainColor, Engine::Color::Green());
    EXPECT_FALSE(GameEventProductRewardColors(outfit.get())) << "no row for outfits";
    EXPECT_FALSE(GameEventProductRewardColors(nullptr));

    GameEventStorePreviewParameters parameters;
    parameters.IsRewardsEnabled = true;
    parameters.ProductRewards = {wood, outfit};
    const auto screen = Open(parameters);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->Items().size(), 2u);
    EXPECT_EQ(screen->Items()[0]->MainColor(), Engine::Color::Green());
    // An empty colour means the cell was never repainted, which differs from being painted with a
    // default.
    EXPECT_FALSE(screen->Items()[1]->MainColor());
}

// A pet is staged with the scene's hero riding it, or, when the caller asks for it alone, at the
// scene's pet place on the preview's layer; either way under the pet's description.
TEST_F(GameEventStorePreviewScreenTest, APetIsStagedWithItsRiderOrAlone) {
    const auto pets = std::make_shared<RecordedPreviewPets>();
    GameEventPreviewPets::SetCurrent(pets);
    for (const bool withRider : {true, false}) {
        SCOPED_TRACE(withRider ? "with its rider" : "alone");
        // Both passes share one recorder, so a rider left from the first would break the check
        // that the second has none.
        pets->riders.clear();
        GameEventStorePreviewParameters parameters = Products(1);
        parameters.IsPreviewEnabled = true;
        parameters.PetType = CharacterPetType::XmasSleigh;
        parameters.PetWithCharacter = withRider;
        const auto screen = Open(parameters);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->DescriptionText(), "A new companion");
        const Engine::Ref<Engine::SceneObject> pet = screen->StagedPet();
        ASSERT_TRUE(pet);
        EXPECT_EQ(pet->Name(), "XmasSleigh");
        EXPECT_EQ(pet->Layer(), ObjectLayer::Render3Dto2D());
        const Engine::SceneObject& characterRoot =
            *Part(*screen, "Content/ProductPreview/CharacterRoot");
        if (withRider) {
            ASSERT_EQ(pets->riders.size(), 1u);
            ASSERT_TRUE(screen->StagedRider());
            EXPECT_EQ(screen->StagedRider()->CharacterType(), WardrobeCharacterType::Hero);
            // The object handed over for seating must be the staged rider itself, not some other
            // copy of the hero.
            EXPECT_EQ(pets->riders.front(), screen->StagedRider()->SceneObject());
            EXPECT_EQ(pets->riders.front()->Transform().Parent(), &characterRoot.Transform())
                << "the hero's copy stands on the stage, not its template";
        } else {
            EXPECT_TRUE(pets->riders.empty());
            EXPECT_FALSE(screen->StagedRider());
            EXPECT_EQ(pet->Transform().Parent(), &characterRoot.Transform());
            // These numbers are the pet place stored in the scene, so moving it there means
            // changing them here too.
            EXPECT_EQ(pet->Transform().LocalPosition(), (Engine::Vector3{0, -120, 0}));
            EXPECT_NEAR(pet->Transform().LocalEulerAngles().y, 150, 1e-3);
        }
        // After 0.5 s the opening fade is over and the tap counts; the further 1 s is ample for
        // the 0.4 s closing fade.
        closed = 0;
        StepFrames(5, 0.1f);
        Tap(*screen);
        StepFrames(10, 0.1f);
        EXPECT_EQ(closed, 1);
    }
    GameEventPreviewPets::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Game
