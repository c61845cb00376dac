/*
 * Runs the module with real button widgets, a scripted ads service and a recording analytics
 * service, and checks what shows, what is raised and what is left in the save. The constructor
 * installs the save and the services, Make builds the module, and each test then calls Initialize,
 * since nothing is applied before that. Both events of the module go into one log, so their order
 * is checked along with their values.
 */
#include "hud/ticket_rewarded_video_button_module.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "hud/hud_services.h"
#include "hud/hud_test_support.h"
#include "platform/runtime/console.h"
#include "publisher/ads_service_test_support.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game {
namespace {

// A host with a scripted ads service, a save of its own and the module on a template whose
// placements are "ad_rewarded_template" and "TemplateTicket".
class TicketRewardedVideoButtonModuleTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    // The save has to be in place before Make, because the module subscribes to the current save
    // when it is enabled.
    TicketRewardedVideoButtonModuleTest() {
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        HudServices::SetCurrent(_analytics);
        RunHost([this](Halden::IAppHostBuilder& builder) {
            Loomwork::Testing::AddScriptedAdsService(builder, _ads);
        });
    }

    // The current service is reached through a static call, so it is cleared here to keep this
    // test's recorder out of the next test.
    ~TicketRewardedVideoButtonModuleTest() override { HudServices::SetCurrent(nullptr); }

    // The module with both buttons; `useTickets` as the template sets it.
    void Make(bool useTickets = true) {
        auto root = Element("TicketOrAd");
        // Kept inactive while the parts are added and set. Otherwise Awake would run before
        // SetParts, find no buttons and subscribe to nothing.
        root->SetActive(false);
        _ticket = Add<Loomwork::UI::LoomButton>("Ticket", root.Get());
        auto ad = Element("Ad", root.Get());
        ad->AddComponent<Loomwork::UI::LoomButton>();
        _rewarded = ad->AddComponent<Loomwork::UI::RewardedVideoButtonModule>();
        _rewarded->Configure({{}, {}, "ad_rewarded_template"});
        _module = root->AddComponent<TicketRewardedVideoButtonModule>();
        _module->SetParts(_rewarded, _ticket);
        _module->SetUseTickets(useTickets);
        _module->SetTicketPlacement("TemplateTicket");
        root->SetActive(true);
        // Subscribed before any Initialize, so the log holds everything a test causes.
        _completed = _module->TicketAdUseCompleted.Subscribe([this](bool ticket, bool success) {
            _log.push_back(std::string("completed ") + (ticket ? "ticket" : "ad") + " "
                           + (success ? "success" : "failure"));
        });
        _spent = _module->ResourceSpent.Subscribe([this](TicketRewardedVideoButtonModule&,
                                                         ResourceType type, int amount, int held,
                                                         const std::string& placement) {
            _log.push_back("spent " + Runtime::EnumName(type) + " " + std::to_string(amount)
                           + " of " + std::to_string(held) + " at " + placement);
        });
    }

    static GameSaveData& Save() { return *CurrentSave(); }

    // Looks at both buttons, so showing both or neither fails this check as well as ShowsAd.
    bool ShowsTicket() const {
        return _ticket->SceneObject()->ActiveSelf() && !_rewarded->SceneObject()->ActiveSelf();
    }

    bool ShowsAd() const {
        return !_ticket->SceneObject()->ActiveSelf() && _rewarded->SceneObject()->ActiveSelf();
    }

    // Goes through the button's own click, so the subscription made in Awake is tested too.
    void ClickTicket() { _ticket->OnPointerClick(Pointer()); }

    // Plays an ad to its end, watched or skipped.
    void PlayAd(bool watched) {
        // Availability is stored per placement, so the placement has to be final before this call.
        _ads->available[_rewarded->AdsPlacement()] = true;
        StepFrame(0.6f);
        _rewarded->Button()->OnPointerClick(Pointer());
        // The service holds the ad open until Finish hands it a result; Aborted stands for an ad
        // that was skipped.
        _ads->Finish(
            watched ? Loomwork::AdsImpressionResult(true)
                    : Loomwork::AdsImpressionResult(Loomwork::AdsImpressionResultCode::Aborted));
    }

    std::shared_ptr<Loomwork::Testing::ScriptedAdsService> _ads =
        std::make_shared<Loomwork::Testing::ScriptedAdsService>();
    std::shared_ptr<Testing::RecordingHudServices> _analytics =
        std::make_shared<Testing::RecordingHudServices>();
    Engine::Ref<Loomwork::UI::LoomButton> _ticket;
    Engine::Ref<Loomwork::UI::RewardedVideoButtonModule> _rewarded;
    Engine::Ref<TicketRewardedVideoButtonModule> _module;
    std::vector<std::string> _log;
    // Declared after the log, so both subscriptions are destroyed before the log their handlers
    // write to.
    Runtime::ScopedSubscription _completed;
    Runtime::ScopedSubscription _spent;
};

TEST_F(TicketRewardedVideoButtonModuleTest, TwoTicketsPayTwiceThenTheAdButtonShowsOnce) {
    AreaOf<ResourceStorageArea>(Save()).SetTickets(2, "test");
    Make();
    _module->Initialize("ad_rewarded_x", "XTicket");
    EXPECT_TRUE(ShowsTicket());
    // The first click takes the count from 2 to 1, which leaves the state at Ticket. The second
    // takes it to 0, and the change in the save switches to the ad button without another call
    // from the test.
    ClickTicket();
    EXPECT_EQ(AreaOf<ResourceStorageArea>(Save()).GetTickets(), 1);
    EXPECT_TRUE(ShowsTicket());
    ClickTicket();
    EXPECT_EQ(AreaOf<ResourceStorageArea>(Save()).GetTickets(), 0);
    EXPECT_TRUE(ShowsAd());
    // Each completion comes before its spending, and the held count is the one before the ticket
    // is taken: 2, then 1.
    EXPECT_THAT(
        _log, ::testing::ElementsAre("completed ticket success", "spent Ticket 1 of 2 at XTicket",
                                     "completed ticket success", "spent Ticket 1 of 1 at XTicket"));
    // One offer only: the ticket state reports none, and the ad state was entered once.
    EXPECT_THAT(_analytics->offers, ::testing::ElementsAre("ad_rewarded_x"));
    _module->Initialize("", "");  // the same state: no second report
    EXPECT_EQ(_analytics->offers.size(), 1u);
}

TEST_F(TicketRewardedVideoButtonModuleTest,
       BlankPlacementsKeepTheTemplatesAndADisableForgetsTheState) {
    Make();
    // A space and an empty string are both blank. The new save holds no tickets, so the ad button
    // shows.
    _module->Initialize(" ", "");
    EXPECT_EQ(_module->AdsPlacement(), "ad_rewarded_template");
    EXPECT_EQ(_module->TicketPlacement(), "TemplateTicket");
    EXPECT_TRUE(ShowsAd());
    _module->SceneObject()->SetActive(false);
    EXPECT_EQ(_module->State(), TicketAdState::None);
    _module->SceneObject()->SetActive(true);
    // The disabling set the state back to None, so Ads counts as a change again and the same offer
    // is reported a second time.
    _module->Initialize("", "");
    EXPECT_THAT(_analytics->offers,
                ::testing::ElementsAre("ad_rewarded_template", "ad_rewarded_template"));
}

TEST_F(TicketRewardedVideoButtonModuleTest, TicketsGainedWhileTheAdShowsSwitchBackAtOnce) {
    Make();
    _module->Initialize("", "");
    EXPECT_TRUE(ShowsAd());
    // No Initialize and no frame follows: the module hears the change through the save's
    // CurrencyChanged event.
    AreaOf<ResourceStorageArea>(Save()).ChangeTickets(1, "reward");
    EXPECT_TRUE(ShowsTicket());
}

TEST_F(TicketRewardedVideoButtonModuleTest,
       WithoutTicketsOnlyTheAdShowsAndATicketClickDoesNothing) {
    AreaOf<ResourceStorageArea>(Save()).SetTickets(3, "test");
    // The three tickets are there to show that the setting wins over the count.
    Make(false);
    _module->Initialize("", "");
    EXPECT_TRUE(ShowsAd());
    // Called directly because the ticket button is hidden. It returns before it reads the save, so
    // the 3 tickets stay and no event is raised.
    _module->UseTicket();
    EXPECT_EQ(AreaOf<ResourceStorageArea>(Save()).GetTickets(), 3);
    EXPECT_TRUE(_log.empty());
}

TEST_F(TicketRewardedVideoButtonModuleTest, AStaleTicketButtonGrantsNothingAndShowsTheAd) {
    AreaOf<ResourceStorageArea>(Save()).SetTickets(1, "test");
    Make();
    _module->Initialize("", "");
    _module->SceneObject()->SetActive(false);  // the ticket goes while nobody listens
    AreaOf<ResourceStorageArea>(Save()).SetTickets(0, "elsewhere");
    // Enabling subscribes again but applies no state, which is how the ticket button can still
    // show with 0 tickets held.
    _module->SceneObject()->SetActive(true);
    EXPECT_TRUE(ShowsTicket());  // still the old look
    // The click finds 0 held, so it raises nothing and only updates the state. That moves from
    // None to Ads and swaps the buttons.
    ClickTicket();
    EXPECT_TRUE(_log.empty());
    EXPECT_EQ(AreaOf<ResourceStorageArea>(Save()).GetTickets(), 0);
    EXPECT_TRUE(ShowsAd());
}

TEST_F(TicketRewardedVideoButtonModuleTest, AnAdReportsWhetherItWasWatchedAndOnlyOnce) {
    Make();
    _module->Initialize("ad_rewarded_x", "");
    // Each ad sets the pending flag anew when it starts, so the second one counts although the
    // first was skipped.
    PlayAd(false);
    PlayAd(true);
    // A skipped ad still raises both events, with failure in the first and the same None 0 of 0 in
    // the second.
    EXPECT_THAT(
        _log, ::testing::ElementsAre("completed ad failure", "spent None 0 of 0 at ad_rewarded_x",
                                     "completed ad success", "spent None 0 of 0 at ad_rewarded_x"));
    // A service that answers a second time for the same ad pays nothing more.
    _ads->Finish(Loomwork::AdsImpressionResult(true));
    // Raised on the button itself, so the second result surely reaches the module. No ad is
    // pending, so the log stays at 2 ads times 2 events = 4.
    _rewarded->AdImpressionCompleted.Raise(*_rewarded, Loomwork::AdsImpressionResult(true));
    EXPECT_EQ(_log.size(), 4u);
}

TEST_F(TicketRewardedVideoButtonModuleTest, AnAdButtonWithoutAPlacementWarnsAndReportsNothing) {
    Make();
    // Emptied on the button directly, because Initialize ignores blank placements and would keep
    // the template's.
    _rewarded->SetAdsPlacement("");
    // Has to exist before Initialize, which is where the switch to the ad button tries to report
    // the offer and the warning is written.
    Runtime::ConsoleCapture console;
    _module->Initialize("", "");
    EXPECT_TRUE(ShowsAd());
    EXPECT_TRUE(_analytics->offers.empty());
    EXPECT_THAT(console.Messages(), ::testing::Contains("AdsPlacement is null or empty."));
}

}  // namespace
}  // namespace Game
