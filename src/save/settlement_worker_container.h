#pragma once

// The settlement workers of one level: how many workers of each kind are employed, and which
// worker (or special mine) each worker house is linked to.

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "save/tolerant_enum_collections.h"
#include "settings/resource_collector_settings.h"

namespace Game {

class SettlementWorkerContainer {
public:
    using Workers = TolerantEnumMap<AIResourceCollectorType, std::int32_t>;
    using HouseLinks = Runtime::OrderedMap<std::string, ResourceCollectorContainer>;

    // The total of employed workers after a change of the counts.
    Runtime::Event<std::int32_t> SettlementWorkersCountChanged;

    SettlementWorkerContainer() = default;
    SettlementWorkerContainer(const SettlementWorkerContainer&) = delete;
    SettlementWorkerContainer& operator=(const SettlementWorkerContainer&) = delete;

    // Takes the other's counts and links; the listeners stay.
    SettlementWorkerContainer& operator=(SettlementWorkerContainer&& other) noexcept {
        _workers = std::move(other._workers);
        _houseLinks = std::move(other._houseLinks);
        return *this;
    }

    const Workers& GetWorkers() const { return _workers; }

    const HouseLinks& GetHouseLinks() const { return _houseLinks; }

    // 0 for a kind without workers.
    std::int32_t GetSettlementWorkersCount(AIResourceCollectorType kind) const;

    // Every kind's workers, a hostile save's negative counts as none, saturated.
    [[nodiscard]] std::int32_t TotalWorkersCount() const;

    // One more worker of `kind`, then SettlementWorkersCountChanged.
    void AddSettlementWorker(AIResourceCollectorType kind);

    // One fewer of `replaced` (when it has any) and one more of `kind`, then
    // SettlementWorkersCountChanged.
    void ReplaceSettlementWorker(AIResourceCollectorType replaced, AIResourceCollectorType kind);

    // Replace the whole record's counts or links with copies of the given ones.
    void SetWorkers(const Workers& workers) { _workers = workers; }

    void SetHouseLinks(const HouseLinks& links) { _houseLinks = links; }

    // The worker or special mine the house employs; null without a link.
    const ResourceCollectorContainer* GetHouseLink(const std::string& houseId) const {
        auto found = _houseLinks.find(houseId);
        return found == _houseLinks.end() ? nullptr : &found->second;
    }

    void SetHouseLink(const std::string& houseId, ResourceCollectorContainer link) {
        _houseLinks.insert_or_assign(houseId, std::move(link));
    }

    template <class Self = SettlementWorkerContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_workers", &Self::_workers),
                          Field("_houseLinks", &Self::_houseLinks)};
    }

private:
    void RaiseCountChanged();

    Workers _workers;
    HouseLinks _houseLinks;
};

}  // namespace Game
