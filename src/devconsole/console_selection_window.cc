/*
 * Builds the pop-up list out of engine nodes and runs it from opening to destruction. Rows are
 * added first, one may be marked, and ShowModal then places them, scrolls to the mark and stores
 * the callback. A click travels from a row's button through its Clicked event to the window, which
 * marks the row and closes. Typing or the search button feeds a routine that toggles row
 * visibility over several frames and then lays the rows out again. The routine and the methods
 * that restart or stop it share the pattern, hold time, stage and running flag, so these must
 * change together.
 */
#include "devconsole/console_selection_window.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <regex>
#include <utility>

#include "devconsole/console_controls.h"
#include "devconsole/console_utils.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {

namespace {

Engine::Ref<Engine::UI::RectTransform> SelectionNode(std::string name, Engine::Transform& parent) {
    return Engine::SceneObject::Create(std::move(name), parent)
        ->AddComponent<Engine::UI::RectTransform>();
}

// With the anchors in opposite corners, a zero size delta means exactly the parent's size. Callers
// that need a margin set an offset afterwards, since this call would overwrite it.
void Stretch(Engine::UI::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
}

std::string Lowered(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The search of one pass: the pattern as a regular expression, case ignored; a pattern that is
// none is matched as written, case ignored too.
class RowMatcher {
public:
    explicit RowMatcher(const std::string& pattern) {
        try {
            // When the constructor of std::regex throws, emplace leaves the optional empty, and
            // Matches uses that emptiness to choose the literal comparison.
            _expression.emplace(pattern, std::regex::ECMAScript | std::regex::icase);
        } catch (const std::regex_error&) {
            Runtime::Console::LogWarning("[Dev Console]: the search text '" + pattern
                                         + "' is no regular expression; it is matched as written.");
            _literal = Lowered(pattern);
        }
    }

    bool Matches(const std::string& text) const {
        if (_expression) {
            return std::regex_search(text, *_expression);
        }
        // Both sides are lowered, so the pattern "A(", which does not compile, is kept as "a(" and
        // is found in "BA(1)" at position 1.
        return Lowered(text).find(_literal) != std::string::npos;
    }

private:
    std::optional<std::regex> _expression;
    std::string _literal;
};

}  // namespace

Engine::Ref<SelectionItemView> SelectionItemView::Create(Engine::UI::RectTransform& parent) {
    auto rect = SelectionNode("SelectionItemView", parent.Transform());
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    // The pivot sits at mid-height, so LayOutRows has to place a row by its centre, half a Height
    // below its top edge.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, Height});
    Engine::SceneObject& node = *rect->SceneObject();
    auto row = node.AddComponent<SelectionItemView>();
    row->_background = node.AddComponent<Engine::UI::Image>();
    row->_button = node.AddComponent<Engine::UI::Button>();
    auto icon = SelectionNode("Icon", rect->Transform());
    icon->SetAnchorMin({0, 0.5f});
    icon->SetAnchorMax({0, 0.5f});
    icon->SetSizeDelta({Height - 8, Height - 8});
    // The icon is 32 square and is placed 20 from the left edge, the middle of the 40 wide strip
    // that the text's left offset keeps free.
    icon->SetAnchoredPosition({Height / 2, 0});
    row->_icon = icon->SceneObject()->AddComponent<Engine::UI::Image>();
    icon->SceneObject()->SetActive(false);
    auto text = SelectionNode("Text", rect->Transform());
    Stretch(*text);
    text->SetOffsetMin({Height, 0});
    row->_text = text->SceneObject()->AddComponent<Engine::UI::UIText>();
    row->SetSelected(false);
    // The row owns this subscription, so the lambda holds a raw pointer; a counted reference would
    // make the row keep itself alive.
    row->_click = row->_button->OnClick.Subscribe([raw = row.Get()] { raw->Clicked.Raise(*raw); });
    return row;
}

const Engine::Ref<Engine::Sprite>& SelectionItemView::Icon() const {
    return _icon->Sprite();
}

void SelectionItemView::SetIcon(Engine::Ref<Engine::Sprite> icon) {
    // Read before the move below, after which the parameter no longer tells whether a picture was
    // given.
    const bool shown = icon.IsSet();
    _icon->SetSprite(std::move(icon));
    _icon->SceneObject()->SetActive(shown);
}

const std::string& SelectionItemView::Text() const {
    return _text->Text();
}

void SelectionItemView::SetText(std::string text) {
    _text->SetText(std::move(text));
}

bool SelectionItemView::Visible() const {
    return SceneObject()->ActiveSelf();
}

void SelectionItemView::SetVisible(bool visible) {
    SceneObject()->SetActive(visible);
}

void SelectionItemView::SetSelected(bool selected) {
    _selected = selected;
    _background->SetColor(selected ? _selectedColor : _normalColor);
}

void SelectionItemView::Press() {
    _button->OnPointerClick(Engine::UI::PointerEventData{});
}

void SelectionItemView::OnDestroy() {
    _click.Reset();
    Clicked.Clear();
}

Engine::Ref<SelectionWindowView> SelectionWindowView::CreateView() {
    Engine::Ref<Engine::SceneObject> root = Engine::SceneObject::Create("SelectionWindowView");
    auto rect = root->AddComponent<Engine::UI::RectTransform>();
    Stretch(*rect);
    root->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color(0, 0, 0, 0.85f));
    auto window = root->AddComponent<SelectionWindowView>();

    // The top bar: the search field, its button, the close button.
    auto bar = SelectionNode("SearchBar", rect->Transform());
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, SelectionItemView::Height});
    auto field = SelectionNode("SearchInputField", bar->Transform());
    Stretch(*field);
    // The 300 kept free on the right is the width of the two 150 wide buttons placed below.
    field->SetOffsetMax({-300, 0});
    window->_searchInputField = field->SceneObject()->AddComponent<Engine::UI::InputField>();
    window->_searchButton = std::make_shared<ConsoleButton>();
    window->_searchButton->SetText("Search");
    window->_closeButton = std::make_shared<ConsoleButton>();
    window->_closeButton->SetText("Close");
    float right = 0;
    // Order decides the place: the close button gets offset 0 at the right edge, then the search
    // button gets -150, directly left of it.
    for (const auto& button : {window->_closeButton, window->_searchButton}) {
        PlaceWidgetUnder(*button, *bar);
        Engine::UI::RectTransform& place = *button->RectTransform();
        place.SetAnchorMin({1, 0});
        place.SetAnchorMax({1, 1});
        place.SetPivot({1, 0.5f});
        place.SetSizeDelta({150, 0});
        place.SetAnchoredPosition({-right, 0});
        right += 150;
    }

    // The rows' scroll view under the bar.
    auto scroll = SelectionNode("Scroll", rect->Transform());
    scroll->SetAnchorMin({0, 1});
    scroll->SetAnchorMax({1, 1});
    scroll->SetPivot({0.5f, 1});
    scroll->SetSizeDelta({0, ViewportHeight});
    scroll->SetAnchoredPosition({0, -SelectionItemView::Height});
    window->_scroll = scroll->SceneObject()->AddComponent<Engine::UI::ScrollRect>();
    window->_scroll->SetHorizontal(false);
    auto content = SelectionNode("Content", scroll->Transform());
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    // The pivot on the top edge makes the content grow downwards when LayOutRows sets its height,
    // so row offsets stay measured from the top.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    window->_scroll->SetContent(content);
    window->_itemsRoot = content;

    // The window holds these subscriptions itself, so the handlers take a raw pointer instead of a
    // reference that would keep the window alive. OnDestroy drops them.
    SelectionWindowView* raw = window.Get();
    window->_subscriptions.push_back(
        window->_closeButton->Click().Subscribe([raw](ConsoleButton&) { raw->Close(false); }));
    window->_subscriptions.push_back(window->_searchButton->Click().Subscribe(
        [raw](ConsoleButton&) { raw->OnSearchButtonClicked(); }));
    window->_subscriptions.push_back(window->_searchInputField->OnValueChanged.Subscribe(
        [raw](const std::string& value) { raw->OnSearchValueChanged(value); }));
    return window;
}

void SelectionWindowView::AddItem(Engine::Ref<Engine::Sprite> icon, std::string text) {
    Engine::Ref<SelectionItemView> row = SelectionItemView::Create(*_itemsRoot);
    // The index is the row's position in _items, taken before the push, so the first row gets 0.
    // The row has no place in the list yet; LayOutRows gives it one in ShowModal or at the end of
    // a search pass.
    row->SetIndex(static_cast<int>(_items.size()));
    row->SetIcon(std::move(icon));
    row->SetText(std::move(text));
    _subscriptions.push_back(
        row->Clicked.Subscribe([this](SelectionItemView& item) { OnItemClicked(item); }));
    _items.push_back(std::move(row));
}

void SelectionWindowView::SetSelectedItemIndex(int index) {
    // A negative index turns into a huge unsigned value, so at() throws std::out_of_range for it
    // just as for one past the end.
    SetSelected(*_items.at(static_cast<std::size_t>(index)));
}

void SelectionWindowView::SetSelected(SelectionItemView& item) {
    // The old mark is removed before the new one is set. In the reverse order, choosing the row
    // that is already marked would leave it unmarked.
    if (_selection.IsSet()) {
        _selection->SetSelected(false);
    }
    _selection = Engine::Ref<SelectionItemView>::From(&item);
    _selection->SetSelected(true);
}

void SelectionWindowView::ShowModal(Callback callback) {
    Engine::Ref<Engine::UI::RectTransform> rect =
        SceneObject()->GetComponent<Engine::UI::RectTransform>();
    ConsoleUtils::MoveToDashboardTop(*rect);
    // Must come before the scroll computation, which reads the marked row's position and the
    // content height that this call sets.
    LayOutRows();
    const Engine::UI::RectTransform& viewport = *_scroll->Viewport();
    _scroll->SetHorizontal(_itemsRoot->Rect().width > viewport.Rect().width);
    if (_selection.IsSet()) {
        // Rows lie below the content's top edge, so their y is negative; the absolute value is the
        // distance from the top to the row's centre.
        const float y = std::fabs(_selection->SceneObject()
                                      ->GetComponent<Engine::UI::RectTransform>()
                                      ->AnchoredPosition()
                                      .y);
        const float content = _itemsRoot->Rect().height;
        const float shown = viewport.Rect().height;
        // A list no taller than its view has nothing to scroll: it stays where it is.
        if (content > shown) {
            // Position 1 is the top and 0 the bottom. With 50 rows the content is 2000 high; in a
            // view of 600, row 20 has its centre at 820, giving 1 - (820 - 300) / 1400, about
            // 0.63. Row 0 would give 1.2 and row 49 would give -0.2, so the clamp holds them at
            // the ends.
            _scroll->SetVerticalNormalizedPosition(
                std::clamp(1 - (y - 0.5f * shown) / (content - shown), 0.0f, 1.0f));
        }
    }
    // Stored last, so a failure earlier in this method leaves no callback behind that a later
    // Close could call.
    _callback = std::move(callback);
}

void SelectionWindowView::Close(bool success) {
    // The callback is taken out of the member before it runs, so a nested or second Close finds
    // none and reports nothing. A window closed before ShowModal has none either and is just
    // destroyed.
    if (Callback callback = std::exchange(_callback, nullptr)) {
        callback(success, _selection.IsSet() ? _selection->Index() : -1);
    }
    Engine::Object::Destroy(SceneObject().Get());
}

void SelectionWindowView::OnItemClicked(SelectionItemView& item) {
    // The mark has to be set first, because Close reads the reported index from _selection.
    SetSelected(item);
    Close(true);
}

void SelectionWindowView::OnSearchButtonClicked() {
    // Ending a waiting pass here lets RestartSearch start a fresh one with no delay, instead of
    // leaving the old one to notice the new hold time at its next step.
    StopSearch();
    _searchPattern = _searchInputField->Text();
    RestartSearch(_searchPattern, 0);
}

void SelectionWindowView::OnSearchValueChanged(const std::string& value) {
    RestartSearch(value, SearchDelay);
}

void SelectionWindowView::RestartSearch(std::string pattern, float delay) {
    // A pass that is already filtering works with a matcher built from the old text, so it is
    // stopped. One still waiting reads the pattern and hold time from the members, so it is kept
    // and just gets new values: an edit at 10.0 s sets 10.5, another at 10.3 s moves it to 10.8.
    if (_searchStage >= 1 && _searchRunning) {
        StopSearch();
    }
    _searchPattern = std::move(pattern);
    _searchHoldtime = Engine::Time::RealtimeSinceStartup() + delay;
    if (!_searchRunning) {
        // Set before the routine starts, because a short pass can finish inside StartRoutine and
        // clear the flag; setting it afterwards would leave it true with nothing running.
        _searchRunning = true;
        Engine::RoutineHandle handle = StartRoutine(SearchRoutine());
        // A pass that ended inside its first step is not running.
        if (_searchRunning) {
            _searchRoutine = handle;
        }
    }
}

// Stopping in mid-filter leaves the content object inactive. The search paths that call this start
// a new pass right after, and its end shows the list again.
void SelectionWindowView::StopSearch() {
    if (!_searchRunning) {
        return;
    }
    StopRoutine(_searchRoutine);
    _searchRoutine = {};
    _searchRunning = false;
    _searchStage = 0;
}

Engine::Routine SelectionWindowView::SearchRoutine() {
    _searchStage = 0;
    while (Engine::Time::RealtimeSinceStartup() < _searchHoldtime) {
        co_yield nullptr;
    }
    _searchStage = 1;
    Engine::SceneObject& content = *_itemsRoot->SceneObject();
    content.SetActive(false);
    _scroll->SetVerticalNormalizedPosition(1);
    // An empty pattern needs no matcher and shows all rows in one step, without yielding between
    // them.
    if (_searchPattern.empty()) {
        for (const Engine::Ref<SelectionItemView>& row : _items) {
            row->SetVisible(true);
        }
    } else {
        // Built once per pass and kept across the yields, so the pattern is compiled, and a bad
        // one warned about, a single time.
        const RowMatcher matcher(_searchPattern);
        for (std::size_t i = 0; i < _items.size(); ++i) {
            // Filtering changes only visibility. Indexes and the mark stay, so a pick from a
            // filtered list still reports the row's original position.
            _items[i]->SetVisible(matcher.Matches(_items[i]->Text()));
            // With 25 rows the pass yields after the 10th and the 20th and ends in its third step;
            // with 9 it does not yield here at all.
            if ((i + 1) % RowsPerFrame == 0) {
                co_yield nullptr;
            }
        }
    }
    content.SetActive(true);
    LayOutRows();
    // Resets the same state as StopSearch but without StopRoutine, since the routine is ending by
    // itself.
    _searchRoutine = {};
    _searchRunning = false;
    _searchStage = 0;
}

void SelectionWindowView::LayOutRows() {
    float top = 0;
    for (const Engine::Ref<SelectionItemView>& row : _items) {
        if (!row->Visible()) {
            continue;
        }
        // With three rows and the second hidden, the first goes to -20 and the third to -60, and
        // the content becomes 80 high.
        row->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition(
            {0, -(top + SelectionItemView::Height / 2)});
        top += SelectionItemView::Height;
    }
    _itemsRoot->SetSizeDelta({0, top});
}

void SelectionWindowView::OnDestroy() {
    // The stored callback is not called here, so a window destroyed by other means than Close
    // reports no outcome.
    StopSearch();
    _subscriptions.clear();
}

}  // namespace Halden::DevConsole
