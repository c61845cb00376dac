#pragma once

// The screen colour schemes of live events: per scheme, groups of coloured UI elements and a
// colour per element slot; and the scene components that paint an event screen's elements from
// the running event's scheme. An element whose group or slot the scheme lacks keeps the colour
// its template gave it.

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "settings/lazy_first_match_index.h"
#include "ui/widgets/linear_simple_gradient_image.h"

namespace Game {

enum class GameEventScreenColorScheme : std::int32_t {
    Blue = 0,
    Green = 1,
    RedAsia = 2,
    Valentine = 3,
    Easter = 4,
    Sakura = 5,
    July4 = 6,
    Olympic = 7,
    MineTournament = 8,
    Halloween2024 = 9,
    Xmas24 = 10,
    Sakura25 = 11,
    MineTournamentRestartable = 12,
};
RUNTIME_TYPE_NAME(GameEventScreenColorScheme, "Game.GameEventScreenColorScheme");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameEventScreenColorScheme);

// The groups of coloured elements of the event screens (there is no value 25).
enum class GameEventScreenColoredElementsGroupType : std::int32_t {
    Default = 0,
    TabBar = 1,
    Content = 2,
    Footer = 3,
    PassProgress = 4,
    PassSlotActiveLevel = 5,
    PassSlotInactiveLevel = 6,
    MissionCell = 7,
    MissionProgress = 8,
    Bundle = 9,
    PremiumButton = 10,
    Popup = 11,
    ChestInfoPopup = 12,
    Preview = 13,
    FooterPremium = 14,
    PopupInfo = 15,
    EndScreen = 16,
    ProgressBar = 17,
    Info = 18,
    HeaderStripe = 19,
    Lottery = 20,
    MegaPremiumButton = 21,
    SuperPremiumButton = 22,
    FooterMegaPremium = 23,
    FooterSuperPremium = 24,
    LeaderScreenMissionTab = 26,
    LeaderScreenShopTab = 27,
    LeaderboardchestInfoScreen = 28,
    MinePassScreen = 29,
    MineScreen = 30,
    LeaderBoardPopup = 31,
    LeaderBoardPopupFooter = 32,
    BigOfferPage = 33,
    MinigameProgressBar = 34,
    LeaderboardPage = 35,
    FreePaidOffer = 36,
    TravelButton = 37,
    PremiumContent = 38,
};
RUNTIME_TYPE_NAME(GameEventScreenColoredElementsGroupType,
                  "Game.GameEventScreenColoredElementsGroupType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameEventScreenColoredElementsGroupType);

// The slot of a colour within a group.
enum class GameEventScreenColoredElementType : std::int32_t {
    MainColor0 = 0,
    MainColor1 = 1,
    MainColor2 = 2,
    MainColor3 = 3,
    StrokeColor0 = 10,
    StrokeColor1 = 11,
    StrokeColor2 = 12,
    StrokeColor3 = 13,
    FadeColor0 = 20,
    FadeColor1 = 21,
    FadeColor2 = 22,
    FadeColor3 = 23,
    Color = 24,
    Color0 = 25,
    Color1 = 26,
    Color2 = 27,
    Color3 = 28,
    Color4 = 29,
    Color5 = 30,
    Color6 = 31,
    Color7 = 32,
    Color8 = 33,
    Color9 = 34,
    Color10 = 35,
    TextColor0 = 56,
    TextColor1 = 57,
    TextColor2 = 58,
    TextColor3 = 59,
    TextColor4 = 60,
    TextColor5 = 61,
    TextColor6 = 62,
    TextColor7 = 63,
    TextColor8 = 64,
    TextColor9 = 65,
};
RUNTIME_TYPE_NAME(GameEventScreenColoredElementType, "Game.GameEventScreenColoredElementType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameEventScreenColoredElementType);

struct GameEventScreenElementColor {
    GameEventScreenColoredElementType colorType = GameEventScreenColoredElementType::MainColor0;
    Engine::Color color;

    GameEventScreenColoredElementType ColorType() const { return colorType; }

    template <class Self = GameEventScreenElementColor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("colorType", &Self::colorType), Field("color", &Self::color)};
    }
};

// The colours of one group; the first colour of a slot is the one used.
class GameEventScreenColoredElementGroup {
public:
    GameEventScreenColoredElementsGroupType GroupType() const { return _groupType; }

    const GameEventScreenElementColor*
    ColoredElementsByType(GameEventScreenColoredElementType type) const {
        return _byType.Find(_coloredElements, type);
    }

    template <class Self = GameEventScreenColoredElementGroup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_groupType", &Self::_groupType),
                          Field("_coloredElements", &Self::_coloredElements)};
    }

private:
    GameEventScreenColoredElementsGroupType _groupType =
        GameEventScreenColoredElementsGroupType::Default;
    std::vector<GameEventScreenElementColor> _coloredElements;
    mutable LazyFirstMatchIndex<GameEventScreenElementColor,
                                &GameEventScreenElementColor::ColorType>
        _byType;
};

class GameEventScreenColorSchemeData {
public:
    GameEventScreenColorScheme ColorScheme() const { return _colorScheme; }

    const GameEventScreenColoredElementGroup*
    ColoredElementGroupsByType(GameEventScreenColoredElementsGroupType type) const {
        return _groups.Find(_coloredElementGroups, type);
    }

    // White in `color` and false, unless the scheme has the group and the group the slot: then
    // their colour and true.
    bool TryGetElementColor(GameEventScreenColoredElementsGroupType groupType,
                            GameEventScreenColoredElementType elementType,
                            Engine::Color& color) const;

    template <class Self = GameEventScreenColorSchemeData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_colorScheme", &Self::_colorScheme),
                          Field("_coloredElementGroups", &Self::_coloredElementGroups)};
    }

private:
    GameEventScreenColorScheme _colorScheme = GameEventScreenColorScheme::Blue;
    std::vector<GameEventScreenColoredElementGroup> _coloredElementGroups;
    mutable LazyFirstMatchIndex<GameEventScreenColoredElementGroup,
                                &GameEventScreenColoredElementGroup::GroupType>
        _groups;
};

// An element of an event screen that takes a colour of the running event's scheme.
class GameEventScreenColorElementBase : public Engine::Behaviour {
public:
    // The colour role the element takes now.
    virtual GameEventScreenColoredElementsGroupType GroupType() const { return _groupType; }

    virtual GameEventScreenColoredElementType ElementType() const { return _elementType; }

    void SetSlot(GameEventScreenColoredElementsGroupType group,
                 GameEventScreenColoredElementType element) {
        _groupType = group;
        _elementType = element;
    }

    // Paints the element from the scheme; a scheme without its colour leaves it as it is.
    virtual void TryApplyColorScheme(const GameEventScreenColorSchemeData& colorSchemeData) = 0;

    bool SameAs(const GameEventScreenColorElementBase& other) const {
        return _groupType == other._groupType && _elementType == other._elementType;
    }

    template <class Self = GameEventScreenColorElementBase>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_groupType", &Self::_groupType),
                          Field("_elementType", &Self::_elementType)};
    }

private:
    GameEventScreenColoredElementsGroupType _groupType =
        GameEventScreenColoredElementsGroupType::Default;
    GameEventScreenColoredElementType _elementType = GameEventScreenColoredElementType::MainColor0;
};

RUNTIME_TYPE_NAME(GameEventScreenColorElementBase, "Game.GameEventScreenColorElementBase");

// A graphic that takes the scheme's colour.
class GameEventScreenColorElement final : public GameEventScreenColorElementBase {
public:
    void SetGraphic(Engine::Ref<Engine::UI::Graphic> graphic) {
        _elementGraphic = std::move(graphic);
    }

    const Engine::Ref<Engine::UI::Graphic>& ElementGraphic() const { return _elementGraphic; }

    void TryApplyColorScheme(const GameEventScreenColorSchemeData& colorSchemeData) override;

    template <class Self = GameEventScreenColorElement>
    static constexpr auto Fields() {
        return std::tuple_cat(
            GameEventScreenColorElementBase::Fields<Self>(),
            std::tuple{Runtime::Field("_elementGraphic", &Self::_elementGraphic)});
    }

private:
    Engine::Ref<Engine::UI::Graphic> _elementGraphic;
};

RUNTIME_TYPE_NAME(GameEventScreenColorElement, "Game.GameEventScreenColorElement");

// The elements' conversions compile once, in game_event_screen_colors.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenColorElement);

// A two-colour gradient whose ends take the scheme's hue; an end that is partly transparent in
// the template keeps its transparency.
class GameEventScreenGradientColorElement final : public GameEventScreenColorElementBase {
public:
    void SetGradientImage(Engine::Ref<Loomwork::UI::LinearSimpleGradientImage> image) {
        _gradientImage = std::move(image);
    }

    void TryApplyColorScheme(const GameEventScreenColorSchemeData& colorSchemeData) override;

    template <class Self = GameEventScreenGradientColorElement>
    static constexpr auto Fields() {
        return std::tuple_cat(GameEventScreenColorElementBase::Fields<Self>(),
                              std::tuple{Runtime::Field("_gradientImage", &Self::_gradientImage)});
    }

private:
    Engine::Ref<Loomwork::UI::LinearSimpleGradientImage> _gradientImage;
};

RUNTIME_TYPE_NAME(GameEventScreenGradientColorElement, "Game.GameEventScreenGradientColorElement");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenGradientColorElement);

}  // namespace Game
