/*
 * Moves an alert icon towards the enemy nearest to the hero and turns its arrow that way. Each
 * Update projects hero and enemy to the screen, brings the enemy's point into the area's local
 * coordinates, limits it to the area and moves the icon part of the way there. Changed is raised
 * last, when the target or the arrow's state differs from the remembered one.
 */
#include "hud/island/ui_alert_icon.h"

#include <algorithm>
#include <optional>

#include "ai/enemies/active_enemies.h"
#include "platform/engine/camera.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "world/helpers.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// Points are taken this high above the hero's and the enemy's feet.
constexpr Engine::Vector3 kRaise{0, 3, 0};
// Share of the remaining way covered per second: a frame of 0.1 s covers half, and one of 0.2 s or
// more covers all of it.
constexpr float kFollowSpeed = 5;
// Screen distances below this give a zero direction instead of normalizing a vector of almost no
// length.
constexpr float kShortest = 0.00001f;

RUNTIME_PROCESS_RESET(Game, [] { UIAlertIcon::Changed().Clear(); });

// Towards the centre by `half` from a coordinate already inside the area.
float Inset(float value, float half) {
    // With a half of 20, 200 becomes 180 and -100 becomes -80. Zero counts as positive and becomes
    // -20.
    return value >= 0 ? value - half : value + half;
}

}  // namespace

Runtime::Event<const UIAlertIcon&>& UIAlertIcon::Changed() {
    static Runtime::Event<const UIAlertIcon&> changed;
    return changed;
}

// Each early return leaves the icon, the arrow and the remembered target as they were.
void UIAlertIcon::Update() {
    const Engine::Ref<Location>& location = Location::Instance();
    if (!location || !location->PlayerCharacter() || !ActiveEnemies::Any() || !_rect) {
        return;
    }
    const Engine::Transform& hero = location->PlayerCharacter()->Transform();
    const Engine::Ref<Engine::Behaviour> enemy = Helpers::GetNearestValid(
        hero, ActiveEnemies::All(),
        [](const Engine::Ref<Engine::Behaviour>& each) { return static_cast<bool>(each); });
    const Engine::Ref<GameplayCamera>& rig = GameplayCamera::Instance();
    if (!enemy || !rig || !rig->Camera()) {
        return;
    }
    const Engine::Camera& camera = *rig->Camera();
    const Engine::Vector3 heroPoint = camera.WorldToScreenPoint(hero.Position() + kRaise);
    const Engine::Vector3 enemyPoint =
        camera.WorldToScreenPoint(enemy->Transform().Position() + kRaise);
    const Engine::Vector3 difference = enemyPoint - heroPoint;
    const Engine::Vector3 direction =
        difference.Magnitude() < kShortest ? Engine::Vector3::Zero() : difference.Normalized();
    if (_arrow) {
        _arrow->Transform().SetRotation(Engine::Quaternion::FromToRotation(
            Engine::Vector3::Up(), camera.Transform().InverseTransformDirection(direction)));
    }

    const std::optional<Engine::Vector2> local =
        Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *_rect, {enemyPoint.x, enemyPoint.y});
    if (!local) {
        return;
    }
    const Engine::Rect area = _rect->Rect();
    // Tested on the point before it is clamped; afterwards it would always lie inside.
    const bool inside = local->x >= area.XMin() && local->x <= area.XMax()
                        && local->y >= area.YMin() && local->y <= area.YMax();
    if (_arrowCanvasGroup) {
        _arrowCanvasGroup->SetAlpha(inside ? 0 : 1);
    }

    Engine::Vector2 half{0, 0};
    if (const auto own = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        half = {own->Rect().width * 0.5f, own->Rect().height * 0.5f};
    }
    // Clamped first, then inset: in an area reaching to 200, a point at 500 becomes 200 and, for
    // an icon 40 wide, 180.
    const Engine::Vector3 target{Inset(std::clamp(local->x, area.XMin(), area.XMax()), half.x),
                                 Inset(std::clamp(local->y, area.YMin(), area.YMax()), half.y), 0};
    Engine::Transform& icon = Transform();
    icon.SetLocalPosition(
        Engine::Vector3::Lerp(icon.LocalPosition(), target,
                              std::clamp(Engine::Time::DeltaTime() * kFollowSpeed, 0.0f, 1.0f)));

    // The arrow should show exactly when the enemy is outside, so inside equal to _arrowShown
    // means that its state has just flipped.
    if (enemy != _target || inside == _arrowShown) {
        _target = enemy;
        _arrowShown = !inside;
        Changed().Raise(*this);
    }
}

RUNTIME_RECORD_CONVERSIONS(UIAlertIcon)
ENGINE_COMPONENT_TYPE(UIAlertIcon)

}  // namespace Game
