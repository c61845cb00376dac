#pragma once

// The models a working or fighting character carries (axe, pickaxe, sword, bow, ...): each
// CharacterTool serves one action and perhaps a few more, and the character's
// CharacterToolController shows the models that fit the action being played and selects one of
// them. A tool can glow gold while a tool boost of its upgrade type runs, and a tool that
// overheats gets hotter from hard emitters (the collector adds the heat) and cools by itself.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/engine/trail_renderer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/player_character_types.h"
#include "settings/upgrade_type.h"

namespace Game {

class CharacterAnimator;
class IToolBoostOffers;
class PlayerAttackTrigger;
class PlayerCharacter;
class PlayerCharacterAttack;

class CharacterTool : public Engine::Behaviour {
public:
    // The built-in material of a boosted tool.
    static constexpr const char* GoldMaterialPath = "Gold";

    CharacterAction Action() const { return _characterAction; }

    CharacterAction CharacterWalkingState() const { return _characterWalkingState; }

    bool DontSelect() const { return _dontSelect; }

    bool UseTriggerBound() const { return _useTriggerBound; }

    bool UseOverheat() const { return _useOverheat; }

    bool Overheated() const { return _overheated; }

    float OverheatingTime() const { return _overheatingTime; }

    float Overheating() const { return _overheating; }

    // Clamped to 0..1. The tool overheats at 1 and stays overheated until it has cooled to 0.
    void SetOverheating(float value);

    float CoolingTime() const { return _coolingTime; }

    // The duration of one action with this tool.
    float CharacterActionTime() const {
        return _characterActionTime * _characterActionTimeMultiplier;
    }

    std::vector<Engine::Ref<Engine::TrailRenderer>>& TrailRenderers() { return _trailRenderers; }

    // Shows the model exactly when it serves `action` (its own or an additional one), tells the
    // attack the tool's raw action time and runs the swing trails for a second; whether it
    // serves the action.
    bool Select(CharacterAction action);

    void SetActionTimeMultiplier(float multiplier) { _characterActionTimeMultiplier = multiplier; }

    void SetGoldMaterial();
    void SetDefaultMaterial();
    void SetMaterial(const Engine::Ref<Engine::Material>& material);
    void SetNonGoldMeshRendererEnabled(bool enabled);
    void EnableTrail(bool enabled);

    void OnOfferCreated(UpgradeType type, float time);
    void OnOfferExpired(UpgradeType type);

    // Set-up (the template's fields).
    void SetActions(CharacterAction action, std::vector<CharacterAction> additional = {}) {
        _characterAction = action;
        _additionalActions = std::move(additional);
    }

    void SetCharacterWalkingState(CharacterAction state) { _characterWalkingState = state; }

    void SetCharacterActionTime(float seconds) { _characterActionTime = seconds; }

    void SetCharacterAttack(Engine::Ref<PlayerCharacterAttack> attack);

    void SetDontSelect(bool value) { _dontSelect = value; }

    void SetUseTriggerBound(bool value) { _useTriggerBound = value; }

    void SetGold(bool use, UpgradeType type, Engine::Ref<Engine::MeshRenderer> renderer,
                 int materialIndex, Engine::Ref<Engine::Material> defaultMaterial,
                 Engine::Ref<Engine::MeshRenderer> nonGoldRenderer = {});

    void SetOverheat(bool use, Engine::Ref<Engine::Renderer> renderer = {}) {
        _useOverheat = use;
        _renderer = std::move(renderer);
    }

    template <class Self = CharacterTool>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_characterAction", &Self::_characterAction),
                          Field("_additionalActions", &Self::_additionalActions),
                          Field("_characterWalkingState", &Self::_characterWalkingState),
                          Field("_characterActionTime", &Self::_characterActionTime),
                          Field("_characterAttack", &Self::_characterAttack),
                          Field("_trailRenderers", &Self::_trailRenderers),
                          Field("_useGoldMaterial", &Self::_useGoldMaterial),
                          Field("_meshRenderer", &Self::_meshRenderer),
                          Field("_nonGoldMeshRenderer", &Self::_nonGoldMeshRenderer),
                          Field("_materialIndex", &Self::_materialIndex),
                          Field("_defaultMaterial", &Self::_defaultMaterial),
                          Field("_upgradeType", &Self::_upgradeType),
                          Field("_dontSelect", &Self::_dontSelect),
                          Field("_useTriggerBound", &Self::_useTriggerBound),
                          Field("_renderer", &Self::_renderer),
                          Field("_useOverheat", &Self::_useOverheat),
                          Field("_coolingTime", &Self::_coolingTime)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Routine ShowTrailRoutine();

    CharacterAction _characterAction = CharacterAction::Empty;
    std::vector<CharacterAction> _additionalActions;
    CharacterAction _characterWalkingState = CharacterAction::None;
    float _characterActionTime = 0;
    Engine::Ref<PlayerCharacterAttack> _characterAttack;
    std::vector<Engine::Ref<Engine::TrailRenderer>> _trailRenderers;
    bool _useGoldMaterial = false;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::MeshRenderer> _nonGoldMeshRenderer;
    int _materialIndex = 0;
    Engine::Ref<Engine::Material> _defaultMaterial;
    UpgradeType _upgradeType = UpgradeType::None;
    bool _dontSelect = false;
    bool _useTriggerBound = false;
    Engine::Ref<Engine::Renderer> _renderer;
    bool _useOverheat = false;
    float _characterActionTimeMultiplier = 1;
    Engine::RoutineHandle _showTrailRoutine;
    bool _overheated = false;
    float _overheating = 0;
    float _overheatingTime = 1;
    float _coolingTime = 3;
    // The boosts subscribed to while enabled.
    IToolBoostOffers* _boosts = nullptr;
    Runtime::ScopedSubscription _offerCreated;
    Runtime::ScopedSubscription _offerExpired;
};

RUNTIME_TYPE_NAME(CharacterTool, "Game.CharacterTool");

class CharacterToolController : public Engine::Behaviour {
public:
    Runtime::Event<CharacterTool*> OnNewToolSelected;

    // The selected tool, or null.
    CharacterTool* Selected() const { return _selected.Get(); }

    const Engine::Ref<PlayerAttackTrigger>& AttackTrigger() const { return _attackTrigger; }

    // Set on the hero only.
    bool IsPlayer() const;

    // Every tool shows or hides itself for `action`; the last one that serves it and may be
    // selected becomes the selected tool (none when there is none), and its walking state plays
    // when it changes the character's and the hero walks on foot. `OnNewToolSelected` hears of
    // each selected tool, and with null when the held tool is put away.
    void SelectTool(CharacterAction action);

    // The default tool (the axe) when nothing is selected.
    void SelectDefaultTool();

    // Hides every tool and selects none.
    void RemoveTool();

    bool IsToolActive(CharacterAction action) const {
        return _selected && _selected->Action() == action;
    }

    // The action time of the first tool whose own action is `action` (additional actions do not
    // count); 0 when none.
    float GetActionTime(CharacterAction action) const;

    void SetToolActionTimeMultiplier(CharacterAction action, float multiplier);

    void SetParts(std::vector<Engine::Ref<CharacterTool>> tools,
                  Engine::Ref<CharacterAnimator> animator = {},
                  Engine::Ref<PlayerAttackTrigger> attackTrigger = {},
                  Engine::Ref<PlayerCharacter> playerCharacter = {});

    template <class Self = CharacterToolController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_tools", &Self::_tools),
                          Field("_attackTrigger", &Self::_attackTrigger),
                          Field("_characterAnimator", &Self::_characterAnimator),
                          Field("_playerCharacter", &Self::_playerCharacter),
                          Field("_defaultTool", &Self::_defaultTool)};
    }

protected:
    // A new controller selects its default tool.
    void Awake() override { SelectDefaultTool(); }

private:
    CharacterTool* FirstWithAction(CharacterAction action) const;

    std::vector<Engine::Ref<CharacterTool>> _tools;
    Engine::Ref<PlayerAttackTrigger> _attackTrigger;
    Engine::Ref<CharacterAnimator> _characterAnimator;
    Engine::Ref<PlayerCharacter> _playerCharacter;
    CharacterAction _defaultTool = CharacterAction::UseAxe;
    CharacterAction _characterWalkingState = CharacterAction::None;
    Engine::Ref<CharacterTool> _selected;
};

RUNTIME_TYPE_NAME(CharacterToolController, "Game.CharacterToolController");

// The conversions of these components' fields compile once, in character_tool.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterTool);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterToolController);

}  // namespace Game
