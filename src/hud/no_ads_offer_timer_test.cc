/*
 * Runs the timer against a recorded device clock that moves only when a test moves it, apart from
 * the frame time that paces the redraws. Both have to advance before a new countdown shows.
 */
#include "hud/no_ads_offer_timer.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "hud/hud_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "save/current_save.h"
#include "save/offers_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {
namespace {

// English texts and a save of its own on a device clock the test moves.
class NoAdsOfferTimerTest : public Testing::EnglishTextsTest {
protected:
    NoAdsOfferTimerTest() {
        GameSaveServices::SetCurrent(_services);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
    }

    ~NoAdsOfferTimerTest() override { GameSaveServices::SetCurrent(nullptr); }

    // The timer sits on the parent of the root it hides, so it keeps updating while the root is
    // inactive. The parent is activated last, with the parts already set.
    void Make(bool hideIfExpired) {
        auto object = Engine::SceneObject::Create("NoAdsTimer");
        object->SetActive(false);
        _root = Engine::SceneObject::Create("Root", object->Transform());
        _text = _root->AddComponent<Engine::UI::RichTextLabel>();
        object->AddComponent<NoAdsOfferTimer>()->SetParts(_root, _text, hideIfExpired);
        object->SetActive(true);
    }

    void StartOffer(double seconds) {
        CurrentSaveArea<OffersArea>()->NoAdsOffer().SetActiveOffer(
            "no_ads_offer", _services->deviceNow + Runtime::TimeSpan::FromSeconds(seconds));
    }

    static std::string Zero() {
        float period = 0;
        return Loomwork::Timer::TimerFormatter::ToTimerLongFormat({}, period);
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::UI::RichTextLabel> _text;
};

TEST_F(NoAdsOfferTimerTest, WithoutAnOfferTheRootStaysHiddenAndAStartedOfferShowsItsCountdown) {
    Make(false);
    StepFrames(2, 0.5f);
    EXPECT_FALSE(_root->ActiveSelf());
    StartOffer(3600);
    StepFrame(0.1f);
    EXPECT_TRUE(_root->ActiveSelf());
    const std::string first = _text->Text();
    EXPECT_NE(first, Zero());
    _services->deviceNow = _services->deviceNow + Runtime::TimeSpan::FromSeconds(60);
    // The reread in the previous frame reset the interval, so 0.2 s is short of the half second;
    // the next 0.4 s makes 0.6 s and redraws.
    StepFrame(0.2f);
    EXPECT_EQ(_text->Text(), first);  // redrawn only every half second
    StepFrame(0.4f);
    EXPECT_NE(_text->Text(), first);
}

TEST_F(NoAdsOfferTimerTest, AnExpiredOfferShowsZeroAndHidesOnlyWhenAsked) {
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden when expired" : "kept when expired");
        // Started before the timer exists, so OnEnable already finds the offer and the root shows
        // without a frame.
        StartOffer(30);
        Make(hide);
        EXPECT_TRUE(_root->ActiveSelf());
        _services->deviceNow = _services->deviceNow + Runtime::TimeSpan::FromSeconds(31);
        // The second frame reaches 0.6 s, draws zero and asks for a reread; the third rereads and
        // settles the root's visibility.
        StepFrames(4, 0.3f);
        EXPECT_EQ(_text->Text(), Zero());
        EXPECT_EQ(_root->ActiveSelf(), !hide);
        // Destroys the parent that carries the timer, so it doesn't run on into the second round.
        Engine::Object::Destroy(_root->Transform().Parent()->SceneObject().Get());
        StepFrame(0.1f);
    }
}

}  // namespace
}  // namespace Game
