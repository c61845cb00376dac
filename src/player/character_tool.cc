/*
 * Shows the tool models that fit an action and keeps the state that goes with them: swing trails,
 * heat and the gold look of a boost. The controller offers the action to its tools, keeps the last
 * selectable match, then informs the attack trigger, the animator and the event's listeners. Each
 * tool follows boost offers only while enabled, so showing or hiding its object also starts or
 * ends those subscriptions. Heat is raised through SetOverheating and drained by Update.
 */
#include "player/character_tool.h"

#include <algorithm>
#include <limits>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "player/character_animator.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "player/player_component_types.h"
#include "player/player_services.h"
#include "settings/game_settings.h"
#include "world/tint_properties.h"

namespace Game {

using Tarn::Extensions::EngineClassesExtensions;

namespace {

using TintProperties::LerpValueId;

}  // namespace

bool CharacterTool::Select(CharacterAction action) {
    const bool match = action == _characterAction
                       || std::find(_additionalActions.begin(), _additionalActions.end(), action)
                              != _additionalActions.end();
    SceneObject()->SetActive(match);
    if (match && _characterAttack) {
        // The raw time: the attack divides by it, so it is never 0.
        _characterAttack->ToolStartActionTime =
            std::max(_characterActionTime, std::numeric_limits<float>::denorm_min());
    }
    // Tested after the object was switched, so a tool that has just been hidden, or that sits
    // under an inactive parent, starts no trail.
    if (!_trailRenderers.empty() && SceneObject()->ActiveInHierarchy()) {
        // A new swing restarts the second. Were the earlier routine left running, its end would
        // cut the trails off in the middle of this one.
        EngineClassesExtensions::TryKillRoutine(this, _showTrailRoutine);
        _showTrailRoutine = StartRoutine(ShowTrailRoutine());
    }
    return match;
}

Engine::Routine CharacterTool::ShowTrailRoutine() {
    EnableTrail(true);
    co_yield Engine::WaitForSeconds{1};
    EnableTrail(false);
    _showTrailRoutine = {};
}

void CharacterTool::EnableTrail(bool enabled) {
    for (const auto& trail : _trailRenderers) {
        if (trail) {
            trail->SetEnabled(enabled);
        }
    }
}

void CharacterTool::SetCharacterAttack(Engine::Ref<PlayerCharacterAttack> attack) {
    _characterAttack = std::move(attack);
}

void CharacterTool::SetGold(bool use, UpgradeType type, Engine::Ref<Engine::MeshRenderer> renderer,
                            int materialIndex, Engine::Ref<Engine::Material> defaultMaterial,
                            Engine::Ref<Engine::MeshRenderer> nonGoldRenderer) {
    _useGoldMaterial = use;
    _upgradeType = type;
    _meshRenderer = std::move(renderer);
    _materialIndex = materialIndex;
    _defaultMaterial = std::move(defaultMaterial);
    _nonGoldMeshRenderer = std::move(nonGoldRenderer);
}

void CharacterTool::SetOverheating(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // A cold tool asks for 0 again every frame; leaving here spares the material those repeated
    // writes.
    if (value == _overheating) {
        return;
    }
    _overheating = value;
    // Between the two ends the flag keeps its value: a tool heated to 0.4 is not overheated, while
    // one cooling from 1 still is at 0.4.
    if (Engine::Mathf::Approximately(value, 1)) {
        _overheated = true;
    } else if (Engine::Mathf::Approximately(value, 0)) {
        _overheated = false;
    }
    if (_renderer) {
        const Engine::Ref<Engine::Material> material = _renderer->SharedMaterial();
        if (material) {
            material->SetFloat(LerpValueId(), value);
        }
    }
}

void CharacterTool::Update() {
    // A cooling time of 0 or less cools at once.
    if (_useOverheat) {
        // With a cooling time of 3, a frame of 0.03 seconds takes off 0.01, so a fully hot tool
        // needs three seconds to cool.
        SetOverheating(_coolingTime > 0 ? _overheating - Engine::Time::DeltaTime() / _coolingTime
                                        : 0.0f);
    }
}

void CharacterTool::OnEnable() {
    // If the settings are not ready yet, both times keep the values they already have; the next
    // enabling reads them again.
    if (_useOverheat && GameSettings::IsReady()) {
        _overheatingTime = GameSettings::Get().ToolOverheatTime();
        _coolingTime = GameSettings::Get().ToolCoolingTime();
    }
    if (!_useGoldMaterial) {
        return;
    }
    _boosts = PlayerServices::Current().ToolBoostOffers();
    if (_boosts == nullptr) {
        return;
    }
    _offerCreated = _boosts->OfferCreated.Subscribe(
        [this](UpgradeType type, float time) { OnOfferCreated(type, time); });
    _offerExpired =
        _boosts->OfferExpired.Subscribe([this](UpgradeType type) { OnOfferExpired(type); });
    // A boost may have started or ended while the tool was disabled and unsubscribed, so the look
    // is set from the current state, not left to the next event.
    if (_boosts->HasActive(_upgradeType)) {
        SetGoldMaterial();
    } else {
        SetDefaultMaterial();
    }
}

void CharacterTool::OnDisable() {
    if (_boosts != nullptr) {
        _offerCreated.Reset();
        _offerExpired.Reset();
        _boosts = nullptr;
    }
    _showTrailRoutine = {};
}

void CharacterTool::SetGoldMaterial() {
    SetMaterial(Engine::Resources::Load<Engine::Material>(GoldMaterialPath));
    SetNonGoldMeshRendererEnabled(false);
}

void CharacterTool::SetDefaultMaterial() {
    SetMaterial(_defaultMaterial);
    SetNonGoldMeshRendererEnabled(true);
}

void CharacterTool::SetMaterial(const Engine::Ref<Engine::Material>& material) {
    if (!_meshRenderer) {
        return;
    }
    // This is a local copy of the list, so the changed slot takes effect only once the whole list
    // is handed back. An index outside the list changes nothing.
    std::vector<Engine::Ref<Engine::Material>> materials = _meshRenderer->SharedMaterials();
    if (_materialIndex >= 0 && _materialIndex < static_cast<int>(materials.size())) {
        materials[_materialIndex] = material;
        _meshRenderer->SetSharedMaterials(std::move(materials));
    }
}

void CharacterTool::SetNonGoldMeshRendererEnabled(bool enabled) {
    if (_nonGoldMeshRenderer) {
        _nonGoldMeshRenderer->SetEnabled(enabled);
    }
}

void CharacterTool::OnOfferCreated(UpgradeType type, float time) {
    (void)time;
    // The event covers boosts of every upgrade type, so those meant for other tools are filtered
    // out here.
    if (type == _upgradeType) {
        SetGoldMaterial();
    }
}

void CharacterTool::OnOfferExpired(UpgradeType type) {
    if (type == _upgradeType) {
        SetDefaultMaterial();
    }
}

void CharacterToolController::SetParts(std::vector<Engine::Ref<CharacterTool>> tools,
                                       Engine::Ref<CharacterAnimator> animator,
                                       Engine::Ref<PlayerAttackTrigger> attackTrigger,
                                       Engine::Ref<PlayerCharacter> playerCharacter) {
    _tools = std::move(tools);
    _characterAnimator = std::move(animator);
    _attackTrigger = std::move(attackTrigger);
    _playerCharacter = std::move(playerCharacter);
}

bool CharacterToolController::IsPlayer() const {
    return static_cast<bool>(_playerCharacter);
}

void CharacterToolController::SelectTool(CharacterAction action) {
    Engine::Ref<CharacterTool> selected;
    for (const auto& tool : _tools) {
        // Select runs first and the loop never stops early, because each tool must show or hide
        // itself. A tool marked DontSelect can therefore be visible without becoming the selected
        // one.
        if (tool && tool->Select(action) && !tool->DontSelect()) {
            selected = tool;
        }
    }
    // Has to be worked out before _selected is overwritten, as it compares the old selection with
    // the new.
    const bool putAway = _selected && !selected;
    _selected = selected;
    // Unlike the event below, the trigger is told on every call, with null whenever nothing was
    // selected.
    if (_attackTrigger) {
        _attackTrigger->OnToolSelected(selected.Get());
    }
    if (!selected) {
        // Putting the held tool away is news too: what came out with it (the liquid tank on the
        // hero's back) goes back with it.
        if (putAway) {
            OnNewToolSelected.Raise(nullptr);
        }
        return;
    }
    // Pets are not built yet: the hero never rides one here.
    const CharacterAction walking = selected->CharacterWalkingState();
    if (_characterAnimator && walking != CharacterAction::None && walking != _characterWalkingState
        && (!_playerCharacter || _playerCharacter->WalkingState() == PlayerWalkingState::Default)) {
        _characterAnimator->DoCharacterAction(walking);
    }
    OnNewToolSelected.Raise(selected.Get());
}

void CharacterToolController::SelectDefaultTool() {
    if (!_selected) {
        SelectTool(_defaultTool);
    }
}

void CharacterToolController::RemoveTool() {
    // Going through SelectTool hides the models and informs the trigger and listeners. A tool that
    // serves None would match and be selected, hence the clearing afterwards.
    SelectTool(CharacterAction::None);
    _selected = {};
}

CharacterTool* CharacterToolController::FirstWithAction(CharacterAction action) const {
    // List order decides between tools with the same action, and hidden tools are found too.
    for (const auto& tool : _tools) {
        if (tool && tool->Action() == action) {
            return tool.Get();
        }
    }
    return nullptr;
}

float CharacterToolController::GetActionTime(CharacterAction action) const {
    const CharacterTool* tool = FirstWithAction(action);
    // The multiplier is included: 0.5 seconds with a multiplier of 2 gives 1.
    return tool != nullptr ? tool->CharacterActionTime() : 0.0f;
}

void CharacterToolController::SetToolActionTimeMultiplier(CharacterAction action,
                                                          float multiplier) {
    // Only the first match is changed, the same tool that GetActionTime reads, so the two stay
    // consistent.
    if (CharacterTool* tool = FirstWithAction(action)) {
        tool->SetActionTimeMultiplier(multiplier);
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterTool)
RUNTIME_RECORD_CONVERSIONS(CharacterToolController)

void RegisterCharacterToolComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterTool>();
    ComponentTypes::Register<CharacterToolController>();
    // The built-in material of boosted tools.
    if (!Engine::Resources::IsRegistered(CharacterTool::GoldMaterialPath)) {
        Engine::Resources::Register(CharacterTool::GoldMaterialPath, [] {
            return Engine::Material::Create(CharacterTool::GoldMaterialPath).Shared();
        });
    }
}

}  // namespace Game
