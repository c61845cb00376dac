#pragma once

// The hero's level bar: the hero XP over the start of the next level, on the HUD (animated, shown
// only once the hero's attack power is unlocked) and on the hero screens (shown at once, the
// level in the screens' colour). It has no particles: the ghost runs straight into the counter.

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "hud/header/xp_progress_bar.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class RichTextLabel;
}

namespace Loomwork::Localization {
class LocalizedRichTextUIModule;
}

namespace Game {

class UpgradeLevelContainer;

class PlayerLevelProgressBar final : public XPProgressBar {
public:
    void UpdateLevelValue(int level) override;

    // The debug button's gift: 100 hero XP through the save.
    void Add100XP();

    bool IsLevelHUD() const { return _isLevelHUD; }

    std::string LevelText() const;

    void SetParts(Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> levelCounter,
                  Engine::Ref<Engine::UI::RichTextLabel> plainLevelCounter, bool isLevelHUD) {
        _levelCounter = std::move(levelCounter);
        _plainLevelCounter = std::move(plainLevelCounter);
        _isLevelHUD = isLevelHUD;
    }

    template <class Self = PlayerLevelProgressBar>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(XPProgressBar::Fields<Self>(),
                              std::tuple{Field("_levelCounter", &Self::_levelCounter),
                                         Field("_plainLevelCounter", &Self::_plainLevelCounter),
                                         Field("_isLevelHUD", &Self::_isLevelHUD)});
    }

protected:
    void DeferredAwake() override;
    void DeferredOnEnable() override;
    void DeferredOnDisable() override;
    void DeferredOnDestroy() override;

    int LevelOf(int xp) const override;
    int StartOf(int level) const override;
    // The start of the next level.
    int EndOf(int level) const override;
    Engine::Transform* SwellingPart() override;

private:
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _levelCounter;
    Engine::Ref<Engine::UI::RichTextLabel> _plainLevelCounter;
    bool _isLevelHUD = false;
    // The hero's attack-power level, kept alive with its save.
    std::shared_ptr<UpgradeLevelContainer> _playerAttackContainer;
    Runtime::ScopedSubscription _attackLevel;
    Runtime::ScopedSubscription _xpUpdated;
    // The level text's formatters share it: a bad pattern is logged once.
    std::shared_ptr<bool> _formatErrorLogged = std::make_shared<bool>(false);
};

RUNTIME_TYPE_NAME(PlayerLevelProgressBar, "PlayerLevelProgressBar")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerLevelProgressBar);
ENGINE_COMPONENT_TYPE_ELSEWHERE(PlayerLevelProgressBar);

}  // namespace Game
