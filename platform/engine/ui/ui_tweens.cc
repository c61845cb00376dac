/*
 * Builds tweens that move one property of a UI component to an end value. Each passes an owner
 * reference made by OwnerOf along with the way to read and write the property, mostly as a getter
 * and setter given as template arguments.
 */
#include "platform/engine/ui/ui_tweens.h"

#include "platform/engine/ref.h"
#include "platform/engine/tween/tweens.h"

namespace Engine::UI {

namespace {

// Goes through a reference of the component's own type and then widens it to Object, the one owner
// type that the tweens here share.
template <class T>
Ref<Object> OwnerOf(T& component) {
    return Ref<Object>(Ref<T>::From(&component));
}

}  // namespace

Tween UiTweens::Fade(CanvasGroup& group, float endValue, float duration) {
    return Tweens::Property<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>(OwnerOf(group), group,
                                                                         endValue, duration);
}

Tween UiTweens::Fade(Graphic& graphic, float endValue, float duration) {
    Graphic* target = &graphic;
    // ToAlpha receives only the two accessors, not the graphic, so SetTarget has to name it for
    // Tweens::KillTarget to find this tween.
    return Tweens::ToAlpha(
               OwnerOf(graphic), [target] { return target->Color(); },
               [target](Engine::Color color) { target->SetColor(color); }, endValue, duration)
        .SetTarget(target);
}

Tween UiTweens::ToColor(Graphic& graphic, Engine::Color endValue, float duration) {
    // Moves the whole colour, its alpha included.
    return Tweens::Property<&Graphic::Color, &Graphic::SetColor>(OwnerOf(graphic), graphic,
                                                                 endValue, duration);
}

Tween UiTweens::FillAmount(Image& image, float endValue, float duration) {
    return Tweens::Property<&Image::FillAmount, &Image::SetFillAmount>(OwnerOf(image), image,
                                                                       endValue, duration);
}

Tween UiTweens::AnchoredPosition(RectTransform& rect, Vector2 endValue, float duration) {
    return Tweens::Property<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(
        OwnerOf(rect), rect, endValue, duration);
}

}  // namespace Engine::UI
