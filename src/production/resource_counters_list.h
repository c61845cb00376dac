#pragma once

// A list of resource counters copied from one template; the screen that owns it fills them.

#include "extensions/core/template_list.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/resource_indicator.h"

namespace Game {

class ResourceCountersList final : public Tarn::TemplateList<ResourceCounter> {};

RUNTIME_TYPE_NAME(ResourceCountersList, "Game.ResourceCountersList");

// The conversions of the list's fields compile once, in resource_counters_list.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceCountersList);

}  // namespace Game
