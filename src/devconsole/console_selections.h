#pragma once

// The widget kit's selections: a button whose caption is the current item's text ("<none>" for
// none) and which opens the searchable pop-up list of the items (console_selection_window.h);
// a pick there selects that item. The kinds are IntSelection, StringSelection and
// EnumSelection<T>, over one base.
//
// Adding items never changes the selection. Selecting from code is silent (a value no item holds
// clears the selection, a negative index too, an index past the items fails and changes
// nothing); a pick in the pop-up raises ValueChanged when it moves the selection to another
// item. An EnumSelection fills itself with every member of its enumeration, selecting none, when
// the console opens while it is empty, or when a value or index is set on it while empty.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "devconsole/console_contracts.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_widget.h"
#include "platform/engine/ref.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Button;
class UIText;
}  // namespace Engine::UI

namespace Halden::DevConsole {

class SelectionWindowView;

template <class T>
struct SelectionItem {
    Engine::Ref<Engine::Sprite> Icon;
    std::string Text;
    T Value;
};

// The selections' shared part that does not depend on the value type: the node with its button
// and caption, and the pop-up it opens.
class SelectionWidget : public ConsoleWidget, public IConsoleInteractableWidget {
public:
    static constexpr const char* DefaultUndefinedValueText = "<none>";

    ~SelectionWidget() override;

    // The button's flag.
    bool Interactable() const override;
    void SetInteractable(bool value) override;

    const std::string& CaptionText() const;

    const Engine::Ref<Engine::UI::Button>& Button() const { return _button; }

    // A tap by the player on the button: the pop-up opens.
    void Press();

    // The pop-up this selection opened last, while it is open.
    Engine::Ref<SelectionWindowView> OpenWindow() const;

    // Whether an item shows `text`.
    [[nodiscard]] virtual bool Offers(const std::string& text) const = 0;

protected:
    explicit SelectionWidget(const char* name);

    void WriteCaption(std::string text);
    // Opens the pop-up with `texts` (and icons), `selected` marked when it names a row; `result`
    // hears a pick.
    void OpenWindow(const std::vector<std::pair<Engine::Ref<Engine::Sprite>, std::string>>& rows,
                    int selected, std::function<void(int)> result);
    virtual void OnClicked() = 0;

private:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<SelectionWindowView> _window;
    // Cleared when the selection goes, so that a pop-up left open reports to nobody.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Runtime::ScopedSubscription _click;
};

template <class TSelf, class TValue>
class SelectionBase : public SelectionWidget {
public:
    // The live list.
    std::vector<SelectionItem<TValue>>& Items() { return _items; }

    const std::vector<SelectionItem<TValue>>& Items() const { return _items; }

    int SelectedItemIndex() const { return _selectedItemIndex; }

    TSelf& SetSelectedItemIndex(int index) {
        SetSelectedItemIndex(index, false, true);
        return Self();
    }

    const TValue& Value() const { return _value; }

    TSelf& SetValue(const TValue& value) {
        if (_items.empty()) {
            FillItems();
        }
        SetSelectedItemIndex(FindIndex(value), false, false);
        return Self();
    }

    bool HasValue() const { return _selectedItemIndex >= 0; }

    bool Offers(const std::string& text) const override {
        return std::any_of(_items.begin(), _items.end(),
                           [&](const SelectionItem<TValue>& item) { return item.Text == text; });
    }

    Runtime::Event<TSelf&> ValueChanged;

    TSelf& AddValueChangedHandler(std::function<void(TSelf&)> handler) {
        ValueChanged.Add(std::move(handler));
        return Self();
    }

    TSelf& AddItem(TValue value, std::string text, Engine::Ref<Engine::Sprite> icon = {}) {
        _items.push_back({std::move(icon), std::move(text), std::move(value)});
        return Self();
    }

    // With the value's own text.
    TSelf& AddItem(TValue value) {
        std::string text = DefaultItemText(value);
        return AddItem(std::move(value), std::move(text));
    }

    TSelf& AddItems(const std::vector<TValue>& values) {
        for (const TValue& value : values) {
            AddItem(value);
        }
        return Self();
    }

    TSelf& AddItems(const std::vector<std::pair<TValue, std::string>>& pairs) {
        for (const auto& [value, text] : pairs) {
            AddItem(value, text);
        }
        return Self();
    }

    TSelf& AddItems(
        const std::vector<std::tuple<TValue, std::string, Engine::Ref<Engine::Sprite>>>& triples) {
        for (const auto& [value, text, icon] : triples) {
            AddItem(value, text, icon);
        }
        return Self();
    }

protected:
    explicit SelectionBase(const char* name) : SelectionWidget(name) {
        WriteCaption(UndefinedValueText());
    }

    virtual TValue UndefinedValue() const { return TValue{}; }

    virtual std::string UndefinedValueText() const { return DefaultUndefinedValueText; }

    virtual void FillItems() {}

    int FindIndex(const TValue& value) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i].Value == value) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    TSelf& Self() { return static_cast<TSelf&>(*this); }

private:
    void SetSelectedItemIndex(int index, bool raiseValueChanged, bool initItemsIfRequired) {
        if (initItemsIfRequired && _items.empty()) {
            FillItems();
        }
        const int old = _selectedItemIndex;
        if (index < 0) {
            _selectedItemIndex = -1;
            _value = UndefinedValue();
        } else {
            if (static_cast<std::size_t>(index) >= _items.size()) {
                ThrowItemIndexOutOfRange();
            }
            _selectedItemIndex = index;
            _value = _items[static_cast<std::size_t>(index)].Value;
        }
        UpdateView();
        if (raiseValueChanged && _selectedItemIndex != old) {
            InvokeGuarded([this] { ValueChanged.Raise(Self()); });
        }
    }

    void UpdateView() {
        // A removal may have left the index past the end: then the caption is the undefined one.
        const bool shown =
            _selectedItemIndex >= 0 && static_cast<std::size_t>(_selectedItemIndex) < _items.size();
        WriteCaption(shown ? _items[static_cast<std::size_t>(_selectedItemIndex)].Text
                           : UndefinedValueText());
    }

    void OnClicked() override {
        std::vector<std::pair<Engine::Ref<Engine::Sprite>, std::string>> rows;
        rows.reserve(_items.size());
        for (const SelectionItem<TValue>& item : _items) {
            rows.emplace_back(item.Icon, item.Text);
        }
        OpenWindow(rows, _selectedItemIndex,
                   [this](int index) { SetSelectedItemIndex(index, true, false); });
    }

    std::vector<SelectionItem<TValue>> _items;
    int _selectedItemIndex = -1;
    TValue _value{};
};

class IntSelection final : public SelectionBase<IntSelection, std::int32_t> {
public:
    IntSelection() : SelectionBase("IntSelection") {}
};

class StringSelection final : public SelectionBase<StringSelection, std::string> {
public:
    StringSelection() : SelectionBase("StringSelection") {}
};

template <Runtime::DeclaredEnum E>
class EnumSelection : public SelectionBase<EnumSelection<E>, E>, public IConsoleOpeningHandler {
    using Base = SelectionBase<EnumSelection<E>, E>;

public:
    EnumSelection() : Base("EnumSelection") {}

    // Every member, in ascending order of number, each with its declared name.
    EnumSelection& AddAllEnumItems() {
        for (const Runtime::EnumMember<E>& member : Runtime::EnumMembers<E>()) {
            this->AddItem(member.value, std::string(member.name));
        }
        return *this;
    }

    EnumSelection& RemoveItem(E value) {
        if (const int index = this->FindIndex(value); index >= 0) {
            this->Items().erase(this->Items().begin() + index);
        }
        return *this;
    }

    EnumSelection& RemoveItems(const std::vector<E>& values) {
        for (const E value : values) {
            RemoveItem(value);
        }
        return *this;
    }

    EnumSelection& RemoveAllItems() {
        this->Items().clear();
        return *this;
    }

    void OnConsoleOpening() override {
        if (this->Items().empty()) {
            FillItems();
        }
    }

protected:
    void FillItems() override { AddAllEnumItems(); }
};

class IntSelectionExtensions {
public:
    IntSelectionExtensions() = delete;

    static std::shared_ptr<IntSelection> AddIntSelection(IConsoleContainerWidget& container);
    // A titled row holding the selection; the selection is handed back.
    static std::shared_ptr<IntSelection> AddIntSelectionProperty(IConsoleContainerWidget& container,
                                                                 std::string title);
};

class StringSelectionExtensions {
public:
    StringSelectionExtensions() = delete;

    static std::shared_ptr<StringSelection> AddStringSelection(IConsoleContainerWidget& container);
    static std::shared_ptr<StringSelection>
    AddStringSelectionProperty(IConsoleContainerWidget& container, std::string title);
};

class EnumSelectionExtensions {
public:
    EnumSelectionExtensions() = delete;

    template <Runtime::DeclaredEnum E>
    static std::shared_ptr<EnumSelection<E>> AddEnumSelection(IConsoleContainerWidget& container) {
        return AddNewWidget<EnumSelection<E>>(container);
    }

    template <Runtime::DeclaredEnum E>
    static std::shared_ptr<EnumSelection<E>>
    AddEnumSelectionProperty(IConsoleContainerWidget& container, std::string title) {
        auto row = ConsolePropertyLayoutExtensions::AddPropertyLayout(container, std::move(title));
        return AddEnumSelection<E>(*row);
    }
};

}  // namespace Halden::DevConsole
