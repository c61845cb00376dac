#include "platform/runtime/event.h"

namespace Runtime {

ScopedSubscription& ScopedSubscription::operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        _source = std::move(other._source);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

ScopedSubscription::~ScopedSubscription() {
    Reset();
}

void ScopedSubscription::Reset() {
    if (std::shared_ptr<EventDetail::HandlerSource> source = _source.lock()) {
        source->RemoveId(_id);
    }
    _source.reset();
    _id = 0;
}

template class Event<>;

}  // namespace Runtime
