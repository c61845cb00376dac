#pragma once

// Sizes a scroll view's edge faders to the content hidden beyond each edge, up to each fader's
// authored size, on every scroll.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Game {

class ScrollFadeHandler final : public Engine::Behaviour {
public:
    void RecalculateFadersSize(const Engine::Vector2& position);

    template <class Self = ScrollFadeHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_scrollRect", &Self::_scrollRect),
                          Field("_contentRT", &Self::_contentRT),
                          Field("_topFaderRT", &Self::_topFaderRT),
                          Field("_bottomFaderRT", &Self::_bottomFaderRT),
                          Field("_leftFaderRT", &Self::_leftFaderRT),
                          Field("_rightFaderRT", &Self::_rightFaderRT)};
    }

protected:
    // Records the faders' full sizes, follows the scroll view and sizes them once.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<Engine::UI::RectTransform> _contentRT;
    Engine::Ref<Engine::UI::RectTransform> _topFaderRT;
    Engine::Ref<Engine::UI::RectTransform> _bottomFaderRT;
    Engine::Ref<Engine::UI::RectTransform> _leftFaderRT;
    Engine::Ref<Engine::UI::RectTransform> _rightFaderRT;
    float _topFaderSize = 0;
    float _bottomFaderSize = 0;
    float _leftFaderSize = 0;
    float _rightFaderSize = 0;
    Engine::Ref<Engine::UI::RectTransform> _scrollRectRT;
    Runtime::ScopedSubscription _scrolled;
};

RUNTIME_TYPE_NAME(ScrollFadeHandler, "Game.ScrollFadeHandler");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ScrollFadeHandler);

}  // namespace Game
