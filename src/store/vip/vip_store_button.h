#pragma once

// A button that opens the VIP store (with `_miner`, the miner VIP's), from beside it so that a
// hidden button is still looked after. It shows while the settings offer VIP, list products of
// its kind and the player does not hold that status; a press opens the store of its kind with
// the settings' products, reported as opened from its action source by the user, and once that
// closes the button looks again (a purchase takes it away).

#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class VipStoreButton final : public Engine::Behaviour {
public:
    static constexpr const char* ActionSource = "store_button";

    // Whether the VIP store of the kind has something to sell the player now.
    [[nodiscard]] static bool IsOnSale(bool miner);

    void UpdateView();

    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> button) { _button = std::move(button); }

    template <class Self = VipStoreButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button),
                          Field("_actionSource", &Self::_actionSource),
                          Field("_miner", &Self::_miner)};
    }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    std::string _actionSource = ActionSource;
    bool _miner = false;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(VipStoreButton, "Game.VipStoreButton");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VipStoreButton);

}  // namespace Game
