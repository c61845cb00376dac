/*
 * Places screen widgets over world points through the player services and starts bounces through
 * the tweening extensions.
 */
#include "production/widget_helpers.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "player/player_services.h"
#include "ui/tweening/tweening_extensions.h"

namespace Game {

void PlaceOverWorldPoint(Engine::SceneObject& widget, const Engine::Vector3& point) {
    if (Engine::Ref<Engine::UI::RectTransform> rect =
            widget.GetComponent<Engine::UI::RectTransform>()) {
        PlayerServices::Current().PlaceWorldToRectPoint(*rect, point);
    }
}

void Bounce(Engine::Transform& transform, float minScale, float time) {
    // Stopping the running tweens first keeps a repeated bounce from competing with the previous
    // one over the same scale.
    Engine::Tweens::Kill(&transform);
    Loomwork::TweeningExtensions::DOBounce(transform, minScale, 1.2f, time, 0.4f, 0);
}

}  // namespace Game
