/*
 * Ties each button to one spawner method, given as a member pointer, when the panel awakes. The
 * subscriptions share one list that is cleared when the panel is destroyed, because the click
 * handlers hold the bare panel pointer.
 */
#include "cheats/resource_test_spawner_panel.h"

#include "cheats/resource_test_spawner.h"
#include "platform/engine/ui/button.h"

namespace Game {

void ResourceTestSpawnerPanel::Awake() {
    Bind(_spawnAllButton, &ResourceTestSpawner::SpawnAll);
    Bind(_spawnCoinsButton, &ResourceTestSpawner::SpawnCoins);
    Bind(_spawnFishButton, &ResourceTestSpawner::SpawnFish);
    Bind(_spawnEquipmentButton, &ResourceTestSpawner::SpawnSomeEquipment);
    Bind(_spawnToolsButton, &ResourceTestSpawner::SpawnTools);
    Bind(_transferButton, &ResourceTestSpawner::TransferTest);
    Bind(_fitToGridButton, &ResourceTestSpawner::FitToGrid);
    Bind(_destroyButton, &ResourceTestSpawner::DestroyResources);
}

void ResourceTestSpawnerPanel::OnDestroy() {
    _clicks.clear();
}

void ResourceTestSpawnerPanel::Bind(const Engine::Ref<Engine::UI::Button>& button,
                                    void (ResourceTestSpawner::*operation)()) {
    // An unset button adds no subscription, so the position in _clicks does not tell which button
    // an entry belongs to.
    if (!button) {
        return;
    }
    // The spawner is looked up at the click: gone by then, the button does nothing.
    _clicks.push_back(button->OnClick.Subscribe([this, operation] {
        if (_spawner) {
            ((*_spawner).*operation)();
        }
    }));
}

}  // namespace Game
