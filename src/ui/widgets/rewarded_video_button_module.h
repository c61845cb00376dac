#pragma once

// Turns a LoomButton into the button of one rewarded-video placement ("ad_rewarded_...").
//
// While enabled it asks the ads service (optional: without one there is never an ad) at once and
// then every half second of real time, whatever the game's time scale, whether a rewarded video
// is available, and shows it: the button is interactable exactly while one is, with the ready
// view active then and the loading view otherwise. A click while an ad is available asks the
// AdsImpressionPredicate listeners (any may clear the pass flag to veto it), stops the polling,
// raises AdsImpressionStarting and shows the video. When the service calls back, the polling
// restarts if the module is still enabled and active, and AdImpressionCompleted (the result) and
// AdImpressionComplete (whether it was watched) are raised, also when the module was destroyed
// meanwhile, so a watched video's reward is never lost. RewardedVideoLoomButtonModule is the
// same module under another type name.

#include <string>

#include "host/framework/component_module.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "publisher/ads_service.h"
#include "ui/widgets/loom_button.h"

namespace Loomwork::UI {

class RewardedVideoButtonModule : public ComponentModule<LoomButton> {
public:
    static constexpr float StatusUpdaterInterval = 0.5f;

    // Each listener may set the pass flag, true at first, to false.
    Runtime::Event<RewardedVideoButtonModule&, bool&> AdsImpressionPredicate;
    Runtime::Event<RewardedVideoButtonModule&> AdsImpressionStarting;
    Runtime::Event<RewardedVideoButtonModule&, const AdsImpressionResult&> AdImpressionCompleted;
    Runtime::Event<RewardedVideoButtonModule&, bool> AdImpressionComplete;

    RewardedVideoButtonModule()
        : RewardedVideoButtonModule(Runtime::TypeOf<RewardedVideoButtonModule>()) {}

    // Scene configuration.
    struct Setup {
        Engine::Ref<Engine::SceneObject> adsLoadingView;
        Engine::Ref<Engine::SceneObject> adsReadyView;
        std::string adsPlacement;
    };

    void Configure(Setup setup);

    const Engine::Ref<LoomButton>& Button() const { return MainComponent(); }

    bool IsAdsAvailable() const { return _isAdsAvailable; }

    const std::string& AdsPlacement() const { return _adsPlacement; }

    // Another placement restarts a running poll, so it is asked for at once.
    void SetAdsPlacement(std::string placement);

protected:
    explicit RewardedVideoButtonModule(Runtime::TypeKey moduleType)
        : ComponentModule<LoomButton>(moduleType) {}

    virtual void UpdateView();
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnButtonClicked();
    virtual void OnAdsImpressionStarting();
    virtual void OnAdImpressionComplete(const AdsImpressionResult& result);

private:
    void StartStatusUpdater();
    void StopStatusUpdater();
    Engine::Routine UpdateStatus();

    Runtime::ScopedSubscription _click;
    Engine::Ref<Engine::SceneObject> _adsLoadingView;
    Engine::Ref<Engine::SceneObject> _adsReadyView;
    bool _isAdsAvailable = false;
    std::string _adsPlacement;
    Engine::RoutineHandle _adsStatusUpdaterRoutine;
};

RUNTIME_TYPE_NAME(RewardedVideoButtonModule, "Loomwork.UI.RewardedVideoButtonModule")

class RewardedVideoLoomButtonModule : public RewardedVideoButtonModule {
public:
    RewardedVideoLoomButtonModule()
        : RewardedVideoButtonModule(Runtime::TypeOf<RewardedVideoLoomButtonModule>()) {}
};

RUNTIME_TYPE_NAME(RewardedVideoLoomButtonModule, "Loomwork.UI.RewardedVideoLoomButtonModule")

}  // namespace Loomwork::UI
