/*
 * Animates the indicator with tweens that carry the view as their id, so one Kill(this) stops
 * whatever is running before Show or Hide starts anew. Show leads to Pulse through the icon
 * tween's completion, and Pulse's loops run until they are killed. A reference that is not set is
 * skipped.
 */
#include "liveops/support/upload_icon_view.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork {
namespace {

constexpr float kPopSeconds = 0.25f;

}  // namespace

void UploadIconView::Configure(Engine::Ref<Engine::UI::RectTransform> root,
                               Engine::Ref<Engine::UI::Image> icon,
                               Engine::Ref<Engine::UI::Image> overlay) {
    _root = std::move(root);
    _icon = std::move(icon);
    _iconOverlay = std::move(overlay);
}

void UploadIconView::Init() {
    if (_inited) {
        return;
    }
    _inited = true;
    if (_root) {
        _root->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
    if (_iconOverlay) {
        _iconOverlay->SetFillAmount(1);
    }
    SceneObject()->SetActive(false);
}

void UploadIconView::Show() {
    // Must come before the activation. If that wakes the view for the first time, Awake calls Init
    // again, and the flag keeps it from deactivating the object just shown.
    Init();
    SceneObject()->SetActive(true);
    // Stops an earlier pulse or shrink, so that two tweens do not drive the same scale.
    Engine::Tweens::Kill(this);
    if (_root) {
        _root->Transform().SetLocalScale(Engine::Vector3::Zero());
        Engine::TransformTweens::Scale(_root->Transform(), 1.0f, kPopSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_iconOverlay) {
        _iconOverlay->SetFillAmount(1);
    }
    if (_icon) {
        _icon->Transform().SetLocalScale(Engine::Vector3::Zero());
        // Starts 0.1 s after the root and ends at 0.35 s, when Pulse begins. Without an icon there
        // is no pulse and the overlay stays full.
        Engine::TransformTweens::Scale(_icon->Transform(), 1.0f, kPopSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetDelay(0.1f)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete([this] { Pulse(); });
    }
}

void UploadIconView::Pulse() {
    if (_icon) {
        // One round lasts 0.6 + 0.5 + 0.1 = 1.2 s, the same as the overlay's 0.5 + 0.1 + 0.5 +
        // 0.1, so the two loops keep in step.
        Engine::Tweens::Sequence()
            .AppendInterval(0.6f)
            .Append(Engine::TransformTweens::Scale(_icon->Transform(), 1.1f, 0.5f)
                        .SetEase(Engine::Ease::InSine))
            .Append(Engine::TransformTweens::Scale(_icon->Transform(), 1.0f, 0.1f)
                        .SetEase(Engine::Ease::OutSine))
            .SetLoops(-1)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_iconOverlay) {
        // The tweens hold this plain pointer, so the image must live until they are killed.
        Engine::UI::Image* overlay = _iconOverlay.Get();
        const auto fill = [overlay](float end) {
            return Engine::Tweens::To([overlay] { return overlay->FillAmount(); },
                                      [overlay](float value) { overlay->SetFillAmount(value); },
                                      end, 0.5f);
        };
        Engine::Tweens::Sequence()
            .AppendCallback([this] { _overlayClockwise = false; })
            .Append(fill(0.0f))
            .AppendInterval(0.1f)
            .AppendCallback([this] { _overlayClockwise = true; })
            .Append(fill(1.0f))
            .AppendInterval(0.1f)
            .SetLoops(-1)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
}

void UploadIconView::Hide() {
    Engine::Tweens::Kill(this);
    // With no root there is nothing to shrink, so the view goes at once.
    if (!_root) {
        SceneObject()->SetActive(false);
        return;
    }
    Engine::TransformTweens::Scale(_root->Transform(), 0.0f, kPopSeconds)
        .SetEase(Engine::Ease::InBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([this] { SceneObject()->SetActive(false); });
}

void UploadIconView::OnDestroy() {
    // The callbacks capture this, so no tween may outlive the view.
    Engine::Tweens::Kill(this);
}

}  // namespace Loomwork
