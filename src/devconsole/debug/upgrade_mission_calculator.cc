/*
 * Works out what each configured upgrade costs by playing the upgrades level by level.
 * CalculateTime keeps one UpgradeSimulation for all rows; its DoUpgrade raises an upgrade step by
 * step, calls itself for the locks of a step, and books time and price, those of the locks
 * included, on the row that asked. The simulated levels persist from row to row, so the order of
 * the rows decides which one pays for a shared step. The remaining functions build, sum and print
 * a row as CSV text.
 */
#include "devconsole/debug/upgrade_mission_calculator.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "settings/upgrade_settings.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(UpgradeMissionCalculator)

namespace {

using UpgradeKey = std::pair<std::string, UpgradeType>;

// One run: the simulated levels by id and type, and the upgrades being raised now.
class UpgradeSimulation {
public:
    explicit UpgradeSimulation(const UpgradeSettings& settings) : _settings(settings) {}

    // Raises (id, type) to `target` depth first, so a lock is paid before the step it blocks. A
    // target at or below the simulated level books nothing, and a level never goes down.
    void DoUpgrade(UpgradeType type, const std::string& id, int target,
                   UpgradeMissionCalculator::Config& row) {
        const UpgradeKey key{id, type};
        // A key stays in _raising while its own call is on the stack, so a failed insert means the
        // locks have led back to it. Without this check a cycle could recurse without end.
        if (!_raising.insert(key).second) {
            Runtime::Console::LogWarning("Upgrade lock cycle: " + Runtime::EnumName(type) + " '"
                                         + id + "' locks itself; the lock is skipped.");
            return;
        }
        // A first visit starts at level 1. The reference stays valid while the recursive calls
        // below insert into _levels, because std::map does not move its nodes.
        int& level = _levels.try_emplace(key, 1).first->second;
        const UpgradeEconomyDescriptor* economy =
            _settings.GetUpgradeEconomyDescriptor(type, id, true);
        // Without a descriptor a level costs nothing; with one, it has a last level.
        const int last =
            economy != nullptr && economy->MaxLevel() > 0 ? economy->MaxLevel() : target;
        if (target > last) {
            Runtime::Console::LogWarning(
                Runtime::Format("Upgrade {0} '{1}' stops at its last level {2}, not {3}.",
                                Runtime::EnumName(type), id, last, target));
        }
        for (const int end = std::min(target, last); level < end; ++level) {
            if (economy == nullptr) {
                // Jumps straight to the end: no locks are asked for, and even a huge target takes
                // a single pass.
                level = end;
                break;
            }
            std::vector<LockedUpgradeType> locks;
            int required = 0;
            if (_settings.TryGetUpgradeLocks(type, id, level, locks, required)) {
                for (const LockedUpgradeType& lock : locks) {
                    DoUpgrade(lock.upgradeType, lock.id, required, row);
                }
            }
            // Time is looked up by the level the step leaves, price by the level it reaches: the
            // step from 2 to 3 takes GetUpgradeTime at 2 and GetPrice at 3.
            row.AddTime(type, _settings.GetUpgradeTime(type, id, level));
            row.AddPrice(economy->GetPrice(Runtime::SafePlus(level, 1)));
        }
        _raising.erase(key);
    }

private:
    const UpgradeSettings& _settings;
    std::map<UpgradeKey, int> _levels;
    std::set<UpgradeKey> _raising;
};

}  // namespace

UpgradeMissionCalculator::Config
UpgradeMissionCalculator::Config::Create(Game::UpgradeType upgradeType, std::string id, int level) {
    Config config;
    config._upgradeType = upgradeType;
    config._id = std::move(id);
    config._level = level;
    return config;
}

void UpgradeMissionCalculator::Config::Reset() {
    _time = 0;
    _townHallTime = 0;
    _otherTime = 0;
    _resources.clear();
}

// The row's own type is tested first, so in a TownHall row the town hall's time lands in _time and
// _townHallTime stays 0.
void UpgradeMissionCalculator::Config::AddTime(Game::UpgradeType upgradeType, float value) {
    if (upgradeType == _upgradeType) {
        _time += value;
    } else if (upgradeType == Game::UpgradeType::TownHall) {
        _townHallTime += value;
    } else {
        _otherTime += value;
    }
}

void UpgradeMissionCalculator::Config::AddPrice(const std::vector<ResourceSet>& resourceSets) {
    _resources.insert(_resources.end(), resourceSets.begin(), resourceSets.end());
}

float UpgradeMissionCalculator::Config::GetTotalTime() const {
    return _time + _townHallTime + _otherTime;
}

std::string UpgradeMissionCalculator::Config::GetCaption() {
    return "UpgradeType, Id, Level, Time, TownHallTime, OtherTime, TotalTime, Resources, "
           "TotalResources";
}

std::string UpgradeMissionCalculator::Config::GetTextLine(
    float totalTime, const std::vector<ResourceSet>& resourcesTotal) const {
    return Runtime::Format("{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8},",
                           Runtime::EnumName(_upgradeType), _id, _level, _time, _townHallTime,
                           _otherTime, totalTime, GetResourceLine(_resources),
                           GetResourceLine(resourcesTotal));
}

std::string
UpgradeMissionCalculator::Config::GetResourceLine(const std::vector<ResourceSet>& resourceSets) {
    std::vector<std::pair<ResourceType, std::int32_t>> sums;
    for (const ResourceSet& each : resourceSets) {
        const auto at = std::find_if(sums.begin(), sums.end(),
                                     [&](const auto& sum) { return sum.first == each.Type(); });
        if (at == sums.end()) {
            sums.emplace_back(each.Type(), each.Count());
        } else {
            at->second = Runtime::SafePlus(at->second, each.Count());
        }
    }
    std::string line = "\"{";
    for (const auto& [type, count] : sums) {
        // The opening quote and brace are 2 characters, so a longer line already holds an entry
        // and needs the comma.
        line +=
            (line.size() > 2 ? "," : "") + Runtime::EnumName(type) + ":" + std::to_string(count);
    }
    return line + "}\"";
}

void UpgradeMissionCalculator::CalculateTime(const UpgradeSettings& settings) {
    UpgradeSimulation simulation(settings);
    for (Config& row : _configs) {
        // AddTime and AddPrice only accumulate, so earlier results must go first; together with
        // the fresh simulation above, a repeated call starts from the same state.
        row.Reset();
        simulation.DoUpgrade(row.UpgradeType(), row.Id(), row.Level(), row);
    }
}

}  // namespace Game
