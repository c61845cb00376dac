/*
 * Drives the cheat buttons, the hero warp and the round positions through small scenes written as
 * JSON text. The fixture registers the component types and installs a recorded save first, then a
 * test places a scene, spawns a hero if it needs one and raises OnClick or Attacked by hand.
 * Results are read from the label and counter, from the potion count in the save and from the
 * hero's health. God mode lives in static switches of CharacterHealth, shared by all tests in the
 * process, so the fixture resets it at the end.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "cheats/cheats_component_types.h"
#include "cheats/god_mode_buttons.h"
#include "cheats/heal_button.h"
#include "cheats/hero_cheats.h"
#include "cheats/round_positions.h"
#include "hud/ui_flare_fx.h"
#include "platform/engine/color.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "player/character_health.h"
#include "player/player_character.h"
#include "player/player_test_support.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_save_services.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "world/location.h"

namespace Game {
namespace CheatsTest {

// A save and the cheat components as a test scene wires them: the god-mode buttons with their
// labels, the potion button with its counter and flare, and an island whose hero a test spawns.
class CheatsTest : public Testing::PlayerTest {
protected:
    // The types have to be registered before a test calls Place, because the scene text finds
    // components by type name. UIFlareFx gets its own line since RegisterCheatsComponentTypes
    // leaves it out. The provider is loaded before it is installed, so the storage helpers below
    // find a save from the first line of a test.
    CheatsTest() {
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<UIFlareFx>();
        RegisterCheatsComponentTypes();
        GameSaveServices::SetCurrent(_saveServices);
        _provider->LoadOrCreate();
        Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
    }

    // Both switches and the current services are static state that outlives the fixture. Without
    // the reset, a test that ends with a mode on would make the next button wake up green.
    ~CheatsTest() override {
        CharacterHealth::SetPlayerGodMode(false);
        CharacterHealth::SetEnemyGodMode(false);
        GameSaveServices::SetCurrent(nullptr);
    }

    // Wraps the comma-separated objects in a scene, instantiates it and hands back the first
    // result. The callers count on that being the object they list first, and the list must hold
    // at least one, since front() of an empty result is undefined.
    static Engine::Ref<Engine::SceneObject> Place(const std::string& objects) {
        return Engine::SceneFile::Parse("Cheats.json", R"({"objects": [)" + objects + "]}")
            ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr)
            .front();
    }

    // A god-mode button of `type` whose label is designed blue.
    static Engine::Ref<Engine::SceneObject> PlaceGodModeButton(const std::string& type) {
        // Numbers in "fields" are references to ids in the same scene: _button 2 is the Button
        // component and _textImage 3 the text. The type name is spliced in as it stands, so it
        // must match a registered name exactly.
        return Place(R"({"id": 1, "name": "GodMode", "components": [
                {"id": 2, "type": "Engine.UI.Button"},
                {"id": 3, "type": "Engine.UI.UIText", "fields": {"color": {"r": 0, "g": 0, "b": 1, "a": 1}}},
                {"id": 4, "type": ")"
                     + type + R"(", "fields": {"_button": 2, "_textImage": 3}}]})");
    }

    void PlaceHealButton() {
        // The flare hangs under the button and not under the panel, so it is reached through the
        // button. Its autoplay is off, which keeps it still until something starts it.
        auto panel = Place(R"({"id": 1, "name": "Potions", "components": [
                {"id": 2, "type": "Game.HealButton", "fields": {"_button": 4, "_counter": 6,
                    "_flareFx": 9, "_zeroColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}}}]},
            {"id": 3, "name": "Button", "parent": 1, "components": [{"id": 4, "type": "Engine.UI.Button"}]},
            {"id": 5, "name": "Counter", "parent": 1, "components": [{"id": 6, "type": "Engine.UI.UIText"}]},
            {"id": 7, "name": "Flare", "parent": 3, "components": [
                {"id": 8, "type": "Engine.UI.RectTransform"},
                {"id": 9, "type": "UIFlareFx", "fields": {"_targetTransform": 8,
                    "_autoplayEnabled": false}}]})");
        // The children are fetched by index, so the order in the scene text matters: Button is
        // child 0 of the panel and Counter child 1. Swapping them there would leave these lookups
        // without their components.
        _heal = panel->GetComponent<HealButton>();
        _button = panel->Transform().GetChild(0).SceneObject()->GetComponent<Engine::UI::Button>();
        _counter = panel->Transform().GetChild(1).SceneObject()->GetComponent<Engine::UI::UIText>();
        _flare = _button->Transform().GetChild(0).SceneObject()->GetComponent<UIFlareFx>();
    }

    // Returns void because gtest's ASSERT macros require it. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void SpawnHero() {
        _hero = SpawnHeroOnIsland();
        ASSERT_TRUE(Location::WasPlayerSpawned());
        _hero->Health()->SetParameters(100);
    }

    static ResourceStorageArea& Storage() { return *CurrentSaveArea<ResourceStorageArea>(); }

    static int Potions() {
        return Storage().GetResource(std::string(PlayerStorage::kPlayerStorageId),
                                     ResourceType::HealthPotion);
    }

    static void AddPotions(int count) {
        Storage().AddResource(std::string(PlayerStorage::kPlayerStorageId),
                              ResourceType::HealthPotion, count, "test");
    }

    CharacterHealth& Health() { return *_hero->Health(); }

    // Takes a share of the initial health, so 0.15 leaves 15 percent of it. The value is set
    // before the event is raised so that listeners already read the new health. Needs SpawnHero
    // first, as Health() dereferences _hero.
    void Attack(float normalizedHealth) {
        Health().SetValue(Health().InitialValue() * normalizedHealth);
        PlayerCharacter::Attacked().Raise(Health());
    }

    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<Testing::RecordingServices> _saveServices =
        std::make_shared<Testing::RecordingServices>();
    Engine::Ref<PlayerCharacter> _hero;
    Engine::Ref<HealButton> _heal;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::UIText> _counter;
    Engine::Ref<UIFlareFx> _flare;
};

// Follows one label through blue, green and black, then checks that the other mode has a switch of
// its own.
TEST_F(CheatsTest, AGodModeButtonFlipsItsSwitchAndTintsItsLabel) {
    auto player = PlaceGodModeButton("Game.PlayerGodModeButton");
    auto label = player->GetComponent<Engine::UI::UIText>();
    EXPECT_EQ(label->Color(), Engine::Color::Blue());  // off at wake-up: the designed colour
    player->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_TRUE(CharacterHealth::PlayerGodMode());
    EXPECT_FALSE(CharacterHealth::EnemyGodMode());
    EXPECT_EQ(label->Color(), Engine::Color::Green());
    player->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_FALSE(CharacterHealth::PlayerGodMode());
    // Switching off paints the label black and does not bring back the designed blue, which shows
    // only until the first click.
    EXPECT_EQ(label->Color(), Engine::Color::Black());

    // A mode already on when its button wakes shows green at once.
    CharacterHealth::SetEnemyGodMode(true);
    auto enemy = PlaceGodModeButton("Game.EnemyGodModeButton");
    EXPECT_EQ(enemy->GetComponent<Engine::UI::UIText>()->Color(), Engine::Color::Green());
    enemy->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_FALSE(CharacterHealth::EnemyGodMode());
    EXPECT_FALSE(CharacterHealth::PlayerGodMode());
}

TEST_F(CheatsTest, ThePotionButtonHealsOnlyAHurtHeroAndCountsThePotions) {
    PlaceHealButton();
    EXPECT_EQ(_counter->Text(), "0");
    EXPECT_FALSE(_button->SceneObject()->ActiveSelf());  // never had a potion
    _button->OnClick.Raise();                            // no hero: nothing
    SpawnHero();
    // The button and counter must follow the storage at once, as the test runs no frame between
    // the change and the checks.
    AddPotions(3);
    EXPECT_TRUE(_button->SceneObject()->ActiveSelf());
    EXPECT_EQ(_counter->Text(), "3");
    EXPECT_EQ(_counter->Color(), Engine::Color::White());

    _button->OnClick.Raise();  // full health
    EXPECT_EQ(Potions(), 3);
    // Half health is enough to make the click count: one potion goes, 3 to 2, and it fills the
    // missing half completely.
    Health().SetValue(Health().InitialValue() / 2);
    _button->OnClick.Raise();
    EXPECT_TRUE(Health().IsHealthFull());
    EXPECT_EQ(Potions(), 2);
    EXPECT_EQ(_counter->Text(), "2");

    // Taking the last two turns the counter to the scene's _zeroColor. The button stays visible,
    // unlike at the start, where the count was also 0 but no potion had ever been owned.
    Storage().RemoveResource(std::string(PlayerStorage::kPlayerStorageId),
                             ResourceType::HealthPotion, 2, "test");
    EXPECT_EQ(_counter->Text(), "0");
    EXPECT_EQ(_counter->Color(), (Engine::Color{1, 0.5f, 0, 1}));
    EXPECT_TRUE(_button->SceneObject()->ActiveSelf());  // had potions once
    // The hero is hurt again, so only the lack of potions can hold the heal back; health must stay
    // at 0.5 and the count must not drop below 0.
    Health().SetValue(Health().InitialValue() / 2);
    _button->OnClick.Raise();
    EXPECT_EQ(Potions(), 0);
    EXPECT_FLOAT_EQ(Health().NormalizedValue(), 0.5f);
}

// The flare has separate limits for starting and stopping. At 0.15 it starts once a potion is
// there, at 0.22 it keeps running although that is above a fifth, and at 0.25 it stops. The gap
// keeps it from flickering around a single limit.
TEST_F(CheatsTest, TheFlareShinesBelowAFifthOfTheHealthWithAPotionUntilAQuarter) {
    PlaceHealButton();
    SpawnHero();
    Attack(0.15f);  // no potion
    EXPECT_FALSE(_flare->Running());
    AddPotions(1);
    Attack(0.15f);
    EXPECT_TRUE(_flare->Running());
    Attack(0.22f);
    EXPECT_TRUE(_flare->Running());
    Attack(0.25f);
    EXPECT_FALSE(_flare->Running());
}

TEST_F(CheatsTest, TheWarpPutsTheHeroOnItsSpot) {
    auto spot = Engine::SceneObject::Create("Spot");
    spot->Transform().SetPosition({3, 0, 4});
    auto warp = spot->AddComponent<WarpPlayerCharacter>();
    warp->DoWarpPlayerCharacter();  // no hero: nothing
    SpawnHero();
    warp->DoWarpPlayerCharacter();
    // Only x and z are compared; the hero's height on the spot is not part of the check.
    const Engine::Vector3 position = _hero->Transform().Position();
    EXPECT_FLOAT_EQ(position.x, 3);
    EXPECT_FLOAT_EQ(position.z, 4);
}

// The numbers in _tiles are ids of scene objects, and the list must keep the order written there.
// The size is checked with ASSERT so that a short list ends the test before it is indexed.
TEST_F(CheatsTest, TheRoundPositionsKeepTheirTilesFromTheScene) {
    auto holder = Place(R"({"id": 1, "name": "Round", "components": [
            {"id": 2, "type": "Game.RoundPositions", "fields": {"_tiles": [3, 4]}}]},
        {"id": 3, "name": "Tile_1", "parent": 1}, {"id": 4, "name": "Tile_2", "parent": 1})");
    const auto& tiles = holder->GetComponent<RoundPositions>()->Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->Name(), "Tile_1");
    EXPECT_EQ(tiles[1]->Name(), "Tile_2");
}

}  // namespace CheatsTest
}  // namespace Game
