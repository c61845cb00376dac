/*
 * Turns a model from pointer drags and passes the drag steps on as events, and fills an image with
 * a resource's icon from the game settings when it awakes.
 */
#include "hud/ui_drag_rotate.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Sunmeadow {

void UIDragRotate::OnBeginDrag(const Engine::UI::PointerEventData&) {
    DragStarted.Raise();
}

void UIDragRotate::OnDrag(const Engine::UI::PointerEventData& eventData) {
    if (_modelTransform) {
        // With the default speed of 10, a step of 20 in a frame of 0.02 s turns the model by -4.
        _modelTransform->Transform().Rotate(
            Engine::Vector3::Up(),
            -(eventData.delta.x * _rotationSpeed * Engine::Time::DeltaTime()));
    }
    // Listeners get the step even when there is no model to turn.
    OnDragEvent.Raise(eventData.delta.x);
}

void UIDragRotate::OnEndDrag(const Engine::UI::PointerEventData&) {
    OnDragEvent.Raise(0);
}

void ResourceIconImage::Awake() {
    // Without ready settings the image keeps the sprite it has.
    if (!_icon || !Game::GameSettings::IsReady()) {
        return;
    }
    const Game::SpriteReference* icon = Game::GameSettings::Get().GetResourceIcon(_resourceType);
    // A missing icon or asset clears the sprite.
    _icon->SetSprite(icon != nullptr && icon->Asset() ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                                      : Engine::Ref<Engine::Sprite>());
}

RUNTIME_RECORD_CONVERSIONS(UIDragRotate)
ENGINE_COMPONENT_TYPE(UIDragRotate)
RUNTIME_RECORD_CONVERSIONS(ResourceIconImage)
ENGINE_COMPONENT_TYPE(ResourceIconImage)

}  // namespace Sunmeadow
