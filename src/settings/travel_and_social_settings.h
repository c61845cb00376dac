#pragma once

// Five small sections of the island's periphery: the island action queue (priorities and
// whether an action may run before gameplay starts), fast travel between islands, the social
// pages with their widget, popup and rewards, content downloads paired with missions, and the
// two switches of the game's opening.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/enum_traits.h"
#include "resources/reward_settings.h"
#include "settings/ai_npc_type.h"
#include "settings/game_settings.h"
#include "settings/not_enough_screen_settings.h"
#include "settings/start_reverie_message.h"

namespace Game {

// The kinds of queued island action.
enum class GameSessionActionType : std::int32_t {
    ShowGameUpdateInfoScreen = 0,
    SpecialOfferTraderOffer = 1,
    ShowSeasonPassScreen = 2,
    ShowFarmPassScreen = 3,
    WardrobeShowBuilding = 4,
    ResourceExchangerCutscene = 5,
    FocusCameraMission = 6,
    ShowIapOfferAction = 7,
    ShowBundleOffer = 8,
    TryShowVipScreen = 9,
    ShowAvailableQuests = 10,
    ShowStoreTicketsScreen = 11,
    FocusCameraInfo = 12,
    FocusCameraSimple = 13,
    GameEventStart = 14,
    GameEventEnded = 15,
    ShowFreePaidOffer = 16,
    ShowRemoteOfferScreen = 17,
    ShowIslandTravelShip = 18,
    NewCharacterAppearAction = 19,
    FocusCameraAction = 20,
    FastTravelTutorialStartAction = 21,
    ShowStarterPackScreen = 22,
    ExclusiveFocusCameraAction = 23,
    ChestLootScreenAction = 24,
    QuarryWithTransporterTutorialAction = 25,
    ShowGameEventScreenAction = 26,
    OfferWallScreenAction = 27,
    RegattaStartAction = 28,
    RegattaEndedAction = 29,
    ClansScreenOpenAction = 30,
    ShowAnyScreenAction = 31,
    ShowSocialSocialPopupAction = 32,
};
RUNTIME_TYPE_NAME(GameSessionActionType, "Game.GameSessionActionType");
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

class GameSettings::GameSessionActionData {
public:
    static constexpr const char* TitleProp = "_type";

    GameSessionActionType Type() const { return _type; }

    int Priority() const { return _priority; }

    bool BeforeGameplayStarts() const { return _beforeGameplayStarts; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = GameSessionActionData;
        return std::tuple{Field("_type", &T::_type, kAuthored),
                          Field("_priority", &T::_priority, kAuthored),
                          Field("_beforeGameplayStarts", &T::_beforeGameplayStarts, kAuthored)};
    }

private:
    GameSessionActionType _type = GameSessionActionType::ShowGameUpdateInfoScreen;
    int _priority = 0;
    bool _beforeGameplayStarts = false;
};

class GameSettings::GameSessionSettings {
public:
    // With the queue off, an added action runs at once.
    bool GameSessionSchedulerEnabled() const { return _gameSessionSheluderEnabled; }

    const std::vector<GameSessionActionData>& GameSessionActionSettings() const {
        return _gameSessionActionSettings;
    }

    // The first entry's priority; 0 without an entry of the kind.
    int GetGameSessionActionPriority(GameSessionActionType type) const;

    // The first entry's flag; false without an entry of the kind.
    bool IsGameSessionActionBeforeGameplayStarts(GameSessionActionType type) const;

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = GameSessionSettings;
        return std::tuple{
            Field("_gameSessionSheluderEnabled", &T::_gameSessionSheluderEnabled, kAuthored),
            Field("_gameSessionActionSettings", &T::_gameSessionActionSettings, kAuthored)};
    }

private:
    bool _gameSessionSheluderEnabled = true;
    std::vector<GameSessionActionData> _gameSessionActionSettings;
};

class GameSettings::FastTravelSettings {
public:
    // The fast-travel tutorial's dialog.
    class TutorialSettings {
    public:
        AINPCType NpcType() const { return _npcType; }

        int TutorialResourceAmount() const { return _tutorialResourceAmount; }

        // A new list with one line per message key, said by the tutorial's character on the
        // right.
        std::vector<StartReverieMessage> GetDialogMessages() const;

        static constexpr auto Fields() {
            using Runtime::Field;
            using T = TutorialSettings;
            return std::tuple{
                Field("_npcType", &T::_npcType, kAuthored),
                Field("_messages", &T::_messages, kAuthored),
                Field("_tutorialResourceAmount", &T::_tutorialResourceAmount, kAuthored)};
        }

    private:
        AINPCType _npcType = AINPCType::Princess;
        std::vector<std::string> _messages;
        int _tutorialResourceAmount = 0;
    };

    bool IsEnabled() const { return _isEnabled; }

    // Without surrounding white space.
    std::string UnlockLevel() const;

    const std::string& UnlockMissionId() const { return _unlockMissionId; }

    const std::string& UnlockQuestId() const { return _unlockQuestId; }

    int FastTravelPrice() const { return _fastTravelPrice; }

    const std::vector<ResourceItemExchangeRate>& FastTravelExchangeRates() const {
        return _fastTravelExchangeRates;
    }

    int NumberOfFluingVfxResources() const { return _numberOfFluingVfxResources; }

    const TutorialSettings& TutorialSettingsConfig() const { return _tutorialSettings; }

    const BaseNotEnoughScreenSettings& NotEnoughSettings() const { return _notEnoughSettings; }

    bool RecomendInsteadShip() const { return _recomendInsteadShip; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = FastTravelSettings;
        return std::tuple{
            Field("_isEnabled", &T::_isEnabled, kAuthored),
            Field("_unlockLevel", &T::_unlockLevel, kAuthored),
            Field("_unlockMissionId", &T::_unlockMissionId, kAuthored),
            Field("_unlockQuestId", &T::_unlockQuestId, kAuthored),
            Field("_fastTravelPrice", &T::_fastTravelPrice, kAuthored),
            Field("_fastTravelExchangeRates", &T::_fastTravelExchangeRates, kAuthored),
            Field("_numberOfFluingVfxResources", &T::_numberOfFluingVfxResources, kAuthored),
            Field("_tutorialSettings", &T::_tutorialSettings, kAuthored),
            Field("_notEnoughSettings", &T::_notEnoughSettings, kAuthored),
            Field("_recomendInsteadShip", &T::_recomendInsteadShip, kAuthored),
        };
    }

private:
    bool _isEnabled = false;
    std::string _unlockLevel;
    std::string _unlockMissionId;
    std::string _unlockQuestId;
    int _fastTravelPrice = 1;
    std::vector<ResourceItemExchangeRate> _fastTravelExchangeRates;
    int _numberOfFluingVfxResources = 5;
    TutorialSettings _tutorialSettings;
    BaseNotEnoughScreenSettings _notEnoughSettings;
    bool _recomendInsteadShip = false;
};

// The social pages. Their links are the game's data and empty by default; the front end opens
// a link only when the player presses its button.
class GameSettings::SocialSettings {
public:
    bool IsSocialEnabled() const { return _isSocialEnabled; }

    const std::string& FacebookLink() const { return _facebookLink; }

    const std::string& DiscordLink() const { return _discordLink; }

    bool UseWidget() const { return _useWidget; }

    const std::string& WidgetMission() const { return _widgetMission; }

    const std::vector<std::string>& AutoShowPopupMissions() const { return _autoShowPopupMissions; }

    bool IsSocialPopupEnabled() const { return _isSocialPopupEnabled; }

    const std::string& RewardPlacement() const { return _rewardPlacement; }

    const RewardSettings& FacebookRewards() const { return _facebookRewards; }

    const RewardSettings& DiscordRewards() const { return _discordRewards; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = SocialSettings;
        return std::tuple{
            Field("_isSocialEnabled", &T::_isSocialEnabled, kAuthored),
            Field("_facebookLink", &T::_facebookLink, kAuthored),
            Field("_discordLink", &T::_discordLink, kAuthored),
            Field("_useWidget", &T::_useWidget, kAuthored),
            Field("_widgetMission", &T::_widgetMission, kAuthored),
            Field("_autoShowPopupMissions", &T::_autoShowPopupMissions, kAuthored),
            Field("_isSocialPopupEnabled", &T::_isSocialPopupEnabled, kAuthored),
            Field("_rewardPlacement", &T::_rewardPlacement, kAuthored),
            Field("_facebookRewards", &T::_facebookRewards, kAuthored),
            Field("_discordRewards", &T::_discordRewards, kAuthored),
        };
    }

private:
    bool _isSocialEnabled = true;
    std::string _facebookLink;
    std::string _discordLink;
    bool _useWidget = false;
    std::string _widgetMission = "CompleteCave_1";
    std::vector<std::string> _autoShowPopupMissions;
    bool _isSocialPopupEnabled = true;
    std::string _rewardPlacement = "social_reward";
    RewardSettings _facebookRewards;
    RewardSettings _discordRewards;
};

class GameSettings::ContentDownloadTrigger {
public:
    // A downloadable-content key.
    const std::string& Key() const { return _key; }

    const std::string& Mission() const { return _mission; }

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_key", &ContentDownloadTrigger::_key, kAuthored),
                          Field("_mission", &ContentDownloadTrigger::_mission, kAuthored)};
    }

private:
    std::string _key;
    std::string _mission;
};

class GameSettings::ContentDownloadSettings {
public:
    const std::vector<ContentDownloadTrigger>& GetContentDownloadTriggers() const {
        return _contentDownloadTriggers;
    }

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_contentDownloadTriggers",
                                         &ContentDownloadSettings::_contentDownloadTriggers,
                                         kAuthored)};
    }

private:
    std::vector<ContentDownloadTrigger> _contentDownloadTriggers;
};

class IntroSettings {
public:
    // The opening story dialog is shown once.
    bool EnableStartReverie() const { return _enableStartReverie; }

    // The level's intro script and music play while no mission is completed.
    bool EnableStartCutscene() const { return _enableStartCutscene; }

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_enableStartReverie", &IntroSettings::_enableStartReverie, kAuthored),
            Field("_enableStartCutscene", &IntroSettings::_enableStartCutscene, kAuthored)};
    }

private:
    bool _enableStartReverie = false;
    bool _enableStartCutscene = false;
};

// The sections' conversions compile in the .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameSettings::GameSessionSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameSettings::FastTravelSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameSettings::SocialSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameSettings::ContentDownloadSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IntroSettings);

}  // namespace Game
