/*
 * Shows a VIP button while its kind is on sale and opens the matching screen on a click.
 * Visibility is worked out at Start and again when the opened screen closes; UpdateView must be
 * called for a change at any other time.
 */
#include "store/vip/vip_store_button.h"

#include "game/play/game_session.h"
#include "game/play/local_notifications_helper.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/game_save_services.h"
#include "settings/game_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

bool VipStoreButton::IsOnSale(bool miner) {
    const GameSettings& settings = GameSettings::Get();
    if (!settings.IsVipAvailable()) {
        return false;
    }
    return miner ? !settings.MineMinigameVipIaps().empty()
                       && !LocalNotificationsServices::Current().IsMinerVip()
                 : !settings.DefaultVipIaps().empty() && !GameSaveServices::Current().IsVipActive();
}

void VipStoreButton::UpdateView() {
    if (_button) {
        _button->SceneObject()->SetActive(IsOnSale(_miner));
    }
}

void VipStoreButton::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] {
            // Holds a Ref instead of the bare pointer, since this component may be gone by the
            // time the screen closes. The bool is ignored: the sale state is read afresh whatever
            // the outcome.
            auto closed = [self = Engine::Ref<VipStoreButton>::From(this)](bool) {
                if (self) {
                    self->UpdateView();
                }
            };
            if (_miner) {
                GameSession::ShowMinerVipScreen(_actionSource, ActionInitiator::User, closed);
            } else {
                GameSession::ShowVipScreen(_actionSource, ActionInitiator::User, closed);
            }
        });
    }
}

void VipStoreButton::Start() {
    UpdateView();
}

RUNTIME_RECORD_CONVERSIONS(VipStoreButton)

}  // namespace Game
