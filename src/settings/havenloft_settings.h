#pragma once

// The island flag catalogue: the colours, emblems, patterns, borders and backgrounds that the
// part numbers of a saved flag stand for, with the defaults a missing part falls back to, the
// premium parts, emblems listed only under conditions, and the authored flags of single islands.

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/color.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "settings/asset_reference.h"
#include "settings/game_settings_fwd.h"
#include "settings/havenloft_types.h"
#include "settings/scriptable_condition.h"
#include "settings/sprite_reference.h"

namespace Game {

enum class HavenloftBackgroundType : std::int32_t {
    Background0 = 0,
    Background1 = 1,
    Background2 = 2,
    Background3 = 3,
    Background4 = 4,
    Background5 = 5,
};
RUNTIME_TYPE_NAME(HavenloftBackgroundType, "Game.HavenloftBackgroundType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HavenloftBackgroundType);

class SettingsRecords::HavenloftColor {
public:
    HavenloftColorType Type() const { return _type; }

    Engine::Color Color() const { return _color; }

    const SpriteReference& Sprite() const { return _sprite; }

    bool IsPremium() const { return _isPremium; }

    template <class Self = HavenloftColor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                          Field("_color", &Self::_color, kAuthoredNotRemote),
                          Field("_sprite", &Self::_sprite, kAuthoredNotRemote),
                          Field("_isPremium", &Self::_isPremium, kAuthoredNotRemote)};
    }

private:
    HavenloftColorType _type = HavenloftColorType::Blue;
    Engine::Color _color = Engine::Color::White();
    SpriteReference _sprite;
    bool _isPremium = false;
};

class SettingsRecords::HavenloftEmblem {
public:
    HavenloftEmblemType Type() const { return _type; }

    const SpriteReference& View() const { return _view; }

    bool IsPremium() const { return _isPremium; }

    // Listed only while its conditions hold or the save unlocked it.
    bool IsConditional() const { return !_visibilityConditions.empty(); }

    // Without conditions; else unlocked in the save for island flags; else when every
    // condition is resolved and met.
    bool IsVisible() const;

    // Runs the lock action, when there is one (the player tapped the locked emblem).
    void ExecuteLockActionIfAny() const;

    // For the owner of the conditions and actions, which resolves them.
    std::vector<AssetReference<ScriptableCondition>>& EditVisibilityConditions() {
        return _visibilityConditions;
    }

    AssetReference<ScriptableAction>& EditLockAction() { return _lockAction; }

    template <class Self = HavenloftEmblem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_type", &Self::_type, kAuthoredNotRemote),
            Field("_view", &Self::_view, kAuthoredNotRemote),
            Field("_isPremium", &Self::_isPremium, kAuthoredNotRemote),
            Field("_visibilityConditions", &Self::_visibilityConditions, kAuthoredNotRemote),
            Field("_lockAction", &Self::_lockAction, kAuthoredNotRemote)};
    }

private:
    HavenloftEmblemType _type = HavenloftEmblemType::None;
    SpriteReference _view;
    bool _isPremium = false;
    std::vector<AssetReference<ScriptableCondition>> _visibilityConditions;
    AssetReference<ScriptableAction> _lockAction;
};

// A pattern, border or background: its type and its picture. Each type's default is its first
// member, whose value is 0.
template <class PartType>
class HavenloftPartDescriptor {
public:
    PartType Type() const { return _type; }

    const SpriteReference& View() const { return _view; }

    template <class Self = HavenloftPartDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                          Field("_view", &Self::_view, kAuthoredNotRemote)};
    }

private:
    PartType _type{};
    SpriteReference _view;
};

// The authored flag of one island: an emblem and a pattern, each with its mask, and colours.
class SettingsRecords::CustomFlagData {
public:
    const std::string& IslandName() const { return _islandName; }

    const SpriteReference& Emblem() const { return _emblem; }

    const SpriteReference& EmblemMask() const { return _emblemMask; }

    Engine::Color FlagColor() const { return _flagColor; }

    Engine::Color EmplemColor() const { return _emplemColor; }

    Engine::Color PatternColor() const { return _patternColor; }

    const SpriteReference& Pattern() const { return _pattern; }

    const SpriteReference& PatternMask() const { return _patternMask; }

    template <class Self = CustomFlagData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_islandName", &Self::_islandName, kAuthoredNotRemote),
                          Field("_emblem", &Self::_emblem, kAuthoredNotRemote),
                          Field("_emblemMask", &Self::_emblemMask, kAuthoredNotRemote),
                          Field("_flagColor", &Self::_flagColor, kAuthoredNotRemote),
                          Field("_emplemColor", &Self::_emplemColor, kAuthoredNotRemote),
                          Field("_patternColor", &Self::_patternColor, kAuthoredNotRemote),
                          Field("_pattern", &Self::_pattern, kAuthoredNotRemote),
                          Field("_patternMask", &Self::_patternMask, kAuthoredNotRemote)};
    }

private:
    std::string _islandName;
    SpriteReference _emblem;
    SpriteReference _emblemMask;
    Engine::Color _flagColor;
    Engine::Color _emplemColor = Engine::Color::White();
    Engine::Color _patternColor;
    SpriteReference _pattern;
    SpriteReference _patternMask;
};

class SettingsRecords::HavenloftSettings {
public:
    HavenloftColorType DefaultIslandFlagColorType() const { return _defaultIslandFlagColorType; }

    HavenloftEmblemType DefaultIslandFlagEmblemType() const { return _defaultIslandFlagEmblemType; }

    HavenloftColorType DefaultIslandFlagEmblemColorType() const {
        return _defaultIslandFlagEmblemColorType;
    }

    // None draws no pattern.
    HavenloftPatternType DefaultIslandFlagPatternType() const {
        return _defaultIslandFlagPatternType;
    }

    HavenloftColorType DefaultIslandFlagPatternColorType() const {
        return _defaultIslandFlagPatternColorType;
    }

    const std::vector<HavenloftColor>& GetHavenloftColors() const { return _havenloftColors; }

    const std::vector<HavenloftEmblem>& GetHavenloftEmblems() const { return _havenloftEmblems; }

    const std::vector<HavenloftPattern>& GetHavenloftPatterns() const { return _havenloftPatterns; }

    const std::vector<HavenloftBorder>& GetHavenloftBorders() const { return _havenloftBorders; }

    const std::vector<HavenloftBackground>& GetHavenloftBackgrounds() const {
        return _havenloftBackgrounds;
    }

    bool IsHavenloftColorPremium(HavenloftColorType type) const;
    bool IsHavenloftEmblemPremium(HavenloftEmblemType type) const;
    bool IsHavenloftPatternPremium(HavenloftPatternType type) const;
    bool IsHavenloftBorderPremium(HavenloftBorderType type) const;
    bool IsBackgroundPremium(HavenloftBackgroundType type) const;

    // False when the catalogue has no such emblem.
    bool IsHavenloftEmblemConditional(HavenloftEmblemType type) const;

    // The first descriptor of the type, or null.
    const HavenloftEmblem* GetHavenloftEmblem(HavenloftEmblemType type) const;
    const HavenloftPattern* GetHavenloftPattern(HavenloftPatternType type) const;
    const HavenloftColor* GetHavenloftColor(HavenloftColorType type) const;
    const HavenloftBorder* GetHavenloftBorder(HavenloftBorderType type) const;
    const HavenloftBackground* GetHavenloftBackground(HavenloftBackgroundType type) const;

    // The descriptor of the type, else that of the slot's default (null when the catalogue lacks
    // both). A border falls back to Outline0; a background has no fallback.
    const HavenloftEmblem* GetHavenloftEmblemOrDefault(HavenloftEmblemType type) const;
    const HavenloftPattern* GetHavenloftPatternOrDefault(HavenloftPatternType type) const;
    const HavenloftColor* GetHavenloftColorOrDefault(HavenloftColorType type) const;
    const HavenloftColor* GetHavenloftColorOrPatternDefault(HavenloftColorType type) const;
    const HavenloftColor* GetHavenloftColorOrEmblemDefault(HavenloftColorType type) const;
    const HavenloftBorder* GetHavenloftBorderOrDefault(HavenloftBorderType type) const;
    const HavenloftBackground* GetHavenloftBackgroundOrDefault(HavenloftBackgroundType type) const;

    // The catalogue's types in list order, then the premium list of the part; a type in both
    // comes twice.
    std::vector<HavenloftColorType> GetAllHavenloftColors() const;
    std::vector<HavenloftEmblemType> GetAllHavenloftEmblems() const;
    std::vector<HavenloftPatternType> GetAllHavenloftPatterns() const;
    std::vector<HavenloftBorderType> GetAllHavenloftBorders() const;

    // The first custom flag of the island, or null.
    const CustomFlagData* GetCustomDataForLevel(std::string_view islandName) const;

    template <class Self = HavenloftSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_defaultIslandFlagColorType", &Self::_defaultIslandFlagColorType, kAuthored),
            Field("_defaultIslandFlagEmblemType", &Self::_defaultIslandFlagEmblemType, kAuthored),
            Field("_defaultIslandFlagEmblemColorType", &Self::_defaultIslandFlagEmblemColorType,
                  kAuthored),
            Field("_defaultIslandFlagPatternType", &Self::_defaultIslandFlagPatternType, kAuthored),
            Field("_defaultIslandFlagPatternColorType", &Self::_defaultIslandFlagPatternColorType,
                  kAuthored),
            Field("_havenloftColors", &Self::_havenloftColors, kAuthoredNotRemote),
            Field("_havenloftEmblems", &Self::_havenloftEmblems, kAuthoredNotRemote),
            Field("_havenloftPatterns", &Self::_havenloftPatterns, kAuthoredNotRemote),
            Field("_havenloftBorders", &Self::_havenloftBorders, kAuthoredNotRemote),
            Field("_havenloftBackgrounds", &Self::_havenloftBackgrounds, kAuthoredNotRemote),
            Field("_premiumHavenloftColors", &Self::_premiumHavenloftColors, kAuthored),
            Field("_premiumHavenloftEmblems", &Self::_premiumHavenloftEmblems, kAuthored),
            Field("_premiumHavenloftPatterns", &Self::_premiumHavenloftPatterns, kAuthored),
            Field("_premiumHavenloftBorders", &Self::_premiumHavenloftBorders, kAuthored),
            Field("_premiumHavenloftBackgrounds", &Self::_premiumHavenloftBackgrounds, kAuthored),
            Field("_customFlags", &Self::_customFlags, kAuthoredNotRemote),
        };
    }

private:
    HavenloftColorType _defaultIslandFlagColorType = HavenloftColorType::Green;
    HavenloftEmblemType _defaultIslandFlagEmblemType = HavenloftEmblemType::Emblem_0;
    HavenloftColorType _defaultIslandFlagEmblemColorType = HavenloftColorType::White;
    HavenloftPatternType _defaultIslandFlagPatternType = HavenloftPatternType::None;
    HavenloftColorType _defaultIslandFlagPatternColorType = HavenloftColorType::White;
    std::vector<HavenloftColor> _havenloftColors;
    std::vector<HavenloftEmblem> _havenloftEmblems;
    std::vector<HavenloftPattern> _havenloftPatterns;
    std::vector<HavenloftBorder> _havenloftBorders;
    std::vector<HavenloftBackground> _havenloftBackgrounds;
    std::vector<HavenloftColorType> _premiumHavenloftColors;
    std::vector<HavenloftEmblemType> _premiumHavenloftEmblems;
    std::vector<HavenloftPatternType> _premiumHavenloftPatterns;
    std::vector<HavenloftBorderType> _premiumHavenloftBorders;
    std::vector<HavenloftBackgroundType> _premiumHavenloftBackgrounds;
    std::vector<CustomFlagData> _customFlags;
};

// The section's conversions compile once, in havenloft_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::HavenloftSettings);

}  // namespace Game
