#pragma once

// The running side of a timed-offer container: an OfferTimeContainer holds the seconds left per
// offer (in the save, or for the run only); an OfferTimer adds its operations and events. Each
// frame every entry loses the frame's game time, and entries at or below 0 expire. Nothing runs
// while the game is closed.

#include <vector>

#include "platform/runtime/event.h"
#include "save/offer_time_container.h"

namespace Game {

template <class TId>
class OfferTimer {
public:
    using Container = OfferTimeContainer<TId>;

    // (id, seconds)
    Runtime::Event<const TId&, float> Created;
    Runtime::Event<const TId&> Expired;

    explicit OfferTimer(Container& container) : _container(&container) {}

    // A later container (a replaced save) takes over; the entries are the new container's.
    void SetContainer(Container& container) { _container = &container; }

    // Stores `time` for the offer (replacing a running one) and raises Created.
    void Create(const TId& id, float time) {
        _container->GetActiveMap().insert_or_assign(id, time);
        Created.Raise(id, time);
    }

    // Removes the offer and raises Expired; nothing for an offer that does not run.
    void Remove(const TId& id) {
        if (_container->GetActiveMap().erase(id) > 0) {
            Expired.Raise(id);
        }
    }

    bool HasActive() const { return !_container->GetActiveMap().empty(); }

    bool HasActive(const TId& id) const { return _container->GetActiveMap().contains(id); }

    // The seconds left, 0 for an offer that does not run.
    float GetTime(const TId& id) const {
        const auto& map = _container->GetActiveMap();
        const auto found = map.find(id);
        return found != map.end() ? found->second : 0.0f;
    }

    bool TryGetValue(const TId& id, float& time) const {
        const auto& map = _container->GetActiveMap();
        const auto found = map.find(id);
        if (found == map.end()) {
            return false;
        }
        time = found->second;
        return true;
    }

    // The first running offer in the container's order; the id type's empty value for none.
    TId GetFirst() const {
        const auto& map = _container->GetActiveMap();
        return map.empty() ? TId{} : map.begin()->first;
    }

    std::vector<TId> GetAll() const {
        std::vector<TId> ids;
        for (const auto& entry : _container->GetActiveMap()) {
            ids.push_back(entry.first);
        }
        return ids;
    }

    // Forgets every offer without raising Expired.
    void Clear() { _container->GetActiveMap().clear(); }

    // Every entry loses `deltaTime`; those at or below 0 are removed with Expired, after the
    // update (a handler may create offers).
    void Update(float deltaTime) {
        std::vector<TId> expired;
        for (auto& entry : _container->GetActiveMap()) {
            entry.second -= deltaTime;
            if (entry.second <= 0) {
                expired.push_back(entry.first);
            }
        }
        for (const TId& id : expired) {
            Remove(id);
        }
    }

private:
    Container* _container;
};

}  // namespace Game
