#pragma once

// The island HUD's list of resource counters: one row for each resource that matters on the
// loaded island (what its receivers ask for, what its mines, factories, emitters and liquid
// zones give, and the settings' special lists), in the designers' order, for the resources the
// player holds at least one of in "PlayerStorage". A row comes in at its place when its stock
// rises from 0 and goes when it falls back to 0. The list grows with its rows up to the settings'
// preferred size and scrolls (drag and mask on) beyond it. The island session starts it once the
// level has loaded; enabled again after that, it follows the stock again from the save's counts.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_mask.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine {
class SceneObject;
}

namespace Sunmeadow::UI::RichText {
class ResourceCounter;
}

namespace Game {

class LevelCountersScrollAdapter;

// One row's resource and stock; a change of the stock is raised, the same number is not.
class LevelCounterDataPair {
public:
    LevelCounterDataPair(ResourceType type, int value) : _type(type), _value(value) {}

    ResourceType Type() const { return _type; }

    int Value() const { return _value; }

    void SetValue(int value);

    Runtime::Event<int> ValueChanged;

private:
    ResourceType _type;
    int _value;
};

// The views of one row: the counter on the row's root, bound to its pair while in sight.
class LevelCounterViewHolder final : public Engine::UI::ViewsHolder {
public:
    LevelCounterViewHolder(Engine::Ref<Engine::SceneObject> root,
                           Engine::Ref<Sunmeadow::UI::RichText::ResourceCounter> counter)
        : _root(std::move(root))
        , _counter(std::move(counter)) {}

    const Engine::Ref<Engine::SceneObject>& Root() const { return _root; }

    const Engine::Ref<Sunmeadow::UI::RichText::ResourceCounter>& Counter() const {
        return _counter;
    }

    void Bind(const std::shared_ptr<LevelCounterDataPair>& pair);

    void Unbind();

private:
    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Sunmeadow::UI::RichText::ResourceCounter> _counter;
    std::shared_ptr<LevelCounterDataPair> _data;
    Runtime::ScopedSubscription _valueChanged;
};

class LevelCountersScrollAdapter final : public Engine::Behaviour {
public:
    using Pairs = std::vector<std::shared_ptr<LevelCounterDataPair>>;

    LevelCountersScrollAdapter();
    ~LevelCountersScrollAdapter() override;

    // Builds the list for the loaded island and follows the save from now on.
    void Initialize();

    // Built for a level since it woke.
    bool IsInitialized() const { return _initialized; }

    // The resources considered on this island, also those without stock, in display order.
    const std::vector<ResourceType>& CurrentIslandResources() const { return _activeResources; }

    // The rows, in display order.
    const Pairs& Data() const;

    // The list kit under the rows: what is in sight, the drag switch.
    const Engine::UI::RecyclingListBase& List() const;

    // Reads the save's count of `type` and updates, inserts or removes its row.
    void UpdateResource(ResourceType type);

    bool IsMaskActive() const;

    // Raised after the rows were built, or a row came or went.
    static Runtime::Event<const LevelCountersScrollAdapter&>& RowsChanged();

    // Scene configuration.
    void SetParts(Engine::Ref<Sunmeadow::UI::RichText::ResourceCounter> itemTemplate,
                  Engine::Ref<Engine::UI::RectTransform> scrollRoot,
                  Engine::Ref<Engine::UI::RectMask> mask, Engine::Ref<Engine::UI::Image> maskImage,
                  float heightCompensation, float defaultItemSize, float contentSpacing) {
        _itemTemplate = std::move(itemTemplate);
        _scrollRoot = std::move(scrollRoot);
        _mask = std::move(mask);
        _maskImage = std::move(maskImage);
        _heightCompensation = heightCompensation;
        _defaultItemSize = defaultItemSize;
        _contentSpacing = contentSpacing;
    }

    template <class Self = LevelCountersScrollAdapter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_itemTemplate", &Self::_itemTemplate),
                          Field("_content", &Self::_content),
                          Field("_scrollRoot", &Self::_scrollRoot),
                          Field("_mask", &Self::_mask),
                          Field("_maskImage", &Self::_maskImage),
                          Field("_heightCompensation", &Self::_heightCompensation),
                          Field("_defaultItemSize", &Self::_defaultItemSize),
                          Field("_contentSpacing", &Self::_contentSpacing)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    class CounterList;

    void Subscribe();
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    void OnCurrencyChanged(int currency, int value, int change, const std::string& placement);
    std::vector<ResourceType> CollectIslandResources() const;
    void RecalculateSize();
    void SetMaskActive(bool active);
    int FindRow(ResourceType type) const;
    static int Stock(ResourceType type);
    std::unique_ptr<LevelCounterViewHolder> CreateHolder();

    Engine::Ref<Sunmeadow::UI::RichText::ResourceCounter> _itemTemplate;
    Engine::Ref<Engine::UI::RectTransform> _content;
    Engine::Ref<Engine::UI::RectTransform> _scrollRoot;
    Engine::Ref<Engine::UI::RectMask> _mask;
    Engine::Ref<Engine::UI::Image> _maskImage;
    float _heightCompensation = 0;
    float _defaultItemSize = 80;
    float _contentSpacing = 0;

    std::vector<ResourceType> _activeResources;
    std::map<ResourceType, int> _activeResourcesMap;
    std::unique_ptr<CounterList> _list;
    bool _initialized = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(LevelCountersScrollAdapter, "Game.LevelCountersScrollAdapter")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelCountersScrollAdapter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LevelCountersScrollAdapter);

}  // namespace Game
