/*
 * Runs the preview bubbles from filled content to hiding. A concrete bubble's `Show` first sets
 * its content and the state of its tail, then calls the base `Show`, which asks back through the
 * virtual `TryGetTailOffset` and hands the rest to the tweener. That tweener is made in
 * `OnEnable`, so a bubble has to be enabled before it can show. `Bubble` shares none of this: it
 * runs its own tween sequences, tagged with its own pointer so that they can be killed together.
 */
#include "hud/game/preview_bubbles.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_input_actions.h"
#include "game/play/game_manager.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/input/input_action.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/outline.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "resources/rewards.h"
#include "settings/game_settings.h"
#include "settings/sprite_lookup.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

// Each line pairs with a `RUNTIME_RECORD_CONVERSIONS_ELSEWHERE` in the header, so a new component
// here needs both. `PreviewBubbleBase` has no line because the derived bubbles join its fields
// into their own.
RUNTIME_RECORD_CONVERSIONS(TextPreviewBubble)
RUNTIME_RECORD_CONVERSIONS(ChestItemPreview)
RUNTIME_RECORD_CONVERSIONS(ChestPreviewBubble)
RUNTIME_RECORD_CONVERSIONS(ClickHintController)
RUNTIME_RECORD_CONVERSIONS(Bubble)

void PreviewBubbleBase::SetParts(Engine::Ref<Engine::UI::CanvasGroup> bubble,
                                 Engine::Ref<Engine::UI::RectTransform> viewRoot,
                                 Engine::Ref<Engine::UI::CanvasGroup> contentGroup,
                                 Engine::Ref<Engine::UI::RectTransform> tailRoot) {
    _bubble = std::move(bubble);
    _viewRoot = std::move(viewRoot);
    _contentGroup = std::move(contentGroup);
    _tailRoot = std::move(tailRoot);
}

// The view root's own rectangle, or zero by zero when no root is set.
Engine::Vector2 PreviewBubbleBase::Size() const {
    if (!_viewRoot) {
        return {0, 0};
    }
    const Engine::Rect rect = _viewRoot->Rect();
    return {rect.width, rect.height};
}

// Makes a new tweener from `_animation` on each enable. Without a game manager or its input
// actions the bubble still shows and hides, but no touch closes it.
void PreviewBubbleBase::OnEnable() {
    _tweener = _animation.Create();
    _tweener->Init(*this);
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    if (manager && manager->InputActions()) {
        _anyClick = manager->InputActions()->General().AnyClick();
        _anyClickStarted =
            _anyClick->Started.Subscribe([this](Engine::Input::InputAction&) { OnAnyClick(); });
    }
}

void PreviewBubbleBase::OnDisable() {
    if (_tweener) {
        _tweener->Dispose();
    }
    // The subscription goes before the action, because the event it is attached to is a member of
    // that action.
    _anyClickStarted.Reset();
    _anyClick.reset();
}

void PreviewBubbleBase::Show(Callback onComplete) {
    // No tweener exists before the first enable; the call is then dropped and `onComplete` does
    // not run.
    if (!_tweener) {
        return;
    }
    if (_tailRoot) {
        float offset = 0;
        // A bubble that reports no offset gets its tail back at x = 0; the tail's height is left
        // alone.
        const float x = TryGetTailOffset(offset) ? offset : 0;
        _tailRoot->SetAnchoredPosition({x, _tailRoot->AnchoredPosition().y});
    }
    // Zero counts as a timed show. `onComplete` is handed on in this branch alone: a bubble with a
    // negative time stays up and its callback is not kept.
    if (_onScreenTime >= 0) {
        _tweener->ShowAndHideAfter(_onScreenTime, std::move(onComplete));
    } else {
        _tweener->Show(0, nullptr);
    }
}

void PreviewBubbleBase::ShowImmediately() {
    if (_tweener) {
        _tweener->ShowImmediately();
    }
}

void PreviewBubbleBase::HideImmediately() {
    if (_tweener) {
        _tweener->HideImmediately();
    }
}

void PreviewBubbleBase::HideAnimated(float delay, Callback onHidden) {
    if (_tweener) {
        _tweener->Hide(delay, std::move(onHidden));
    }
}

void TextPreviewBubble::SetTextParts(
    Engine::Ref<Engine::UI::RectTransform> body, Engine::Ref<Engine::UI::RichTextLabel> label,
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> module) {
    _body = std::move(body);
    _label = std::move(label);
    _localizationModule = std::move(module);
}

float TextPreviewBubble::ZoneWidth() const {
    return (_body ? _body->Rect().width : 0) - _tailPadding;
}

bool TextPreviewBubble::TryGetTailOffset(float& offset) {
    // Placement 0.5 is the middle. With a body 300 wide and the default padding of 50 the zone is
    // 250, so placement 0 gives -125 and placement 1 gives 125.
    offset = ZoneWidth() * (_tailPlacement - 0.5f);
    return true;
}

void TextPreviewBubble::Show(const std::string& text, Mode mode, float tailPlacement,
                             Callback onComplete) {
    // Written so that NaN lands on the middle.
    _tailPlacement =
        tailPlacement >= 0 ? std::min(tailPlacement, 1.0f) : (tailPlacement < 0 ? 0.0f : 0.5f);
    if (!text.empty()) {
        // A key without a localization module is dropped, not written to the label as raw text.
        if (mode == Mode::LocalizationKey) {
            if (_localizationModule) {
                _localizationModule->SetKey(text, true);
            }
        } else if (_label) {
            _label->SetText(text);
        }
    }
    // Comes last because the base reads `_tailPlacement` through `TryGetTailOffset` while showing.
    PreviewBubbleBase::Show(std::move(onComplete));
}

// Each part is optional and skipped when unset. The count is written even when `showCount` is
// false; only its label's object is switched off.
void ChestItemPreview::Init(Engine::Ref<Engine::Sprite> icon, int count, bool showCount,
                            bool useOutline1, bool useOutline2) {
    if (_icon) {
        _icon->SetSprite(std::move(icon));
    }
    if (_count) {
        _count->SetText(Loomwork::AANotationNumberFormatter::Default().FormatNumber(count));
        _count->SceneObject()->SetActive(showCount);
    }
    if (_outline1) {
        _outline1->SetEnabled(useOutline1);
    }
    if (_outline2) {
        _outline2->SetEnabled(useOutline2);
    }
}

// Removes all children of the spawn root except the template, not just those `AddCell` made, so
// nothing else that must last should be placed under that root.
void ChestPreviewBubble::Clear() {
    if (!_spawnRoot) {
        return;
    }
    // Collected first, so that the loop by index runs over a child list that does not change under
    // it.
    std::vector<Engine::Ref<Engine::SceneObject>> cells;
    const Engine::Transform& root = _spawnRoot->Transform();
    // A template laid out among the cells is no cell: destroyed, it would leave nothing to
    // make the next cells from.
    const Engine::SceneObject* itemTemplate =
        _resourcePreviewTemplate ? _resourcePreviewTemplate->SceneObject().Get() : nullptr;
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (Engine::Ref<Engine::SceneObject> cell = root.GetChild(i).SceneObject();
            cell.Get() != itemTemplate) {
            cells.push_back(std::move(cell));
        }
    }
    for (const auto& cell : cells) {
        // Off at once, so that a layout pass in the same frame no longer counts it.
        cell->SetActive(false);
        Engine::Object::Destroy(cell.Get());
    }
}

void ChestPreviewBubble::AddCell(Engine::Ref<Engine::Sprite> icon, int count, bool showCount) {
    if (!_resourcePreviewTemplate || !_spawnRoot) {
        return;
    }
    const auto cell = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *_resourcePreviewTemplate, &_spawnRoot->Transform());
    if (cell) {
        // Lets the template itself stay inactive while its copies are shown.
        cell->SceneObject()->SetActive(true);
        cell->Init(std::move(icon), count, showCount, false, false);
    }
}

void ChestPreviewBubble::Show(const std::vector<ResourceSet>& resourceSets, Callback onComplete) {
    Clear();
    // Clears what an earlier rewards show left behind; with index 0 the tail stays in the middle.
    _totalRewards = 0;
    _centerPositionIdx = 0;
    for (const ResourceSet& set : resourceSets) {
        const SpriteReference* icon = GameSettings::Get().GetResourceIcon(set.Type());
        // A resource without an icon still gets its cell, with no sprite, so its count is not
        // lost.
        AddCell(icon != nullptr ? LookUpSprite(*icon) : nullptr, set.Count(), true);
    }
    PreviewBubbleBase::Show(std::move(onComplete));
}

// The order of the three loops is the order of the cells, and `centerPositionIdx` counts in it, so
// reordering them would point the tail at another reward.
void ChestPreviewBubble::Show(const Rewards& rewards, int centerPositionIdx, Callback onComplete,
                              bool forceUpdateLayout) {
    Clear();
    _totalRewards = 0;
    _centerPositionIdx = centerPositionIdx;
    // The medals' art per level is not in the settings yet: their cells show no sprite.
    for (std::size_t i = 0; i < rewards.Medals().size(); ++i) {
        AddCell(nullptr, 1, false);
        ++_totalRewards;
    }
    for (const EquipmentReward& equipment : rewards.Equipments()) {
        const std::optional<SpriteReference> icon =
            GameSettings::Get().GetEquipmentIcon(equipment.EquipmentID());
        AddCell(icon ? LookUpSprite(*icon) : nullptr, 1, false);
        ++_totalRewards;
    }
    // One cell per entry, whatever its amount: 2 medals, 1 equipment and 3 resource entries make a
    // total of 6.
    for (const ResourceIntPair& resource : rewards.Resources()) {
        const SpriteReference* icon = GameSettings::Get().GetResourceIcon(resource.Type());
        AddCell(icon != nullptr ? LookUpSprite(*icon) : nullptr, resource.Value(), true);
        ++_totalRewards;
    }
    // Has to follow the last `AddCell` and precede the base `Show`, so that the row is laid out
    // with its new cells before the animation starts.
    if (forceUpdateLayout && _spawnRoot) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_spawnRoot);
        Engine::UI::Canvas::ForceUpdateCanvases();
    }
    PreviewBubbleBase::Show(std::move(onComplete));
}

bool ChestPreviewBubble::TryGetTailOffset(float& offset) {
    offset = 0;
    const int n = _totalRewards;
    // Index 0 asks for the middle, and a row of one cell is centred already.
    if (_centerPositionIdx == 0 || n < 2) {
        return true;
    }
    const float spacing = _layoutGroup ? _layoutGroup->Spacing() : 0;
    // Positive indices count from 1 at the start, negative ones from -1 at the end, and both are
    // clamped to the row. With 4 cells, 2 gives cell 1, 9 gives cell 3, -1 gives cell 3 and -9
    // gives cell 0.
    const int cell = _centerPositionIdx > 0 ? std::min(_centerPositionIdx - 1, n - 1)
                                            : std::max(_centerPositionIdx + n, 0);
    // The row is n cells with n - 1 gaps, hence the one spacing taken off: 4 cells with spacing 10
    // are 430 wide. Cells are taken as `ElementWidth` wide, not measured, so the template has to
    // match it.
    offset = ((spacing + ElementWidth) * static_cast<float>(n) - spacing) / 2
             - (static_cast<float>(cell) + 0.5f) * ElementWidth
             - spacing * static_cast<float>(cell);
    return true;
}

void ClickHintController::OnEnable() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] {
            if (_messageBubble) {
                // The empty text keeps whatever the bubble already says, and 0.5 puts the tail in
                // the middle.
                _messageBubble->Show("", TextPreviewBubble::Mode::Text, 0.5f, nullptr);
            }
        });
    }
}

void Bubble::Start() {
    _rectTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>().Get();
}

void Bubble::LateUpdate() {
    if (!_target) {
        return;
    }
    // Placed afresh on the target each frame before the offset is added, so the offset does not
    // build up. It is added to the anchored position, not to the world position, and only once
    // `Start` has found a `RectTransform`.
    Transform().SetPosition(_target->Transform().Position());
    if (_rectTransform != nullptr) {
        Engine::Vector2 at = _rectTransform->AnchoredPosition();
        at.y += _offset;
        _rectTransform->SetAnchoredPosition(at);
    }
}

void Bubble::ShowAt(Engine::Transform* target, bool autohide) {
    if (_canvasGroup) {
        Engine::Transform& root = _canvasGroup->Transform();
        // The tweens run from the current values, so scale and alpha are zeroed before the
        // sequence is built.
        root.SetLocalScale({0, 0, 0});
        _canvasGroup->SetAlpha(0);
        Engine::Sequence sequence =
            Engine::Tweens::Sequence()
                .Append(Engine::TransformTweens::Scale(root, 1.0f, _appearTime)
                            .SetEase(Engine::Ease::OutBack))
                .Join(Engine::UI::UiTweens::Fade(*_canvasGroup, 1, _appearTime)
                          .SetEase(Engine::Ease::OutBack))
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(this);
        // The wait follows the appearance: with the default times hiding begins 2.5 s after the
        // show and takes another 0.5 s. Without a canvas group there is no sequence, and so no
        // automatic hide either.
        if (autohide) {
            sequence.AppendInterval(_hideTime).AppendCallback([this] { Hide(); });
        }
    }
    _target = target != nullptr ? target->SceneObject() : Engine::Ref<Engine::SceneObject>();
    SceneObject()->SetActive(true);
}

void Bubble::Hide(std::function<void()> onHide) {
    // Ends a running appearance together with its pending automatic hide, which would otherwise
    // work against this one.
    Engine::Tweens::Kill(this);
    const auto done = [this, onHide = std::move(onHide)] {
        // Switched off before `onHide` runs, so a callback that shows the bubble again is not
        // undone here.
        SceneObject()->SetActive(false);
        if (onHide) {
            onHide();
        }
    };
    // With nothing to animate, the bubble goes off and `onHide` runs before this call returns.
    if (!_canvasGroup) {
        done();
        return;
    }
    Engine::Tweens::Sequence()
        .Append(Engine::TransformTweens::Scale(_canvasGroup->Transform(), 0.0f, _appearTime)
                    .SetEase(Engine::Ease::InBack))
        .Join(
            Engine::UI::UiTweens::Fade(*_canvasGroup, 0, _appearTime).SetEase(Engine::Ease::InBack))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(done);
}

void Bubble::OnDestroy() {
    // The sequences' callbacks capture `this`, so none may outlive the component.
    Engine::Tweens::Kill(this);
}

// Lists the concrete components; the two base classes are left out.
void RegisterPreviewBubbleComponentTypes() {
    Engine::ComponentTypes::Register<TextPreviewBubble>();
    Engine::ComponentTypes::Register<ChestItemPreview>();
    Engine::ComponentTypes::Register<ChestPreviewBubble>();
    Engine::ComponentTypes::Register<ClickHintController>();
    Engine::ComponentTypes::Register<Bubble>();
}

}  // namespace Game
