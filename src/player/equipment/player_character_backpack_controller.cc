/*
 * Decides what the hero carries on its back from three sources: the save's change event, the
 * liquid collector and the tool controller. Enabling subscribes to those that are present, and
 * disabling drops them. Collecting a liquid shows the tank, and the tank being shown is what later
 * tells the tool handler to bring the saved backpack back. Each part is optional and is checked
 * before use.
 */
#include "player/equipment/player_character_backpack_controller.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "player/character_tool.h"
#include "player/equipment/equipment_component_types.h"
#include "player/equipment/liquid_collecting_source.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "ui/tweening/tweening_extensions.h"
#include "world/location.h"

namespace Game {

void PlayerCharacterBackpackController::Select(const std::string& id) {
    ShowLiquidTank(false);
    if (_backpack) {
        _backpack->Select(id);
    }
}

void PlayerCharacterBackpackController::BounceBackPack(std::function<void()> onComplete) {
    // Without a backpack there is nothing to animate, so the callback runs at once and a caller
    // waiting on it can go on.
    if (!_backpack) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Engine::Transform& transform = _backpack->Transform();
    PlayerServices::Current().CreateVfx(CustomVfxType::FxAutoEquip, transform.Position(),
                                        Engine::Quaternion::Identity());
    auto bounce = Loomwork::TweeningExtensions::DOBounce(transform, 0.7f, 2, 0.3f, 0.4f, 0.4f);
    if (onComplete) {
        bounce.OnComplete(std::move(onComplete));
    }
}

void PlayerCharacterBackpackController::OnEnable() {
    const Engine::Ref<Location>& location = Location::Instance();
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    // The intro scene is tested first, so there the save is not followed even when one is loaded.
    if (location && location->IntroScene()) {
        if (_backpack) {
            _backpack->SceneObject()->SetActive(false);
        }
    } else if (save != nullptr) {
        if (_backpack) {
            _backpack->Select(save->GetActivePlayerBackpack());
        }
        _backpackChanged = save->PlayerCharacterBackpackChanged.Subscribe(
            this, &PlayerCharacterBackpackController::OnBackpackChanged);
    }
    if (_playerLiquidZoneCollector) {
        for (const auto& component : _playerLiquidZoneCollector->Components()) {
            // The collector is found by its interface, not its component type; the first component
            // that has it is used.
            if (auto* collector = dynamic_cast<LiquidCollectingSource*>(component.get())) {
                _collecting = collector->LiquidCollecting().Subscribe(
                    this, &PlayerCharacterBackpackController::OnCollecting);
                break;
            }
        }
    }
    if (_characterToolController) {
        _toolSelected = _characterToolController->OnNewToolSelected.Subscribe(
            this, &PlayerCharacterBackpackController::OnNewToolSelected);
    }
    ShowLiquidTank(false);
}

void PlayerCharacterBackpackController::OnDisable() {
    // The handlers are bound to `this`; once dropped, a disabled controller no longer reacts until
    // OnEnable subscribes again.
    _backpackChanged.Reset();
    _collecting.Reset();
    _toolSelected.Reset();
}

void PlayerCharacterBackpackController::OnBackpackChanged(const std::string& id) {
    Select(id);
}

void PlayerCharacterBackpackController::OnCollecting(ResourceType) {
    // The backpack is called directly, because Select would first switch the tank off, and this
    // runs for each frame of draining.
    if (_backpack) {
        _backpack->Select("");
    }
    ShowLiquidTank(true);
}

void PlayerCharacterBackpackController::OnNewToolSelected(CharacterTool*) {
    // Tool changes matter only while the tank is shown; otherwise there is nothing to swap back.
    if (!IsLiquidTankShown()) {
        return;
    }
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    Select(save != nullptr ? save->GetActivePlayerBackpack() : std::string());
}

void PlayerCharacterBackpackController::ShowLiquidTank(bool shown) {
    if (_liquidTank) {
        _liquidTank->SetActive(shown);
    }
}

RUNTIME_RECORD_CONVERSIONS(PlayerCharacterBackpackController)

void RegisterPlayerCharacterBackpackControllerComponentTypes() {
    Engine::ComponentTypes::Register<PlayerCharacterBackpackController>();
}

}  // namespace Game
