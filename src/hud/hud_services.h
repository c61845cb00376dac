#pragma once

// What the HUD's widgets ask of areas above them: the analytics reports, the bad-word check, the
// VIP chest's state, the chest loot screen, the store's bundle records and offer icons. The base
// answers mean "not there" (nothing is sent, no bad word, no chest, no screen, no record, no
// icon); the composition registers an implementation.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/ref.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class ChestLootScreenColorScheme;
class IProduct;
class IVipChestState;
enum class IAPStoreBundleType : std::int32_t;

// A chest the player has just been given, as the chest loot screen shows it.
struct GivenChestLoot {
    std::shared_ptr<IProduct> Chest;
    // The screen's chest model, by its id in the screen's chest templates.
    std::string TemplateId;
    std::string Placement;
    std::string TitleKey;
    // Where the chest starts on the screen.
    Engine::Ref<Engine::SceneObject> ScreenChest;
    // The screen's own scheme when none.
    std::shared_ptr<ChestLootScreenColorScheme> ColorScheme;
    // Runs as the screen closes.
    std::function<void()> LootShown;
};

class HudServices {
public:
    virtual ~HudServices() = default;

    // The registered services, or the base answers when none is.
    static HudServices& Current();

    static void SetCurrent(std::shared_ptr<HudServices> services);

    // A rewarded-video offer was shown at `placement`: a blank one is warned about
    // ("AdsPlacement is null or empty.") and not reported.
    static void ReportRewardedVideoOffer(const std::string& placement);

    // The report of a rewarded-video offer at `placement`, never blank.
    virtual void TrackRewardedVideoOffer(const std::string& placement) { (void)placement; }

    // Whether the text holds a word of the clans' bad-word list; none while there is no list.
    virtual bool ContainsBadWords(const std::string& text) {
        (void)text;
        return false;
    }

    // The VIP chest container of `id` ("vip_chest"); none while the store has none.
    virtual std::shared_ptr<IVipChestState> FindVipChestContainer(const std::string& id) {
        (void)id;
        return nullptr;
    }

    // Shows a chest already given on the chest loot screen, which grants nothing again; without
    // the screen the loot counts as shown at once.
    virtual void ShowGivenChestLoot(GivenChestLoot loot) {
        if (loot.LootShown) {
            loot.LootShown();
        }
    }

    // The bundle type of the store's bundle record of `offerId` (None for a record that is no
    // store bundle); none without a record.
    virtual std::optional<IAPStoreBundleType> BundleTypeOfOffer(const std::string& offerId) {
        (void)offerId;
        return std::nullopt;
    }

    // The offer's small 3D icon (its first), made under `parent` on the layer that the UI's
    // second 3D scene draws; none when the offer has no icon.
    virtual Engine::Ref<Engine::SceneObject> CreateOfferIcon(const std::string& offerId,
                                                             Engine::Transform& parent) {
        (void)offerId;
        (void)parent;
        return {};
    }

    // Gives an icon made by CreateOfferIcon back to its factory.
    virtual void ReturnOfferIcon(const Engine::Ref<Engine::SceneObject>& icon) { (void)icon; }
};

}  // namespace Game
