#pragma once

// The mine pass: the reward track of a live event's mine. Loading a resource into carts earns
// points, every level needs a number of points and pays a free and a premium reward, and after
// the predefined levels the rewards repeat in a loop; a distant reward (a chest chosen by
// weight) may be won after a further distance.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"
#include "settings/random_source.h"

namespace Game {

// The rewards of one level: free ones and premium ones; a weighted element of a distant reward.
class MinePassRewards {
public:
    float Weight() const { return _weight; }

    const std::string& RewardId() const { return _rewardId; }

    const std::vector<RewardSettings>& Rewards() const { return _rewards; }

    const std::vector<RewardSettings>& PremiumRewards() const { return _premiumRewards; }

    template <class Self = MinePassRewards>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_weight", &Self::_weight, kAuthored),
                          Field("_rewardId", &Self::_rewardId, kAuthored),
                          Field("_rewards", &Self::_rewards, kAuthored),
                          Field("_premiumRewards", &Self::_premiumRewards, kAuthored)};
    }

private:
    float _weight = 0;
    std::string _rewardId;
    std::vector<RewardSettings> _rewards;
    std::vector<RewardSettings> _premiumRewards;
};

// A candidate distant reward: a further distance and the chests it may hold.
class MinePassDistantRewards {
public:
    float Weight() const { return _weight; }

    int AdditionalTargetDistance() const { return _additionalTargetDistance; }

    const std::vector<MinePassRewards>& Rewards() const { return _rewards; }

    // One of the rewards by weight; null, with a warning, for none.
    const MinePassRewards* GetReward(RandomSource& random) const;
    const MinePassRewards* GetReward() const;

    template <class Self = MinePassDistantRewards>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_weight", &Self::_weight, kAuthored),
            Field("_additionalTargetDistance", &Self::_additionalTargetDistance, kAuthored),
            Field("_rewards", &Self::_rewards, kAuthored)};
    }

private:
    float _weight = 0;
    int _additionalTargetDistance = 0;
    std::vector<MinePassRewards> _rewards;
};

class MinePassConfig {
public:
    const std::string& Id() const { return _minePassId; }

    ResourceType PassPointsLoadResources() const { return _passPointsLoadResource; }

    int LoadPrice() const { return _loadPrice; }

    const std::vector<int>& LoadAmountTargets() const { return _loadAmountTargets; }

    const std::vector<MinePassRewards>& PredefinedRewards() const { return _predefinedRewards; }

    const std::vector<MinePassRewards>& LoopedRewards() const { return _loopedRewards; }

    const std::string& DistantChestViewId() const { return _distantChestViewId; }

    int LevelsToInterstitial() const { return _levelsToInterstitial; }

    const std::vector<MinePassDistantRewards>& DistantRewards() const { return _distantRewards; }

    // The rewards of a level from 1: the predefined ones, then the looped ones in a loop. Null,
    // with a warning, below level 1 or past the predefined ones without looped ones.
    const MinePassRewards* GetReward(int level) const;

    // Points a level from 1 needs: 0 below level 1, else its target or the last one; 0, with a
    // warning, without targets.
    int GetPointsAmountTarget(int level) const;

    // Every reward of the pass: per predefined, then looped entry, its free then premium ones.
    std::vector<RewardSettings> GetRewards() const;

    bool HasInterstitial() const { return _levelsToInterstitial > 0; }

    bool IsEmptyCartHiddenByDefault() const { return _hideRewardsWhenNotLoaded; }

    bool IsDistantRewardEnabled() const { return !_distantRewards.empty(); }

    template <class Self = MinePassConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_minePassId", &Self::_minePassId, kAuthored),
            Field("_passPointsLoadResource", &Self::_passPointsLoadResource, kAuthored),
            Field("_loadPrice", &Self::_loadPrice, kAuthored),
            Field("_loadAmountTargets", &Self::_loadAmountTargets, kAuthored),
            Field("_predefinedRewards", &Self::_predefinedRewards, kAuthored),
            Field("_loopedRewards", &Self::_loopedRewards, kAuthored),
            Field("_distantChestViewId", &Self::_distantChestViewId, kAuthored),
            Field("_levelsToInterstitial", &Self::_levelsToInterstitial, kAuthored),
            Field("_hideRewardsWhenNotLoaded", &Self::_hideRewardsWhenNotLoaded, kAuthored),
            Field("_distantRewards", &Self::_distantRewards, kAuthored),
        };
    }

private:
    std::string _minePassId;
    ResourceType _passPointsLoadResource = ResourceType::Money;
    int _loadPrice = 0;
    std::vector<int> _loadAmountTargets;
    std::vector<MinePassRewards> _predefinedRewards;
    std::vector<MinePassRewards> _loopedRewards;
    std::string _distantChestViewId;
    int _levelsToInterstitial = 0;
    bool _hideRewardsWhenNotLoaded = false;
    std::vector<MinePassDistantRewards> _distantRewards;
};

class MinePassSettings : public Loomwork::GameSettingsExternalSection {
public:
    const std::vector<MinePassConfig>& MinePasses() const { return _minePasses; }

    // The first pass of the id (exact comparison), or null.
    const MinePassConfig* GetMinePassConfig(std::string_view id) const;

    // Passes a level lookup cannot serve (no targets, no looped rewards), one line each.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = MinePassSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_minePasses", &Self::_minePasses, kAuthored)};
    }

private:
    std::vector<MinePassConfig> _minePasses;
};

RUNTIME_TYPE_NAME(MinePassSettings, "Game.MinePassSettings");

// The section's conversions compile once, in mine_pass_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinePassSettings);

// The mine pass a live event names.
class GameEventMinePassSettings {
public:
    const std::string& MinePassId() const { return _minePassId; }

    // Null without an id.
    const MinePassConfig* GetMinePassConfig() const;

    template <class Self = GameEventMinePassSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_minePassId", &Self::_minePassId, kAuthored)};
    }

private:
    std::string _minePassId;
};

}  // namespace Game
