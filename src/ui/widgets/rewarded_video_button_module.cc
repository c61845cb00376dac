/*
 * Polls the ads service while the module is enabled and mirrors the answer in the button and its
 * two views. A click stops the polling, announces the impression and shows the video; the
 * completion callback resumes polling and then reports the result. The cached availability links
 * the two paths: the routine writes it, the view and the click handler read it.
 */
#include "ui/widgets/rewarded_video_button_module.h"

#include <memory>
#include <utility>

#include "host/app_host/app_host.h"
#include "host/app_host/service_singleton.h"

namespace Loomwork::UI {

namespace {

// Without a host (a screen shown before the host starts, or after it stopped) there is no ads
// service either, so never an ad.
std::shared_ptr<IAdsService> Ads() {
    if (!Halden::AppHost::Instance()) {
        return nullptr;
    }
    return Halden::Ioc::ServiceNullableSingleton<IAdsService>::Instance();
}

}  // namespace

void RewardedVideoButtonModule::Configure(Setup setup) {
    _adsLoadingView = std::move(setup.adsLoadingView);
    _adsReadyView = std::move(setup.adsReadyView);
    _adsPlacement = std::move(setup.adsPlacement);
}

// A running poll is restarted so that the new placement does not wait out the old one's interval;
// a stopped one picks it up at its next start.
void RewardedVideoButtonModule::SetAdsPlacement(std::string placement) {
    if (placement == _adsPlacement) {
        return;
    }
    _adsPlacement = std::move(placement);
    if (_adsStatusUpdaterRoutine.IsRunning()) {
        StopStatusUpdater();
        StartStatusUpdater();
    }
}

void RewardedVideoButtonModule::UpdateView() {
    if (Button()) {
        Button()->SetInteractable(_isAdsAvailable);
    }
    if (_adsReadyView) {
        _adsReadyView->SetActive(_isAdsAvailable);
    }
    if (_adsLoadingView) {
        _adsLoadingView->SetActive(!_isAdsAvailable);
    }
}

void RewardedVideoButtonModule::OnEnable() {
    ComponentModule<LoomButton>::OnEnable();
    if (Button()) {
        _click = Button()->OnClick.Subscribe(this, &RewardedVideoButtonModule::OnButtonClicked);
    }
    StartStatusUpdater();
    // The routine refreshes the view only on a change, so the initial state has to be applied
    // here.
    UpdateView();
}

void RewardedVideoButtonModule::OnDisable() {
    _click.Reset();
    StopStatusUpdater();
}

void RewardedVideoButtonModule::OnButtonClicked() {
    if (!_isAdsAvailable) {
        return;
    }
    // Starts as true, so the video plays when no handler objects; a handler vetoes by setting it
    // to false.
    bool pass = true;
    AdsImpressionPredicate.Raise(*this, pass);
    if (!pass) {
        return;
    }
    const std::shared_ptr<IAdsService> ads = Ads();
    // Checked before anything is stopped or announced, so that a click without a service leaves
    // the polling running and raises no start event that lacks a completion.
    if (!ads) {
        return;
    }
    StopStatusUpdater();
    OnAdsImpressionStarting();
    // The handle keeps the module's memory valid should the video end after it was destroyed.
    ads->ShowRewardedVideo(_adsPlacement, [self = Engine::Ref<RewardedVideoButtonModule>::From(
                                               this)](const AdsImpressionResult& result) {
        // Does nothing if the module is disabled, or if enabling it again during the video already
        // restarted the polling; the result is reported in either case.
        self->StartStatusUpdater();
        self->OnAdImpressionComplete(result);
    });
}

void RewardedVideoButtonModule::OnAdsImpressionStarting() {
    AdsImpressionStarting.Raise(*this);
}

void RewardedVideoButtonModule::OnAdImpressionComplete(const AdsImpressionResult& result) {
    AdImpressionCompleted.Raise(*this, result);
    AdImpressionComplete.Raise(*this, result.IsWatched());
}

void RewardedVideoButtonModule::StartStatusUpdater() {
    // A module disabled (or destroyed) meanwhile polls again only once it is enabled again.
    if (IsDestroyed() || !IsActiveAndEnabled() || _adsStatusUpdaterRoutine.IsRunning()) {
        return;
    }
    _adsStatusUpdaterRoutine = StartRoutine(UpdateStatus());
}

void RewardedVideoButtonModule::StopStatusUpdater() {
    if (_adsStatusUpdaterRoutine.IsRunning()) {
        StopRoutine(_adsStatusUpdaterRoutine);
    }
    _adsStatusUpdaterRoutine = {};
}

Engine::Routine RewardedVideoButtonModule::UpdateStatus() {
    for (;;) {
        const bool wasAvailable = _isAdsAvailable;
        // Fetched anew in each round, so a host that starts or stops later is noticed; without a
        // service the ad counts as unavailable.
        const std::shared_ptr<IAdsService> ads = Ads();
        _isAdsAvailable = ads && ads->IsRewardedVideoAvailable(_adsPlacement);
        if (_isAdsAvailable != wasAvailable) {
            UpdateView();
        }
        co_yield Engine::WaitForSecondsRealtime{StatusUpdaterInterval};
    }
}

}  // namespace Loomwork::UI
