/*
 * Shows the button that opens the home editor while the current room is clean, and swaps the
 * gameplay view for the editor when it is pressed. Room events from the room set and the save
 * decide whether the button is visible; the save's count of new products drives its badge. A press
 * downloads the editor's content, hides the HUD group and the hero, and opens the screen, whose
 * closing callback brings them back. The tutorial hand comes up either after the default room's
 * cleaning message or at the first stick move while a bought bed waits to be placed.
 */
#include "cosmetics/home/switch_home_editor_button.h"

#include <memory>

#include "content/game/addressable_helper.h"
#include "cosmetics/home/home_room.h"
#include "cosmetics/home/home_room_set.h"
#include "cosmetics/home/home_screen.h"
#include "host/app_host/task_extensions.h"
#include "hud/tutorial_controller.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "settings/game_settings.h"
#include "ui/widgets/loom_button.h"
#include "world/camera_target.h"
#include "world/joystick.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

void SwitchHomeEditorButton::Awake() {
    // Hidden until the hero's room is known to be clean.
    ShowButton(false);
    // SetShowBadge leaves the canvas alone when the flag does not change, so the hidden look is
    // set by hand before the first refresh.
    if (_canvasBadge) {
        _canvasBadge->SetAlpha(0);
        _canvasBadge->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
    RefreshBadge();
    if (_button) {
        _clicked = _button->OnClick.Subscribe(
            [this] { Halden::Threading::TaskExtensions::Forget(OnClick()); });
    }
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        _roomCleaned = home->RoomCleaned.Subscribe(this, &SwitchHomeEditorButton::OnRoomCleaned);
    }
}

void SwitchHomeEditorButton::Start() {
    // The qualified name is needed: this class's own StartRoutine, which takes no arguments, hides
    // the base method that runs a routine.
    Engine::Behaviour::StartRoutine(StartRoutine());
}

void SwitchHomeEditorButton::OnEnable() {
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        _newProducts = home->NewHomeProductCountChange.Subscribe([this](bool) { RefreshBadge(); });
        // Counts that changed while the button was disabled raised no event here, so the badge is
        // read again after subscribing. The event's own argument is ignored in favour of the
        // save's count.
        RefreshBadge();
        // The first bought bed waits to be placed: the hand shows at the hero's first move.
        _bedHandDue =
            GameSettings::IsReady()
            && home->NeedShowPlaceHomeProductTutorial(
                GameSettings::Get().FirstPurchaseTutorialHomeProductPurchaseId(), kBedMission);
        WatchFirstMoveForTheBed();
    }
}

// The HUD may be enabled before the home's stick exists: the hero's spawn watches again.
void SwitchHomeEditorButton::WatchFirstMoveForTheBed() {
    // Both OnEnable and the routine after the hero's spawn come through here; the test for a live
    // subscription keeps the second call from subscribing twice.
    if (!_bedHandDue || _stickMoved.IsValid()) {
        return;
    }
    if (const Engine::Ref<Joystick>& joystick = Joystick::Instance()) {
        _stickMoved = joystick->Moved.Subscribe([this] {
            // Cleared before the hand is shown, so a later call to the watch does not wait for
            // another move.
            _bedHandDue = false;
            ShowTutorial();
        });
    }
}

void SwitchHomeEditorButton::OnDisable() {
    _newProducts.Reset();
    _stickMoved.Reset();
    _bedHandDue = false;
}

void SwitchHomeEditorButton::OnDestroy() {
    _clicked.Reset();
    _roomCleaned.Reset();
    _roomChanged.Reset();
    if (_canvasBadge) {
        // A badge animation may still be running on the canvas group and must not outlive this
        // component.
        Engine::Tweens::Kill(_canvasBadge.Get());
    }
}

Engine::Routine SwitchHomeEditorButton::StartRoutine() {
    Engine::WaitUntil spawned{[] {
        return Location::WasPlayerSpawned();
    }};
    co_yield std::move(spawned);
    // OnEnable may have found no joystick; if it did find one, this call changes nothing.
    WatchFirstMoveForTheBed();
    const auto set = HomeRoomSet::Instance();
    if (!set) {
        // Outside the home there is no editor.
        SceneObject()->SetActive(false);
        co_return;
    }
    _roomChanged = set->CurrentRoomChanged.Subscribe(this, &SwitchHomeEditorButton::OnRoomChanged);
    // The first room becomes current by itself when none is (logged once by the set).
    if (HomeRoom* room = set->CurrentRoom()) {
        // A room that became current before the subscription raises no event for this button, so
        // its state is applied directly.
        OnRoomChanged(*room);
    }
}

void SwitchHomeEditorButton::RefreshBadge() {
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    SetShowBadge(home && home->NewPurchasedHomeProductsCount() > 0);
}

void SwitchHomeEditorButton::SetShowBadge(bool show) {
    if (show == _showBadge) {
        return;
    }
    _showBadge = show;
    if (_canvasBadge) {
        AnimateBadge(*_canvasBadge, show);
    }
}

void SwitchHomeEditorButton::AnimateBadge(Engine::UI::CanvasGroup& badge, bool show) {
    // A show that starts during a hide, or the reverse, would have two animations pulling at the
    // same group; the running one is ended first.
    Engine::Tweens::Kill(&badge);
    if (show) {
        UIAnimationExtensions::ShowCanvasGroup(badge, 0.2f, 0.2f);
    } else {
        UIAnimationExtensions::HideCanvasGroup(badge, 0, 0.2f);
    }
}

void SwitchHomeEditorButton::ShowButton(bool show) {
    if (_button) {
        _button->SceneObject()->SetActive(show);
    }
}

void SwitchHomeEditorButton::OnRoomChanged(HomeRoom& room) {
    const bool cleaned = room.IsRoomCleaned();
    ShowButton(cleaned);
    // Only the default room explains itself: another room that is not clean hides the button
    // without a message.
    if (room.Type() == HomeRoomType::DefaultRoom && !cleaned) {
        HomeRoomSet::ShowMessage(kCleaningHint, {});
    }
}

void SwitchHomeEditorButton::OnRoomCleaned(HomeRoomType type) {
    const auto set = HomeRoomSet::Instance();
    HomeRoom* current = set ? set->CurrentRoom() : nullptr;
    // The button follows the room the hero is in, not the one in the event: if another room is
    // cleaned while the current one is still dirty, the button stays hidden.
    ShowButton(current != nullptr && current->IsRoomCleaned());
    if (type == HomeRoomType::DefaultRoom) {
        // The message may outlast this button, so its callback holds it weakly and shows the hand
        // only if the button still exists.
        HomeRoomSet::ShowMessage(
            kCleanedHint, [weak = std::weak_ptr<SwitchHomeEditorButton>(
                               Engine::Ref<SwitchHomeEditorButton>::From(this).Shared())] {
                if (const auto self = weak.lock(); self && !self->IsDestroyed()) {
                    self->ShowTutorial();
                }
            });
    }
}

Runtime::Task<> SwitchHomeEditorButton::OnClick() {
    // The player may leave the home while the content comes: the continuation then finds the
    // button gone and leaves everything as it is.
    const auto self = Engine::Ref<SwitchHomeEditorButton>::From(this);
    // Local references keep both objects in memory across the await, so the checks after it can
    // ask whether they were destroyed.
    const Engine::Ref<Loomwork::UI::LoomButton> button = _button;
    if (!button) {
        co_return;
    }
    // Blocked until the download ends, or a second press would start another download and open the
    // screen twice.
    button->SetInteractable(false);
    Runtime::Task<bool> download = AddressableHelper::TryDownloadAsync(kEditorContent, "", true);
    const bool downloaded = co_await download;
    if (!self || self->IsDestroyed() || !button || button->IsDestroyed()) {
        co_return;
    }
    // Restored before the result is looked at, so the player can press again after a failed
    // download.
    button->SetInteractable(true);
    if (!downloaded) {
        co_return;
    }
    if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
        tutorials->HideAll();
    }
    self->Show(true);
    // The callback undoes Show(true) when the screen reports back, and does nothing if the button
    // was destroyed in the meantime.
    HomeScreen::Show([self](const Loomwork::UI::UntypedScreenValue&) {
        if (self && !self->IsDestroyed()) {
            self->Show(false);
        }
    });
}

// Opening sets the HUD group's alpha to 0, the hero inactive and the camera's target to none;
// closing sets 1, active and the hero. The hero is looked up on each call, so one that is gone by
// closing time leaves the camera without a target.
void SwitchHomeEditorButton::Show(bool editorOpen) {
    if (_gameplayGroup) {
        _gameplayGroup->SetAlpha(editorOpen ? 0 : 1);
    }
    const Engine::Ref<Location>& location = Location::Instance();
    const Engine::Ref<Engine::Behaviour> hero =
        location ? location->PlayerCharacter() : Engine::Ref<Engine::Behaviour>();
    if (hero) {
        hero->SceneObject()->SetActive(!editorOpen);
    }
    if (const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance()) {
        // The cast also gives no target for a hero that is not an ICameraTarget.
        camera->SetTarget(editorOpen || !hero ? nullptr : dynamic_cast<ICameraTarget*>(hero.Get()));
    }
}

void SwitchHomeEditorButton::ShowTutorial() {
    // The hand is due once: dropping the stick subscription keeps later moves from bringing it
    // back, also when the cleaning message showed it first.
    _stickMoved.Reset();
    const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance();
    if (!tutorials || !_button) {
        return;
    }
    tutorials->HideAll();
    if (const Engine::Ref<ClickTutorial> click = tutorials->GetClick(this)) {
        ClickTutorialExtensions::ShowBindedToUiObject(*click, _button->SceneObject(), {0, -40, 0},
                                                      true, 0);
    }
}

RUNTIME_RECORD_CONVERSIONS(SwitchHomeEditorButton)
ENGINE_COMPONENT_TYPE(SwitchHomeEditorButton)

}  // namespace Game
