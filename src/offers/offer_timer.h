#pragma once

// The running side of a timed-offer container: an OfferTimeContainer holds the seconds left per
// offer (in the save, or for the run only); an OfferTimer adds its operations and events. Each
// frame the entries still above 0 lose the frame's game time and those the tick found at or
// below 0 expire, so an entry goes one tick after its time runs out. Nothing runs while the game
// is closed: a loaded entry keeps the seconds it was saved with.

#include <utility>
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

    // Removes the offer and raises Expired, also for an offer that does not run: the
    // controllers start a cooldown on it either way.
    void Remove(const TId& id) {
        _container->GetActiveMap().erase(id);
        Expired.Raise(id);
    }

    bool HasActive() const { return !_container->GetActiveMap().empty(); }

    bool HasActive(const TId& id) const { return _container->GetActiveMap().contains(id); }

    // The seconds left, 0 for an offer that does not run.
    float GetTime(const TId& id) const {
        const auto& map = _container->GetActiveMap();
        const auto found = map.find(id);
        return found != map.end() ? found->second : 0.0f;
    }

    // The seconds left, or 0 for an offer that does not run; true while it runs.
    bool TryGetValue(const TId& id, float& time) const {
        const auto& map = _container->GetActiveMap();
        const auto found = map.find(id);
        if (found == map.end()) {
            time = 0;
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

    // Removes, with Expired, the offers the last tick found running: one created since stays,
    // and before the first tick (a fresh load) nothing goes.
    void Clear() {
        const std::vector<TId> running = std::move(_running);
        _running.clear();
        for (const TId& id : running) {
            Remove(id);
        }
    }

    // The entries above 0 lose `deltaTime`; those found at or below 0 are removed with Expired
    // after every subtraction. The work lists, not the map, are walked, so a handler may create
    // offers.
    void Update(float deltaTime) {
        _running.clear();
        _expired.clear();
        for (const auto& entry : _container->GetActiveMap()) {
            (entry.second > 0 ? _running : _expired).push_back(entry.first);
        }
        auto& map = _container->GetActiveMap();
        for (const TId& id : _running) {
            if (const auto found = map.find(id); found != map.end()) {
                found->second -= deltaTime;
            }
        }
        for (const TId& id : _expired) {
            Remove(id);
        }
    }

private:
    Container* _container;
    // The last tick's work lists: the ids it found above 0 and those at or below; kept to reuse
    // their storage, and the running ones for Clear.
    std::vector<TId> _running;
    std::vector<TId> _expired;
};

}  // namespace Game
