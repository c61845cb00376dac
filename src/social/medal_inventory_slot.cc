/*
 * Keeps the slot's icons and badge in step with the medals manager. Start subscribes to the
 * manager's changes and then draws the present state once; from then on the notifications do the
 * redrawing. The subscriptions capture this, so they are dropped in OnDestroy.
 */
#include "social/medal_inventory_slot.h"

#include "hud/notification_badge.h"
#include "hud/tutorial_controller.h"
#include "hud/tutorial_overlays.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "social/medal.h"
#include "social/medals_manager.h"
#include "social/medals_services.h"

namespace Game {

// Reads the icon object's own state, which RefreshIcon sets, and does not ask the manager.
bool MedalInventorySlot::ShowsFeaturedMedal() const {
    return _medalIcon && _medalIcon->SceneObject()->ActiveSelf();
}

Engine::Ref<Engine::Sprite> MedalInventorySlot::FeaturedMedalSprite() const {
    return ShowsFeaturedMedal() ? _medalIcon->Sprite() : Engine::Ref<Engine::Sprite>();
}

void MedalInventorySlot::Start() {
    _medalsManager = MedalsManager::Instance();
    if (_bntShowCollection) {
        _subscriptions.push_back(_bntShowCollection->OnClick.Subscribe([] {
            if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
                tutorials->HideAll();
            }
            MedalsServices::Current().ShowCollectionScreen();
        }));
    }
    // The button is wired before this point, so without a manager it still opens the collection,
    // and the slot shows its base icon.
    if (!_medalsManager) {
        RefreshIcon();
        return;
    }
    _subscriptions.push_back(
        _medalsManager->EquippedCollectionUpdated.Subscribe([this] { RefreshIcon(); }));
    _subscriptions.push_back(_medalsManager->UnseenMedalsCountChanged.Subscribe(
        [this](int count) { SetBadge(count > 0); }));
    // The events tell only of later changes, so what already holds is drawn here by hand.
    RefreshIcon();
    SetBadge(_medalsManager->HasUnseenMedals());
    if (!_medalsManager->TutorialCompleted() && !_medalsManager->PlayerMedals().empty()) {
        if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
            if (const Engine::Ref<ClickTutorial> click = tutorials->GetClick(
                    this, _tutorialRect ? &_tutorialRect->Transform() : nullptr)) {
                ClickTutorialExtensions::ShowBindedToUiObject(*click, SceneObject(), {0, -30, 0},
                                                              true, 0);
            }
        }
    }
}

void MedalInventorySlot::RefreshIcon() {
    const std::shared_ptr<Medal> featured =
        _medalsManager ? _medalsManager->GetFirstEquippedMedal() : nullptr;
    if (_medalIcon) {
        _medalIcon->SceneObject()->SetActive(featured != nullptr);
        _medalIcon->SetSprite(featured ? featured->IconSprite() : Engine::Ref<Engine::Sprite>());
    }
    if (_baseIcon) {
        _baseIcon->SceneObject()->SetActive(featured == nullptr);
    }
}

// The flag is stored even when no badge part is set, so BadgeShown still answers correctly.
void MedalInventorySlot::SetBadge(bool shown) {
    _badgeShown = shown;
    if (_notificationBadge) {
        _notificationBadge->SetActive(shown, true);
    }
}

void MedalInventorySlot::OnDestroy() {
    _subscriptions.clear();
    // The tutorial pointer may still be bound to this object, so it is hidden before the object
    // goes.
    if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
        tutorials->HideAll();
    }
}

RUNTIME_RECORD_CONVERSIONS(MedalInventorySlot)

}  // namespace Game
