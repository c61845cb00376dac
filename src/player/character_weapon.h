#pragma once

// A weapon object of the hero (one per group of weapon ids it serves): selected for an equipped
// item id, it selects its tool action, shows the pooled model of that id and writes the weapon's
// numbers from the settings into the attack and the attack zone. CharacterWeaponView is the
// model of one weapon id, pooled by its factory.

#include <string>
#include <tuple>
#include <vector>

#include "content/factories/typed_factory.h"
#include "extensions/components/vfx.h"
#include "platform/engine/material.h"
#include "platform/engine/ref.h"
#include "platform/engine/trail_renderer.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/character_inventory_item.h"
#include "settings/player_character_types.h"

namespace Game {

class CharacterTool;
class CharacterToolController;
class PlayerCharacterAttack;

class CharacterWeaponView : public TypedFactoryProduct<std::string> {
public:
    // A view of `id` from the scene's view factory under `parent`, initialised; none (logged by
    // the factory) when it has no template for the id or there is no factory.
    static Engine::Ref<CharacterWeaponView> Create(const std::string& id,
                                                   Engine::Transform& parent);

    const Engine::Ref<Engine::TrailRenderer>& Trail() const { return _trail; }

    void SetTrail(Engine::Ref<Engine::TrailRenderer> trail) { _trail = std::move(trail); }

    // Takes the parent's layer (children too), hides outlines in the hero screen, sits at the
    // parent's origin at scale 1 with its trail off.
    void Initialize(Engine::Transform& parent);

    void SetTrailEnabled(bool enabled);

    // Replaces the outline material of its own and its children's mesh renderers.
    void ReplaceRendererStrokes(const Engine::Ref<Engine::Material>& material);

    template <class Self = CharacterWeaponView>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct<std::string>, Self>(),
                              std::tuple{Runtime::Field("_trail", &Self::_trail)});
    }

private:
    Engine::Ref<Engine::TrailRenderer> _trail;
};

RUNTIME_TYPE_NAME(CharacterWeaponView, "Game.CharacterWeaponView");

class CharacterWeaponViewFactory final
    : public TypedFactory<CharacterWeaponViewFactory, CharacterWeaponView, std::string> {};

RUNTIME_TYPE_NAME(CharacterWeaponViewFactory, "Game.CharacterWeaponViewFactory");

// An inventory item whose id is the weapon shown now.
class CharacterWeapon : public CharacterInventoryItem {
public:
    float DamageOverride() const { return _damageOverride; }

    void SetDamageOverride(float damage) { _damageOverride = damage; }

    const Engine::Ref<CharacterWeaponView>& View() const { return _view; }

    // Selects `id` when this weapon serves it, else lets its view go and, when the attack is still
    // set up for this weapon, leaves the hero unarmed (no attack zone, no attack).
    void SwitchActive(const std::string& id) override;

    void Select(const std::string& id);

    // Back to the factory, the view's trail taken off the tool.
    void DestroyView();

    void SetParts(std::vector<std::string> ids, Engine::Ref<CharacterToolController> toolController,
                  CharacterAction toolAction, int toolActionCount,
                  Engine::Ref<PlayerCharacterAttack> attack, Engine::Ref<CharacterTool> tool = {});

    void SetBulletAnchor(Engine::Ref<Engine::SceneObject> anchor) {
        _bulletAnchor = std::move(anchor);
    }

    void SetDisableView(bool value) { _disableView = value; }

    template <class Self = CharacterWeapon>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<CharacterInventoryItem, Self>(),
            std::tuple{Field("_ids", &Self::_ids), Field("_toolController", &Self::_toolController),
                       Field("_toolAction", &Self::_toolAction),
                       Field("_toolActionCount", &Self::_toolActionCount),
                       Field("_attack", &Self::_attack),
                       Field("_damageOverride", &Self::_damageOverride),
                       Field("_bulletAnchor", &Self::_bulletAnchor), Field("_vfx", &Self::_vfx),
                       Field("_disableView", &Self::_disableView), Field("_tool", &Self::_tool)});
    }

protected:
    void OnDestroy() override { DestroyView(); }

private:
    void ReleaseAttack();

    std::vector<std::string> _ids;
    Engine::Ref<CharacterToolController> _toolController;
    CharacterAction _toolAction = CharacterAction::Empty;
    int _toolActionCount = 1;
    Engine::Ref<PlayerCharacterAttack> _attack;
    float _damageOverride = -1;
    Engine::Ref<Engine::SceneObject> _bulletAnchor;
    Engine::Ref<Loomwork::Vfx> _vfx;
    Engine::Ref<CharacterWeaponView> _view;
    bool _disableView = false;
    Engine::Ref<CharacterTool> _tool;
};

RUNTIME_TYPE_NAME(CharacterWeapon, "Game.CharacterWeapon");

// The conversions of these components' fields compile once, in character_weapon.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterWeapon);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterWeaponView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterWeaponViewFactory);

}  // namespace Game
