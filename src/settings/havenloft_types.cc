/*
 * Lists the member names of the five flag enums, so that runtime code can work with them by name,
 * as the settings JSON does with "Red" or "Emblem_3". The header announces these lists as defined
 * elsewhere, so a member added to an enum there needs an entry here too. Entries wrapped with
 * kEnumIgnored, such as Count, are enumerators that do not stand for a flag part.
 */
#include "settings/havenloft_types.h"

namespace Game {

// The names carry no numbers; the values come from the enum, here Island 0 and Clan 1. Further
// down, Emblem_0 follows Count because its value is 30.
RUNTIME_ENUM_MEMBERS(HavenloftSettingsDataType, Island, Clan)

RUNTIME_ENUM_MEMBERS(HavenloftColorType, LightBlue, LightPurple, Blue, Orange, Yellow, Black, Red,
                     Pink, LightGreen, Green, Braun, Purple, LightGreen2, LightBlue2, DarkPink,
                     DarkBraun, White, LightPink, LightGray, Gray, Texture1, Texture2, Texture3,
                     Texture4, Texture5, Texture6, Texture7, Texture8, Texture9, Texture10,
                     ClanTexture1, ClanTexture2, ClanTexture3, ClanTexture4, ClanTexture5,
                     ClanTexture6)

RUNTIME_ENUM_MEMBERS(HavenloftEmblemType, Emblem_1, Emblem_2, Emblem_3, Emblem_4, Emblem_5,
                     Emblem_6, Emblem_7, Emblem_8, Emblem_9, Emblem_10, Emblem_11, Emblem_12,
                     Emblem_13, Emblem_14, Emblem_15, Emblem_16, Emblem_17, Emblem_18, Emblem_19,
                     Emblem_20, Emblem_21, Emblem_22, Emblem_23, Emblem_24, Emblem_25, Emblem_26,
                     Emblem_27, Emblem_28, Emblem_29, (Count, Runtime::kEnumIgnored), Emblem_0,
                     Emblem_30, Emblem_31, Emblem_32, Emblem_33, Emblem_34, Emblem_35, Emblem_36,
                     Emblem_37, Emblem_38, Emblem_39, Emblem_40, Emblem_41, Emblem_42, Emblem_43,
                     Emblem_44, Emblem_45, Emblem_46, Halloween_24, Xmas_24, Vday_25, Sakura_25,
                     Halloween_25, Xmas_25, Vday_26, Sakura_26, (None, Runtime::kEnumIgnored))

RUNTIME_ENUM_MEMBERS(HavenloftPatternType, Pattern1, Pattern2, Pattern3, Pattern4, Pattern5,
                     Pattern6, Pattern7, Pattern8, Pattern9, Pattern10,
                     (Count, Runtime::kEnumIgnored), (None, Runtime::kEnumIgnored))

RUNTIME_ENUM_MEMBERS(HavenloftBorderType, Outline0, Outline1, Outline2, Outline3, Outline4,
                     Outline5)

}  // namespace Game
