/*
 * Runs the mine's gate as a small state machine over the save, the settings and three flags:
 * entered, hero in the zone, and opening. OnEnable picks the gate's state and subscribes to the
 * purchase and the button's zone; OnDisable undoes it. IsLocked gathers the reasons not to enter,
 * and ShowButton checks it again on each call, so several callbacks may ask for the button in
 * whatever order they end. Camera focus, download and screen answer later, so their callbacks test
 * the gate's reference before using it.
 */
#include "minigames/mine/mine_mini_game_entrance.h"

#include <memory>
#include <utility>

#include "buildings/offer_controls.h"
#include "buildings/unlockable_by_resource.h"
#include "content/game/downloading_screen_opening.h"
#include "game/play/game_session.h"
#include "minigames/mine/mine_mini_game_feedbacks.h"
#include "missions/guidance/hint_arrow.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "save/current_save.h"
#include "save/mine_analytics_services.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "world/view/focus_camera_actions.h"

namespace Game {
namespace {

// One slot shared by the whole game, made on first use and null while no entrance is enabled.
Engine::Ref<MineMiniGameEntrance>& EnabledMineEntrance() {
    static Engine::Ref<MineMiniGameEntrance> entrance;
    return entrance;
}

}  // namespace

const Engine::Ref<MineMiniGameEntrance>& MineMiniGameEntrance::Instance() {
    return EnabledMineEntrance();
}

bool MineMiniGameEntrance::IsAvailable() {
    return GameSettings::Get().GetMineMiniGameSettings().IsMineMiniGameAvailable();
}

bool MineMiniGameEntrance::IsPurchased() {
    const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
    return purchases && purchases->IsProductPurchased(PurchaseId);
}

// The key is a blueprint under its own id; holding it does not make IsPurchased true.
bool MineMiniGameEntrance::PlayerHasKey() {
    const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
    return purchases && purchases->IsProductBlueprintPurchased(ProductId);
}

bool MineMiniGameEntrance::HasButton() const {
    return static_cast<bool>(_button);
}

bool MineMiniGameEntrance::HasHintArrow() const {
    return static_cast<bool>(_hintArrow);
}

void MineMiniGameEntrance::ShowHintArrow() {
    if (!_hintArrow) {
        _hintArrow = HintArrow::CreateUnique(Transform(), {0, 1, 0}, HintArrowType::Purple, 0);
    }
}

void MineMiniGameEntrance::HideHintArrow() {
    // The member is emptied before the arrow is destroyed, so a second call finds nothing to do.
    if (const Engine::Ref<HintArrow> arrow = std::exchange(_hintArrow, nullptr)) {
        arrow->Destroy();
    }
}

// Also true while the mine screen is open or being fetched (_entered) and while the gate is still
// opening.
bool MineMiniGameEntrance::IsLocked() const {
    return _entered || !IsPurchased() || !IsAvailable() || _opening;
}

void MineMiniGameEntrance::OnEnable() {
    PlayerTrigger::OnEnable();
    EnabledMineEntrance() = Engine::Ref<MineMiniGameEntrance>::From(this);
    if (IsPurchased()) {
        if (GameSettings::Get().GetMineMiniGameSettings().MineMiniGameEnabled()) {
            OpenGate();
            SetGatesLocked(false);
        } else {
            SetGatesLocked(true);
        }
    } else {
        // Not bought is not "locked" here: true would show the placeholder meant for a bought mine
        // that is switched off.
        SetGatesLocked(false);
        if (_unlockable) {
            _purchased = _unlockable->Purchased.Subscribe(this, &MineMiniGameEntrance::OnPurchased);
        }
        IntroduceOnce();
    }
    if (_buttonTrigger) {
        _triggered =
            _buttonTrigger->Triggered.Subscribe(this, &MineMiniGameEntrance::OnButtonTriggered);
    }
}

void MineMiniGameEntrance::OnDisable() {
    // Another entrance may have been enabled since; its registration must survive this one's
    // leaving.
    if (EnabledMineEntrance().Get() == this) {
        EnabledMineEntrance() = nullptr;
    }
    _purchased.Reset();
    _triggered.Reset();
    // A gate disabled in the middle of its opening must not stay locked when it is enabled again.
    _opening = false;
    HideButton();
    HideHintArrow();
    PlayerTrigger::OnDisable();
}

void MineMiniGameEntrance::OpenGate() {
    HideHintArrow();
    if (_animator) {
        _animator->SetTrigger("Open");
    }
    Opened.Raise();
}

// The placeholder and the way in exclude each other: when locked, the placeholder shows and both
// the button's zone and the entrance collider are off.
void MineMiniGameEntrance::SetGatesLocked(bool locked) {
    if (_purchasedButLockedPlaceholder) {
        _purchasedButLockedPlaceholder->SetActive(locked);
    }
    if (_buttonTrigger) {
        _buttonTrigger->SceneObject()->SetActive(!locked);
    }
    if (_entranceCollider) {
        _entranceCollider->SetEnabled(!locked);
    }
}

void MineMiniGameEntrance::Focus(std::function<void()> focused, std::function<void()> completed) {
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->AddAction(std::make_shared<FocusCameraAction>(
            SceneObject(), 0.0f, FocusSeconds, std::move(focused), std::move(completed)));
    } else if (completed) {
        // With no session there is no camera queue: `focused` is dropped and `completed` runs at
        // once, so what waits for the end still happens.
        completed();
    }
}

void MineMiniGameEntrance::IntroduceOnce() {
    const std::shared_ptr<MineAndFreePaidOffersArea> mines =
        CurrentSaveArea<MineAndFreePaidOffersArea>();
    if (!mines || mines->IsMinigameEntranceTutorialCompleted() || !IsAvailable()) {
        return;
    }
    // Reported before the focus is queued, while the save's flag is set only when the focus
    // completes.
    MineAnalyticsServices::Current().TrackMiniGameAvailable(
        GameSettings::Get().GetMineMiniGameSettings().DefaultMinigameId());
    Focus(
        [self = Engine::Ref<MineMiniGameEntrance>::From(this)] {
            // The gate may have opened while the focus waited in the queue.
            if (self && self->IsActiveAndEnabled() && !IsPurchased()) {
                self->ShowHintArrow();
            }
        },
        [] {
            // The save area is looked up again, as the focus may complete long after this method
            // has returned.
            if (const std::shared_ptr<MineAndFreePaidOffersArea> area =
                    CurrentSaveArea<MineAndFreePaidOffersArea>()) {
                area->SetIsMinigameEntranceTutorialCompleted(true);
            }
        });
}

// Drops its subscription first, so one purchase queues one opening. The gate itself opens only
// when the camera has arrived.
void MineMiniGameEntrance::OnPurchased() {
    _purchased.Reset();
    Focus(
        [self = Engine::Ref<MineMiniGameEntrance>::From(this)] {
            if (self && self->IsActiveAndEnabled()) {
                // Set before the routine starts, so IsLocked keeps the button away for the whole
                // opening, 0.5 + 1.5 = 2 s.
                self->_opening = true;
                self->_openingRoutine = self->StartRoutine(self->OpeningRoutine());
                self->OpenGate();
            }
        },
        [self = Engine::Ref<MineMiniGameEntrance>::From(this)] {
            // Does nothing while the opening still runs; OpeningRoutine then asks again at its own
            // end, so the later of the two shows the button.
            if (self && self->_hasPlayer) {
                self->ShowButton();
            }
        });
}

Engine::Routine MineMiniGameEntrance::OpeningRoutine() {
    co_yield Engine::WaitForSeconds{OpeningFeedbackDelay};
    MineMiniGameFeedbacks::Current().PlayEntranceOpen();
    co_yield Engine::WaitForSeconds{OpeningRest};
    _opening = false;
    // The focus may have ended first.
    ShowButton();
}

void MineMiniGameEntrance::OnButtonTriggered(bool inside) {
    // Noted even when locked, because ShowButton relies on it once the lock ends.
    _hasPlayer = inside;
    if (IsLocked()) {
        return;
    }
    if (inside) {
        ShowButton();
        HideHintArrow();
    } else {
        HideButton();
    }
}

// May be called at any time: it makes at most one button, and only for a hero in the zone of an
// unlocked gate.
void MineMiniGameEntrance::ShowButton() {
    if (_button || !_hasPlayer || IsLocked()) {
        return;
    }
    _button = MineMiniGameButton::Create(_buttonRoot ? _buttonRoot : SceneObject());
    if (_button) {
        _pressed = _button->Processed.Subscribe(this, &MineMiniGameEntrance::Enter);
    }
}

void MineMiniGameEntrance::HideButton() {
    // The press is unsubscribed first, so a button on its way out can no longer enter the mine.
    _pressed.Reset();
    if (const Engine::Ref<MineMiniGameButton> button = std::exchange(_button, nullptr)) {
        button->HideAndDestroy();
    }
}

// Reaching the entrance itself enters at once, without the button.
void MineMiniGameEntrance::OnBeginInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnBeginInteraction(player);
    if (!IsLocked()) {
        Enter();
    }
}

void MineMiniGameEntrance::Enter() {
    HideButton();
    // Set before the download wait, so a second press or touch cannot start another. A failed
    // download, a missing session and the closed screen each clear it and ask for the button
    // again.
    _entered = true;
    WaitForDownloadComplete(
        ScreenKey, [self = Engine::Ref<MineMiniGameEntrance>::From(this)](bool downloaded) {
            if (!self) {
                return;
            }
            const Engine::Ref<GameSession>& session = GameSession::Instance();
            if (!downloaded || !session) {
                self->_entered = false;
                self->ShowButton();
                return;
            }
            session->ShowMineMiniGameScreen([self] {
                if (self) {
                    self->_entered = false;
                    self->ShowButton();
                }
            });
        });
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameEntrance)
ENGINE_COMPONENT_TYPE(MineMiniGameEntrance)

}  // namespace Game
