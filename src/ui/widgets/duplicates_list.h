#pragma once

// Fills a container with copies of one template item and hands each to a setup function. Item 0
// of the scene-set list is the template; Init(total, ...) reuses the copies made before, copies
// the template (with its children, as the last child of its parent; only registered component
// types can be copied, engine_classes_extensions.h) when the list is short, and destroys the
// surplus at the end of the frame, so every call leaves exactly `total` items, each handed to
// the function once.
//
// A total below 1 keeps the template but deactivates its object, with no call of the function;
// the next Init with a total of 1 or more activates it again before copying. A list loaded
// empty logs "<name>: Set at least 1 item for Duplicates List to clone from!", and Init on it
// fails with the index error, as indexing past the end does.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Loomwork::UI {

template <std::derived_from<Engine::Component> T>
class DuplicatesList : public Engine::Behaviour {
public:
    using InitItemFunc = std::function<void(const Engine::Ref<T>& item, int index)>;

    const Engine::Ref<T>& operator[](int index) const { return _items[Checked(index)]; }

    int Count() const { return static_cast<int>(_items.size()); }

    auto begin() const { return _items.begin(); }

    auto end() const { return _items.end(); }

    // `initItemFunc` may be empty; with `isFirstItemProcessedLast` the template is handed to it
    // after the copies instead of before them.
    void Init(int total, const InitItemFunc& initItemFunc = {},
              bool isFirstItemProcessedLast = false) {
        const Engine::Ref<T> itemTemplate = _items[Checked(0)];
        Engine::SceneObject& templateObject = *itemTemplate->SceneObject();
        if (total < 1) {
            Trim(1);
            templateObject.SetActive(false);
            return;
        }
        templateObject.SetActive(true);
        if (initItemFunc && !isFirstItemProcessedLast) {
            initItemFunc(itemTemplate, 0);
        }
        for (int i = 1; i < total; ++i) {
            if (i >= Count()) {
                _items.push_back(Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *itemTemplate, templateObject.Transform().Parent()));
            }
            if (initItemFunc) {
                initItemFunc(_items[static_cast<std::size_t>(i)], i);
            }
        }
        if (initItemFunc && isFirstItemProcessedLast) {
            initItemFunc(itemTemplate, 0);
        }
        Trim(total);
    }

    // Scene configuration: the template first.
    void SetItems(std::vector<Engine::Ref<T>> items) { _items = std::move(items); }

protected:
    void Awake() override {
        if (_items.empty()) {
            Runtime::Console::LogError(
                SceneObject()->Name() + ": Set at least 1 item for Duplicates List to clone from!");
        }
    }

private:
    std::size_t Checked(int index) const {
        if (index < 0 || index >= Count()) {
            throw Runtime::ArgumentOutOfRangeException(
                "index",
                "Index was out of range. Must be non-negative and less than the size of the "
                "collection.");
        }
        return static_cast<std::size_t>(index);
    }

    // Destroys and drops the items from `count` on, in list order.
    void Trim(int count) {
        while (Count() > count) {
            const auto surplus = _items.begin() + count;
            Engine::Object::Destroy((*surplus)->SceneObject().Get());
            _items.erase(surplus);
        }
    }

    std::vector<Engine::Ref<T>> _items;
};

}  // namespace Loomwork::UI
