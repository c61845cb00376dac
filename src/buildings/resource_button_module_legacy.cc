#include "buildings/resource_button_module_legacy.h"

#include "production/resource_icons.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

void ResourceButtonModuleLegacy::Initialize(Game::ResourceType type, int amount,
                                            std::string placement) {
    _type = type;
    _amount = amount;
    _placement = std::move(placement);
    if (_price) {
        _price->SetText(HasPrice() ? std::to_string(amount) : std::string());
    }
    if (_icon && HasPrice()) {
        SetResourceIcon(*_icon, type);
    }
}

void ResourceButtonModuleLegacy::Press() {
    if (!HasPrice()) {
        SuccessPurchase.Raise();
        return;
    }
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    const std::string storage(PlayerStorage::kPlayerStorageId);
    const int held = save ? save->GetResource(storage, _type) : 0;
    if (held < _amount) {
        NotEnough.Raise(_type, _amount - held);
        return;
    }
    if (_takeResources) {
        save->RemoveResource(storage, _type, _amount, _placement);
        ResourceSpent.Raise(_type, _amount);
    }
    SuccessPurchase.Raise();
}

void ResourceButtonModuleLegacy::OnEnable() {
    if (_button) {
        _click = _button->OnClick.Subscribe([this] { Press(); });
    }
}

void ResourceButtonModuleLegacy::OnDisable() {
    _click.Reset();
}

}  // namespace Game
