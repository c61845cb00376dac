#pragma once

// What the HUD's XP bars share: a level number, a fill of the level's XP and the counter
// "xp / right number". A gain animates: a lighter ghost fill runs ahead (0.7 s), the bar's burst
// (if it has one) flies in, the counter counts (0.3 s) and the real fill follows (0.6 s); a gain
// over a level first fills the old level (the counter stops at its right number), then flashes
// the overlay and swells the bar (0.8 s) and restarts at the new level. XP in a lower level and
// an unanimated update are shown at once. Each bar names its curve, its level text, its swelling
// part and its burst.

#include <optional>
#include <string>
#include <tuple>

#include "extensions/scene/deferred_scene_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {
class CanvasGroup;
class RichTextLabel;
}  // namespace Engine::UI

namespace Loomwork::UI {
class RoundedRectFillImage;
}

namespace Game {

class XPProgressBar : public Loomwork::DeferredSceneBehaviour {
public:
    void UpdateXP(int value, bool animated, const std::optional<Engine::Vector3>& sourcePosition);
    virtual void UpdateLevelValue(int level) = 0;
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

    std::string CounterText() const;
    // A gain's sequence or a counter or fill tween is running.
    bool IsAnimating() const;

    void SetFillParts(Engine::Ref<Loomwork::UI::RoundedRectFillImage> xpProgress,
                      Engine::Ref<Loomwork::UI::RoundedRectFillImage> xpProgressTemp,
                      Engine::Ref<Engine::UI::CanvasGroup> overlay,
                      Engine::Ref<Engine::UI::RichTextLabel> xpCounter);

    template <class Self>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_xpProgress", &Self::_xpProgress),
                          Field("_xpProgressTemp", &Self::_xpProgressTemp),
                          Field("_overlay", &Self::_overlay),
                          Field("_xpCounter", &Self::_xpCounter)};
    }

protected:
    // Kills the counter and the bar's own tweens.
    void StopTweens();

    [[nodiscard]] virtual int LevelOf(int xp) const = 0;
    // Level L covers StartOf(L) up to EndOf(L); EndOf is the counter's right number.
    [[nodiscard]] virtual int StartOf(int level) const = 0;
    [[nodiscard]] virtual int EndOf(int level) const = 0;
    // What scales to 1.1 at a level-up.
    virtual Engine::Transform* SwellingPart() = 0;

    // Between the ghost's run to `fillEnd` and the counter; none by default.
    virtual void AppendBurst(Engine::Sequence& /*sequence*/, float /*fillEnd*/,
                             const std::optional<Engine::Vector3>& /*sourcePosition*/) {}

    // After a gain's steps (a level-up's end with the overlay gone, when `leveledUp`).
    virtual void AppendEnding(Engine::Sequence& /*sequence*/, bool /*leveledUp*/) {}

    // How long an unanimated update counts the counter; at once by default.
    [[nodiscard]] virtual float UnanimatedCounterSeconds() const { return 0; }

    // The point on the bar halfway between the real fill and `fillEnd`, a little below its
    // middle line, in world space: where a burst aims.
    [[nodiscard]] Engine::Vector3 BurstTarget(float fillEnd) const;

    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _xpProgress;
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _xpProgressTemp;
    Engine::Ref<Engine::UI::CanvasGroup> _overlay;
    Engine::Ref<Engine::UI::RichTextLabel> _xpCounter;

private:
    float FillIn(int xp, int level) const;
    void SetGhost(float fill);
    void AppendFill(Engine::Sequence& sequence, float end,
                    const std::optional<Engine::Vector3>& sourcePosition);
    // The overlay fades to `alpha` and the swelling part scales to `scale`, both in 0.4 s.
    void Flash(float alpha, float scale);

    int _xp = 0;
    int _nextXP = 0;
    Engine::Tween _progressTween;
    Engine::Tween _textProgressTween;
    int _currentXPText = 0;
};

}  // namespace Game
