#pragma once

// What the themed stores ask of the screens above them: the chest reveal, the reward preview of a
// product's own rewards and the exchange screen of the store's currency. Every hook reports
// whether it opened; the base answers mean "not there": nothing opens and the purchase goes on
// at once as if the player had closed the screen.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/game_event_screen_colors.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "resources/reward_settings.h"

namespace Game {

class ChestLootScreenColorScheme;
class IProduct;
struct GameEventResourceExchangeSettings;

// A revealed chest, already given: the screen only presents it.
struct FacadeStoreChestReveal {
    std::shared_ptr<IProduct> product;
    std::string storeId;
    std::string chestId;
    std::string placement;
    // The localization key of the screen's title.
    std::string titleKey;
    // From the store's look: the screen's own colours when none, and no logo when none.
    std::shared_ptr<ChestLootScreenColorScheme> colorScheme;
    Engine::Ref<Engine::SceneObject> logo;
    // The look's decoration of the reveal; none for a store without one.
    Engine::Ref<Engine::SceneObject> decor;
};

// One preview screen: the rewards it shows, in order, with their products (given already).
struct FacadeStorePreview {
    std::string storeId;
    std::vector<RewardSettings> rewards;
    std::vector<std::shared_ptr<IProduct>> products;
    std::string animationTrigger;
    bool petWithCharacter = true;
    // The store's logo over the rewards, copied by the screen; none when its look shows none.
    Engine::Ref<Engine::SceneObject> logo;
    // The store's screen colours; none keeps the screen's own.
    std::optional<GameEventScreenColorSchemeData> colorScheme;
    // The look's decoration of the preview; none for a store without one.
    Engine::Ref<Engine::SceneObject> decor;
};

class FacadeStoreScreens {
public:
    virtual ~FacadeStoreScreens() = default;

    // The registered screens, or the base answers when none are.
    static FacadeStoreScreens& Current();
    static void SetCurrent(std::shared_ptr<FacadeStoreScreens> screens);

    // Opens the chest reveal; `continued` runs once when the player goes on.
    virtual bool ShowChestLoot(const FacadeStoreChestReveal& reveal,
                               std::function<void()> continued) {
        (void)reveal;
        (void)continued;
        return false;
    }

    // Opens the reward preview; `closed` runs once when it closes.
    virtual bool ShowStorePreview(const FacadeStorePreview& preview, std::function<void()> closed) {
        (void)preview;
        (void)closed;
        return false;
    }

    // Opens the exchange into the rule's resource offering up to `value` of it; no result is
    // awaited.
    virtual bool ShowExchangeScreen(const std::string& storeId, int value,
                                    const GameEventResourceExchangeSettings& rule) {
        (void)storeId;
        (void)value;
        (void)rule;
        return false;
    }
};

}  // namespace Game
