#pragma once

// The downloadable looks of one live event. The UI content (`GameEventViewContent`) holds the
// event's HUD icon and widget colours, its logo, the looks of each main-screen section, its
// screen colour scheme, texts, music and the store products' preview overrides; the props
// content (`GameEventPropsContent`) holds the sounds the event's island props play. Both are
// components of the content's template, downloaded per event and kept by the events controller
// while the event runs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "events/game_event_screen_colors.h"
#include "game/play/game_event_looks.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"

namespace Game {

// The looks of one section of the main event screen.
struct GameEventScreenSectionViewConfig {
    GameEventScreenSectionType sectionType = GameEventScreenSectionType::None;
    Engine::Ref<Engine::SceneObject> sectionTabDecorObject;
    bool useSectionGradients = true;
    bool usePremiumButton = true;
    bool useInfoButton = true;
    Engine::Color topGradientColorAlpha = Engine::Color::White();
    Engine::Color bottomGradientColorAlpha = Engine::Color::White();
    Engine::Ref<Engine::Sprite> SectionHeaderBackground;
    Engine::Ref<Engine::Sprite> SectionProgressBarOffsetBackground;
    Engine::Ref<Engine::Sprite> SectionTabIcon;
    Engine::Vector2 sectionTabIconSizeOverride;
    Engine::Vector2 sectionTabIconAnchorOffset;
    Engine::Ref<Engine::SceneObject> Section3DIcon;
    Engine::Ref<Engine::SceneObject> SectionTopDecor;

    template <class Self = GameEventScreenSectionViewConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("sectionType", &Self::sectionType),
            Field("sectionTabDecorObject", &Self::sectionTabDecorObject),
            Field("useSectionGradients", &Self::useSectionGradients),
            Field("usePremiumButton", &Self::usePremiumButton),
            Field("useInfoButton", &Self::useInfoButton),
            Field("topGradientColorAlpha", &Self::topGradientColorAlpha),
            Field("bottomGradientColorAlpha", &Self::bottomGradientColorAlpha),
            Field("SectionHeaderBackground", &Self::SectionHeaderBackground),
            Field("SectionProgressBarOffsetBackground", &Self::SectionProgressBarOffsetBackground),
            Field("SectionTabIcon", &Self::SectionTabIcon),
            Field("sectionTabIconSizeOverride", &Self::sectionTabIconSizeOverride),
            Field("sectionTabIconAnchorOffset", &Self::sectionTabIconAnchorOffset),
            Field("Section3DIcon", &Self::Section3DIcon),
            Field("SectionTopDecor", &Self::SectionTopDecor)};
    }
};

// The looks of the event's leaderboard page: its header picture, the tiled patterns above and
// below the board (drawn at `PatternMultiplier` pixels per unit), whether the header's gradients
// show, and the podium's colours.
struct LeaderboarPageStyleConfig {
    Engine::Ref<Engine::Sprite> TopBackground;
    Engine::Ref<Engine::Sprite> TopPattern;
    Engine::Ref<Engine::Sprite> BottomPattern;
    Engine::Color PedestalMainColor = Engine::Color::White();
    Engine::Color PedestalShadowColor = Engine::Color::White();
    Engine::Color PedestalShineColor1 = Engine::Color::White();
    Engine::Color PedestalShineColor2 = Engine::Color::White();
    float PatternMultiplier = 1;
    bool UseHeaderGradient = true;

    template <class Self = LeaderboarPageStyleConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("TopBackground", &Self::TopBackground),
                          Field("TopPattern", &Self::TopPattern),
                          Field("BottomPattern", &Self::BottomPattern),
                          Field("PedestalMainColor", &Self::PedestalMainColor),
                          Field("PedestalShadowColor", &Self::PedestalShadowColor),
                          Field("PedestalShineColor1", &Self::PedestalShineColor1),
                          Field("PedestalShineColor2", &Self::PedestalShineColor2),
                          Field("PatternMultiplier", &Self::PatternMultiplier),
                          Field("UseHeaderGradient", &Self::UseHeaderGradient)};
    }
};

// How a store product of the event is previewed.
struct StoreProductPreviewSettings {
    std::string eventStoreId;
    Engine::Ref<Engine::SceneObject> PreviewObject;
    Engine::Ref<Engine::Sprite> PreviewIcon;
    Engine::Color CameraBackgroundColor{0, 0, 0, 1};
    bool IsOutlined = false;
    Engine::Ref<Engine::Sprite> BackgroudDecorImage;
    Engine::Ref<Engine::Sprite> BackgroudDecorImageLight;

    template <class Self = StoreProductPreviewSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("eventStoreId", &Self::eventStoreId),
                          Field("PreviewObject", &Self::PreviewObject),
                          Field("PreviewIcon", &Self::PreviewIcon),
                          Field("CameraBackgroundColor", &Self::CameraBackgroundColor),
                          Field("IsOutlined", &Self::IsOutlined),
                          Field("BackgroudDecorImage", &Self::BackgroudDecorImage),
                          Field("BackgroudDecorImageLight", &Self::BackgroudDecorImageLight)};
    }
};

class StoreProductPreviewOverrideSettings {
public:
    // The first preview of the product id (exact comparison), or null.
    const StoreProductPreviewSettings*
    FindProductOverrideView(std::string_view eventStoreProductId) const;

    template <class Self = StoreProductPreviewOverrideSettings>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_storePreviewOverrideds", &Self::_storePreviewOverrideds)};
    }

private:
    std::vector<StoreProductPreviewSettings> _storePreviewOverrideds;
};

// A premium popup template of the super-premium screen, for one tier.
struct AIPPremiumPopupsSettings {
    IAPPremiumPassType PremiumType = IAPPremiumPassType::None;
    Engine::Ref<Engine::SceneObject> PopupInstance;

    template <class Self = AIPPremiumPopupsSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("PremiumType", &Self::PremiumType),
                          Field("PopupInstance", &Self::PopupInstance)};
    }
};

// An object the event places in the levels: the template put at the spots that name its id.
struct LevelViewContent {
    std::string ObjectId;
    Engine::Ref<Engine::SceneObject> Template;

    template <class Self = LevelViewContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("ObjectId", &Self::ObjectId), Field("Template", &Self::Template)};
    }
};

struct LevelViewContentSettings {
    std::vector<LevelViewContent> Objects;

    // The template of the first object of the id (exact comparison), or null.
    Engine::Ref<Engine::SceneObject> FindTemplate(std::string_view objectId) const;

    template <class Self = LevelViewContentSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Objects", &Self::Objects)};
    }
};

// How the event's first music track joins the level's playlist.
enum class FirstTrackInjectionMode : std::int32_t {
    None = 0,
    Intro = 1,
    Playlist = 2,
};
RUNTIME_FLAG_ENUM(FirstTrackInjectionMode)
RUNTIME_TYPE_NAME(FirstTrackInjectionMode, "Game.GameEventViewContent.FirstTrackInjectionMode");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(FirstTrackInjectionMode);

class GameEventViewContent final : public Engine::Behaviour {
public:
    const Engine::Color& AccentColor() const { return accentColor; }

    const Engine::Ref<Engine::Sprite>& HudIcon() const { return _looks.hudIcon; }

    // What the screens below the live events wear of these looks: the HUD icon and the
    // event-locked pet screen's record.
    const GameEventLooks& Looks() const { return _looks; }

    const Engine::Ref<Engine::Sprite>& HudIconBackground() const { return hudIconBackground; }

    const Engine::Ref<Engine::SceneObject>& LogoObject() const { return logoObject; }

    bool UseLogoInScreen() const { return useLogoInScreen; }

    // The main screens' header background, the premium buttons' decoration and the decoration
    // above their sections; none when the looks leave them out.
    const Engine::Ref<Engine::SceneObject>& HeaderBack() const { return headerBack; }

    const Engine::Ref<Engine::SceneObject>& IapPremiumButtonDecorObject() const {
        return iapPremiumButtonDecorObject;
    }

    // The short screen's logo pattern; none when the looks leave it out.
    const Engine::Ref<Engine::Sprite>& IapPremiumButtonDecorImage() const {
        return iapPremiumButtonDecorImage;
    }

    const Engine::Ref<Engine::SceneObject>& StoreSectionDecor() const { return storeSectionDecor; }

    // The ended screen's decoration behind its panel; none when the looks leave it out.
    const Engine::Ref<Engine::SceneObject>& EndScreenDecor() const { return endScreenDecor; }

    // The leaderboard page's decoration and looks; none when the looks leave them out.
    const Engine::Ref<Engine::SceneObject>& LeaderBoardDecor() const { return leaderBoardDecor; }

    // The leaderboard info popup's decoration; none when the looks leave it out.
    const Engine::Ref<Engine::SceneObject>& LeaderboardInfoPopupDecor() const {
        return leaderboardInfoPopupDecor;
    }

    const std::optional<LeaderboarPageStyleConfig>& LeaderBoardPageConfiguration() const {
        return _leaderBoardPageConfiguration;
    }

    // The ended screen's claim button in the event's looks; none for the screen's own.
    const Engine::Ref<Engine::SceneObject>& EndScreenButtonTemplate() const {
        return endScreenButtonTemplate;
    }

    // The middle-sized main screen keeps its body clear of the advert banner.
    bool ShouldScaleByAdBanner() const { return shouldScaleByAdBanner; }

    // The main screen's footer gives its height to the passes above a banner, or shrinks by the
    // screen's unsafe bottom (neither on a screen taller than 9:16).
    bool ShouldHideFooterIfNeeded() const { return shouldHideFooterIfNeeded; }

    bool ShouldFooterResizeBySafeArea() const { return shouldFooterResizeBySafeArea; }

    float WidgetBackgoundWidth() const { return widgetBackgoundWidth; }

    GameEventScreenColorScheme ColorScheme() const { return colorScheme; }

    const std::vector<GameEventScreenSectionViewConfig>& SectionConfigs() const {
        return sectionConfigs;
    }

    // The looks of a section: the first of its type, or null.
    const GameEventScreenSectionViewConfig*
    GetSectionConfig(GameEventScreenSectionType section) const;

    const std::string& InfoDescriptionKey() const { return infoDescriptionKey; }

    // The event's own info card, which the info screen shows in place of its scene's.
    const Engine::Ref<Engine::SceneObject>& InfoPopup() const { return infoPopup; }

    // The forced-completion screen's card in the event's looks; none for the screen's own.
    const Engine::Ref<Engine::SceneObject>& ForcedCompletionPopup() const {
        return forcedCompletionPopup;
    }

    // The event message screen's card in the event's looks; without one the screen shows nothing.
    const Engine::Ref<Engine::SceneObject>& MessagePopup() const { return messagePopup; }

    // The chest the lottery's gift bar leads to; none keeps the bar's own.
    const Engine::Ref<Engine::Sprite>& ProgressBarChestIcon() const { return progressBarChestIcon; }

    // The HUD button's message when a tap comes after the event sold out and finishes early.
    const std::string& ForcedCompleteEventAlertKey() const { return forcedCompleteEventAlerKey; }

    // The forced-completion card's text as end screen (nothing left to exchange) and after an
    // early end; empty for the card's defaults.
    const std::string& ForcedCompleteNoExchangeResourcesKey() const {
        return forcedCompleteNoExchangeResourcesKey;
    }

    const std::string& ForcedCompleteForceCloseKey() const { return forcedCompleteForceCloseKey; }

    // The pass buttons' message for a tap ahead of their level; empty for the pass page's own.
    const std::string& PassButtonLockedAlertKey() const { return passButtonLockedAlertKey; }

    // The ended screen's header; empty for the scene's.
    const std::string& EventCompleteScreenHeaderTextKey() const {
        return eventCompleteScreemHeaderTextKey;
    }

    const Engine::Color& StoreProductCounterColor() const { return storeProductCounterColor; }

    float MissionSectionPatternTileValue() const { return _missionSectionPatternTileValue; }

    // The event's header texts are shown in capitals.
    bool IsHeaderCapitalized() const { return isHeaderCapitalized; }

    bool IsCompleteScreenLogoVisible() const { return isCompleteScreenLogoVisible; }

    bool IsCompleteScreenHeaderOutlinesVisible() const {
        return isCompleteScreenHeaderOutlinesVisible;
    }

    const StoreProductPreviewOverrideSettings& EventStoreProductPreviewOverrides() const {
        return _eventStoreProductPreviewOverrides;
    }

    const std::vector<std::string>& LocationsToPlayMusic() const { return locationsToPlayMusic; }

    const std::vector<std::string>& Music() const { return music; }

    FirstTrackInjectionMode FirstTrackMode() const { return firstTrackMode; }

    bool LoopFirstTrackOnEventStart() const { return loopFirstTrackOnEventStart; }

    const std::vector<AIPPremiumPopupsSettings>& SuperPremiumPopupSettings() const {
        return superPremiumPopupSettings;
    }

    const LevelViewContentSettings& LevelObjectsSettings() const { return levelObjectsSettings; }

    template <class Self = GameEventViewContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("accentColor", &Self::accentColor),
            Runtime::Inline(&Self::_looks),
            Field("hudIconBackground", &Self::hudIconBackground),
            Field("logoObject", &Self::logoObject),
            Field("useLogoInScreen", &Self::useLogoInScreen),
            Field("headerBack", &Self::headerBack),
            Field("iapPremiumButtonDecorObject", &Self::iapPremiumButtonDecorObject),
            Field("iapPremiumButtonDecorImage", &Self::iapPremiumButtonDecorImage),
            Field("storeSectionDecor", &Self::storeSectionDecor),
            Field("endScreenDecor", &Self::endScreenDecor),
            Field("leaderBoardDecor", &Self::leaderBoardDecor),
            Field("leaderboardInfoPopupDecor", &Self::leaderboardInfoPopupDecor),
            Field("LeaderBoardPageConfiguration", &Self::_leaderBoardPageConfiguration),
            Field("endScreenButtonTemplate", &Self::endScreenButtonTemplate),
            Field("shouldScaleByAdBanner", &Self::shouldScaleByAdBanner),
            Field("shouldHideFooterIfNeeded", &Self::shouldHideFooterIfNeeded),
            Field("shouldFooterResizeBySafeArea", &Self::shouldFooterResizeBySafeArea),
            Field("widgetBackgoundWidth", &Self::widgetBackgoundWidth),
            Field("sectionConfigs", &Self::sectionConfigs),
            Field("colorScheme", &Self::colorScheme),
            Field("infoDescriptionKey", &Self::infoDescriptionKey),
            Field("infoPopup", &Self::infoPopup),
            Field("forcedCompletionPopup", &Self::forcedCompletionPopup),
            Field("messagePopup", &Self::messagePopup),
            Field("progressBarChestIcon", &Self::progressBarChestIcon),
            Field("forcedCompleteEventAlerKey", &Self::forcedCompleteEventAlerKey),
            Field("forcedCompleteNoExchangeResourcesKey",
                  &Self::forcedCompleteNoExchangeResourcesKey),
            Field("forcedCompleteForceCloseKey", &Self::forcedCompleteForceCloseKey),
            Field("eventCompleteScreemHeaderTextKey", &Self::eventCompleteScreemHeaderTextKey),
            Field("isHeaderCapitalized", &Self::isHeaderCapitalized),
            Field("passButtonLockedAlertKey", &Self::passButtonLockedAlertKey),
            Field("isCompleteScreenLogoVisible", &Self::isCompleteScreenLogoVisible),
            Field("isCompleteScreenHeaderOutlinesVisible",
                  &Self::isCompleteScreenHeaderOutlinesVisible),
            Field("storeProductCounterColor", &Self::storeProductCounterColor),
            Field("MissionSectionPatternTileValue", &Self::_missionSectionPatternTileValue),
            Field("_eventStoreProductPreviewOverrides", &Self::_eventStoreProductPreviewOverrides),
            Field("locationsToPlayMusic", &Self::locationsToPlayMusic),
            Field("music", &Self::music),
            Field("firstTrackMode", &Self::firstTrackMode),
            Field("loopFirstTrackOnEventStart", &Self::loopFirstTrackOnEventStart),
            Field("superPremiumPopupSettings", &Self::superPremiumPopupSettings),
            Field("LevelObjectsSettings", &Self::levelObjectsSettings)};
    }

private:
    Engine::Color accentColor = Engine::Color::White();
    GameEventLooks _looks;
    Engine::Ref<Engine::Sprite> hudIconBackground;
    Engine::Ref<Engine::SceneObject> logoObject;
    bool useLogoInScreen = true;
    Engine::Ref<Engine::SceneObject> headerBack;
    Engine::Ref<Engine::SceneObject> iapPremiumButtonDecorObject;
    Engine::Ref<Engine::Sprite> iapPremiumButtonDecorImage;
    Engine::Ref<Engine::SceneObject> storeSectionDecor;
    Engine::Ref<Engine::SceneObject> endScreenDecor;
    Engine::Ref<Engine::SceneObject> leaderBoardDecor;
    Engine::Ref<Engine::SceneObject> leaderboardInfoPopupDecor;
    std::optional<LeaderboarPageStyleConfig> _leaderBoardPageConfiguration;
    Engine::Ref<Engine::SceneObject> endScreenButtonTemplate;
    bool shouldScaleByAdBanner = false;
    bool shouldHideFooterIfNeeded = false;
    bool shouldFooterResizeBySafeArea = false;
    float widgetBackgoundWidth = 105;
    std::vector<GameEventScreenSectionViewConfig> sectionConfigs;
    GameEventScreenColorScheme colorScheme = GameEventScreenColorScheme::Blue;
    std::string infoDescriptionKey;
    Engine::Ref<Engine::SceneObject> infoPopup;
    Engine::Ref<Engine::SceneObject> forcedCompletionPopup;
    Engine::Ref<Engine::SceneObject> messagePopup;
    Engine::Ref<Engine::Sprite> progressBarChestIcon;
    std::string forcedCompleteEventAlerKey;
    std::string forcedCompleteNoExchangeResourcesKey;
    std::string forcedCompleteForceCloseKey;
    std::string eventCompleteScreemHeaderTextKey;
    bool isHeaderCapitalized = false;
    std::string passButtonLockedAlertKey;
    bool isCompleteScreenLogoVisible = true;
    bool isCompleteScreenHeaderOutlinesVisible = true;
    Engine::Color storeProductCounterColor{1, 235.0f / 255, 4.0f / 255, 1};
    float _missionSectionPatternTileValue = 0.5f;
    StoreProductPreviewOverrideSettings _eventStoreProductPreviewOverrides;
    std::vector<std::string> locationsToPlayMusic;
    std::vector<std::string> music;
    FirstTrackInjectionMode firstTrackMode = FirstTrackInjectionMode::Intro;
    bool loopFirstTrackOnEventStart = false;
    std::vector<AIPPremiumPopupsSettings> superPremiumPopupSettings;
    LevelViewContentSettings levelObjectsSettings;
};

RUNTIME_TYPE_NAME(GameEventViewContent, "Game.GameEventViewContent");

// The content records' conversions compile once, in game_event_view_content.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventViewContent);

struct GameEventAudioReference {
    std::string name;
    Engine::Ref<Engine::AudioClip> audioClip;

    template <class Self = GameEventAudioReference>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("name", &Self::name), Field("audioClip", &Self::audioClip)};
    }
};

class GameEventPropsContent final : public Engine::Behaviour {
public:
    // The clip of the first entry of the name, or null.
    Engine::Ref<Engine::AudioClip> GetAudioClip(std::string_view clipName) const;

    template <class Self = GameEventPropsContent>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_audioClips", &Self::_audioClips)};
    }

private:
    std::vector<GameEventAudioReference> _audioClips;
};

RUNTIME_TYPE_NAME(GameEventPropsContent, "Game.GameEventPropsContent");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventPropsContent);

}  // namespace Game
