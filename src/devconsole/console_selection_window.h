#pragma once

// The pop-up list of a selection widget: one row per item (icon and text), the current one
// marked and scrolled to the middle of the view, shown in front of the console's pages. A pick
// or the close button reports the outcome once to the callback ((true, the picked row) or
// (false, the marked row or -1)) and destroys the window; each opening builds a new one.
//
// The search field filters the rows by a regular expression, case ignored, found anywhere in a
// row's text. Edits are debounced: a pass waits until 0.5 s of real time after the last edit (a
// waiting pass takes the newer text), the search button applies the field's text at once. A pass
// hides the list, shows the top, then tests ten rows a frame, and shows the list again at its
// end. A text that is no regular expression is matched as written, with a warning.
//
// The console's built-in window: rows 40 high laid out top to bottom (hidden rows take no
// space) in a view 600 high, a grey row unmarked and a blue one marked.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Button;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class UIText;
}  // namespace Engine::UI

namespace Halden::DevConsole {

class ConsoleButton;

class SelectionItemView final : public Engine::Behaviour {
public:
    static constexpr float Height = 40;

    // A row of the built-in look under `parent`, unmarked.
    static Engine::Ref<SelectionItemView> Create(Engine::UI::RectTransform& parent);

    int Index() const { return _index; }

    void SetIndex(int index) { _index = index; }

    const Engine::Ref<Engine::Sprite>& Icon() const;
    // The icon's object is shown only with a picture.
    void SetIcon(Engine::Ref<Engine::Sprite> icon);

    const std::string& Text() const;
    void SetText(std::string text);

    // The row's own object is active.
    bool Visible() const;
    void SetVisible(bool visible);

    bool Selected() const { return _selected; }

    void SetSelected(bool selected);

    const Engine::Ref<Engine::UI::Image>& Background() const { return _background; }

    Runtime::Event<SelectionItemView&> Clicked;

    // A tap by the player on the row.
    void Press();

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Color _normalColor = Engine::Color(0.22f, 0.22f, 0.22f, 1);
    Engine::Color _selectedColor = Engine::Color(0.16f, 0.42f, 0.78f, 1);
    bool _selected = false;
    int _index = 0;
    Runtime::ScopedSubscription _click;
};

class SelectionWindowView final : public Engine::Behaviour {
public:
    using Callback = std::function<void(bool success, int index)>;

    static constexpr float ViewportHeight = 600;
    static constexpr float SearchDelay = 0.5f;
    static constexpr int RowsPerFrame = 10;

    // A new window, on no parent until ShowModal.
    static Engine::Ref<SelectionWindowView> CreateView();

    void AddItem(Engine::Ref<Engine::Sprite> icon, std::string text);
    // Fails for an index outside the rows.
    void SetSelectedItemIndex(int index);
    void SetSelected(SelectionItemView& item);
    // Front-most on the dashboard, its rows laid out and the marked one scrolled to the middle.
    void ShowModal(Callback callback);
    // Reports (success, marked row or -1) once, then the window goes.
    void Close(bool success);

    const std::vector<Engine::Ref<SelectionItemView>>& Items() const { return _items; }

    const Engine::Ref<SelectionItemView>& Selection() const { return _selection; }

    const Engine::Ref<Engine::UI::InputField>& SearchInputField() const {
        return _searchInputField;
    }

    const std::shared_ptr<ConsoleButton>& SearchButton() const { return _searchButton; }

    const std::shared_ptr<ConsoleButton>& CloseButton() const { return _closeButton; }

    const Engine::Ref<Engine::UI::ScrollRect>& Scroll() const { return _scroll; }

    // 0 while no pass filters, 1 while one does.
    int SearchStage() const { return _searchStage; }

    bool IsSearchRunning() const { return _searchRunning; }

protected:
    void OnDestroy() override;

private:
    void OnItemClicked(SelectionItemView& item);
    void OnSearchButtonClicked();
    void OnSearchValueChanged(const std::string& value);
    void RestartSearch(std::string pattern, float delay);
    void StopSearch();
    Engine::Routine SearchRoutine();
    // The rows top to bottom, hidden ones left out; the content as tall as the shown rows.
    void LayOutRows();

    Engine::Ref<Engine::UI::InputField> _searchInputField;
    std::shared_ptr<ConsoleButton> _searchButton;
    std::shared_ptr<ConsoleButton> _closeButton;
    Engine::Ref<Engine::UI::RectTransform> _itemsRoot;
    Engine::Ref<Engine::UI::ScrollRect> _scroll;
    Callback _callback;
    std::vector<Engine::Ref<SelectionItemView>> _items;
    Engine::Ref<SelectionItemView> _selection;
    std::string _searchPattern;
    float _searchHoldtime = 0;
    int _searchStage = 0;
    bool _searchRunning = false;
    Engine::RoutineHandle _searchRoutine;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(SelectionItemView, "Halden.DevConsole.UI.SelectionItemView")
RUNTIME_TYPE_NAME(SelectionWindowView, "Halden.DevConsole.UI.SelectionWindowView")

}  // namespace Halden::DevConsole
