#pragma once

// The clans section: the clan and chat switches, limits, paging, the creation price, officers'
// permissions, the local cache and resource requests, then the clan flag catalogue (colours,
// emblems, and the borders, each with its background and an optional background over the
// mask). Clan flags have no patterns, premium parts or custom flags. Also the leaderboards'
// shared technical values.

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/enum_traits.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "settings/game_settings_fwd.h"
#include "settings/havenloft_settings.h"

namespace Game {

// The ways into clans the greeting screen offers.
enum class ClansEntryActions : std::int32_t {
    None = 0,
    Create = 1,
    Join = 2,
    Everything = 3,
};
RUNTIME_TYPE_NAME(ClansEntryActions, "Game.ClansSettings.EntryActions");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ClansEntryActions);

// A resource clanmates may request and the most they may ask for, used while the server sent
// no request configuration.
class ResourceRequestLocalData {
public:
    static constexpr const char* TitleProp = "_resourceType";

    ResourceType Type() const { return _resourceType; }

    int MaxAmount() const { return _maxAmount; }

    template <class Self = ResourceRequestLocalData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthoredNotRemote),
                          Field("_maxAmount", &Self::_maxAmount, kAuthoredNotRemote)};
    }

private:
    ResourceType _resourceType = ResourceType::Money;
    int _maxAmount = 0;
};

// One clan border with the background that belongs to it.
class ClanFlagFoundation {
public:
    SettingsRecords::HavenloftBorder Border;
    SettingsRecords::HavenloftBackground Background;
    SettingsRecords::HavenloftBackground MaskBackgroundOverride;

    template <class Self = ClanFlagFoundation>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("Border", &Self::Border, kAuthoredNotRemote),
            Field("Background", &Self::Background, kAuthoredNotRemote),
            Field("MaskBackgroundOverride", &Self::MaskBackgroundOverride, kAuthoredNotRemote)};
    }
};

class ClansSettings {
public:
    using ClanFlagFoundation = Game::ClanFlagFoundation;

    bool IsEnabled() const { return _isEnabled; }

    void SetIsEnabled(bool value) { _isEnabled = value; }

    bool IsChatEnabled() const { return _isChatEnabled; }

    void SetIsChatEnabled(bool value) { _isChatEnabled = value; }

    // The remote-configuration and clan-service names of the two switches.
    void SetEnabled(bool value) { _isEnabled = value; }

    void SetChatEnabled(bool value) { _isChatEnabled = value; }

    const std::string& UnlockMissionId() const { return _unlockMissionId; }

    int MaxPeopleInClan() const { return _maxPeopleInClan; }

    int ElementsPerPage() const { return _elementsPerPage; }

    int ChatMessagesPerPage() const { return _chatMessagesPerPage; }

    float SendMessageCooldown() const { return _sendMessageCooldown; }

    int MaxMessageLength() const { return _maxMessageLength; }

    const ResourceSet& ClanCreationPrice() const { return _clanCreationPrice; }

    bool AllowClansWithoutRequiredLevel() const { return _allowClansWithoutRequiredLevel; }

    Game::ClansEntryActions ClansEntryActions() const { return _entryActions; }

    int NotificationRequestsCooldown() const { return _notificationRequestsCooldown; }

    bool AllowRequiredLevelChange() const { return _allowRequiredLevelChange; }

    // The player levels a clan may require, as selectable steps.
    const std::vector<int>& ClanLevels() const { return _clanLevels; }

    // The level of a step, the step clamped to the list; 0 without levels.
    int GetClanLevel(int step) const {
        return _clanLevels.empty() ? 0
                                   : _clanLevels[static_cast<std::size_t>(std::clamp(
                                       step, 0, static_cast<int>(_clanLevels.size()) - 1))];
    }

    // The step of a level; -1 when the level is not listed.
    int GetClanLevelStep(int level) const {
        auto found = std::find(_clanLevels.begin(), _clanLevels.end(), level);
        return found == _clanLevels.end() ? -1 : static_cast<int>(found - _clanLevels.begin());
    }

    float MinimalLoadingTime() const { return _minimalLoadingTime; }

    bool OfficerCanEditClan() const { return _officerCanEditClan; }

    bool OfficerCanAcceptMembers() const { return _officerCanAcceptMembers; }

    bool OfficerCanKick() const { return _officerCanKick; }

    bool IsCacheEnabled() const { return _isCacheEnabled; }

    int CacheLifetime() const { return _cacheLifetime; }

    bool IsResourcePurchaseAvailable() const { return _isResourcePurchaseAvailable; }

    // Kept for generating the server's configuration; the client does not use it.
    int ResourceRequestCooldown() const { return _resourceRequestCooldown; }

    void SetResourceRequestCooldown(int value) { _resourceRequestCooldown = value; }

    const std::vector<ResourceRequestLocalData>& RequestResourcesData() const {
        return _requestResourcesData;
    }

    void SetResourceRequestData(std::vector<ResourceRequestLocalData> data) {
        _requestResourcesData = std::move(data);
    }

    HavenloftEmblemType DefaultClanFlagEmblemType() const { return _defaultClanFlagEmblemType; }

    HavenloftColorType DefaultClanFlagBackgroundColorType() const {
        return _defaultClanFlagBackgroundColorType;
    }

    // The first clan emblem or colour of the type, else that of the default; null when the
    // catalogue lacks both.
    const SettingsRecords::HavenloftEmblem* GetFlagEmblemOrDefault(HavenloftEmblemType type) const;
    const SettingsRecords::HavenloftColor* GetFlagColorOrDefault(HavenloftColorType type) const;

    // The border or background of the first foundation of that type. Callers pass types from
    // the foundations' own list; another type gives null.
    const SettingsRecords::HavenloftBorder* GetFlagBorderOrDefault(HavenloftBorderType type) const;
    const SettingsRecords::HavenloftBackground*
    GetFlagBackgroundOrDefault(HavenloftBackgroundType type) const;

    const ClanFlagFoundation* GetFlagFoundationForBorder(HavenloftBorderType type) const;

    std::vector<HavenloftColorType> GetAllColorTypes() const;
    std::vector<HavenloftEmblemType> GetAllEmblems() const;
    std::vector<HavenloftBorderType> GetAllBorders() const;

    const std::vector<SettingsRecords::HavenloftColor>& GetColors() const {
        return _havenloftColors;
    }

    const std::vector<SettingsRecords::HavenloftEmblem>& GetEmblems() const {
        return _havenloftEmblems;
    }

    // A new list of the foundations' borders.
    std::vector<SettingsRecords::HavenloftBorder> GetBorders() const;

    template <class Self = ClansSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isEnabled", &Self::_isEnabled, kAuthored),
            Field("_isChatEnabled", &Self::_isChatEnabled, kAuthored),
            Field("_unlockMissionId", &Self::_unlockMissionId, kAuthored),
            Field("_maxPeopleInClan", &Self::_maxPeopleInClan, kAuthored),
            Field("_elementsPerPage", &Self::_elementsPerPage, kAuthored),
            Field("_chatMessagesPerPage", &Self::_chatMessagesPerPage, kAuthored),
            Field("_sendMessageCooldown", &Self::_sendMessageCooldown, kAuthored),
            Field("_maxMessageLength", &Self::_maxMessageLength, kAuthored),
            Field("_clanCreationPrice", &Self::_clanCreationPrice, kAuthored),
            Field("_allowClansWithoutRequiredLevel", &Self::_allowClansWithoutRequiredLevel,
                  kAuthored),
            Field("_entryActions", &Self::_entryActions, kAuthored),
            Field("_notificationRequestsCooldown", &Self::_notificationRequestsCooldown, kAuthored),
            Field("_allowRequiredLevelChange", &Self::_allowRequiredLevelChange, kAuthored),
            Field("_clanLevels", &Self::_clanLevels, kAuthored),
            Field("_minimalLoadingTime", &Self::_minimalLoadingTime, kAuthored),
            Field("_officerCanEditClan", &Self::_officerCanEditClan, kAuthored),
            Field("_officerCanAcceptMembers", &Self::_officerCanAcceptMembers, kAuthored),
            Field("_officerCanKick", &Self::_officerCanKick, kAuthored),
            Field("_isCacheEnabled", &Self::_isCacheEnabled, kAuthored),
            Field("_cacheLifetime", &Self::_cacheLifetime, kAuthored),
            Field("_isResourcePurchaseAvailable", &Self::_isResourcePurchaseAvailable, kAuthored),
            Field("_resourceRequestCooldown", &Self::_resourceRequestCooldown, kAuthoredNotRemote),
            Field("_requestResourcesData", &Self::_requestResourcesData, kAuthoredNotRemote),
            Field("_defaultClanFlagEmblemType", &Self::_defaultClanFlagEmblemType, kAuthored),
            Field("_defaultClanFlagBackgroundColorType", &Self::_defaultClanFlagBackgroundColorType,
                  kAuthored),
            Field("_havenloftColors", &Self::_havenloftColors, kAuthoredNotRemote),
            Field("_havenloftEmblems", &Self::_havenloftEmblems, kAuthoredNotRemote),
            Field("_clanFlagFoundation", &Self::_clanFlagFoundation, kAuthoredNotRemote),
        };
    }

private:
    bool _isEnabled = true;
    bool _isChatEnabled = true;
    std::string _unlockMissionId = "PurchaseHeroTavern_Z3";
    int _maxPeopleInClan = 30;  // 5 to 100; the clanmates list always fetches every member
    int _elementsPerPage = 20;
    int _chatMessagesPerPage = 50;
    float _sendMessageCooldown = 5;
    int _maxMessageLength = 288;
    ResourceSet _clanCreationPrice;
    bool _allowClansWithoutRequiredLevel = true;
    Game::ClansEntryActions _entryActions = Game::ClansEntryActions::Everything;
    int _notificationRequestsCooldown = 300;
    bool _allowRequiredLevelChange = true;
    std::vector<int> _clanLevels{10, 50, 100, 150};
    float _minimalLoadingTime = 0.5f;
    bool _officerCanEditClan = false;
    bool _officerCanAcceptMembers = true;
    bool _officerCanKick = false;
    bool _isCacheEnabled = true;
    int _cacheLifetime = 60;
    bool _isResourcePurchaseAvailable = true;
    int _resourceRequestCooldown = 72000;
    std::vector<ResourceRequestLocalData> _requestResourcesData;
    HavenloftEmblemType _defaultClanFlagEmblemType = HavenloftEmblemType::Emblem_0;
    HavenloftColorType _defaultClanFlagBackgroundColorType = HavenloftColorType::Green;
    std::vector<SettingsRecords::HavenloftColor> _havenloftColors;
    std::vector<SettingsRecords::HavenloftEmblem> _havenloftEmblems;
    std::vector<ClanFlagFoundation> _clanFlagFoundation;
};

// Technical values shared by every leaderboard; each event leaderboard has its own settings
// with its live event.
class LeaderboardsSettings {
public:
    int PageSize() const { return _pageSize; }

    float CacheLifetime() const { return _cacheLifetime; }

    const std::string& RewardsAnalyticsPlacement() const { return _rewardsAnalyticsPlacement; }

    template <class Self = LeaderboardsSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_pageSize", &Self::_pageSize, kAuthored),
            Field("_cacheLifetime", &Self::_cacheLifetime, kAuthored),
            Field("_rewardsAnalyticsPlacement", &Self::_rewardsAnalyticsPlacement, kAuthored)};
    }

private:
    int _pageSize = 100;
    float _cacheLifetime = 360;
    std::string _rewardsAnalyticsPlacement = "leaderboard_reward";
};

// The section's conversions compile in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClansSettings);

}  // namespace Game
