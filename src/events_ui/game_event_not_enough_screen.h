#pragma once

// The not-enough screen the main event screen opens when the player lacks one of the event's
// resources (the tool): where to get it. With the event's hint section for the tool it shows the
// section's title and description (the scene's own texts when the section names none), one
// exchange row for the first offered rate and one hint row per target section, which takes the
// opener (the main event screen, the parameters' ParentScreen) to that tab and closes this one;
// without a section, one exchange row per offered rate. Opening, the first gain, the closing and
// the purchase-tracking context are the not-enough screen's it derives from.
//
//     GameEventNotEnoughScreen::Show({.Placement = "game_event_screen", .ToolType = tool, ...});

#include <tuple>
#include <utility>
#include <vector>

#include "island_screens/base_not_enough_resources_screen.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameEventHintView;

class GameEventNotEnoughScreen final : public BaseNotEnoughResourcesScreen {
public:
    static constexpr const char* SceneName = "GameEventNotEnoughScreen";

    // Opens this screen's own scene.
    static void Show(Parameters parameters, ResultCallback callback = {}) {
        UIScreen::Show(SceneName, std::move(parameters), std::move(callback));
    }

    // In the order they stand, after the exchange rows.
    const std::vector<Engine::Ref<GameEventHintView>>& HintViews() const { return _hintViews; }

    template <class Self = GameEventNotEnoughScreen>
    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseNotEnoughResourcesScreen::Fields<Self>(),
            std::tuple{Runtime::Field("_resourceHintTemplate", &Self::_resourceHintTemplate)});
    }

protected:
    void SetExchangeOffers() override;
    // Announced, found and logged as itself.
    Runtime::TypeKey ScreenType() const override;

private:
    Engine::Ref<GameEventHintView> _resourceHintTemplate;
    std::vector<Engine::Ref<GameEventHintView>> _hintViews;
};

RUNTIME_TYPE_NAME(GameEventNotEnoughScreen, "Game.GameEventNotEnoughScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventNotEnoughScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventNotEnoughScreen);

}  // namespace Game
