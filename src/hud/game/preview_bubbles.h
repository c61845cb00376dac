#pragma once

// Preview bubbles: small pop-ups with a tail that explain or preview something on screen. They
// come and go through a visibility tweener (the pop-up kind unless the template's data names
// another), stay `_onScreenTime` seconds (below 0: until touched) and vanish at once when the
// player touches anywhere (the game's General/AnyClick), which also completes a pending
// auto-hide, so its callback runs then. The bubble keeps the action it listens to and leaves it
// when disabled, whether or not the game manager is still there.
// - TextPreviewBubble: a text or a localization key; its tail moves along the body's width.
// - ChestPreviewBubble: a row of 100-unit item cells (resource sets, or a reward bundle's medals,
//   equipment and resources in that order) with the tail over one of them.
// - ClickHintController: a tap on its button shows its text bubble.
// - Bubble: follows a world transform, pops in over 0.5 s on unscaled time and may hide after 2 s.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "hud/ui_element_visibility_tweener.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"

namespace Engine {
class SceneObject;
class Sprite;
class Transform;

namespace Input {
class InputAction;
}

namespace UI {
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class Outline;
class RectTransform;
class RichTextLabel;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::Localization {
class LocalizedRichTextUIModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class Rewards;

class PreviewBubbleBase : public Engine::Behaviour, public IAnimatableUIElement {
public:
    using Callback = std::function<void()>;

    void Show(Callback onComplete);
    void ShowImmediately();
    virtual void HideImmediately();

    Engine::Vector2 Size() const;

    Engine::UI::CanvasGroup* CanvasGroup() override { return _bubble.Get(); }

    Engine::UI::RectTransform* ViewRoot() override { return _viewRoot.Get(); }

    Engine::UI::CanvasGroup* ContentGroup() override { return _contentGroup.Get(); }

    void SetParts(Engine::Ref<Engine::UI::CanvasGroup> bubble,
                  Engine::Ref<Engine::UI::RectTransform> viewRoot,
                  Engine::Ref<Engine::UI::CanvasGroup> contentGroup,
                  Engine::Ref<Engine::UI::RectTransform> tailRoot);

    void SetOnScreenTime(float seconds) { _onScreenTime = seconds; }

    template <class Self = PreviewBubbleBase>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_bubble", &Self::_bubble),
                          Field("_viewRoot", &Self::_viewRoot),
                          Field("_contentGroup", &Self::_contentGroup),
                          Field("_tailRoot", &Self::_tailRoot),
                          Field("_onScreenTime", &Self::_onScreenTime),
                          Field("_animation", &Self::_animation)};
    }

    Engine::UI::RectTransform* Tail() const { return _tailRoot.Get(); }

protected:
    // The tail's shift from the middle; the base has none.
    virtual bool TryGetTailOffset(float& offset) {
        offset = 0;
        return false;
    }

    // A touch anywhere: the bubble hides at once.
    virtual void OnAnyClick() { HideImmediately(); }

    // The visibility animation's hide, then `onHidden`; nothing while disabled.
    void HideAnimated(float delay, Callback onHidden);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _bubble;
    Engine::Ref<Engine::UI::RectTransform> _viewRoot;
    Engine::Ref<Engine::UI::CanvasGroup> _contentGroup;
    Engine::Ref<Engine::UI::RectTransform> _tailRoot;
    float _onScreenTime = 3;
    VisibilityTweenerData _animation;
    std::unique_ptr<IUIElementVisibilityAnimation> _tweener;
    // Kept so that the handler can always be removed from the action it was added to.
    std::shared_ptr<Engine::Input::InputAction> _anyClick;
    Runtime::ScopedSubscription _anyClickStarted;
};

class TextPreviewBubble final : public PreviewBubbleBase {
public:
    enum class Mode : int {
        Text = 0,
        LocalizationKey = 1,
    };

    // An empty text keeps the current one; the placement is clamped to 0..1.
    void Show(const std::string& text, Mode mode, float tailPlacement, Callback onComplete);

    // The body's width less the tail's padding.
    float ZoneWidth() const;

    void SetTextParts(Engine::Ref<Engine::UI::RectTransform> body,
                      Engine::Ref<Engine::UI::RichTextLabel> label,
                      Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> module);

    template <class Self = TextPreviewBubble>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(PreviewBubbleBase::Fields<Self>(),
                              std::tuple{Field("_body", &Self::_body),
                                         Field("_label", &Self::_label),
                                         Field("_localizationModule", &Self::_localizationModule),
                                         Field("_tailPadding", &Self::_tailPadding),
                                         Field("_tailPlacement", &Self::_tailPlacement)});
    }

protected:
    bool TryGetTailOffset(float& offset) override;

private:
    Engine::Ref<Engine::UI::RectTransform> _body;
    Engine::Ref<Engine::UI::RichTextLabel> _label;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _localizationModule;
    float _tailPadding = 50;
    float _tailPlacement = 0.5f;
};

class ChestItemPreviewBase : public Engine::Behaviour {
public:
    virtual void Init(Engine::Ref<Engine::Sprite> icon, int count, bool showCount, bool useOutline1,
                      bool useOutline2) = 0;
};

class ChestItemPreview final : public ChestItemPreviewBase {
public:
    void Init(Engine::Ref<Engine::Sprite> icon, int count, bool showCount, bool useOutline1,
              bool useOutline2) override;

    void SetParts(Engine::Ref<Engine::UI::Image> icon,
                  Engine::Ref<Engine::UI::RichTextLabel> count) {
        _icon = std::move(icon);
        _count = std::move(count);
    }

    template <class Self = ChestItemPreview>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_count", &Self::_count),
                          Field("_outline1", &Self::_outline1),
                          Field("_outline2", &Self::_outline2)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::RichTextLabel> _count;
    Engine::Ref<Engine::UI::Outline> _outline1;
    Engine::Ref<Engine::UI::Outline> _outline2;
};

class ChestPreviewBubble final : public PreviewBubbleBase {
public:
    static constexpr float ElementWidth = 100;

    void Show(const std::vector<ResourceSet>& resourceSets, Callback onComplete);
    void Show(const Rewards& rewards, int centerPositionIdx, Callback onComplete,
              bool forceUpdateLayout);
    // Destroys every item cell.
    void Clear();

    void SetRow(Engine::Ref<Engine::UI::RectTransform> spawnRoot,
                Engine::Ref<Engine::UI::HorizontalLayoutGroup> layoutGroup,
                Engine::Ref<ChestItemPreviewBase> itemTemplate) {
        _spawnRoot = std::move(spawnRoot);
        _layoutGroup = std::move(layoutGroup);
        _resourcePreviewTemplate = std::move(itemTemplate);
    }

    template <class Self = ChestPreviewBubble>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            PreviewBubbleBase::Fields<Self>(),
            std::tuple{Field("_spawnRoot", &Self::_spawnRoot),
                       Field("_layoutGroup", &Self::_layoutGroup),
                       Field("_resourcePreviewTemplate", &Self::_resourcePreviewTemplate)});
    }

protected:
    bool TryGetTailOffset(float& offset) override;

private:
    void AddCell(Engine::Ref<Engine::Sprite> icon, int count, bool showCount);

    Engine::Ref<Engine::UI::RectTransform> _spawnRoot;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> _layoutGroup;
    Engine::Ref<ChestItemPreviewBase> _resourcePreviewTemplate;
    int _totalRewards = 0;
    int _centerPositionIdx = 0;
};

class ClickHintController final : public Engine::Behaviour {
public:
    void Set(Engine::Ref<Loomwork::UI::LoomButton> button,
             Engine::Ref<TextPreviewBubble> messageBubble) {
        _button = std::move(button);
        _messageBubble = std::move(messageBubble);
    }

    template <class Self = ClickHintController>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_button", &Self::_button),
                          Runtime::Field("_messageBubble", &Self::_messageBubble)};
    }

protected:
    void OnEnable() override;

    void OnDisable() override { _clicked.Reset(); }

private:
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<TextPreviewBubble> _messageBubble;
    Runtime::ScopedSubscription _clicked;
};

class Bubble final : public Engine::Behaviour {
public:
    void ShowAt(Engine::Transform* target, bool autohide);

    void Hide() { Hide(nullptr); }

    void Hide(std::function<void()> onHide);

    void SetCanvasGroup(Engine::Ref<Engine::UI::CanvasGroup> group) {
        _canvasGroup = std::move(group);
    }

    void SetOffset(float offset) { _offset = offset; }

    template <class Self = Bubble>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_appearTime", &Self::_appearTime), Field("_offset", &Self::_offset),
            Field("_canvasGroup", &Self::_canvasGroup), Field("_hideTime", &Self::_hideTime)};
    }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float _appearTime = 0.5f;
    float _offset = 0;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    float _hideTime = 2;
    Engine::Ref<Engine::SceneObject> _target;
    Engine::UI::RectTransform* _rectTransform = nullptr;
};

RUNTIME_TYPE_NAME(PreviewBubbleBase, "Game.PreviewBubbleBase");
RUNTIME_TYPE_NAME(TextPreviewBubble, "Game.TextPreviewBubble");
RUNTIME_TYPE_NAME(ChestItemPreviewBase, "Game.ChestItemPreviewBase");
RUNTIME_TYPE_NAME(ChestItemPreview, "Game.ChestItemPreview");
RUNTIME_TYPE_NAME(ChestPreviewBubble, "Game.ChestPreviewBubble");
RUNTIME_TYPE_NAME(ClickHintController, "Game.ClickHintController");
RUNTIME_TYPE_NAME(Bubble, "Game.Bubble");

// The conversions of these components' fields compile once, in preview_bubbles.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TextPreviewBubble);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChestItemPreview);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChestPreviewBubble);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClickHintController);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Bubble);

// Registers the bubbles with the scene loader.
void RegisterPreviewBubbleComponentTypes();

}  // namespace Game
