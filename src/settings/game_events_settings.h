#pragma once

// The events section of the game settings: the master switch, every configured live event, the
// remote overrides of their calendars and premium tiers, the colour tables of event products,
// and the premium icons.
//
// The look-ups by id take the first event of an id (a later duplicate is reported by
// CollectDataProblems and never used) and are rebuilt whenever the overrides are applied, which
// the start-up does after each application of the remote configuration, so events that a remote
// block replaced are the ones found.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/engine/color.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/reward_settings.h"
#include "settings/certain_date_time.h"
#include "settings/game_event_settings.h"
#include "settings/game_event_types.h"
#include "settings/lazy_first_match_index.h"
#include "settings/sprite_reference.h"

namespace Game {

// A remote change of one event: its anchor date, end offset and premium tiers; an absent part
// restores the event's own value.
class GameEventSettingsOverride {
public:
    const std::string& Id() const { return _id; }

    const std::optional<CertainDateTime>& EventDateTime() const { return _eventDateTime; }

    const std::optional<CertainDateTime>& EndEventOffsetDateTime() const {
        return _endEventOffsetDateTime;
    }

    const std::optional<std::vector<GameEventPremiumTier>>& Tiers() const { return _tiers; }

    template <class Self = GameEventSettingsOverride>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_id", &Self::_id, kAuthored),
            Field("_eventDateTime", &Self::_eventDateTime, kAuthored),
            Field("_endEventOffsetDateTime", &Self::_endEventOffsetDateTime, kAuthored),
            Field("_tiers", &Self::_tiers, kAuthored)};
    }

private:
    std::string _id;
    std::optional<CertainDateTime> _eventDateTime;
    std::optional<CertainDateTime> _endEventOffsetDateTime;
    std::optional<std::vector<GameEventPremiumTier>> _tiers;
};

// The colours of one store product card.
struct GameEventProductColorSchemeData {
    GameEventProductColorScheme _colorScheme = GameEventProductColorScheme::Purple;
    Engine::Color _outlineColor{44.0f / 255, 23.0f / 255, 68.0f / 255, 1};
    Engine::Color _sideColor;
    Engine::Color _backColor;
    Engine::Color _bottomColor;
    Engine::Color _topColor;
    Engine::Color _shineColor;
    Engine::Color _nameColor;
    Engine::Color _rewardContent;
    Engine::Color _rewardOutline;
    Engine::Color _backgroundDecorColor;
    Engine::Color _backgroundDecorColorLight;
    Engine::Color _lightSpotColor;
    Engine::Color _chestIconColor;
    Engine::Color _productLightColor;
    Engine::Color _shadowColor{32.0f / 255, 11.0f / 255, 50.0f / 255, 1};

    GameEventProductColorScheme ColorScheme() const { return _colorScheme; }

    template <class Self = GameEventProductColorSchemeData>
    static constexpr auto Fields() {
        using Runtime::Field;
        constexpr auto f = kAuthoredNotRemote;
        return std::tuple{Field("_colorScheme", &Self::_colorScheme, f),
                          Field("_outlineColor", &Self::_outlineColor, f),
                          Field("_sideColor", &Self::_sideColor, f),
                          Field("_backColor", &Self::_backColor, f),
                          Field("_bottomColor", &Self::_bottomColor, f),
                          Field("_topColor", &Self::_topColor, f),
                          Field("_shineColor", &Self::_shineColor, f),
                          Field("_nameColor", &Self::_nameColor, f),
                          Field("_rewardContent", &Self::_rewardContent, f),
                          Field("_rewardOutline", &Self::_rewardOutline, f),
                          Field("_backgroundDecorColor", &Self::_backgroundDecorColor, f),
                          Field("_backgroundDecorColorLight", &Self::_backgroundDecorColorLight, f),
                          Field("_lightSpotColor", &Self::_lightSpotColor, f),
                          Field("_chestIconColor", &Self::_chestIconColor, f),
                          Field("_productLightColor", &Self::_productLightColor, f),
                          Field("_shadowColor", &Self::_shadowColor, f)};
    }
};

// The colours of one pass reward slot.
struct GameEventPassProductColorSchemeData {
    GameEventPassProductColorScheme _colorScheme = GameEventPassProductColorScheme::Yellow;
    Engine::Color _topColor;
    Engine::Color _outlineColor;
    Engine::Color _sideColor;
    Engine::Color _glowColor;
    Engine::Color _mainOutLineColor;
    Engine::Color _extraColor0;
    Engine::Color _extraColor1;
    Engine::Color _extraColor2;
    Engine::Color _extraColor3;

    GameEventPassProductColorScheme ColorScheme() const { return _colorScheme; }

    template <class Self = GameEventPassProductColorSchemeData>
    static constexpr auto Fields() {
        using Runtime::Field;
        constexpr auto f = kAuthoredNotRemote;
        return std::tuple{Field("_colorScheme", &Self::_colorScheme, f),
                          Field("_topColor", &Self::_topColor, f),
                          Field("_outlineColor", &Self::_outlineColor, f),
                          Field("_sideColor", &Self::_sideColor, f),
                          Field("_glowColor", &Self::_glowColor, f),
                          Field("_mainOutLineColor", &Self::_mainOutLineColor, f),
                          Field("_extraColor0", &Self::_extraColor0, f),
                          Field("_extraColor1", &Self::_extraColor1, f),
                          Field("_extraColor2", &Self::_extraColor2, f),
                          Field("_extraColor3", &Self::_extraColor3, f)};
    }
};

// The colours of a reward type.
struct GameEventProductRewardColorSchemeData {
    RewardType rewardType = RewardType::Resource;
    Engine::Color strokeColor0;
    Engine::Color strokeColor1;
    Engine::Color mainColor;
    Engine::Color shineColor;

    RewardType GetRewardType() const { return rewardType; }

    template <class Self = GameEventProductRewardColorSchemeData>
    static constexpr auto Fields() {
        using Runtime::Field;
        constexpr auto f = kAuthoredNotRemote;
        return std::tuple{Field("rewardType", &Self::rewardType, f),
                          Field("strokeColor0", &Self::strokeColor0, f),
                          Field("strokeColor1", &Self::strokeColor1, f),
                          Field("mainColor", &Self::mainColor, f),
                          Field("shineColor", &Self::shineColor, f)};
    }
};

// The colour tables of event products, pass products and reward types; each look-up gives the
// first entry of its key, or null.
class GameEventsViewSettings {
public:
    const GameEventProductColorSchemeData*
    ProductColorDataByScheme(GameEventProductColorScheme scheme) const {
        return _products.Find(_productColorSchemes, scheme);
    }

    const GameEventPassProductColorSchemeData*
    PassProductColorDataByScheme(GameEventPassProductColorScheme scheme) const {
        return _passProducts.Find(_passProductColorSchemes, scheme);
    }

    const GameEventProductRewardColorSchemeData*
    ProductRewardColorDataByScheme(RewardType rewardType) const {
        return _rewards.Find(_productRewardColorSchemes, rewardType);
    }

    template <class Self = GameEventsViewSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        constexpr auto f = kAuthoredNotRemote;
        return std::tuple{
            Field("_productColorSchemes", &Self::_productColorSchemes, f),
            Field("_passProductColorSchemes", &Self::_passProductColorSchemes, f),
            Field("_productRewardColorSchemes", &Self::_productRewardColorSchemes, f)};
    }

private:
    std::vector<GameEventProductColorSchemeData> _productColorSchemes;
    std::vector<GameEventPassProductColorSchemeData> _passProductColorSchemes;
    std::vector<GameEventProductRewardColorSchemeData> _productRewardColorSchemes;
    mutable LazyFirstMatchIndex<GameEventProductColorSchemeData,
                                &GameEventProductColorSchemeData::ColorScheme>
        _products;
    mutable LazyFirstMatchIndex<GameEventPassProductColorSchemeData,
                                &GameEventPassProductColorSchemeData::ColorScheme>
        _passProducts;
    mutable LazyFirstMatchIndex<GameEventProductRewardColorSchemeData,
                                &GameEventProductRewardColorSchemeData::GetRewardType>
        _rewards;
};

class GameEventsSettings : public Loomwork::GameSettingsExternalSection {
public:
    bool IsEventsEnabled() const { return _isEventsEnabled; }

    const std::vector<GameEventSettings>& Events() const { return _events; }

    const std::vector<GameEventSettingsOverride>& EventOverrides() const { return _eventOverrides; }

    const GameEventsViewSettings& ViewSettings() const { return _viewSettings; }

    // The first event of the id, or null.
    const GameEventSettings* TryGetEventSettings(std::string_view id) const;
    GameEventSettings* TryGetEventSettings(std::string_view id);

    // The first event whose leaderboard is `leaderboardId`; else the first that lists it among
    // its fallback leaderboards; null for an empty id or none.
    const GameEventSettings* TryGetSettingsByLeaderboardId(std::string_view leaderboardId) const;

    // Rebuilds the look-ups, then applies every override in order to the event of its id (a
    // later override of an id replaces an earlier one's effect; unknown ids change nothing).
    void ApplyOverrides();

    // Events sharing an id, one line each.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = GameEventsSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_isEventsEnabled", &Self::_isEventsEnabled, kAuthored),
                          Field("_events", &Self::_events, kAuthored),
                          Field("_eventOverrides", &Self::_eventOverrides, kAuthored),
                          Field("_viewSettings", &Self::_viewSettings, kAuthoredNotRemote)};
    }

private:
    bool _isEventsEnabled = false;
    std::vector<GameEventSettings> _events;
    std::vector<GameEventSettingsOverride> _eventOverrides;
    GameEventsViewSettings _viewSettings;
    mutable LazyFirstMatchIndex<GameEventSettings, &GameEventSettings::Id> _eventsById;
};

RUNTIME_TYPE_NAME(GameEventsSettings, "Game.GameEventsSettings");

// The section's conversions compile once, in game_events_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventsSettings);

// The icon of each premium tier (or combination of tiers).
class GameEventsAssets {
public:
    struct PremiumIconData {
        GameEventPremiumType PremiumType = GameEventPremiumType::None;
        std::optional<SpriteReference> Icon;

        template <class Self = PremiumIconData>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("PremiumType", &Self::PremiumType, kAuthoredNotRemote),
                              Field("Icon", &Self::Icon, kAuthoredNotRemote)};
        }
    };

    // The icon of the first entry declared with exactly `premiumType`; null without one.
    const SpriteReference* GetPremiumIcon(GameEventPremiumType premiumType) const;

    template <class Self = GameEventsAssets>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_premuimIcons", &Self::_premuimIcons, kAuthoredNotRemote)};
    }

private:
    std::vector<PremiumIconData> _premuimIcons;
};

}  // namespace Game
