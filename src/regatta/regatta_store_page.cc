#include "regatta/regatta_store_page.h"

#include <string>

#include "offers/themed_store_screens/facade_store_screen.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_manager.h"

namespace Game::Regatta {

void RegattaStorePage::Awake() {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const RegattaCache* cache = manager ? manager->Cache() : nullptr;
    const std::string storeId = cache ? cache->StoreID() : std::string();
    if (storeId.empty()) {
        Runtime::Console::LogError(MissingStoreIdError);
        return;
    }
    if (!_storeScreen) {
        return;
    }
    _storeScreen->ShowStore(storeId);
    _notEnough = _storeScreen->OnNotEnoughResourcesProductPurchase.Subscribe(
        [this](StoreProductView&, NotEnoughBehaviour behaviour) {
            OnNotEnoughResources.Raise(behaviour);
        });
    _initialised = true;
}

void RegattaStorePage::Start() {
    // Embedded, the store never opens as a screen of its own, which is what lets a screen take
    // taps: without this its cards could not be bought. By now the store has found its parts.
    if (_initialised) {
        _storeScreen->SetInteractable(true);
    }
}

RUNTIME_RECORD_CONVERSIONS(RegattaStorePage)

}  // namespace Game::Regatta
