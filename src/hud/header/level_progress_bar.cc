/*
 * Ties the XP bar to the island: XP comes from the save's experience area, level bounds from the
 * game settings, and a burst's starting point from the hero when none is given. Init subscribes
 * and shows the current XP; each later event goes to UpdateXP as an animated gain, with the
 * overrides here supplying the level, its bounds and the particles. _inited keeps repeated Init
 * and Deinit calls to one subscription.
 */
#include "hud/header/level_progress_bar.h"

#include <memory>
#include <utility>

#include "hud/header/level_progress_vfx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "settings/game_settings.h"
#include "ui/widgets/rounded_rect_fill_image.h"
#include "world/location.h"

namespace Game {

void LevelProgressBar::SetParts(Engine::Ref<Engine::UI::RichTextLabel> levelCounter,
                                Engine::Ref<Engine::UI::RectTransform> xpProgressTransform,
                                Engine::Ref<Loomwork::UI::RoundedRectFillImage> xpProgress,
                                Engine::Ref<Loomwork::UI::RoundedRectFillImage> xpProgressTemp,
                                Engine::Ref<Engine::UI::CanvasGroup> overlay,
                                Engine::Ref<LevelProgressVFX> xpVfx,
                                Engine::Ref<Engine::UI::RichTextLabel> xpCounter) {
    _levelCounter = std::move(levelCounter);
    _xpProgressTransform = std::move(xpProgressTransform);
    _xpVfx = std::move(xpVfx);
    SetFillParts(std::move(xpProgress), std::move(xpProgressTemp), std::move(overlay),
                 std::move(xpCounter));
}

void LevelProgressBar::Init() {
    if (_inited) {
        return;
    }
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    // Leaves _inited false, so that a later Init can still subscribe once there is a save.
    if (!save) {
        return;
    }
    _inited = true;
    _xpUpdated = AreaOf<ExperienceArea>(*save).XPUpdated.Subscribe(
        [this](int value, int, int, const std::optional<Engine::Vector2>&) {
            UpdateXP(value, true, std::nullopt);
        });
    // Not animated: XP earned while the bar was disabled appears at once when it is enabled again.
    UpdateXP(AreaOf<ExperienceArea>(*save).XP(), false, std::nullopt);
}

void LevelProgressBar::Deinit() {
    if (std::exchange(_inited, false)) {
        _xpUpdated.Reset();
    }
}

void LevelProgressBar::DeferredOnDestroy() {
    // The handler captures this, so the subscription must not outlive the bar.
    _xpUpdated.Reset();
    StopTweens();
}

int LevelProgressBar::LevelOf(int xp) const {
    return GameSettings::Get().GetIslandLevelForXP(xp);
}

int LevelProgressBar::StartOf(int level) const {
    // Levels join without a gap: if level 1 ends at 100 and level 2 at 300, level 2 starts at 100.
    return EndOf(level - 1);
}

int LevelProgressBar::EndOf(int level) const {
    return GameSettings::Get().GetXPForIslandLevel(level);
}

Engine::Transform* LevelProgressBar::SwellingPart() {
    return _xpProgressTransform ? &_xpProgressTransform->Transform() : nullptr;
}

void LevelProgressBar::UpdateLevelValue(int level) {
    if (_levelCounter) {
        _levelCounter->SetText(std::to_string(level));
    }
}

std::string LevelProgressBar::LevelText() const {
    return _levelCounter ? _levelCounter->Text() : std::string();
}

// The given point wins, then the spawned hero, then a default vector. The save's event handler
// passes no point, so those gains start at the hero when there is one.
Engine::Vector3 LevelProgressBar::SourceOf(const std::optional<Engine::Vector3>& sourcePosition) {
    if (sourcePosition) {
        return *sourcePosition;
    }
    if (Location::WasPlayerSpawned()) {
        if (const auto& hero = Location::Instance()->PlayerCharacter()) {
            return hero->Transform().Position();
        }
    }
    return Engine::Vector3();
}

void LevelProgressBar::AppendBurst(Engine::Sequence& sequence, float fillEnd,
                                   const std::optional<Engine::Vector3>& sourcePosition) {
    // Without the particle component the sequence just goes on with its other steps.
    if (_xpVfx) {
        sequence.Append(_xpVfx->Spawn(kParticles, SourceOf(sourcePosition), BurstTarget(fillEnd),
                                      _xpVfx->Transform(), Engine::TweenId(this)));
    }
}

RUNTIME_RECORD_CONVERSIONS(LevelProgressBar)
ENGINE_COMPONENT_TYPE(LevelProgressBar)

}  // namespace Game
