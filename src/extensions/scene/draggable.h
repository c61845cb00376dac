#pragma once

// Drag handling on UI objects with veto-able events: every handler of a drag notification is
// called, in the order added, and the notification counts as cancelled when any of them says so.
// DraggableMobile also ends a drag that a pause of the application would leave hanging.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/runtime/method_identity.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

// A handler of a drag notification: true cancels. Copies compare equal; so do two bindings of
// the same owner and member function.
class DragHandler {
public:
    using Function = std::function<bool(const Engine::UI::PointerEventData&)>;

    explicit DragHandler(Function function);

    template <class Owner>
    DragHandler(Owner* owner, bool (Owner::*method)(const Engine::UI::PointerEventData&))
        : _function([owner, method](const Engine::UI::PointerEventData& eventData) {
            return (owner->*method)(eventData);
        })
        , _identity(Runtime::MethodIdentity::Of(owner, method)) {}

    bool operator()(const Engine::UI::PointerEventData& eventData) const {
        return _function(eventData);
    }

    bool operator==(const DragHandler& other) const { return _identity == other._identity; }

private:
    Function _function;
    std::variant<std::uint64_t, Runtime::MethodIdentity> _identity;
};

// Handlers in the order added; the same handler may be in it twice.
class DragHandlerList {
public:
    void Add(DragHandler handler) { _handlers.push_back(std::move(handler)); }

    // Takes out the first occurrence; false when there is none.
    bool Remove(const DragHandler& handler);

    std::span<const DragHandler> Handlers() const { return _handlers; }

private:
    std::vector<DragHandler> _handlers;
};

class DraggableExtensions {
public:
    DraggableExtensions() = delete;

    // Calls every handler, in order, even after one has returned true; whether any did. False
    // for no handlers.
    static bool Invoke(std::span<const DragHandler> handlers,
                       const Engine::UI::PointerEventData& eventData);
};

class Draggable : public Engine::Behaviour,
                  public Engine::UI::IBeginDragHandler,
                  public Engine::UI::IDragHandler,
                  public Engine::UI::IEndDragHandler {
public:
    DragHandlerList& DragBegan() { return _dragBegan; }

    DragHandlerList& Dragged() { return _dragged; }

    DragHandlerList& DragEnded() { return _dragEnded; }

    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override;

protected:
    // The result of the last notification of each kind.
    bool IsDragBeganCancelled() const { return _isDragBeganCancelled; }

    bool IsDraggedCancelled() const { return _isDraggedCancelled; }

    bool IsDragEndedCancelled() const { return _isDragEndedCancelled; }

private:
    DragHandlerList _dragBegan;
    DragHandlerList _dragged;
    DragHandlerList _dragEnded;
    bool _isDragBeganCancelled = false;
    bool _isDraggedCancelled = false;
    bool _isDragEndedCancelled = false;
};

RUNTIME_TYPE_NAME(Draggable, "Loomwork.Draggable")

// When the application is paused during a drag, every end-drag receiver on the object (this one
// included) hears the end of the drag with its last data.
class DraggableMobile final : public Draggable {
public:
    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override;

protected:
    void OnApplicationPause(bool paused) override;

private:
    std::optional<Engine::UI::PointerEventData> _activeDrag;
};

RUNTIME_TYPE_NAME(DraggableMobile, "Loomwork.DraggableMobile")

}  // namespace Loomwork
