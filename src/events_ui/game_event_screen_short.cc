/*
 * Extends the base event screen with a closing tap area, logo decorations, a delayed body fade and
 * control of the advert banner. Most overrides run the base step first and then their own, while
 * closing and destruction do their own work before handing over to the base.
 * PrepareElementsBeforeShow has to make the body transparent before ShowElements fades it in.
 * _isBannerHid links opening to closing, so that a banner hidden on opening is restored.
 */
#include "events_ui/game_event_screen_short.h"

#include <memory>
#include <utility>

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_resource_counters.h"
#include "events_ui/game_event_screen_footer.h"
#include "events_ui/game_event_screen_pages.h"
#include "events_ui/game_event_screen_progress.h"
#include "events_ui/game_event_screen_tabs.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/ads_banner.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "publisher/ads_service.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {

GameEventScreenShort::GameEventScreenShort() = default;

GameEventScreenShort::~GameEventScreenShort() = default;

void GameEventScreenShort::Start() {
    GameEventScreenBase::Start();
    if (_touchBlocker) {
        // A tap goes through InternalClose, so the banner is restored on this path too.
        _blockerTap = _touchBlocker->OnClick.Subscribe([this] { InternalClose(); });
    }
}

void GameEventScreenShort::InitializeExtendedElements(GameEventScreenSectionType /*section*/) {
    ShowLogo(_logo);
    const auto controller = Controller();
    const Engine::Ref<GameEventViewContent> looks =
        controller ? controller->ActiveEventViewContent() : nullptr;
    if (_iapLogoPattern) {
        const Engine::Ref<Engine::Sprite> pattern =
            looks ? looks->IapPremiumButtonDecorImage() : nullptr;
        // With no pattern the image's object is switched off, so no blank image is drawn.
        _iapLogoPattern->SceneObject()->SetActive(static_cast<bool>(pattern));
        _iapLogoPattern->SetSprite(pattern);
    }
    ShowHeaderDecorations({_headerBack, {}, {}});
    const std::shared_ptr<Loomwork::IAdsService> ads = Loomwork::AdsService::Instance();
    if (AdsBanner::IsActive() && ads && ReachesTheBannerBand()) {
        _isBannerHid = true;
        ads->HideBanner();
    }
}

bool GameEventScreenShort::ReachesTheBannerBand() const {
    const auto root = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    // Without both rectangles no overlap can be measured, and the banner stays.
    if (!_contentTransform || !root) {
        return false;
    }
    // The corner is brought into the root's local space, so it can be compared with the root's
    // rectangle whatever the canvas scale. With the root's bottom at -960, a panel bottom at -800
    // leaves 160, under the clearance of 200, and counts as reaching; one at -700 leaves 260 and
    // does not.
    const Engine::Vector3 bottom =
        root->Transform().InverseTransformPoint(_contentTransform->WorldCorners()[0]);
    return bottom.y - root->Rect().YMin() < kBannerClearance;
}

void GameEventScreenShort::PrepareElementsBeforeShow() {
    GameEventScreenBase::PrepareElementsBeforeShow();
    if (_bodyCanvasGroup) {
        _bodyCanvasGroup->SetAlpha(0);
    }
}

void GameEventScreenShort::ShowElements() {
    GameEventScreenBase::ShowElements();
    if (_bodyCanvasGroup) {
        // Unscaled time lets the fade finish even while the game's time scale is 0.
        UIAnimationExtensions::ShowCanvasGroup(*_bodyCanvasGroup, kBodyShowDelaySeconds,
                                               kBodyShowSeconds)
            .SetId(Engine::TweenId(this))
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
}

void GameEventScreenShort::EnableInteraction(bool enable) {
    GameEventScreenBase::EnableInteraction(enable);
    if (_touchBlocker) {
        // The blocker follows the screen's interaction state, so an outside tap cannot close the
        // screen while interaction is off.
        _touchBlocker->SetInteractable(enable);
    }
}

// The banner comes back only when this screen took it away and nothing else has shown it since.
void GameEventScreenShort::InternalClose() {
    // The exchange comes first and clears the flag whatever the banner's state, so a second close
    // does not show the banner again.
    if (std::exchange(_isBannerHid, false) && !AdsBanner::IsActive()) {
        if (const std::shared_ptr<Loomwork::IAdsService> ads = Loomwork::AdsService::Instance()) {
            ads->ShowBanner();
        }
    }
    GameEventScreenBase::InternalClose();
}

void GameEventScreenShort::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& /*args*/) {}

void GameEventScreenShort::OnDestroy() {
    _blockerTap.Reset();
    GameEventScreenBase::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenShort)
ENGINE_COMPONENT_TYPE(GameEventScreenShort)

}  // namespace Game
