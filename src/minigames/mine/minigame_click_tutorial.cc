/*
 * Drives a tapping hand with two independent loops. ShowImpl activates the object, places it and
 * builds the endless tween that scales the hand and swaps its sprites. StartTrackPosition adds a
 * routine that calls UpdatePosition again and again, for points that move.
 */
#include "minigames/mine/minigame_click_tutorial.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game {

void MinigameClickTutorial::OnEnable() {
    _handTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>().Get();
}

void MinigameClickTutorial::OnDisable() {
    StopRoutine(_updatePositionRoutine);
}

void MinigameClickTutorial::SetSprite(const Engine::Ref<Engine::Sprite>& sprite) {
    // Without an image the sprite swaps do nothing, while the scaling still plays.
    if (_image) {
        _image->SetSprite(sprite);
    }
}

void MinigameClickTutorial::ShowImpl() {
    SetSprite(_handNormal);
    SceneObject()->SetActive(true);
    // UpdatePosition needs this pointer in the anchored mode; with null it would leave the hand
    // where it was.
    _handTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>().Get();
    UpdatePosition();
    Engine::Transform& hand = Transform();
    Engine::Sequence cycle = Engine::Tweens::Sequence();
    // With the default times one press lasts 0.1 + 0.2 + 0.1 = 0.4 s, so two clicks and the
    // one-second rest make a cycle of 1.8 s.
    for (int press = 0; press < _params->ClicksCount; ++press) {
        cycle.Append(Engine::TransformTweens::Scale(hand, _pressScale, _pressTime))
            .AppendCallback([this] { SetSprite(_handPress); })
            .AppendInterval(_pressHoldTime)
            .AppendCallback([this] { SetSprite(_handNormal); })
            .Append(Engine::TransformTweens::Scale(hand, 1, _pressTime));
    }
    cycle.AppendInterval(_normalHoldTime)
        .SetLoops(-1)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void MinigameClickTutorial::StartTrackPosition() {
    // Ends the previous routine first, so that repeated calls never leave two of them moving the
    // hand.
    StopRoutine(_updatePositionRoutine);
    if (IsActiveAndEnabled()) {
        _updatePositionRoutine = StartRoutine(TrackRoutine());
    }
}

Engine::Routine MinigameClickTutorial::TrackRoutine() {
    // The loop has no exit of its own: OnDisable or the next StartTrackPosition stops it.
    while (true) {
        UpdatePosition();
        co_yield Engine::WaitForSeconds{0.01f};
    }
}

void MinigameClickTutorial::UpdatePosition() {
    if (!_params) {
        return;
    }
    const Engine::Vector2 position = _params->GetPosition();
    // The local mode sets z to 0; the anchored mode writes only the two anchored coordinates.
    if (_isLocalPosition) {
        Transform().SetLocalPosition({position.x, position.y, 0});
    } else if (_handTransform != nullptr) {
        _handTransform->SetAnchoredPosition(position);
    }
}

RUNTIME_RECORD_CONVERSIONS(MinigameClickTutorial)
ENGINE_COMPONENT_TYPE(MinigameClickTutorial)

}  // namespace Game
