/*
 * Shows a price in one resource on a button and charges it on a click. Initialize decides whether
 * there is a price at all and stores the type, amount and placement that a later click uses.
 * OnEnable ties the click to Press and, when the colours are in use, ties changes of the player's
 * resources to UpdateView; OnDisable drops both ties. Press and UpdateView each read the holding
 * afresh through Held, so no balance is kept in the module.
 */
#include "hud/resource_button_module.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "resources/resource_set.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Sunmeadow::UI {

namespace {

const std::string& PlayerStorage() {
    static const std::string storage(Game::PlayerStorage::kPlayerStorageId);
    return storage;
}

}  // namespace

// Without a save the holding counts as 0, so a price of 10 is then reported as 10 short.
int ResourceButtonModuleBase::Held(Game::ResourceType type) {
    const std::shared_ptr<Game::ResourceStorageArea> save =
        Game::CurrentSaveArea<Game::ResourceStorageArea>();
    return save ? save->GetResource(PlayerStorage(), type) : 0;
}

void ResourceButtonModuleBase::Initialize(Game::ResourceType resourceType, int amount,
                                          std::string placement) {
    _placement = std::move(placement);
    _resourceType = resourceType;
    _amount = amount;
    // Both conditions must hold: type None with amount 10 is free, and so is Wood with amount 0. A
    // negative amount is stored as given but is free as well.
    _isPriceEnable = resourceType != Game::ResourceType::None && amount > 0;
    SetIsPriceEnable(_isPriceEnable);
    if (_priceIcon) {
        _priceIcon->SceneObject()->SetActive(_isPriceEnable);
    }
    if (_delta) {
        _delta->SetActive(_isPriceEnable);
    }
    // A free price leaves the text of the hidden label as it was. A type without an icon asset
    // keeps the sprite the image already had.
    if (_isPriceEnable) {
        SetPriceText(GetAmountText(amount));
        const Game::SpriteReference* icon = Game::GameSettings::Get().GetResourceIcon(resourceType);
        if (_priceIcon && icon != nullptr && icon->Asset()) {
            _priceIcon->SetSprite(Engine::Ref<Engine::Sprite>(icon->Asset()));
        }
    }
    UpdateView();
}

void ResourceButtonModuleBase::Initialize(const Game::ResourceSet& resourceSet,
                                          std::string placement) {
    Initialize(resourceSet.Type(), resourceSet.Count(), std::move(placement));
}

void ResourceButtonModuleBase::UpdateAmount(int newAmount) {
    // Clamped before the comparison, so -5 on an amount of 0 is no change and refreshes nothing.
    newAmount = std::max(newAmount, 0);
    if (newAmount == _amount) {
        return;
    }
    _amount = newAmount;
    if (_isPriceEnable) {
        SetPriceText(GetAmountText(newAmount));
    }
    UpdateView();
}

void ResourceButtonModuleBase::UpdateView() {
    const int held = Held(_resourceType);
    // The colours are optional, but PriceUpdated is raised either way. A holding equal to the
    // amount is enough for both.
    if (_useNotEnoughPriceColor) {
        SetPriceColor(held < _amount ? _notEnoughPriceColor : _defaultPriceColor);
    }
    PriceUpdated.Raise(held >= _amount);
}

std::string ResourceButtonModuleBase::GetAmountText(int amount) {
    return Loomwork::AANotationNumberFormatter::Default().FormatNumber(amount, 1);
}

void ResourceButtonModuleBase::TryAssignButton() {
    if (_button) {
        return;
    }
    _button = SceneObject()->GetComponent<Loomwork::UI::LoomButton>();
    if (!_button) {
        Runtime::Console::LogError(std::string(ModuleType()->FullName())
                                   + " requires an any LoomButton to bind to.");
    }
}

void ResourceButtonModuleBase::Press() {
    if (!_isPriceEnable) {
        SuccessPurchase.Raise();
        return;
    }
    // Read before the removal, because ResourceSpent reports what was held before the payment.
    const int held = Held(_resourceType);
    if (held < _amount) {
        NotEnough.Raise(_resourceType, _amount - held);
        return;
    }
    if (_takeResources) {
        if (const std::shared_ptr<Game::ResourceStorageArea> save =
                Game::CurrentSaveArea<Game::ResourceStorageArea>()) {
            save->RemoveResource(PlayerStorage(), _resourceType, _amount, _placement);
        }
        // Comes before SuccessPurchase, so a listener to both hears of the spending first. With
        // `_takeResources` off only SuccessPurchase is raised.
        ResourceSpent.Raise(*this, _resourceType, _amount, held, _placement);
    }
    SuccessPurchase.Raise();
}

void ResourceButtonModuleBase::OnResourceUpdated(Game::ResourceType type, int, int,
                                                 const std::string&) {
    if (_resourceType != Game::ResourceType::None && type == _resourceType) {
        UpdateView();
    }
}

void ResourceButtonModuleBase::OnEnable() {
    TryAssignButton();
    if (_button) {
        _click = _button->OnClick.Subscribe([this] { Press(); });
    }
    // The flag is read for the subscription only here: switching the colours on while the module
    // is enabled does not make it follow the resources until the next OnEnable.
    if (_useNotEnoughPriceColor) {
        if (const std::shared_ptr<Game::ResourceStorageArea> save =
                Game::CurrentSaveArea<Game::ResourceStorageArea>()) {
            _resourceUpdates = save->SubscribeResourceUpdates(
                PlayerStorage(), this, &ResourceButtonModuleBase::OnResourceUpdated);
        }
    }
}

void ResourceButtonModuleBase::OnDisable() {
    _click.Reset();
    _resourceUpdates.clear();
}

Runtime::TypeKey ResourceButtonModule::ModuleType() const {
    return Runtime::TypeOf<ResourceButtonModule>();
}

Runtime::TypeKey ResourceButtonModuleLegacy::ModuleType() const {
    return Runtime::TypeOf<ResourceButtonModuleLegacy>();
}

RUNTIME_RECORD_CONVERSIONS(ResourceButtonModule)
ENGINE_COMPONENT_TYPE(ResourceButtonModule)
RUNTIME_RECORD_CONVERSIONS(ResourceButtonModuleLegacy)
ENGINE_COMPONENT_TYPE(ResourceButtonModuleLegacy)

}  // namespace Sunmeadow::UI
