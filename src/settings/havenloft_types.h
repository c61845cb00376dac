#pragma once

// The parts of an island or clan flag and the two catalogues they come from. Saved flags, the
// player profile and clan records hold the numbers, so every value is fixed; a few members share
// a value (Pattern10 and Pattern1, Count and Pattern2) and keep it.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"

namespace Game {

// The editor tab of a flag part: a set of bits (the two part colours hold the colour bit).
enum class HavenloftFlagPartType : std::uint8_t {
    None = 0,
    Color = 1,
    Emblem = 2,
    EmblemColor = 3,
    Pattern = 4,
    PatternColor = 5,
    Border = 8,
};
RUNTIME_FLAG_ENUM(HavenloftFlagPartType)
RUNTIME_TYPE_NAME(HavenloftFlagPartType, "Game.HavenloftFlagPartType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HavenloftFlagPartType);

// Which catalogue a flag lookup uses: the island flags or the clan flags.
enum class HavenloftSettingsDataType : std::int32_t {
    Island = 0,
    Clan = 1,
};

enum class HavenloftColorType : std::int32_t {
    LightBlue = 0,
    LightPurple = 1,
    Blue = 2,
    Orange = 3,
    Yellow = 4,
    Black = 5,
    Red = 6,
    Pink = 7,
    LightGreen = 8,
    Green = 9,
    Braun = 10,
    Purple = 11,
    LightGreen2 = 12,
    LightBlue2 = 13,
    DarkPink = 14,
    DarkBraun = 15,
    White = 16,
    LightPink = 17,
    LightGray = 18,
    Gray = 19,
    Texture1 = 20,
    Texture2 = 21,
    Texture3 = 22,
    Texture4 = 23,
    Texture5 = 24,
    Texture6 = 25,
    Texture7 = 26,
    Texture8 = 27,
    Texture9 = 28,
    Texture10 = 29,
    ClanTexture1 = 30,
    ClanTexture2 = 31,
    ClanTexture3 = 32,
    ClanTexture4 = 33,
    ClanTexture5 = 34,
    ClanTexture6 = 35,
};

// Emblem_0 is 30, after the first 29 emblems and Count.
enum class HavenloftEmblemType : std::int32_t {
    Emblem_1 = 0,
    Emblem_2 = 1,
    Emblem_3 = 2,
    Emblem_4 = 3,
    Emblem_5 = 4,
    Emblem_6 = 5,
    Emblem_7 = 6,
    Emblem_8 = 7,
    Emblem_9 = 8,
    Emblem_10 = 9,
    Emblem_11 = 10,
    Emblem_12 = 11,
    Emblem_13 = 12,
    Emblem_14 = 13,
    Emblem_15 = 14,
    Emblem_16 = 15,
    Emblem_17 = 16,
    Emblem_18 = 17,
    Emblem_19 = 18,
    Emblem_20 = 19,
    Emblem_21 = 20,
    Emblem_22 = 21,
    Emblem_23 = 22,
    Emblem_24 = 23,
    Emblem_25 = 24,
    Emblem_26 = 25,
    Emblem_27 = 26,
    Emblem_28 = 27,
    Emblem_29 = 28,
    Count = 29,
    Emblem_0 = 30,
    Emblem_30 = 31,
    Emblem_31 = 32,
    Emblem_32 = 33,
    Emblem_33 = 34,
    Emblem_34 = 35,
    Emblem_35 = 36,
    Emblem_36 = 37,
    Emblem_37 = 38,
    Emblem_38 = 39,
    Emblem_39 = 40,
    Emblem_40 = 41,
    Emblem_41 = 42,
    Emblem_42 = 43,
    Emblem_43 = 44,
    Emblem_44 = 45,
    Emblem_45 = 46,
    Emblem_46 = 47,
    Halloween_24 = 48,
    Xmas_24 = 49,
    Vday_25 = 50,
    Sakura_25 = 51,
    Halloween_25 = 52,
    Xmas_25 = 53,
    Vday_26 = 54,
    Sakura_26 = 55,
    None = -1,
};

// None draws no pattern.
enum class HavenloftPatternType : std::int32_t {
    Pattern1 = 0,
    Pattern2 = 1,
    Pattern3 = 2,
    Pattern4 = 3,
    Pattern5 = 4,
    Pattern6 = 5,
    Pattern7 = 6,
    Pattern8 = 7,
    Pattern9 = 8,
    Pattern10 = 0,
    Count = 1,
    None = -1,
};

enum class HavenloftBorderType : std::int32_t {
    Outline0 = 0,
    Outline1 = 1,
    Outline2 = 2,
    Outline3 = 3,
    Outline4 = 4,
    Outline5 = 5,
};

RUNTIME_TYPE_NAME(HavenloftSettingsDataType, "Game.HavenloftSettingsDataType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HavenloftSettingsDataType);

RUNTIME_TYPE_NAME(HavenloftColorType, "Game.HavenloftColorType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HavenloftColorType);

RUNTIME_TYPE_NAME(HavenloftEmblemType, "Game.HavenloftEmblemType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HavenloftEmblemType);

RUNTIME_TYPE_NAME(HavenloftPatternType, "Game.HavenloftPatternType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HavenloftPatternType);

RUNTIME_TYPE_NAME(HavenloftBorderType, "Game.HavenloftBorderType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HavenloftBorderType);

}  // namespace Game
