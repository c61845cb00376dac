#include "production/widget_helpers.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/rect_transform.h"
#include "player/player_services.h"

namespace Game {

void PlaceOverWorldPoint(Engine::SceneObject& widget, const Engine::Vector3& point) {
    if (Engine::Ref<Engine::UI::RectTransform> rect =
            widget.GetComponent<Engine::UI::RectTransform>()) {
        PlayerServices::Current().PlaceWorldToRectPoint(*rect, point);
    }
}

void SetAlpha(Engine::UI::Graphic& graphic, float alpha) {
    Engine::Color color = graphic.Color();
    color.a = alpha;
    graphic.SetColor(color);
}

}  // namespace Game
