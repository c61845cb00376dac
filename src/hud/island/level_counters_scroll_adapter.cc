/*
 * Keeps a scrolling list of resource counters in step with the save. Initialize collects the
 * island's resource types, puts them in the settings' order and builds a row for each one in
 * stock; after that, storage and currency events both end in UpdateResource, which reads the stock
 * afresh and changes, inserts or removes one row. A changed number travels from the row's pair
 * through its event to the counter bound to it, while a row that comes or goes also resizes the
 * list and raises RowsChanged. The order map is shared by all of this: a type that is not in it
 * never gets a row. Disabling drops the save subscriptions but keeps the rows, and enabling
 * catches them up.
 */
#include "hud/island/level_counters_scroll_adapter.h"

#include <algorithm>
#include <set>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/rich_text_values.h"
#include "mechanics/liquids/liquid_zone.h"
#include "missions/story/island_missions_set.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "production/base_processing_factory.h"
#include "production/resource_emitter.h"
#include "production/resource_mine.h"
#include "save/currency.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "world/location.h"

namespace Game {

namespace {

// Built once and kept for the whole run, so callers can hold the reference without a new string
// for each stock lookup.
const std::string& CountersBagId() {
    static const std::string id(PlayerStorage::kPlayerStorageId);
    return id;
}

}  // namespace

// The new number is stored before the event goes out, so a handler that reads Value() sees the
// same number it was passed.
void LevelCounterDataPair::SetValue(int value) {
    if (value == _value) {
        return;
    }
    _value = value;
    ValueChanged.Raise(value);
}

// Holders are reused for other rows, so the old pair is let go first; otherwise its changes would
// still write into this counter. The type and count are then pushed by hand, because the event
// reports later changes only. The handler keeps its own reference to the counter, not to the
// holder, and tests it in case the counter is gone by then.
void LevelCounterViewHolder::Bind(const std::shared_ptr<LevelCounterDataPair>& pair) {
    Unbind();
    _data = pair;
    if (_root) {
        _root->SetActive(true);
    }
    if (!_counter || !_data) {
        return;
    }
    _counter->SetResourceType(_data->Type());
    _counter->UpdateCounter(_data->Value());
    _valueChanged = _data->ValueChanged.Subscribe([counter = _counter](int value) {
        if (counter) {
            counter->UpdateCounter(value);
        }
    });
}

void LevelCounterViewHolder::Unbind() {
    // The subscription goes before the pair: the event lives inside the pair, and this may be the
    // last reference to it.
    _valueChanged = {};
    _data.reset();
}

// The kit's list of rows; its holders are made and bound by the adapter's template.
class LevelCountersScrollAdapter::CounterList final
    : public Engine::UI::RecyclingList<std::shared_ptr<LevelCounterDataPair>,
                                       LevelCounterViewHolder> {
public:
    explicit CounterList(LevelCountersScrollAdapter& owner) : _owner(owner) {}

    using RecyclingList::InsertItem;
    using RecyclingList::RemoveItem;
    using RecyclingList::ResetItems;

private:
    std::unique_ptr<LevelCounterViewHolder> CreateHolder(int /*itemIndex*/) override {
        return _owner.CreateHolder();
    }

    void UpdateHolder(LevelCounterViewHolder& holder) override {
        holder.Bind(Data()[holder.ItemIndex()]);
        // Rows go down from the content's top, one stride each.
        if (holder.Counter() && holder.Counter()->RectTransform()) {
            const Layout& layout = GetLayout();
            // With an item size of 64 and a spacing of 8 the stride is 72, so row 0 sits at 0 and
            // row 2 at -144.
            holder.Counter()->RectTransform()->SetAnchoredPosition(
                {0, -static_cast<float>(holder.ItemIndex()) * (layout.itemSize + layout.spacing)});
        }
    }

    // The cast holds because CreateHolder is the one source of this list's holders and makes no
    // other type. Turning the root off here is undone by the next Bind.
    void OnBeforeRecycleOrDisableViewsHolder(Engine::UI::ViewsHolder& holder) override {
        auto& row = static_cast<LevelCounterViewHolder&>(holder);
        row.Unbind();
        if (row.Root()) {
            row.Root()->SetActive(false);
        }
    }

    LevelCountersScrollAdapter& _owner;
};

// The list keeps a reference to this adapter, which owns it, so the reference cannot outlive its
// target.
LevelCountersScrollAdapter::LevelCountersScrollAdapter()
    : _list(std::make_unique<CounterList>(*this)) {}

// Defined here and not in the header, since the unique_ptr needs the full CounterList type to
// delete it.
LevelCountersScrollAdapter::~LevelCountersScrollAdapter() = default;

Runtime::Event<const LevelCountersScrollAdapter&>& LevelCountersScrollAdapter::RowsChanged() {
    static Runtime::Event<const LevelCountersScrollAdapter&> event;
    return event;
}

const LevelCountersScrollAdapter::Pairs& LevelCountersScrollAdapter::Data() const {
    return _list->Data();
}

const Engine::UI::RecyclingListBase& LevelCountersScrollAdapter::List() const {
    return *_list;
}

bool LevelCountersScrollAdapter::IsMaskActive() const {
    return _mask && _mask->Enabled();
}

// The template itself must not show as a row; CreateHolder switches each copy on.
void LevelCountersScrollAdapter::Awake() {
    if (_itemTemplate) {
        _itemTemplate->SceneObject()->SetActive(false);
    }
}

void LevelCountersScrollAdapter::OnEnable() {
    // Shown again on the same island: follow the stock again from the save's counts.
    if (!_initialized) {
        return;
    }
    Subscribe();
    // Loops over a copy, because UpdateResource may raise RowsChanged and a handler that calls
    // Initialize would clear the member during the loop. Types without a row are visited too, so
    // stock gained while disabled brings its row in.
    for (const ResourceType type : std::vector<ResourceType>(_activeResources)) {
        UpdateResource(type);
    }
}

void LevelCountersScrollAdapter::OnDisable() {
    _subscriptions.clear();
}

// Both Initialize and OnEnable come here, so the old subscriptions are cleared first and no change
// is handled twice. The storage subscriptions are assigned as a whole vector and the currency one
// is appended after them; in the other order the assignment would throw it away.
void LevelCountersScrollAdapter::Subscribe() {
    _subscriptions.clear();
    if (const auto storages = CurrentSaveArea<ResourceStorageArea>()) {
        _subscriptions = storages->SubscribeResourceUpdates(
            CountersBagId(), this, &LevelCountersScrollAdapter::OnResourceUpdated);
    }
    if (const std::shared_ptr<GameSaveData> save = CurrentSave()) {
        _subscriptions.push_back(
            SaveArea<Loomwork::LoomGameSaveData>(save)->CurrencyChanged.Subscribe(
                this, &LevelCountersScrollAdapter::OnCurrencyChanged));
    }
}

void LevelCountersScrollAdapter::Initialize() {
    Subscribe();
    // Set before the early return below, so a list that came out empty also counts as initialized.
    // Its map is empty then, and stock changes are ignored until the next Initialize.
    _initialized = true;
    _activeResources.clear();
    _activeResourcesMap.clear();
    const std::vector<ResourceType> island = CollectIslandResources();
    if (island.empty() || !GameSettings::IsReady()) {
        _list->ResetItems({});
        RowsChanged().Raise(*this);
        return;
    }
    Pairs pairs;
    for (const ResourceType type : GameSettings::Get().ResourcesOrderList()) {
        // The settings' list decides both order and membership: a collected type that it leaves
        // out gets no row, and one that it names twice is taken once.
        if (std::ranges::find(island, type) == island.end() || _activeResourcesMap.contains(type)) {
            continue;
        }
        // The index is the place among this island's types, not in the settings' list. If the
        // settings say Money, Gold, Wood and the island has Gold and Wood, Gold gets 0 and Wood
        // gets 1.
        _activeResourcesMap.emplace(type, static_cast<int>(_activeResources.size()));
        _activeResources.push_back(type);
        const int count = Stock(type);
        // A type without stock stays in the map and only goes without a row, so UpdateResource can
        // insert it later.
        if (count >= 1) {
            pairs.push_back(std::make_shared<LevelCounterDataPair>(type, count));
        }
    }
    _list->ResetItems(std::move(pairs));
    RecalculateSize();
    RowsChanged().Raise(*this);
}

// The set drops duplicates, such as a wood price next to a mill that uses wood. It sorts by enum
// value, which is not the display order; Initialize sorts that out. Empty references and objects
// without the expected component are passed over, and without a missions set only the settings'
// lists count.
std::vector<ResourceType> LevelCountersScrollAdapter::CollectIslandResources() const {
    std::set<ResourceType> found;
    const auto add = [&found](ResourceType type) {
        if (type != ResourceType::None) {
            found.insert(type);
        }
    };
    if (const Engine::Ref<IslandMissionsSet>& set = IslandMissionsSet::Instance()) {
        for (const auto& receiver : set->Receivers()) {
            if (receiver) {
                for (const ResourceSet& price : receiver->Price()) {
                    add(price.Type());
                }
            }
        }
        for (const auto& object : set->Mines()) {
            if (const auto mine = object ? object->GetComponent<ResourceMine>() : nullptr) {
                add(mine->GetResourceType());
            }
        }
        for (const auto& object : set->Factories()) {
            if (const auto factory =
                    object ? object->GetComponent<BaseProcessingFactory>() : nullptr) {
                for (const ResourceType type : factory->SourceResourceTypes()) {
                    add(type);
                }
                for (const ResourceType type : factory->TargetResourceTypes()) {
                    add(type);
                }
            }
        }
        for (const auto& object : set->ResourceEmitters()) {
            if (const auto emitter = object ? object->GetComponent<ResourceEmitter>() : nullptr) {
                add(emitter->GetResourceType());
            }
        }
        for (const auto& object : set->LiquidZones()) {
            if (const auto zone = object ? object->GetComponent<LiquidZone>() : nullptr) {
                add(zone->GetResourceType());
            }
        }
    }
    if (GameSettings::IsReady()) {
        const GameSettings& settings = GameSettings::Get();
        for (const ResourceType type : settings.SpecialResourceList()) {
            add(type);
        }
        if (const Engine::Ref<Location>& location = Location::Instance()) {
            for (const ResourceType type : location->BattleZone()
                                               ? settings.DungeonSpecialResourceList()
                                               : settings.IslandSpecialResourceList()) {
                add(type);
            }
        }
    }
    return {found.begin(), found.end()};
}

// Reads the same bag that Subscribe listens to; without a save area the stock counts as 0, which
// leaves no row.
int LevelCountersScrollAdapter::Stock(ResourceType type) {
    const auto storages = CurrentSaveArea<ResourceStorageArea>();
    return storages ? storages->GetResource(CountersBagId(), type) : 0;
}

int LevelCountersScrollAdapter::FindRow(ResourceType type) const {
    const Pairs& pairs = _list->Data();
    const auto found =
        std::ranges::find_if(pairs, [type](const auto& pair) { return pair->Type() == type; });
    return found == pairs.end() ? -1 : static_cast<int>(found - pairs.begin());
}

// The numbers in the event are not used. UpdateResource reads the save, so this path and the
// currency path cannot disagree about the count.
void LevelCountersScrollAdapter::OnResourceUpdated(ResourceType type, int, int,
                                                   const std::string&) {
    UpdateResource(type);
}

void LevelCountersScrollAdapter::OnCurrencyChanged(int currency, int, int, const std::string&) {
    const ResourceType type = ToResource(currency);
    if (type != ResourceType::None) {
        UpdateResource(type);
    }
}

// Stock and row together give four cases: both present changes the number, a row without stock is
// removed, stock without a row is inserted, and neither does nothing. Only the removal and the
// insertion reach the resize and RowsChanged at the end.
void LevelCountersScrollAdapter::UpdateResource(ResourceType type) {
    const auto place = _activeResourcesMap.find(type);
    if (place == _activeResourcesMap.end()) {
        return;
    }
    const int count = Stock(type);
    const int row = FindRow(type);
    if (row >= 0) {
        if (count > 0) {
            _list->Data()[row]->SetValue(count);
            return;
        }
        _list->RemoveItem(row);
    } else {
        if (count < 1) {
            return;
        }
        // Before the first row that comes later in the designers' order.
        const Pairs& pairs = _list->Data();
        // If Wood has index 2, Stone 3 and Wool 6, and the rows are Wood and Wool, then Stone goes
        // in before Wool, at row 1. When no later row exists the search ends at the end of the
        // list and the new row is appended. The lookup with at() relies on rows being made only
        // for types in the map.
        const auto later = std::ranges::find_if(pairs, [&](const auto& pair) {
            return _activeResourcesMap.at(pair->Type()) > place->second;
        });
        _list->InsertItem(static_cast<int>(later - pairs.begin()),
                          std::make_shared<LevelCounterDataPair>(type, count));
    }
    RecalculateSize();
    RowsChanged().Raise(*this);
}

// Must run after the rows have changed, since it works from their number. Without settings every
// row counts as shown, and a negative preferred size is taken as 0. Six rows with a preferred size
// of 4 give 4 shown, with drag and mask on.
void LevelCountersScrollAdapter::RecalculateSize() {
    const int count = _list->ItemsCount();
    const int preferred = GameSettings::IsReady()
                              ? std::max(0, GameSettings::Get().PreferredResourceScrollSize())
                              : count;
    const int shown = std::min(count, preferred);
    const bool scrolls = count > shown;
    _list->SetDragEnabled(scrolls);
    SetMaskActive(scrolls);
    // Once all rows fit, dragging is off and the player could not scroll back, so the list returns
    // to the top itself.
    if (count >= 1 && count <= shown) {
        _list->ScrollTo(0);
    }
    // Example: 4 shown, item size 64, spacing 8 and compensation 16 give 64 * 5 - 8 * 4 + 16 =
    // 304.
    const float height = _defaultItemSize * static_cast<float>(shown + 1)
                         - _contentSpacing * static_cast<float>(shown) + _heightCompensation;
    if (_scrollRoot) {
        _scrollRoot->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, height);
    }
    _list->SetLayout({height, _defaultItemSize, _contentSpacing});
}

void LevelCountersScrollAdapter::SetMaskActive(bool active) {
    if (_mask) {
        _mask->SetEnabled(active);
    }
    if (_maskImage) {
        _maskImage->SetEnabled(active);
    }
}

std::unique_ptr<LevelCounterViewHolder> LevelCountersScrollAdapter::CreateHolder() {
    // Without a template the row still gets a holder, with an empty root and counter; Bind,
    // UpdateHolder and the recycling step all test for these.
    if (!_itemTemplate) {
        return std::make_unique<LevelCounterViewHolder>(
            Engine::Ref<Engine::SceneObject>(),
            Engine::Ref<Sunmeadow::UI::RichText::ResourceCounter>());
    }
    // Rows go under the configured content, or under this object when none is set.
    Engine::Transform* parent = _content ? &_content->Transform() : &Transform();
    const Engine::Ref<Sunmeadow::UI::RichText::ResourceCounter> counter =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*_itemTemplate, parent);
    // The row's owner sets its count; the counter never reads the save itself.
    counter->SetDoNotUpdate(true);
    counter->SceneObject()->SetActive(true);
    return std::make_unique<LevelCounterViewHolder>(counter->SceneObject(), counter);
}

RUNTIME_RECORD_CONVERSIONS(LevelCountersScrollAdapter)
ENGINE_COMPONENT_TYPE(LevelCountersScrollAdapter)

}  // namespace Game
