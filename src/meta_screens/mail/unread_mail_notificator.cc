/*
 * Keeps the inbox badge in step with the mail service. Awake subscribes to finished syncs and to
 * claims, and both handlers end in UpdateIcon, which reads the counts afresh instead of tracking
 * them. The subscriptions last until OnDestroy. The mail screens' component registration also
 * lives here.
 */
#include "meta_screens/mail/unread_mail_notificator.h"

#include "liveops/mail/mail_service.h"
#include "meta_screens/mail/game_update_info_screen.h"
#include "meta_screens/mail/mail_list_screen.h"
#include "meta_screens/mail/mail_message_screen.h"
#include "meta_screens/mail/ui_mail_message.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/button_state_module.h"

namespace Game {

void UnreadMailNotificator::Awake() {
    Loomwork::Mail::MailService& service = Loomwork::Mail::MailService::Instance();
    _subscriptions.push_back(service.SyncLettersCompleted().Subscribe(
        [this](const Loomwork::Mail::SyncLettersResultPtr& result) {
            // A sync with a null result or without changes leaves the badge as it was.
            if (result && result->HasChanges()) {
                UpdateIcon();
            }
        }));
    _subscriptions.push_back(service.LetterClaimed().Subscribe(
        [this](const Loomwork::Mail::LetterPtr&) { UpdateIcon(); }));
    // The events tell of later changes only, so the first state is taken from the service here.
    UpdateIcon();
}

void UnreadMailNotificator::OnDestroy() {
    // The handlers capture a raw this, so their subscriptions must not outlive the component.
    _subscriptions.clear();
}

void UnreadMailNotificator::UpdateIcon() {
    if (!_notificatorIcon) {
        return;
    }
    Loomwork::Mail::MailService& service = Loomwork::Mail::MailService::Instance();
    // A disabled service hides the badge whatever its counts. When enabled, 0 unread and 1
    // unclaimed still shows it.
    const bool waiting =
        service.IsEnabled()
        && (service.UnreadLettersCount() >= 1 || service.UnclaimedLettersCount() > 0);
    _notificatorIcon->SetActive(waiting);
}

RUNTIME_RECORD_CONVERSIONS(UnreadMailNotificator)

void RegisterMailScreensComponentTypes() {
    Engine::ComponentTypes::Register<MailListScreen>();
    Engine::ComponentTypes::Register<MailMessageScreen>();
    Engine::ComponentTypes::Register<GameUpdateInfoScreen>();
    Engine::ComponentTypes::Register<UIMailMessage>();
    Engine::ComponentTypes::Register<UnreadMailNotificator>();
    Engine::ComponentTypes::Register<Loomwork::UI::ButtonStateModule>();
}

}  // namespace Game
