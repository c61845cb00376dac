#pragma once

// A balance tool kept as a settings asset: rows of (upgrade, object id, level a mission asks
// for), each simulated from level 1 with the time and the price of every step the settings
// give, the upgrades that lock a step raised first. The rows share one table of simulated
// levels, so a row holds only what its mission costs on top of the rows before it.
//
// Times go to the row's own upgrade type, to the town hall or to any other type. A lock that
// leads back into an upgrade being raised (a cycle in the settings) is logged and skipped; a
// step stops at its economy descriptor's last level with a warning, and an upgrade without a
// descriptor costs nothing.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "settings/upgrade_type.h"

namespace Game {

class UpgradeSettings;

class UpgradeMissionCalculator final : public Engine::ScriptableObject {
public:
    class Config {
    public:
        static Config Create(Game::UpgradeType upgradeType, std::string id, int level);

        Game::UpgradeType UpgradeType() const { return _upgradeType; }

        const std::string& Id() const { return _id; }

        int Level() const { return _level; }

        float Time() const { return _time; }

        float TownHallTime() const { return _townHallTime; }

        float OtherTime() const { return _otherTime; }

        const std::vector<ResourceSet>& Resources() const { return _resources; }

        // The three times 0, no resources.
        void Reset();
        // To the row's own type, else the town hall's, else the others'.
        void AddTime(Game::UpgradeType upgradeType, float value);
        void AddPrice(const std::vector<ResourceSet>& resourceSets);
        [[nodiscard]] float GetTotalTime() const;

        // "UpgradeType, Id, Level, Time, TownHallTime, OtherTime, TotalTime, Resources,
        // TotalResources".
        [[nodiscard]] static std::string GetCaption();
        // The row's values, the totals and the two resource texts, each followed by a comma.
        [[nodiscard]] std::string GetTextLine(float totalTime,
                                              const std::vector<ResourceSet>& resourcesTotal) const;
        // The sums per resource type in the order of first appearance, as one quoted cell:
        // "{Money:150,Wood:5}".
        [[nodiscard]] static std::string
        GetResourceLine(const std::vector<ResourceSet>& resourceSets);

        template <class Self = Config>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_upgradeType", &Self::_upgradeType),
                              Field("_id", &Self::_id),
                              Field("_level", &Self::_level),
                              Field("_time", &Self::_time),
                              Field("_townHallTime", &Self::_townHallTime),
                              Field("_otherTime", &Self::_otherTime),
                              Field("_resources", &Self::_resources)};
        }

    private:
        Game::UpgradeType _upgradeType = Game::UpgradeType::None;
        std::string _id;
        int _level = 0;
        float _time = 0;
        float _townHallTime = 0;
        float _otherTime = 0;
        std::vector<ResourceSet> _resources;
    };

    const std::vector<Config>& Configs() const { return _configs; }

    std::vector<Config>& EditConfigs() { return _configs; }

    const std::vector<std::string>& Levels() const { return _levels; }

    // Runs the simulation over the rows in order, against `settings`.
    void CalculateTime(const UpgradeSettings& settings);

    template <class Self = UpgradeMissionCalculator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_configs", &Self::_configs), Field("_levels", &Self::_levels)};
    }

private:
    std::vector<Config> _configs;
    std::vector<std::string> _levels;
};

RUNTIME_TYPE_NAME(UpgradeMissionCalculator::Config, "Game.UpgradeMissionCalculator.Config");
RUNTIME_TYPE_NAME(UpgradeMissionCalculator, "Game.UpgradeMissionCalculator");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeMissionCalculator);

}  // namespace Game
