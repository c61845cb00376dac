#pragma once

// The level section: the special islands (princess, fishing, hunt and farm islands, the raid
// hub), the cave pools from which cave entrances are drawn, the resources of the main, special
// and underground levels, the intro level sequence and the HUD layout of each level.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/island_map_type.h"

namespace Game {

// The HUD layout of one level: which buttons it hides, which home tools it uses, two spacings.
class SettingsRecords::LevelCanvasSettings {
public:
    const std::string& Name() const { return _name; }

    bool HideHeroButton() const { return _hideHeroButton; }

    bool HideInventoryButton() const { return _hideInventoryButton; }

    bool HideHomeFakeButton() const { return _hideHomeFakeButton; }

    bool HideStoreButton() const { return _hideStoreButton; }

    bool HideLeaderboardButton() const { return _hideLeaderboardButton; }

    bool HideSeasonPassButton() const { return _hideSeasonPassButton; }

    bool HideFarmPassButton() const { return _hideFarmPassButton; }

    bool HideEventButton() const { return _hideEventButton; }

    bool DontShowUI() const { return _dontShowUI; }

    bool UseHomeCanvasGroup() const { return _useHomeCanvasGroup; }

    bool UseHomeEditor() const { return _useHomeEditor; }

    bool UseHomeWardrobe() const { return _useHomeWardrobe; }

    bool UseHomeBuildingsView() const { return _useHomeBuildingsView; }

    bool HideClanButton() const { return _hideClanButton; }

    bool HideRegattaButton() const { return _hideRegattaButton; }

    float TopSpacerFlexibleHeight() const { return _topSpacerFlexibleHeight; }

    float LeftButtonsSpacing() const { return _leftButtonsSpacing; }

    template <class Self = LevelCanvasSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_name", &Self::_name, kAuthored),
            Field("_hideHeroButton", &Self::_hideHeroButton, kAuthored),
            Field("_hideInventoryButton", &Self::_hideInventoryButton, kAuthored),
            Field("_hideHomeFakeButton", &Self::_hideHomeFakeButton, kAuthored),
            Field("_hideStoreButton", &Self::_hideStoreButton, kAuthored),
            Field("_hideLeaderboardButton", &Self::_hideLeaderboardButton, kAuthored),
            Field("_hideSeasonPassButton", &Self::_hideSeasonPassButton, kAuthored),
            Field("_hideFarmPassButton", &Self::_hideFarmPassButton, kAuthored),
            Field("_hideEventButton", &Self::_hideEventButton, kAuthored),
            Field("_dontShowUI", &Self::_dontShowUI, kAuthored),
            Field("_useHomeCanvasGroup", &Self::_useHomeCanvasGroup, kAuthored),
            Field("_useHomeEditor", &Self::_useHomeEditor, kAuthored),
            Field("_useHomeWardrobe", &Self::_useHomeWardrobe, kAuthored),
            Field("_useHomeBuildingsView", &Self::_useHomeBuildingsView, kAuthored),
            Field("_hideClanButton", &Self::_hideClanButton, kAuthored),
            Field("_hideRegattaButton", &Self::_hideRegattaButton, kAuthored),
            Field("_topSpacerFlexibleHeight", &Self::_topSpacerFlexibleHeight, kAuthored),
            Field("_leftButtonsSpacing", &Self::_leftButtonsSpacing, kAuthored),
        };
    }

private:
    std::string _name;
    bool _hideHeroButton = false;
    bool _hideInventoryButton = false;
    bool _hideHomeFakeButton = false;
    bool _hideStoreButton = false;
    bool _hideLeaderboardButton = false;
    bool _hideSeasonPassButton = false;
    bool _hideFarmPassButton = false;
    bool _hideEventButton = false;
    bool _dontShowUI = false;
    bool _useHomeCanvasGroup = false;
    bool _useHomeEditor = false;
    bool _useHomeWardrobe = false;
    bool _useHomeBuildingsView = false;
    bool _hideClanButton = false;
    bool _hideRegattaButton = false;
    float _topSpacerFlexibleHeight = 1;
    float _leftButtonsSpacing = 85;
};

// The caves of one island type.
class SettingsRecords::IslandMapCavesContainer {
public:
    IslandMapType Type() const { return _type; }

    const std::vector<std::string>& Caves() const { return _caves; }

    template <class Self = IslandMapCavesContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_caves", &Self::_caves, kAuthored)};
    }

private:
    IslandMapType _type = IslandMapType::None;
    std::vector<std::string> _caves;
};

class SettingsRecords::LevelSettings {
public:
    const std::vector<std::string>& FirstCaves() const { return _firstCaves; }

    const std::vector<std::string>& SimpleCaves() const { return _caves; }

    const std::vector<std::string>& HardCaves() const { return _hardCaves; }

    const std::vector<IslandMapType>& DistantIslandCavesForPortalGate() const {
        return _distantIslandCavesForPortalGate;
    }

    const std::vector<IslandMapCavesContainer>& DistantIslandCaves() const {
        return _distantIslandCaves;
    }

    bool UsePrincessIsland() const { return _usePrincessIsland; }

    const std::string& PrincessIsland() const { return _princessIsland; }

    const std::string& FishingIsland() const { return _fishingIsland; }

    const std::string& HuntIsland() const { return _huntIsland; }

    const std::string& FarmIsland() const { return _farmIsland; }

    const std::string& RaidHub() const { return _raidHub; }

    // While on, a save without a location starts at the first intro level, and enemies of intro
    // scenes take IntroEnemyLevel.
    bool UseIntro() const { return _useIntro; }

    int IntroEnemyLevel() const { return _introEnemyLevel; }

    // Seconds.
    float TeleportDelay() const { return _teleportDelay; }

    const std::vector<LevelCanvasSettings>& LevelCanvasSettingsList() const {
        return _levelCanvasSettings;
    }

    const std::vector<ResourceType>& LevelResources() const { return _levelResources; }

    const std::vector<ResourceType>& SpecialLevelResources() const {
        return _specialLevelResources;
    }

    const std::vector<ResourceType>& UndergroundLevelResources() const {
        return _undergroundLevelResources;
    }

    const std::vector<std::string>& IgnorePositionsForLevels() const {
        return _ignorePositionsForLevels;
    }

    const std::vector<std::string>& IntroLevelSequence() const { return _introLevelSequence; }

    // The portal gate's pool, a new list: the simple caves, then the caves of the island types
    // the gate names or, when it names none and the save found the red portal stone, the hard
    // caves.
    std::vector<std::string> Caves() const;

    // A new list: the simple caves, then every island type's caves.
    std::vector<std::string> AllCaves() const;

    // The princess, fishing, hunt or farm island, or the raid hub.
    bool IsSpecialDistantIsland(std::string_view island) const;

    // The caves of the type's first container; null for None or without one.
    const std::vector<std::string>* GetDistantIslandCaves(IslandMapType type) const;

    // The level's layout, else a new one with the defaults.
    LevelCanvasSettings GetLevelCanvasSettings(std::string_view name) const;

    bool IgnorePositionForLevel(std::string_view level) const;

    // The intro level at the index; "Level" past the end of the sequence.
    std::string GetIntroLevel(int index) const;

    template <class Self = LevelSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_firstCaves", &Self::_firstCaves, kAuthored),
            Field("_caves", &Self::_caves, kAuthored),
            Field("_hardCaves", &Self::_hardCaves, kAuthored),
            Field("_distantIslandCavesForPortalGate", &Self::_distantIslandCavesForPortalGate,
                  kAuthored),
            Field("_distantIslandCaves", &Self::_distantIslandCaves, kAuthored),
            Field("_usePrincessIsland", &Self::_usePrincessIsland, kAuthored),
            Field("_princessIsland", &Self::_princessIsland, kAuthored),
            Field("_fishingIsland", &Self::_fishingIsland, kAuthored),
            Field("_huntIsland", &Self::_huntIsland, kAuthored),
            Field("_farmIsland", &Self::_farmIsland, kAuthored),
            Field("_raidHub", &Self::_raidHub, kAuthored),
            Field("_useIntro", &Self::_useIntro, kAuthored),
            Field("_introEnemyLevel", &Self::_introEnemyLevel, kAuthored),
            Field("_teleportDelay", &Self::_teleportDelay, kAuthored),
            Field("_levelCanvasSettings", &Self::_levelCanvasSettings, kAuthored),
            Field("_levelResources", &Self::_levelResources, kAuthored),
            Field("_specialLevelResources", &Self::_specialLevelResources, kAuthored),
            Field("_undergroundLevelResources", &Self::_undergroundLevelResources, kAuthored),
            Field("_ignorePositionsForLevels", &Self::_ignorePositionsForLevels, kAuthored),
            Field("_introLevelSequence", &Self::_introLevelSequence, kAuthored),
        };
    }

private:
    std::vector<std::string> _firstCaves;
    std::vector<std::string> _caves;
    std::vector<std::string> _hardCaves;
    std::vector<IslandMapType> _distantIslandCavesForPortalGate;
    std::vector<IslandMapCavesContainer> _distantIslandCaves;
    bool _usePrincessIsland = true;
    std::string _princessIsland = "Princess_Island";
    std::string _fishingIsland = "DistantIsland_46_Fishing";
    std::string _huntIsland = "DistantIsland_47_Hunt";
    std::string _farmIsland = "DistantIsland_48_Farm";
    std::string _raidHub = "Hub";
    bool _useIntro = true;
    int _introEnemyLevel = 2;
    float _teleportDelay = 0.5f;
    std::vector<LevelCanvasSettings> _levelCanvasSettings;
    std::vector<ResourceType> _levelResources;
    std::vector<ResourceType> _specialLevelResources;
    std::vector<ResourceType> _undergroundLevelResources;
    std::vector<std::string> _ignorePositionsForLevels;
    std::vector<std::string> _introLevelSequence;
};

// The section's conversions compile once, in level_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::LevelSettings);

}  // namespace Game
