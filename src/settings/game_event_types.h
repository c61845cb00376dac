#pragma once

// The enumerations of live-event settings: main-screen types and sections, drop sources, hint
// types, weather effects, premium tiers and the colour schemes of pass products (those of store
// products are the store's, in store_descriptor.h).

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class GameEventScreenType : std::int32_t {
    Full = 0,
    Short = 1,
    LeaderChallenge = 2,
    MiddleSized = 3,
};
RUNTIME_TYPE_NAME(GameEventScreenType, "Game.GameEventScreenType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameEventScreenType);

// The sections (tabs) of the main event screen.
enum class GameEventScreenSectionType : std::int32_t {
    None = 0,
    Products = 1,
    Offers = 2,
    Pass = 3,
    Quests = 4,
    Lottery = 5,
    MegaPass = 6,
    Leaderboards = 7,
    Mine = 8,
    MinePass = 9,
    BigOffer = 10,
};
RUNTIME_TYPE_NAME(GameEventScreenSectionType, "Game.GameEventScreenSectionType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameEventScreenSectionType);

enum class ProgressClickBarBehavior : std::int32_t {
    None = 0,
    FocusEventCharacter = 1,
    FocusEventBuilding = 2,
};
RUNTIME_TYPE_NAME(ProgressClickBarBehavior, "Game.ProgressClickBarBehavior");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ProgressClickBarBehavior);

enum class GameEventResourcesHintType : std::int32_t {
    None = 0,
    DailyMissions = 1,
    OfferScreen = 2,
    InfoScreen = 3,
};
RUNTIME_TYPE_NAME(GameEventResourcesHintType, "Game.GameEventResourcesHintType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameEventResourcesHintType);

enum class GameEventFullScreenVFXType : std::int32_t {
    None = 0,
    Snow = 1,
    Rain = 2,
    Leaves = 3,
    Halloween = 4,
};
RUNTIME_TYPE_NAME(GameEventFullScreenVFXType, "Game.GameEventFullScreenVFXType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameEventFullScreenVFXType);

// Where in the world an event resource can drop.
enum class GameEventResourceSource : std::int32_t {
    None = 0,
    ResourceEmitter = 1,
    Resource = 2,
    SpawnPoint = 3,
    Enemy = 4,
    PortTrade = 5,
    Hunt = 6,
    DungeonCrate = 7,
    DungeonChest = 8,
    EnemyBoss = 9,
};
RUNTIME_TYPE_NAME(GameEventResourceSource, "Game.GameEventResourceSource");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameEventResourceSource);

enum class MineMiniGameMode : std::int32_t {
    Normal = 0,
    Event = 1,
};
RUNTIME_TYPE_NAME(MineMiniGameMode, "Game.MineMiniGameMode");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MineMiniGameMode);

// The premium tiers of an event, as flags.
enum class GameEventPremiumType : std::int32_t {
    None = 0,
    Premium = 1,
    MegaPremium = 2,
    SuperPremium = 4,
};
RUNTIME_FLAG_ENUM(GameEventPremiumType)
RUNTIME_TYPE_NAME(GameEventPremiumType, "Game.GameEventPremiumType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameEventPremiumType);

// The premium tier one purchase records.
enum class IAPPremiumPassType : std::int32_t {
    None = 0,
    SinglePass = 1,
    MegaPass = 2,
    SuperPass = 3,
};
RUNTIME_TYPE_NAME(IAPPremiumPassType, "Game.IAPPremiumPassType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(IAPPremiumPassType);

enum class GameEventPassProductColorScheme : std::int32_t {
    Yellow,
    Green,
    Blue,
    LightBlue,
    Violete,
    OrangeOutlined,
    EasterGreen,
    EasterLightBlue,
    EasterPink,
    EasterSpecialReward,
    SakuraYellow,
    SakuraViolet,
    SakuraPink,
    SakuraLightBlue,
    HWViolet,
    HWPink,
    HWGreen,
    XMas24Green,
    XMas24Orange,
    Xmas24Blue,
};
RUNTIME_TYPE_NAME(GameEventPassProductColorScheme, "Game.GameEventPassProductColorScheme");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameEventPassProductColorScheme);

}  // namespace Game
