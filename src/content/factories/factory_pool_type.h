#pragma once

// What a factory does with a product that comes back.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

enum class FactoryPoolType : std::int32_t {
    // Deactivated and pooled; Create reuses pooled products before it instantiates.
    Default = 0,
    // As Default, and listed in the factory's products to unload while pooled.
    Unloadable = 1,
    // No pool: every Create instantiates, and a returned product's object is destroyed.
    Disabled = 2,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(FactoryPoolType);
RUNTIME_TYPE_NAME(FactoryPoolType, "FactoryPoolType")
