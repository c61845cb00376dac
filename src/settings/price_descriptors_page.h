#pragma once

// One page of one-off product prices, an asset of its own named by its id: one page per island
// (a live event uses its event island's id) and the shared page "Shared". Pages are built into
// the application and never written by remote configuration.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/scriptable_object.h"
#include "resources/authored_field_flags.h"
#include "settings/game_settings_fwd.h"
#include "settings/product_descriptors.h"

namespace Game {

class PriceDescriptorsPage : public Engine::ScriptableObject {
public:
    static constexpr const char* kSharedPageId = "Shared";

    const std::string& Id() const { return Name(); }

    bool IsShared() const { return Id() == kSharedPageId; }

    const std::vector<SettingsRecords::ProductEconomyDescriptor>& PriceDescriptors() const {
        return _priceDescriptors;
    }

    bool ContainsPriceDescriptor(std::string_view id) const {
        return GetPriceDescriptor(id) != nullptr;
    }

    // The first descriptor of the page with the id, or null.
    const SettingsRecords::ProductEconomyDescriptor* GetPriceDescriptor(std::string_view id) const {
        for (const SettingsRecords::ProductEconomyDescriptor& descriptor : _priceDescriptors) {
            if (descriptor.Id() == id) {
                return &descriptor;
            }
        }
        return nullptr;
    }

    template <class Self = PriceDescriptorsPage>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_priceDescriptors", &Self::_priceDescriptors, kAuthoredNotRemote)};
    }

private:
    std::vector<SettingsRecords::ProductEconomyDescriptor> _priceDescriptors;
};

}  // namespace Game
