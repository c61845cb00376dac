/*
 * Runs the chest screens from opening to answer. OnLoaded sets up the buttons and then starts the
 * opening tweens; a button's event leads to GetReward or Close, and both end in Close(result),
 * which plays the closing and only then hands the result to the base screen. The tweens here carry
 * the screen as their id, so one Kill(this) drops them together, and whatever must outlive that
 * call has to start after it. They run on unscaled time, so a changed game time scale does not
 * slow them. Unset scene references are skipped.
 */
#include "minigames/mine/mine_mini_game_chest_screens.h"

#include "game/play/miner_subscription_handler.h"
#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "hud/ui_animation_extensions.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_tweens.h"
#include "settings/game_settings_fwd.h"

namespace Game {
namespace {

// Switches the button's whole scene object, not just its input, so a button that was not chosen is
// out of sight as well.
template <class T>
void ShowButton(const Engine::Ref<T>& button, bool shown) {
    if (button) {
        button->SceneObject()->SetActive(shown);
    }
}

}  // namespace

template <class TScreen>
void MineChestScreen<TScreen>::Awake() {
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
}

template <class TScreen>
void MineChestScreen<TScreen>::OnLoaded(const SettingsRecords::SpecialContentChest& chest) {
    if (const Engine::Ref<Engine::UI::CanvasGroup>& panel = _canvasGroup) {
        // The panel takes no input until its scale-in completes, so a press cannot land on a panel
        // still growing.
        panel->SetInteractable(false);
        panel->SetAlpha(0);
        panel->Transform().SetLocalScale(Engine::Vector3::Zero());
        Engine::UI::UiTweens::Fade(*panel, 1, FadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
        // OutBack overshoots full size before it settles. Completion tests the reference and the
        // closing mark again, since input must not come back on a screen that is gone or already
        // on its way out.
        Engine::TransformTweens::Scale(panel->Transform(), 1, FadeSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete([self = Engine::Ref<TScreen>::From(static_cast<TScreen*>(this))] {
                if (self && !self->IsClosing() && self->_canvasGroup) {
                    self->_canvasGroup->SetInteractable(true);
                }
            });
    }
    if (_shade) {
        _shade->SetAlpha(0);
        Engine::UI::UiTweens::Fade(*_shade, 1, FadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    Loomwork::UI::UIScreen<TScreen, SettingsRecords::SpecialContentChest, bool>::OnLoaded(chest);
}

// Each way of taking a chest ends here: a paid price, a successful ad or ticket, or the plain
// button. A repeated call during the closing returns at once, so the shrink below is not started
// twice.
template <class TScreen>
void MineChestScreen<TScreen>::GetReward() {
    if (this->IsClosing()) {
        return;
    }
    Close(true);
    // After the close has killed the opening's tweens.
    if (_buttonsGroup) {
        _buttonsGroup->SetBlocksRaycasts(false);
        Engine::TransformTweens::Scale(_buttonsGroup->Transform(), 0, ButtonsShrinkSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
}

// Only an active screen whose BeginClosing agrees gets past the guard, so the first answer wins: a
// close pressed after a take cannot turn true into false.
template <class TScreen>
void MineChestScreen<TScreen>::Close(const bool& result) {
    if (this->State() != Loomwork::UI::ScreenState::Active || !this->BeginClosing()) {
        return;
    }
    // The buttons' handlers stay until the scene goes: this may run inside one of them, and the
    // closing mark keeps them from acting again.
    this->ClosingStarted();
    // Must come before the closing tweens, which use the same id and would be killed too. Without
    // it the opening's fade and scale would pull the panel against them.
    Engine::Tweens::Kill(this);
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
        Engine::UI::UiTweens::Fade(*_canvasGroup, 0, FadeSeconds)
            .SetEase(Engine::Ease::OutExpo)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_chestSceneCanvas) {
        UIAnimationExtensions::HideCanvasGroup(*_chestSceneCanvas, 0, ButtonsShrinkSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    // The appended steps run one after the other: 0.2 s for the shade, then 0.2 s for the panel's
    // scale, so the answer goes out after about 0.4 s. The panel's own fade above is outside the
    // sequence and starts at once.
    auto closing = Engine::Tweens::Sequence();
    if (_shade) {
        closing.Append(Engine::UI::UiTweens::Fade(*_shade, 0, FadeSeconds));
    } else {
        // A pause as long as the missing fade keeps the answer at the same 0.4 s.
        closing.AppendInterval(FadeSeconds);
    }
    if (_canvasGroup) {
        closing.Append(Engine::TransformTweens::Scale(_canvasGroup->Transform(), 0, FadeSeconds));
    } else {
        closing.AppendInterval(FadeSeconds);
    }
    // The result is captured by value, because the reference passed in may be gone when the
    // callback runs. The qualified call reaches the base Close directly; a plain Close(result)
    // would come back to this override and stop at its guard.
    closing
        .AppendCallback([self = Engine::Ref<TScreen>::From(static_cast<TScreen*>(this)), result] {
            if (self) {
                self->Loomwork::UI::template UIScreen<TScreen, SettingsRecords::SpecialContentChest,
                                                      bool>::Close(result);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// The handlers and tweens hold this screen, so they are dropped before the base tears it down.
template <class TScreen>
void MineChestScreen<TScreen>::OnDestroy() {
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
    Loomwork::UI::UIScreen<TScreen, SettingsRecords::SpecialContentChest, bool>::OnDestroy();
}

// The header declares these instantiations extern, so other units link to the code made here. A
// further screen built on the template needs a line in both places.
template class MineChestScreen<MineMiniGameLockedChestScreen>;
template class MineChestScreen<MineMiniGameRoyalChestScreen>;

MineMiniGameLockedChestScreen::Unlock
MineMiniGameLockedChestScreen::UnlockOf(const SettingsRecords::SpecialContentChest& chest) {
    if (MinerSubscriptionHandler::HasBonus(MinerVipBonusType::FreeChests)) {
        return Unlock::Free;
    }
    // The price wins over the video: 50 Money with UnlockByVideo set still gives Price. A count of
    // 0 or the type None does not count as a price, so such a chest falls through to Video or
    // Free.
    if (chest.UnlockPrice().Type() != ResourceType::None && chest.UnlockPrice().Count() >= 1) {
        return Unlock::Price;
    }
    return chest.UnlockByVideo() ? Unlock::Video : Unlock::Free;
}

// All three buttons are hidden first, whatever the scene left active, so at most the chosen one
// shows. If the chosen reference is unset none shows, and the close button remains the way out.
void MineMiniGameLockedChestScreen::OnLoaded(const SettingsRecords::SpecialContentChest& chest) {
    ShowButton(_priceButtonModule, false);
    ShowButton(_ticketRewardedVideoButtonModule, false);
    ShowButton(_getButton, false);
    switch (UnlockOf(chest)) {
    case Unlock::Price:
        if (_priceButtonModule) {
            ShowButton(_priceButtonModule, true);
            // The module handles the payment; this screen only listens. A purchase leads to
            // GetReward, while a shortage opens the shop and gives no answer, so the player can
            // press again.
            _priceButtonModule->Initialize(chest.UnlockPrice(), Placement);
            _subscriptions.push_back(
                _priceButtonModule->SuccessPurchase.Subscribe([this] { GetReward(); }));
            _subscriptions.push_back(
                _priceButtonModule->NotEnough.Subscribe([](ResourceType type, int) {
                    NotEnough::DisplayShopOnValidSection(type, Placement);
                }));
        }
        break;
    case Unlock::Video:
        if (_ticketRewardedVideoButtonModule) {
            ShowButton(_ticketRewardedVideoButtonModule, true);
            _subscriptions.push_back(
                _ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
                    [this](bool, bool success) {
                        // An ad or ticket use that did not succeed gives no answer and leaves the
                        // screen open.
                        if (success) {
                            GetReward();
                        }
                    }));
            _ticketRewardedVideoButtonModule->Initialize(AdsPlacement, Placement);
        }
        break;
    case Unlock::Free:
        if (_getButton) {
            ShowButton(_getButton, true);
            _subscriptions.push_back(_getButton->OnClick.Subscribe([this] { GetReward(); }));
        }
        break;
    }
    MineChestScreen::OnLoaded(chest);
}

// The button has one meaning here whatever the chest, so it is bound once in Awake. The locked
// screen binds the same button in OnLoaded, and only when the chest is free.
void MineMiniGameRoyalChestScreen::Awake() {
    MineChestScreen::Awake();
    if (_getButton) {
        _subscriptions.push_back(_getButton->OnClick.Subscribe([this] { GetReward(); }));
    }
}

void MineMiniGameRoyalChestScreen::OnLoaded(const SettingsRecords::SpecialContentChest& chest) {
    ShowButton(_getButton, true);
    MineChestScreen::OnLoaded(chest);
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameLockedChestScreen)
ENGINE_COMPONENT_TYPE(MineMiniGameLockedChestScreen)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameRoyalChestScreen)
ENGINE_COMPONENT_TYPE(MineMiniGameRoyalChestScreen)

}  // namespace Game
