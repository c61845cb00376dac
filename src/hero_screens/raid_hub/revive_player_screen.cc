/*
 * Runs a timed offer of revival and answers through the screen's result. OnLoaded wires the offers
 * the settings allow for the battle area, then starts the opening animation and the countdown
 * together. Either offer's success, the close button and the timer's end all meet in Close, which
 * lets one of them through and plays the exit before the base closes with the result.
 * PausableCountdown holds the time left and the tween timer reads it from there, so the two are
 * paused together. The animations carry the screen as their id, so that closing or destroying it
 * can stop them.
 */
#include "hero_screens/raid_hub/revive_player_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/play/session_screen_services.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "save/store_section_type.h"
#include "settings/game_settings.h"
#include "settings/player_character_settings.h"
#include "ui/widgets/graphic_alpha.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

namespace {

constexpr float kShadeSeconds = 0.2f;
constexpr float kGroupSeconds = 0.2f;
constexpr float kShadeAlpha = 0.9f;

}  // namespace

// The returned views point at string literals, so they stay valid without an owner. Areas without
// a case of their own, such as Dungeon, get the general pair.
RevivePlacements RevivePlacementsFor(BattleAreaType area) {
    switch (area) {
    case BattleAreaType::HeroRaid:
        return {"ad_rewarded_revive_raid_hero", "ReviveRaidHero"};
    case BattleAreaType::Raid:
        return {"ad_rewarded_revive_raid", "ReviveRaid"};
    default:
        return {"ad_rewarded_revive", "Revive"};
    }
}

// _left is the time that remained at the moment _since. A negative length counts as 0, and a
// restart also ends a pause.
void PausableCountdown::Start(double seconds) {
    _left = std::max(seconds, 0.0);
    _since = Engine::Time::UnscaledTime();
    _paused = false;
}

void PausableCountdown::SetPaused(bool paused) {
    // The early return matters: a second resume would move _since forward and hand back time
    // already used.
    if (paused == _paused) {
        return;
    }
    if (paused) {
        // Left() has to be read before _paused changes, while it still subtracts the running time.
        // Started with 5 s and paused after 2, the countdown keeps 3; resumed 10 s later, it shows
        // 2 after one more second.
        _left = Left().TotalSeconds();
    } else {
        _since = Engine::Time::UnscaledTime();
    }
    _paused = paused;
}

Runtime::TimeSpan PausableCountdown::Left() const {
    // While paused the stored value is the answer; while running, the time since the last start or
    // resume comes off it. The result never falls below 0.
    const double left = _paused ? _left : _left - (Engine::Time::UnscaledTime() - _since);
    return Runtime::TimeSpan::FromSeconds(std::max(left, 0.0));
}

// Has to run before OnLoaded, which subscribes to these views and hides or shows their groups.
void RevivePlayerScreen::SetViews(Views views) {
    _shade = std::move(views.shade);
    _closeButton = std::move(views.closeButton);
    _ticketRewardedVideoButtonModule = std::move(views.ticketRewardedVideoButtonModule);
    _resourceButton = std::move(views.resourceButton);
    _timerViews = std::move(views.timerViews);
    _titleCanvasGroup = std::move(views.titleCanvasGroup);
    _timerRingCanvasGroup = std::move(views.timerRingCanvasGroup);
    _infoCanvasGroup = std::move(views.infoCanvasGroup);
    _buttonCanvasGroup = std::move(views.buttonCanvasGroup);
    _resourceButtonCanvasGroup = std::move(views.resourceButtonCanvasGroup);
}

void RevivePlayerScreen::OnLoaded(const std::optional<Parameters>& parameters) {
    _parameters = parameters;
    if (!_parameters) {
        UIScreen::OnLoaded(parameters);
        // Calls the base's close directly, without the exit animation: nothing has been wired,
        // shown or started yet. The empty result means not taken.
        UIScreen::Close(Result{});
        return;
    }
    UIScreen::OnLoaded(parameters);
    const BattleAreaType area = _parameters->BattleAreaType;
    const PlayerCharacterSettings& settings = GameSettings::Get().GetPlayerCharacterSettings();
    const RevivePlacements placements = RevivePlacementsFor(area);

    if (_closeButton) {
        _closeClick = _closeButton->OnClick.Subscribe([this] { Close(); });
    }
    // The flag also decides in StagedGroups whether this group is animated, so it must be set
    // before PlayOpening.
    _adsButtonAvailable = settings.IsReviveAdsButtonEnabled(area);
    if (_buttonCanvasGroup) {
        _buttonCanvasGroup->SceneObject()->SetActive(_adsButtonAvailable);
    }
    if (_adsButtonAvailable && _ticketRewardedVideoButtonModule) {
        _offerSubscriptions.push_back(
            _ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
                this, &RevivePlayerScreen::OnTicketAdUseCompleted));
        if (const auto& video = _ticketRewardedVideoButtonModule->RewardedButton()) {
            // Stops the clock as the video begins. OnTicketAdUseCompleted starts it again if the
            // video was not watched to a reward.
            _adStarting = video->AdsImpressionStarting.Subscribe(
                [this](Loomwork::UI::RewardedVideoButtonModule&) { SetCountdownPaused(true); });
        }
        _ticketRewardedVideoButtonModule->Initialize(std::string(placements.ads),
                                                     std::string(placements.ticket));
    }

    _resourceButtonAvailable = settings.IsReviveResourceButtonEnabled(area);
    if (_resourceButtonCanvasGroup) {
        _resourceButtonCanvasGroup->SceneObject()->SetActive(_resourceButtonAvailable);
    }
    if (_resourceButtonAvailable && _resourceButton) {
        _resourceSetPrice = settings.GetReviveResourceButtonPrice(area);
        // Without the video offer the module keeps the ticket placement of its scene.
        const std::string placement = _ticketRewardedVideoButtonModule
                                          ? _ticketRewardedVideoButtonModule->TicketPlacement()
                                          : std::string(placements.ticket);
        _resourceButton->Initialize(_resourceSetPrice, placement);
        // Paying the price closes with the offer taken; a shortage keeps the screen open and leads
        // to the store instead.
        _offerSubscriptions.push_back(_resourceButton->SuccessPurchase.Subscribe(
            [this] { Close(Result{.OfferTaken = true}); }));
        _offerSubscriptions.push_back(
            _resourceButton->NotEnough.Subscribe([this](ResourceType, int) { OnNotEnough(); }));
    }

    // Both availability flags are final by now. The countdown does not wait for the opening
    // animation, so the animation uses up part of the player's time.
    PlayOpening();
    _time = settings.GetReviveTimer(area);
    StartCountdown();
}

// Delays grow by 0.1 s per group: title 0.1, ring 0.2, info 0.3, then video 0.4 and resource 0.5.
// Without the video offer the resource group moves up to 0.4. The first three entries are there
// even when their group is null, so the list is never empty and callers can use back(), but they
// must check each pointer.
std::vector<std::pair<Engine::UI::CanvasGroup*, float>> RevivePlayerScreen::StagedGroups() const {
    std::vector<std::pair<Engine::UI::CanvasGroup*, float>> groups;
    float delay = 0.1f;
    for (const auto* group : {&_titleCanvasGroup, &_timerRingCanvasGroup, &_infoCanvasGroup}) {
        groups.emplace_back(group->Get(), delay);
        delay += 0.1f;
    }
    if (_adsButtonAvailable) {
        groups.emplace_back(_buttonCanvasGroup.Get(), delay);
        delay += 0.1f;
    }
    if (_resourceButtonAvailable) {
        groups.emplace_back(_resourceButtonCanvasGroup.Get(), delay);
    }
    return groups;
}

// Hides the groups at once, then shows them one after another, with input off until the last has
// appeared.
void RevivePlayerScreen::PlayOpening() {
    EnableInteraction(false);
    const auto groups = StagedGroups();
    for (const auto& [group, delay] : groups) {
        if (group != nullptr) {
            group->SetAlpha(0);
            group->Transform().SetLocalScale(Engine::Vector3::Zero());
            UIAnimationExtensions::ShowCanvasGroup(*group, delay, kGroupSeconds);
        }
    }
    const float lastDelay = groups.back().second;
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (_shade) {
        Loomwork::UI::SetGraphicAlpha(*_shade, 0);
        sequence.Append(Engine::UI::UiTweens::Fade(*_shade, kShadeAlpha, kShadeSeconds));
    } else {
        // The interval stands in for the missing fade, so input returns at the same moment with or
        // without a shade.
        sequence.AppendInterval(kShadeSeconds);
    }
    // With both offers, 0.2 s of shade and the last delay of 0.5 s make 0.7 s, just when the last
    // group, started at 0.5 s, ends its own 0.2 s.
    sequence.AppendInterval(lastDelay)
        .AppendCallback([self = Engine::Ref<RevivePlayerScreen>::From(this)] {
            // A close may have begun during the opening; without the state check this callback
            // would turn input on again in the middle of the exit.
            if (self && self->State() == Loomwork::UI::ScreenState::Active) {
                self->EnableInteraction(true);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void RevivePlayerScreen::StartCountdown() {
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    _timerEnded = _timer->Ended().Subscribe([this] { Close(); });
    for (const auto& view : _timerViews) {
        if (view) {
            view->Attach(_timer);
        }
    }
    // Started before the timer, because the timer takes its time from _countdown, which would
    // still report 0 left.
    _countdown.Start(_time);
    _timer->Start([this] { return _countdown.Left(); },
                  Runtime::TimeSpan::FromSeconds(std::max(_time, 0.0f)));
}

void RevivePlayerScreen::SetCountdownPaused(bool paused) {
    // Repeated calls change nothing, and after a purchase in the store neither a pause nor a
    // resume has an effect any more.
    if (_countdownStopped || _countdown.IsPaused() == paused) {
        return;
    }
    _countdown.SetPaused(paused);
    if (_timer) {
        _timer->SetPaused(paused);
    }
}

void RevivePlayerScreen::EnableInteraction(bool enable) {
    if (_buttonCanvasGroup) {
        _buttonCanvasGroup->SetInteractable(enable);
    }
    if (_closeButton) {
        _closeButton->SetEnabled(enable);
    }
}

void RevivePlayerScreen::OnTicketAdUseCompleted(bool /*usedTicket*/, bool watched) {
    if (watched) {
        Close(Result{.OfferTaken = true});
    } else {
        // Does nothing if the clock was not paused, so it fits any ending without a reward.
        SetCountdownPaused(false);
    }
}

void RevivePlayerScreen::OnNotEnough() {
    // A shortage reported while the screen is closing must not open a store over it.
    if (State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    SetCountdownPaused(true);
    // Area() has a value here: this handler is subscribed only after OnLoaded has found
    // parameters.
    const std::string source = _ticketRewardedVideoButtonModule
                                   ? _ticketRewardedVideoButtonModule->TicketPlacement()
                                   : std::string(RevivePlacementsFor(*Area()).ticket);
    SessionScreenServices::Current().ShowStoreScreenToBuy(
        StoreSectionType::Bank, std::string(StoreContainer), source, ActionInitiator::Game,
        [self = Engine::Ref<RevivePlayerScreen>::From(this)](bool bought) {
            // The store can outlast this screen, so the callback holds a reference and checks it
            // rather than keeping a bare pointer.
            if (self) {
                self->OnStoreClosed(bought);
            }
        });
}

// Without a purchase the countdown goes on from where it was paused. After one, the player still
// has to press the resource button to pay for the revival.
void RevivePlayerScreen::OnStoreClosed(bool bought) {
    if (!bought) {
        SetCountdownPaused(false);
        return;
    }
    // The player can pay now: the screen waits without a time limit.
    _timerEnded.Reset();
    // Makes SetCountdownPaused ignore later calls. _countdown itself stays paused from
    // OnNotEnough, so TimeLeft keeps its last value.
    _countdownStopped = true;
    if (_timer) {
        _timer->Stop();
    }
}

void RevivePlayerScreen::Close(const Result& result) {
    // The first close wins: the base's closing state refuses every later one.
    if (State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    // Leaves the active state before the animation starts; this is what makes a second close
    // return above.
    ClosingStarted();
    PlayClosing(result);
}

void RevivePlayerScreen::PlayClosing(const Result& result) {
    EnableInteraction(false);
    // The inputs are cut off first, so a late click, purchase or video cannot act during the exit.
    _closeClick.Reset();
    _offerSubscriptions.clear();
    _adStarting.Reset();
    // Ends an opening that is still running, along with its callback. It must come before the new
    // sequence is built, which carries the same id and would be killed too.
    Engine::Tweens::Kill(this);
    const auto groups = StagedGroups();
    for (const auto& [group, delay] : groups) {
        if (group != nullptr) {
            UIAnimationExtensions::HideCanvasGroup(*group, delay, kGroupSeconds);
        }
    }
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    // The groups leave in the order and with the delays they came in, and the shade fades once the
    // last has started.
    sequence.AppendInterval(groups.back().second);
    if (_shade) {
        sequence.Append(Engine::UI::UiTweens::Fade(*_shade, 0, kShadeSeconds));
    }
    // The result is captured by value, since the caller's may be a temporary. The qualified call
    // reaches the base's close; the override would return at once because the screen is no longer
    // active.
    sequence
        .AppendCallback([self = Engine::Ref<RevivePlayerScreen>::From(this), result] {
            if (self) {
                self->UIScreen::Close(result);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void RevivePlayerScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    // The groups' own show and hide animations are not part of the screen's sequence, so each
    // group is stopped separately.
    for (const auto* group : {&_titleCanvasGroup, &_timerRingCanvasGroup, &_infoCanvasGroup,
                              &_buttonCanvasGroup, &_resourceButtonCanvasGroup}) {
        if (*group) {
            Engine::Tweens::Kill(group->Get());
        }
    }
    _closeClick.Reset();
    _offerSubscriptions.clear();
    _adStarting.Reset();
    // Released before the timer is disposed, so that its end cannot call Close on a screen being
    // destroyed.
    _timerEnded.Reset();
    if (_timer) {
        _timer->Dispose();
        _timer.reset();
    }
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(RevivePlayerScreen)
ENGINE_COMPONENT_TYPE(RevivePlayerScreen)

}  // namespace Game
