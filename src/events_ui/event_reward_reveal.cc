/*
 * Holds the steps of a reward screen's reveal as free functions that the screen calls in order.
 * PrepareEventRewardReveal hides content and hint and returns the hint's alpha, which the screen
 * keeps and passes to the later steps. FadeInEventRewardScreen then brings in the content, and its
 * callback is the place to go on to the preview stage or the cells. No state is kept here between
 * calls, so the alpha and the tween id must come from the screen each time.
 */
#include "events_ui/event_reward_reveal.h"

#include <utility>

#include "events_ui/game_event_product_preview.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "ui/tweening/tweening_extensions.h"

namespace Game {

float PrepareEventRewardReveal(const EventRewardRevealParts& parts, bool isPreviewEnabled) {
    if (parts.preview != nullptr) {
        parts.preview->SetActive(isPreviewEnabled);
    }
    // The description is only ever switched off here; with a preview it stays as the screen left
    // it.
    if (parts.descriptionPanel != nullptr && !isPreviewEnabled) {
        parts.descriptionPanel->SetActive(false);
    }
    if (parts.grid != nullptr) {
        parts.grid->SetActive(!isPreviewEnabled);
    }
    if (parts.canvasGroup != nullptr) {
        parts.canvasGroup->SetAlpha(0);
    }
    return HideEventRewardHint(parts.hint);
}

float HideEventRewardHint(Engine::UI::UIText* hint) {
    if (hint == nullptr) {
        return 1;
    }
    // Only the alpha changes, the tint stays. The returned value must be kept, as a second call
    // would read back the 0 set here and the hint would fade in to nothing.
    Engine::Color color = hint->Color();
    const float alpha = color.a;
    color.a = 0;
    hint->SetColor(color);
    return alpha;
}

void FadeInEventRewardHint(Engine::UI::UIText* hint, float hintAlpha, float delay,
                           const Engine::TweenId& id) {
    if (hint != nullptr) {
        Engine::UI::UiTweens::Fade(*hint, hintAlpha, kEventRewardFadeSeconds)
            .SetDelay(delay)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
}

void FadeInEventRewardScreen(Engine::UI::CanvasGroup* canvasGroup, float delay,
                             const Engine::TweenId& id, std::function<void()> faded) {
    // Without content the callback runs inside this call and ignores the delay, so the caller's
    // state must be ready beforehand. The callback must not be empty.
    if (canvasGroup == nullptr) {
        faded();
        return;
    }
    Engine::UI::UiTweens::Fade(*canvasGroup, 1, kEventRewardFadeSeconds)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete(std::move(faded));
}

void StartEventRewardPreviewStage(GameEventProductPreview* preview, Engine::UI::UIText* hint,
                                  float hintAlpha, bool isRewardsEnabled, float hintDelay,
                                  const Engine::TweenId& id) {
    if (preview != nullptr) {
        preview->StartPreviewAnimation();
    }
    // When cells follow, the hint is left to RevealEventRewardCells, which fades it in itself;
    // starting it here as well would show it too early.
    if (!isRewardsEnabled) {
        FadeInEventRewardHint(hint, hintAlpha, hintDelay, id);
    }
}

void RevealEventRewardCells(std::span<Engine::Transform* const> cells, Engine::UI::UIText* hint,
                            float hintAlpha, const Engine::TweenId& id,
                            std::function<void()> ready) {
    // The delay adds up over the cells: three of them start at 0.1, 0.2 and 0.3 s. The hint's fade
    // and the ready callback are timed from the last start, 0.3 s, not from the end of that
    // bounce.
    float delay = 0;
    for (Engine::Transform* cell : cells) {
        delay += kEventRewardCellDelaySeconds;
        Loomwork::TweeningExtensions::DOBounce(*cell, 0, 1.1f, kEventRewardBounceSeconds, 0.5f,
                                               delay)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    FadeInEventRewardHint(hint, hintAlpha, delay, id);
    // The callback goes through a sequence under the screen's id, so closing the screen early also
    // cancels it. With no cells the interval is left out, and the callback is still delivered by
    // the sequence.
    Engine::Sequence readied = Engine::Tweens::Sequence();
    if (delay > 0) {
        readied.AppendInterval(delay);
    }
    readied.AppendCallback(std::move(ready)).SetTimeMode(Engine::TimeMode::Unscaled).SetId(id);
}

}  // namespace Game
