/*
 * Drives the ability button and its charge bar against a save's boosts area and checks the charge,
 * the veil, the attack asked for and the reports of its use. The fixture puts the save, the
 * settings and the attack recorder in place before a button exists, so MakeButton comes first in
 * each test and SpawnHero follows where an attack is to be made. Charge flows from BoostsArea to
 * the veil and the bar; a use flows from the button to Attacks, then to the AbilityAttackUsed
 * event and the tracked events.
 */
#include "hud/island/ability_attack_button.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_character.h"
#include "player/player_services.h"
#include "player/player_test_support.h"
#include "publisher/quill_kit_test_support.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_save_services.h"
#include "save/save_test_support.h"
#include "world/location.h"

namespace Game {
namespace {

using Lines = std::vector<std::string>;

// The character AI's attacks: each one asked for, made unless `refuse`.
class Attacks final : public PlayerServices {
public:
    // The request is recorded before the answer is given, so a refused attack leaves its line in
    // `made` too.
    bool CreateAbilityAttack(AbilityAttackType type, PlayerCharacter& hero) override {
        made.push_back(Runtime::EnumName(type) + " by " + hero.SceneObject()->Name());
        return !refuse;
    }

    Lines made;
    bool refuse = false;
};

// A save, settings where a full charge is 100 and FireRing charges 10 a second, the HUD's button
// with its veil and the charge bar, and an island whose hero the test spawns.
class AbilityAttackButtonTest : public Testing::PlayerTest {
protected:
    // The provider has loaded its save by the time it is installed, and the settings are applied
    // before MakeButton wakes a component that reads them.
    AbilityAttackButtonTest() {
        QuillKitInternal::Testing::StartQuillKit();
        GameSaveServices::SetCurrent(_saveServices);
        _provider->LoadOrCreate();
        Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        ApplySettings(R"({"_playerCharacterSettings": {"_abitityChargeValue": 100,
            "_autoChargeAbitity": true,
            "_abilityAttackDescriptors": [{"_type": "FireRing", "_chargeSpeed": 10}]}})");
        PlayerServices::SetCurrent(_attacks);
        // The handler writes to _used through `this`. _uses is the last member declared, so it is
        // destroyed first, while _used still exists.
        _uses = AbilityAttackButton::AbilityAttackUsed().Subscribe(
            [this](AbilityAttackType type) { _used.push_back(Runtime::EnumName(type)); });
    }

    // The development ability is set through a static call and belongs to no button, so without
    // this reset the Laser of one test would still be set in the next.
    ~AbilityAttackButtonTest() override {
        GameSaveServices::SetCurrent(nullptr);
        AbilityAttackButton::SetDevelopmentAbilityAttackType(AbilityAttackType::None);
    }

    static BoostsArea& Boosts() { return *CurrentSaveArea<BoostsArea>(); }

    // Both objects are switched off while their components are added and given their parts, and
    // only then switched on, so that the components wake with their references filled in.
    void MakeButton() {
        auto hud = Engine::SceneObject::Create("BattleButtons");
        auto object = Engine::SceneObject::Create("AbilityButton", hud->Transform());
        object->SetActive(false);
        _veil = Engine::SceneObject::Create("Veil", object->Transform())
                    ->AddComponent<Engine::UI::Image>();
        _button = object->AddComponent<AbilityAttackButton>();
        _button->SetParts(object->AddComponent<Engine::UI::Image>(), _veil,
                          object->AddComponent<Loomwork::UI::LoomButton>());
        object->SetActive(true);
        // The bar hangs under the HUD root beside the button, not under it, so it does not go dark
        // with the button while no ability is set.
        auto bar = Engine::SceneObject::Create("ChargeBar", hud->Transform());
        bar->SetActive(false);
        _bar = bar->AddComponent<Loomwork::UI::RoundedRectFillImage>();
        bar->AddComponent<AbilityAttackChargeBar>()->SetProgressBar(_bar);
        bar->SetActive(true);
    }

    // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked as failed but
    // runs on.
    void SpawnHero() {
        SpawnHeroOnIsland();
        ASSERT_TRUE(Location::WasPlayerSpawned());
    }

    bool Shown() const { return _button->SceneObject()->ActiveSelf(); }

    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<Testing::RecordingServices> _saveServices =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Attacks> _attacks = std::make_shared<Attacks>();
    Engine::Ref<Engine::UI::Image> _veil;
    Engine::Ref<AbilityAttackButton> _button;
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _bar;
    Lines _used;
    Runtime::ScopedSubscription _uses;
};

TEST_F(AbilityAttackButtonTest, HiddenWithoutAnAbilityAndChargingItsOwnAtItsSpeedUpToFull) {
    MakeButton();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(_button->ChargeSpeed(), 0);
    // The 30 is there to be lost: choosing an ability below must drop it to 0.
    Boosts().SetAbilityCharge(30);
    Boosts().SetCurrentAbilityAttackType(AbilityAttackType::FireRing);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(_button->ChargeSpeed(), 10);
    EXPECT_EQ(Boosts().AbilityCharge(), 0);  // a new ability starts empty
    // The veil shows what is missing and the bar what is there: at charge 0 they read 1 and 0, at
    // 50 of 100 both read 0.5, and at 100 the veil is gone.
    EXPECT_EQ(_veil->FillAmount(), 1);
    EXPECT_EQ(_bar->FillAmount(), 0);
    // Five frames of one second at 10 a second bring the charge from 0 to 50.
    StepFrames(5, 1);
    EXPECT_FLOAT_EQ(Boosts().AbilityCharge(), 50);
    EXPECT_FLOAT_EQ(_veil->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(_bar->FillAmount(), 0.5f);

    int changes = 0;
    const auto counted = Boosts().AbilityChargeChanged.Subscribe([&changes](float) { ++changes; });
    // Ten more seconds would lead from 50 to 150, but the charge stops at 100 after five of them,
    // hence the five changes counted below.
    StepFrames(10, 1);
    EXPECT_EQ(Boosts().AbilityCharge(), 100);
    EXPECT_EQ(_veil->FillAmount(), 0);
    EXPECT_EQ(changes, 5);  // held at full: nothing written after
    // An ability without a descriptor, or with automatic charging off, charges by nothing.
    Boosts().SetCurrentAbilityAttackType(AbilityAttackType::Quake);
    // The fixture's settings describe FireRing alone, so Quake finds no speed.
    EXPECT_EQ(_button->ChargeSpeed(), 0);
}

TEST_F(AbilityAttackButtonTest, AFullChargeFiresReportsAndEmptiesAndAnythingLessDoesNothing) {
    MakeButton();
    Boosts().SetCurrentAbilityAttackType(AbilityAttackType::FireRing);
    // The charge is set after the ability, since choosing an ability empties it.
    Boosts().SetAbilityCharge(100);
    _button->UseAbilityAttack();  // no hero yet
    EXPECT_TRUE(_attacks->made.empty());
    SpawnHero();
    // Just under the full 100: the charge must reach the whole value, and a use that fails leaves
    // it as it was.
    Boosts().SetAbilityCharge(99.9f);
    _button->UseAbilityAttack();
    EXPECT_TRUE(_attacks->made.empty());
    EXPECT_FLOAT_EQ(Boosts().AbilityCharge(), 99.9f);

    Boosts().SetAbilityCharge(100);
    _attacks->refuse = true;  // no attack made: nothing spent, nothing reported
    _button->UseAbilityAttack();
    EXPECT_EQ(Boosts().AbilityCharge(), 100);
    EXPECT_TRUE(_used.empty());
    EXPECT_TRUE(QuillKitInternal::Testing::TrackedEvents("ultimate_ability_use").empty());

    _attacks->refuse = false;
    _button->UseAbilityAttack();
    // The first line is the refused request and the second the one that was made. _used and the
    // tracked events hold one entry, as only the second counts as a use.
    EXPECT_EQ(_attacks->made, (Lines{"FireRing by Hero", "FireRing by Hero"}));
    EXPECT_EQ(Boosts().AbilityCharge(), 0);
    EXPECT_EQ(_used, Lines{"FireRing"});
    ASSERT_EQ(QuillKitInternal::Testing::TrackedEvents("ultimate_ability_use").size(), 1U);
    // Only a fragment of the event's data is looked for, so other values may stand beside the
    // level's name.
    EXPECT_NE(QuillKitInternal::Testing::TrackedEvents("ultimate_ability_use")[0].extra1.find(
                  R"("LevelName":"Island")"),
              std::string::npos);
}

TEST_F(AbilityAttackButtonTest, TheDevelopmentOverrideShowsAndFiresItsAbilityWithoutCharge) {
    MakeButton();
    SpawnHero();
    // The save has no ability and no charge at this point, so showing and firing rest on the
    // override alone. The charge is still 0 afterwards: nothing is taken from it.
    AbilityAttackButton::SetDevelopmentAbilityAttackType(AbilityAttackType::Laser);
    EXPECT_TRUE(Shown());
    _button->UseAbilityAttack();
    EXPECT_EQ(_attacks->made, Lines{"Laser by Hero"});
    EXPECT_EQ(_used, Lines{"Laser"});
    EXPECT_EQ(Boosts().AbilityCharge(), 0);
    AbilityAttackButton::SetDevelopmentAbilityAttackType(AbilityAttackType::None);
    EXPECT_FALSE(Shown());  // back to the save's None
}

}  // namespace
}  // namespace Game
