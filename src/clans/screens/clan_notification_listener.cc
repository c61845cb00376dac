/*
 * Keeps a badge in step with the clan notifications by registering a small handle, not the
 * component itself, as the listener. Enabling first sets the badge for no notifications, then
 * tries to register; Update repeats the try each frame until a handle exists. Disabling removes
 * the handle and drops it, so the next enable registers anew.
 */
#include "clans/screens/clan_notification_listener.h"

#include "clans/clans_manager.h"
#include "hud/notification_badge.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"

namespace Game::Clans {

// What the notifications hold: it reads empty once the component is gone.
class ClanNotificationListener::Handle final : public IClanNotificationListener {
public:
    explicit Handle(ClanNotificationListener& owner) : _owner(owner) {}

    // Forwards to the owner by plain reference, so the handle must not be called after its
    // component is gone; OnDisable lets go of it for that reason.
    void OnNotificationUpdated(ClanNotificationType status, bool hasConnection) override {
        _owner.OnNotificationUpdated(status, hasConnection);
    }

private:
    ClanNotificationListener& _owner;
};

void ClanNotificationListener::OnEnable() {
    // Clears what an earlier enabled spell left, which would otherwise show until the first
    // notification.
    OnNotificationUpdated(ClanNotificationType::None, false);
    TryRegister();
}

void ClanNotificationListener::Update() {
    if (!_handle) {
        TryRegister();
    }
}

void ClanNotificationListener::TryRegister() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    ClanNotifications* notifications = manager ? manager->GetClanNotifications() : nullptr;
    if (!notifications) {
        return;
    }
    // The handle doubles as the registered mark that Update tests, so it is set just when the
    // notifications exist.
    _handle = std::make_shared<Handle>(*this);
    notifications->AddListener(_handle);
    notifications->TryUpdateJoinRequestNotifications(true);
}

void ClanNotificationListener::OnDisable() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (ClanNotifications* notifications = manager ? manager->GetClanNotifications() : nullptr) {
        notifications->RemoveListener(_handle.get());
    }
    _handle.reset();
}

void ClanNotificationListener::OnNotificationUpdated(ClanNotificationType status,
                                                     bool hasConnection) {
    // Kept even when no badge is assigned, so IsBadgeVisible still answers. Chat counts as off
    // until the settings are ready.
    _visible = IsNotificationBadgeVisible(
        status, _supportNotificationType, hasConnection,
        GameSettings::IsReady() && GameSettings::Get().ClansSettings().IsChatEnabled());
    if (!_notificationBadge) {
        return;
    }
    if (_visible) {
        _notificationBadge->ShowImmediate(false);
    } else {
        _notificationBadge->HideImmediate();
    }
}

RUNTIME_RECORD_CONVERSIONS(ClanNotificationListener)
ENGINE_COMPONENT_TYPE(ClanNotificationListener)

}  // namespace Game::Clans
