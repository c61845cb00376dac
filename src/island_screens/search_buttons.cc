#include "island_screens/search_resource_button.h"

#include <utility>

#include "island_screens/island_screens_component_types.h"
#include "island_screens/resource_receiver_state_screen.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "production/limited_resource_receiver_base.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

namespace {

class HeldSearchButton final : public ISearchButton {
public:
    explicit HeldSearchButton(Engine::Ref<SearchResourceButton> button)
        : _button(std::move(button)) {}

    void HideAndDestroy() override {
        if (_button) {
            _button->HideAndDestroy();
        }
    }

private:
    Engine::Ref<SearchResourceButton> _button;
};

}  // namespace

Engine::Ref<SearchResourceButton>
SearchResourceButton::Create(LimitedResourceReceiverBase& receiver,
                             Engine::Ref<Engine::SceneObject> anchor,
                             const Engine::Vector3& offset) {
    Engine::Ref<SearchResourceButton> button = TakeWorldButton<SearchButtonsFactory>();
    if (button) {
        button->_resourceReceiver = Engine::Ref<LimitedResourceReceiverBase>::From(&receiver);
        button->_additionalOffset = offset;
        button->_followed = anchor;
        button->Initialize(std::move(anchor));
    }
    return button;
}

std::shared_ptr<ISearchButton>
SearchResourceButton::Hold(Engine::Ref<SearchResourceButton> button) {
    if (!button) {
        return nullptr;
    }
    return std::make_shared<HeldSearchButton>(std::move(button));
}

bool SearchResourceButton::TryGetAnchorPosition(Engine::Vector3& position) const {
    if (!_followed) {
        return false;
    }
    position = _followed->Transform().Position() + _buttonOffset + _additionalOffset;
    return true;
}

void SearchResourceButton::ShowSearchScreen() {
    if (!_resourceReceiver) {
        return;
    }
    LimitedResourceReceiverBase& receiver = *_resourceReceiver;
    const ResourceSet* shortSet = nullptr;
    int shortCount = 0;
    for (const ResourceSet& set : receiver.ResourceSets()) {
        if (receiver.GetLeftAmount(set.Type()) > 0) {
            shortSet = &set;
            ++shortCount;
        }
    }
    if (shortCount != 1) {
        ResourceReceiverStateScreen::Show(
            ResourceReceiverStateScreen::Input{.ResourceReceiver = _resourceReceiver});
        return;
    }
    const ResourceType type = shortSet->Type();
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    const int held =
        storage ? storage->GetResource(std::string(PlayerStorage::kPlayerStorageId), type) : 0;
    NotEnough::Something(type, receiver.GetLeftAmount(type) - held, receiver.ProductId(), false);
}

RUNTIME_RECORD_CONVERSIONS(SearchResourceButton)
RUNTIME_RECORD_CONVERSIONS(SearchButtonsFactory)

void RegisterSearchResourceButtonComponentTypes() {
    Engine::ComponentTypes::Register<SearchResourceButton>();
    Engine::ComponentTypes::Register<SearchButtonsFactory>();
}

}  // namespace Game
