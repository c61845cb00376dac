/*
 * Holds authored configuration as plain members with defaults, filled from data by field name and
 * read through const getters. Each record's Fields() pairs the name used in the data with a
 * pointer to the member, and the record code uses that list to reach private members without
 * setters. A value absent from the data leaves the default in place, so the initialisers here are
 * the behaviour of an unconfigured game. The queue's lookups, the tutorial dialog and the trimmed
 * unlock level are computed on each call and defined outside this header. Callers should use those
 * methods rather than read the raw lists or strings behind them.
 */
#pragma once

// Five small sections of the island's periphery: the island action queue (priorities and
// whether an action may run before gameplay starts), fast travel between islands, the social
// pages with their widget, popup and rewards, content downloads paired with missions, and the
// two switches of the game's opening.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/reward_settings.h"
#include "settings/ai_npc_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/not_enough_screen_settings.h"
#include "settings/start_reverie_message.h"

namespace Game {

// The kinds of queued island action.
enum class GameSessionActionType : std::int32_t {
    // Zero is also the kind a GameSessionActionData starts with, so an entry whose data gives no
    // kind counts as this one.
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
// Data gives a kind by its enumerator name, as in "TryShowVipScreen", and the name list is defined
// outside this header. A new enumerator has to be added there too.
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameSessionActionType);

// One row of the action queue's table: a kind with its priority and start flag. Nothing here makes
// the kind unique, so two rows may share one, and GameSessionSettings settles that by list order.
class SettingsRecords::GameSessionActionData {
public:
    // Spells the same name as the first entry of Fields() below; the two strings have to change
    // together.
    static constexpr const char* TitleProp = "_type";

    GameSessionActionType Type() const { return _type; }

    int Priority() const { return _priority; }

    bool BeforeGameplayStarts() const { return _beforeGameplayStarts; }

    // Self is a template parameter so that the member pointers are formed only when the list is
    // asked for. A new member has to be added to this tuple as well, or populating the record will
    // not reach it.
    template <class Self = GameSessionActionData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_priority", &Self::_priority, kAuthored),
                          Field("_beforeGameplayStarts", &Self::_beforeGameplayStarts, kAuthored)};
    }

private:
    // Together these defaults describe an entry with priority 0 that waits for gameplay to start,
    // the same answers the lookups give for a kind without an entry.
    GameSessionActionType _type = GameSessionActionType::ShowGameUpdateInfoScreen;
    int _priority = 0;
    bool _beforeGameplayStarts = false;
};

// Wraps the action table with the queue's on/off switch. The lookups do not consult the switch:
// they answer from the table even when the queue is off.
class SettingsRecords::GameSessionSettings {
public:
    // With the queue off, an added action runs at once.
    bool GameSessionSchedulerEnabled() const { return _gameSessionSheluderEnabled; }

    // Entries stay in authored order, and that order matters. With priorities 4 and then 9 for the
    // same kind, the lookup gives 4, so sorting or merging this list could change results.
    const std::vector<GameSessionActionData>& GameSessionActionSettings() const {
        return _gameSessionActionSettings;
    }

    // The first entry's priority; 0 without an entry of the kind.
    int GetGameSessionActionPriority(GameSessionActionType type) const;

    // The first entry's flag; false without an entry of the kind.
    bool IsGameSessionActionBeforeGameplayStarts(GameSessionActionType type) const;

    template <class Self = GameSessionSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // These strings are the keys looked up in the data, so they must keep the data's exact
        // spelling even where a getter is spelled differently.
        return std::tuple{
            Field("_gameSessionSheluderEnabled", &Self::_gameSessionSheluderEnabled, kAuthored),
            Field("_gameSessionActionSettings", &Self::_gameSessionActionSettings, kAuthored)};
    }

private:
    // On by default: a GameSettings without any data reports the scheduler as enabled.
    bool _gameSessionSheluderEnabled = true;
    std::vector<GameSessionActionData> _gameSessionActionSettings;
};

// Gathers what fast travel needs: the switch, three unlock conditions, the price with its exchange
// rates, and the tutorial and shortage screens. The getters return each value on its own; deciding
// whether travel is unlocked is left to the caller, who has to combine the switch with the
// conditions.
class SettingsRecords::FastTravelSettings {
public:
    // The fast-travel tutorial's dialog.
    class TutorialSettings {
    public:
        AINPCType NpcType() const { return _npcType; }

        // A plain number beside the dialog; GetDialogMessages() does not put it into the messages.
        int TutorialResourceAmount() const { return _tutorialResourceAmount; }

        // A new list with one line per message key, said by the tutorial's character on the
        // right.
        std::vector<StartReverieMessage> GetDialogMessages() const;

        template <class Self = TutorialSettings>
        static constexpr auto Fields() {
            using Runtime::Field;
            // This record is filled as a nested object under "_tutorialSettings", and the
            // character is given by its enumerator name, for example "Settler_01".
            return std::tuple{
                Field("_npcType", &Self::_npcType, kAuthored),
                Field("_messages", &Self::_messages, kAuthored),
                Field("_tutorialResourceAmount", &Self::_tutorialResourceAmount, kAuthored)};
        }

    private:
        // Speaks every line of the dialog unless the data names another character.
        AINPCType _npcType = AINPCType::Princess;
        // Message keys in speaking order. Two keys give two dialog lines, and an empty list gives
        // an empty dialog.
        std::vector<std::string> _messages;
        int _tutorialResourceAmount = 0;
    };

    bool IsEnabled() const { return _isEnabled; }

    // Without surrounding white space.
    std::string UnlockLevel() const;

    // Returned exactly as authored, unlike the level above, so white space around the id in the
    // data would stay in it.
    const std::string& UnlockMissionId() const { return _unlockMissionId; }

    const std::string& UnlockQuestId() const { return _unlockQuestId; }

    int FastTravelPrice() const { return _fastTravelPrice; }

    const std::vector<ResourceItemExchangeRate>& FastTravelExchangeRates() const {
        return _fastTravelExchangeRates;
    }

    int NumberOfFluingVfxResources() const { return _numberOfFluingVfxResources; }

    // A reference into this section, valid as long as the section is. The dialog list built from
    // it is a separate object and may outlive it.
    const TutorialSettings& TutorialSettingsConfig() const { return _tutorialSettings; }

    const BaseNotEnoughScreenSettings& NotEnoughSettings() const { return _notEnoughSettings; }

    bool RecomendInsteadShip() const { return _recomendInsteadShip; }

    template <class Self = FastTravelSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isEnabled", &Self::_isEnabled, kAuthored),
            Field("_unlockLevel", &Self::_unlockLevel, kAuthored),
            Field("_unlockMissionId", &Self::_unlockMissionId, kAuthored),
            Field("_unlockQuestId", &Self::_unlockQuestId, kAuthored),
            Field("_fastTravelPrice", &Self::_fastTravelPrice, kAuthored),
            Field("_fastTravelExchangeRates", &Self::_fastTravelExchangeRates, kAuthored),
            Field("_numberOfFluingVfxResources", &Self::_numberOfFluingVfxResources, kAuthored),
            Field("_tutorialSettings", &Self::_tutorialSettings, kAuthored),
            Field("_notEnoughSettings", &Self::_notEnoughSettings, kAuthored),
            Field("_recomendInsteadShip", &Self::_recomendInsteadShip, kAuthored),
        };
    }

private:
    bool _isEnabled = false;
    // Kept as authored, white space included: " Level \t" is stored whole and becomes "Level" in
    // UnlockLevel(). Compare level names through that method, not through this member.
    std::string _unlockLevel;
    std::string _unlockMissionId;
    std::string _unlockQuestId;
    // Stays 1 when the data has a fast-travel section without a price, because populating touches
    // only the keys that are present.
    int _fastTravelPrice = 1;
    std::vector<ResourceItemExchangeRate> _fastTravelExchangeRates;
    int _numberOfFluingVfxResources = 5;
    TutorialSettings _tutorialSettings;
    BaseNotEnoughScreenSettings _notEnoughSettings;
    bool _recomendInsteadShip = false;
};

// The social pages. Their links are the game's data and empty by default; the front end opens
// a link only when the player presses its button.
class SettingsRecords::SocialSettings {
public:
    // Reports this switch alone. The widget and popup getters below do not take it into account,
    // so a caller that wants them off along with the social pages has to test both.
    bool IsSocialEnabled() const { return _isSocialEnabled; }

    const std::string& FacebookLink() const { return _facebookLink; }

    const std::string& DiscordLink() const { return _discordLink; }

    bool UseWidget() const { return _useWidget; }

    const std::string& WidgetMission() const { return _widgetMission; }

    // Holds any number of missions, whereas the widget has a single one.
    const std::vector<std::string>& AutoShowPopupMissions() const { return _autoShowPopupMissions; }

    bool IsSocialPopupEnabled() const { return _isSocialPopupEnabled; }

    const std::string& RewardPlacement() const { return _rewardPlacement; }

    const RewardSettings& FacebookRewards() const { return _facebookRewards; }

    const RewardSettings& DiscordRewards() const { return _discordRewards; }

    template <class Self = SocialSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The two links and the two reward sets are separate fields, so data may configure one
        // network and leave the other at its defaults.
        return std::tuple{
            Field("_isSocialEnabled", &Self::_isSocialEnabled, kAuthored),
            Field("_facebookLink", &Self::_facebookLink, kAuthored),
            Field("_discordLink", &Self::_discordLink, kAuthored),
            Field("_useWidget", &Self::_useWidget, kAuthored),
            Field("_widgetMission", &Self::_widgetMission, kAuthored),
            Field("_autoShowPopupMissions", &Self::_autoShowPopupMissions, kAuthored),
            Field("_isSocialPopupEnabled", &Self::_isSocialPopupEnabled, kAuthored),
            Field("_rewardPlacement", &Self::_rewardPlacement, kAuthored),
            Field("_facebookRewards", &Self::_facebookRewards, kAuthored),
            Field("_discordRewards", &Self::_discordRewards, kAuthored),
        };
    }

private:
    // Without data the social pages and their popup are on while the widget is off, so turning the
    // widget on takes an authored value.
    bool _isSocialEnabled = true;
    std::string _facebookLink;
    std::string _discordLink;
    bool _useWidget = false;
    std::string _widgetMission = "CompleteCave_1";
    std::vector<std::string> _autoShowPopupMissions;
    bool _isSocialPopupEnabled = true;
    // Has a usable default, so data needs to give a placement only to replace it.
    std::string _rewardPlacement = "social_reward";
    RewardSettings _facebookRewards;
    RewardSettings _discordRewards;
};

// Pairs one downloadable-content key with one mission. To tie a key to several missions, or a
// mission to several keys, the list needs one entry per pair.
class SettingsRecords::ContentDownloadTrigger {
public:
    // A downloadable-content key.
    const std::string& Key() const { return _key; }

    const std::string& Mission() const { return _mission; }

    template <class Self = ContentDownloadTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_key", &Self::_key, kAuthored),
                          Field("_mission", &Self::_mission, kAuthored)};
    }

private:
    std::string _key;
    std::string _mission;
};

class SettingsRecords::ContentDownloadSettings {
public:
    // The list as authored, with no lookup and no removal of duplicates. It is empty by default,
    // so check its size before indexing.
    const std::vector<ContentDownloadTrigger>& GetContentDownloadTriggers() const {
        return _contentDownloadTriggers;
    }

    template <class Self = ContentDownloadSettings>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_contentDownloadTriggers", &Self::_contentDownloadTriggers, kAuthored)};
    }

private:
    std::vector<ContentDownloadTrigger> _contentDownloadTriggers;
};

// Unlike the other sections this is a class of its own, not nested in SettingsRecords. Its two
// switches are independent, so either part of the opening can run without the other.
class IntroSettings {
public:
    // The opening story dialog is shown once.
    bool EnableStartReverie() const { return _enableStartReverie; }

    // The level's intro script and music play while no mission is completed.
    bool EnableStartCutscene() const { return _enableStartCutscene; }

    template <class Self = IntroSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_enableStartReverie", &Self::_enableStartReverie, kAuthored),
                          Field("_enableStartCutscene", &Self::_enableStartCutscene, kAuthored)};
    }

private:
    // Both parts of the opening are off until the data turns them on.
    bool _enableStartReverie = false;
    bool _enableStartCutscene = false;
};

// The sections' conversions compile in the .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::GameSessionSettings);
// Records such as TutorialSettings and ContentDownloadTrigger have no line here; they appear as
// fields inside the sections that are listed.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::FastTravelSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::SocialSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::ContentDownloadSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IntroSettings);

}  // namespace Game
