/*
 * Feeds the hero's XP into a level bar, supplying the level thresholds and the level label.
 * _isLevelHUD splits its behaviour: the HUD bar follows XP live and shows or hides itself by the
 * attack upgrade level, while other bars read the XP once at each enabling. The XP subscription
 * lasts while the bar is enabled, the attack one until destruction.
 */
#include "hud/header/player_level_progress_bar.h"

#include <memory>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/purchases_area.h"
#include "save/upgrade_level_container.h"
#include "settings/game_settings.h"
#include "settings/upgrade_type.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/rounded_rect_fill_image.h"

namespace Game {

namespace {

constexpr int kDebugGift = 100;

}  // namespace

void PlayerLevelProgressBar::DeferredAwake() {
    if (!_isLevelHUD) {
        return;
    }
    const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
    if (!purchases) {
        return;
    }
    // Shares ownership of the purchases area while pointing at the container inside it, so the
    // container outlives the subscription made on it.
    _playerAttackContainer = {
        purchases, &purchases->GetUpgradeLevelContainer("", UpgradeType::PlayerAttackPower)};
    // The HUD shows the hero's level only once the hero can fight.
    _attackLevel = _playerAttackContainer->SubscribeLevelChanged(
        [this](std::int32_t level, bool) { SceneObject()->SetActive(level >= 0); });
}

void PlayerLevelProgressBar::DeferredOnEnable() {
    const std::shared_ptr<ExperienceArea> experience = CurrentSaveArea<ExperienceArea>();
    if (!experience) {
        return;
    }
    if (_isLevelHUD) {
        _xpUpdated = experience->PlayerXPUpdated.Subscribe(
            [this](int value, int, int, const std::optional<Engine::Vector2>&) {
                UpdateXP(value, true, std::nullopt);
            });
    }
    // Catches up with XP gained while the bar was disabled and not subscribed, without animating
    // the difference.
    UpdateXP(experience->PlayerXP(), false, std::nullopt);
}

void PlayerLevelProgressBar::DeferredOnDisable() {
    _xpUpdated.Reset();
}

void PlayerLevelProgressBar::DeferredOnDestroy() {
    _xpUpdated.Reset();
    // The subscription is released before the container it was made on.
    _attackLevel.Reset();
    _playerAttackContainer.reset();
    StopTweens();
}

int PlayerLevelProgressBar::LevelOf(int xp) const {
    return GameSettings::Get().GetPlayerLevelForXP(xp);
}

int PlayerLevelProgressBar::StartOf(int level) const {
    return GameSettings::Get().GetXPForPlayerLevel(level);
}

// A level ends where the next one starts: with level 2 starting at 100 and level 3 at 300, level 2
// spans 100 to 300.
int PlayerLevelProgressBar::EndOf(int level) const {
    return StartOf(level + 1);
}

Engine::Transform* PlayerLevelProgressBar::SwellingPart() {
    return &Transform();
}

void PlayerLevelProgressBar::UpdateLevelValue(int level) {
    // The localized label takes precedence; the plain one gets the bare number, without
    // translation or colour.
    if (!_levelCounter) {
        if (_plainLevelCounter) {
            _plainLevelCounter->SetText(std::to_string(level));
        }
        return;
    }
    // The hero screens colour the level inside their localized line.
    const std::string inserted = _isLevelHUD
                                     ? std::to_string(level)
                                     : "<color=#16e1ff>" + std::to_string(level) + "</color>";
    // A translation that is no valid pattern shows as it is, with one error per bar.
    _levelCounter->SetFormatter(Loomwork::Localization::MakeTextFormatter(
        [inserted, logged = _formatErrorLogged](const Runtime::CulturePtr&,
                                                const std::string& text) {
            try {
                return Runtime::Format(text, inserted);
            } catch (const Runtime::FormatException&) {
                // The exchange sets the flag and returns its former value, so the first failure
                // logs and later ones stay silent.
                if (!std::exchange(*logged, true)) {
                    Runtime::Console::LogError("The hero level text '" + text
                                               + "' is no pattern for its level.");
                }
                return text;
            }
        }));
}

// Reads what the label holds, hence the localized line and not the number alone; empty when there
// is no label to read.
std::string PlayerLevelProgressBar::LevelText() const {
    if (_levelCounter) {
        return _levelCounter->MainComponent() ? _levelCounter->MainComponent()->Text()
                                              : std::string();
    }
    return _plainLevelCounter ? _plainLevelCounter->Text() : std::string();
}

// Adds to the save and leaves the bar alone: a HUD bar follows through its XP subscription,
// another one at its next enabling.
void PlayerLevelProgressBar::Add100XP() {
    if (const std::shared_ptr<ExperienceArea> experience = CurrentSaveArea<ExperienceArea>()) {
        experience->AddPlayerXP(kDebugGift);
    }
}

RUNTIME_RECORD_CONVERSIONS(PlayerLevelProgressBar)
ENGINE_COMPONENT_TYPE(PlayerLevelProgressBar)

}  // namespace Game
