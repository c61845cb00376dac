#pragma once

// A list on a screen that shows a variable number of copies of one template element under its
// own object (stats, costs, bonuses, cards, store items). The screen hands it a count or its
// data; the list reuses the elements it has, copies the template for the rest and removes the
// surplus, calling the screen back for every element so that it can fill it.
//
// Destroy mode (the default) destroys surplus elements at the end of the frame; keep mode hides
// them so that they are shown again later without new copies. In keep mode the shown elements
// lead the list and the hidden ones follow, except after RemoveElementAt, which hides an element
// in its place: `Count` then stops at that element.
//
// Each screen list derives a concrete type for its element type:
//     class CostsList final : public Tarn::TemplateList<CostView> {};
// The template (`_source`) and the mode (`_destroyElements`) are content settings; the template
// itself is never changed, shown or hidden. Main thread only.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <ranges>
#include <tuple>
#include <vector>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/exception.h"

namespace Tarn {

template <std::derived_from<Engine::Component> T>
class TemplateList : public Engine::Behaviour {
public:
    // (element, index, isNew): isNew is true for an element just copied from the template.
    using ElementInitAction = std::function<void(T& element, int index, bool isNew)>;
    using AddElementAction = std::function<void(T& element, bool isNew)>;
    // (element, item, index, isNew) for one item of the data.
    template <class D>
    using DataInitAction = std::function<void(T& element, const D& item, int index, bool isNew)>;

    Runtime::Event<T&>& ElementAdded() { return _elementAdded; }

    Runtime::Event<T&>& ElementWillBeRemoved() { return _elementWillBeRemoved; }

    // Carries the count after the change.
    Runtime::Event<int>& CountChanged() { return _countChanged; }

    // Destroy mode: every element; keep mode: the elements before the first hidden one.
    int Count() const {
        if (_destroyElements) {
            return Capacity();
        }
        int count = 0;
        while (count < Capacity() && IsShown(_elements[static_cast<std::size_t>(count)])) {
            ++count;
        }
        return count;
    }

    // Every element made so far, shown or hidden.
    int Capacity() const { return static_cast<int>(_elements.size()); }

    // The element at `index` among all made, shown or hidden.
    const Engine::Ref<T>& operator[](int index) const { return _elements[CheckedIndex(index)]; }

    // Every element made so far, shown or hidden, in order.
    auto begin() const { return _elements.begin(); }

    auto end() const { return _elements.end(); }

    // Shows exactly `count` elements.
    void Init(int count, const ElementInitAction& elementInitAction = {}) {
        if (count < 0) {
            throw Runtime::ArgumentOutOfRangeException("count");
        }
        for (int index = 0; index < count; ++index) {
            auto [element, isNew] = GetElement(index);
            if (elementInitAction) {
                elementInitAction(*element, index, isNew);
            }
        }
        Finish(count);
    }

    // Shows one element per item, in the data's order.
    template <std::ranges::input_range R>
    void Init(R&& data,
              const DataInitAction<std::ranges::range_value_t<R>>& elementInitAction = {}) {
        Finish(InitFrom(0, std::forward<R>(data), elementInitAction));
    }

    // Shows one more element after the current ones.
    virtual void AddElement(const AddElementAction& elementInitAction = {}) {
        auto [element, isNew] = GetElement(Count());
        if (elementInitAction) {
            elementInitAction(*element, isNew);
        }
        _elementAdded.Raise(*element);
        _countChanged.Raise(Count());
    }

    // Shows one more element per item after the current ones; raises no ElementAdded and
    // removes nothing.
    template <std::ranges::input_range R>
    void
    AddElementsRange(R&& data,
                     const DataInitAction<std::ranges::range_value_t<R>>& elementInitAction = {}) {
        _countChanged.Raise(InitFrom(Count(), std::forward<R>(data), elementInitAction));
    }

    // Destroy mode: destroys the element. Keep mode: hides it and moves it (and its object among
    // its siblings) to the end.
    virtual void RemoveElement(T& element) {
        _elementWillBeRemoved.Raise(element);
        const auto it =
            std::find_if(_elements.begin(), _elements.end(),
                         [&element](const Engine::Ref<T>& each) { return each.Get() == &element; });
        if (_destroyElements) {
            if (it != _elements.end()) {
                _elements.erase(it);
            }
            Extensions::EngineClassesExtensions::SafeDestroy(element.SceneObject().Get());
        } else {
            element.SceneObject()->SetActive(false);
            element.SceneObject()->Transform().SetAsLastSibling();
            if (it != _elements.end()) {
                std::rotate(it, it + 1, _elements.end());
            }
        }
        _countChanged.Raise(Count());
    }

    // Destroy mode: destroys the element at `index`. Keep mode: hides it in its place.
    virtual void RemoveElementAt(int index) {
        const std::size_t position = CheckedIndex(index);
        const Engine::Ref<T> element = _elements[position];
        _elementWillBeRemoved.Raise(*element);
        if (_destroyElements) {
            Extensions::EngineClassesExtensions::SafeDestroy(element->SceneObject().Get());
            _elements.erase(_elements.begin() + static_cast<std::ptrdiff_t>(position));
        } else {
            element->SceneObject()->SetActive(false);
        }
        _countChanged.Raise(Count());
    }

    // Removes or hides every element; `riseRemoveEvents` first announces each shown one.
    virtual void ClearElements(bool riseRemoveEvents = false) {
        if (riseRemoveEvents) {
            const int count = Count();
            for (int index = 0; index < count; ++index) {
                _elementWillBeRemoved.Raise(*_elements[static_cast<std::size_t>(index)]);
            }
        }
        for (const Engine::Ref<T>& element : _elements) {
            if (_destroyElements) {
                Extensions::EngineClassesExtensions::SafeDestroy(element->SceneObject().Get());
            } else {
                element->SceneObject()->SetActive(false);
            }
        }
        if (_destroyElements) {
            _elements.clear();
        }
        _countChanged.Raise(0);
    }

    template <class Self = TemplateList>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_destroyElements", &Self::_destroyElements),
            Field("_source", &Self::_source),
        };
    }

private:
    struct Supplied {
        Engine::Ref<T> element;
        bool isNew;
    };

    static bool IsShown(const Engine::Ref<T>& element) {
        return element->SceneObject()->ActiveSelf();
    }

    std::size_t CheckedIndex(int index) const {
        if (index < 0 || index >= Capacity()) {
            throw Runtime::ArgumentOutOfRangeException("index");
        }
        return static_cast<std::size_t>(index);
    }

    // The element at `index` shown again, or a new copy of the template as the last child.
    Supplied GetElement(int index) {
        if (index < Capacity()) {
            Engine::Ref<T> element = _elements[static_cast<std::size_t>(index)];
            element->SceneObject()->SetActive(true);
            return {element, false};
        }
        Engine::Ref<T> element =
            Extensions::EngineClassesExtensions::Instantiate(*_source, &Transform());
        _elements.push_back(element);
        return {element, true};
    }

    // Fills one element per item from position `first`; the position after the last one.
    template <std::ranges::input_range R, class D>
    int InitFrom(int first, R&& data, const DataInitAction<D>& elementInitAction) {
        int index = first;
        for (const auto& item : data) {
            auto [element, isNew] = GetElement(index);
            if (elementInitAction) {
                elementInitAction(*element, item, index, isNew);
            }
            ++index;
        }
        return index;
    }

    // Trims to `count` elements (keep mode hides again what is hidden, announcing it again),
    // then tells the new count.
    void Finish(int count) {
        if (Capacity() != count) {
            for (int index = Capacity() - 1; index >= count; --index) {
                RemoveElementAt(index);
            }
        }
        _countChanged.Raise(Count());
    }

    bool _destroyElements = true;
    Engine::Ref<T> _source;
    std::vector<Engine::Ref<T>> _elements;
    Runtime::Event<T&> _elementAdded;
    Runtime::Event<T&> _elementWillBeRemoved;
    Runtime::Event<int> _countChanged;
};

}  // namespace Tarn
