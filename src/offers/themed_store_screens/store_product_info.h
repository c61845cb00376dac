#pragma once

// The info button of a themed store's card: it opens what the product's first reward is about,
// as does a tap on a card whose first reward is a chest.
// A chest product opens the chest's contents and a chest reward the chest's pop-up (the purchase
// button of either buys through the card), an equipment reward the item's info at its least
// rarity and level 1, without buttons or costs.
// A chest product shows the button unless its first reward is a resource, where the card's own
// look decides; any other product shows it only for an equipment or chest first reward. The
// button is named "Info_" and the product's id.

#include <optional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class StoreProductView;
class StoreProduct;

class StoreProductInfo final : public Engine::Behaviour {
public:
    // Binds to the card above it and sets the button's visibility.
    void Initialize();
    void ShowInfo();

    // Whether the button shows for the product; none where the card's look decides.
    [[nodiscard]] static std::optional<bool> VisibilityFor(const StoreProduct& product);

    template <class Self = StoreProductInfo>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_infoButton", &Self::_infoButton)};
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Button> _infoButton;
    Engine::Ref<StoreProductView> _card;
    Runtime::ScopedSubscription _click;
    Runtime::ScopedSubscription _infoRequested;
};

RUNTIME_TYPE_NAME(StoreProductInfo, "Game.StoreProductInfo");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreProductInfo);

}  // namespace Game
