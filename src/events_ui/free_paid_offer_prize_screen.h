#pragma once

// What a card of the free-and-paid ladder has just given: one card per resource bouncing in one
// after the other, then the tap hint; a tap closes it. The screen grants nothing itself: the
// ladder gives the rewards and then opens it, free or paid alike. Amounts of 0 or less get no
// card, a resource listed as lucky gets the lucky look, and with no prizes taps are taken at
// once. The back button is left to the framework. Every tween runs on unscaled time with the
// screen as its id.
//
//     FreePaidOfferPrizeScreen::Show({.Resources = {{ResourceType::Gold, 20}}}, closed);

#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;

namespace UI {
class Button;
class CanvasGroup;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Game {

class LootResourceIndicator;

struct FreePaidOfferPrizeScreenParameters {
    Runtime::OrderedMap<ResourceType, int> Resources;
    std::vector<ResourceType> LuckyResources;
};

class FreePaidOfferPrizeScreen final
    : public Loomwork::UI::UIScreen<FreePaidOfferPrizeScreen, FreePaidOfferPrizeScreenParameters> {
public:
    using Parameters = FreePaidOfferPrizeScreenParameters;

    // The prize cards in creation order.
    const std::vector<Engine::Ref<LootResourceIndicator>>& Items() const { return _items; }

    // Once the cards are in, until the close.
    [[nodiscard]] bool TakesTaps() const;

    // The touch blocker's tap: closes once the cards are in.
    void CompleteStage();

    template <class Self = FreePaidOfferPrizeScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_tapToContinue", &Self::_tapToContinue),
                          Field("_grid", &Self::_grid),
                          Field("_resourceCardSource", &Self::_resourceCardSource)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void SetUpRewards(const Parameters& parameters);
    void EnableInteraction(bool enable);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::UIText> _tapToContinue;
    Engine::Ref<Engine::SceneObject> _grid;
    Engine::Ref<LootResourceIndicator> _resourceCardSource;

    std::vector<Engine::Ref<LootResourceIndicator>> _items;
    float _tapToContinueAlpha = 1;
    // Set once the cards are in: taps close from then on.
    bool _revealed = false;
    Runtime::ScopedSubscription _tap;
};

RUNTIME_TYPE_NAME(FreePaidOfferPrizeScreen, "Game.FreePaidOfferPrizeScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FreePaidOfferPrizeScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FreePaidOfferPrizeScreen);

}  // namespace Game
