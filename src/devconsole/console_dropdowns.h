#pragma once

// The widget kit's dropdowns: a closed list of items, each a typed value with its text, shown
// through the UI's dropdown control (console_dropdown_view.h). The kinds are IntDropdown,
// StringDropdown and EnumDropdown<T>, over one base and one item list.
//
// The item list keeps the control's option records in step with its items: the control shows
// the list's own records, so an item added or removed is at once an option of the control. An
// item added without a text gets its value's (the number, the string, the member's name). The
// selection is an index into the items, -1 for none, when the value reads the undefined value
// (0, none or the enumeration's zero) and the caption "<none>". Changing the items never touches
// the selection: callers select again after refilling. Only a player's pick raises ValueChanged,
// also when the picked item was selected already; selecting from code is silent.
//
// An EnumDropdown fills itself with every member of its enumeration (the first selected) when
// the console opens while it is empty, or when a value or index is set on it while empty; its
// removals act on what is there and fill nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devconsole/console_contracts.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_widget.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"

namespace Halden::DevConsole {

class DropdownView;

// The text an item of `value` gets when it is added without one.
inline std::string DefaultItemText(std::int32_t value) {
    return std::to_string(value);
}

inline std::string DefaultItemText(const std::string& value) {
    return value;
}

template <Runtime::DeclaredEnum E>
std::string DefaultItemText(E value) {
    return Runtime::EnumName(value);
}

template <class T>
class DropdownItem {
public:
    explicit DropdownItem(T value = T{}, std::string text = {})
        : _option(std::make_shared<Engine::UI::Dropdown::OptionData>())
        , _value(std::move(value)) {
        _option->text = std::move(text);
    }

    virtual ~DropdownItem() = default;

    const T& Value() const { return _value; }

    void SetValue(T value) { _value = std::move(value); }

    // The option record's own text.
    const std::string& Text() const { return _option->text; }

    void SetText(std::string text) { _option->text = std::move(text); }

    const std::shared_ptr<Engine::UI::Dropdown::OptionData>& DropdownOption() const {
        return _option;
    }

private:
    std::shared_ptr<Engine::UI::Dropdown::OptionData> _option;
    T _value;
};

void ThrowItemIndexOutOfRange();

template <class T>
class DropdownItemsCollection {
public:
    using Item = std::shared_ptr<DropdownItem<T>>;

    DropdownItemsCollection() = default;
    virtual ~DropdownItemsCollection() = default;
    DropdownItemsCollection(const DropdownItemsCollection&) = delete;
    DropdownItemsCollection& operator=(const DropdownItemsCollection&) = delete;

    int Count() const { return static_cast<int>(_items.size()); }

    const Item& At(int index) const {
        CheckIndex(index, Count());
        return _items[static_cast<std::size_t>(index)];
    }

    // Puts the item in as it is: no text is made for it.
    void Set(int index, Item item) {
        CheckIndex(index, Count());
        (*_dropdownOptions)[static_cast<std::size_t>(index)] = item->DropdownOption();
        _items[static_cast<std::size_t>(index)] = std::move(item);
    }

    void Add(Item item) { Insert(Count(), std::move(item)); }

    void Add(T value, std::string text = {}) {
        Add(std::make_shared<DropdownItem<T>>(std::move(value), std::move(text)));
    }

    void Insert(int index, Item item) {
        CheckIndex(index, Count() + 1);
        ValidateItem(*item);
        _dropdownOptions->insert(_dropdownOptions->begin() + index, item->DropdownOption());
        _items.insert(_items.begin() + index, std::move(item));
    }

    void Insert(int index, T value, std::string text = {}) {
        Insert(index, std::make_shared<DropdownItem<T>>(std::move(value), std::move(text)));
    }

    // That very item.
    int IndexOf(const Item& item) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i] == item) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The first item of that value.
    int IndexOf(const T& value) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i]->Value() == value) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    bool Contains(const Item& item) const { return IndexOf(item) >= 0; }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    bool Remove(const Item& item) { return RemoveFound(IndexOf(item)); }

    bool Remove(const T& value) { return RemoveFound(IndexOf(value)); }

    void RemoveAt(int index) {
        CheckIndex(index, Count());
        _dropdownOptions->erase(_dropdownOptions->begin() + index);
        _items.erase(_items.begin() + index);
    }

    void Clear() {
        _items.clear();
        _dropdownOptions->clear();
    }

    auto begin() const { return _items.begin(); }

    auto end() const { return _items.end(); }

    // The list the control shows.
    const std::shared_ptr<Engine::UI::Dropdown::OptionList>& OptionsList() const {
        return _dropdownOptions;
    }

protected:
    virtual std::string GenerateItemText(const DropdownItem<T>& item) const {
        return DefaultItemText(item.Value());
    }

private:
    static void CheckIndex(int index, int end) {
        if (index < 0 || index >= end) {
            ThrowItemIndexOutOfRange();
        }
    }

    void ValidateItem(DropdownItem<T>& item) const {
        if (item.Text().empty()) {
            item.SetText(GenerateItemText(item));
        }
    }

    bool RemoveFound(int index) {
        if (index < 0) {
            return false;
        }
        RemoveAt(index);
        return true;
    }

    std::vector<Item> _items;
    std::shared_ptr<Engine::UI::Dropdown::OptionList> _dropdownOptions =
        std::make_shared<Engine::UI::Dropdown::OptionList>();
};

class IntDropdownItemsCollection final : public DropdownItemsCollection<std::int32_t> {};

class StringDropdownItemsCollection final : public DropdownItemsCollection<std::string> {};

template <Runtime::DeclaredEnum E>
class EnumDropdownItemsCollection final : public DropdownItemsCollection<E> {};

// The dropdowns' shared part that does not depend on the value type: the node, its view and the
// control.
class DropdownWidget : public ConsoleWidget, public IConsoleInteractableWidget {
public:
    static constexpr int DefaultMaxLines = 10;
    static constexpr const char* DefaultUndefinedValueText = "<none>";

    // The control's own flag.
    bool Interactable() const override;
    void SetInteractable(bool value) override;

    // How many rows the open list shows.
    int MaxLines() const;

    const Engine::Ref<DropdownView>& View() const { return _view; }

    const Engine::Ref<Engine::UI::Dropdown>& Control() const;

    // What the control's caption reads.
    const std::string& CaptionText() const;

protected:
    explicit DropdownWidget(const char* name);

    void WriteMaxLines(int count);

    // Writes the control's index and caption while ignoring the control's echo.
    void WriteView(int index, const std::string& caption);
    void ShowOptions(std::shared_ptr<Engine::UI::Dropdown::OptionList> options);
    void OnPicked(std::function<void(int)> handler);

private:
    Engine::Ref<DropdownView> _view;
    bool _dismissUiViewEvents = false;
    Runtime::ScopedSubscription _picked;
};

template <class TSelf, class TItemsCollection, class TValue>
class DropdownBase : public DropdownWidget {
public:
    const std::shared_ptr<TItemsCollection>& Items() const { return _items; }

    void SetItems(std::shared_ptr<TItemsCollection> items) {
        SetItemsCollection(std::move(items), false, false);
    }

    int SelectedItemIndex() const { return _selectedItemIndex; }

    // Silent; a negative index clears the selection, one past the items fails.
    TSelf& SetSelectedItemIndex(int index) {
        SetSelectedItemIndex(index, false, true);
        return Self();
    }

    const TValue& Value() const { return _value; }

    // Silent; a value no item holds clears the selection.
    TSelf& SetValue(const TValue& value) {
        SetValue(value, false, true);
        return Self();
    }

    bool HasValue() const { return _selectedItemIndex >= 0; }

    Runtime::Event<TSelf&> ValueChanged;

    TSelf& AddValueChangedHandler(std::function<void(TSelf&)> handler) {
        ValueChanged.Add(std::move(handler));
        return Self();
    }

    TSelf& SetMaxLines(int count) {
        WriteMaxLines(count);
        return Self();
    }

    // The adding operations never change the selection.
    TSelf& AddItem(TValue value, std::string text = {}) {
        _items->Add(std::move(value), std::move(text));
        return Self();
    }

    TSelf& AddItems(const std::vector<TValue>& values) {
        for (const TValue& value : values) {
            _items->Add(value);
        }
        return Self();
    }

    TSelf& AddItems(const std::vector<std::pair<TValue, std::string>>& pairs) {
        for (const auto& [value, text] : pairs) {
            _items->Add(value, text);
        }
        return Self();
    }

protected:
    explicit DropdownBase(const char* name) : DropdownWidget(name) {
        SetItemsCollection(std::make_shared<TItemsCollection>(), false, false);
        OnPicked([this](int index) { SetSelectedItemIndex(index, true, false); });
    }

    virtual TValue UndefinedValue() const { return TValue{}; }

    virtual std::string UndefinedValueText() const { return DefaultUndefinedValueText; }

    virtual void FillItems() {}

    TSelf& Self() { return static_cast<TSelf&>(*this); }

private:
    void SetSelectedItemIndex(int index, bool raiseValueChanged, bool initItemsIfRequired) {
        if (initItemsIfRequired && _items->Count() == 0) {
            FillItems();
        }
        if (index < 0) {
            _selectedItemIndex = -1;
            _value = UndefinedValue();
        } else {
            // Fails before anything changes for an index past the end.
            TValue value = _items->At(index)->Value();
            _selectedItemIndex = index;
            _value = std::move(value);
        }
        UpdateView(raiseValueChanged);
    }

    void SetValue(const TValue& value, bool raiseValueChanged, bool initItemsIfRequired) {
        if (initItemsIfRequired && _items->Count() == 0) {
            FillItems();
        }
        SetSelectedItemIndex(_items->IndexOf(value), raiseValueChanged, false);
    }

    void SetItemsCollection(std::shared_ptr<TItemsCollection> items, bool raiseValueChanged,
                            bool initItemsIfRequired) {
        _items = std::move(items);
        ShowOptions(_items->OptionsList());
        SetSelectedItemIndex(-1, raiseValueChanged, initItemsIfRequired);
    }

    void UpdateView(bool raiseValueChanged) {
        // A removal may have left the index past the end: then the caption is the undefined one.
        const bool shown = _selectedItemIndex >= 0 && _selectedItemIndex < _items->Count();
        WriteView(_selectedItemIndex,
                  shown ? _items->At(_selectedItemIndex)->Text() : UndefinedValueText());
        if (raiseValueChanged) {
            InvokeGuarded([this] { ValueChanged.Raise(Self()); });
        }
    }

    std::shared_ptr<TItemsCollection> _items;
    int _selectedItemIndex = -1;
    TValue _value{};
};

class IntDropdown final
    : public DropdownBase<IntDropdown, IntDropdownItemsCollection, std::int32_t> {
public:
    IntDropdown() : DropdownBase("IntDropdown") {}
};

class StringDropdown final
    : public DropdownBase<StringDropdown, StringDropdownItemsCollection, std::string> {
public:
    StringDropdown() : DropdownBase("StringDropdown") {}
};

template <Runtime::DeclaredEnum E>
class EnumDropdown final : public DropdownBase<EnumDropdown<E>, EnumDropdownItemsCollection<E>, E>,
                           public IConsoleOpeningHandler {
    using Base = DropdownBase<EnumDropdown<E>, EnumDropdownItemsCollection<E>, E>;

public:
    EnumDropdown() : Base("EnumDropdown") {}

    // Every member, in ascending order of number, each with its declared name.
    EnumDropdown& AddAllEnumItems() {
        for (const Runtime::EnumMember<E>& member : Runtime::EnumMembers<E>()) {
            this->Items()->Add(member.value, std::string(member.name));
        }
        return *this;
    }

    EnumDropdown& RemoveItem(E value) {
        this->Items()->Remove(value);
        return *this;
    }

    EnumDropdown& RemoveItems(const std::vector<E>& values) {
        for (const E value : values) {
            RemoveItem(value);
        }
        return *this;
    }

    EnumDropdown& RemoveAllItems() {
        this->Items()->Clear();
        return *this;
    }

    void OnConsoleOpening() override {
        if (this->Items() == nullptr || this->Items()->Count() == 0) {
            FillItems();
        }
    }

protected:
    void FillItems() override {
        AddAllEnumItems();
        this->SetSelectedItemIndex(0);
    }
};

class IntDropdownExtensions {
public:
    IntDropdownExtensions() = delete;

    static std::shared_ptr<IntDropdown> AddIntDropdown(IConsoleContainerWidget& container);
    // A titled row holding the dropdown; the dropdown is handed back.
    static std::shared_ptr<IntDropdown> AddIntDropdownProperty(IConsoleContainerWidget& container,
                                                               std::string title);
};

class StringDropdownExtensions {
public:
    StringDropdownExtensions() = delete;

    static std::shared_ptr<StringDropdown> AddStringDropdown(IConsoleContainerWidget& container);
    static std::shared_ptr<StringDropdown>
    AddStringDropdownProperty(IConsoleContainerWidget& container, std::string title);
};

class EnumDropdownExtensions {
public:
    EnumDropdownExtensions() = delete;

    template <Runtime::DeclaredEnum E>
    static std::shared_ptr<EnumDropdown<E>> AddEnumDropdown(IConsoleContainerWidget& container) {
        return AddNewWidget<EnumDropdown<E>>(container);
    }

    template <Runtime::DeclaredEnum E>
    static std::shared_ptr<EnumDropdown<E>>
    AddEnumDropdownProperty(IConsoleContainerWidget& container, std::string title) {
        auto row = ConsolePropertyLayoutExtensions::AddPropertyLayout(container, std::move(title));
        return AddEnumDropdown<E>(*row);
    }
};

}  // namespace Halden::DevConsole
