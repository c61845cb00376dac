/*
 * Resolves a scheme's colour in two lookups, first the group and then the slot within it, and
 * paints scene elements with the result. Both element types ask the scheme through
 * TryGetElementColor and touch their graphic only when it reports a hit. The plain element takes
 * the colour as it is, while the gradient treats the alpha of its two ends separately.
 */
#include "events/game_event_screen_colors.h"

#include "platform/engine/mathf.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

// The header only declares that these member lists exist, so an enumerator added there belongs in
// its list here as well.
RUNTIME_ENUM_MEMBERS(GameEventScreenColorScheme, Blue, Green, RedAsia, Valentine, Easter, Sakura,
                     July4, Olympic, MineTournament, Halloween2024, Xmas24, Sakura25,
                     MineTournamentRestartable)
RUNTIME_ENUM_MEMBERS(GameEventScreenColoredElementsGroupType, Default, TabBar, Content, Footer,
                     PassProgress, PassSlotActiveLevel, PassSlotInactiveLevel, MissionCell,
                     MissionProgress, Bundle, PremiumButton, Popup, ChestInfoPopup, Preview,
                     FooterPremium, PopupInfo, EndScreen, ProgressBar, Info, HeaderStripe, Lottery,
                     MegaPremiumButton, SuperPremiumButton, FooterMegaPremium, FooterSuperPremium,
                     LeaderScreenMissionTab, LeaderScreenShopTab, LeaderboardchestInfoScreen,
                     MinePassScreen, MineScreen, LeaderBoardPopup, LeaderBoardPopupFooter,
                     BigOfferPage, MinigameProgressBar, LeaderboardPage, FreePaidOffer,
                     TravelButton, PremiumContent)
RUNTIME_ENUM_MEMBERS(GameEventScreenColoredElementType, MainColor0, MainColor1, MainColor2,
                     MainColor3, StrokeColor0, StrokeColor1, StrokeColor2, StrokeColor3, FadeColor0,
                     FadeColor1, FadeColor2, FadeColor3, Color, Color0, Color1, Color2, Color3,
                     Color4, Color5, Color6, Color7, Color8, Color9, Color10, TextColor0,
                     TextColor1, TextColor2, TextColor3, TextColor4, TextColor5, TextColor6,
                     TextColor7, TextColor8, TextColor9)

bool GameEventScreenColorSchemeData::TryGetElementColor(
    GameEventScreenColoredElementsGroupType groupType,
    GameEventScreenColoredElementType elementType, Engine::Color& color) const {
    // Set before the lookup so that a miss never leaves the caller's earlier value in place. White
    // is not proof of a miss, since a scheme may hold white itself; the return value tells them
    // apart.
    color = Engine::Color::White();
    const GameEventScreenColoredElementGroup* group = ColoredElementGroupsByType(groupType);
    const GameEventScreenElementColor* found =
        group != nullptr ? group->ColoredElementsByType(elementType) : nullptr;
    if (found == nullptr) {
        return false;
    }
    color = found->color;
    return true;
}

void GameEventScreenColorElement::TryApplyColorScheme(
    const GameEventScreenColorSchemeData& colorSchemeData) {
    Engine::Color color;
    // The graphic is tested first, so an element without one does no lookup. On a miss the white
    // fallback is not painted.
    if (_elementGraphic && colorSchemeData.TryGetElementColor(GroupType(), ElementType(), color)) {
        _elementGraphic->SetColor(color);
    }
}

namespace {

// The scheme's colour at an end whose alpha is 1; else its hue with the end's own alpha.
Engine::Color KeepTransparency(Engine::Color scheme, const Engine::Color& current) {
    // With a scheme alpha of 1, an end at 0.3 gets the scheme's hue at 0.3. An end at 1 takes the
    // scheme's alpha too, whatever it is. The comparison is approximate because alpha is a float.
    if (!Engine::Mathf::Approximately(current.a, 1)) {
        scheme.a = current.a;
    }
    return scheme;
}

}  // namespace

void GameEventScreenGradientColorElement::TryApplyColorScheme(
    const GameEventScreenColorSchemeData& colorSchemeData) {
    Engine::Color color;
    if (!_gradientImage || !colorSchemeData.TryGetElementColor(GroupType(), ElementType(), color)) {
        return;
    }
    // Each end is read just before it is replaced, so one may stay translucent while the other
    // turns opaque.
    _gradientImage->SetGradientColorOne(
        KeepTransparency(color, _gradientImage->GradientColorOne()));
    _gradientImage->SetGradientColorTwo(
        KeepTransparency(color, _gradientImage->GradientColorTwo()));
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenColorElement)
RUNTIME_RECORD_CONVERSIONS(GameEventScreenGradientColorElement)

}  // namespace Game
