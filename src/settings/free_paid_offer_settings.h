#pragma once

// The free-and-paid offers: ladders of cards, free and paid by turns, that run as timed sessions.
// The regular ladders follow one another with a cooldown between them; a live event may bring a
// ladder of its own for some of its levels. Each card is bought with a store product per payer
// tier, or free, and grants a reward bundle.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/engine/color.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/rewards.h"
#include "settings/sprite_reference.h"

namespace Game {

// Which popup variant and screen colours a ladder uses.
enum class ResourceFreePaidOfferStyle : std::int32_t {
    Default = 0,
    XMasStyle = 1,
    LunarStyle = 2,
    Valentine = 3,
    Easter = 4,
    Sakura = 5,
    July4 = 6,
    HW24 = 7,
    Xmas24 = 8,
};
RUNTIME_TYPE_NAME(ResourceFreePaidOfferStyle, "Game.ResourceFreePaidOfferStyle");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ResourceFreePaidOfferStyle);

// One card of a ladder: the store product that buys it, per payer tier (an empty key makes it
// free), and the bundle it grants. A live event's overrides may replace the keys at run time.
class FreePaidCardData {
public:
    const Rewards& CardRewards() const { return _rewards; }

    const std::vector<std::string>& PaymentKeys() const { return _paymentKeys; }

    // The key of the payer tier: the tier's entry when the list is that long, else the first;
    // "" without keys (such a card fails its ladder's validation).
    const std::string& PaymentKey(int payerTier) const;

    bool IsFree(int payerTier) const;

    void SetPaymentKeyOverrides(std::vector<std::string> keys) {
        _paymentKeyOverrides = std::move(keys);
    }

    template <class Self = FreePaidCardData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_paymentKeys", &Self::_paymentKeys, kAuthored),
                          Field("_rewards", &Self::_rewards, kAuthored)};
    }

private:
    std::vector<std::string> _paymentKeys;
    Rewards _rewards;
    // Set by the event overrides, never saved.
    std::optional<std::vector<std::string>> _paymentKeyOverrides;
};

RUNTIME_TYPE_NAME(FreePaidCardData, "Game.FreePaidOfferSettings.CardData");

// One ladder.
class FreePaidOfferEntry {
public:
    const std::string& OfferId() const { return _offerId; }

    bool IsEnabled() const { return _isEnabled; }

    // The mission a session waits for before it starts.
    const std::string& MissionLock() const { return _missionLock; }

    // The mission whose completion retires a session that has not started.
    const std::string& MissionExpiration() const { return _missionExpiration; }

    float AutoOpenCooldownMinutes() const { return _autoOpenCooldownMinutes; }

    int DurationMinutes() const { return _durationMinutes; }

    const std::string& TitleKey() const { return _titleKey; }

    const std::string& WidgetTitleKey() const { return _widgetTitleKey; }

    const std::string& WidgetBottomTitleKey() const { return _widgetBottomTitleKey; }

    bool HasHudWidget() const { return _hasHUDWidget; }

    bool SkipFirstAutoPopup() const { return _skipFirstAutoPopup; }

    ResourceFreePaidOfferStyle UIScheme() const { return _uiScheme; }

    const std::string& CardsColorStyle() const { return _cardsColorStyle; }

    int MaxCardsVisible() const { return _maxCardsVisible; }

    Engine::Vector2 CardSize() const { return _cardSize; }

    Engine::Vector2 Spacing() const { return _cardsSpacing; }

    const std::vector<FreePaidCardData>& CardsContent() const {
        return _offerProducts._cardsContent;
    }

    std::vector<FreePaidCardData>& EditCardsContent() { return _offerProducts._cardsContent; }

    int CardsCount() const { return static_cast<int>(_offerProducts._cardsContent.size()); }

    template <class Self = FreePaidOfferEntry>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_offerId", &Self::_offerId, kAuthored),
            Field("_isEnabled", &Self::_isEnabled, kAuthored),
            Field("_missionLock", &Self::_missionLock, kAuthored),
            Field("_missionExpiration", &Self::_missionExpiration, kAuthored),
            Field("_autoOpenCooldownMinutes", &Self::_autoOpenCooldownMinutes, kAuthored),
            Field("_durationMinutes", &Self::_durationMinutes, kAuthored),
            Field("_titleKey", &Self::_titleKey, kAuthored),
            Field("_widgetTitleKey", &Self::_widgetTitleKey, kAuthored),
            Field("_widgetBottomTitleKey", &Self::_widgetBottomTitleKey, kAuthored),
            Field("_hasHUDWidget", &Self::_hasHUDWidget, kAuthored),
            Field("_skipFirstAutoPopup", &Self::_skipFirstAutoPopup, kAuthored),
            Field("_uiScheme", &Self::_uiScheme, kAuthored),
            Field("_cardsColorStyle", &Self::_cardsColorStyle, kAuthored),
            Field("_maxCardsVisible", &Self::_maxCardsVisible, kAuthored),
            Field("_cardSize", &Self::_cardSize, kAuthored),
            Field("_cardsSpacing", &Self::_cardsSpacing, kAuthored),
            Field("_offerProducts", &Self::_offerProducts, kAuthored)};
    }

private:
    // The cards in ladder order.
    struct CardsSettings {
        std::vector<FreePaidCardData> _cardsContent;

        template <class Self = CardsSettings>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("_cardsContent", &Self::_cardsContent, kAuthored)};
        }
    };

    std::string _offerId = "free_paid_offer";
    bool _isEnabled = true;
    std::string _missionLock;
    std::string _missionExpiration;
    float _autoOpenCooldownMinutes = 5;
    int _durationMinutes = 2880;
    std::string _titleKey = "free_paid_header_key";
    std::string _widgetTitleKey = "free_paid_widget_header_key";
    std::string _widgetBottomTitleKey = "free_paid_widget_header2_key";
    bool _hasHUDWidget = true;
    bool _skipFirstAutoPopup = false;
    ResourceFreePaidOfferStyle _uiScheme = ResourceFreePaidOfferStyle::Default;
    std::string _cardsColorStyle = "Default";
    int _maxCardsVisible = 3;
    Engine::Vector2 _cardSize{850, 410};
    Engine::Vector2 _cardsSpacing{12, 12};
    CardsSettings _offerProducts;
};

// The ladder of a live event and the levels it runs on (every level when none are listed).
class EventFreePaidOfferData {
public:
    const std::string& GameEvent() const { return _gameEvent; }

    const FreePaidOfferEntry& OfferEntry() const { return _offerEntry; }

    FreePaidOfferEntry& EditOfferEntry() { return _offerEntry; }

    bool IsLocationValid(std::string_view levelName) const;

    template <class Self = EventFreePaidOfferData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_gameEvent", &Self::_gameEvent, kAuthored),
                          Field("_offerEntry", &Self::_offerEntry, kAuthored),
                          Field("_offerLevels", &Self::_offerLevels, kAuthored)};
    }

private:
    std::string _gameEvent;
    FreePaidOfferEntry _offerEntry;
    std::vector<std::string> _offerLevels;
};

// Replacement payment keys for the first cards of an event's ladder.
class EventFreePaidOfferOverride {
public:
    struct Card {
        std::vector<std::string> _paymentKeys;

        template <class Self = Card>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("_paymentKeys", &Self::_paymentKeys, kAuthored)};
        }
    };

    const std::string& EventId() const { return _eventId; }

    const std::vector<Card>& Cards() const { return _cards; }

    template <class Self = EventFreePaidOfferOverride>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_eventId", &Self::_eventId, kAuthored),
                          Field("_cards", &Self::_cards, kAuthored)};
    }

private:
    std::string _eventId;
    std::vector<Card> _cards;
};

// The colours of a card of the window.
struct CardColorPreset {
    std::string _presetName;
    Engine::Color _top{1, 1, 1, 1};
    Engine::Color _lightTop{1, 1, 1, 1};
    Engine::Color _darker{1, 1, 1, 1};
    Engine::Color _triangles{1, 1, 1, 1};
    std::optional<SpriteReference> _triangleBackgroundOverride;
    Engine::Color _decorColor{1, 1, 1, 1};
    Engine::Color _itemBackgroundColor{1, 1, 1, 1};
    Engine::Color _itemTintColor{1, 1, 1, 1};

    template <class Self = CardColorPreset>
    static constexpr auto Fields() {
        using Runtime::Field;
        constexpr auto f = kAuthoredNotRemote;
        return std::tuple{
            Field("_presetName", &Self::_presetName, f),
            Field("_top", &Self::_top, f),
            Field("_lightTop", &Self::_lightTop, f),
            Field("_darker", &Self::_darker, f),
            Field("_triangles", &Self::_triangles, f),
            Field("_triangleBackgroundOverride", &Self::_triangleBackgroundOverride, f),
            Field("_decorColor", &Self::_decorColor, f),
            Field("_itemBackgroundColor", &Self::_itemBackgroundColor, f),
            Field("_itemTintColor", &Self::_itemTintColor, f)};
    }
};

// The look that the popup, its cards and the HUD widget of a ladder share.
struct FreePaidOfferGraphicsStyle {
    std::string _styleName;
    std::optional<SpriteReference> _arrowIcon;
    std::optional<SpriteReference> _widgetIcon;
    Engine::Color _widgetLabelTopColor{1, 235.0f / 255, 4.0f / 255, 1};
    Engine::Color _widgetLabelBottomColor{1, 235.0f / 255, 4.0f / 255, 1};
    float _prizeContentSizeMultiplier = 1;
    std::vector<CardColorPreset> _cardsColorPresets;
    float _rewardItemsSpacing = 38;

    template <class Self = FreePaidOfferGraphicsStyle>
    static constexpr auto Fields() {
        using Runtime::Field;
        constexpr auto f = kAuthoredNotRemote;
        return std::tuple{
            Field("_styleName", &Self::_styleName, f),
            Field("_arrowIcon", &Self::_arrowIcon, f),
            Field("_widgetIcon", &Self::_widgetIcon, f),
            Field("_widgetLabelTopColor", &Self::_widgetLabelTopColor, f),
            Field("_widgetLabelBottomColor", &Self::_widgetLabelBottomColor, f),
            Field("_prizeContentSizeMultiplier", &Self::_prizeContentSizeMultiplier, f),
            Field("_cardsColorPresets", &Self::_cardsColorPresets, f),
            Field("_rewardItemsSpacing", &Self::_rewardItemsSpacing, f)};
    }
};

// The screen colours of a popup variant.
struct FreePaidOfferRewardScreenStyle {
    ResourceFreePaidOfferStyle _styleType = ResourceFreePaidOfferStyle::Default;
    Engine::Color _shadeColor{1, 1, 1, 1};
    Engine::Color _backSpotColor{1, 1, 1, 1};
    Engine::Color _mainShadeColor{1, 1, 1, 1};

    template <class Self = FreePaidOfferRewardScreenStyle>
    static constexpr auto Fields() {
        using Runtime::Field;
        constexpr auto f = kAuthoredNotRemote;
        return std::tuple{Field("_styleType", &Self::_styleType, f),
                          Field("_shadeColor", &Self::_shadeColor, f),
                          Field("_backSpotColor", &Self::_backSpotColor, f),
                          Field("_mainShadeColor", &Self::_mainShadeColor, f)};
    }
};

class FreePaidOfferSettings : public Loomwork::GameSettingsExternalSection {
public:
    // Gives the first cards of each event's ladder the payment keys of its override; cards past
    // the override keep theirs, and nothing is ever cleared.
    void ApplyOverrides();

    bool IsEnabled() const { return _isEnabled; }

    float OfferCooldownMinutes() const { return _offerCooldownMinutes; }

    const std::string& TimeLeftOfferKey() const { return _timeLeftOfferKey; }

    const std::vector<FreePaidOfferEntry>& Offers() const { return _offers; }

    // The first description of the event; null without one.
    const EventFreePaidOfferData* GetGameEventOfferDescription(std::string_view eventId) const;

    // The first entry of the id among the regular ladders, then among the events' ladders;
    // null without one.
    const FreePaidOfferEntry* FindOfferSettings(std::string_view id) const;

    // The first style of the name; null without one.
    const FreePaidOfferGraphicsStyle* CardsColors(std::string_view styleName) const;

    // The first screen style of the variant; null without one.
    const FreePaidOfferRewardScreenStyle*
    GetRewardScreenStyle(ResourceFreePaidOfferStyle style) const;

    template <class Self = FreePaidOfferSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isEnabled", &Self::_isEnabled, kAuthored),
            Field("_offerCooldownMinutes", &Self::_offerCooldownMinutes, kAuthored),
            Field("_timeLeftOfferKey", &Self::_timeLeftOfferKey, kAuthored),
            Field("_offers", &Self::_offers, kAuthored),
            Field("_gameEventOfferDescription", &Self::_gameEventOfferDescription, kAuthored),
            Field("_gameEventOfferDescriptionOverrides", &Self::_gameEventOfferDescriptionOverrides,
                  kAuthored),
            Field("_cardsStyles", &Self::_cardsStyles, kAuthoredNotRemote),
            Field("_rewardScreenStyles", &Self::_rewardScreenStyles, kAuthoredNotRemote)};
    }

private:
    template <class Style>
    struct StyleCollection {
        std::vector<Style> _styles;

        template <class Self = StyleCollection>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("_styles", &Self::_styles, kAuthoredNotRemote)};
        }
    };

    bool _isEnabled = true;
    float _offerCooldownMinutes = 30;
    std::string _timeLeftOfferKey = "free_paid_time_format_key";
    std::vector<FreePaidOfferEntry> _offers;
    std::vector<EventFreePaidOfferData> _gameEventOfferDescription;
    std::vector<EventFreePaidOfferOverride> _gameEventOfferDescriptionOverrides;
    StyleCollection<FreePaidOfferGraphicsStyle> _cardsStyles;
    StyleCollection<FreePaidOfferRewardScreenStyle> _rewardScreenStyles;
};

RUNTIME_TYPE_NAME(FreePaidOfferSettings, "Game.FreePaidOfferSettings");

// The section's conversions compile in free_paid_offer_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FreePaidOfferSettings);

}  // namespace Game
