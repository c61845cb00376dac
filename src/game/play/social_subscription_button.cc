/*
 * Connects the social widget's tap to the game session and copies the save's notice flag to the
 * badge. Start wires the tap and does a first refresh without animation; nothing here watches the
 * save, so later changes show when UpdateView is called again.
 */
#include "game/play/social_subscription_button.h"

#include <memory>

#include "game/play/game_session.h"
#include "hud/button_with_badge_extended.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "ui/widgets/loom_button.h"

namespace Game {

Runtime::Event<const SocialSubscribtionButton&>& SocialSubscribtionButton::ViewUpdated() {
    // One event for all buttons, built on the first call; listeners tell the buttons apart by the
    // argument.
    static Runtime::Event<const SocialSubscribtionButton&> event;
    return event;
}

void SocialSubscribtionButton::UpdateView(bool animated) {
    const std::shared_ptr<CoreSaveArea> save = CurrentSaveArea<CoreSaveArea>();
    // With no save area the badge goes dark.
    _isBadgeActive = save && save->IsSocialNotificationBagdeEnabled();
    if (_badgeButton) {
        _badgeButton->SetBadgeActive(_isBadgeActive, animated);
    }
    ViewUpdated().Raise(*this);
}

void SocialSubscribtionButton::Start() {
    if (_button) {
        // The widget's tap is its own: whatever the scene wired is dropped.
        _button->OnClick.Clear();
        _clicked = _button->OnClick.Subscribe([] {
            // The session is looked up at each tap, so a tap without one does nothing.
            if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
                session->ShowSubscripionPopupScreen(false, "widget");
            }
        });
    }
    UpdateView(false);
}

RUNTIME_RECORD_CONVERSIONS(SocialSubscribtionButton)
ENGINE_COMPONENT_TYPE(SocialSubscribtionButton)

}  // namespace Game
