#pragma once

// A swipe over a UI element: once per drag, when the pointer has gone further than the threshold
// from where the drag began, OnSwipeDetected is raised with the whole way from there.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UiElementSwipe final : public Engine::Behaviour,
                             public Engine::UI::IBeginDragHandler,
                             public Engine::UI::IDragHandler,
                             public Engine::UI::IEndDragHandler {
public:
    Runtime::Event<Engine::Vector2> OnSwipeDetected;

    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override;

    void SetSwipeDetectionThreshold(float pixels) { _swipeDetectionThreshold = pixels; }

    template <class Self = UiElementSwipe>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_swipeDetectionThreshold", &Self::_swipeDetectionThreshold)};
    }

private:
    // Screen pixels.
    float _swipeDetectionThreshold = 10;
    Engine::Vector2 _startDragPosition;
    bool _swipeDetected = false;
};

RUNTIME_TYPE_NAME(UiElementSwipe, "Game.UiElementSwipe")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UiElementSwipe);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UiElementSwipe);

}  // namespace Game
