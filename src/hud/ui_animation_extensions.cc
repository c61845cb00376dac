/*
 * Builds the tweens that show, hide and bounce canvas groups, transforms and graphics.
 * ShowCanvasGroup and HideCanvasGroup both hand their target, times and ease to MoveGroup, which
 * clears the group's earlier tweens and builds the new sequence. ShowCanvasGroupBounced waits in a
 * sequence of its own and then starts a LightBounce and a fade beside it. ShowText and HideText
 * fade the graphic and leave its animated scale to ShowTransform and HideTransform. The address of
 * the group, graphic or transform serves as the tween id, which is how a later call finds what to
 * stop.
 */
#include "hud/ui_animation_extensions.h"

#include <algorithm>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game {

namespace {

// A show's scale-in takes this long whatever the caller's time.
constexpr float kShowScaleSeconds = 0.2f;

// Takes any component that has SceneObject(). Its result goes to SetLink, which ties a sequence to
// the life of that object.
template <class T>
Engine::Ref<Engine::Object> ObjectOf(T& owned) {
    return Engine::Ref<Engine::Object>(owned.SceneObject());
}

// Kills what runs on the group, then after `delay` of real time moves its scale (unless only
// the opacity is asked for) and its opacity to `target`.
Engine::Sequence MoveGroup(Engine::UI::CanvasGroup& group, float target, float delay,
                           float scaleTime, float alphaTime, Engine::Ease ease, bool animated,
                           bool onlyAlpha) {
    // Both kills come before the new sequence takes the same id, or it would be stopped with the
    // old ones. The second call also catches tweens that have the group as target but carry
    // another id.
    Engine::Tweens::Kill(&group);
    Engine::Tweens::KillTarget(&group);
    Engine::Sequence sequence = Engine::Tweens::Sequence()
                                    .SetId(&group)
                                    .SetTimeMode(Engine::TimeMode::Unscaled)
                                    .SetLink(ObjectOf(group));
    // The wait is the first step, so the change that is not animated is held back by it too.
    sequence.AppendInterval(delay);
    if (!animated) {
        // The callback runs after this function has returned, so it keeps a pointer to the group.
        // The link ends the sequence with the object, before that pointer could be used on a
        // destroyed group.
        Engine::UI::CanvasGroup* groupPointer = &group;
        sequence.AppendCallback([groupPointer, target, onlyAlpha] {
            if (!onlyAlpha) {
                groupPointer->Transform().SetLocalScale({target, target, target});
            }
            groupPointer->SetAlpha(target);
        });
        return sequence;
    }
    Engine::Tween fade = Engine::UI::UiTweens::Fade(group, target, alphaTime)
                             .SetEase(ease)
                             .SetId(&group)
                             .SetTimeMode(Engine::TimeMode::Unscaled);
    // The scale tween is never created here, so scaleTime has no effect and the group keeps the
    // scale it had.
    if (onlyAlpha) {
        sequence.Append(fade);
        return sequence;
    }
    sequence.Append(Engine::TransformTweens::Scale(group.Transform(), target, scaleTime)
                        .SetEase(ease)
                        .SetId(&group)
                        .SetTimeMode(Engine::TimeMode::Unscaled));
    // Join starts the fade together with the scale appended just before it, so the longer of the
    // two sets the end. A show with delay 0.5 and time 1 scales from 0.5 s to 0.7 s and fades from
    // 0.5 s to 1.5 s.
    sequence.Join(fade);
    return sequence;
}

}  // namespace

Engine::Sequence UIAnimationExtensions::LightBounce(Engine::Transform& transform, int times,
                                                    float maxScale, float minScale, float delay,
                                                    float time, std::function<void()> callBack) {
    Engine::Sequence sequence = Engine::Tweens::Sequence()
                                    .SetId(&transform)
                                    .SetTarget(&transform)
                                    .SetLink(ObjectOf(transform));
    // The wait is part of the sequence that loops, so it comes back before every repetition. One
    // repetition lasts delay + 2.5 × time: with delay 0 and time 0.1 that is 0.25 s, and three of
    // them take 0.75 s.
    sequence.AppendInterval(delay)
        .Append(Engine::TransformTweens::Scale(transform, maxScale, time)
                    .SetEase(Engine::Ease::OutQuad))
        .Append(
            Engine::TransformTweens::Scale(transform, minScale, time).SetEase(Engine::Ease::InQuad))
        .Append(Engine::TransformTweens::Scale(transform, 1.0f, time * 0.5f)
                    .SetEase(Engine::Ease::OutQuad));
    // Calling an empty std::function throws, so the step is added only when there is something to
    // call.
    if (callBack) {
        sequence.AppendCallback(std::move(callBack));
    }
    // The engine takes 0 loops as one and a negative count as endless: a bounce asked for fewer
    // than one repetition plays once rather than for ever.
    sequence.SetLoops(std::max(times, 1));
    return sequence;
}

Engine::Sequence UIAnimationExtensions::ShowCanvasGroup(Engine::UI::CanvasGroup& group, float delay,
                                                        float time, bool animated, bool onlyAlpha) {
    // OutBack runs a little past 1 before it settles there.
    return MoveGroup(group, 1, delay, kShowScaleSeconds, time, Engine::Ease::OutBack, animated,
                     onlyAlpha);
}

Engine::Sequence UIAnimationExtensions::HideCanvasGroup(Engine::UI::CanvasGroup& group, float delay,
                                                        float time, bool animated, bool onlyAlpha) {
    // InBack first moves away from 0, so a shown group swells slightly before it shrinks.
    return MoveGroup(group, 0, delay, time, time, Engine::Ease::InBack, animated, onlyAlpha);
}

Engine::Sequence UIAnimationExtensions::ShowCanvasGroupBounced(Engine::UI::CanvasGroup& group,
                                                               float maxScale, float minScale,
                                                               float delay, float time,
                                                               bool animated) {
    Engine::UI::CanvasGroup* groupPointer = &group;
    // This sequence ends with its callback, so a caller who waits for it learns when the delay is
    // over, not when the fade and bounce are done. With delay 0.5 and time 0.2 the fade runs from
    // 0.5 s to 0.9 s and the bounce from 1.0 s to 1.5 s.
    Engine::Sequence sequence = Engine::Tweens::Sequence().SetId(&group).SetLink(ObjectOf(group));
    sequence.AppendInterval(delay).AppendCallback(
        [groupPointer, maxScale, minScale, delay, time, animated] {
            if (!animated) {
                groupPointer->Transform().SetLocalScale({1, 1, 1});
                groupPointer->SetAlpha(1);
                return;
            }
            // The first scaling starts from the current scale, so a group hidden at 0 grows
            // straight to maxScale.
            LightBounce(groupPointer->Transform(), 1, maxScale, minScale, delay, time);
            Engine::UI::UiTweens::Fade(*groupPointer, 1, time * 2)
                .SetEase(Engine::Ease::OutBack)
                .SetId(groupPointer)
                .SetTimeMode(Engine::TimeMode::Unscaled);
        });
    return sequence;
}

void UIAnimationExtensions::ShowText(Engine::UI::Graphic& text, float time, bool animated) {
    // The fade and the scale are separate tweens with different ids, the graphic and its
    // transform, so stopping one by id leaves the other running.
    Engine::UI::UiTweens::Fade(text, 1, animated ? time : 0)
        .SetEase(Engine::Ease::OutBack)
        .SetId(&text)
        .SetTimeMode(Engine::TimeMode::Unscaled);
    if (animated) {
        ShowTransform(text.Transform(), time);
    } else {
        text.Transform().SetLocalScale({1, 1, 1});
    }
}

void UIAnimationExtensions::HideText(Engine::UI::Graphic& text, float time, bool animated) {
    Engine::UI::UiTweens::Fade(text, 0, animated ? time : 0)
        .SetEase(Engine::Ease::InBack)
        .SetId(&text)
        .SetTimeMode(Engine::TimeMode::Unscaled);
    if (animated) {
        HideTransform(text.Transform(), time);
    } else {
        text.Transform().SetLocalScale({0, 0, 0});
    }
}

void UIAnimationExtensions::ShowTransform(Engine::Transform& transform, float time) {
    Engine::TransformTweens::Scale(transform, 1.0f, time)
        .SetEase(Engine::Ease::OutBack)
        .SetId(&transform)
        .SetTimeMode(Engine::TimeMode::Unscaled);
}

void UIAnimationExtensions::HideTransform(Engine::Transform& transform, float time) {
    Engine::TransformTweens::Scale(transform, 0.0f, time)
        .SetEase(Engine::Ease::InBack)
        .SetId(&transform)
        .SetTimeMode(Engine::TimeMode::Unscaled);
}

}  // namespace Game
