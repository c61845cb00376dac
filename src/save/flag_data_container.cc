/*
 * Converts a flag between its stored text and its six parts, draws random flags and decides which
 * parts a player may use. Text is split at spaces into a list, and the list overload of SetData
 * turns each part into an enum value; ToArray and ToString go the opposite way in the same part
 * order. Random island flags pass the catalogue through the availability checks, which ask the
 * settings whether a part is premium or conditional and the loaded save whether it is unlocked.
 * Clan flags need no save, because they look only at the settings.
 */
#include "save/flag_data_container.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "platform/engine/random.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "save/game_save_data.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "settings/havenloft_settings.h"

namespace Game {

namespace {

// The part's member named by `text` as a decimal number (an optional sign, digits), or the
// member of value 0 when the text is no number or the number names no member.
template <class E>
E ParsePart(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is removed first:
    // "+3" is read as 3.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be consumed: "3x" stops before the end and gives 0, as do an empty
    // text and a number too large for 32 bits.
    if (text.empty() || error != std::errc() || last != end
        || Runtime::FindEnumMember(static_cast<E>(number)) == nullptr) {
        return static_cast<E>(0);
    }
    return static_cast<E>(number);
}

// Writes the decimal text that ParsePart reads. A value that names no member is written unchanged
// but comes back as 0.
template <class E>
std::string NumberText(E value) {
    return std::to_string(static_cast<std::int32_t>(value));
}

// The candidate at a uniformly drawn index; the member of value 0 without candidates.
template <class E>
E Draw(const std::vector<E>& candidates) {
    if (candidates.empty()) {
        return static_cast<E>(0);
    }
    // Relies on Range leaving out its upper bound: three candidates must give index 0, 1 or 2.
    return candidates[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Takes the list by value, so the caller's list changes only when the result is assigned back to
// it. The order of the remaining candidates is kept.
template <class E, class Available>
std::vector<E> Filtered(std::vector<E> candidates, Available available) {
    std::erase_if(candidates, [&](E type) { return !available(type); });
    return candidates;
}

// The types of the catalogue entries that are not premium.
template <class Descriptor>
auto FreeTypes(const std::vector<Descriptor>& descriptors) {
    // front() only names the element type inside decltype and is not executed, so an empty
    // catalogue is fine and gives an empty list.
    std::vector<decltype(descriptors.front().Type())> types;
    for (const Descriptor& descriptor : descriptors) {
        if (!descriptor.IsPremium()) {
            types.push_back(descriptor.Type());
        }
    }
    return types;
}

// The save whose unlocked parts the flag editor offers.
const GameSaveData& LoadedSave() {
    // This local pointer ends with the call, so the returned reference is valid only while another
    // owner keeps the save. Use it within the calling expression, as the checks below do, and
    // don't store it.
    std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    if (save == nullptr) {
        throw Runtime::InvalidOperationException(
            "The flag parts were read before the player save was loaded.");
    }
    return *save;
}

}  // namespace

// Splits without trimming, so an extra space shifts the later parts: "3  1 2 4 5" gives the six
// parts 3, empty, 1, 2, 4, 5, which sets the emblem to 0 and the pattern to 1.
void FlagDataContainer::SetData(std::string_view data) {
    if (data.empty()) {
        SetDefaultFlag();
        return;
    }
    // Every space splits, so neighbouring spaces give empty parts.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t split = data.find(SplitChar); split != std::string_view::npos;
         split = data.find(SplitChar, start)) {
        parts.emplace_back(data.substr(start, split - start));
        start = split + 1;
    }
    // The text after the last space is still outstanding here. With a trailing space it is an
    // empty part, so "1 2 3 4 5 " has six parts and sets the border to 0, where "1 2 3 4 5" leaves
    // it alone.
    parts.emplace_back(data.substr(start));
    SetData(parts);
}

void FlagDataContainer::SetData(std::span<const std::string> data) {
    // Checked before the first assignment, so a short list cannot leave the flag half changed, and
    // the indexes up to 4 below are in range.
    if (data.size() < 5) {
        return;
    }
    _flagColorType = ParsePart<HavenloftColorType>(data[0]);
    _flagEmblemType = ParsePart<HavenloftEmblemType>(data[1]);
    _flagPatternType = ParsePart<HavenloftPatternType>(data[2]);
    _flagPatternColorType = ParsePart<HavenloftColorType>(data[3]);
    _flagEmblemColorType = ParsePart<HavenloftColorType>(data[4]);
    if (data.size() > 5) {
        _flageBorderType = ParsePart<HavenloftBorderType>(data[5]);
    }
}

// No part is ever empty text, so an empty result marks the first part and no separator is put
// before it.
std::string FlagDataContainer::ToString() const {
    std::string text;
    for (const std::string& part : ToArray()) {
        if (!text.empty()) {
            text += SplitChar;
        }
        text += part;
    }
    return text;
}

// The order must match the indexes in SetData, with the pattern colour before the emblem colour;
// swapping two entries would make stored flags read back with exchanged parts.
std::array<std::string, 6> FlagDataContainer::ToArray() const {
    return {NumberText(_flagColorType),       NumberText(_flagEmblemType),
            NumberText(_flagPatternType),     NumberText(_flagPatternColorType),
            NumberText(_flagEmblemColorType), NumberText(_flageBorderType)};
}

// The clan branch ignores allowNotPurchased. The switch has no default, so a value outside both
// cases reaches the throw.
FlagDataContainer FlagDataContainer::GenerateRandom(bool allowNotPurchased,
                                                    HavenloftSettingsDataType dataType) {
    switch (dataType) {
    case HavenloftSettingsDataType::Island:
        return GetRandomIslandFlag(allowNotPurchased, dataType);
    case HavenloftSettingsDataType::Clan:
        return GetRandomClanFlag();
    }
    throw Runtime::ArgumentException("Unknown HavenloftSettingsDataType "
                                     + Runtime::EnumName(dataType));
}

FlagDataContainer FlagDataContainer::GetRandomIslandFlag(bool allowNotPurchased,
                                                         HavenloftSettingsDataType dataType) {
    const GameSettings& settings = GameSettings::Get();
    std::vector<HavenloftColorType> colors = settings.GetAllHavenloftColors();
    std::vector<HavenloftEmblemType> emblems = settings.GetAllHavenloftEmblems();
    std::vector<HavenloftPatternType> patterns = settings.GetAllHavenloftPatterns();
    std::vector<HavenloftBorderType> borders = settings.GetAllHavenloftBorders();
    // Only this filtering may need the loaded save; with allowNotPurchased set, a flag can be
    // drawn before the save exists.
    if (!allowNotPurchased) {
        colors = Filtered(colors, [&](auto type) { return IsColorAvailable(type, dataType); });
        emblems = Filtered(emblems, [&](auto type) { return IsEmblemAvailable(type, dataType); });
        patterns =
            Filtered(patterns, [&](auto type) { return IsPatternAvailable(type, dataType); });
        borders = Filtered(borders, [&](auto type) { return IsBorderAvailable(type, dataType); });
    }
    FlagDataContainer flag;
    // One colour list serves three separate draws, so the flag, emblem and pattern colours can
    // coincide. Each draw with candidates takes a number from the shared generator, so changing
    // the order changes the flag that a given generator state produces.
    flag._flagColorType = Draw(colors);
    flag._flagEmblemType = Draw(emblems);
    flag._flagPatternType = Draw(patterns);
    flag._flagEmblemColorType = Draw(colors);
    flag._flagPatternColorType = Draw(colors);
    flag._flageBorderType = Draw(borders);
    return flag;
}

// Pattern, pattern colour and emblem colour are not drawn and stay Pattern1, Red and White.
// Colours and emblems go through FreeTypes, while borders are used as the clan settings list them.
FlagDataContainer FlagDataContainer::GetRandomClanFlag() {
    const GameSettings& settings = GameSettings::Get();
    std::vector<HavenloftColorType> colors =
        FreeTypes(settings.GetFlagColors(HavenloftSettingsDataType::Clan));
    std::vector<HavenloftEmblemType> emblems =
        FreeTypes(settings.GetFlagEmblems(HavenloftSettingsDataType::Clan));
    std::vector<HavenloftBorderType> borders = settings.ClansSettings().GetAllBorders();
    FlagDataContainer flag;
    flag._flagColorType = Draw(colors);
    flag._flagEmblemType = Draw(emblems);
    flag._flageBorderType = Draw(borders);
    return flag;
}

// The settings are asked first, so a part that is not premium is answered without the save; a
// premium one throws when no save is loaded. The three checks below work the same way.
bool FlagDataContainer::IsColorPurchasable(HavenloftColorType type,
                                           HavenloftSettingsDataType dataType) {
    return GameSettings::Get().IsColorPremium(type, dataType)
           && !LoadedSave().IsPremiumColorUnlocked(type, dataType);
}

bool FlagDataContainer::IsEmblemPurchasable(HavenloftEmblemType type,
                                            HavenloftSettingsDataType dataType) {
    return GameSettings::Get().IsEmblemPremium(type, dataType)
           && !LoadedSave().IsPremiumEmblemUnlocked(type, dataType);
}

bool FlagDataContainer::IsPatternPurchasable(HavenloftPatternType type,
                                             HavenloftSettingsDataType dataType) {
    return GameSettings::Get().IsPatternPremium(type, dataType)
           && !LoadedSave().IsPremiumPatternUnlocked(type, dataType);
}

bool FlagDataContainer::IsBorderPurchasable(HavenloftBorderType type,
                                            HavenloftSettingsDataType dataType) {
    return GameSettings::Get().IsBorderPremium(type, dataType)
           && !LoadedSave().IsPremiumBorderUnlocked(type, dataType);
}

bool FlagDataContainer::IsColorAvailable(HavenloftColorType type,
                                         HavenloftSettingsDataType dataType) {
    return !IsColorPurchasable(type, dataType);
}

// The conditional check comes first and decides alone, whether or not the emblem is premium. For
// emblems, available is therefore not simply the opposite of purchasable: a locked conditional
// emblem that is not premium is neither.
bool FlagDataContainer::IsEmblemAvailable(HavenloftEmblemType type,
                                          HavenloftSettingsDataType dataType) {
    if (GameSettings::Get().IsEmblemConditional(type, dataType)) {
        return LoadedSave().IsConditionalEmblemUnlocked(type, dataType);
    }
    return !IsEmblemPurchasable(type, dataType);
}

bool FlagDataContainer::IsPatternAvailable(HavenloftPatternType type,
                                           HavenloftSettingsDataType dataType) {
    return !IsPatternPurchasable(type, dataType);
}

bool FlagDataContainer::IsBorderAvailable(HavenloftBorderType type,
                                          HavenloftSettingsDataType dataType) {
    return !IsBorderPurchasable(type, dataType);
}

}  // namespace Game
