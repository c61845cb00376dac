/*
 * Switches a weapon object on or off for an equipped item id. SwitchActive leads either to Select,
 * which sets up the tool, the model, the attack zone and the attack in that order, or to
 * DestroyView and ReleaseAttack. Several weapons can share one attack trigger and one attack, and
 * the weapon the trigger names is the owner of that set-up. A weapon being switched off checks
 * this ownership first, so the attack ends up right whether the old or the new weapon hears of the
 * change first.
 */
#include "player/character_weapon.h"

#include <algorithm>
#include <optional>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/character_tool.h"
#include "player/player_character_attack.h"
#include "player/player_component_types.h"
#include "settings/game_settings.h"
#include "settings/player_character_settings.h"
#include "world/helpers.h"

namespace Game {

namespace {

// Outlines are hidden in the hero screen's preview.
constexpr const char* kHeroScreenScene = "HeroScreen";

}  // namespace

Engine::Ref<CharacterWeaponView> CharacterWeaponView::Create(const std::string& id,
                                                             Engine::Transform& parent) {
    CharacterWeaponViewFactory* factory = CharacterWeaponViewFactory::Instance().Get();
    if (factory == nullptr) {
        Runtime::Console::LogError("No CharacterWeaponViewFactory for the weapon " + id);
        return {};
    }
    // A pooled view can carry the layer, scale and trail state of its last use, so it is
    // initialised on every fetch. When the factory gives none, the caller gets the empty reference
    // and Select tries again the next time it runs.
    Engine::Ref<CharacterWeaponView> view = factory->Create(id, &parent);
    if (view) {
        view->Initialize(parent);
    }
    return view;
}

void CharacterWeaponView::Initialize(Engine::Transform& parent) {
    Tarn::Extensions::EngineClassesExtensions::SetLayerRecursively(SceneObject().Get(),
                                                                   parent.SceneObject()->Layer());
    // The scene is read from the view's own object, so the view must already be in its scene when
    // this runs.
    if (SceneObject()->Scene().Name() == kHeroScreenScene) {
        ReplaceRendererStrokes(StrokeMaterial::Transparent());
    }
    Engine::Transform& transform = SceneObject()->Transform();
    transform.SetLocalPosition({});
    transform.SetLocalScale(Engine::Vector3::One());
    SetTrailEnabled(false);
}

void CharacterWeaponView::SetTrailEnabled(bool enabled) {
    if (_trail) {
        _trail->SetEnabled(enabled);
    }
}

void CharacterWeaponView::ReplaceRendererStrokes(const Engine::Ref<Engine::Material>& material) {
    for (const auto& renderer :
         SceneObject()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        Helpers::ReplaceRendererStrokes(renderer, material);
    }
}

// Stores the parts without touching a view or attack already set up; they take effect at the next
// Select. Change the tool while no view is shown, because DestroyView takes the trail off
// whichever tool is held at that moment.
void CharacterWeapon::SetParts(std::vector<std::string> ids,
                               Engine::Ref<CharacterToolController> toolController,
                               CharacterAction toolAction, int toolActionCount,
                               Engine::Ref<PlayerCharacterAttack> attack,
                               Engine::Ref<CharacterTool> tool) {
    _ids = std::move(ids);
    _toolController = std::move(toolController);
    _toolAction = toolAction;
    _toolActionCount = toolActionCount;
    _attack = std::move(attack);
    _tool = std::move(tool);
}

// The else branch also runs for weapons that were not in use. Both calls then do nothing: there is
// no view to return, and the trigger does not name this weapon.
void CharacterWeapon::SwitchActive(const std::string& id) {
    if (std::find(_ids.begin(), _ids.end(), id) != _ids.end()) {
        Select(id);
    } else {
        DestroyView();
        ReleaseAttack();
    }
}

void CharacterWeapon::ReleaseAttack() {
    const Engine::Ref<PlayerAttackTrigger> trigger =
        _toolController ? _toolController->AttackTrigger() : Engine::Ref<PlayerAttackTrigger>();
    // A weapon selected since has set the attack up for itself.
    if (!trigger || trigger->Weapon().Get() != this) {
        return;
    }
    // An empty reference takes this weapon off the zone. The attack loses its projectile, action,
    // count, type and damage override, while timing, angle, effect and anchor keep their last
    // values until the next Select writes them.
    trigger->OnWeaponSelected({});
    if (_attack) {
        _attack->ProjectileDescriptor.reset();
        _attack->ToolAction = CharacterAction::Empty;
        _attack->ToolActionCount = 0;
        _attack->CurrentWeaponType = WeaponType::Default;
        _attack->SetDamageOverride(std::nullopt);
    }
}

// Works in stages and can stop early. Without a descriptor the id, tool, view and trigger have
// already changed, but the radius and the attack keep their earlier values.
void CharacterWeapon::Select(const std::string& id) {
    _id = id;
    if (_toolController) {
        _toolController->SelectTool(_toolAction);
    }
    if (!_disableView) {
        // Selecting the same id again keeps the view. Another id of this weapon's group returns
        // the old model first.
        if (_view && _view->Type() != id) {
            DestroyView();
        }
        if (!_view) {
            _view = CharacterWeaponView::Create(id, SceneObject()->Transform());
            // The trail is added just when a view is created, so selecting the same id repeatedly
            // does not list it twice.
            if (_view && _view->Trail() && _tool) {
                _tool->TrailRenderers().push_back(_view->Trail());
            }
        }
    }
    const WeaponDescriptor* descriptor =
        GameSettings::Get().GetPlayerCharacterSettings().GetWeaponDescriptor(id);
    const Engine::Ref<PlayerAttackTrigger> trigger =
        _toolController ? _toolController->AttackTrigger() : Engine::Ref<PlayerAttackTrigger>();
    // The trigger learns of this weapon before the descriptor is checked, so ReleaseAttack
    // recognises it as the owner even when the set-up stops below.
    if (trigger) {
        trigger->OnWeaponSelected(Engine::Ref<CharacterWeapon>::From(this));
    }
    // Missing data is reported for the player's controller; other characters skip the rest
    // silently.
    const bool hero = _toolController && _toolController->IsPlayer();
    if (descriptor == nullptr) {
        if (hero) {
            Runtime::Console::LogError("Weapon " + id + " has no descriptor");
        }
        return;
    }
    if (trigger) {
        trigger->SetRadius(descriptor->AttackRadius());
    }
    if (!_attack) {
        if (hero) {
            Runtime::Console::LogError("Weapon " + id + " has no attack");
        }
        return;
    }
    _attack->ProjectileDescriptor = descriptor->ProjectileDescriptor();
    _attack->StartAttackTime = descriptor->StartAttackTime();
    _attack->AttackPeriod = descriptor->AttackPeriod();
    _attack->Vfx = _vfx;
    _attack->BulletAnchor = _bulletAnchor;
    _attack->ToolAction = _toolAction;
    _attack->ToolActionCount = _toolActionCount;
    _attack->AttackAngle =
        GameSettings::Get().GetPlayerCharacterSettings().GetWeaponAttackAngle(_toolAction);
    _attack->CurrentWeaponType = descriptor->WeaponType();
    // A weapon without an override gives the hero its own damage back.
    _attack->SetDamageOverride(_damageOverride > 0 ? std::optional(_damageOverride) : std::nullopt);
}

void CharacterWeapon::DestroyView() {
    if (!_view) {
        _view = {};
        return;
    }
    if (_tool && _view->Trail()) {
        // The trail leaves the tool's list before the view goes back to the pool, otherwise the
        // tool would go on switching the trail of a model it no longer shows.
        auto& trails = _tool->TrailRenderers();
        trails.erase(std::remove(trails.begin(), trails.end(), _view->Trail()), trails.end());
    }
    // The member is emptied before Destroy runs, so anything that looks at this weapon during that
    // call finds no view.
    Engine::Ref<CharacterWeaponView> view = std::move(_view);
    _view = {};
    view->Destroy();
}

RUNTIME_RECORD_CONVERSIONS(CharacterWeapon)
RUNTIME_RECORD_CONVERSIONS(CharacterWeaponView)
RUNTIME_RECORD_CONVERSIONS(CharacterWeaponViewFactory)

void RegisterCharacterWeaponComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterWeapon>();
    ComponentTypes::Register<CharacterWeaponView>();
    ComponentTypes::Register<CharacterWeaponViewFactory>();
}

}  // namespace Game
