#pragma once

// The enemy alert's icon: every frame it heads for the screen point of the enemy nearest to the
// hero, kept inside its area (inset by half its own size), and turns its arrow towards that
// enemy; the arrow shows only while the enemy lies outside the area. Listeners hear when the
// icon takes another enemy or its arrow shows or hides.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UIAlertIcon final : public Engine::Behaviour {
public:
    static Runtime::Event<const UIAlertIcon&>& Changed();

    // The enemy the icon heads for; none before the first enemy.
    const Engine::Ref<Engine::Behaviour>& Target() const { return _target; }

    bool ArrowShown() const { return _arrowShown; }

    void SetParts(Engine::Ref<Engine::UI::RectTransform> rect,
                  Engine::Ref<Engine::UI::RectTransform> arrow,
                  Engine::Ref<Engine::UI::CanvasGroup> arrowCanvasGroup) {
        _rect = std::move(rect);
        _arrow = std::move(arrow);
        _arrowCanvasGroup = std::move(arrowCanvasGroup);
    }

    template <class Self = UIAlertIcon>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rect", &Self::_rect), Field("_arrow", &Self::_arrow),
                          Field("_arrowCanvasGroup", &Self::_arrowCanvasGroup)};
    }

protected:
    void Update() override;

private:
    Engine::Ref<Engine::UI::RectTransform> _rect;
    Engine::Ref<Engine::UI::RectTransform> _arrow;
    Engine::Ref<Engine::UI::CanvasGroup> _arrowCanvasGroup;
    Engine::Ref<Engine::Behaviour> _target;
    bool _arrowShown = false;
};

RUNTIME_TYPE_NAME(UIAlertIcon, "UIAlertIcon")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIAlertIcon);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UIAlertIcon);

}  // namespace Game
