/*
 * Keeps the list of buildings with their skins and answers queries by building id or skin id. The
 * queries go through GetLookups, which indexes the list on first use and again when it finds a
 * different list. Where ids repeat, the first entry wins and the repetition is logged. The indexes
 * belong to one object's list, so copying and assigning carry over the data but not the indexes.
 */
#include "settings/buildings_view_settings.h"

#include "platform/runtime/console.h"

namespace Game {

BuildingViewSettings BuildingViewSettings::Create(std::string buildingId, std::string nameKey,
                                                  std::string defaultSkinId,
                                                  std::vector<BuildingViewSkinSettings> skins) {
    BuildingViewSettings settings;
    settings._buildingId = std::move(buildingId);
    settings._buildingNameKey = std::move(nameKey);
    settings._defaultSkinId = std::move(defaultSkinId);
    settings._skinsSettings = std::move(skins);
    return settings;
}

// Leaves out _lookups, since they are tied to the address of the other object's list; the copy
// builds its own on first use. A new data member must be added both here and in the assignment
// below.
BuildingsViewSettings::BuildingsViewSettings(const BuildingsViewSettings& other)
    : _isEnabled(other._isEnabled)
    , _buildingsSettings(other._buildingsSettings)
    , _downloadableContent(other._downloadableContent) {}

BuildingsViewSettings& BuildingsViewSettings::operator=(const BuildingsViewSettings& other) {
    if (this != &other) {
        _isEnabled = other._isEnabled;
        _buildingsSettings = other._buildingsSettings;
        _downloadableContent = other._downloadableContent;
        // Needed because the assigned vector may reuse its storage: with an equal count, the
        // address and size would still match and the old ids would answer.
        _lookups.reset();
    }
    return *this;
}

BuildingsViewSettings BuildingsViewSettings::Create(bool isEnabled,
                                                    std::vector<BuildingViewSettings> buildings) {
    BuildingsViewSettings settings;
    settings._isEnabled = isEnabled;
    settings._buildingsSettings = std::move(buildings);
    return settings;
}

// The returned reference, and what callers take from it, lasts until the lookups are next rebuilt
// or reset.
const BuildingsViewSettings::Lookups& BuildingsViewSettings::GetLookups() const {
    // A remote merge writes the list in place: lookups of another list are rebuilt.
    if (_lookups && _lookups->list == _buildingsSettings.data()
        && _lookups->count == _buildingsSettings.size()) {
        return *_lookups;
    }
    // Replaces any earlier lookups as a whole, so the loops below start from empty maps.
    Lookups& lookups = _lookups.emplace();
    lookups.list = _buildingsSettings.data();
    lookups.count = _buildingsSettings.size();
    for (std::size_t index = 0; index < _buildingsSettings.size(); ++index) {
        const BuildingViewSettings& building = _buildingsSettings[index];
        // The emplace leaves an existing entry untouched, so a repeated id keeps the index of its
        // first building.
        if (!lookups.buildingsById.emplace(building.BuildingId(), index).second) {
            Runtime::Console::LogError("Buildings view settings list the building '"
                                       + building.BuildingId()
                                       + "' twice; the first entry is kept.");
        }
    }
    for (std::size_t index = 0; index < _buildingsSettings.size(); ++index) {
        const BuildingViewSettings& building = _buildingsSettings[index];
        // Skips the skins of a repeated building. For buildings A, B, A the map holds 0 for A, so
        // the entry at index 2 adds no skins.
        if (lookups.buildingsById.at(building.BuildingId()) != index) {
            continue;
        }
        for (const BuildingViewSkinSettings& skin : building.SkinsSettings()) {
            // On a repeated skin the returned entry is the one already stored, which lets the
            // message name the building that keeps it. A skin listed twice within one building is
            // reported as well.
            const auto [entry, added] =
                lookups.buildingIdBySkinId.emplace(skin.SkinId(), building.BuildingId());
            if (added) {
                // Adding only new ids keeps this list free of duplicates and in the order of the
                // data.
                lookups.skinIds.push_back(skin.SkinId());
            } else {
                Runtime::Console::LogError("Buildings view settings list the skin '" + skin.SkinId()
                                           + "' twice; it stays with the building '" + entry->second
                                           + "'.");
            }
        }
    }
    return lookups;
}

const BuildingViewSettings*
BuildingsViewSettings::FindBuilding(const std::string& buildingId) const {
    const Lookups& lookups = GetLookups();
    const auto found = lookups.buildingsById.find(buildingId);
    // The map stores positions, which are turned into a pointer into the list only here; the
    // pointer is good while the list stays unchanged.
    return found == lookups.buildingsById.end() ? nullptr : &_buildingsSettings[found->second];
}

const std::vector<std::string>& BuildingsViewSettings::EnumerateSkinIds() const {
    return GetLookups().skinIds;
}

std::optional<std::string>
BuildingsViewSettings::GetBuildingIdBySkinId(const std::string& skinId) const {
    const Lookups& lookups = GetLookups();
    const auto found = lookups.buildingIdBySkinId.find(skinId);
    // Returns a copy of the id, so the result outlives a rebuild of the lookups.
    return found == lookups.buildingIdBySkinId.end() ? std::nullopt
                                                     : std::optional<std::string>(found->second);
}

bool BuildingsViewSettings::ContainsSkinId(const std::string& skinId) const {
    return GetLookups().buildingIdBySkinId.contains(skinId);
}

bool BuildingsViewSettings::ContainsBuildingId(const std::string& buildingId) const {
    return GetLookups().buildingsById.contains(buildingId);
}

}  // namespace Game
