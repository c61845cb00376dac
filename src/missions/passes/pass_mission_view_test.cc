/*
 * Checks the pass mission card against missions built from small JSON records: what it shows in
 * each claim state, when it refreshes, how its countdown reads, and what a tap pays or reports.
 * The fixture installs the settings, a recording service object and a running timer, and lends one
 * season to the cards of a test, so flipping the purchase flag on it changes what they may pay
 * out. A test usually takes a card from the fixture, changes the mission or the remaining time,
 * then steps frames or taps. The last test assembles its cards itself, because it needs real
 * buttons in the setup.
 */
#include "missions/passes/pass_mission_view.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/passes/pass_mission_holder.h"
#include "missions/passes/pass_screens_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/timer_controller.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PassMissionViewTest : public Testing::MissionsTest {
protected:
    PassMissionViewTest() {
        // The one description entry covers the id "collect"; the "dig" and "mount" missions used
        // below have no key in these settings.
        Testing::InstallSettings(R"({"_dailyMissionViewSettings": {"_missionDescriptions": [
            {"_descriptionKey": "fp_collect_key", "_missionIds": ["collect"]}]}})");
        PassScreenServices::SetCurrent(services);
        // The callback reads the field each time it is called, so a test moves the clock by
        // assigning to remaining, without restarting the timer.
        timer->Start([this] { return remaining; });
    }

    // The services are installed globally, so they are taken out again here; otherwise the next
    // test would start with this fixture's recorder.
    ~PassMissionViewTest() override { PassScreenServices::SetCurrent(nullptr); }

    // A mission of the record's text with a target of 3.
    static std::shared_ptr<PassMissionHolder> Mission(const std::string& json, bool premium) {
        DailyMission record;
        // A malformed record is reported here, at its cause, rather than later as an odd card
        // state.
        EXPECT_TRUE(Runtime::PopulateFromJsonText(json, record));
        return std::make_shared<PassMissionHolder>(
            std::make_shared<ActivePassMission>(std::move(record), 3, premium));
    }

    // A card, filled while its object is inactive, then enabled.
    Engine::Ref<PassMissionView> Card(const std::shared_ptr<PassMissionHolder>& mission,
                                      bool withTimer = true) {
        auto object = Engine::SceneObject::Create("Card");
        // The object stays inactive until Initialize has run, so the view is first enabled with
        // its mission and season already in place.
        object->SetActive(false);
        auto card = object->AddComponent<PassMissionView>();
        PassMissionView::Setup setup;
        setup.mission = mission;
        setup.season = season;
        setup.reward = 25;
        setup.hasResourceContainer = true;
        if (withTimer) {
            setup.farmPassTimer = timer;
        }
        card->Initialize(std::move(setup));
        object->SetActive(true);
        return card;
    }

    std::shared_ptr<Testing::RecordingPassScreenServices> services =
        std::make_shared<Testing::RecordingPassScreenServices>();
    std::shared_ptr<FarmPassSeason> season = std::make_shared<FarmPassSeason>();
    std::shared_ptr<Loomwork::Timer::TimerController> timer =
        std::make_shared<Loomwork::Timer::TimerController>();
    // Two days, three hours, four minutes and five seconds to the season's end.
    Runtime::TimeSpan remaining{2, 3, 4, 5};
};

TEST_F(PassMissionViewTest, TheCardShowsItsMissionAndTheButtonsOfItsState) {
    const auto mission = Mission(R"({"_id": "collect", "_type": "CollectResources",
                                     "_resources": ["Wood", "Stone", "Fruit"],
                                     "_allAtOnce": true})",
                                 false);
    // One of three: progress and target differ, so a card that mixed the two up would fail below.
    mission->SetProgress(1);
    const auto card = Card(mission);
    EXPECT_EQ(card->DescriptionKey(), "fp_collect_key");
    EXPECT_EQ(card->ProgressShown(), 1);
    EXPECT_EQ(card->TargetShown(), 3);
    EXPECT_EQ(card->RewardText(), "25");
    EXPECT_THAT(card->ResourceIcons(),
                ElementsAre(ResourceType::Wood, ResourceType::Stone, ResourceType::Fruit));
    EXPECT_FALSE(card->PremiumColors());
    // The delay may vary from card to card, so the range is checked, both ends included, and not
    // one value.
    EXPECT_GE(card->CompletedFlareDelay(), 4);
    EXPECT_LE(card->CompletedFlareDelay(), 8);

    struct Case {
        const char* name;
        bool premium;
        bool completed;
        bool taken;
        bool takeReward, takeRewardPremium, shine, locked, completedLock;
    };

    // The columns follow the struct: three inputs, then the five expected flags. The premium
    // claimable row expects its button and shine although the season's premium is not purchased;
    // showing the claim and paying it are separate questions, and the tap test covers the second.
    const Case cases[] = {
        {"in progress", false, false, false, false, false, false, true, false},
        {"claimable", false, true, false, true, false, true, false, false},
        {"premium, claimable", true, true, false, false, true, true, false, false},
        {"claimed", false, true, true, false, false, false, false, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const auto each = Mission(R"({"_id": "dig", "_type": "DigHole"})", row.premium);
        if (row.completed) {
            // Progress equal to the target of 3 is what completes the mission.
            each->SetProgress(3);
        }
        if (row.taken) {
            each->TakeReward(true);
        }
        const auto shown = Card(each);
        EXPECT_EQ(shown->TakeRewardShown(), row.takeReward);
        EXPECT_EQ(shown->TakeRewardPremiumShown(), row.takeRewardPremium);
        EXPECT_EQ(shown->ShineShown(), row.shine);
        EXPECT_EQ(shown->LockedShown(), row.locked);
        EXPECT_EQ(shown->CompletedLockShown(), row.completedLock);
        EXPECT_EQ(shown->PremiumColors(), row.premium);
        // These records list no resources, so no icons may appear even though the setup has a
        // resource container.
        EXPECT_THAT(shown->ResourceIcons(), IsEmpty());
    }

    // The record hides its icons.
    const auto hidden = Card(Mission(R"({"_id": "collect", "_type": "CollectResources",
                                         "_resources": ["Wood"], "_hideResourceIcons": true})",
                                     false));
    EXPECT_THAT(hidden->ResourceIcons(), IsEmpty());
}

TEST_F(PassMissionViewTest, ACompletionOfItsMissionAndEachSecondRefreshTheCard) {
    const auto mission = Mission(R"({"_id": "dig", "_type": "DigHole"})", false);
    const auto card = Card(mission);
    mission->SetProgress(2);
    // Progress short of the target is not pushed to the card, which still shows the 0 it was
    // enabled with.
    EXPECT_EQ(card->ProgressShown(), 0);
    // Five frames of 0.25 make 1.25 seconds, which clears the one second interval with a frame to
    // spare.
    StepFrames(5, 0.25f);  // the routine's first refresh after a second
    EXPECT_EQ(card->ProgressShown(), 2);
    // No frame is stepped after this, so the button can only have appeared through the completion
    // event.
    mission->SetProgress(3);  // heard at once
    EXPECT_TRUE(card->TakeRewardShown());
    EXPECT_FALSE(card->LockedShown());
}

TEST_F(PassMissionViewTest, AClaimedCardCountsDownToTheNextPassDay) {
    const auto mission = Mission(R"({"_id": "dig", "_type": "DigHole"})", false);
    // The mission is finished and claimed before the card exists, so the card has to reach the
    // countdown from its initial state and not from a claim event.
    mission->SetProgress(3);
    mission->TakeReward(true);
    const auto card = Card(mission);
    EXPECT_EQ(card->TimeTillUnlock(), "03:04:05");  // the days dropped
    EXPECT_TRUE(card->TimerContainerShown());
    EXPECT_FALSE(card->RefreshLabelShown());

    // The time of day jumps from 03:04:05 up to 23:59:58 as the days fall from 2 to 1. The card
    // must then stop at zero and offer the refresh label, not start counting the new day down.
    remaining = Runtime::TimeSpan(1, 23, 59, 58);  // the day rolled over while it showed
    StepFrames(5, 0.25f);
    EXPECT_EQ(card->TimeTillUnlock(), "00:00:00");
    EXPECT_FALSE(card->TimerContainerShown());
    EXPECT_TRUE(card->RefreshLabelShown());

    EXPECT_EQ(Card(mission, false)->TimeTillUnlock(), "??:??:??");
}

TEST_F(PassMissionViewTest, AClaimTapPaysOnlyAFinishedUnclaimedMissionOfAnOwnedTrack) {
    std::vector<std::string> claims;
    // Records each payout with the mission's id and whether it was manual, so the checks below see
    // both that a claim happened and how.
    const auto watch = [&claims](const std::shared_ptr<PassMissionHolder>& mission) {
        mission->WasRewardTaken.Add([&claims](PassMissionHolder& taken, bool manual) {
            claims.push_back(taken.Id() + (manual ? " manual" : ""));
        });
    };
    const auto unfinished = Mission(R"({"_id": "dig", "_type": "DigHole"})", false);
    const auto premium = Mission(R"({"_id": "mount", "_type": "UseMountAnimal"})", true);
    premium->SetProgress(3);
    watch(unfinished);
    watch(premium);
    const auto unfinishedCard = Card(unfinished);
    const auto premiumCard = Card(premium);
    unfinishedCard->TapTakeReward();
    premiumCard->TapTakeReward();  // premium not bought
    premiumCard->TapTakeRewardPremium();
    // Three taps and no payout: one mission is short of its target, the other belongs to a track
    // not yet bought, whichever of its two buttons is tapped.
    EXPECT_THAT(claims, IsEmpty());
    // Each tap marks the claim tutorial as passed, paid or not.
    EXPECT_TRUE(SaveArea<PassSeasonsArea>(save)->IsFarmPassRewardClaimTutorialPassed());

    season->SetIsPremiumPurchased(true);
    // No frames are stepped in this test, so the card is synced by hand after the purchase.
    premiumCard->SyncState(true);
    premiumCard->PlayGetRewardFx();
    EXPECT_EQ(premiumCard->PremiumFlaresPlayed(), 1);
    premiumCard->TapTakeRewardPremium();
    EXPECT_THAT(claims, ElementsAre("mount manual"));
    EXPECT_TRUE(premium->RewardWasTaken());
    EXPECT_TRUE(premiumCard->CompletedLockShown());
    EXPECT_FALSE(premiumCard->ShineShown());
    EXPECT_EQ(premiumCard->RewardFlightsPlayed(), 1);

    premiumCard->TapTakeRewardPremium();  // claimed already
    // The flare count must stay at 1, as the effect no longer plays for a claimed mission.
    premiumCard->PlayGetRewardFx();
    EXPECT_THAT(claims, ElementsAre("mount manual"));
    EXPECT_EQ(premiumCard->PremiumFlaresPlayed(), 1);

    unfinishedCard->TapLocked();
    unfinishedCard->TapCard();  // no completed lock: nothing
    premiumCard->TapCard();
    // The exact match covers the whole test: two messages in this order, and nothing recorded for
    // the claim taps or for the card tap on the unfinished mission.
    EXPECT_THAT(services->calls, ElementsAre("ShowMessage farm_pass_mission_locked_key",
                                             "ShowMessage wait_please_key"));
}

// Works through real button objects, so it checks that the view shows and hides them and listens
// to their clicks, which the Tap calls above do not touch.
TEST_F(PassMissionViewTest, AClaimButtonShowsWhileItsClaimIsOfferedAndAClickClaims) {
    struct Case {
        bool premium;
        int progress;
        bool basicShown;
        bool premiumShown;
    };

    for (const Case& item :
         {Case{false, 1, false, false}, Case{false, 3, true, false}, Case{true, 3, false, true}}) {
        SCOPED_TRACE(std::to_string(item.premium) + " " + std::to_string(item.progress));
        const auto mission = Mission(R"({"_id": "dig", "_type": "DigHole"})", item.premium);
        mission->SetProgress(item.progress);
        auto object = Engine::SceneObject::Create("Card");
        object->SetActive(false);
        auto card = object->AddComponent<PassMissionView>();
        // The buttons are children of the card's object, as they would be in a scene, and each has
        // an object of its own that can be shown or hidden separately.
        const auto button = [&object](const char* name) {
            return Engine::SceneObject::Create(name, object->Transform())
                ->AddComponent<Engine::UI::Button>();
        };
        PassMissionView::Setup setup;
        setup.mission = mission;
        setup.season = season;
        setup.takeRewardButton = button("TakeReward");
        setup.takeRewardPremiumButton = button("TakeRewardPremium");
        // Setup is moved into the card below, so the test keeps its own references first.
        const auto basic = setup.takeRewardButton;
        const auto premium = setup.takeRewardPremiumButton;
        // The season outlives the loop pass, so the flag is set each time and not just for the
        // premium case.
        season->SetIsPremiumPurchased(item.premium);
        card->Initialize(std::move(setup));
        object->SetActive(true);
        EXPECT_EQ(basic->SceneObject()->ActiveSelf(), item.basicShown);
        EXPECT_EQ(premium->SceneObject()->ActiveSelf(), item.premiumShown);

        (item.premium ? premium : basic)->OnPointerClick({});
        // The click is sent straight to the button even when it is hidden. In the first case,
        // progress 1 of 3, it must therefore claim nothing.
        EXPECT_EQ(mission->RewardWasTaken(), item.basicShown || item.premiumShown);
        EXPECT_FALSE(basic->SceneObject()->ActiveSelf());
        EXPECT_FALSE(premium->SceneObject()->ActiveSelf());
    }
}

}  // namespace
}  // namespace Game
