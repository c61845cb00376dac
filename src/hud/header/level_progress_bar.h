#pragma once

// The island level bar of the HUD header: the island XP over its level's end, each gain with a
// burst of particles flying from where it was earned into the bar. The header starts it (Init)
// and the game's teardown stops it (Deinit).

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
class RectTransform;
class RichTextLabel;
}  // namespace Engine::UI

namespace Loomwork::UI {
class RoundedRectFillImage;
}

namespace Game {

class LevelProgressVFX;

class LevelProgressBar final : public XPProgressBar {
public:
    // The particles of one gain.
    static constexpr int kParticles = 10;

    // Subscribes to the save's island XP once and shows it at once.
    void Init();
    void Deinit();

    void UpdateLevelValue(int level) override;

    bool IsInited() const { return _inited; }

    // What the bar shows: the level text (the counter is CounterText).
    std::string LevelText() const;

    void SetParts(Engine::Ref<Engine::UI::RichTextLabel> levelCounter,
                  Engine::Ref<Engine::UI::RectTransform> xpProgressTransform,
                  Engine::Ref<Loomwork::UI::RoundedRectFillImage> xpProgress,
                  Engine::Ref<Loomwork::UI::RoundedRectFillImage> xpProgressTemp,
                  Engine::Ref<Engine::UI::CanvasGroup> overlay, Engine::Ref<LevelProgressVFX> xpVfx,
                  Engine::Ref<Engine::UI::RichTextLabel> xpCounter);

    template <class Self = LevelProgressBar>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(XPProgressBar::Fields<Self>(),
                              std::tuple{Field("_levelCounter", &Self::_levelCounter),
                                         Field("_xpProgressTransform", &Self::_xpProgressTransform),
                                         Field("_xpVfx", &Self::_xpVfx)});
    }

protected:
    void DeferredOnEnable() override { Init(); }

    void DeferredOnDisable() override { Deinit(); }

    void DeferredOnDestroy() override;

    int LevelOf(int xp) const override;
    // The end of the level before.
    int StartOf(int level) const override;
    int EndOf(int level) const override;
    Engine::Transform* SwellingPart() override;
    // Ten particles fly from the source (the hero without one) to the bar.
    void AppendBurst(Engine::Sequence& sequence, float fillEnd,
                     const std::optional<Engine::Vector3>& sourcePosition) override;

private:
    static Engine::Vector3 SourceOf(const std::optional<Engine::Vector3>& sourcePosition);

    Engine::Ref<Engine::UI::RichTextLabel> _levelCounter;
    Engine::Ref<Engine::UI::RectTransform> _xpProgressTransform;
    Engine::Ref<LevelProgressVFX> _xpVfx;
    bool _inited = false;
    Runtime::ScopedSubscription _xpUpdated;
};

RUNTIME_TYPE_NAME(LevelProgressBar, "LevelProgressBar")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelProgressBar);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LevelProgressBar);

}  // namespace Game
