#pragma once

// The groups of upgrade types that the upgrade controller and the save's analytics both sort
// upgrades by: the hero's skills and the workers' upgrades (with their power and bag kinds).

#include <algorithm>
#include <array>

#include "settings/upgrade_type.h"

namespace Game::UpgradeTypeGroups {

inline constexpr std::array SkillUpgradesTypes{
    UpgradeType::PlayerPower, UpgradeType::PlayerBagCapacity,
    UpgradeType::Axe,         UpgradeType::Pickaxe,
    UpgradeType::Shovel,      UpgradeType::FishingRod,
    UpgradeType::HuntTool,    UpgradeType::Sickle,
    UpgradeType::SeedTool,    UpgradeType::SwimmingTool,
    UpgradeType::TridentTool, UpgradeType::NewAxe,
    UpgradeType::NewPickaxe,
};
inline constexpr std::array WorkerUpgradesTypes{
    UpgradeType::WorkerPower,
    UpgradeType::WorkerBagCapacity,
    UpgradeType::StoneWorkerPower,
    UpgradeType::StoneWorkerBagCapacity,
    UpgradeType::IronWorkerPower,
    UpgradeType::IronWorkerBagCapacity,
    UpgradeType::DedicatedWorkerPower,
    UpgradeType::DedicatedWorkerBagCapacity,
    UpgradeType::LavaCollectorBagCapacity,
};
inline constexpr std::array WorkerPowerTypes{
    UpgradeType::WorkerPower,
    UpgradeType::StoneWorkerPower,
    UpgradeType::IronWorkerPower,
    UpgradeType::DedicatedWorkerPower,
};
inline constexpr std::array WorkerBagCapacityTypes{
    UpgradeType::WorkerBagCapacity,
    UpgradeType::StoneWorkerBagCapacity,
    UpgradeType::IronWorkerBagCapacity,
    UpgradeType::DedicatedWorkerBagCapacity,
};

template <std::size_t N>
constexpr bool Contains(const std::array<UpgradeType, N>& group, UpgradeType type) {
    return std::ranges::find(group, type) != group.end();
}

}  // namespace Game::UpgradeTypeGroups
