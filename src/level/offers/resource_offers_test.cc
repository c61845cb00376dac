/*
 * Drives the two free resource offers the way a player would: a walker enters and leaves zones,
 * frames and the device clock move on, and a ticket is clicked. The fixture starts the shared
 * trader environment with its own settings, registers a button factory per offer and keeps one
 * storage that both receives the gathered wood and supplies the tickets. Outcomes are read from
 * three sides: the button a zone currently holds, the steps raised through the report event, and
 * the saved levels and times. Frame time and device clock are separate here, so start delays need
 * StepFrames while cooldowns need MoveDeviceClock.
 */
#include "level/offers/resource_offers.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/offer_trader_test_support.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "level/offers/world_offers_component_types.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/offers_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "world/entity_id.h"

namespace Game {
namespace {

// Wood offers of [10, 20] after 10 units; wood packs of [15, 5]; a stone pack switched off.
const std::string kSettings = R"({"_resourceOfferSettings": {
    "_resourceOfferCongifs": [
        {"_type": "Wood", "_resourceOfferAmount": [10, 20], "_resourceOfferAvailableAfterAmount": 10},
        {"_type": "Stone", "_resourceOfferAmount": [0]}],
    "_resourceOfferCooldown": 30, "_resourcePackOfferCooldown": 1200,
    "_resourcePackOfferDisabled": ["Level_StonePack_1"],
    "_resourcePackOfferCongifs": [{"_type": "Wood", "_resourceOfferAmount": [15, 5]}]}})";

class ResourceOffersTest : public Testing::OfferTradersTest {
protected:
    ResourceOffersTest() {
        RegisterResourceOffersComponentTypes();
        StartTraders(kSettings);
        const auto withPayment = [](auto& button) {
            auto module =
                button.SceneObject()->template AddComponent<TicketRewardedVideoButtonModule>();
            Testing::AddTicketAndAdButtons(*module);
            // The icon stays unset, so these buttons run with only a payment module and a text.
            button.SetOfferParts(module, {},
                                 button.SceneObject()->template AddComponent<Engine::UI::UIText>());
        };
        AddButtonFactory<ResourceOfferButton, ResourceOfferButtonFactory>("ResourceOfferButton",
                                                                          withPayment);
        AddButtonFactory<ResourcePackOfferButton, ResourcePackOfferButtonFactory>(
            "ResourcePackOfferButton", withPayment);
        auto storageObject = Engine::SceneObject::Create("Storage");
        auto id = storageObject->AddComponent<EntityId>();
        id->SetId("PlayerStorage");
        storage = storageObject->AddComponent<ResourceStorage>();
        storage->SetEntityId(id);
        // Tickets to pay with.
        (void)storage->AddResource(ResourceType::Ticket, 5, {}, true);
        _reported = ResourceOfferReported().Subscribe([this](Engine::SceneObject& offer,
                                                             ResourceOfferStep step,
                                                             ResourceType type, int amount) {
            // Indexed by the enum's integer value, so the names must keep the order of
            // ResourceOfferStep.
            static constexpr const char* kSteps[] = {"ButtonShown", "Taken", "PackHidden",
                                                     "PackShown"};
            reports.push_back(offer.Name() + " " + kSteps[static_cast<int>(step)] + " "
                              + std::to_string(amount) + " " + Runtime::EnumName(type));
        });
    }

    Engine::Ref<ResourceOfferHandler> NewOffer(ResourceType type) {
        // The parts are set in the callback because the zone has already started up when NewZone
        // returns; an offer without a resource is switched off by then.
        return NewZone<ResourceOfferHandler>("Offer", [&](ResourceOfferHandler& offer) {
            offer.SetType(type);
            offer.SetParts({}, {storage}, true);
        });
    }

    Engine::Ref<ResourcePackOfferHandler> NewPack(const std::string& id) {
        // The id doubles as the object's name, which is why pack reports begin with it. It is also
        // the key of the saved time and of the settings' list of disabled packs.
        return NewZone<ResourcePackOfferHandler>(id, [&](ResourcePackOfferHandler& pack) {
            auto entity = pack.SceneObject()->AddComponent<EntityId>();
            entity->SetId(id);
            auto view = Engine::SceneObject::Create("View", pack.Transform());
            pack.SetParts(ResourceType::Wood, entity, view,
                          pack.SceneObject()->GetComponent<Engine::SphereCollider>());
        });
    }

    std::shared_ptr<OffersArea> Offers() const { return SaveArea<OffersArea>(save); }

    Engine::Ref<ResourceStorage> storage;
    std::vector<std::string> reports;

private:
    // Members are destroyed in reverse order, so the subscription goes before `reports`, which its
    // callback writes to.
    Runtime::ScopedSubscription _reported;
};

TEST_F(ResourceOffersTest, TheOfferShowsAfterTenGatheredDropsTheNextLevelAndComesBackByItself) {
    auto offer = NewOffer(ResourceType::Wood);
    Walk(10);
    (void)storage->AddResource(ResourceType::Wood, 9);
    // 30 frames of 0.02 make 0.6 seconds, past the 0.5 second start delay, so only the missing
    // tenth unit still holds the button back.
    StepFrames(30, 0.02f);
    EXPECT_FALSE(offer->Button());
    (void)storage->AddResource(ResourceType::Wood, 1);
    StepFrames(2, 0.02f);
    ASSERT_TRUE(offer->Button());
    EXPECT_EQ(offer->Button()->OfferAmount(), 10);

    auto module = offer->Button()->Module();
    Testing::ClickTicket(*module);
    // A second payment while the button shrinks away grants nothing.
    Testing::ClickTicket(*module);
    // The button offered level 0, 10 wood, but the drop uses the level after the raise: 10 + 20 =
    // 30. A second payment would add another Taken here and leave 3 of the 5 tickets.
    EXPECT_EQ(reports,
              (std::vector<std::string>{"Offer ButtonShown 10 Wood", "Offer Taken 30 Wood"}));
    EXPECT_EQ(AreaOf<ResourceStorageArea>(*save).GetTickets(), 4);
    EXPECT_EQ(Offers()->ResourceOffer().GetLevelIndex(ResourceType::Wood), 1);
    EXPECT_EQ(Offers()->GetLastResourceOfferTime(ResourceType::Wood), services->deviceNow);
    EXPECT_FALSE(offer->Button());

    // The walker hasn't moved since paying. With 29 of 30 seconds gone nothing shows; at exactly
    // 30 the cooldown counts as over and the button returns without a new entry.
    MoveDeviceClock(29);
    StepFrames(2, 0.02f);
    EXPECT_FALSE(offer->Button());
    MoveDeviceClock(1);
    StepFrames(2, 0.02f);
    ASSERT_TRUE(offer->Button());
    EXPECT_EQ(offer->Button()->OfferAmount(), 30);

    // The clock set back before the saved time blocks the offer again.
    Walk(0);
    // 30 seconds had passed since the offer was taken, so the saved time now lies 3570 seconds
    // ahead of the clock.
    MoveDeviceClock(-3600);
    Walk(10);
    StepFrames(5, 0.02f);
    EXPECT_FALSE(offer->IsAvailable());
    EXPECT_FALSE(offer->Button());
}

TEST_F(ResourceOffersTest, LevelsAddUpTheirAmountsAndANonPositiveAmountShowsNoButton) {
    // Past the end of [10, 20] the last entry keeps being added: 10, 10 + 20, then 20 more for
    // each further level.
    const std::vector<int> amounts = {10, 30, 50, 70};
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(ResourceOfferButton::LevelAmount(ResourceType::Wood, level), amounts[level]);
    }
    EXPECT_EQ(ResourceOfferButton::LevelAmount(ResourceType::Gold, 0), 30);  // no config

    Offers()->ChangeResourceOfferBlocker(ResourceType::Stone, 100);
    auto offer = NewOffer(ResourceType::Stone);
    Walk(10);
    StepFrames(30, 0.02f);
    // Availability ignores the amount, so this shows that the button is missing because stone
    // offers 0, not because the zone is still blocked.
    EXPECT_TRUE(offer->IsAvailable());
    EXPECT_FALSE(offer->Button());
}

TEST_F(ResourceOffersTest, AZoneWithoutUnlockableReportsThatItsResourceCannotBeFound) {
    // The capture must exist before the zone, which logs its message while it is being created.
    Runtime::ConsoleCapture console;
    auto offer = NewOffer(ResourceType::None);
    EXPECT_FALSE(offer->SceneObject()->ActiveSelf());  // no config for no resource
    ASSERT_FALSE(console.Entries().empty());
    EXPECT_EQ(console.Entries().front().message,
              "Cannot found UnlockableByResource to set resource type for ResourceOfferHandler!");
}

TEST_F(ResourceOffersTest, APackPoursOutItsNextLevelHidesForItsCooldownAndNeedsANewEntry) {
    auto pack = NewPack("Level_WoodPack_1");
    // 0.2 seconds pass the pack's 0.1 second delay before the walker enters, as a pack shows its
    // button only on entry.
    StepFrames(10, 0.02f);
    Walk(10);
    ASSERT_TRUE(pack->Button());
    EXPECT_EQ(pack->Button()->OfferAmount(), 15);
    Testing::ClickTicket(*pack->Button()->Module());
    // Level 1 of [15, 5] is 15 + 5 = 20. Taken is still the last report, as the pack hides only
    // after its bounce.
    EXPECT_EQ(reports.back(), "Level_WoodPack_1 Taken 20 Wood");
    EXPECT_EQ(Offers()->GetLastResourcePackOfferTime("Level_WoodPack_1"), services->deviceNow);
    EXPECT_EQ(pack->TimeToShow(), 1200);
    EXPECT_FALSE(pack->Button());

    // Available again after the cooldown, but only a new entry shows the button.
    MoveDeviceClock(1200);
    StepFrames(5, 0.02f);
    EXPECT_TRUE(pack->IsAvailable());
    EXPECT_FALSE(pack->Button());
    Walk(0);
    Walk(10);
    EXPECT_TRUE(pack->Button());

    // A clock set back before the saved time frees the pack at once.
    EXPECT_EQ(
        ResourcePackTimeToShow(services->deviceNow, services->deviceNow.AddSeconds(-60), 1200), 0);
    // The walker leaves, so the shown button and the zone let each other go.
    Walk(0);
    EXPECT_FALSE(pack->Button());
}

TEST_F(ResourceOffersTest, APackSwitchedOffIsInvisibleWithoutCollider) {
    auto pack = NewPack("Level_StonePack_1");
    StepFrames(10, 0.02f);
    Walk(10);
    EXPECT_FALSE(pack->IsAvailable());
    EXPECT_FALSE(pack->Button());
    EXPECT_FALSE(pack->SceneObject()->GetComponent<Engine::SphereCollider>()->Enabled());
    // The view made by NewPack is the first child; it is hidden by scaling it to zero while the
    // pack's own object remains.
    EXPECT_EQ(pack->Transform().GetChild(0).LocalScale().x, 0);
}

TEST_F(ResourceOffersTest, APacksDropSpeedAndPartsFollowItsAmount) {
    struct Case {
        int amount;
        float period;
        int parts;
    };

    // Parts grow more slowly than the amount, and a large pack drops faster: 19 gives 12 parts
    // over about 0.36 seconds, 100 gives 40 over about 0.4.
    const std::vector<Case> cases = {{19, 0.03f, 12}, {100, 0.01f, 40}, {6, 0.03f, 5}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.amount);
        EXPECT_FLOAT_EQ(ResourcePackDrop::Period(each.amount), each.period);
        EXPECT_EQ(ResourcePackDrop::Parts(each.amount), each.parts);
    }
}

}  // namespace
}  // namespace Game
