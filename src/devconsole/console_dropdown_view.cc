/*
 * Builds the dropdown control, fills each list it shows with scrolling content, and moves that
 * list to the current option. CreateView registers BuildList with the control; BuildList adds a
 * scroll view, content and bar, and hands the bar to a DropdownViewAutoscroll. Its Start sets the
 * bar's value, and the bar's handler passes changes on to the scroll view. The layout element's
 * preferred height is the shared row height, so it has to be set before the list or its content is
 * sized.
 */
#include "devconsole/console_dropdown_view.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/scrollbar.h"

namespace Halden::DevConsole {

Engine::Ref<DropdownView> DropdownView::CreateView(Engine::SceneObject& node) {
    auto view = node.AddComponent<DropdownView>();
    view->_layoutElement = node.GetComponent<Engine::UI::LayoutElement>();
    // A layout element already on the node is reused, and its widths and heights are overwritten
    // below.
    if (!view->_layoutElement.IsSet()) {
        view->_layoutElement = node.AddComponent<Engine::UI::LayoutElement>();
    }
    view->_layoutElement->SetMinWidth(MinWidth);
    view->_layoutElement->SetFlexibleWidth(1);
    view->_layoutElement->SetMinHeight(RowHeight);
    view->_layoutElement->SetPreferredHeight(RowHeight);
    view->_dropdown = node.AddComponent<Engine::UI::Dropdown>();
    // The list hangs under the control, as wide as it.
    const Engine::Ref<Engine::UI::RectTransform>& list = view->_dropdown->Template();
    list->SetAnchorMin({0, 0});
    list->SetAnchorMax({1, 0});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, 0});
    list->SetAnchoredPosition({0, 0});
    // The builder holds a plain pointer, so the view must still exist whenever a list is built;
    // view and dropdown are components of the same node.
    view->_dropdown->SetListBuilder(
        [raw = view.Get()](Engine::UI::RectTransform& shown) { raw->BuildList(shown); });
    return view;
}

void DropdownView::SetMaxLines(int value) {
    if (value == _maxLines) {
        return;
    }
    _maxLines = value;
    // Ten lines of height 40 make the list 400 high. The height is worked out only when the value
    // changes, from the preferred height at that moment.
    _dropdown->Template()->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical,
                                                     _layoutElement->PreferredHeight()
                                                         * static_cast<float>(value));
}

void DropdownView::Start() {
    StartRoutine(RewriteCaption());
}

Engine::Routine DropdownView::RewriteCaption() {
    co_yield nullptr;
    // Read after the yield, so a caption set during the wait is the one written. Without one the
    // control's caption is left alone.
    if (_initialValueText) {
        _dropdown->SetCaptionText(*_initialValueText);
    }
}

void DropdownView::BuildList(Engine::UI::RectTransform& list) {
    Engine::SceneObject& node = *list.SceneObject();
    auto scroll = node.AddComponent<Engine::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    auto content = Engine::SceneObject::Create("Content", list.Transform())
                       ->AddComponent<Engine::UI::RectTransform>();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    // The content is as high as all options together, 25 rows of 40 making 1000, while the list
    // shows only part of it.
    content->SetSizeDelta(
        {0, _layoutElement->PreferredHeight() * static_cast<float>(_dropdown->Options()->size())});
    scroll->SetContent(content);
    auto bar = Engine::SceneObject::Create("Scrollbar", list.Transform())
                   ->AddComponent<Engine::UI::Scrollbar>();
    bar->SetDirection(Engine::UI::Scrollbar::Direction::BottomToTop);
    // Set before the handler is added, so this first value doesn't move the scroll view.
    bar->SetValue(1);
    // The bar moves the rows: 1 shows the first, 0 the last.
    bar->OnValueChanged.Add(
        [scroll = scroll.Get()](float value) { scroll->SetVerticalNormalizedPosition(value); });
    node.AddComponent<DropdownViewAutoscroll>()->Configure(Engine::Ref<DropdownView>::From(this),
                                                           bar);
}

std::optional<float> DropdownViewAutoscroll::ScrollbarValue(int index, int maxLines, int count,
                                                            bool topToBottom) {
    // Also keeps the divisor below positive.
    if (count <= maxLines) {
        return std::nullopt;
    }
    // The row wanted at the top is index - maxLines / 2, as a share of the rows that can scroll
    // away. For option 10 of 25 in 10 rows that is 5 / 15 = 0.33, or 0.67 on a bar running bottom
    // to top. Option 24 gives 1 - 19 / 15, below zero, and is raised to 0.0001.
    const float x = static_cast<float>(index - maxLines / 2) / static_cast<float>(count - maxLines);
    return std::max(topToBottom ? x : 1 - x, 0.0001f);
}

void DropdownViewAutoscroll::Configure(Engine::Ref<DropdownView> view,
                                       Engine::Ref<Engine::UI::Scrollbar> scrollbar) {
    _view = std::move(view);
    _scrollbar = std::move(scrollbar);
}

void DropdownViewAutoscroll::Start() {
    // Configure has to run before Start, which otherwise leaves the list where it is.
    if (!_view.IsSet() || !_scrollbar.IsSet()) {
        return;
    }
    const Engine::UI::Dropdown& control = *_view->Dropdown();
    if (!control.IsActiveAndEnabled() || !control.IsInteractable()) {
        return;
    }
    const bool topToBottom =
        _scrollbar->GetDirection() == Engine::UI::Scrollbar::Direction::TopToBottom;
    // When every option fits there is no value, and the bar stays where BuildList put it.
    if (const std::optional<float> value =
            ScrollbarValue(control.Value(), _view->MaxLines(),
                           static_cast<int>(control.Options()->size()), topToBottom)) {
        _scrollbar->SetValue(*value);
    }
}

}  // namespace Halden::DevConsole
