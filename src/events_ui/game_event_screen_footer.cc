/*
 * Fits the footer to the event's pass layout and screen shape, then shows or hides it as sections
 * change. Initialize comes first: it keeps the controller that HandleSelectedSection later locks
 * to look up the section's settings. Purchase clicks go to the child button of the matching tier,
 * or to a direct offer when there is none.
 */
#include "events_ui/game_event_screen_footer.h"

#include <algorithm>

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_screen_iap_premium_state_button.h"
#include "events_ui/game_event_travel_button.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/ads_banner.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"

namespace Game {

namespace {

bool Lists(const std::vector<GameEventScreenSectionType>& sections,
           GameEventScreenSectionType section) {
    return std::ranges::find(sections, section) != sections.end();
}

}  // namespace

void GameEventScreenFooter::Initialize(const std::shared_ptr<GameEventsController>& controller) {
    _gameEventsController = controller;
    // This local reference holds the looks while the overload below works on the raw pointer.
    const Engine::Ref<GameEventViewContent> looks =
        controller ? controller->ActiveEventViewContent() : nullptr;
    Initialize(controller ? controller->GetActiveGameEventSettings() : nullptr, looks.Get());
}

// Null settings count as a single-pass event, and null looks skip the optional resizing. Heights
// are adjusted relative to the layout's current value, so each call builds on the last one's
// result.
void GameEventScreenFooter::Initialize(const GameEventSettings* settings,
                                       const GameEventViewContent* looks) {
    using Tarn::Extensions::EngineClassesExtensions;
    _isMegaPassUsed = settings != nullptr
                      && std::ranges::any_of(settings->SectionConfigs(), [](const auto& config) {
                             return config.sectionType == GameEventScreenSectionType::MegaPass;
                         });
    EngineClassesExtensions::SetActiveIfPresent(_singlePassElementsRoot, !_isMegaPassUsed);
    EngineClassesExtensions::SetActiveIfPresent(_megaPassElementsRoot, _isMegaPassUsed);
    // Undoes any earlier lift by the banner branch below; x stays as laid out.
    if (_passesContainer) {
        _passesContainer->SetAnchoredPosition({_passesContainer->AnchoredPosition().x, 0});
    }
    const auto layout = SceneObject()->GetComponent<Engine::UI::LayoutElement>();
    if (!layout) {
        return;
    }
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // The cast keeps the division fractional: 1080 by 2400 gives 0.45, where integers would give
    // 0. A zero height counts as not tall.
    const bool tall = height > 0 && static_cast<float>(width) / height < TargetScreenHeight;
    if (AdsBanner::IsActive() && !_skipBannerCheck) {
        layout->SetPreferredHeight(layout->PreferredHeight() + kBannerHeight);
        if (looks != nullptr && looks->ShouldHideFooterIfNeeded() && !tall && _passesContainer) {
            // The lift must read the preferred height, banner included, before the next statement
            // zeroes it. The footer then takes no layout space while its passes stay raised by
            // that amount.
            _passesContainer->SetAnchoredPosition(
                {_passesContainer->AnchoredPosition().x, layout->PreferredHeight()});
            layout->SetPreferredHeight(0);
        }
    }
    // Screen height outside the safe area: 2400 with a safe area of 2300 gives 100 to take off.
    const float unsafe = static_cast<float>(height) - Engine::Screen::SafeArea().height;
    if (looks != nullptr && looks->ShouldFooterResizeBySafeArea() && !tall && unsafe > 0) {
        layout->SetPreferredHeight(layout->PreferredHeight() - unsafe);
    }
}

bool GameEventScreenFooter::OnPurchasePremiumClicked(bool isPremium, bool isMegaPremium,
                                                     bool isSuperPremium) {
    static_cast<void>(isPremium);
    // The highest flag wins, so mega and super together give SuperPass. No flag at all gives
    // SinglePass, which is why isPremium need not be read.
    const IAPPremiumPassType tier = isSuperPremium  ? IAPPremiumPassType::SuperPass
                                    : isMegaPremium ? IAPPremiumPassType::MegaPass
                                                    : IAPPremiumPassType::SinglePass;
    for (const auto& button :
         SceneObject()->GetComponentsInChildren<GameEventScreenIAPPremiumStateButton>(true)) {
        if (button->PremiumType() == tier) {
            // The first button of the tier decides the result; if its popup returns false, the
            // direct offer is not tried.
            return button->ShowSuperPremiumPopup();
        }
    }
    return GameEventScreenIAPPremiumStateButton::OfferTier(tier);
}

void GameEventScreenFooter::HandleSelectedSection(GameEventScreenSectionType section) {
    _selectedSection = section;
    const bool shown = Lists(_supportedSections, section);
    SceneObject()->SetActive(shown);
    // A hidden footer leaves its free infos as they were; they are set again on the next supported
    // section.
    if (shown) {
        for (const auto& info : _freeInfos) {
            Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
                info, Lists(_passInfoSections, section));
        }
    }
    if (_islandTravelButton) {
        // The locked pointer keeps the controller alive while its settings are read. If it is
        // gone, or the section has no config, the travel button is told to hide.
        const std::shared_ptr<GameEventsController> controller = _gameEventsController.lock();
        const GameEventSettings* settings =
            controller ? controller->GetActiveGameEventSettings() : nullptr;
        const GameEventScreenSectionConfig* config =
            settings != nullptr ? settings->SectionConfig(section) : nullptr;
        _islandTravelButton->ManageVisibility(config != nullptr && config->hasTravelButton);
    }
}

// The view reaches down to the screen's bottom edge, whatever the layout made of the footer.
void GameEventScreenFooter::OnRectTransformDimensionsChange() {
    if (!_viewRect || _isIgnoreResize) {
        return;
    }
    // The empty point is the screen's origin, its bottom edge. A local y of -300 there means the
    // edge lies 300 below the pivot, so the height becomes 300. If the conversion fails, the size
    // is kept.
    if (const auto local =
            Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_viewRect, {})) {
        _viewRect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, -local->y);
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenFooter)
ENGINE_COMPONENT_TYPE(GameEventScreenFooter)

}  // namespace Game
