#pragma once

// The schematic island map: a plain screen whose map draws one cell per marker placed in the
// loaded island scenes, of the marker's cell id, at the marker's place scaled from world units to
// map units (114 map units for 6 world units; world z is the map's vertical axis). A marker whose
// id has no cell template is left out. Road pieces of sixteen shapes can be laid on the same map.
// The island's map board opens it by its scene name while the hero stands at it.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

// A marker in the island's scene: its type is the map cell's id, its place the cell's.
class MapDescriptor final : public TypedFactoryProduct<std::string> {
public:
    template <class Self = MapDescriptor>
    static constexpr auto Fields() {
        return TypedFactoryProduct<std::string>::Fields<Self>();
    }
};

class UIMapCell final : public TypedFactoryProduct<std::string> {
public:
    // A cell of `id` from the map's factory at the local `position`; none without a factory or a
    // template of the id.
    static Engine::Ref<UIMapCell> Create(const std::string& id, const Engine::Vector3& position);

    template <class Self = UIMapCell>
    static constexpr auto Fields() {
        return TypedFactoryProduct<std::string>::Fields<Self>();
    }
};

class UIMapCellFactory final : public TypedFactory<UIMapCellFactory, UIMapCell, std::string> {};

enum class UIMapRoadType : std::int32_t {
    Empty = 0,
    Horizontal = 1,
    Vertical = 2,
    Cross = 3,
    TurlLeftDown = 4,
    TurlRightDown = 5,
    TurlLeftUp = 6,
    TurlRightUp = 7,
    ExitDown = 8,
    ExitUp = 9,
    ExitLeft = 10,
    ExitRight = 11,
    EndDown = 12,
    EndUp = 13,
    EndLeft = 14,
    EndRight = 15,
};

class UIMapRoad final : public TypedFactoryProduct<UIMapRoadType> {
public:
    static Engine::Ref<UIMapRoad> Create(UIMapRoadType type, const Engine::Vector3& position);

    template <class Self = UIMapRoad>
    static constexpr auto Fields() {
        return TypedFactoryProduct<UIMapRoadType>::Fields<Self>();
    }
};

class UIMapRoadFactory final : public TypedFactory<UIMapRoadFactory, UIMapRoad, UIMapRoadType> {};

// The map of the screen; it builds its cells as it wakes.
class UIMap final : public Engine::Behaviour {
public:
    static constexpr float MapUnits = 114;
    static constexpr float WorldUnits = 6;

    // The map place of a world place.
    static Engine::Vector3 MapPosition(const Engine::Vector3& world);

    const std::vector<Engine::Ref<UIMapCell>>& Cells() const { return _cells; }

    static constexpr auto Fields() { return std::tuple{}; }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<UIMapCell>> _cells;
};

class MapScreen final : public Loomwork::UI::UIScreen<MapScreen> {
public:
    void Close() { UIScreen::Close(nullptr); }

    using UIScreen::Close;

    template <class Self = MapScreen>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_closeButton", &Self::_closeButton)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

private:
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Runtime::ScopedSubscription _closed;
};

RUNTIME_TYPE_NAME(MapDescriptor, "Game.MapDescriptor");
RUNTIME_TYPE_NAME(UIMapCell, "Game.UIMapCell");
RUNTIME_TYPE_NAME(UIMapCellFactory, "Game.UIMapCellFactory");
RUNTIME_TYPE_NAME(UIMapRoadType, "Game.UIMapRoadType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(UIMapRoadType);
RUNTIME_TYPE_NAME(UIMapRoad, "Game.UIMapRoad");
RUNTIME_TYPE_NAME(UIMapRoadFactory, "Game.UIMapRoadFactory");
RUNTIME_TYPE_NAME(UIMap, "Game.UIMap");
RUNTIME_TYPE_NAME(MapScreen, "Game.MapScreen");

// The conversions of these components' fields compile once, in map_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MapDescriptor);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIMapCell);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIMapCellFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIMapRoad);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIMapRoadFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MapScreen);

}  // namespace Game
