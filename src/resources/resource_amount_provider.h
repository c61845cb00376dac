#pragma once

// The player's resource amounts as the coverage tests of prices read them. The player save
// provides them once it is loaded; until then a coverage test fails with an invalid-operation
// error instead of reading a save that does not exist.

#include <string_view>

#include "resources/resource_type.h"

namespace Game {

class IResourceAmountProvider {
public:
    virtual ~IResourceAmountProvider() = default;

    // The amount of `type` in the storage `storageID`.
    virtual int GetResource(std::string_view storageID, ResourceType type) const = 0;

    // The provider that coverage tests read.
    static const IResourceAmountProvider& Current();

    // Sets the provider (null: none); the caller keeps it alive while it is set.
    static void SetCurrent(const IResourceAmountProvider* provider);
};

}  // namespace Game
