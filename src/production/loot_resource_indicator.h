#pragma once

// The resource indicator of the loot screens, which can take a "lucky" look: its back and
// outline take the lucky scheme's first two colours and the lucky mark shows.

#include <tuple>

#include "extensions/core/color_scheme.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/resource_indicator.h"

namespace Game {

class LootResourceIndicator final : public ResourceIndicator {
public:
    void SetUpLuckySkin();

    void SetLuckyParts(Engine::Ref<Engine::UI::Image> outline, Engine::Ref<Engine::UI::Image> back,
                       Engine::Ref<Engine::SceneObject> luckyIndicator, Tarn::ColorScheme scheme) {
        _outline = std::move(outline);
        _back = std::move(back);
        _luckyIndicator = std::move(luckyIndicator);
        _luckyLootScheme = std::move(scheme);
    }

    template <class Self = LootResourceIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceIndicator, Self>(),
                              std::tuple{Field("_outline", &Self::_outline),
                                         Field("_back", &Self::_back),
                                         Field("_luckyIndicator", &Self::_luckyIndicator),
                                         Field("_luckyLootScheme", &Self::_luckyLootScheme)});
    }

private:
    Engine::Ref<Engine::UI::Image> _outline;
    Engine::Ref<Engine::UI::Image> _back;
    Engine::Ref<Engine::SceneObject> _luckyIndicator;
    Tarn::ColorScheme _luckyLootScheme;
};

RUNTIME_TYPE_NAME(LootResourceIndicator, "Game.LootResourceIndicator")

// The conversions of LootResourceIndicator's fields compile once, in loot_resource_indicator.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LootResourceIndicator);

}  // namespace Game
