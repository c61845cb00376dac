/*
 * Puts the running season's icon sprite into a scene image. Start and a subscription to farm pass
 * state changes both lead to ShowSeasonIcon, which looks the season up afresh each time, so the
 * event's arguments go unused. The subscription is held from OnEnable to OnDisable.
 */
#include "missions/passes/farm_pass_icon_handler.h"

#include "game/play/farm_pass_notifications_handler.h"
#include "missions/passes/pass_missions_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/pass_seasons.h"
#include "settings/sprite_lookup.h"

namespace Game {

void FarmPassIconHandler::Start() {
    ShowSeasonIcon();
}

void FarmPassIconHandler::OnEnable() {
    if (const auto handler = FarmPassNotificationsHandler::Instance()) {
        _stateChanged = handler->FarmPassStateChanged.Subscribe(
            [this](FarmPassNotificationsHandler&, FarmPassState) { ShowSeasonIcon(); });
    }
}

void FarmPassIconHandler::OnDisable() {
    // The callback captures this, so the subscription must not outlast the enabled period.
    _stateChanged.Reset();
}

void FarmPassIconHandler::ShowSeasonIcon() {
    const auto& manager = PassMissionsManager::Instance();
    // A missing manager becomes a null season, letting one check below cover both cases.
    const auto season = manager ? manager->Season() : nullptr;
    if (!_farmPassIcon || season == nullptr) {
        return;
    }
    const Engine::Ref<Engine::Sprite> sprite = LookUpSprite(season->SeasonIcon);
    if (!sprite) {
        return;
    }
    _farmPassIcon->SetSprite(sprite);
    // At the sprite's own size.
    if (const auto rect = _farmPassIcon->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        rect->SetSizeDelta({sprite->Rect().width, sprite->Rect().height});
    }
}

RUNTIME_RECORD_CONVERSIONS(FarmPassIconHandler)
ENGINE_COMPONENT_TYPE(FarmPassIconHandler)

}  // namespace Game
