/*
 * Looks up game session actions by type, builds the fast travel tutorial's dialog lines and trims
 * the fast travel unlock level. GameSettings forwards its calls to these sections, each fetched
 * through Section() with the field and its name. Missing or blank data gives a default value here:
 * 0, false or an empty string. The record conversions and the member list of GameSessionActionType
 * close the code.
 */
#include "settings/travel_and_social_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

// An action without an entry gets priority 0, so a caller cannot tell it from an entry authored
// with 0.
int GameSettings::GameSessionSettings::GetGameSessionActionPriority(
    GameSessionActionType type) const {
    const GameSessionActionData* action = FirstMatch(
        _gameSessionActionSettings, [type](const auto& entry) { return entry.Type() == type; });
    return action != nullptr ? action->Priority() : 0;
}

// The null test comes first, so an action without an entry counts as not running before gameplay
// and no null pointer is read.
bool GameSettings::GameSessionSettings::IsGameSessionActionBeforeGameplayStarts(
    GameSessionActionType type) const {
    const GameSessionActionData* action = FirstMatch(
        _gameSessionActionSettings, [type](const auto& entry) { return entry.Type() == type; });
    return action != nullptr && action->BeforeGameplayStarts();
}

// Builds a new list at each call, one line per message key in authored order. All lines share the
// tutorial's NPC type and the right-hand orientation, and no keys give an empty list.
std::vector<StartReverieMessage>
GameSettings::FastTravelSettings::TutorialSettings::GetDialogMessages() const {
    std::vector<StartReverieMessage> lines;
    lines.reserve(_messages.size());
    for (const std::string& key : _messages) {
        lines.emplace_back(key, _npcType, ChatMessageOrientation::Right);
    }
    return lines;
}

std::string GameSettings::FastTravelSettings::UnlockLevel() const {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = _unlockLevel.find_first_not_of(kSpace);
    // Empty or all-whitespace text ends here. Without this return, substr would be given npos as
    // its start and throw std::out_of_range.
    if (first == std::string::npos) {
        return {};
    }
    // The length counts both end characters, hence the + 1: for "  12 " first is 2 and the last
    // non-space is 3, so 3 - 2 + 1 = 2 characters, "12". Whitespace inside the text stays.
    return _unlockLevel.substr(first, _unlockLevel.find_last_not_of(kSpace) - first + 1);
}

// The flattening forwarders of GameSettings.

const GameSettings::GameSessionSettings& GameSettings::GetGameSessionSettings() const {
    // The name handed to Section() repeats the field's name, so change both together.
    return Section(_gameSessionSettings, "_gameSessionSettings");
}

bool GameSettings::GameSessionSchedulerEnabled() const {
    return GetGameSessionSettings().GameSessionSchedulerEnabled();
}

int GameSettings::GetGameSessionActionPriority(GameSessionActionType type) const {
    return GetGameSessionSettings().GetGameSessionActionPriority(type);
}

bool GameSettings::IsGameSessionActionBeforeGameplayStarts(GameSessionActionType type) const {
    return GetGameSessionSettings().IsGameSessionActionBeforeGameplayStarts(type);
}

const GameSettings::FastTravelSettings& GameSettings::FastTravelMapSettings() const {
    return Section(_fastTravelSettings, "_fastTravelSettings");
}

int GameSettings::FastTravelResourcesVfxNum() const {
    return FastTravelMapSettings().NumberOfFluingVfxResources();
}

// Returns the trimmed text by value, so the caller owns it; an empty string means the authored
// level is blank.
std::string GameSettings::FastTravelUnlockLevel() const {
    return FastTravelMapSettings().UnlockLevel();
}

int GameSettings::FastTravelPrice() const {
    return FastTravelMapSettings().FastTravelPrice();
}

const GameSettings::SocialSettings& GameSettings::Social() const {
    return Section(_socialSettings, "_socialSettings");
}

const GameSettings::ContentDownloadSettings& GameSettings::GetContentDownloadSettings() const {
    return Section(_contentDownloadSettings, "_contentDownloadSettings");
}

const IntroSettings& GameSettings::GetIntroSettings() const {
    return Section(_introSettings, "_introSettings");
}

// These stand after the accessors but are still needed: a new section defined for this code needs
// its own line here if its header leaves the conversions to be compiled elsewhere.
RUNTIME_RECORD_CONVERSIONS(GameSettings::GameSessionSettings)
RUNTIME_RECORD_CONVERSIONS(GameSettings::FastTravelSettings)
RUNTIME_RECORD_CONVERSIONS(GameSettings::SocialSettings)
RUNTIME_RECORD_CONVERSIONS(GameSettings::ContentDownloadSettings)
RUNTIME_RECORD_CONVERSIONS(IntroSettings)

RUNTIME_ENUM_MEMBERS(GameSessionActionType, ShowGameUpdateInfoScreen, SpecialOfferTraderOffer,
                     ShowSeasonPassScreen, ShowFarmPassScreen, WardrobeShowBuilding,
                     ResourceExchangerCutscene, FocusCameraMission, ShowIapOfferAction,
                     ShowBundleOffer, TryShowVipScreen, ShowAvailableQuests, ShowStoreTicketsScreen,
                     FocusCameraInfo, FocusCameraSimple, GameEventStart, GameEventEnded,
                     ShowFreePaidOffer, ShowRemoteOfferScreen, ShowIslandTravelShip,
                     NewCharacterAppearAction, FocusCameraAction, FastTravelTutorialStartAction,
                     ShowStarterPackScreen, ExclusiveFocusCameraAction, ChestLootScreenAction,
                     QuarryWithTransporterTutorialAction, ShowGameEventScreenAction,
                     OfferWallScreenAction, RegattaStartAction, RegattaEndedAction,
                     ClansScreenOpenAction, ShowAnyScreenAction, ShowSocialSocialPopupAction)

}  // namespace Game
