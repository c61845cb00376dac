/*
 * Chooses which held skip items pay for a timer's remaining minutes, works out the change for
 * minutes beyond its end, and moves both in the save. The choice is greedy from the largest worth
 * down and is retried with ever fewer kinds; its overshoot goes straight into the change
 * calculation. Choosing touches no save, so the result can be shown first and charged later, when
 * the holdings are checked again.
 */
#include "buildings/skip_time_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "buildings/buildings_services.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/skip_time_settings.h"

namespace Game {

namespace {

// Items of `minutes` worth, as many as the rounded quotient of the minutes still open, at most
// the count held. The cap is applied before the conversion, so a huge quotient stays in range.
int ItemsFor(float remaining, const SkipTimeScreenModuleData& item, bool roundUp) {
    // With 70.33 minutes open and items of 60, the quotient is 1.17: rounding down takes 1 and
    // leaves 10.33 for smaller items, rounding up takes 2 if two are held.
    const float quotient = remaining / static_cast<float>(item.MinutesToSkip);
    const float rounded = roundUp ? std::ceil(quotient) : std::floor(quotient);
    return static_cast<int>(std::clamp(rounded, 0.0f, static_cast<float>(item.Count)));
}

// The product is formed in 64 bits and then clamped, so a huge count cannot wrap to a negative
// worth.
int Worth(int count, int minutes) {
    return Runtime::SaturateToInt32(std::int64_t{count} * minutes);
}

}  // namespace

bool SkipTimeHelper::GetResourcesForQuickSkip(const IQuickSkipParameters& parameters,
                                              std::span<const SkipTimeScreenModuleData> skipData,
                                              bool shouldSkipWithoutOverflow,
                                              QuickSkipResources& result) {
    result = {};
    std::vector<SkipTimeScreenModuleData> candidates;
    for (const SkipTimeScreenModuleData& item : skipData) {
        // A worth of 0 would make ItemsFor divide by zero.
        if (item.Count > 0 && item.MinutesToSkip > 0) {
            candidates.push_back(item);
        }
    }
    // Descending worth puts the smallest kind last, and the loop below rounds up only the last
    // one.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a.MinutesToSkip > b.MinutesToSkip;
    });

    // A run-out timer is already covered by nothing; it must not fall through to spending
    // everything held.
    if (parameters.GetTimeLeft().TotalMinutes() <= 0) {
        return false;
    }

    std::vector<SkipTimeScreenModuleData> working = candidates;
    for (std::size_t attempt = 0; attempt < candidates.size(); ++attempt) {
        // Each attempt starts from the full time. For 100 minutes with two 60s and one 30, the
        // first takes one 60 and the 30 and is 10 short; the second, with only the 60s, takes both
        // and is 20 over.
        auto remaining = static_cast<float>(parameters.GetTimeLeft().TotalMinutes());
        int chosen = 0;
        ResourceType lastType = ResourceType::None;
        for (std::size_t i = 0; i < working.size(); ++i) {
            const SkipTimeScreenModuleData& item = working[i];
            const int count = ItemsFor(remaining, item, i + 1 == working.size());
            lastType = item.ResourceType;
            if (count >= 1) {
                result.ToSpend[item.ResourceType] = count;
                const int minutes = Worth(count, item.MinutesToSkip);
                chosen = Runtime::SafePlus(chosen, minutes);
                remaining -= static_cast<float>(minutes);
            }
        }
        if (remaining <= 0) {
            // The cast drops the fraction: 75 minutes against 70.33 gives 4 minutes of overshoot,
            // not 4.67.
            int overshoot = static_cast<int>(-remaining);
            (void)GetChange(lastType, overshoot, result.ToReturn);
            result.MinutesToSkip = chosen;
            return !result.ToSpend.empty();
        }
        // Without this, a kind dropped from the next attempt would stay in the choice.
        result.ToSpend.clear();
        working.pop_back();
    }

    // Rounding aside, the held items together fall short here: a kind with items to spare would
    // have covered the rest in the attempt where it came last.
    if (!shouldSkipWithoutOverflow) {
        return false;
    }
    for (const SkipTimeScreenModuleData& item : candidates) {
        result.ToSpend[item.ResourceType] = item.Count;
        result.MinutesToSkip =
            Runtime::SafePlus(result.MinutesToSkip, Worth(item.Count, item.MinutesToSkip));
    }
    return !result.ToSpend.empty();
}

bool SkipTimeHelper::GetChange(ResourceType selectedResourceType, int& timeDelta,
                               std::map<ResourceType, int>& resourcesToReturn) {
    resourcesToReturn.clear();
    const GameSettings& settings = GameSettings::Get();
    const std::vector<ResourceType>* group = settings.GetSkipTimeGroup(selectedResourceType);
    if (group == nullptr) {
        return false;
    }
    std::vector<const GameSettings::SkipTimeResourceDescriptor*> kept;
    for (ResourceType type : *group) {
        const auto* descriptor = settings.GetSkipTimeResourceDescrioptor(type);
        // Compared with the whole surplus, before the loop below reduces it. A surplus of 0 or
        // less keeps nothing.
        if (descriptor != nullptr && descriptor->MinutesToSkip() > 0
            && descriptor->MinutesToSkip() < timeDelta) {
            kept.push_back(descriptor);
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto* a, const auto* b) {
        return a->MinutesToSkip() > b->MinutesToSkip();
    });
    for (const auto* descriptor : kept) {
        // For 50 minutes and worths 30, 15 and 5, the remainder goes 50, 20, 5, 0 with one item of
        // each.
        const int count = timeDelta / descriptor->MinutesToSkip();
        if (count >= 1) {
            timeDelta %= descriptor->MinutesToSkip();
            resourcesToReturn[descriptor->ResourceType()] = count;
        }
    }
    return !resourcesToReturn.empty();
}

bool SkipTimeHelper::ChargeResources(const QuickSkipResources& quickSkipResources,
                                     int totalMinutesLeft, const std::string& placement) {
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        throw Runtime::InvalidOperationException("Skip items were charged without a save.");
    }
    const std::string storage(PlayerStorage::kPlayerStorageId);
    // All amounts are checked before the first removal, so a shortage of one kind cannot leave
    // another already taken.
    for (const auto& [type, amount] : quickSkipResources.ToSpend) {
        if (save->GetResource(storage, type) < amount) {
            return false;
        }
    }
    BuildingsServices& services = BuildingsServices::Current();
    for (const auto& [type, amount] : quickSkipResources.ToSpend) {
        save->RemoveResource(storage, type, amount, placement);
        services.TrackSkipTimeUse(type, amount, "quick", totalMinutesLeft, placement);
    }
    for (const auto& [type, amount] : quickSkipResources.ToReturn) {
        (void)save->AddResource(storage, type, amount, placement, true);
    }
    return true;
}

}  // namespace Game
