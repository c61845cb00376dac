/*
 * Each motion starts by killing what still runs under the caller's id, so an opening and a closing
 * on one screen can't pull the same image and popup two ways. In sets the starting look itself
 * before it tweens, while Out goes on from whatever look the kill leaves. Either part may be null
 * and is then skipped; the closing callback comes all the same.
 */
#include "meta_screens/mail/mail_popup_motion.h"

#include <utility>

#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game::MailPopupMotion {

namespace {

constexpr float kSeconds = 0.3f;
constexpr float kBlockerAlpha = 0.5f;
constexpr float kStartScale = 0.1f;

void SetAlpha(Engine::UI::Image& image, float alpha) {
    Engine::Color color = image.Color();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

void In(const void* id, Engine::UI::Image* blocker, Engine::UI::CanvasGroup* popup,
        bool immediately) {
    // This comes before the immediate case too: a tween left running would overwrite the values
    // set at once.
    Engine::Tweens::Kill(id);
    if (immediately) {
        if (blocker != nullptr) {
            SetAlpha(*blocker, kBlockerAlpha);
        }
        if (popup != nullptr) {
            popup->Transform().SetLocalScale({1, 1, 1});
        }
        return;
    }
    if (blocker != nullptr) {
        SetAlpha(*blocker, 0);
        Engine::UI::UiTweens::Fade(*blocker, kBlockerAlpha, kSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    if (popup != nullptr) {
        // The small size is set now, so that the popup isn't seen at full size before the tween's
        // first step.
        popup->Transform().SetLocalScale({kStartScale, kStartScale, kStartScale});
        Engine::TransformTweens::Scale(popup->Transform(), 1.0f, kSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
}

void Out(const void* id, Engine::UI::Image* blocker, Engine::UI::CanvasGroup* popup,
         std::function<void()> done) {
    Engine::Tweens::Kill(id);
    if (blocker != nullptr) {
        Engine::UI::UiTweens::Fade(*blocker, 0, kSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (popup != nullptr) {
        sequence.Append(Engine::TransformTweens::Scale(popup->Transform(), 0.0f, kSeconds));
    } else {
        // Without a popup an equal wait of 0.3 s takes its place, so that the callback still comes
        // after the blocker's fade.
        sequence.AppendInterval(kSeconds);
    }
    sequence.AppendCallback(std::move(done)).SetTimeMode(Engine::TimeMode::Unscaled).SetId(id);
}

}  // namespace Game::MailPopupMotion
