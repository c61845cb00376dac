/*
 * Runs the ads service inside a real host, with scripted ad modules underneath and stand-alone
 * input and audio services beside it. Start builds the host and subscribes to the service's
 * events; callbacks and events write to one log, so a test can check both what was reported and in
 * which order. The modules keep their own list of calls, which shows whether a request got past
 * the service. A show stays open until the test calls Close, which plays the part of the SDK
 * finishing the ad.
 */
#include "publisher/ads/common_ads_service.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/sound/audio_service_stub.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/i_service_provider.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "publisher/ads/ads_service_module.h"
#include "ui/screens/user_input_service.h"

namespace Loomwork {
namespace {

// The three ad modules of an SDK: availability per placement (absent: available), every call
// recorded, each accepted show's callback held until the test closes it.
class ScriptedAdModules final : public IInterstitialAdsServiceModule,
                                public IRewardedVideoAdsServiceModule,
                                public IBannerAdsServiceModule {
public:
    // One list for the three kinds, so order across them can be checked. Interstitial and rewarded
    // calls are recorded with the same words; only the placement name tells them apart.
    std::vector<std::string> calls;
    // Shared by interstitials and rewarded videos; to be filled before the request under test.
    std::vector<std::string> unavailable;

    bool IsInterstitialAvailable(const std::string& placement) override {
        calls.push_back("available " + placement);
        return !IsUnavailable(placement);
    }

    void ShowInterstitial(const std::string& placement, AdsImpressionCallback callback) override {
        calls.push_back("show " + placement);
        // One slot is enough while the service lets a single ad play. A second show would
        // overwrite the first callback, and the first caller would never be answered.
        _pending = std::move(callback);
    }

    bool IsRewardedVideoAvailable(const std::string& placement) override {
        calls.push_back("available " + placement);
        return !IsUnavailable(placement);
    }

    void ShowRewardedVideo(const std::string& placement, AdsImpressionCallback callback) override {
        calls.push_back("show " + placement);
        _pending = std::move(callback);
    }

    void ShowBanner() override { calls.push_back("banner show"); }

    void HideBanner() override { calls.push_back("banner hide"); }

    void Close(const AdsImpressionResult& result) {
        // Emptied before the call, so a callback that starts another show can store its own
        // callback without it being wiped afterwards.
        AdsImpressionCallback callback = std::move(_pending);
        _pending = {};
        // Closing with no show open, or closing the same show twice, fails the test here.
        ASSERT_TRUE(callback);
        callback(result);
    }

private:
    bool IsUnavailable(const std::string& placement) const {
        return std::find(unavailable.begin(), unavailable.end(), placement) != unavailable.end();
    }

    AdsImpressionCallback _pending;
};

// Holds each context it is given; decides only when the test says so.
class HoldingHandler final : public IInterstitialImpressionsHandler {
public:
    // Assigning or resetting this drops the handler's reference. If the context is still undecided
    // and nobody else holds it, that alone skips the interstitial.
    std::shared_ptr<IAdsImpressionHandlerContext> context;

    void
    HandleInterstitialImpression(std::shared_ptr<IAdsImpressionHandlerContext> given) override {
        context = std::move(given);
    }
};

class CommonAdsServiceTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // A host with the modules, input and audio services and the game's ads service over them.
    void Start(AdsServiceConfig config = {}) {
        auto builder = Halden::AppHost::CreateDefault();
        // The lambda reads the fixture's pointers when the step runs, so a test that replaces the
        // modules or services must do so before Start. The layer comes ahead of the one where the
        // ads service is configured and run.
        Halden::AppHostActionExtensions::AddConfigureAction(
            *builder, Halden::AppHostLayer::CommonServiceModules,
            Halden::AppHostAction::Callback("Tests.Modules", [this](Halden::IAppHost& host) {
                auto& container = host.ServiceContainer();
                using Halden::Ioc::CreateService;
                // The same object is bound under three interfaces, which puts the calls of all
                // three kinds into one list.
                CreateService(container,
                              std::static_pointer_cast<IInterstitialAdsServiceModule>(_modules))
                    .ExclusivelyBindTo<IInterstitialAdsServiceModule>()
                    .AsSingleton();
                CreateService(container,
                              std::static_pointer_cast<IRewardedVideoAdsServiceModule>(_modules))
                    .ExclusivelyBindTo<IRewardedVideoAdsServiceModule>()
                    .AsSingleton();
                CreateService(container,
                              std::static_pointer_cast<IBannerAdsServiceModule>(_modules))
                    .ExclusivelyBindTo<IBannerAdsServiceModule>()
                    .AsSingleton();
                // These are the very objects the tests inspect, so a change made by the service is
                // visible through _input and _audio.
                CreateService(container, std::static_pointer_cast<IUserInputService>(_input))
                    .ExclusivelyBindTo<IUserInputService>()
                    .AsSingleton();
                CreateService(container, std::static_pointer_cast<IAudioService>(_audio))
                    .ExclusivelyBindTo<IAudioService>()
                    .AsSingleton();
            }));
        AdsServiceModuleExtensions::AddAdsService(*builder, std::move(config));
        // Added next to the game's module on purpose: the tests then also show that the fallback
        // does not replace the real service.
        AdsServiceModuleExtensions::AddAdsServiceFallback(*builder);
        _host = builder->Build();
        // The run has to be complete on return, because the tests use the service straight away
        // without pumping a scheduler.
        ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
        _ads = Halden::Ioc::GetRequiredService<IAdsService>(_host->ServiceContainer());
        // Events go to the same log as the callbacks, which makes the order callback first, event
        // second checkable.
        _ads->InterstitialImpressionCompleted().Add([this](const AdsImpressionResult& result) {
            _log.push_back("interstitial event " + result.ToString());
        });
        _ads->RewardedVideoImpressionCompleted().Add([this](const AdsImpressionResult& result) {
            _log.push_back("rewarded event " + result.ToString());
        });
        _ads->BannerShown().Add([this] { _log.push_back("banner shown"); });
        _ads->BannerHidden().Add([this] { _log.push_back("banner hidden"); });
    }

    // The next case of a table: a new process, host and log.
    void NextCase() {
        // The service and the host are released before the restart, so nothing of the previous
        // case is carried into the next one.
        _ads.reset();
        _host.reset();
        Restart();
        // New objects reset the recorded calls, the unavailable list and the input and music
        // state. A case must therefore set these up after NextCase.
        _modules = std::make_shared<ScriptedAdModules>();
        _input = std::make_shared<CommonUserInputService>();
        _audio = std::make_shared<AudioServiceStub>();
        _log.clear();
    }

    // The name is copied into the callback and leads its log line, so Callback("second") logs
    // "second " followed by the result's text.
    AdsImpressionCallback Callback(const std::string& name) {
        return [this, name](const AdsImpressionResult& result) {
            _log.push_back(name + " " + result.ToString());
        };
    }

    std::shared_ptr<ScriptedAdModules> _modules = std::make_shared<ScriptedAdModules>();
    std::shared_ptr<CommonUserInputService> _input = std::make_shared<CommonUserInputService>();
    std::shared_ptr<AudioServiceStub> _audio = std::make_shared<AudioServiceStub>();
    std::shared_ptr<Halden::IAppHost> _host;
    std::shared_ptr<IAdsService> _ads;
    std::vector<std::string> _log;
};

// The exact text of ToString, compared whole; a change to that format breaks these tests.
constexpr const char* kOk = "AdsImpressionResult: ResultCode = Ok, IsWatched = True";
constexpr const char* kOkUnwatched = "AdsImpressionResult: ResultCode = Ok, IsWatched = False";
constexpr const char* kAborted = "AdsImpressionResult: ResultCode = Aborted, IsWatched = False";
constexpr const char* kDenied =
    "AdsImpressionResult: ResultCode = ConcurentOperationDenied, IsWatched = False";
constexpr const char* kNotAvailable =
    "AdsImpressionResult: ResultCode = AdsNotAvailable, IsWatched = False";

TEST_F(CommonAdsServiceTest, TheGameServiceRunsOverTheRegisteredModules) {
    Start();
    // The development build's service derives from this class, so the cast accepts either one and
    // rules out the stub.
    EXPECT_NE(std::dynamic_pointer_cast<CommonAdsService_Runtime>(_ads), nullptr);
    EXPECT_TRUE(_ads->IsInterstitialAvailable("ad_interstitial_a"));
    // The recorded question shows that the answer came from the module and not from a simulation.
    EXPECT_EQ(_modules->calls, (std::vector<std::string>{"available ad_interstitial_a"}));
}

TEST_F(CommonAdsServiceTest, ARequestWhileOnePlaysIsDeniedToItsCallerOnly) {
    Start();
    _ads->ShowInterstitial("ad_interstitial_a", Callback("first"));
    _ads->ShowInterstitial("ad_interstitial_b", Callback("second"));
    // The busy flag is common to both video kinds, so a rewarded video is denied while an
    // interstitial plays.
    _ads->ShowRewardedVideo("ad_rewarded_c", Callback("third"));
    // Only the two denials are logged: no event was raised, and the first request is still open.
    EXPECT_EQ(_log, (std::vector<std::string>{std::string("second ") + kDenied,
                                              std::string("third ") + kDenied}));
    _modules->Close(AdsImpressionResult(true));
    // The first caller is still answered, so the denied requests did not reach the module, where
    // they would have replaced its pending callback.
    EXPECT_EQ(_log, (std::vector<std::string>{
                        std::string("second ") + kDenied, std::string("third ") + kDenied,
                        std::string("first ") + kOk, std::string("interstitial event ") + kOk}));
}

TEST_F(CommonAdsServiceTest, ARefusedPlacementIsNotAvailableAndTouchesNothing) {
    struct Case {
        const char* name;
        AdsServiceConfig config;
        std::vector<std::string> unavailable;
    };

    // The config fields are, in order, interstitial filter, interstitial handler, rewarded filter
    // and banner filter. The first case refuses in the game's filters with the modules available;
    // the second has no filters and refuses in the modules.
    const std::vector<Case> cases = {
        {"filter",
         {std::make_shared<InterstitialAdsFilterFunc>([](const std::string&) { return false; }),
          nullptr,
          std::make_shared<RewardedVideoAdsFilterFunc>([](const std::string&) { return false; }),
          nullptr},
         {}},
        {"module", {}, {"ad_interstitial_a", "ad_rewarded_b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        // Has to follow NextCase, which replaces the modules object.
        _modules->unavailable = c.unavailable;
        Start(c.config);
        _ads->ShowInterstitial("ad_interstitial_a", Callback("interstitial"));
        _ads->ShowRewardedVideo("ad_rewarded_b", Callback("rewarded"));
        // A refusal without a callback must be harmless, and it leaves no line in the log.
        _ads->ShowInterstitial("ad_interstitial_a", nullptr);
        // The second line reads AdsNotAvailable and not denied, which shows that a refusal does
        // not set the busy flag.
        EXPECT_EQ(_log, (std::vector<std::string>{std::string("interstitial ") + kNotAvailable,
                                                  std::string("rewarded ") + kNotAvailable}));
        EXPECT_TRUE(_input->IsEnabled());
        EXPECT_FALSE(_audio->MuteMusic());
    }
}

TEST_F(CommonAdsServiceTest, InputAndMusicAreSwitchedOffForTheAdAndRestoredAsTheyWere) {
    struct Case {
        bool inputEnabled;
        bool musicMuted;
    };

    // Each case checks that the earlier state returns, not merely that things are switched on. For
    // {true, true} the music was already muted: the service saves musicEnabled as false and later
    // calls SetMuteMusic(!false), so it stays muted.
    for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.inputEnabled) + " " + std::to_string(c.musicMuted));
        NextCase();
        Start();
        _input->SetIsEnabled(c.inputEnabled);
        _audio->SetMuteMusic(c.musicMuted);
        _ads->ShowRewardedVideo("ad_rewarded_a", Callback("rewarded"));
        EXPECT_FALSE(_input->IsEnabled());
        EXPECT_TRUE(_audio->MuteMusic());
        // An unwatched ad restores input and music just as a watched one does.
        _modules->Close(AdsImpressionResult(false));
        EXPECT_EQ(_input->IsEnabled(), c.inputEnabled);
        EXPECT_EQ(_audio->MuteMusic(), c.musicMuted);
        EXPECT_EQ(_log, (std::vector<std::string>{std::string("rewarded ") + kOkUnwatched,
                                                  std::string("rewarded event ") + kOkUnwatched}));
    }
}

TEST_F(CommonAdsServiceTest, AThrowingCallbackIsLoggedAndTheEventStillComes) {
    Start();
    // Capturing starts after the host is up, so its startup messages do not count towards the
    // single entry expected below.
    Runtime::ConsoleCapture console;
    _ads->ShowRewardedVideo("ad_rewarded_a",
                            [](const AdsImpressionResult&) { throw std::runtime_error("boom"); });
    _modules->Close(AdsImpressionResult(true));
    // The callback threw before it could log anything; the event line proves the two are guarded
    // separately.
    EXPECT_EQ(_log, (std::vector<std::string>{std::string("rewarded event ") + kOk}));
    ASSERT_EQ(console.Entries().size(), 1U);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_NE(console.Messages()[0].find("Suppressed exception (not a crash)."), std::string::npos);
    // The exception's own text must be in the entry too, not just the fixed message.
    EXPECT_NE(console.Messages()[0].find("boom"), std::string::npos);
    // Not left busy.
    _ads->ShowRewardedVideo("ad_rewarded_a", Callback("next"));
    EXPECT_EQ(_modules->calls.back(), "show ad_rewarded_a");
}

TEST_F(CommonAdsServiceTest, TheHandlerDecidesEachInterstitial) {
    auto handler = std::make_shared<HoldingHandler>();
    Start({nullptr, handler, nullptr, nullptr});

    // Undecided: busy, nothing touched yet.
    _ads->ShowInterstitial("ad_interstitial_a", Callback("skipped"));
    // The handler is asked inside ShowInterstitial, so the context is there as soon as the call
    // returns.
    ASSERT_NE(handler->context, nullptr);
    EXPECT_EQ(handler->context->Placement(), "ad_interstitial_a");
    _ads->ShowRewardedVideo("ad_rewarded_b", Callback("rewarded"));
    // Input goes off only once the interstitial is accepted; a game screen asking for the decision
    // can still be used.
    EXPECT_TRUE(_input->IsEnabled());
    handler->context->SetResult(AdsImpressionHandlerResult::Skip);
    EXPECT_EQ(handler->context->Result(), AdsImpressionHandlerResult::Skip);
    EXPECT_TRUE(_input->IsEnabled());
    // The rewarded video was denied while the decision was open. The skip then reports Aborted to
    // the caller and to the event.
    EXPECT_EQ(_log, (std::vector<std::string>{std::string("rewarded ") + kDenied,
                                              std::string("skipped ") + kAborted,
                                              std::string("interstitial event ") + kAborted}));

    // A second decision is ignored; the next request is accepted.
    {
        Runtime::ConsoleCapture console;
        // The handler still holds the decided context, so this reaches SetResult and gives one
        // warning but no show.
        handler->context->SetResult(AdsImpressionHandlerResult::Show);
        EXPECT_EQ(console.Entries().size(), 1U);
    }
    _log.clear();
    // The new context replaces the old one in the handler; the old one was decided, so its release
    // skips nothing.
    _ads->ShowInterstitial("ad_interstitial_c", Callback("shown"));
    // SetResult itself starts the show, so input is already off on the next line.
    handler->context->SetResult(AdsImpressionHandlerResult::Show);
    EXPECT_FALSE(_input->IsEnabled());
    _modules->Close(AdsImpressionResult(true));
    EXPECT_TRUE(_input->IsEnabled());
    EXPECT_EQ(_log, (std::vector<std::string>{std::string("shown ") + kOk,
                                              std::string("interstitial event ") + kOk}));
    EXPECT_EQ(_modules->calls.back(), "show ad_interstitial_c");
}

TEST_F(CommonAdsServiceTest, AContextReleasedUndecidedSkipsTheInterstitial) {
    auto handler = std::make_shared<HoldingHandler>();
    Start({nullptr, handler, nullptr, nullptr});
    _ads->ShowInterstitial("ad_interstitial_a", Callback("dropped"));
    {
        Runtime::ConsoleCapture console;
        // This was the last reference, as the service keeps none. The destructor runs here and
        // decides Skip.
        handler->context.reset();
        EXPECT_EQ(console.Entries().size(), 1U);
    }
    EXPECT_EQ(_log, (std::vector<std::string>{std::string("dropped ") + kAborted,
                                              std::string("interstitial event ") + kAborted}));
    _ads->ShowRewardedVideo("ad_rewarded_b", Callback("rewarded"));
    // A different placement reaching the module shows that the skipped interstitial no longer
    // keeps the service busy.
    EXPECT_EQ(_modules->calls.back(), "show ad_rewarded_b");
}

TEST_F(CommonAdsServiceTest, TheBannerRaisesOnlyRealChanges) {
    Start();
    // Nothing is shown yet: the module still gets the call, but no hidden event follows.
    _ads->HideBanner();
    _ads->ShowBanner();
    _ads->ShowBanner();
    EXPECT_TRUE(_ads->IsBannerShown());
    _ads->HideBanner();
    // Four calls reach the module, while the log below holds two events: the first show and the
    // last hide are the only changes of state.
    EXPECT_EQ(_modules->calls, (std::vector<std::string>{"banner hide", "banner show",
                                                         "banner show", "banner hide"}));
    EXPECT_EQ(_log, (std::vector<std::string>{"banner shown", "banner hidden"}));
}

TEST_F(CommonAdsServiceTest, ARefusingBannerFilterStopsTheShowButNotTheHide) {
    // The banner filter is the fourth field; the predicate takes no placement.
    Start({nullptr, nullptr, nullptr, std::make_shared<BannerAdsFilterFunc>([] { return false; })});
    _ads->ShowBanner();
    EXPECT_FALSE(_ads->IsBannerShown());
    _ads->HideBanner();
    EXPECT_EQ(_modules->calls, (std::vector<std::string>{"banner hide"}));
    // The refused show left the state at hidden, so the hide changed nothing and raised no event.
    EXPECT_TRUE(_log.empty());
}

TEST_F(CommonAdsServiceTest, ADevelopmentBuildSimulatesWithoutTheModule) {
    Start();
    // Created beside the host's own service, so the listeners added by Start do not hear its
    // events.
    auto service = std::make_shared<CommonAdsService_DevBuild>();
    // Finds the real modules, so the empty call list checked below is due to the switches and not
    // to missing modules.
    service->Run(_host->ServiceContainer());
    // The initial values follow the build settings; setting all three makes the test independent
    // of them.
    service->SetSimulateInterstitialImpressions(true);
    service->SetSimulateRewardedVideoImpressions(true);
    service->SetSimulateBannerImpressions(true);
    // The module would refuse this placement, so a true answer can only come from the simulation.
    _modules->unavailable = {"ad_rewarded_a"};
    EXPECT_TRUE(service->IsRewardedVideoAvailable("ad_rewarded_a"));
    service->RewardedVideoImpressionCompleted().Add([this](const AdsImpressionResult& result) {
        _log.push_back("event " + result.ToString());
    });
    // Completes within the call, so the next request is accepted without a Close.
    service->ShowRewardedVideo("ad_rewarded_a", Callback("rewarded"));
    service->ShowInterstitial("ad_interstitial_b", Callback("interstitial"));
    service->ShowBanner();
    EXPECT_TRUE(_modules->calls.empty());
    EXPECT_TRUE(_input->IsEnabled());
    EXPECT_FALSE(_audio->MuteMusic());
    // Only the rewarded event has a listener on this service, which is why the interstitial adds a
    // callback line alone and the banner adds none.
    EXPECT_EQ(_log,
              (std::vector<std::string>{std::string("rewarded ") + kOk, std::string("event ") + kOk,
                                        std::string("interstitial ") + kOk}));
}

TEST_F(CommonAdsServiceTest, WithoutAGameServiceTheStubAnswersNotSupported) {
    auto builder = Halden::AppHost::CreateDefault();
    // No game module is added, so IAdsService is still unbound when the fallback step runs and the
    // stub is what the container returns.
    AdsServiceModuleExtensions::AddAdsServiceFallback(*builder);
    _host = builder->Build();
    ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    const auto ads = Halden::Ioc::GetRequiredService<IAdsService>(_host->ServiceContainer());
    EXPECT_FALSE(ads->IsRewardedVideoAvailable("ad_rewarded_a"));
    EXPECT_FALSE(ads->IsInterstitialAvailable("ad_interstitial_a"));
    ads->ShowRewardedVideo("ad_rewarded_a", Callback("rewarded"));
    ads->ShowInterstitial("ad_interstitial_a", Callback("interstitial"));
    // The stub answers each request through its callback, so a caller waiting for a result is not
    // left hanging in a host without ads.
    EXPECT_EQ(
        _log,
        (std::vector<std::string>{
            "rewarded AdsImpressionResult: ResultCode = NotSupported, IsWatched = False",
            "interstitial AdsImpressionResult: ResultCode = NotSupported, IsWatched = False"}));
}

TEST_F(CommonAdsServiceTest, AFilterWithoutAPredicateFailsAtConstruction) {
    // The null predicate is rejected when the filter is made, so the mistake surfaces during setup
    // and not at the first ad request.
    EXPECT_THROW(InterstitialAdsFilterFunc(nullptr), Runtime::ArgumentNullException);
    EXPECT_THROW(RewardedVideoAdsFilterFunc(nullptr), Runtime::ArgumentNullException);
    EXPECT_THROW(BannerAdsFilterFunc(nullptr), Runtime::ArgumentNullException);
}

}  // namespace
}  // namespace Loomwork
