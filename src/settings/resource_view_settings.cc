/*
 * Picks the pictures and texts that show a resource, by linear search through the authored lists
 * of the resource views section. A lookup answers with a pointer into those lists, or null, so a
 * result lasts only as long as the settings lists stay unchanged. Pile pictures go through a
 * stack-icon entry first and fall back to the plain icon. The GameSettings methods in the second
 * half add no logic: they fetch the section and pass the call on.
 */
#include "settings/resource_view_settings.h"

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

// Shared by the icon, pile and description lists, whose entries each offer Type(). The first entry
// wins, so a later duplicate of a resource has no effect.
template <class List>
auto FirstViewOfType(const List& list, ResourceType type) {
    return FirstMatch(list, [type](const auto& entry) { return entry.Type() == type; });
}

}  // namespace

int GameSettings::ResourceStackIcon::GetIconIndex(int stackSize) const {
    const int count = static_cast<int>(_stackInfos.size());
    // A lone entry skips the comparison below: with a single size of 50, piles of 0 and 1000 both
    // get index 0.
    if (count == 1) {
        return 0;
    }
    // Walking down from the end makes the first hit the last entry below the pile, which is the
    // closest size only while the list ascends. The comparison is strict: with 0, 10, 100 a pile
    // of 10 fails against 100 and 10 and stops at index 0.
    for (int index = count - 1; index >= 0; --index) {
        if (_stackInfos[static_cast<std::size_t>(index)].maxStackSize < stackSize) {
            return index;
        }
    }
    // An empty list also ends here, since its loop would start at -1.
    return -1;
}

const SpriteReference* GameSettings::ResourceStackIcon::GetIcon(int stackSize) const {
    const int index = GetIconIndex(stackSize);
    // The sign must be tested before the cast, which would turn -1 into a huge index.
    return index < 0 ? nullptr : &_stackInfos[static_cast<std::size_t>(index)].sprite;
}

const GameSettings::BlueprintIcon*
GameSettings::ResourceViewSettings::GetBlueprintIcon(IconType iconType) const {
    const auto ofKind = [this](IconType kind) {
        return FirstMatch(_blueprintIcons,
                          [kind](const auto& icon) { return icon.Type() == kind; });
    };
    // When Blueprint itself is asked for and absent, the second search repeats the first and also
    // gives null.
    const BlueprintIcon* icon = ofKind(iconType);
    return icon != nullptr ? icon : ofKind(IconType::Blueprint);
}

const SpriteReference*
GameSettings::ResourceViewSettings::GetResourceIcon(ResourceType type) const {
    const SpriteReference* icon = FindResourceIcon(type);
    // The error is logged here and not in FindResourceIcon, so that callers who expect gaps can
    // use the silent lookup.
    if (icon == nullptr) {
        Runtime::Console::LogError("Missing ResourceIcon for resource '"
                                   + std::string(Runtime::EnumName(type)) + "'.");
    }
    return icon;
}

const SpriteReference*
GameSettings::ResourceViewSettings::FindResourceIcon(ResourceType type) const {
    const ResourceIcon* icon = FirstViewOfType(_resourceIcons, type);
    return icon != nullptr ? &icon->Sprite() : nullptr;
}

const SpriteReference*
GameSettings::ResourceViewSettings::GetResourceStackIcon(ResourceType type, int stackSize) const {
    const ResourceStackIcon* stack = FirstViewOfType(_resourceStackIcons, type);
    // Only a missing entry leads to the plain icon, and that path logs an error if the icon is
    // missing too. An entry in which no size fits gives null without a log.
    return stack != nullptr ? stack->GetIcon(stackSize) : GetResourceIcon(type);
}

const GameSettings::ResourceStackIcon*
GameSettings::ResourceViewSettings::GetResourceStackIconInfo(ResourceType type,
                                                             int /*stackSize*/) const {
    return FirstViewOfType(_resourceStackIcons, type);
}

const GameSettings::ResourceDescription*
GameSettings::ResourceViewSettings::GetResourceDescription(ResourceType type) const {
    return FirstViewOfType(_resourceDescriptions, type);
}

// Null means the resource has no description; a description whose key was left blank still gives a
// pointer, to an empty string.
const std::string* GameSettings::ResourceViewSettings::GetResourceNameKey(ResourceType type) const {
    const ResourceDescription* description = GetResourceDescription(type);
    return description == nullptr ? nullptr : &description->NameKey();
}

const std::string*
GameSettings::ResourceViewSettings::GetResourceFirstTimeFoundInfoKey(ResourceType type) const {
    const ResourceDescription* description = GetResourceDescription(type);
    return description == nullptr ? nullptr : &description->FirstTimeFoundInfoKey();
}

bool GameSettings::ResourceViewSettings::IsResourceInFinderBlackList(ResourceType type) const {
    return ListContains(_resourceFinderSettings.FinderBlackList(), type);
}

// The flattening forwarders of GameSettings.

int GameSettings::PreferredResourceScrollSize() const {
    return Dev_GetResourceViewSettings().PreferredResourceScrollSize();
}

const GameSettings::BlueprintIcon* GameSettings::GetBlueprintIcon(IconType iconType) const {
    return Dev_GetResourceViewSettings().GetBlueprintIcon(iconType);
}

const SpriteReference* GameSettings::GetResourceIcon(ResourceType type) const {
    return Dev_GetResourceViewSettings().GetResourceIcon(type);
}

const SpriteReference* GameSettings::FindResourceIcon(ResourceType type) const {
    return Dev_GetResourceViewSettings().FindResourceIcon(type);
}

const SpriteReference* GameSettings::GetResourceStackIcon(ResourceType type, int stackSize) const {
    return Dev_GetResourceViewSettings().GetResourceStackIcon(type, stackSize);
}

const GameSettings::ResourceStackIcon* GameSettings::GetResourceStackIconInfo(ResourceType type,
                                                                              int stackSize) const {
    return Dev_GetResourceViewSettings().GetResourceStackIconInfo(type, stackSize);
}

const GameSettings::ResourceDescription*
GameSettings::GetResourceDescription(ResourceType type) const {
    return Dev_GetResourceViewSettings().GetResourceDescription(type);
}

const std::string* GameSettings::GetResourceNameKey(ResourceType type) const {
    return Dev_GetResourceViewSettings().GetResourceNameKey(type);
}

const std::string* GameSettings::GetResourceFirstTimeFoundInfoKey(ResourceType type) const {
    return Dev_GetResourceViewSettings().GetResourceFirstTimeFoundInfoKey(type);
}

const std::vector<ResourceType>& GameSettings::SpecialResourceList() const {
    return Dev_GetResourceViewSettings().SpecialResourceList();
}

const std::vector<ResourceType>& GameSettings::IslandSpecialResourceList() const {
    return Dev_GetResourceViewSettings().IslandSpecialResourceList();
}

const std::vector<ResourceType>& GameSettings::DungeonSpecialResourceList() const {
    return Dev_GetResourceViewSettings().DungeonSpecialResourceList();
}

const std::vector<ResourceType>& GameSettings::ResourcesOrderList() const {
    return Dev_GetResourceViewSettings().ResourcesOrderList();
}

const std::vector<GameSettings::ResourceAvailabilityCondition>&
GameSettings::ResourceAvailabilityConditions() const {
    return Dev_GetResourceViewSettings().ResourceAvailabilityConditions();
}

bool GameSettings::IsResourceInFinderBlackList(ResourceType type) const {
    return Dev_GetResourceViewSettings().IsResourceInFinderBlackList(type);
}

// Expands the conversions that the header declares as living elsewhere; without this line, code
// that uses them would not link.
RUNTIME_RECORD_CONVERSIONS(GameSettings::ResourceViewSettings)

RUNTIME_ENUM_MEMBERS(IconType, None, Blueprint, ArtifactBlueprint, QuestBlueprint,
                     FarmerHouseBlueprint, EventBlueprint, MineMiniGame)

}  // namespace Game
