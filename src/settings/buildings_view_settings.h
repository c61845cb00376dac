#pragma once

// The building skins' settings: which island buildings (by their object view's id) can wear
// other looks, each building's name, default skin and skins in display order, and where the
// skins' downloadable content is. The lookups by building and by skin are built on first use;
// remote configuration may override the list, so a repeated id keeps its first entry and logs.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"

namespace Game {

class BuildingViewSkinSettings {
public:
    static BuildingViewSkinSettings Create(std::string skinId) {
        BuildingViewSkinSettings settings;
        settings._skinId = std::move(skinId);
        return settings;
    }

    const std::string& SkinId() const { return _skinId; }

    template <class Self = BuildingViewSkinSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_skinId", &Self::_skinId, kAuthored)};
    }

private:
    std::string _skinId;
};

class BuildingViewSettings {
public:
    static BuildingViewSettings Create(std::string buildingId, std::string nameKey,
                                       std::string defaultSkinId,
                                       std::vector<BuildingViewSkinSettings> skins);

    const std::string& BuildingId() const { return _buildingId; }

    const std::string& BuildingNameKey() const { return _buildingNameKey; }

    const std::string& DefaultSkinId() const { return _defaultSkinId; }

    const std::vector<BuildingViewSkinSettings>& SkinsSettings() const { return _skinsSettings; }

    template <class Self = BuildingViewSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_buildingId", &Self::_buildingId, kAuthored),
                          Field("_buildingNameKey", &Self::_buildingNameKey, kAuthored),
                          Field("_defaultSkinId", &Self::_defaultSkinId, kAuthored),
                          Field("_skinsSettings", &Self::_skinsSettings, kAuthored)};
    }

private:
    std::string _buildingId;
    std::string _buildingNameKey;
    std::string _defaultSkinId;
    std::vector<BuildingViewSkinSettings> _skinsSettings;
};

class BuildingsViewSettings {
public:
    // The content key of the skins' models, previews and icons (not part of the settings' data).
    static constexpr const char* kDownloadableContentKey = "BuildingsViewContent";

    BuildingsViewSettings() = default;
    // Copies rebuild their lookups (they point into their own list).
    BuildingsViewSettings(const BuildingsViewSettings& other);
    BuildingsViewSettings& operator=(const BuildingsViewSettings& other);

    static BuildingsViewSettings Create(bool isEnabled,
                                        std::vector<BuildingViewSettings> buildings);

    bool IsEnabled() const { return _isEnabled; }

    const std::vector<BuildingViewSettings>& BuildingsSettings() const {
        return _buildingsSettings;
    }

    const std::string& DownloadableContent() const { return _downloadableContent; }

    // The building of `buildingId`, or null.
    const BuildingViewSettings* FindBuilding(const std::string& buildingId) const;

    // Every skin id, building by building in list order, each building's skins in array order.
    const std::vector<std::string>& EnumerateSkinIds() const;

    // The building that lists `skinId`, or none.
    std::optional<std::string> GetBuildingIdBySkinId(const std::string& skinId) const;

    bool ContainsSkinId(const std::string& skinId) const;

    bool ContainsBuildingId(const std::string& buildingId) const;

    template <class Self = BuildingsViewSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_isEnabled", &Self::_isEnabled, kAuthored),
                          Field("_buildingsSettings", &Self::_buildingsSettings, kAuthored)};
    }

private:
    struct Lookups {
        // Declared, so that the optional that holds it finds it constructible within this class.
        Lookups() {}

        std::map<std::string, std::size_t, std::less<>> buildingsById;
        std::map<std::string, std::string, std::less<>> buildingIdBySkinId;
        std::vector<std::string> skinIds;
        const BuildingViewSettings* list = nullptr;
        std::size_t count = 0;
    };

    const Lookups& GetLookups() const;

    bool _isEnabled = false;
    std::vector<BuildingViewSettings> _buildingsSettings;
    std::string _downloadableContent = kDownloadableContentKey;
    mutable std::optional<Lookups> _lookups;
};

}  // namespace Game
