#pragma once

// The reveal the reward screens share (the gems mine's loot, the event store's and the themed
// stores' previews): the tap hint hidden until its fade-in, and the reward cells bouncing in one
// after another, after which the hint fades in and the screen takes taps. Every tween runs on
// unscaled time with the screen's id, so that the screen's close stops them all.

#include <functional>
#include <span>

namespace Engine {
class SceneObject;
class TweenId;
class Transform;

namespace UI {
class CanvasGroup;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Game {

class GameEventProductPreview;

inline constexpr float kEventRewardFadeSeconds = 0.4f;
inline constexpr float kEventRewardCellDelaySeconds = 0.1f;
inline constexpr float kEventRewardBounceSeconds = 0.4f;

// A reward screen's parts the reveal sets up; any may be missing.
struct EventRewardRevealParts {
    Engine::SceneObject* preview = nullptr;
    Engine::SceneObject* descriptionPanel = nullptr;
    Engine::SceneObject* grid = nullptr;
    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    Engine::UI::UIText* hint = nullptr;
};

// Before the screen fades in: the preview stage only with a preview, the cells' grid only
// without one (and no description then), the content and the hint transparent. Gives back the
// hint's designed alpha.
[[nodiscard]] float PrepareEventRewardReveal(const EventRewardRevealParts& parts,
                                             bool isPreviewEnabled);

// Hides the hint for its fade-in and gives back its designed alpha (1 without a hint).
[[nodiscard]] float HideEventRewardHint(Engine::UI::UIText* hint);

// The hint back to its designed alpha over kEventRewardFadeSeconds, after `delay`.
void FadeInEventRewardHint(Engine::UI::UIText* hint, float hintAlpha, float delay,
                           const Engine::TweenId& id);

// The content fades in over kEventRewardFadeSeconds after `delay`, then `faded` runs (at once
// without content).
void FadeInEventRewardScreen(Engine::UI::CanvasGroup* canvasGroup, float delay,
                             const Engine::TweenId& id, std::function<void()> faded);

// The preview stage once the screen has faded in: the stage's show starts, and the hint fades
// in `hintDelay` later when no reward cells follow (the tap then closes the screen).
void StartEventRewardPreviewStage(GameEventProductPreview* preview, Engine::UI::UIText* hint,
                                  float hintAlpha, bool isRewardsEnabled, float hintDelay,
                                  const Engine::TweenId& id);

// Each cell bounces in kEventRewardCellDelaySeconds after the one before (the first after one
// step); then the hint fades in and `ready` runs.
void RevealEventRewardCells(std::span<Engine::Transform* const> cells, Engine::UI::UIText* hint,
                            float hintAlpha, const Engine::TweenId& id,
                            std::function<void()> ready);

}  // namespace Game
