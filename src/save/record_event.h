#pragma once

#include "platform/runtime/event.h"

namespace Game {

// An event of a saved record: the record's copies and loads keep their own handlers, since
// handlers belong to whoever subscribed to that object and are not saved.
template <class... Args>
class RecordEvent : public Runtime::Event<Args...> {
public:
    RecordEvent() = default;

    RecordEvent(const RecordEvent&) : Runtime::Event<Args...>() {}

    RecordEvent& operator=(const RecordEvent&) { return *this; }
};

}  // namespace Game
