/*
 * Copies a prize template under its root, moves the copy to the render layer and later reports the
 * end of its show. A Create call comes first and fills _shown, and for skins and blueprints also
 * _previewDuration; StartPreviewAnimation then reads both to choose between the copy's animation
 * relay and a timer. Blueprints leave _shown alone and play on the 2D scene, which runs its own
 * tweens. Both behaviours tag their tweens with their own pointer, which is how OnDestroy finds
 * them.
 */
#include "events_ui/game_event_product_preview.h"

#include <memory>
#include <vector>

#include "events_ui/game_event_chest_animations.h"
#include "events_ui/game_event_preview_pets.h"
#include "events_ui/game_event_store_product_character.h"
#include "extensions/core/animation_event_invokers.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "world/object_layer.h"

namespace Game {

using Engine::TimeMode;
using Tarn::AnimatorStateMachine::AnimationEventInvoker;
using Tarn::Extensions::EngineClassesExtensions;

void GameEventProductPreview2DScene::Configure(Engine::Ref<Engine::Sprite> icon) {
    if (_icon) {
        _icon->SetSprite(std::move(icon));
        _icon->SetPreserveAspect(true);
    }
}

void GameEventProductPreview2DScene::Show() {
    Engine::Transform& transform = Transform();
    // Scale and alpha are zeroed before activation, so the stage is not drawn at full size ahead
    // of its pop-in.
    transform.SetLocalScale({0, 0, 0});
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
    SceneObject()->SetActive(true);
    if (_rays) {
        Engine::Transform* rays = &_rays->Transform();
        // Getter and setter share this angle, which runs from 0 to 360 in 2.4 s: after 1.2 s the
        // rays stand at -180 degrees. A full turn looks like none, so the endless loop restarts
        // without a jump.
        auto angle = std::make_shared<float>(0);
        Engine::Tweens::To(
            _rays, [angle] { return *angle; },
            [angle, rays](float turned) {
                *angle = turned;
                rays->SetLocalRotation(Engine::Quaternion::Euler(0, 0, -turned));
            },
            360.0f, RaysTurnSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1)
            .SetTimeMode(TimeMode::Unscaled)
            .SetId(this);
    }
    Engine::Sequence show = Engine::Tweens::Sequence();
    // Each Append starts when the previous step ends, and each Join runs beside the step just
    // appended. The scale grows from 0.15 to 0.3 s, holds until 2.45 s and is back at zero at 2.6
    // s.
    show.AppendInterval(TransitionTime)
        .Append(Engine::TransformTweens::Scale(transform, 1, TransitionTime)
                    .SetEase(Engine::Ease::OutBack));
    if (_canvasGroup) {
        show.Join(Engine::UI::UiTweens::Fade(*_canvasGroup, 1, TransitionTime));
    }
    show.AppendInterval(ShownSeconds + TransitionTime)
        .Append(Engine::TransformTweens::Scale(transform, 0, TransitionTime)
                    .SetEase(Engine::Ease::InBack));
    if (_canvasGroup) {
        show.Join(Engine::UI::UiTweens::Fade(*_canvasGroup, 0, TransitionTime));
    }
    show.SetTimeMode(TimeMode::Unscaled).SetId(this);
}

void GameEventProductPreview2DScene::OnDestroy() {
    // Ends the pop sequence and the ray loop together; the loop would never finish by itself.
    Engine::Tweens::Kill(this);
    Behaviour::OnDestroy();
}

void GameEventProductPreview::SetParts(Parts parts) {
    _outline = std::move(parts.outline);
    _ui2DScene = std::move(parts.ui2DScene);
    _chestRoot = std::move(parts.chestRoot);
    _characterRoot = std::move(parts.characterRoot);
    _buildingSkinRoot = std::move(parts.buildingSkinRoot);
    _vfxRoot = std::move(parts.vfxRoot);
}

// Common staging step for the templates. A missing root falls back to this object's own transform.
// The copy is activated explicitly because a template may be inactive, and the layer is set on the
// whole subtree so that child parts are drawn in the same picture.
Engine::Ref<Engine::SceneObject>
GameEventProductPreview::Show(const Engine::SceneObject& source,
                              const Engine::Ref<Engine::SceneObject>& root) {
    if (_outline) {
        _outline->SetActive(true);
    }
    _shown = EngineClassesExtensions::Instantiate(source, root ? &root->Transform()
                                                               : &SceneObject()->Transform());
    _shown->SetActive(true);
    EngineClassesExtensions::SetLayerRecursively(_shown.Get(), ObjectLayer::Render3Dto2D());
    return _shown;
}

Engine::Ref<Engine::SceneObject>
GameEventProductPreview::CreateChestPreview(const Engine::SceneObject& chestTemplate) {
    Engine::Ref<Engine::SceneObject> shown = Show(chestTemplate, _chestRoot);
    for (const auto& animations :
         shown->GetComponentsInChildren<GameEventChestAnimationsController>(true)) {
        animations->FlyIn();
    }
    // Works on the copy's effects, so it must follow Show. Without an effects root they stay on
    // the chest.
    if (_vfxRoot) {
        // The effect keeps the chest's place in the picture, measured from the chest's root.
        const Engine::Vector3 offset =
            _chestRoot ? _chestRoot->Transform().LocalPosition() : Engine::Vector3{};
        for (const auto& vfx : shown->GetComponentsInChildren<GameEventChestVfxController>(true)) {
            vfx->MoveTo(&_vfxRoot->Transform(), offset);
        }
    }
    return shown;
}

Engine::Ref<Engine::SceneObject>
GameEventProductPreview::CreateCharacterPreview(const Engine::SceneObject& characterTemplate) {
    Engine::Ref<Engine::SceneObject> shown = Show(characterTemplate, _characterRoot);
    // The component is looked for on the copy's root only; a template without it is still shown,
    // just not refreshed.
    if (const auto character = shown->GetComponent<GameEventStoreProductCharacter>()) {
        character->ForceUpdateVisual();
    }
    return shown;
}

Engine::Ref<Engine::SceneObject>
GameEventProductPreview::CreateBuildingSkinPreview(const Engine::SceneObject& skin,
                                                   float animationDuration) {
    Engine::Ref<Engine::SceneObject> shown = Show(skin, _buildingSkinRoot);
    // Only stored here: the time starts to count in StartPreviewAnimation.
    _previewDuration = animationDuration;
    return shown;
}

// The icon's tweens start at once, while previewDuration counts from StartPreviewAnimation and is
// kept even when there is no 2D scene.
void GameEventProductPreview::CreateBlueprintPreview(Engine::Ref<Engine::Sprite> icon,
                                                     float previewDuration) {
    if (_ui2DScene) {
        _ui2DScene->Configure(std::move(icon));
        _ui2DScene->Show();
    }
    _previewDuration = previewDuration;
}

// The rider has to be the staged copy, so the character is made first. The layer is passed along
// because the pet arrives after Show has set the character's layers. _shown stays the character,
// and the end relay is looked for under it.
Engine::Ref<Engine::SceneObject>
GameEventProductPreview::CreateCharacterPetPreview(CharacterPetType petType,
                                                   const Engine::SceneObject& characterTemplate) {
    Engine::Ref<Engine::SceneObject> shown = CreateCharacterPreview(characterTemplate);
    _shownPet =
        GameEventPreviewPets::Current().SeatRider(*shown, petType, ObjectLayer::Render3Dto2D());
    return shown;
}

// There is no template to copy, so this goes round Show and does the outline and layer steps
// itself.
Engine::Ref<Engine::SceneObject> GameEventProductPreview::CreateCharacterPetPreview(
    CharacterPetType petType, const Engine::Vector3& localPosition,
    const Engine::Vector3& localRotation, const Engine::Vector3& localScale) {
    if (_outline) {
        _outline->SetActive(true);
    }
    Engine::Transform& parent = _characterRoot ? _characterRoot->Transform() : Transform();
    _shownPet = GameEventPreviewPets::Current().CreatePet(parent, petType);
    // Assigned before the check, so a missing pet also empties _shown and an earlier preview's
    // relay is not picked up.
    _shown = _shownPet;
    if (!_shownPet) {
        return {};
    }
    Engine::Transform& pet = _shownPet->Transform();
    pet.SetLocalPosition(localPosition);
    pet.SetLocalEulerAngles(localRotation);
    pet.SetLocalScale(localScale);
    EngineClassesExtensions::SetLayerRecursively(_shownPet.Get(), ObjectLayer::Render3Dto2D());
    return _shownPet;
}

void GameEventProductPreview::StartPreviewAnimation() {
    const auto relays = _shown ? _shown->GetComponentsInChildren<AnimationEventInvoker>(true)
                               : std::vector<Engine::Ref<AnimationEventInvoker>>{};
    if (!relays.empty()) {
        // Dropping the subscription before raising makes the end fire once. It also lets a
        // listener start the next preview from within the event, since a later reset would cancel
        // that new subscription.
        _relay = relays.front()->AnimationEventInvoked().Subscribe([this] {
            _relay.Reset();
            PreviewCompleted.Raise();
        });
        return;
    }
    if (!_previewDuration) {
        return;
    }
    const float duration = *_previewDuration;
    // The duration is used up here, so a second start without a new Create call arms no second
    // timer.
    _previewDuration.reset();
    Engine::Tweens::Sequence()
        .AppendInterval(duration)
        .AppendCallback([self = Engine::Ref<GameEventProductPreview>::From(this)] {
            if (self) {
                self->PreviewCompleted.Raise();
            }
        })
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this);
}

// Cuts off both ways of completing, the relay and the timer, so a destroyed preview raises nothing
// later.
void GameEventProductPreview::OnDestroy() {
    _relay.Reset();
    Engine::Tweens::Kill(this);
    Behaviour::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventProductPreview2DScene)
ENGINE_COMPONENT_TYPE(GameEventProductPreview2DScene)
RUNTIME_RECORD_CONVERSIONS(GameEventProductPreview)
ENGINE_COMPONENT_TYPE(GameEventProductPreview)

}  // namespace Game
