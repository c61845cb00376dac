/*
 * Runs the gift meter from filling to reveal for both views. The base stores the progress and
 * hands each change to the view through OnProgressChanged; an animated fill calls the same
 * SetProgress step by step and, at the end of a full one, the view's ShowCompleteFx. Opening is a
 * separate call: the box waits for its animation's events before Reveal, while the panel runs the
 * callback directly. The sequences carry the controller as their id, which is how OnDestroy finds
 * and kills them.
 */
#include "hud/effects/gift_controllers.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/numeric_extensions.h"
#include "hud/effects/feedbacks_library.h"
#include "platform/engine/component_types.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

constexpr float kBlinkTime = 0.15f;

// A sequence of the controller on real time.
Engine::Sequence RealTimeSequence(const void* id) {
    // The id must be the controller's own pointer, as OnDestroy kills by it. Unscaled time keeps
    // the sequence running while the game's time scale is 0.
    return Engine::Tweens::Sequence().SetId(id).SetTimeMode(Engine::TimeMode::Unscaled);
}

}  // namespace

// Base

void BaseGiftController::SetProgress(float value) {
    _progress = value;
    if (_progressView) {
        // Truncation keeps "100%" for a value that has really reached 1: 0.999 gives 99.9 and
        // shows "99%".
        _progressView->SetText(
            std::to_string(Tarn::Extensions::NumericExtensions::TruncateToInt(value * 100.0f))
            + "%");
    }
    OnProgressChanged(value);
}

void BaseGiftController::SetProgressWithAnimation(float giftProgress, float delay, float duration,
                                                  std::function<void()> callback) {
    Engine::Sequence sequence = RealTimeSequence(this).SetEase(Engine::Ease::OutQuad);
    if (delay > 0) {
        sequence.AppendInterval(delay);
    }
    // Written so that NaN lands on 0.
    const float target = giftProgress > 0 ? std::min(giftProgress, 1.0f) : 0.0f;
    const Engine::Ref<Engine::Object> self(SceneObject());
    sequence.Append(Engine::Tweens::To(
        self, [this] { return _progress; }, [this](float value) { SetProgress(value); }, target,
        duration));
    // Tests the unclamped input, so 1.3 fills to 1 and completes, while 0.99 or NaN does not.
    // ShowCompleteFx starts sequences of its own and does not lengthen this one, so the callback
    // does not wait for their end.
    if (giftProgress >= 1) {
        sequence.AppendCallback([this] { ShowCompleteFx(); });
    }
    sequence.AppendInterval(kCallbackDelay);
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
}

void BaseGiftController::ShowGiftTitle(const std::string& title) {
    if (!_caption) {
        return;
    }
    Engine::UI::UIText* caption = _caption.Get();
    // Two sequences run side by side. This one hides the caption in 0.1 s, swaps the text while it
    // is invisible and shows it again by 0.4 s. The title is captured by value because the
    // caller's string may be gone by then.
    RealTimeSequence(this)
        .Append(Engine::UI::UiTweens::Fade(*caption, 0, 0.1f))
        .AppendCallback([caption, title] { caption->SetText(title); })
        .Append(Engine::UI::UiTweens::Fade(*caption, 1, 0.3f));
    Engine::Transform* transform = &caption->Transform();
    // The 0.1 s wait matches the fade-out, so the jump to 0.8 happens while the caption is hidden;
    // the scale is back at 1 after 0.5 s.
    RealTimeSequence(this)
        .AppendInterval(0.1f)
        .AppendCallback([transform] {
            transform->SetLocalScale({0.8f, 0.8f, 0.8f});
        })
        .Append(
            Engine::TransformTweens::Scale(*transform, 1.0f, 0.4f).SetEase(Engine::Ease::OutBack));
}

void BaseGiftController::OnDestroy() {
    // Callbacks in the sequences capture `this`, so none may outlive the controller.
    Engine::Tweens::Kill(this);
}

Engine::Routine BaseGiftController::RotateFxRoutine(Engine::Transform& transform) {
    const Engine::Ref<Engine::SceneObject> target = transform.SceneObject();
    // The object is held by reference and tested again each frame, so the loop ends once it is
    // destroyed. Scaling by the frame time keeps the speed independent of the frame rate: at 45, a
    // 0.02 s frame turns by 0.9.
    while (target) {
        target->Transform().Rotate(_rotationAxis,
                                   _rotationAngularSpeed * Engine::Time::UnscaledDeltaTime());
        co_yield nullptr;
    }
}

void BaseGiftController::Blink(std::function<float()> getter, std::function<void(float)> setter) {
    const Engine::Ref<Engine::Object> self(SceneObject());
    // Ends at 0, so no overlay is left on the view; the whole blink takes 0.3 s.
    RealTimeSequence(this)
        .Append(Engine::Tweens::To(self, getter, setter, 1.0f, kBlinkTime)
                    .SetEase(Engine::Ease::OutSine))
        .Append(Engine::Tweens::To(self, getter, setter, 0.0f, kBlinkTime)
                    .SetEase(Engine::Ease::InSine));
}

void BaseGiftController::PlayCompleteFeedback() {
    if (const Engine::Ref<FeedbacksLibrary>& library = FeedbacksLibrary::Instance()) {
        library->Play(library->GiftProgressComplete(), nullptr, true);
    }
}

// Box

void GiftBoxController::Awake() {
    if (_giftHolder) {
        // The gift model goes under this holder, so it stays hidden until Reveal activates the
        // holder.
        _giftHolder->SetActive(false);
    }
}

void GiftBoxController::SetGift(GiftType giftType) {
    const GiftAssetData& data = GiftUtils::GetGiftAssetData(giftType);
    // Set before the model is looked up, so the complete effect has its title even when the model
    // is missing.
    _giftTitle = data.Title();
    const std::string& path = data.GiftBoxResourcePath();
    const std::shared_ptr<const Engine::Prefab> model = Engine::Prefab::Find(path);
    if (!model) {
        Runtime::Console::LogWarning("The gift model '" + path + "' is missing.");
        return;
    }
    if (!_giftHolder) {
        return;
    }
    const Engine::Ref<Engine::SceneObject> gift = model->Instantiate(&_giftHolder->Transform());
    Tarn::Extensions::EngineClassesExtensions::SetLayerRecursively(gift.Get(),
                                                                   SceneObject()->Layer());
}

void GiftBoxController::OnProgressChanged(float value) {
    if (_giftBox) {
        _giftBox->SetProgress(value);
    }
}

void GiftBoxController::ShowCompleteFx() {
    // Comes before the test for the box, so the title and the label's fade need no box.
    ShowGiftTitle(_giftTitle);
    if (ProgressView()) {
        Engine::UI::UiTweens::Fade(*ProgressView(), 0, 0.2f)
            .SetId(this)
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
    if (!_giftBox) {
        return;
    }
    _giftBox->SetFilled(true);
    GiftBox* box = _giftBox.Get();
    Blink([box] { return box->OverlayIntensity(); },
          [box](float value) { box->SetOverlayIntensity(value); });
    Engine::Transform& transform = box->Transform();
    // The resting scale is read once, before the pulse starts, and the targets are multiples of
    // it: from 2 the box goes to 3.2, then 1.8, then back to 2. The pulse takes 0.15 + 0.22 + 0.15
    // = 0.52 s, and the idle animation is triggered only after it.
    const Engine::Vector3 scale = transform.LocalScale();
    RealTimeSequence(this)
        .Append(Engine::TransformTweens::Scale(transform, scale * 1.6f, kPulseUp)
                    .SetEase(Engine::Ease::OutExpo))
        .Append(Engine::TransformTweens::Scale(transform, scale * kPulseShrink, kPulseDown)
                    .SetEase(Engine::Ease::InOutQuad))
        .Append(Engine::TransformTweens::Scale(transform, scale, kPulseUp)
                    .SetEase(Engine::Ease::InOutQuad))
        .AppendCallback([box] { box->PlayIdle(); });
}

void GiftBoxController::OpenGiftBoxWithAnimation(std::function<void()> callback) {
    if (!_giftBox) {
        return;
    }
    // Only the swelling waits here. The open animation is triggered in this same call, and its
    // events, not this sequence, time the effect and the reveal.
    RealTimeSequence(this).AppendInterval(0.2f).Append(
        Engine::TransformTweens::Scale(_giftBox->Transform(), 1.5f, 0.2f)
            .SetEase(Engine::Ease::OutSine));
    _giftBox->PlayOpen(
        true,
        [vfx = _openGiftBoxVfx] {
            if (vfx) {
                vfx->Play();
            }
        },
        [this, callback = std::move(callback)] { Reveal(callback); });
}

// Runs from the box's "DoOpenCallback" event. The holder is activated before its spin starts, and
// the callback comes last, when the gift is already showing.
void GiftBoxController::Reveal(const std::function<void()>& callback) {
    if (_giftBox) {
        _giftBox->SceneObject()->SetActive(false);
    }
    if (_giftHolder) {
        _giftHolder->SetActive(true);
        StartRoutine(RotateFxRoutine(_giftHolder->Transform()));
    }
    if (_confetti) {
        _confetti->Show();
    }
    PlayCompleteFeedback();
    if (callback) {
        callback();
    }
}

RUNTIME_RECORD_CONVERSIONS(GiftBoxController)
ENGINE_COMPONENT_TYPE(GiftBoxController)

// Panel

void GiftItemController::Start() {
    // A gift set before Start is kept; otherwise the default panel is shown with an empty title.
    if (!_gift) {
        SetGift(_defaultGift.Get(), {});
    }
}

void GiftItemController::SetGift(GiftType giftType) {
    const GiftAssetData& data = GiftUtils::GetGiftAssetData(giftType);
    const std::string& path = data.GiftItemResourcePath();
    if (const std::shared_ptr<const Engine::Prefab> panel = Engine::Prefab::Find(path)) {
        const Engine::Ref<Engine::SceneObject> made = panel->Instantiate(&Transform());
        if (Engine::Ref<UI3DGiftView> view = made->GetComponent<UI3DGiftView>()) {
            _giftTitle = data.Title();
            Place(std::move(view));
            return;
        }
        // A prefab without a UI3DGiftView is no use as a panel, so its copy is removed and the
        // default takes over, just as for a missing prefab. The type's title is kept in both
        // cases.
        Engine::Object::Destroy(made.Get());
    }
    Runtime::Console::LogWarning("The gift panel '" + path
                                 + "' is missing; the default panel stands in.");
    SetGift(_defaultGift.Get(), data.Title());
}

void GiftItemController::SetGift(const UI3DGiftView* view, std::string title) {
    if (view == nullptr) {
        view = _defaultGift.Get();
    }
    _giftTitle = std::move(title);
    // With neither a view nor a default, only the title changes and the present panel stays.
    if (view != nullptr) {
        Place(Tarn::Extensions::EngineClassesExtensions::Instantiate(*view, &Transform()));
    }
}

void GiftItemController::Place(Engine::Ref<UI3DGiftView> gift) {
    // The comparison keeps a panel that is placed a second time from being destroyed.
    if (_gift && _gift != gift) {
        Engine::Object::Destroy(_gift->SceneObject().Get());
    }
    _gift = std::move(gift);
    _gift->SceneObject()->SetActive(true);
    _gift->Transform().SetLocalScale({1, 1, 1});
    if (const auto rect = _gift->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        // Anchors at opposite corners with zero offsets make the panel fill its parent's
        // rectangle, whatever its size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // Progress set before this panel existed was only stored in the base, so it is handed over
    // now: at 0.4 the new panel starts at 0.4, not at its own value.
    _gift->SetProgress(Progress());
}

void GiftItemController::OnProgressChanged(float value) {
    if (_gift) {
        _gift->SetProgress(value);
    }
}

void GiftItemController::OpenGiftBoxWithAnimation(std::function<void()> callback) {
    if (callback) {
        callback();
    }
}

void GiftItemController::ShowCompleteFx() {
    ShowGiftTitle(_giftTitle);
    if (!_gift) {
        PlayCompleteFeedback();
        return;
    }
    _gift->SetTopBound(1);
    // Goes to the view directly, so the controller's stored progress and label stay as they are.
    _gift->SetProgress(1);
    UI3DGiftView* view = _gift.Get();
    Blink([view] { return view->OverlayIntensity(); },
          [view](float value) { view->SetOverlayIntensity(value); });
    if (_confetti) {
        _confetti->Show();
    }
    if (const auto rect = _gift->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        Engine::UI::RectTransform* area = rect.Get();
        // The resting size is taken before the pulse: 200 by 100 grows to 280 by 140, shrinks to
        // 180 by 90 and returns to 200 by 100.
        const Engine::Vector2 size{area->Rect().width, area->Rect().height};
        const Engine::Ref<Engine::Object> owner(area->SceneObject());
        const auto resize = [owner, area](Engine::Vector2 end, float duration) {
            return Engine::Tweens::To(
                owner,
                [area] {
                    return Engine::Vector2{area->Rect().width, area->Rect().height};
                },
                [area](Engine::Vector2 value) {
                    // Each axis is sized with the anchors kept, so the panel stays stretched over
                    // its parent after the pulse.
                    area->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal,
                                                    value.x);
                    area->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical,
                                                    value.y);
                },
                end, duration);
        };
        Engine::Tweens::Sequence()
            .SetId(this)
            .Append(resize(size * 1.4f, kPulseUp).SetEase(Engine::Ease::OutExpo))
            .Append(resize(size * kPulseShrink, kPulseDown).SetEase(Engine::Ease::InOutQuad))
            .Append(resize(size, kPulseUp).SetEase(Engine::Ease::InOutQuad))
            .AppendCallback([this] {
                // The panel is looked up again when the pulse ends, as another may have been
                // placed meanwhile; without a model transform nothing spins.
                if (Engine::Transform* model = _gift ? _gift->GiftObjectTransform() : nullptr) {
                    StartRoutine(RotateFxRoutine(*model));
                }
            });
    }
    // Plays as the pulse begins, since the sequence above only gets scheduled here.
    PlayCompleteFeedback();
}

RUNTIME_RECORD_CONVERSIONS(GiftItemController)
ENGINE_COMPONENT_TYPE(GiftItemController)

}  // namespace Game
