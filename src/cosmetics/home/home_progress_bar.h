#pragma once

// The home's level bar: the home XP over its level's end, invisible until the home has XP. The
// first gain pops its chest in; a gain flies particles from the hero (or, while the hero is away
// inside the home, from the current room) into the bar; each level-up drops a home-product chest
// beside the hero. Its info button opens the home upgrade screen, which it also opens once per
// home-upgrade mission as a tutorial while the save's count is not above the settings'.

#include <optional>
#include <string>
#include <tuple>

#include "hud/header/xp_progress_bar.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RichTextLabel;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class LevelProgressVFX;

class HomeProgressBar final : public XPProgressBar {
public:
    // The particles of one gain.
    static constexpr int kParticles = 10;
    // How far from the hero a level-up's chest drops.
    static constexpr float kChestDistance = 4.2f;

    // Animated.
    void UpdateXP(int value) { UpdateXP(value, true); }

    void UpdateXP(int value, bool animated);
    void UpdateLevelValue(int level) override;
    void ShowHomeUpgradeScreen();
    // A home-product chest beside the hero, when the save has a product to drop.
    void SpawnChest();

    std::string LevelText() const;
    // Shown: the home has XP.
    bool IsShown() const;
    // The chest has popped in (after the home's first gain).
    bool IsChestShown() const;

    struct Parts {
        Engine::Ref<Engine::UI::RichTextLabel> levelCounter;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<LevelProgressVFX> xpVfx;
        Engine::Ref<Engine::UI::Image> chest;
        Engine::Ref<Loomwork::UI::LoomButton> homeLevelInfoButton;
    };

    void SetParts(Parts parts);

    template <class Self = HomeProgressBar>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            XPProgressBar::Fields<Self>(),
            std::tuple{Field("_levelCounter", &Self::_levelCounter),
                       Field("_canvasGroup", &Self::_canvasGroup), Field("_xpVfx", &Self::_xpVfx),
                       Field("_chest", &Self::_chest),
                       Field("_homeLevelInfoButton", &Self::_homeLevelInfoButton)});
    }

protected:
    void DeferredAwake() override;
    void DeferredOnEnable() override;
    void DeferredOnDisable() override;
    void DeferredOnDestroy() override;

    int LevelOf(int xp) const override;
    // The end of the level before.
    int StartOf(int level) const override;
    int EndOf(int level) const override;
    Engine::Transform* SwellingPart() override;
    void AppendBurst(Engine::Sequence& sequence, float fillEnd,
                     const std::optional<Engine::Vector3>& sourcePosition) override;
    // A level-up drops the chest; the first gain pops the bar's chest in.
    void AppendEnding(Engine::Sequence& sequence, bool leveledUp) override;

    float UnanimatedCounterSeconds() const override;

private:
    // The hero's position, or the current room's centre at the floor while the hero is away
    // inside the home; none without either.
    static std::optional<Engine::Vector3> BurstSource();
    // Once per home-upgrade mission, while the save's count allows.
    void TryShowUpgradeTutorial();

    Engine::Ref<Engine::UI::RichTextLabel> _levelCounter;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<LevelProgressVFX> _xpVfx;
    Engine::Ref<Engine::UI::Image> _chest;
    Engine::Ref<Loomwork::UI::LoomButton> _homeLevelInfoButton;
    // The home XP at the previous update.
    int _previousXP = 0;
    // This update is the home's first gain.
    bool _firstGain = false;
    // The bar has been enabled with the game ready: the upgrade tutorial was tried.
    bool _wasShown = false;
    Runtime::ScopedSubscription _xpUpdated;
    Runtime::ScopedSubscription _infoClicked;
};

RUNTIME_TYPE_NAME(HomeProgressBar, "HomeProgressBar")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeProgressBar);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeProgressBar);

}  // namespace Game
