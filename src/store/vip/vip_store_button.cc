#include "store/vip/vip_store_button.h"

#include "game/play/game_session.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/game_save_services.h"
#include "settings/game_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

bool VipStoreButton::IsOnSale() {
    return GameSettings::Get().IsVipAvailable() && !GameSettings::Get().DefaultVipIaps().empty()
           && !GameSaveServices::Current().IsVipActive();
}

void VipStoreButton::UpdateView() {
    if (_button) {
        _button->SceneObject()->SetActive(IsOnSale());
    }
}

void VipStoreButton::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] {
            GameSession::ShowVipScreen(_actionSource, ActionInitiator::User,
                                       [self = Engine::Ref<VipStoreButton>::From(this)](bool) {
                                           if (self) {
                                               self->UpdateView();
                                           }
                                       });
        });
    }
}

void VipStoreButton::Start() {
    UpdateView();
}

RUNTIME_RECORD_CONVERSIONS(VipStoreButton)

}  // namespace Game
