#pragma once

// The six-part flag of an island or a clan, as the save stores it, the game compares it and the
// player profile and clan records exchange it: as text, the six numbers colour, emblem, pattern,
// pattern colour, emblem colour and border joined by single spaces.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "settings/havenloft_types.h"

namespace Game {

class FlagDataContainer {
public:
    static constexpr char SplitChar = ' ';

    // A new container: Green, Emblem_0, Pattern1, Red, White, Outline0.
    FlagDataContainer() = default;

    // A new container, then SetData(data).
    explicit FlagDataContainer(std::string_view data) { SetData(data); }

    explicit FlagDataContainer(std::span<const std::string> data) { SetData(data); }

    // An empty text sets the default flag; a text of fewer than five parts changes nothing;
    // otherwise the parts are read as the list form.
    void SetData(std::string_view data);

    // Five or six parts (more are ignored; a fifth-part list keeps the border): each part that is
    // a decimal number naming a member of its type takes it, any other becomes the type's member
    // of value 0. Fewer than five parts change nothing.
    void SetData(std::span<const std::string> data);

    // The default flag differs from a new container in its pattern: None.
    void SetDefaultFlag() { *this = FlagDataContainer{HavenloftPatternType::None}; }

    std::string ToString() const;
    std::array<std::string, 6> ToArray() const;

    bool operator==(const FlagDataContainer&) const = default;

    // A new random flag of the kind `dataType` names: an island flag (`allowNotPurchased` as
    // below) or a clan flag. Throws ArgumentException "Unknown HavenloftSettingsDataType {0}"
    // for any other value.
    [[nodiscard]] static FlagDataContainer GenerateRandom(bool allowNotPurchased,
                                                          HavenloftSettingsDataType dataType);
    // A flag drawn part by part (colour, emblem, pattern, emblem colour, pattern colour, border)
    // from the island catalogues, unless `allowNotPurchased` only from the parts available to the
    // player; a part without candidates is 0.
    static FlagDataContainer GetRandomIslandFlag(bool allowNotPurchased,
                                                 HavenloftSettingsDataType dataType);
    // Colour, emblem and border drawn from the clan catalogues without premium parts; the other
    // parts keep a new container's values.
    static FlagDataContainer GetRandomClanFlag();

    // A premium part the current save has not unlocked.
    static bool IsColorPurchasable(HavenloftColorType type, HavenloftSettingsDataType dataType);
    static bool IsEmblemPurchasable(HavenloftEmblemType type, HavenloftSettingsDataType dataType);
    static bool IsPatternPurchasable(HavenloftPatternType type, HavenloftSettingsDataType dataType);
    static bool IsBorderPurchasable(HavenloftBorderType type, HavenloftSettingsDataType dataType);

    // Not premium, or unlocked by the current save; a conditional emblem only once the save
    // records it unlocked.
    static bool IsColorAvailable(HavenloftColorType type, HavenloftSettingsDataType dataType);
    static bool IsEmblemAvailable(HavenloftEmblemType type, HavenloftSettingsDataType dataType);
    static bool IsPatternAvailable(HavenloftPatternType type, HavenloftSettingsDataType dataType);
    static bool IsBorderAvailable(HavenloftBorderType type, HavenloftSettingsDataType dataType);

    HavenloftColorType FlagColorType() const { return _flagColorType; }

    void SetFlagColorType(HavenloftColorType value) { _flagColorType = value; }

    HavenloftEmblemType FlagEmblemType() const { return _flagEmblemType; }

    void SetFlagEmblemType(HavenloftEmblemType value) { _flagEmblemType = value; }

    HavenloftPatternType FlagPatternType() const { return _flagPatternType; }

    void SetFlagPatternType(HavenloftPatternType value) { _flagPatternType = value; }

    HavenloftColorType FlagPatternColorType() const { return _flagPatternColorType; }

    void SetFlagPatternColorType(HavenloftColorType value) { _flagPatternColorType = value; }

    HavenloftColorType FlagEmblemColorType() const { return _flagEmblemColorType; }

    void SetFlagEmblemColorType(HavenloftColorType value) { _flagEmblemColorType = value; }

    HavenloftBorderType FlagBorderType() const { return _flageBorderType; }

    void SetFlagBorderType(HavenloftBorderType value) { _flageBorderType = value; }

    template <class Self = FlagDataContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_flagColorType", &Self::_flagColorType),
            Field("_flagEmblemType", &Self::_flagEmblemType),
            Field("_flagPatternType", &Self::_flagPatternType),
            Field("_flagPatternColorType", &Self::_flagPatternColorType),
            Field("_flagEmblemColorType", &Self::_flagEmblemColorType),
            Field("_flageBorderType", &Self::_flageBorderType),
        };
    }

private:
    explicit FlagDataContainer(HavenloftPatternType pattern) : _flagPatternType(pattern) {}

    HavenloftColorType _flagColorType = HavenloftColorType::Green;
    HavenloftEmblemType _flagEmblemType = HavenloftEmblemType::Emblem_0;
    HavenloftPatternType _flagPatternType = HavenloftPatternType::Pattern1;
    HavenloftColorType _flagPatternColorType = HavenloftColorType::Red;
    HavenloftColorType _flagEmblemColorType = HavenloftColorType::White;
    HavenloftBorderType _flageBorderType = HavenloftBorderType::Outline0;
};

}  // namespace Game
