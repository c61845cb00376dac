#pragma once

// The counter of one cost of a craft or an upgrade: the resource held against the amount needed
// ("5/8"), the held amount in the counter red while it is short. The owner sets RequiredAmount in
// its init action before the counter draws. CraftCostList is the list of such counters that the
// item info screen fills with the next level's price.

#include <string>

#include "extensions/core/template_list.h"
#include "platform/runtime/type_info.h"
#include "production/resource_indicator.h"

namespace Game {

class CraftResourceCounter final : public ResourceCounter {
public:
    int RequiredAmount() const { return _requiredAmount; }

    void SetRequiredAmount(int value) { _requiredAmount = value; }

    // The text the counter shows for the held amount and RequiredAmount.
    std::string CounterText() { return GetCounterText(); }

protected:
    std::string GetCounterText() override;

private:
    int _requiredAmount = 0;
};

class CraftCostList final : public Tarn::TemplateList<CraftResourceCounter> {};

RUNTIME_TYPE_NAME(CraftResourceCounter, "Game.CraftResourceCounter");
RUNTIME_TYPE_NAME(CraftCostList, "Game.CraftCostList");

// The conversions of these components' fields compile once, in craft_resource_counter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CraftResourceCounter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CraftCostList);

}  // namespace Game
