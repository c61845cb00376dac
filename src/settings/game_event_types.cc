/*
 * Lists the member names of the live-event enumerations, one list for each enumeration that the
 * header marks with RUNTIME_ENUM_MEMBERS_ELSEWHERE.
 */
#include "settings/game_event_types.h"

namespace Game {

// The names repeat the header's enumerators letter for letter, including spellings such as Violete
// and Xmas24Blue, so an enumerator added or renamed there has to change here too. Authored JSON
// refers to members by name, as in "ResourceEmitter", so a rename also affects existing data.
RUNTIME_ENUM_MEMBERS(GameEventScreenType, Full, Short, LeaderChallenge, MiddleSized)
RUNTIME_ENUM_MEMBERS(GameEventScreenSectionType, None, Products, Offers, Pass, Quests, Lottery,
                     MegaPass, Leaderboards, Mine, MinePass, BigOffer)
RUNTIME_ENUM_MEMBERS(ProgressClickBarBehavior, None, FocusEventCharacter, FocusEventBuilding)
RUNTIME_ENUM_MEMBERS(GameEventResourcesHintType, None, DailyMissions, OfferScreen, InfoScreen)
RUNTIME_ENUM_MEMBERS(GameEventFullScreenVFXType, None, Snow, Rain, Leaves, Halloween)
RUNTIME_ENUM_MEMBERS(GameEventResourceSource, None, ResourceEmitter, Resource, SpawnPoint, Enemy,
                     PortTrade, Hunt, DungeonCrate, DungeonChest, EnemyBoss)
RUNTIME_ENUM_MEMBERS(MineMiniGameMode, Normal, Event)
RUNTIME_ENUM_MEMBERS(GameEventPremiumType, None, Premium, MegaPremium, SuperPremium)
RUNTIME_ENUM_MEMBERS(IAPPremiumPassType, None, SinglePass, MegaPass, SuperPass)
RUNTIME_ENUM_MEMBERS(GameEventPassProductColorScheme, Yellow, Green, Blue, LightBlue, Violete,
                     OrangeOutlined, EasterGreen, EasterLightBlue, EasterPink, EasterSpecialReward,
                     SakuraYellow, SakuraViolet, SakuraPink, SakuraLightBlue, HWViolet, HWPink,
                     HWGreen, XMas24Green, XMas24Orange, Xmas24Blue)

}  // namespace Game
