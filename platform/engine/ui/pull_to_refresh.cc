/*
 * Turns drags into scrolling of the bound list and a signed pull past its ends. OnBeginDrag
 * records where finger and content started, OnDrag recomputes position and pull from those starts
 * through Follow, and OnEndDrag closes the drag and raises Released or Cancelled. Connect returns
 * a Binding that ties the list pointer and the release subscription to one lifetime.
 */
#include "platform/engine/ui/pull_to_refresh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/runtime/data_value.h"

namespace Engine::UI {

PullToRefresh::Step PullToRefresh::Follow(float start, float fingerMove, float lowest,
                                          float pullDistance) {
    const float top = 0;
    // Content shorter than the viewport gives a `lowest` above 0; the range then shrinks to the
    // single point 0, which also keeps the bounds of the clamps below in order.
    const float bottom = std::isfinite(lowest) ? std::min(lowest, top) : top;
    const float from = std::isfinite(start) ? std::clamp(start, bottom, top) : top;
    // Written as a negated comparison so that a distance that is not a number is caught too.
    if (!std::isfinite(fingerMove) || !(pullDistance > 0)) {
        return {from, 0};
    }
    // Up scrolls on, which takes the position below 0.
    const float wanted = from - fingerMove;
    const float reached = std::clamp(wanted, bottom, top);
    // From -100, a move of 250 with the end at -200 wants -350 and reaches -200; the -150 left
    // over 150 is a pull of -1.
    return {reached, (wanted - reached) / pullDistance};
}

std::optional<float> PullToRefresh::ReleasedSign(float pull) {
    // Negated for the same reason: a pull that is not a number counts as short of full.
    if (!(std::abs(pull) >= 1)) {
        return std::nullopt;
    }
    return pull > 0 ? 1.0f : -1.0f;
}

PullToRefresh::Binding::Binding(Ref<PullToRefresh> gesture, Runtime::ScopedSubscription released)
    : _gesture(std::move(gesture))
    , _released(std::move(released)) {}

// Emptying `other` keeps its destructor from unbinding the list that this binding now answers for.
PullToRefresh::Binding::Binding(Binding&& other) noexcept
    : _gesture(std::exchange(other._gesture, {}))
    , _released(std::move(other._released)) {}

PullToRefresh::Binding& PullToRefresh::Binding::operator=(Binding&& other) noexcept {
    if (this != &other) {
        if (_gesture) {
            _gesture->Bind(nullptr);
        }
        _gesture = std::exchange(other._gesture, {});
        _released = std::move(other._released);
    }
    return *this;
}

PullToRefresh::Binding::~Binding() {
    if (_gesture) {
        _gesture->Bind(nullptr);
    }
}

PullToRefresh::Binding PullToRefresh::Connect(Engine::SceneObject& object, RecyclingListBase* list,
                                              std::function<void(float)> onReleased,
                                              std::function<float()> endPadding) {
    const auto found = object.GetComponentsInChildren<PullToRefresh>();
    if (found.empty()) {
        return {};
    }
    found.front()->Bind(list, std::move(endPadding));
    auto released = found.front()->Released.Subscribe(std::move(onReleased));
    return {found.front(), std::move(released)};
}

void PullToRefresh::Bind(RecyclingListBase* list, std::function<float()> endPadding) {
    _list = list;
    _endPadding = std::move(endPadding);
    // Binding during a drag drops that drag: OnDrag and OnEndDrag ignore it until the next
    // OnBeginDrag, so a start taken from one list is not applied to another.
    _dragStart.reset();
    _pull = 0;
}

void PullToRefresh::OnBeginDrag(const PointerEventData& eventData) {
    _dragStart = eventData.position.y;
    _dragContentStart = _list != nullptr ? _list->ContentPosition() : 0;
    _pull = 0;
}

void PullToRefresh::OnDrag(const PointerEventData& eventData) {
    if (!_dragStart || (_list != nullptr && !_list->DragEnabled())) {
        return;
    }
    float lowest = 0;
    if (_list != nullptr) {
        // The offset one past the last item serves as the content's length. Five rows of 100 with
        // 50 of padding make 550, so a viewport of 300 gives a lowest position of -250.
        const float length =
            _list->ItemOffset(_list->ItemsCount()) + (_endPadding ? _endPadding() : 0);
        lowest = std::min(0.0f, _list->GetLayout().viewportSize - length);
    }
    const Step step =
        Follow(_dragContentStart, eventData.position.y - *_dragStart, lowest, _pullDistance);
    _pull = step.pull;
    if (_list != nullptr) {
        _list->SetContentPosition(step.contentPosition);
    }
    Pulled.Raise(_pull);
}

void PullToRefresh::OnEndDrag(const PointerEventData& eventData) {
    (void)eventData;
    if (!_dragStart) {
        return;
    }
    _dragStart.reset();
    // The drag and its pull are cleared before either event is raised, so a subscriber that calls
    // Bind finds no drag under way.
    if (const std::optional<float> sign = ReleasedSign(std::exchange(_pull, 0.0f))) {
        Released.Raise(*sign);
    } else {
        Cancelled.Raise();
    }
}

RUNTIME_RECORD_CONVERSIONS(PullToRefresh)
ENGINE_COMPONENT_TYPE(PullToRefresh)

}  // namespace Engine::UI
