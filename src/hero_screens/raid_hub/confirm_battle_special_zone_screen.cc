/*
 * Connects the popup's buttons to its answers, stands the boss's preview in it and plays the altar
 * hint. Loading stores the input first, since both the preview and the hint read it, then
 * subscribes the presses and starts the pop-in. Answers go through one gate and end in the base
 * class's Close. The hint is a chain of callbacks, fade out, camera, fade in, with `_hintShowing`
 * set for its length.
 */
#include "hero_screens/raid_hub/confirm_battle_special_zone_screen.h"

#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "world/view/gameplay_camera.h"

namespace Game {

void ConfirmBattleSpecialZoneScreen::OnLoaded(const std::optional<Input>& input) {
    _input = input;
    _hintShowing = false;
    // Dropping the old subscriptions keeps a repeated load from answering one press twice.
    _presses.clear();
    if (_closeButton) {
        _presses.push_back(_closeButton->OnClick.Subscribe([this] { Answer(ConfirmResult::Ok); }));
    }
    if (_confirmButton) {
        _presses.push_back(
            _confirmButton->OnClick.Subscribe([this] { Answer(ConfirmResult::Cancel); }));
    }
    if (_collectResourceHintButton) {
        _presses.push_back(
            _collectResourceHintButton->OnClick.Subscribe([this] { ShowResourceHint(); }));
    }
    CloseOnTouchBlocker(_touchBlocker);
    MakeBossPreview();
    PopupScreen::OnLoaded(input);
    // The callback runs after the pop-in, when the screen may be gone or may have no preview, so
    // both are checked.
    PopWindowIn([self = Engine::Ref<ConfirmBattleSpecialZoneScreen>::From(this)] {
        if (self && self->_currentEnemyView) {
            self->_currentEnemyView->SetUIState();
        }
    });
}

// Removes the earlier preview and unsets the reference first, so each early return leaves the
// popup with no preview rather than an old one.
void ConfirmBattleSpecialZoneScreen::MakeBossPreview() {
    if (_currentEnemyView) {
        _currentEnemyView->Destroy();
    }
    _currentEnemyView = {};
    if (!_input || !_bossPreviewRoot) {
        return;
    }
    _currentEnemyView =
        SpecialBossZoneFakeEnemy::Create(_input->FakeEnemyType, _bossPreviewRoot->Transform());
    if (!_currentEnemyView) {
        return;
    }
    Engine::Transform& pose = _currentEnemyView->Transform();
    // Clears whatever offset, turn or scale the new object came with, so that the preview root
    // alone decides where the boss stands.
    pose.SetLocalPosition({0, 0, 0});
    pose.SetLocalRotation(Engine::Quaternion::Identity());
    pose.SetLocalScale({1, 1, 1});
    // A negative number means that no layer has this name; the preview then keeps its own layers.
    // Zero is a valid layer.
    if (const int layer = Engine::Layers::NameToLayer(kPreviewLayerName); layer >= 0) {
        Tarn::Extensions::EngineClassesExtensions::SetLayerRecursively(
            _currentEnemyView->SceneObject().Get(), layer);
    }
}

void ConfirmBattleSpecialZoneScreen::Answer(ConfirmResult result) {
    if (_canvasGroup && !_canvasGroup->Interactable()) {
        return;
    }
    Close(Result{result});
}

// Fades the group on the screen's root object, and without one calls `then` at once, so the hint's
// chain still goes on. The tween bears the screen's id, so a close or the screen's destruction
// stops it.
void ConfirmBattleSpecialZoneScreen::FadeRoot(float alpha, std::function<void()> then) {
    const auto root = SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    if (!root) {
        then();
        return;
    }
    Engine::UI::UiTweens::Fade(*root, alpha, HintFadeSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(std::move(then));
}

void ConfirmBattleSpecialZoneScreen::ShowResourceHint() {
    // One hint at a time, and only towards an altar, while the popup stands.
    if (_hintShowing || IsClosing() || !_input || !_input->ResourceCollectHintObject
        || (_canvasGroup && !_canvasGroup->Interactable())) {
        return;
    }
    const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
    if (!camera) {
        return;
    }
    // Set only after the checks, so a refused hint leaves the flag down.
    _hintShowing = true;
    const auto self = Engine::Ref<ConfirmBattleSpecialZoneScreen>::From(this);
    FadeRoot(0, [self] {
        const Engine::Ref<GameplayCamera>& focusing = GameplayCamera::Instance();
        // The altar or the camera may have gone during the fade of 0.15 s. The popup is then faded
        // back in, as it would otherwise stay invisible.
        if (!self || !self->_input || !self->_input->ResourceCollectHintObject || !focusing) {
            if (self) {
                self->FadeRoot(1, [self] { self->_hintShowing = false; });
            }
            return;
        }
        focusing->FocusTarget(
            self->_input->ResourceCollectHintObject, 0,
            GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(), {},
            [self] {
                if (self) {
                    self->FadeRoot(1, [self] {
                        if (self) {
                            self->_hintShowing = false;
                        }
                    });
                }
            },
            {}, false);
    });
}

void ConfirmBattleSpecialZoneScreen::OnDestroy() {
    // The press handlers hold a plain `this`, so they go before the base class takes the screen
    // down.
    _presses.clear();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ConfirmBattleSpecialZoneScreen)
ENGINE_COMPONENT_TYPE(ConfirmBattleSpecialZoneScreen)

}  // namespace Game
