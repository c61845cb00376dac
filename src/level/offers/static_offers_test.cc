/*
 * Drives the stands as a player would: a hero object is moved onto and off their triggers, frames
 * are stepped, and the popup, pedestal and boost state are read back. Most tests build small
 * stands and a popup factory by hand, which leaves type, position and settings free to vary. The
 * last one loads a prefab instead and checks that its stand, factory and button work together.
 * Boosts, saves and the log of offer screens come from the shared WorldOffersTest base.
 */
#include "level/offers/static_offers.h"

#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "level/offers/level_intro_animal_offer.h"
#include "level/offers/world_offers_test_support.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/prefab.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"

namespace Game {
namespace {

using Testing::WorldOffersTest;

// Supplies what a tool stand needs to open a popup, namely a factory with a template, and a hero
// who can set off triggers. Without the factory, ShowPopup would leave the stand with no popup.
class StaticOffersTest : public WorldOffersTest {
protected:
    StaticOffersTest() {
        RegisterBuildingsComponentTypes();
        auto factory = Engine::SceneObject::Create("PopupFactory");
        auto templates = Engine::SceneObject::Create("Templates", factory->Transform());
        // The template's parent is switched off before the popup is added, so the popup does not
        // wake before SetParts has given it its button. Awake would otherwise find no button and
        // subscribe to nothing.
        templates->SetActive(false);
        auto object = Engine::SceneObject::Create("Popup", templates->Transform());
        object->AddComponent<Engine::UI::UIText>();
        auto popup = object->AddComponent<StaticToolOfferPopup>();
        auto module = object->AddComponent<TicketRewardedVideoButtonModule>();
        Testing::AddTicketAndAdButtons(*module);
        // Title and description stay empty, which Initialize allows; only the time text is needed
        // here, and the key tests ask the stand directly.
        popup->SetParts(module, {}, {},
                        object->AddComponent<Loomwork::Localization::LocalizedTextModule>());
        factory->AddComponent<StaticToolOfferPopupFactory>()->SetTemplate(popup);
        hero = Engine::SceneObject::Create("Hero");
        // Far from the stands, which lie on the x axis: the trigger radius of 1 and the hero's 0.5
        // meet only within 1.5, and the hero waits 20 away.
        hero->Transform().SetPosition({0, 0, -20});
        hero->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        hero->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        hero->AddComponent<PlayerCharacterTarget>();
    }

    // A stand of `type` at `x` along the x axis with its trigger and a pedestal.
    template <class TStand, class TType>
    static Engine::Ref<TStand> NewStand(TType type, float x) {
        auto object = Engine::SceneObject::Create("Stand");
        // The object stays off until SetParts has run, because Awake reads the type and the
        // pedestal. Switching it on below wakes the stand, which may switch itself off again
        // before this function returns.
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        auto trigger = object->AddComponent<Engine::SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(1);
        auto stand = object->AddComponent<TStand>();
        // The view list is empty, so Awake has no models to switch; the pedestal alone tells
        // whether the offer is shown.
        stand->SetParts(type, {}, Engine::SceneObject::Create("Pedestal", object->Transform()), 90);
        object->SetActive(true);
        return stand;
    }

    // Moving the hero is not enough: the frame that follows lets the trigger notice the contact
    // and begin the interaction.
    void WalkOnto(const Engine::Component& stand) {
        hero->Transform().SetPosition(stand.Transform().Position());
        StepFrame(0.05f);
    }

    // The step ends the interaction, and the stand hides its popup in answer.
    void WalkOff() {
        hero->Transform().SetPosition({0, 0, -20});
        StepFrame(0.05f);
    }

    Engine::Ref<Engine::SceneObject> hero;
};

TEST_F(StaticOffersTest, StandsSwitchedOffInTheSettingsSwitchThemselvesOff) {
    struct Case {
        const char* settings;
        bool axe;
        bool pickaxe;
        bool bear;
    };

    // Tool and form switches are independent: turning tool boosts off leaves the bear at true, and
    // disabling forms leaves both tools at true. Naming only Axe in the type list leaves the
    // pickaxe on.
    const Case cases[] = {
        {"{}", true, true, true},
        {R"({"_offerSettings": {"_toolBoostEnabled": false}})", false, false, true},
        {R"({"_offerSettings": {"_disableStaticOffers": true}})", false, false, true},
        {R"({"_offerSettings": {"_disableStaticOfferTypes": ["Axe"]}})", false, true, true},
        {R"({"_playerAnimalFormSettings": {"_disabledStaticOffers": ["Bear"]}})", true, true,
         false},
        {R"({"_playerAnimalFormSettings": {"_enabled": false}})", true, true, false},
    };
    for (const Case& c : cases) {
        // Every switch the cases touch is first put back to its open value, so that a case does
        // not inherit what the one before it turned off.
        ApplySettings(R"({"_offerSettings": {"_toolBoostEnabled": true,
          "_disableStaticOffers": false, "_disableStaticOfferTypes": []},
          "_playerAnimalFormSettings": {"_enabled": true, "_disabledStaticOffers": []}})");
        ApplySettings(c.settings);
        // This looks at the stand's own object, not its pedestal, since a disabled offer switches
        // off the whole stand.
        EXPECT_EQ(NewStand<StaticToolOffer>(UpgradeType::Axe, 0)->SceneObject()->ActiveSelf(),
                  c.axe)
            << c.settings;
        EXPECT_EQ(NewStand<StaticToolOffer>(UpgradeType::Pickaxe, 0)->SceneObject()->ActiveSelf(),
                  c.pickaxe)
            << c.settings;
        EXPECT_EQ(NewStand<StaticAnimalFormOffer>(PlayerAnimalFormType::Bear, 0)
                      ->SceneObject()
                      ->ActiveSelf(),
                  c.bear)
            << c.settings;
    }
}

TEST_F(StaticOffersTest, APedestalHidesWhileABoostOfItsToolRunsAndItsCooldownAndShowsAfter) {
    const auto axe = NewStand<StaticToolOffer>(UpgradeType::Axe, 0);
    const auto pickaxe = NewStand<StaticToolOffer>(UpgradeType::Pickaxe, 5);
    EXPECT_TRUE(axe->IsPedestalShown());

    // Both stands hear of the new boost, but each compares the type with its own, so only the
    // axe's pedestal hides.
    boosts->Create(UpgradeType::Axe, false);
    EXPECT_FALSE(axe->IsPedestalShown());
    EXPECT_TRUE(pickaxe->IsPedestalShown());
    WalkOnto(*axe);
    EXPECT_FALSE(axe->Popup());  // nothing opens while the boost runs
    WalkOff();

    // A boost runs 300 seconds, so 301 take it just past its end. The pedestal must stay hidden
    // across the change from boost to cooldown, with no gap in which the offer could open.
    StepFrames(301, 1);  // the boost ended; its cooldown runs
    EXPECT_FALSE(axe->IsPedestalShown());
    WalkOnto(*axe);
    EXPECT_FALSE(axe->Popup());
    WalkOff();
    // These further seconds outlast the cooldown, whose completion event shows the pedestal again.
    StepFrames(121, 1);
    EXPECT_TRUE(axe->IsPedestalShown());
    // A stand made while a boost of its kind runs starts hidden.
    boosts->Create(UpgradeType::Pickaxe, false);
    // This stand subscribes after the boost was created and so missed its event; the HasActive
    // check in Awake is what hides it.
    EXPECT_FALSE(NewStand<StaticToolOffer>(UpgradeType::Pickaxe, 9)->IsPedestalShown());
}

TEST_F(StaticOffersTest, TheTextsFollowTheKindAndTheTimeShowsWholeMinutes) {
    struct Case {
        UpgradeType type;
        const char* title;
    };

    // The cases take a variant of each tool rather than the plain kind, plus one kind with no
    // texts of its own, which must fall back to the unknown key.
    for (const Case& c : {Case{UpgradeType::NewPickaxe, "golden_pickaxe_name_key"},
                          Case{UpgradeType::XmasAxe, "golden_axe_name_key"},
                          Case{UpgradeType::FishingRod, "golden_fishing_rod_name_key"},
                          Case{UpgradeType::Shovel, "unknown_tool_name_key"}}) {
        std::string title;
        std::string description;
        NewStand<StaticToolOffer>(c.type, 0)->GetStringKeys(title, description);
        EXPECT_EQ(title, c.title);
        // Eight characters from the end is where "name" starts in "name_key". For
        // golden_axe_name_key, 19 long, that is index 11, and replacing 4 characters gives
        // golden_axe_info_key.
        EXPECT_EQ(description, std::string(c.title).replace(title.size() - 8, 4, "info"));
    }
    std::string title;
    std::string description;
    NewStand<StaticAnimalFormOffer>(PlayerAnimalFormType::Bear, 0)
        ->GetStringKeys(title, description);
    EXPECT_EQ(title + " " + description, "bear_animal_form_name_key bear_animal_form_info_key");

    // 300 divides evenly into 5 minutes; 90 is one and a half and must show as 1, which proves the
    // value is cut and not rounded up.
    for (const auto& [seconds, minutes] : {std::pair{300, "5"}, std::pair{90, "1"}}) {
        ApplySettings(R"({"_offerSettings": {"_boostTime": )" + std::to_string(seconds) + "}}");
        // Position 20 keeps the hero clear of the stands made at 0 above, whose triggers would
        // otherwise react too.
        const auto stand = NewStand<StaticToolOffer>(UpgradeType::Axe, 20);
        WalkOnto(*stand);
        ASSERT_TRUE(stand->Popup());
        const auto time = stand->Popup()
                              ->SceneObject()
                              ->GetComponent<Loomwork::Localization::LocalizedTextModule>();
        // The formatter is called directly with a pattern of the test's own, so no translated text
        // is needed. A null culture will do because the popup's formatter ignores that argument.
        EXPECT_EQ((*time->Formatter())(nullptr, "{0} min"), std::string(minutes) + " min");
        WalkOff();
        EXPECT_FALSE(stand->Popup());
    }
}

TEST_F(StaticOffersTest, OnlyAWatchedAdOrASpentTicketGrantsTheBoost) {
    const auto stand = NewStand<StaticToolOffer>(UpgradeType::Axe, 0);
    WalkOnto(*stand);
    ASSERT_TRUE(stand->Popup());
    const auto button =
        stand->Popup()->SceneObject()->GetComponent<TicketRewardedVideoButtonModule>();
    EXPECT_EQ(button->AdsPlacement(), "ad_rewarded_static_tool_offer");
    EXPECT_EQ(button->TicketPlacement(), "StaticToolOffer");
    // An ad that ends unwatched reports false, so the popup does not call its handler: no boost
    // starts and the player can still pay.
    Testing::EndAd(*button, false);
    EXPECT_FALSE(boosts->HasActive(UpgradeType::Axe));
    EXPECT_TRUE(stand->Popup());

    SaveArea<ResourceStorageArea>(save)->SetTickets(1, "test");
    // One click runs the whole chain: the button reports a completed use, the popup calls
    // GetOffer, the boost is applied for BoostTime, the popup is let go, and the boost's creation
    // event hides the pedestal.
    Testing::ClickTicket(*button);
    EXPECT_TRUE(boosts->HasActive(UpgradeType::Axe));
    EXPECT_FLOAT_EQ(boosts->GetOfferTime(UpgradeType::Axe), 300);
    EXPECT_FALSE(stand->Popup());
    EXPECT_FALSE(stand->IsPedestalShown());
}

TEST_F(StaticOffersTest, AFormStandOpensTheFormScreenAndADeclineLeavesNoOffer) {
    const auto stand = NewStand<StaticAnimalFormOffer>(PlayerAnimalFormType::Bear, 0);
    WalkOnto(*stand);
    // The whole log is compared, so an extra screen or a second opening would fail here as well.
    EXPECT_EQ(offerServices->log,
              (std::vector<std::string>{"popup Bear static", "form Bear 1 free"}));
    offerServices->Answer(false);
    // Two controllers are asked because a form can be running or merely on offer; after a decline
    // neither may hold the bear.
    EXPECT_FALSE(activeForms->HasActive(PlayerAnimalFormType::Bear));
    EXPECT_FALSE(forms->HasActive(PlayerAnimalFormType::Bear));
    WalkOff();
}

// Before the first mission the intro stand grants its form for an hour without a screen, and
// the first completed mission takes the form back; a stand made afterwards offers the form's
// own time.
TEST_F(StaticOffersTest, TheIntroFormStandGrantsAnHourWithoutAScreenUntilTheFirstMission) {
    const auto stand = NewStand<LevelIntroAnimalOffer>(PlayerAnimalFormType::Bear, 0);
    EXPECT_TRUE(stand->IsPedestalShown());  // no camera: the focus arrives at once
    WalkOnto(*stand);
    // The log holds only the acceptance, with no popup entry, so the form was granted by the walk
    // itself.
    EXPECT_EQ(offerServices->log, (std::vector<std::string>{"accepted Bear static"}));
    // The tolerance covers the frame of 0.05 seconds stepped by WalkOnto, which may already have
    // been taken off the hour.
    EXPECT_NEAR(forms->GetOfferTime(PlayerAnimalFormType::Bear), 3600, 0.1);
    WalkOff();
    // Almost the whole hour is still left, so the form can only be gone because the mission was
    // completed.
    SaveArea<MissionsArea>(save)->SetMissionCompleted("Level_Harvest_Wood");
    EXPECT_FALSE(forms->HasActive(PlayerAnimalFormType::Bear));

    // A new stand is made after the mission, at 10 so that the first one's trigger is out of
    // reach. It reports 90 seconds instead of the intro's 3600.
    const auto later = NewStand<LevelIntroAnimalOffer>(PlayerAnimalFormType::Bear, 10);
    EXPECT_FALSE(later->UseIntroLogic());
    EXPECT_FLOAT_EQ(later->BoostTime(), 90);
}

// The island's own stand, as shipped: its popup comes from the prefab's factory, whose template
// is read from the file, and the popup's ticket-or-ad button grants the stand's boost.
class ShippedToolStandTest : public WorldOffersTest {
protected:
    ShippedToolStandTest() {
        // Types are registered before the prefab is loaded, since its components are created from
        // the file and not by AddComponent calls here.
        Engine::UI::RegisterComponentTypes();
        RegisterBuildingsComponentTypes();
    }
};

TEST_F(ShippedToolStandTest, TheShippedStandsPopupComesFromItsFactoryAndGrantsItsBoost) {
    const Engine::Ref<Engine::SceneObject> offers =
        Engine::Prefab::Load("IslandOffers")->Instantiate(nullptr);
    const auto stands = offers->GetComponentsInChildren<StaticToolOffer>();
    ASSERT_EQ(stands.size(), 1U);
    const Engine::Ref<StaticToolOffer>& stand = stands.front();
    EXPECT_EQ(stand->Type(), UpgradeType::Axe);
    EXPECT_TRUE(stand->IsPedestalShown());
    auto hero = Engine::SceneObject::Create("Hero");
    // The hero is built right on the stand instead of walking there; the single frame below is
    // enough to begin the interaction.
    hero->Transform().SetPosition(stand->Transform().Position());
    hero->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    hero->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    hero->AddComponent<PlayerCharacterTarget>();
    StepFrame(0.05f);
    ASSERT_TRUE(stand->Popup());
    // Being a descendant of the loaded offers shows that the popup came from the prefab's own
    // factory, as this fixture builds none.
    EXPECT_TRUE(stand->Popup()->Transform().IsChildOf(offers->Transform()));
    const auto button =
        stand->Popup()->SceneObject()->GetComponentsInChildren<TicketRewardedVideoButtonModule>();
    ASSERT_EQ(button.size(), 1U);
    EXPECT_EQ(button.front()->State(), TicketAdState::Ads);  // no ticket: the ad button
    // The popup is already open when the ticket arrives, so the button has to change from ad to
    // ticket without being initialized again.
    CurrentSaveArea<ResourceStorageArea>()->SetTickets(1, "test");
    ASSERT_EQ(button.front()->State(), TicketAdState::Ticket);
    Testing::ClickTicket(*button.front());
    // The count falls from 1 to 0, so the boost was paid for with the ticket and not given free.
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetTickets(), 0);
    EXPECT_TRUE(boosts->HasActive(UpgradeType::Axe));
    EXPECT_FALSE(stand->Popup());
    EXPECT_FALSE(stand->IsPedestalShown());
}

}  // namespace
}  // namespace Game
