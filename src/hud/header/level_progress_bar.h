#pragma once

// The island level bar of the HUD header: the level number, a fill of the level's XP and the
// counter "xp / end of level". A gain animates: a lighter ghost fill runs ahead (0.7 s), a burst
// of particles flies into the bar, the counter counts (0.3 s) and the real fill follows (0.6 s);
// a gain over a level first fills the old level (the counter stops at its end), then flashes the
// overlay and swells the bar (0.8 s) and restarts at the new level. The header starts it (Init)
// and the game's teardown stops it (Deinit).

#include <optional>
#include <string>
#include <tuple>

#include "extensions/scene/deferred_scene_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/vector2.h"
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

class LevelProgressBar final : public Loomwork::DeferredSceneBehaviour {
public:
    // The particles of one gain.
    static constexpr int kParticles = 10;

    // Subscribes to the save's island XP once and shows it at once.
    void Init();
    void Deinit();

    void UpdateXP(int value, bool animated, const std::optional<Engine::Vector3>& sourcePosition);
    void UpdateLevelValue(int level);
    // The fill of `xp` in its own level; 1 for a level without width.
    [[nodiscard]] float FillAmountByXP(int xp) const;
    // The counter to `_xp` over 0.3 s.
    void UpdateTextProgress(bool animated);
    void UpdateAnimatedTextProgress(int value, bool isAnimated, float duration);
    void UpdateAnimatedProgress(float value, bool isAnimated, float duration);

    float Progress() const;
    void SetProgress(float value);

    int TextProgress() const { return _currentXPText; }

    // Shows min(value, next) / next.
    void SetTextProgress(int value);

    int XP() const { return _xp; }

    bool IsInited() const { return _inited; }

    // What the bar shows: the level text and the counter.
    std::string LevelText() const;
    std::string CounterText() const;
    // A gain's sequence or a counter or fill tween is running.
    bool IsAnimating() const;

    void SetParts(Engine::Ref<Engine::UI::RichTextLabel> levelCounter,
                  Engine::Ref<Engine::UI::RectTransform> xpProgressTransform,
                  Engine::Ref<Loomwork::UI::RoundedRectFillImage> xpProgress,
                  Engine::Ref<Loomwork::UI::RoundedRectFillImage> xpProgressTemp,
                  Engine::Ref<Engine::UI::CanvasGroup> overlay, Engine::Ref<LevelProgressVFX> xpVfx,
                  Engine::Ref<Engine::UI::RichTextLabel> xpCounter);

    template <class Self = LevelProgressBar>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_levelCounter", &Self::_levelCounter),
                          Field("_xpProgressTransform", &Self::_xpProgressTransform),
                          Field("_xpProgress", &Self::_xpProgress),
                          Field("_xpProgressTemp", &Self::_xpProgressTemp),
                          Field("_overlay", &Self::_overlay),
                          Field("_xpVfx", &Self::_xpVfx),
                          Field("_xpCounter", &Self::_xpCounter)};
    }

protected:
    void DeferredOnEnable() override { Init(); }

    void DeferredOnDisable() override { Deinit(); }

    void DeferredOnDestroy() override;

private:
    int LevelOf(int xp) const;
    int EndOf(int level) const;
    float FillIn(int xp, int level) const;
    // The point on the bar halfway between the real fill and `fillEnd`, in world space.
    Engine::Vector3 TargetPoint(float fillEnd) const;
    Engine::Vector3 SourceOf(const std::optional<Engine::Vector3>& sourcePosition) const;
    void SetGhost(float fill);
    // The ghost runs to `end`, the particles fly, the counter counts and the fill follows.
    void AppendFill(Engine::Sequence& sequence, float end, const Engine::Vector3& source);
    // The overlay fades to `alpha` and the swelling part scales to `scale`, both in 0.4 s.
    void Flash(float alpha, float scale);

    Engine::Ref<Engine::UI::RichTextLabel> _levelCounter;
    Engine::Ref<Engine::UI::RectTransform> _xpProgressTransform;
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _xpProgress;
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _xpProgressTemp;
    Engine::Ref<Engine::UI::CanvasGroup> _overlay;
    Engine::Ref<LevelProgressVFX> _xpVfx;
    Engine::Ref<Engine::UI::RichTextLabel> _xpCounter;
    int _xp = 0;
    bool _inited = false;
    int _nextXP = 0;
    Engine::Tween _progressTween;
    Engine::Tween _textProgressTween;
    int _currentXPText = 0;
    Runtime::ScopedSubscription _xpUpdated;
};

RUNTIME_TYPE_NAME(LevelProgressBar, "LevelProgressBar")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelProgressBar);

}  // namespace Game
