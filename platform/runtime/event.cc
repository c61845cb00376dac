/*
 * Keeps the type-erased handler list of an event and the subscriptions that remove a handler from
 * it by id. Appending and removing put a new vector in place of the old one, so a raise that still
 * holds the old vector goes through it undisturbed. ScopedSubscription holds the list weakly, so
 * Reset does nothing once the event has freed it.
 */
#include "platform/runtime/event.h"

namespace Runtime {

namespace EventDetail {

std::uint64_t HandlerList::Append(std::shared_ptr<HandlerList>& list,
                                  std::shared_ptr<const void> handler,
                                  std::optional<MethodIdentity> identity) {
    if (list == nullptr) {
        list = std::make_shared<HandlerList>();
    }
    auto copy = list->entries == nullptr ? std::make_shared<Entries>()
                                         : std::make_shared<Entries>(*list->entries);
    std::uint64_t id = list->_nextId++;
    copy->push_back({id, std::move(handler), identity});
    list->entries = std::move(copy);
    return id;
}

template <class Predicate>
bool HandlerList::RemoveLast(Predicate matches) {
    if (entries == nullptr) {
        return false;
    }
    for (std::size_t i = entries->size(); i > 0; --i) {
        if (matches((*entries)[i - 1])) {
            // Going back to null keeps the rule that no handlers means no vector, and saves
            // allocating an empty one.
            if (entries->size() == 1) {
                entries.reset();
                return true;
            }
            auto copy = std::make_shared<Entries>(*entries);
            copy->erase(copy->begin() + static_cast<std::ptrdiff_t>(i - 1));
            entries = std::move(copy);
            return true;
        }
    }
    return false;
}

bool HandlerList::RemoveId(std::uint64_t id) {
    return RemoveLast([&](const Entry& entry) { return entry.id == id; });
}

bool HandlerList::RemoveIdentity(const MethodIdentity& identity) {
    // An entry added without an identity holds nullopt, which equals no identity, so such handlers
    // are passed over.
    return RemoveLast([&](const Entry& entry) { return entry.identity == identity; });
}

}  // namespace EventDetail

ScopedSubscription& ScopedSubscription::operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
        // Must run before the members are overwritten, since the old source and id are needed to
        // remove the handler held so far.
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
    if (std::shared_ptr<EventDetail::HandlerList> source = _source.lock()) {
        source->RemoveId(_id);
    }
    _source.reset();
    _id = 0;
}

template class Event<>;

}  // namespace Runtime
