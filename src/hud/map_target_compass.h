#pragma once

// An arrow at the edge of a scrolled map view that points at a map element (the current island)
// while that element is scrolled out of the view: hidden while the element's point lies in the
// viewport's rectangle (its lower and left edges in, its upper and right edges out), else placed
// where the direction from the view's centre leaves the rectangle and turned to point along it.
// Without a target it switches itself off; a viewport of no size shows no arrow.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Sunmeadow {

class MapTargetCompass final : public Engine::Behaviour {
public:
    // Where the arrow goes for a point `(dx, dy)` from the centre of a `width` x `height` view.
    [[nodiscard]] static Engine::Vector2 EdgePoint(float dx, float dy, float width, float height);

    // The compass shows exactly when there is a target.
    void SetTarget(Engine::Ref<Engine::UI::RectTransform> target);

    void SetBackgroundColor(const Engine::Color& color);

    void SetIcon(Engine::Ref<Engine::Sprite> sprite);

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::RectTransform> compass,
                  std::vector<Engine::Ref<Engine::UI::Image>> backgrounds,
                  Engine::Ref<Engine::UI::ScrollRect> scrollRect,
                  Engine::Ref<Engine::UI::Image> icon) {
        _compass = std::move(compass);
        _backgrounds = std::move(backgrounds);
        _scrollRect = std::move(scrollRect);
        _icon = std::move(icon);
    }

    template <class Self = MapTargetCompass>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_compass", &Self::_compass),
                          Field("_backgrounds", &Self::_backgrounds),
                          Field("_scrollRect", &Self::_scrollRect), Field("_icon", &Self::_icon),
                          Field("_target", &Self::_target)};
    }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::RectTransform> _compass;
    std::vector<Engine::Ref<Engine::UI::Image>> _backgrounds;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::RectTransform> _target;
};

RUNTIME_TYPE_NAME(MapTargetCompass, "Sunmeadow.MapTargetCompass")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MapTargetCompass);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MapTargetCompass);

}  // namespace Sunmeadow
