/*
 * Turns markers found in the loaded scenes into map cells and lets a button close the screen.
 * Cells and road pieces share one helper that asks a factory for the key's product and sets its
 * local position; an empty result means that nothing was placed. The map collects its markers
 * once, as it wakes, so they must exist by then.
 */
#include "island_screens/map_screen.h"

#include "island_screens/island_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// The factory's product of `key` placed at `position`; none without a factory or a template, so
// that an unknown key is left out quietly.
template <class TFactory, class TKey>
auto Place(const TKey& key, const Engine::Vector3& position) {
    // The decltype below does not evaluate its operand, so naming the product type does not touch
    // a null factory; the real check follows it.
    const auto& factory = TFactory::Instance();
    using Product = decltype(factory->Create(key));
    if (!factory || !factory->GetTemplate(key)) {
        return Product{};
    }
    Product product = factory->Create(key);
    if (product) {
        product->Transform().SetLocalPosition(position);
    }
    return product;
}

}  // namespace

Engine::Ref<UIMapCell> UIMapCell::Create(const std::string& id, const Engine::Vector3& position) {
    return Place<UIMapCellFactory>(id, position);
}

Engine::Ref<UIMapRoad> UIMapRoad::Create(UIMapRoadType type, const Engine::Vector3& position) {
    return Place<UIMapRoadFactory>(type, position);
}

// World height (y) is dropped. World (6, 0, -12) gives x = 6 * 114 / 6 = 114 and y = -12 * 114 / 6
// = -228.
Engine::Vector3 UIMap::MapPosition(const Engine::Vector3& world) {
    // Multiplied before dividing, in single precision.
    return {world.x * MapUnits / WorldUnits, world.z * MapUnits / WorldUnits, 0};
}

void UIMap::Awake() {
    for (const auto& marker : Engine::FindObjectsByType<MapDescriptor>()) {
        // An empty result is skipped, so the list can be shorter than the set of markers. Two
        // markers of one id give two cells.
        if (auto cell =
                UIMapCell::Create(marker->Type(), MapPosition(marker->Transform().Position()))) {
            _cells.push_back(std::move(cell));
        }
    }
}

void MapScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    if (_closeButton) {
        _closed = _closeButton->OnClick.Subscribe([this] {
            // A click outside the active state, such as one while the screen is already closing,
            // is ignored.
            if (State() == Loomwork::UI::ScreenState::Active) {
                Close();
            }
        });
    }
    UIScreen::OnLoaded(parameters);
}

RUNTIME_ENUM_MEMBERS(UIMapRoadType, Empty, Horizontal, Vertical, Cross, TurlLeftDown, TurlRightDown,
                     TurlLeftUp, TurlRightUp, ExitDown, ExitUp, ExitLeft, ExitRight, EndDown, EndUp,
                     EndLeft, EndRight)

RUNTIME_RECORD_CONVERSIONS(MapDescriptor)
RUNTIME_RECORD_CONVERSIONS(UIMapCell)
RUNTIME_RECORD_CONVERSIONS(UIMapCellFactory)
RUNTIME_RECORD_CONVERSIONS(UIMapRoad)
RUNTIME_RECORD_CONVERSIONS(UIMapRoadFactory)
RUNTIME_RECORD_CONVERSIONS(MapScreen)

void RegisterMapScreenComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<MapDescriptor>();
    ComponentTypes::Register<UIMapCell>();
    ComponentTypes::Register<UIMapCellFactory>();
    ComponentTypes::Register<UIMapRoad>();
    ComponentTypes::Register<UIMapRoadFactory>();
    // UIMap has no record conversions above because its field tuple is empty.
    ComponentTypes::Register<UIMap>();
    ComponentTypes::Register<MapScreen>();
}

}  // namespace Game
