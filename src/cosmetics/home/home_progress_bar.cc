/*
 * Turns the save's home XP into the level bar's picture. DeferredAwake shows the starting value
 * unanimated, later changes arrive through the HomeXPUpdated subscription, and both go through
 * UpdateXP, which sets visibility and the first-gain flag before handing the value to the base
 * bar. The overrides supply the base with level bounds, the particle burst and the sequence's
 * ending. The hero and the current room are looked up afresh at each use, because either can be
 * absent.
 */
#include "cosmetics/home/home_progress_bar.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "buildings/upgrade_home_screen.h"
#include "cosmetics/home/home_room.h"
#include "cosmetics/home/home_room_set.h"
#include "hud/header/level_progress_vfx.h"
#include "level/offers/offer_resource.h"
#include "platform/engine/component_types.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/easing.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rounded_rect_fill_image.h"
#include "world/location.h"

namespace Game {

namespace {

// Also the length of the count that an unanimated update still plays.
constexpr float kCounterSeconds = 0.3f;
// The particles leave this far above their source.
constexpr float kBurstRise = 1.5f;
constexpr float kChestPopDelay = 0.25f;
constexpr float kChestPopSeconds = 0.2f;
constexpr float kChestPopScale = 1.2f;
constexpr float kNavMeshReach = 5;
// A mask with one bit per area, so area 0 alone gives 1.
constexpr int kWalkableArea = 1 << 0;

// Clamps each axis by itself, so a point already inside comes back unchanged. The box must have
// its minimum at or below its maximum, as std::clamp requires.
Engine::Vector3 Clamped(const Engine::Vector3& point, const Engine::Bounds& bounds) {
    const Engine::Vector3 low = bounds.Min();
    const Engine::Vector3 high = bounds.Max();
    return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y),
            std::clamp(point.z, low.z, high.z)};
}

HomeRoom* CurrentHomeRoom() {
    return HomeRoomSet::IsReady() ? HomeRoomSet::Instance()->CurrentRoom() : nullptr;
}

// Null before the player has spawned and also when the location holds no character, so callers
// need a single check. A hero that exists but is inactive is still returned.
const Engine::Ref<Engine::Behaviour>* Hero() {
    if (!Location::WasPlayerSpawned()) {
        return nullptr;
    }
    const Engine::Ref<Engine::Behaviour>& hero = Location::Instance()->PlayerCharacter();
    return hero ? &hero : nullptr;
}

}  // namespace

// Each part may be empty, and its users check for that. The info button has to be set before
// DeferredAwake, the one place that subscribes to it.
void HomeProgressBar::SetParts(Parts parts) {
    _levelCounter = std::move(parts.levelCounter);
    _canvasGroup = std::move(parts.canvasGroup);
    _xpVfx = std::move(parts.xpVfx);
    _chest = std::move(parts.chest);
    _homeLevelInfoButton = std::move(parts.homeLevelInfoButton);
}

void HomeProgressBar::DeferredAwake() {
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        // Set before the update so that UpdateXP does not take a saved home for a new one: with 60
        // XP saved the chest keeps its scale, with 0 it is shrunk to nothing.
        _previousXP = home->HomeXp();
        UpdateXP(home->HomeXp(), false);
    }
    if (_homeLevelInfoButton) {
        _infoClicked = _homeLevelInfoButton->OnClick.Subscribe([this] { ShowHomeUpgradeScreen(); });
    }
}

void HomeProgressBar::DeferredOnEnable() {
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        // The one-argument UpdateXP animates, so a change heard here plays as a gain.
        _xpUpdated = home->HomeXPUpdated.Subscribe([this](int value) { UpdateXP(value); });
    }
    // Not at the start: the HUD loads with the island, where the bar starts and is hidden before
    // the game is ready, so its start is never replayed and the home's first show is its first.
    if (!_wasShown) {
        _wasShown = true;
        TryShowUpgradeTutorial();
    }
}

void HomeProgressBar::DeferredOnDisable() {
    _xpUpdated.Reset();
}

// Both subscriptions and the level-up callback hold a bare `this`, so they must not outlive the
// bar.
void HomeProgressBar::DeferredOnDestroy() {
    _xpUpdated.Reset();
    _infoClicked.Reset();
    StopTweens();
}

void HomeProgressBar::TryShowUpgradeTutorial() {
    const std::shared_ptr<MissionsArea> missions = CurrentSaveArea<MissionsArea>();
    if (!missions) {
        return;
    }
    const std::string mission = missions->CurrentMission();
    // The count may equal the setting: with a setting of 1, counts 0 and 1 both pass, which makes
    // two openings in all.
    if (mission.find("UpgradeHome") == std::string::npos
        || mission == missions->PreviousUpgradeHomeTutorial()
        || missions->UpgradeHomeTutorialCount() > GameSettings::Get().UpgradeHomeTutorialCount()) {
        return;
    }
    ShowHomeUpgradeScreen();
    missions->SetPreviousUpgradeHomeTutorial(mission);
    missions->SetUpgradeHomeTutorialCount(missions->UpgradeHomeTutorialCount() + 1);
}

void HomeProgressBar::ShowHomeUpgradeScreen() {
    UpgradeHomeScreen::Show();
}

int HomeProgressBar::LevelOf(int xp) const {
    return GameSettings::Get().GetLevelForHomeXP(xp);
}

// Levels share their borders: if level 1 ends at 100 XP, level 2 starts at 100.
int HomeProgressBar::StartOf(int level) const {
    return EndOf(level - 1);
}

int HomeProgressBar::EndOf(int level) const {
    return GameSettings::Get().GetHomeXPForLevel(level);
}

Engine::Transform* HomeProgressBar::SwellingPart() {
    return &Transform();
}

float HomeProgressBar::UnanimatedCounterSeconds() const {
    return kCounterSeconds;
}

void HomeProgressBar::UpdateLevelValue(int level) {
    if (_levelCounter) {
        _levelCounter->SetText(std::to_string(level));
    }
}

std::string HomeProgressBar::LevelText() const {
    return _levelCounter ? _levelCounter->Text() : std::string();
}

// A bar without a canvas group cannot be hidden by UpdateXP, so it counts as shown.
bool HomeProgressBar::IsShown() const {
    return !_canvasGroup || _canvasGroup->Alpha() > 0;
}

bool HomeProgressBar::IsChestShown() const {
    return _chest && _chest->Transform().LocalScale().x > 0;
}

void HomeProgressBar::UpdateXP(int value, bool animated) {
    // Worked out before _previousXP is overwritten. The flag holds only during the base call, so
    // AppendEnding has to read it while the sequence is being built, not from a callback that runs
    // later.
    _firstGain = animated && _previousXP == 0;
    if (_previousXP == 0 && _chest) {
        _chest->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(value < 1 ? 0.0f : 1.0f);
    }
    XPProgressBar::UpdateXP(value, animated, std::nullopt);
    _firstGain = false;
    _previousXP = value;
}

std::optional<Engine::Vector3> HomeProgressBar::BurstSource() {
    const Engine::Ref<Engine::Behaviour>* hero = Hero();
    std::optional<Engine::Vector3> source;
    if (hero != nullptr) {
        source = (*hero)->Transform().Position();
    }
    // The room replaces the hero's position only when there is no hero or the hero's object is
    // inactive. Its centre is lowered to y = 0 first, so the burst leaves from y = 1.5 however
    // tall the room's box is.
    if (HomeRoom* room = CurrentHomeRoom();
        room != nullptr && (hero == nullptr || !(*hero)->SceneObject()->ActiveSelf())) {
        source = room->Bounds().center;
        source->y = 0;
    }
    if (source) {
        source->y += kBurstRise;
    }
    return source;
}

void HomeProgressBar::AppendBurst(Engine::Sequence& sequence, float fillEnd,
                                  const std::optional<Engine::Vector3>& /*sourcePosition*/) {
    // The position passed in is ignored in favour of BurstSource. With neither hero nor room the
    // particles leave from (0, 1.5, 0).
    if (_xpVfx) {
        sequence.Append(
            _xpVfx->Spawn(kParticles, BurstSource().value_or(Engine::Vector3::Up() * kBurstRise),
                          BurstTarget(fillEnd), _xpVfx->Transform(), Engine::TweenId(this)));
    }
}

void HomeProgressBar::AppendEnding(Engine::Sequence& sequence, bool leveledUp) {
    if (leveledUp) {
        // A callback, so the chest drops when the sequence gets here, not while it is being put
        // together.
        sequence.AppendCallback([this] { SpawnChest(); });
    }
    if (_firstGain && _chest) {
        Engine::Transform& chest = _chest->Transform();
        // Waits 0.25 s, grows from 0 to 1.2 in 0.2 s and settles at 1 in another 0.2 s, 0.65 s in
        // all.
        sequence.AppendInterval(kChestPopDelay)
            .Append(Engine::TransformTweens::Scale(chest, kChestPopScale, kChestPopSeconds))
            .Append(Engine::TransformTweens::Scale(chest, 1, kChestPopSeconds));
    }
}

void HomeProgressBar::SpawnChest() {
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    const Engine::Ref<Engine::Behaviour>* hero = Hero();
    if (!home || hero == nullptr || home->GetNextHomeProductForDropInShopAndHouse().empty()) {
        return;
    }
    // Points towards negative z, at most 45 degrees to either side. For example (0.375, 0, -0.5)
    // has length 0.625, becomes (0.6, 0, -0.8) and puts the chest at (2.52, 0, -3.36) from the
    // hero.
    Engine::Vector3 direction(Engine::Random::Range(-0.5f, 0.5f), 0,
                              Engine::Random::Range(-1.0f, -0.5f));
    const float length = direction.Magnitude();
    direction = length > 1e-5f ? direction / length : Engine::Vector3::Zero();
    Engine::Vector3 point = (*hero)->Transform().Position() + direction * kChestDistance;
    if (HomeRoom* room = CurrentHomeRoom()) {
        point = Clamped(point, room->Bounds());
    }
    // Follows the clamp, so the walkable ground is sought near a point within the room. If none
    // lies within reach, the clamped point is used as it is.
    if (const auto ground = Engine::NavMesh::SamplePosition(point, kNavMeshReach, kWalkableArea)) {
        point = ground->position;
    }
    OfferResource::Create(OfferResourceType::HomeProductChest, point, "home_product_chest");
}

RUNTIME_RECORD_CONVERSIONS(HomeProgressBar)
ENGINE_COMPONENT_TYPE(HomeProgressBar)

}  // namespace Game
