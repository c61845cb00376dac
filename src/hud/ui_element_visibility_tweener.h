#pragma once

// Visibility tweeners: plain objects that show and hide one UI element with a short tween. The
// element gives its parts through IAnimatableUIElement; the tweener is an
// IUIElementVisibilityAnimation. Three kinds:
// - the base tweener shows and hides nothing and never calls back (a stand-in for an element
//   that must not animate);
// - the pop-up kind scales the view root to 1 and fades the element's canvas group in, and
//   back to 0 to hide;
// - the fold kind unfolds the view root from its hidden scale (flat along X) while the content
//   group fades in over the show's last 90 %, and folds it back while the content fades out over
//   the hide's first 80 %.
// Every tween is tagged with the element, runs on unscaled time and first completes whatever the
// element was doing, so the last call wins. A template picks the kind through its data: the
// record VisibilityTweenerData holds the kind's name and the settings of every kind.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Game {

class IAnimatableUIElement {
public:
    virtual ~IAnimatableUIElement() = default;

    virtual Engine::UI::CanvasGroup* CanvasGroup() = 0;
    // The rect that is scaled.
    virtual Engine::UI::RectTransform* ViewRoot() = 0;
    // The element's content, faded on its own.
    virtual Engine::UI::CanvasGroup* ContentGroup() = 0;
};

class IUIElementVisibilityAnimation {
public:
    using Callback = std::function<void()>;

    virtual ~IUIElementVisibilityAnimation() = default;

    // Takes the element and hides it.
    virtual void Init(IAnimatableUIElement& element) = 0;
    virtual void Show(float delay, Callback onComplete) = 0;
    virtual void Hide(float delay, Callback onComplete) = 0;
    // Shows, stays `delay` seconds, hides, then `onComplete`.
    virtual void ShowAndHideAfter(float delay, Callback onComplete) = 0;
    virtual void ShowImmediately() = 0;
    virtual void HideImmediately() = 0;
    // Completes and stops the element's tweens.
    virtual void Dispose() = 0;
};

class UIElementVisibilityTweener : public IUIElementVisibilityAnimation {
public:
    UIElementVisibilityTweener() = default;

    UIElementVisibilityTweener(float showTime, Engine::Ease showEase, float hideTime,
                               Engine::Ease hideEase)
        : _showTime(showTime)
        , _showEase(showEase)
        , _hideTime(hideTime)
        , _hideEase(hideEase) {}

    void Init(IAnimatableUIElement& element) override;
    void Show(float delay, Callback onComplete) override;
    void Hide(float delay, Callback onComplete) override;
    void ShowAndHideAfter(float delay, Callback onComplete) override;
    void ShowImmediately() override;
    void HideImmediately() override;
    void Dispose() override;

protected:
    // The show or hide, set up; none for the base kind (which only stops what runs).
    virtual std::optional<Engine::Sequence> ShowInternal(float delay, Callback onComplete);
    virtual std::optional<Engine::Sequence> HideInternal(float delay, Callback onComplete);

    // The hidden and the shown state, at once.
    virtual void RollbackToStart() {}

    virtual void FastForwardToEnd() {}

    // Completes and kills the element's tweens.
    void KillTweens();
    // A new sequence of the element: linear, after `delay`, on unscaled time, then `onComplete`.
    Engine::Sequence NewSequence(float delay, Callback onComplete) const;

    IAnimatableUIElement* Element() const { return _element; }

    float ShowTime() const { return _showTime; }

    Engine::Ease ShowEase() const { return _showEase; }

    float HideTime() const { return _hideTime; }

    Engine::Ease HideEase() const { return _hideEase; }

private:
    float _showTime = 0.15f;
    Engine::Ease _showEase = Engine::Ease::OutBack;
    float _hideTime = 0.15f;
    Engine::Ease _hideEase = Engine::Ease::InBack;
    IAnimatableUIElement* _element = nullptr;
};

class UIElementVisibilityTweenerPopUp final : public UIElementVisibilityTweener {
public:
    using UIElementVisibilityTweener::UIElementVisibilityTweener;

protected:
    std::optional<Engine::Sequence> ShowInternal(float delay, Callback onComplete) override;
    std::optional<Engine::Sequence> HideInternal(float delay, Callback onComplete) override;
    void RollbackToStart() override;
    void FastForwardToEnd() override;

private:
    // Both ways alike: the view root scaled and the canvas group faded to `value`.
    std::optional<Engine::Sequence> TweenTo(float value, float time, Engine::Ease ease, float delay,
                                            Callback onComplete);
    void SetTo(float value);
};

struct FoldSettings {
    Engine::Vector3 _initialScale{0, 1, 1};
    float _contentShowDurationCoef = 0.9f;
    Engine::Ease _contentShowEase = Engine::Ease::Linear;
    float _contentHideDurationCoef = 0.8f;
    Engine::Ease _contentHideEase = Engine::Ease::Linear;
};

class UIElementVisibilityTweenerFold final : public UIElementVisibilityTweener {
public:
    UIElementVisibilityTweenerFold() = default;

    UIElementVisibilityTweenerFold(float showTime, Engine::Ease showEase, float hideTime,
                                   Engine::Ease hideEase, FoldSettings fold)
        : UIElementVisibilityTweener(showTime, showEase, hideTime, hideEase)
        , _fold(fold) {}

protected:
    std::optional<Engine::Sequence> ShowInternal(float delay, Callback onComplete) override;
    std::optional<Engine::Sequence> HideInternal(float delay, Callback onComplete) override;
    void RollbackToStart() override;
    void FastForwardToEnd() override;

private:
    FoldSettings _fold;
};

enum class VisibilityTweenerKind : std::int32_t {
    Base = 0,
    PopUp = 1,
    Fold = 2,
};
RUNTIME_TYPE_NAME(VisibilityTweenerKind, "Game.VisibilityTweenerKind");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(VisibilityTweenerKind);

// A tweener as a template stores it: the kind and the settings (the fold's only used by the fold
// kind).
struct VisibilityTweenerData {
    VisibilityTweenerKind _kind = VisibilityTweenerKind::PopUp;
    float _showTime = 0.15f;
    Engine::Ease _showEase = Engine::Ease::OutBack;
    float _hideTime = 0.15f;
    Engine::Ease _hideEase = Engine::Ease::InBack;
    Engine::Vector3 _initialScale = FoldSettings{}._initialScale;
    float _contentShowDurationCoef = FoldSettings{}._contentShowDurationCoef;
    Engine::Ease _contentShowEase = FoldSettings{}._contentShowEase;
    float _contentHideDurationCoef = FoldSettings{}._contentHideDurationCoef;
    Engine::Ease _contentHideEase = FoldSettings{}._contentHideEase;

    [[nodiscard]] std::unique_ptr<IUIElementVisibilityAnimation> Create() const;

    template <class Self = VisibilityTweenerData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_kind", &Self::_kind),
                          Field("_showTime", &Self::_showTime),
                          Field("_showEase", &Self::_showEase),
                          Field("_hideTime", &Self::_hideTime),
                          Field("_hideEase", &Self::_hideEase),
                          Field("_initialScale", &Self::_initialScale),
                          Field("_contentShowDurationCoef", &Self::_contentShowDurationCoef),
                          Field("_contentShowEase", &Self::_contentShowEase),
                          Field("_contentHideDurationCoef", &Self::_contentHideDurationCoef),
                          Field("_contentHideEase", &Self::_contentHideEase)};
    }
};

RUNTIME_TYPE_NAME(VisibilityTweenerData, "Game.VisibilityTweenerData");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VisibilityTweenerData);

}  // namespace Game
