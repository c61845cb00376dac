#pragma once

// The island looks a live event's props content brings: per object view id, the skins the view
// wears while the event's props are available (a replacement of its main look, or objects beside
// it). It stands on the props content's root beside the event's props sounds.

#include <string>
#include <tuple>
#include <vector>

#include "level/objects/object_view_skin.h"
#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameEventPropsObjectViews final : public Engine::Behaviour {
public:
    // The settings of the first entry of object view `id`, or null.
    const ObjectViewSettings* FindObjectView(const std::string& id) const;

    template <class Self = GameEventPropsObjectViews>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_objectViewsSettings", &Self::_objectViewsSettings)};
    }

private:
    std::vector<ObjectViewSettings> _objectViewsSettings;
};

RUNTIME_TYPE_NAME(GameEventPropsObjectViews, "Game.GameEventPropsObjectViews")

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventPropsObjectViews);

}  // namespace Game
