/*
 * Answers what a flag part type stands for, from two catalogues: the island one in
 * HavenloftSettings and the clan one in ClansSettings. Small templates do the searching and
 * listing, the section methods apply them to their own lists and defaults, and the GameSettings
 * methods at the end choose a section by data type. Lookups scan linearly, take the first match
 * and return null when nothing fits, so callers must check the pointer. A data type that a request
 * does not serve throws instead. Emblems additionally decide their visibility from saved progress
 * and condition assets.
 */
#include "settings/havenloft_settings.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "settings/clans_settings.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/save_queries.h"
#include "settings/scriptable_logic_assets.h"

namespace Game {

using Flags = GameSettings::HavenloftSettings;

namespace {

// With two entries of the same type the earlier one wins, so list order matters to authors.
// Callers get a pointer and must not keep it past a change to the list.
template <class List, class Type>
auto HavenloftFirstOfType(const List& list, Type type) {
    return FirstMatch(list, [type](const auto& entry) { return entry.Type() == type; });
}

// The types of the list, in its order.
template <class List>
auto TypesOf(const List& list) {
    // The front() call sits inside decltype and is never evaluated, so an empty list is fine and
    // yields an empty result.
    std::vector<decltype(list.front().Type())> types;
    for (const auto& entry : list) {
        types.push_back(entry.Type());
    }
    return types;
}

// The types of the catalogue in list order, then the premium list.
template <class List, class Type>
std::vector<Type> TypesThenPremium(const List& catalogue, const std::vector<Type>& premium) {
    std::vector<Type> types = TypesOf(catalogue);
    // Appends without removing duplicates: a catalogue of Blue, Green with a premium list of Green
    // gives Blue, Green, Green.
    types.insert(types.end(), premium.begin(), premium.end());
    return types;
}

// The descriptor of the type, else that of the fallback type.
template <class List, class Type>
auto OrFallback(const List& list, Type type, Type fallback) {
    // The fallback is searched for only after the type itself is missing, and it may be missing as
    // well, in which case the result is null.
    const auto* found = HavenloftFirstOfType(list, type);
    return found != nullptr ? found : HavenloftFirstOfType(list, fallback);
}

}  // namespace

// The checks run from cheap to costly: an emblem without conditions never touches the progress
// query, and an unlocked one never loads a condition asset. An unlock therefore overrides
// conditions that are no longer met.
bool GameSettings::HavenloftEmblem::IsVisible() const {
    if (_visibilityConditions.empty()
        || IIslandProgressQuery::Current().IsConditionalEmblemUnlocked(
            _type, HavenloftSettingsDataType::Island)) {
        return true;
    }
    // Stops at the first condition that fails. With three conditions and the second unmet, the
    // third is neither loaded nor asked.
    return std::all_of(_visibilityConditions.begin(), _visibilityConditions.end(),
                       [](const AssetReference<ScriptableCondition>& condition) {
                           // A name the loader left unresolved is a built-in condition asset.
                           const std::shared_ptr<ScriptableCondition> asset =
                               condition.Asset() ? condition.Asset()
                                                 : LoadScriptableCondition(condition.Name());
                           // A condition that cannot be found counts as unmet, so a bad name keeps
                           // the emblem hidden instead of showing it to everyone.
                           return asset != nullptr && asset->IsMet();
                       });
}

// Does not look at visibility itself; the caller decides that the emblem is locked. The local
// shared_ptr keeps the action alive while it executes.
void GameSettings::HavenloftEmblem::ExecuteLockActionIfAny() const {
    // A name the loader left unresolved is a built-in action asset.
    const std::shared_ptr<ScriptableAction> action =
        _lockAction.Asset() ? _lockAction.Asset() : LoadScriptableAction(_lockAction.Name());
    if (action != nullptr) {
        action->Execute();
    }
}

// Membership of the section's premium list decides, here and in the four methods below. The
// IsPremium() flag of a descriptor is not consulted, so the two can differ if they are authored
// differently.
bool Flags::IsHavenloftColorPremium(HavenloftColorType type) const {
    return ListContains(_premiumHavenloftColors, type);
}

bool Flags::IsHavenloftEmblemPremium(HavenloftEmblemType type) const {
    return ListContains(_premiumHavenloftEmblems, type);
}

bool Flags::IsHavenloftPatternPremium(HavenloftPatternType type) const {
    return ListContains(_premiumHavenloftPatterns, type);
}

bool Flags::IsHavenloftBorderPremium(HavenloftBorderType type) const {
    return ListContains(_premiumHavenloftBorders, type);
}

bool Flags::IsBackgroundPremium(HavenloftBackgroundType type) const {
    return ListContains(_premiumHavenloftBackgrounds, type);
}

bool Flags::IsHavenloftEmblemConditional(HavenloftEmblemType type) const {
    const HavenloftEmblem* emblem = GetHavenloftEmblem(type);
    // An unknown emblem and one without conditions give the same answer; use GetHavenloftEmblem to
    // tell them apart.
    return emblem != nullptr && emblem->IsConditional();
}

const GameSettings::HavenloftEmblem* Flags::GetHavenloftEmblem(HavenloftEmblemType type) const {
    return HavenloftFirstOfType(_havenloftEmblems, type);
}

const GameSettings::HavenloftPattern* Flags::GetHavenloftPattern(HavenloftPatternType type) const {
    return HavenloftFirstOfType(_havenloftPatterns, type);
}

const GameSettings::HavenloftColor* Flags::GetHavenloftColor(HavenloftColorType type) const {
    return HavenloftFirstOfType(_havenloftColors, type);
}

const GameSettings::HavenloftBorder* Flags::GetHavenloftBorder(HavenloftBorderType type) const {
    return HavenloftFirstOfType(_havenloftBorders, type);
}

const GameSettings::HavenloftBackground*
Flags::GetHavenloftBackground(HavenloftBackgroundType type) const {
    return HavenloftFirstOfType(_havenloftBackgrounds, type);
}

const GameSettings::HavenloftEmblem*
Flags::GetHavenloftEmblemOrDefault(HavenloftEmblemType type) const {
    // The default is a member of the section, so it must name an emblem that is in the list for
    // the fallback to find anything.
    return OrFallback(_havenloftEmblems, type, _defaultIslandFlagEmblemType);
}

const GameSettings::HavenloftPattern*
Flags::GetHavenloftPatternOrDefault(HavenloftPatternType type) const {
    return OrFallback(_havenloftPatterns, type, _defaultIslandFlagPatternType);
}

const GameSettings::HavenloftColor*
Flags::GetHavenloftColorOrDefault(HavenloftColorType type) const {
    // This and the next two methods search the same colour list and differ only in the default.
    // With the code defaults, a colour absent from the list becomes Green here, but White for a
    // pattern or an emblem.
    return OrFallback(_havenloftColors, type, _defaultIslandFlagColorType);
}

const GameSettings::HavenloftColor*
Flags::GetHavenloftColorOrPatternDefault(HavenloftColorType type) const {
    return OrFallback(_havenloftColors, type, _defaultIslandFlagPatternColorType);
}

const GameSettings::HavenloftColor*
Flags::GetHavenloftColorOrEmblemDefault(HavenloftColorType type) const {
    return OrFallback(_havenloftColors, type, _defaultIslandFlagEmblemColorType);
}

const GameSettings::HavenloftBorder*
Flags::GetHavenloftBorderOrDefault(HavenloftBorderType type) const {
    // Unlike the other slots, the fallback is fixed in code and not a member of the section, so
    // data cannot change it.
    return OrFallback(_havenloftBorders, type, HavenloftBorderType::Outline0);
}

const GameSettings::HavenloftBackground*
Flags::GetHavenloftBackgroundOrDefault(HavenloftBackgroundType type) const {
    // Despite the suffix this is the plain lookup, so an absent type gives null even when the list
    // holds other backgrounds.
    return GetHavenloftBackground(type);
}

std::vector<HavenloftColorType> Flags::GetAllHavenloftColors() const {
    // A premium type is listed even if the catalogue has no descriptor for it, so looking up a
    // returned type can still give null.
    return TypesThenPremium(_havenloftColors, _premiumHavenloftColors);
}

std::vector<HavenloftEmblemType> Flags::GetAllHavenloftEmblems() const {
    return TypesThenPremium(_havenloftEmblems, _premiumHavenloftEmblems);
}

std::vector<HavenloftPatternType> Flags::GetAllHavenloftPatterns() const {
    return TypesThenPremium(_havenloftPatterns, _premiumHavenloftPatterns);
}

std::vector<HavenloftBorderType> Flags::GetAllHavenloftBorders() const {
    return TypesThenPremium(_havenloftBorders, _premiumHavenloftBorders);
}

const GameSettings::CustomFlagData*
Flags::GetCustomDataForLevel(std::string_view islandName) const {
    // The name must match exactly, including case. The captured view is used only during this
    // call, so the caller's string need not live longer.
    return FirstMatch(_customFlags,
                      [islandName](const auto& flag) { return flag.IslandName() == islandName; });
}

// The clan catalogue.

const GameSettings::HavenloftEmblem*
ClansSettings::GetFlagEmblemOrDefault(HavenloftEmblemType type) const {
    return OrFallback(_havenloftEmblems, type, _defaultClanFlagEmblemType);
}

const GameSettings::HavenloftColor*
ClansSettings::GetFlagColorOrDefault(HavenloftColorType type) const {
    // The one clan default for colours is the background colour's, whichever part of the flag the
    // colour is meant for.
    return OrFallback(_havenloftColors, type, _defaultClanFlagBackgroundColorType);
}

const GameSettings::HavenloftBorder*
ClansSettings::GetFlagBorderOrDefault(HavenloftBorderType type) const {
    // Clan borders have no list of their own; each is half of a foundation that pairs a border
    // with a background. No default is tried, so an unlisted border gives null.
    const ClanFlagFoundation* foundation = GetFlagFoundationForBorder(type);
    return foundation == nullptr ? nullptr : &foundation->Border;
}

const GameSettings::HavenloftBackground*
ClansSettings::GetFlagBackgroundOrDefault(HavenloftBackgroundType type) const {
    const ClanFlagFoundation* foundation = FirstMatch(
        _clanFlagFoundation, [type](const auto& entry) { return entry.Background.Type() == type; });
    // The address points into the foundation entry, so it is valid only as long as that entry
    // stays in place.
    return foundation == nullptr ? nullptr : &foundation->Background;
}

const ClanFlagFoundation*
ClansSettings::GetFlagFoundationForBorder(HavenloftBorderType type) const {
    // If several foundations share a border, the first is returned and the backgrounds of the
    // others cannot be reached this way.
    return FirstMatch(_clanFlagFoundation,
                      [type](const auto& entry) { return entry.Border.Type() == type; });
}

std::vector<HavenloftColorType> ClansSettings::GetAllColorTypes() const {
    // Unlike the island version, no premium list is appended.
    return TypesOf(_havenloftColors);
}

std::vector<HavenloftEmblemType> ClansSettings::GetAllEmblems() const {
    return TypesOf(_havenloftEmblems);
}

std::vector<HavenloftBorderType> ClansSettings::GetAllBorders() const {
    std::vector<HavenloftBorderType> types;
    for (const ClanFlagFoundation& foundation : _clanFlagFoundation) {
        // One entry per foundation in list order, so a border used by two foundations appears
        // twice.
        types.push_back(foundation.Border.Type());
    }
    return types;
}

// Builds a new list of copies, because the borders are scattered over the foundations and there is
// no stored vector to refer to.
std::vector<GameSettings::HavenloftBorder> ClansSettings::GetBorders() const {
    std::vector<GameSettings::HavenloftBorder> borders;
    for (const ClanFlagFoundation& foundation : _clanFlagFoundation) {
        borders.push_back(foundation.Border);
    }
    return borders;
}

// The entry points of GameSettings; `dataType` picks the island or the clan catalogue.

namespace {

// What a catalogue request gets for a data type it does not serve.
[[noreturn]] void FailDataType(HavenloftSettingsDataType dataType, bool islandOnly) {
    // The cast is needed because std::to_string does not accept a scoped enum. For a value of 7
    // the text ends in "Actual value was 7."
    const std::string actual =
        " Actual value was " + std::to_string(static_cast<std::int32_t>(dataType)) + ".";
    throw Runtime::ArgumentOutOfRangeException(
        "dataType", (islandOnly ? std::string("is not supported")
                                : std::string("Specified argument was out of the range "
                                              "of valid values."))
                        + actual);
}

// Runs `island` or `clan` by data type.
template <class Island, class Clan>
decltype(auto) ByDataType(HavenloftSettingsDataType dataType, Island island, Clan clan) {
    switch (dataType) {
    case HavenloftSettingsDataType::Island:
        return island();
    case HavenloftSettingsDataType::Clan:
        return clan();
    }
    // Reached only by a number outside the two enumerators, such as one cast from bad data. Since
    // the call never returns, no return value is needed after it.
    FailDataType(dataType, false);
}

// Island only: a clan request is not supported.
template <class Island>
decltype(auto) IslandOnly(HavenloftSettingsDataType dataType, Island island) {
    // The test comes before the callable runs, and it refuses every value but Island, not just
    // Clan.
    if (dataType != HavenloftSettingsDataType::Island) {
        FailDataType(dataType, true);
    }
    return island();
}

}  // namespace

const std::vector<GameSettings::HavenloftColor>&
GameSettings::GetFlagColors(HavenloftSettingsDataType dataType) const {
    // The explicit reference return types matter: a plain lambda would return a copy of the
    // vector, and this method would then hand out a reference to a destroyed temporary.
    return ByDataType(
        dataType, [this]() -> const auto& { return GetHavenloftSettings().GetHavenloftColors(); },
        [this]() -> const auto& { return ClansSettings().GetColors(); });
}

const std::vector<GameSettings::HavenloftEmblem>&
GameSettings::GetFlagEmblems(HavenloftSettingsDataType dataType) const {
    return ByDataType(
        dataType, [this]() -> const auto& { return GetHavenloftSettings().GetHavenloftEmblems(); },
        [this]() -> const auto& { return ClansSettings().GetEmblems(); });
}

std::vector<GameSettings::HavenloftBorder>
GameSettings::GetBorders(HavenloftSettingsDataType dataType) const {
    // These lambdas leave out the reference type on purpose of matching: the island list is copied
    // so that both branches yield a vector by value, as the clan side has to build its own.
    return ByDataType(
        dataType, [this] { return GetHavenloftSettings().GetHavenloftBorders(); },
        [this] { return ClansSettings().GetBorders(); });
}

const std::vector<GameSettings::HavenloftPattern>&
GameSettings::GetPatterns(HavenloftSettingsDataType dataType) const {
    return IslandOnly(
        dataType, [this]() -> const auto& {
            return GetHavenloftSettings().GetHavenloftPatterns();
        });
}

bool GameSettings::IsColorPremium(HavenloftColorType type,
                                  HavenloftSettingsDataType dataType) const {
    // A clan request throws here rather than answering false, and the same holds for the other
    // premium and conditional queries below. Check the data type before asking.
    return IslandOnly(dataType,
                      [&] { return GetHavenloftSettings().IsHavenloftColorPremium(type); });
}

bool GameSettings::IsEmblemPremium(HavenloftEmblemType type,
                                   HavenloftSettingsDataType dataType) const {
    return IslandOnly(dataType,
                      [&] { return GetHavenloftSettings().IsHavenloftEmblemPremium(type); });
}

bool GameSettings::IsPatternPremium(HavenloftPatternType type,
                                    HavenloftSettingsDataType dataType) const {
    return IslandOnly(dataType,
                      [&] { return GetHavenloftSettings().IsHavenloftPatternPremium(type); });
}

bool GameSettings::IsBorderPremium(HavenloftBorderType type,
                                   HavenloftSettingsDataType dataType) const {
    return IslandOnly(dataType,
                      [&] { return GetHavenloftSettings().IsHavenloftBorderPremium(type); });
}

bool GameSettings::IsEmblemConditional(HavenloftEmblemType type,
                                       HavenloftSettingsDataType dataType) const {
    return IslandOnly(dataType,
                      [&] { return GetHavenloftSettings().IsHavenloftEmblemConditional(type); });
}

const GameSettings::HavenloftEmblem*
GameSettings::GetFlagEmblemOrDefault(HavenloftEmblemType type,
                                     HavenloftSettingsDataType dataType) const {
    // Each catalogue uses its own default, so the same missing emblem type can resolve to
    // different descriptors for an island and a clan.
    return ByDataType(
        dataType, [&] { return GetHavenloftSettings().GetHavenloftEmblemOrDefault(type); },
        [&] { return ClansSettings().GetFlagEmblemOrDefault(type); });
}

const GameSettings::HavenloftColor*
GameSettings::GetHavenloftColorOrDefault(HavenloftColorType type,
                                         HavenloftSettingsDataType dataType) const {
    return ByDataType(
        dataType, [&] { return GetHavenloftSettings().GetHavenloftColorOrDefault(type); },
        [&] { return ClansSettings().GetFlagColorOrDefault(type); });
}

const GameSettings::HavenloftBorder*
GameSettings::GetHavenloftBorderOrDefault(HavenloftBorderType type,
                                          HavenloftSettingsDataType dataType) const {
    // The branches differ for an unlisted border: the island side tries Outline0, the clan side
    // returns null at once.
    return ByDataType(
        dataType, [&] { return GetHavenloftSettings().GetHavenloftBorderOrDefault(type); },
        [&] { return ClansSettings().GetFlagBorderOrDefault(type); });
}

const GameSettings::HavenloftBackground*
GameSettings::GetHavenloftBackgroundOrDefault(HavenloftBackgroundType type,
                                              HavenloftSettingsDataType dataType) const {
    // Neither branch has a fallback, so null is an ordinary result for both data types.
    return ByDataType(
        dataType, [&] { return GetHavenloftSettings().GetHavenloftBackgroundOrDefault(type); },
        [&] { return ClansSettings().GetFlagBackgroundOrDefault(type); });
}

const GameSettings::HavenloftPattern*
GameSettings::GetHavenloftPatternOrDefault(HavenloftPatternType type,
                                           HavenloftSettingsDataType dataType) const {
    return IslandOnly(dataType,
                      [&] { return GetHavenloftSettings().GetHavenloftPatternOrDefault(type); });
}

// Island only.

const GameSettings::HavenloftColor* GameSettings::GetHavenloftColor(HavenloftColorType type) const {
    // Without a data type parameter, this and the methods below read the island catalogue even if
    // the caller is drawing a clan flag.
    return GetHavenloftSettings().GetHavenloftColor(type);
}

const GameSettings::HavenloftColor*
GameSettings::GetHavenloftColorOrPatternDefault(HavenloftColorType type) const {
    return GetHavenloftSettings().GetHavenloftColorOrPatternDefault(type);
}

const GameSettings::HavenloftColor*
GameSettings::GetHavenloftColorOrEmblemDefault(HavenloftColorType type) const {
    return GetHavenloftSettings().GetHavenloftColorOrEmblemDefault(type);
}

std::vector<HavenloftColorType> GameSettings::GetAllHavenloftColors() const {
    return GetHavenloftSettings().GetAllHavenloftColors();
}

std::vector<HavenloftEmblemType> GameSettings::GetAllHavenloftEmblems() const {
    return GetHavenloftSettings().GetAllHavenloftEmblems();
}

std::vector<HavenloftPatternType> GameSettings::GetAllHavenloftPatterns() const {
    return GetHavenloftSettings().GetAllHavenloftPatterns();
}

std::vector<HavenloftBorderType> GameSettings::GetAllHavenloftBorders() const {
    return GetHavenloftSettings().GetAllHavenloftBorders();
}

const GameSettings::CustomFlagData*
GameSettings::GetCustomFlagData(std::string_view levelName) const {
    // Most islands may have no authored flag, so expect null and fall back to the saved parts.
    return GetHavenloftSettings().GetCustomDataForLevel(levelName);
}

HavenloftColorType GameSettings::DefaultIslandFlagColorType() const {
    return GetHavenloftSettings().DefaultIslandFlagColorType();
}

HavenloftEmblemType GameSettings::DefaultIslandFlagEmblemType() const {
    return GetHavenloftSettings().DefaultIslandFlagEmblemType();
}

HavenloftColorType GameSettings::DefaultIslandFlagEmblemColorType() const {
    return GetHavenloftSettings().DefaultIslandFlagEmblemColorType();
}

HavenloftPatternType GameSettings::DefaultIslandFlagPatternType() const {
    return GetHavenloftSettings().DefaultIslandFlagPatternType();
}

HavenloftColorType GameSettings::DefaultIslandFlagPatternColorType() const {
    return GetHavenloftSettings().DefaultIslandFlagPatternColorType();
}

const ClanFlagFoundation*
GameSettings::GetClanFlagFoundationForBorder(HavenloftBorderType type) const {
    // The exception in this last group: it reads the clan section, and returns the whole
    // foundation so that the caller gets the matching background along with the border.
    return ClansSettings().GetFlagFoundationForBorder(type);
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::HavenloftSettings)

RUNTIME_ENUM_MEMBERS(HavenloftBackgroundType, Background0, Background1, Background2, Background3,
                     Background4, Background5)

RUNTIME_ENUM_MEMBERS(HavenloftFlagPartType, None, Color, Emblem, EmblemColor, Pattern, PatternColor,
                     Border)

}  // namespace Game
