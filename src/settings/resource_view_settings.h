#pragma once

// The resource views section: how each resource is shown (icons, pile icons, blueprint icons,
// name and first-find texts), the special and display-order lists, the mission from which a
// resource is available, and the resources the inventory's finder never offers. The picture
// lists are view data that remote configuration never writes.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/sprite_reference.h"

namespace Game {

// The kinds of blueprint picture.
enum class IconType : std::int32_t {
    None = 0,
    Blueprint = 1,
    ArtifactBlueprint = 2,
    QuestBlueprint = 3,
    FarmerHouseBlueprint = 4,
    EventBlueprint = 5,
    MineMiniGame = 6,
};
RUNTIME_TYPE_NAME(IconType, "Game.IconType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(IconType);

class SettingsRecords::ResourceIcon {
public:
    ResourceType Type() const { return _type; }

    const SpriteReference& Sprite() const { return _sprite; }

    void Dev_SetType(ResourceType type) { _type = type; }

    void Dev_SetSprite(SpriteReference sprite) { _sprite = std::move(sprite); }

    template <class Self = ResourceIcon>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                          Field("_sprite", &Self::_sprite, kAuthoredNotRemote)};
    }

private:
    ResourceType _type = ResourceType::Money;
    SpriteReference _sprite;
};

class SettingsRecords::ResourceDescription {
public:
    ResourceType Type() const { return _type; }

    // Localization keys of the name and of the text shown when the resource is first found.
    const std::string& NameKey() const { return _nameKey; }

    const std::string& FirstTimeFoundInfoKey() const { return _firstTimeFoundInfoKey; }

    template <class Self = ResourceDescription>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_type", &Self::_type, kAuthoredNotRemote),
            Field("_nameKey", &Self::_nameKey, kAuthoredNotRemote),
            Field("_firstTimeFoundInfoKey", &Self::_firstTimeFoundInfoKey, kAuthoredNotRemote)};
    }

private:
    ResourceType _type = ResourceType::Money;
    std::string _nameKey;
    std::string _firstTimeFoundInfoKey;
};

// Pictures of a pile that change with its size, in ascending order of their sizes as authored.
class SettingsRecords::ResourceStackIcon {
public:
    struct StackInfo {
        SpriteReference sprite;
        int maxStackSize = 0;

        template <class Self = StackInfo>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("sprite", &Self::sprite, kAuthoredNotRemote),
                              Field("maxStackSize", &Self::maxStackSize, kAuthoredNotRemote)};
        }
    };

    ResourceType Type() const { return _type; }

    const std::vector<StackInfo>& StackInfos() const { return _stackInfos; }

    // A single entry serves every size. Otherwise the last entry whose size is below the pile's
    // (so 0, 10, 100 give a pile of 1 the first picture and 11 the second); -1 when every entry
    // is at least the pile's size, or there is none.
    int GetIconIndex(int stackSize) const;

    // The sprite at GetIconIndex, or null.
    const SpriteReference* GetIcon(int stackSize) const;

    template <class Self = ResourceStackIcon>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                          Field("_stackInfos", &Self::_stackInfos, kAuthoredNotRemote)};
    }

private:
    ResourceType _type = ResourceType::Money;
    std::vector<StackInfo> _stackInfos;
};

class SettingsRecords::BlueprintIcon {
public:
    IconType Type() const { return _type; }

    const SpriteReference& Sprite() const { return _sprite; }

    // The stored bytes, each divided by 255.
    Engine::Color Background() const { return Engine::Color::From(_background); }

    void Dev_SetType(IconType type) { _type = type; }

    void Dev_SetSprite(SpriteReference sprite) { _sprite = std::move(sprite); }

    void Dev_SetBackground(Engine::Color32 background) { _background = background; }

    template <class Self = BlueprintIcon>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                          Field("_sprite", &Self::_sprite, kAuthoredNotRemote),
                          Field("_background", &Self::_background, kAuthoredNotRemote)};
    }

private:
    IconType _type = IconType::None;
    SpriteReference _sprite;
    Engine::Color32 _background;
};

// A resource and the mission from which it is available.
class SettingsRecords::ResourceAvailabilityCondition {
public:
    ResourceType Type() const { return _resourceType; }

    const std::string& Mission() const { return _mission; }

    template <class Self = ResourceAvailabilityCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_mission", &Self::_mission, kAuthored)};
    }

private:
    ResourceType _resourceType = ResourceType::Money;
    std::string _mission;
};

class SettingsRecords::InventoryResourceFinderSettings {
public:
    // Resources the inventory's resource finder never offers.
    const std::vector<ResourceType>& FinderBlackList() const { return _finderBlackList; }

    template <class Self = InventoryResourceFinderSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_finderBlackList", &Self::_finderBlackList, kAuthored)};
    }

private:
    std::vector<ResourceType> _finderBlackList;
};

class SettingsRecords::ResourceViewSettings {
public:
    // Preferred number of cells in a scrolling resource list.
    int PreferredResourceScrollSize() const { return _preferredResourceScrollSize; }

    const std::vector<ResourceType>& SpecialResourceList() const { return _specialResourceList; }

    const std::vector<ResourceType>& IslandSpecialResourceList() const {
        return _islandSpecialResourceList;
    }

    const std::vector<ResourceType>& DungeonSpecialResourceList() const {
        return _dungeonSpecialResourceList;
    }

    const std::vector<ResourceType>& ResourcesOrderList() const { return _resourcesOrderList; }

    const std::vector<ResourceAvailabilityCondition>& ResourceAvailabilityConditions() const {
        return _resourceAvailabilityConditions;
    }

    const std::vector<ResourceIcon>& ResourceIcons() const { return _resourceIcons; }

    const std::vector<ResourceDescription>& ResourceDescriptions() const {
        return _resourceDescriptions;
    }

    const std::vector<ResourceStackIcon>& ResourceStackIcons() const { return _resourceStackIcons; }

    const std::vector<BlueprintIcon>& BlueprintIcons() const { return _blueprintIcons; }

    // The first icon of that kind, else the first Blueprint icon, else null.
    const BlueprintIcon* GetBlueprintIcon(IconType iconType) const;

    // The sprite of the first icon of the resource; without one, logs an error and gives null.
    const SpriteReference* GetResourceIcon(ResourceType type) const;
    // The same for a resource that may have none: null without a word.
    [[nodiscard]] const SpriteReference* FindResourceIcon(ResourceType type) const;

    // The pile picture of the resource's first stack-icon entry (null when no size fits); the
    // resource's icon when it has no entry.
    const SpriteReference* GetResourceStackIcon(ResourceType type, int stackSize) const;

    // The first stack-icon entry of the resource, or null; the size does not matter.
    const ResourceStackIcon* GetResourceStackIconInfo(ResourceType type, int stackSize) const;

    const ResourceDescription* GetResourceDescription(ResourceType type) const;

    // The keys of the resource's description; null without one.
    const std::string* GetResourceNameKey(ResourceType type) const;
    const std::string* GetResourceFirstTimeFoundInfoKey(ResourceType type) const;

    bool IsResourceInFinderBlackList(ResourceType type) const;

    // Tools that read and rewrite the picture lists.
    std::vector<ResourceIcon>& Dev_GetResourceIcons() { return _resourceIcons; }

    std::vector<BlueprintIcon>& Dev_GetBlueprintIcons() { return _blueprintIcons; }

    template <class Self = ResourceViewSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_preferredResourceScrollSize", &Self::_preferredResourceScrollSize, kAuthored),
            Field("_blueprintIcons", &Self::_blueprintIcons, kAuthoredNotRemote),
            Field("_resourceIcons", &Self::_resourceIcons, kAuthoredNotRemote),
            Field("_resourceDescriptions", &Self::_resourceDescriptions, kAuthoredNotRemote),
            Field("_resourceStackIcons", &Self::_resourceStackIcons, kAuthoredNotRemote),
            Field("_specialResourceList", &Self::_specialResourceList, kAuthored),
            Field("_islandSpecialResourceList", &Self::_islandSpecialResourceList, kAuthored),
            Field("_dungeonSpecialResourceList", &Self::_dungeonSpecialResourceList, kAuthored),
            Field("_resourcesOrderList", &Self::_resourcesOrderList, kAuthored),
            Field("_resourceAvailabilityConditions", &Self::_resourceAvailabilityConditions,
                  kAuthored),
            Field("_resourceFinderSettings", &Self::_resourceFinderSettings, kAuthored),
        };
    }

private:
    int _preferredResourceScrollSize = 9;
    std::vector<BlueprintIcon> _blueprintIcons;
    std::vector<ResourceIcon> _resourceIcons;
    std::vector<ResourceDescription> _resourceDescriptions;
    std::vector<ResourceStackIcon> _resourceStackIcons;
    std::vector<ResourceType> _specialResourceList;
    std::vector<ResourceType> _islandSpecialResourceList;
    std::vector<ResourceType> _dungeonSpecialResourceList;
    std::vector<ResourceType> _resourcesOrderList;
    std::vector<ResourceAvailabilityCondition> _resourceAvailabilityConditions;
    InventoryResourceFinderSettings _resourceFinderSettings;
};

// The section's conversions compile once, in resource_view_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::ResourceViewSettings);

}  // namespace Game
