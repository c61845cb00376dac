/*
 * Connects the hero's code to the island's camera, effects, collector, enemies and level. Most
 * methods look up a shared instance or a component at the moment of the call and quietly do
 * nothing when it is absent, so the hero also works in scenes that lack those parts. No state is
 * kept between calls. The one longer flow is the start of a level, where the intro runs as a
 * routine on the game camera and the story dialog follows once that routine ends or is stopped.
 */
#include "bootstrap/island_player_services.h"

#include <optional>
#include <utility>

#include "ai/enemies/ability_attack.h"
#include "ai/enemies/active_enemies.h"
#include "ai/enemies/walking_enemy.h"
#include "bootstrap/island_service_helpers.h"
#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "meta_screens/story/start_reverie_screen.h"
#include "meta_screens/task_cards/task_cards_handler.h"
#include "missions/scripts/level_intro_script.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_boost_controller.h"
#include "player/player_character.h"
#include "production/cave_resource_emitter.h"
#include "production/resource_collector.h"
#include "production/simple_counter.h"
#include "world/view/custom_vfx.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// Runs its callback when it goes: after the intro, or when the routine is stopped first, so the
// hero's rise always goes on.
struct RunWhenDone {
    std::function<void()> callback;

    // An empty callback is skipped, since calling an empty std::function throws, and an exception
    // leaving a destructor ends the program.
    ~RunWhenDone() {
        if (callback) {
            callback();
        }
    }
};

// Both parameters are taken by value so that the routine owns them across its suspension. `done`
// lives in the routine too, which is why its destructor runs at the normal end as well as when a
// stopped routine is destroyed.
Engine::Routine PlayThen(Engine::Routine intro, std::function<void()> then) {
    const RunWhenDone done{std::move(then)};
    co_yield std::move(intro);
}

// Looks on the hero's own object only; the result is empty when there is no collector, and each
// caller checks for that.
Engine::Ref<ResourceCollector> HeroCollector(PlayerCharacter& hero) {
    return hero.SceneObject()->GetComponent<ResourceCollector>();
}

}  // namespace

void IslandPlayerServices::CreateVfx(CustomVfxType type, const Engine::Vector3& position,
                                     const Engine::Quaternion& rotation) {
    if (CanMakeIslandEffect(type)) {
        // The effect returns to its pool after its life time.
        static_cast<void>(CustomVfx::Create(type, position, rotation));
    }
}

// An empty result means there is no effect to give back; ReturnVfx accepts it as it is, so the
// caller can pass it on unchecked.
Engine::Ref<Engine::SceneObject>
IslandPlayerServices::CreateAttachedVfx(CustomVfxType type, const Engine::Vector3& position,
                                        Engine::Transform& parent) {
    if (!CanMakeIslandEffect(type)) {
        return {};
    }
    const Engine::Ref<CustomVfx> effect = CustomVfx::Create(type, position, &parent);
    return effect ? effect->SceneObject() : Engine::Ref<Engine::SceneObject>();
}

void IslandPlayerServices::ReturnVfx(const Engine::Ref<Engine::SceneObject>& vfx) {
    // The component is looked up again because callers hold only the scene object; an empty
    // reference or an object without the effect component is ignored.
    if (const Engine::Ref<CustomVfx> effect =
            vfx ? vfx->GetComponent<CustomVfx>() : Engine::Ref<CustomVfx>()) {
        effect->Destroy();
    }
}

void IslandPlayerServices::ShowDamageCounter(int count, const Engine::Vector3& position,
                                             const Engine::Color& color) {
    SimpleCounter::Create(count, position, color);
}

void IslandPlayerServices::ShakeCamera(ShakeType type, float power, float delay) {
    if (const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance()) {
        camera->DoShake(type, power, delay);
    }
}

// Goes from world to screen to the parent's rectangle, as the element's local position is measured
// from its parent. With the view's centre at screen point (540, 960) and a parent moved to (100,
// 200), a point in the middle of the view lands at (440, 760, 0).
void IslandPlayerServices::PlaceWorldToRectPoint(Engine::UI::RectTransform& element,
                                                 const Engine::Vector3& position) {
    const Engine::Ref<GameplayCamera>& rig = GameplayCamera::Instance();
    Engine::Transform* parent = element.Transform().Parent();
    if (!rig || !rig->Camera() || parent == nullptr) {
        return;
    }
    const Engine::Ref<Engine::UI::RectTransform> area =
        parent->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    const Engine::Vector3 screen = rig->Camera()->WorldToScreenPoint(position);
    // The depth has to be checked before x and y are used: a point behind the camera still
    // projects to screen coordinates, which would put the element over the wrong place.
    if (!area || screen.z <= 0) {
        return;
    }
    if (const std::optional<Engine::Vector2> local =
            Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *area, {screen.x, screen.y})) {
        element.Transform().SetLocalPosition({local->x, local->y, 0});
    }
}

void IslandPlayerServices::SetCameraTarget(ICameraTarget& target) {
    if (const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance()) {
        camera->SetTarget(&target);
    }
}

void IslandPlayerServices::ToggleFastTravelMap(bool show) {
    if (const auto session = GameSession::Instance()) {
        session->ToggleFastTravelMap(show);
    }
}

bool IslandPlayerServices::AnyActiveEnemy() {
    return ActiveEnemies::Any();
}

const Engine::Transform* IslandPlayerServices::GameCameraTransform() {
    const Engine::Ref<GameplayCamera>& rig = GameplayCamera::Instance();
    // The pointer belongs to the rig's camera, so it is better asked for again than kept beyond
    // the camera's life.
    return rig && rig->Camera() ? &rig->Camera()->Transform() : nullptr;
}

void IslandPlayerServices::TryShowStartReverie(std::function<void()> closed) {
    // The lambda is mutable because it moves `closed` out when it runs; it can therefore serve one
    // call only, and each path below uses it once.
    std::function<void()> reverie = [closed = std::move(closed)]() mutable {
        StartReverieScreen::TryShowStartReverie(std::move(closed));
    };
    const Engine::Ref<LevelIntroScript>& intro = LevelIntroScript::Instance();
    const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
    // The camera must be active as well as present because it hosts the intro's routine. When the
    // intro cannot play, the story step runs at once, so `closed` is still passed on.
    if (!intro || !intro->IsAvailable() || !camera || !camera->IsActiveAndEnabled()) {
        reverie();
        return;
    }
    camera->StartRoutine(PlayThen(intro->Play(), std::move(reverie)));
}

void IslandPlayerServices::RunLevel() {
    if (const Engine::Ref<GameManager>& manager = GameManager::Instance()) {
        manager->RunLevel();
    }
}

void IslandPlayerServices::SetReadyToCollect(PlayerCharacter& hero, bool ready) {
    if (const Engine::Ref<ResourceCollector> collector = HeroCollector(hero)) {
        collector->SetReadyToCollect(ready);
    }
}

void IslandPlayerServices::SetToolPower(PlayerCharacter& hero, UpgradeType tool, int power) {
    if (const Engine::Ref<ResourceCollector> collector = HeroCollector(hero)) {
        collector->SetPower(tool, power);
    }
}

void IslandPlayerServices::SetBagLimit(PlayerCharacter& hero, int limit) {
    if (const Engine::Ref<ResourceCollector> collector = HeroCollector(hero)) {
        // The collector can exist before its bag is set; a limit given then is dropped, not
        // remembered, and has to be set again once the bag is there.
        if (const Engine::Ref<ResourceStorage>& bag = collector->GetResourceStorage()) {
            bag->SetResourceLimit(limit);
        }
    }
}

IToolBoostOffers* IslandPlayerServices::ToolBoostOffers() {
    return &PlayerToolBoosts::Get();
}

// Searches from the enemy's object downwards, since the walker may sit on a child. For a mummy
// whose health is on the parent and whose walker is on its chase zone, the parent gives "Mummy"
// and the zone itself gives none.
std::optional<std::string> IslandPlayerServices::EnemyTypeName(const Engine::SceneObject& object) {
    for (const Engine::Ref<WalkingEnemy>& walker :
         object.GetComponentsInChildren<WalkingEnemy>(true)) {
        // Comparing the health's object keeps out a walker that sits below this object but belongs
        // to another one's health. A walker of type None is passed over and the search goes on.
        if (walker->Health() && walker->Health()->SceneObject().Get() == &object
            && walker->Type() != AIEnemyType::None) {
            return std::string(Runtime::EnumName(walker->Type()));
        }
    }
    return std::nullopt;
}

// The attack is tied to the hero through its health; the result tells whether one was made, and
// the attack itself is not handed out.
bool IslandPlayerServices::CreateAbilityAttack(AbilityAttackType type, PlayerCharacter& hero) {
    return static_cast<bool>(AbilityAttack::Create(type, hero.Health()));
}

void IslandPlayerServices::StoreCaveResourceEmitters() {
    CaveResourceEmitter::StoreStateAll();
}

void IslandPlayerServices::SetTaskCardsVisible(bool visible) {
    if (const auto& cards = TaskCardsHandler::Instance()) {
        cards->SetCardsVisible(visible);
    }
}

}  // namespace Game
