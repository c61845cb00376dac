#pragma once

// The records raised on the global event bus (global_event_manager.h). Each game event derives
// from BaseEvent and adds what it carries; the raiser makes one record per raise.

#include <any>
#include <utility>

namespace Tarn {

class BaseEvent {
public:
    virtual ~BaseEvent() = default;

protected:
    BaseEvent() = default;
    BaseEvent(const BaseEvent&) = default;
    BaseEvent& operator=(const BaseEvent&) = default;
};

// An event that carries its sender. `SenderEvent<>` carries one of any type; `SenderEvent<T>`
// carries a T, which the record only points at: a record lives for one raise, made by its sender.
// `SenderEvent<T>` derives from BaseEvent directly, not from `SenderEvent<>`.
template <class T = void>
class SenderEvent : public BaseEvent {
public:
    T* Sender() const { return _sender; }

protected:
    explicit SenderEvent(T* sender) : _sender(sender) {}

private:
    T* _sender;
};

template <>
class SenderEvent<void> : public BaseEvent {
public:
    const std::any& Sender() const { return _sender; }

protected:
    explicit SenderEvent(std::any sender) : _sender(std::move(sender)) {}

private:
    std::any _sender;
};

}  // namespace Tarn
