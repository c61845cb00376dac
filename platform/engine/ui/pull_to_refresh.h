#pragma once

// The pull-to-refresh gesture of a list, on the object the list's drags land on: a drag scrolls
// the content of the bound list within its ends; dragged on past the start (down) or the end
// (up) it pulls, and a pull of `_pullDistance` or more is released with its sign (positive from
// the start) as the finger lets go, a shorter one cancelled. Without a bound list the content
// holds still, so that every drag down pulls from the start and every drag up from the end.
// While the bound list's dragging is off, drags do nothing.

#include <functional>
#include <optional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

class RecyclingListBase;

class PullToRefresh final : public Behaviour,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler {
public:
    // Where a drag puts the content, and its pull: past the start positive, past the end
    // negative, 1 (or -1) a full pull.
    struct Step {
        float contentPosition = 0;
        float pull = 0;
    };

    // Content that started at `start` (at most 0, scrolling on below it down to `lowest`) and a
    // finger moved `fingerMove` since (up positive): the content follows the finger within its
    // ends, and the rest of the move, over `pullDistance`, pulls. A move that is not a number, or
    // a distance that is not above 0, leaves the content where it started and pulls nothing.
    [[nodiscard]] static Step Follow(float start, float fingerMove, float lowest,
                                     float pullDistance);

    // The sign a pull let go is released with: 1 from the start, -1 from the end; none for a
    // pull short of full.
    [[nodiscard]] static std::optional<float> ReleasedSign(float pull);

    // A gesture bound to a list and heard by its owner for as long as this lives: destroyed, it
    // lets go of the list.
    class Binding {
    public:
        Binding() = default;
        Binding(Ref<PullToRefresh> gesture, Runtime::ScopedSubscription released);
        Binding(Binding&& other) noexcept;
        Binding& operator=(Binding&& other) noexcept;
        ~Binding();

        // None while the object had no gesture.
        const Ref<PullToRefresh>& Gesture() const { return _gesture; }

    private:
        Ref<PullToRefresh> _gesture;
        Runtime::ScopedSubscription _released;
    };

    // The first gesture on `object` or its active children (none without one), bound to `list`
    // with `endPadding` (see Bind), its releases handed to `onReleased`.
    [[nodiscard]] static Binding Connect(Engine::SceneObject& object, RecyclingListBase* list,
                                         std::function<void(float)> onReleased,
                                         std::function<float()> endPadding = {});

    // The pull as a drag changes it.
    Runtime::Event<float> Pulled;
    // A full pull let go, with its sign.
    Runtime::Event<float> Released;
    // A pull let go short of full.
    Runtime::Event<> Cancelled;

    // The list whose content the drags scroll (none holds it still) and the room its content
    // keeps after the last item, read at each move.
    void Bind(RecyclingListBase* list, std::function<float()> endPadding = {});

    float PullDistance() const { return _pullDistance; }

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    template <class Self = PullToRefresh>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_pullDistance", &Self::_pullDistance)};
    }

private:
    // How far past an end of the content a drag goes for a full pull.
    float _pullDistance = 150;
    RecyclingListBase* _list = nullptr;
    std::function<float()> _endPadding;
    // The drag under way: where the finger and the content started, and its pull.
    std::optional<float> _dragStart;
    float _dragContentStart = 0;
    float _pull = 0;
};

RUNTIME_TYPE_NAME(PullToRefresh, "Engine.UI.PullToRefresh")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PullToRefresh);
ENGINE_COMPONENT_TYPE_ELSEWHERE(PullToRefresh);

}  // namespace Engine::UI
