/*
 * Keeps one skin record per building id and answers whether any building still has a skin marked
 * new. Bought skins form a set while new marks form a list, so the two react differently to the
 * same id being added twice.
 */
#pragma once

// The building skins' saved record: per building the skins bought, the skins still marked new
// (an id may be marked more than once) and the chosen skin (blank: the building's default).

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"

namespace Game {

class BuildingViewData {
public:
    // Buying a skin again changes nothing, and neither the new marks nor the chosen skin are
    // touched.
    void AddPurchaseSkin(const std::string& skinId) { _purchasedSkins.insert(skinId); }

    void AddNewSkin(const std::string& skinId) { _newSkins.push_back(skinId); }

    // Removes the first mark of the skin.
    void RemoveNewSkin(const std::string& skinId) {
        // With marks a, b, a, removing a leaves b, a, so IsSkinNew still returns true for a until
        // a second removal.
        auto found = std::ranges::find(_newSkins, skinId);
        // Erasing the end iterator is undefined, so an unmarked skin must be left out here.
        if (found != _newSkins.end()) {
            _newSkins.erase(found);
        }
    }

    bool IsSkinPurchased(const std::string& skinId) const {
        return _purchasedSkins.contains(skinId);
    }

    bool IsSkinNew(const std::string& skinId) const {
        return std::ranges::find(_newSkins, skinId) != _newSkins.end();
    }

    bool IsAnyNewSkin() const { return !_newSkins.empty(); }

    const std::string& SelectedSkin() const { return _selectedSkin; }

    // Stored as given, without checking that the skin was bought.
    void SetSelectedSkin(std::string skinId) { _selectedSkin = std::move(skinId); }

    template <class Self = BuildingViewData>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_purchasedSkins", &T::_purchasedSkins),
                          Field("_newSkins", &T::_newSkins),
                          Field("SelectedSkin", &T::_selectedSkin)};
    }

private:
    Runtime::OrderedSet<std::string> _purchasedSkins;
    std::vector<std::string> _newSkins;
    std::string _selectedSkin;
};

class BuildingsViewData {
public:
    using BuildingPtr = std::shared_ptr<BuildingViewData>;

    // The building's record, or null.
    BuildingViewData* GetBuildingData(const std::string& buildingId) const {
        auto found = _buildings.find(buildingId);
        // The map keeps ownership, so the pointer must not be deleted or kept past the record's
        // replacement. The record can be changed through it although this method is const.
        return found == _buildings.end() ? nullptr : found->second.get();
    }

    void AddBuildingData(const std::string& buildingId, BuildingPtr data) {
        // Replaces an existing record whole, including its bought skins.
        _buildings.insert_or_assign(buildingId, std::move(data));
    }

    bool IsAnyNewBuildingViewSkin() const {
        return std::ranges::any_of(_buildings, [](const auto& entry) {
            // An entry may hold a null record, which counts as having no new skins.
            return entry.second != nullptr && entry.second->IsAnyNewSkin();
        });
    }

    template <class Self = BuildingsViewData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_buildings", &Self::_buildings)};
    }

private:
    Runtime::OrderedMap<std::string, BuildingPtr> _buildings;
};

}  // namespace Game
