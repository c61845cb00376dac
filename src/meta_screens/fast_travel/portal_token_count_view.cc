/*
 * Keeps a text label equal to the player's portal-token count. Start wires the button, subscribes
 * to the player storage and writes the first value; later updates rewrite the label. The
 * subscriptions are held as members, so they last until OnDestroy.
 */
#include "meta_screens/fast_travel/portal_token_count_view.h"

#include <string>

#include "meta_screens/fast_travel/fast_travel_map_screen.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {

void PortalTokenCountView::Start() {
    if (_btnAddPortalGems) {
        _added = _btnAddPortalGems->OnClick.Subscribe([this] {
            if (_screenInstance) {
                _screenInstance->ShowNotEnoughScreen(ResourceType::PortalToken);
            }
        });
    }
    // Without a storage area the label keeps its placed text, but the button already works.
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    if (!storage) {
        return;
    }
    _updates = storage->SubscribeResourceUpdates(std::string(PlayerStorage::kPlayerStorageId), this,
                                                 &PortalTokenCountView::OnResourceUpdated);
    // Updates report changes only, so the starting amount has to be read once here.
    if (_txtCount) {
        _txtCount->SetText(
            std::to_string(storage->GetResourceForPlayer(ResourceType::PortalToken)));
    }
}

void PortalTokenCountView::OnResourceUpdated(ResourceType type, int count, int /*previous*/,
                                             const std::string& /*placement*/) {
    // Updates of the player's other resources arrive here too and must not overwrite the token
    // count.
    if (type == ResourceType::PortalToken && _txtCount) {
        _txtCount->SetText(std::to_string(count));
    }
}

std::string PortalTokenCountView::CountText() const {
    return _txtCount ? _txtCount->Text() : std::string();
}

void PortalTokenCountView::OnDestroy() {
    _added.Reset();
    _updates.clear();
    Behaviour::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(PortalTokenCountView)
ENGINE_COMPONENT_TYPE(PortalTokenCountView)

}  // namespace Game
