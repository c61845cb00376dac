#pragma once

// The race screen's store tab: the themed store that the race's binding names, embedded in the
// page. Without a store id the page logs it and stays empty. A
// purchase the player cannot pay is passed on with the store's behaviour, so that the tabs can
// send the player to the missions.

#include <tuple>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/store_descriptor.h"
#include "ui/widgets/tabs_control.h"

namespace Game {
class FacadeStoreScreen;
}

namespace Game::Regatta {

class RegattaStorePage final : public Loomwork::UI::TabPage {
public:
    static constexpr const char* MissingStoreIdError = "Regatta Store ID is null or empty!";

    Runtime::Event<NotEnoughBehaviour> OnNotEnoughResources;

    // The embedded store shows the race's store.
    [[nodiscard]] bool IsInitialised() const { return _initialised; }

    template <class Self = RegattaStorePage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_storeScreen", &Self::_storeScreen)};
    }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<FacadeStoreScreen> _storeScreen;
    bool _initialised = false;
    Runtime::ScopedSubscription _notEnough;
};

RUNTIME_TYPE_NAME(RegattaStorePage, "Game.Regatta.RegattaStorePage");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaStorePage);

}  // namespace Game::Regatta
