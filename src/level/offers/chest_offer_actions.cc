/*
 * Decides what the offer chests give when they are collected. An action reads its position,
 * chooses its reward from the save, the settings or the level's resource sources, and starts the
 * drop or opens a screen. Drops spread over time run as routines on DropRunner's choice of
 * behaviour, not simply on the chest. Sound, stars and tracking go through the current services,
 * which therefore have to be installed before a chest is collected.
 */
#include "level/offers/chest_offer_actions.h"

#include <algorithm>
#include <memory>
#include <ranges>

#include "level/objects/resource.h"
#include "level/offers/offer_pickup_services.h"
#include "level/offers/offer_screen_controller.h"
#include "level/offers/world_offers_component_types.h"
#include "level/workers/ai_collector_targets.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "production/base_resource_emitter.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/home_area.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "settings/game_settings.h"
#include "settings/offer_settings.h"
#include "settings/zone_settings.h"

namespace Game {

namespace {

// Names the chest for tracking only; its drops carry the placement "chest_offer".
constexpr const char* kChestPickup = "mission_chest";

// The chest goes back to its pool as soon as it is collected, which would stop a drop running
// on it: the drops run on the offer factory, which stays for the level.
Engine::Behaviour& DropRunner(Engine::Behaviour& chest) {
    // Without a factory the chest itself runs the routine, and the drops then last no longer than
    // the chest does.
    const Engine::Ref<OfferResourceFactory>& factory = OfferResourceFactory::Instance();
    return factory ? static_cast<Engine::Behaviour&>(*factory) : chest;
}

void PlayStars(const Engine::Vector3& position) {
    PlayerServices::Current().CreateVfx(CustomVfxType::FxStars, position,
                                        Engine::Quaternion::Identity());
}

}  // namespace

// Goes through ResourceTypes from the end and takes the first type that a source in the level
// emits. If sources emit Wood and a type listed after it, the later one wins. With no match the
// answer is Wood.
ResourceType ChestOfferResourceAction::ChooseResourceType() {
    const auto& sources = AIResourceSource::GetInstances();
    for (ResourceType type : std::views::reverse(ResourceTypes)) {
        const bool found = std::any_of(sources.begin(), sources.end(), [type](AIResourceSource* s) {
            // A source may have no emitter and is then passed over.
            const Engine::Ref<BaseResourceEmitter>& emitter = s->ResourceEmitter();
            return emitter && emitter->EmittedResourceType() == type;
        });
        if (found) {
            return type;
        }
    }
    return ResourceType::Wood;
}

void ChestOfferResourceAction::OnCollected() {
    using Flags = ResourceBehaviourType;
    // The values for a chest without coins: 10 pieces of a type chosen from the level. The coins
    // branch replaces all of them except DontDestroy, which it keeps and combines with DownScaled.
    ResourceType type = ResourceType::Wood;
    int amount = 10;
    Flags flags = Flags::DontDestroy;
    float period = 0.1f;
    int maxAmountToSpawn = 5;
    if (_coinsOffer) {
        const std::shared_ptr<EquipmentArea> save = CurrentSaveArea<EquipmentArea>();
        if (save == nullptr) {
            // Ends the whole method, so there is no sound, no stars and no tracking either.
            return;
        }
        const GameSettings::ChestResourceSet row = save->GetChestResourceSet();
        const int factor = row.XFactor();
        type = row.Type();
        amount = UseFactor ? row.Count() * factor : row.Count();
        // A larger factor shortens the period within limits: factor 1 gives 0.03, factor 2 gives
        // 0.015, and factor 5 would give 0.006 but is raised to 0.01.
        period = std::clamp(0.03f / static_cast<float>(factor), 0.01f, 0.03f);
        flags = Flags::DontDestroy | Flags::DownScaled;
        // The cast cuts off the fraction: an amount of 60 gives 24, an amount of 24 gives 9.
        maxAmountToSpawn = static_cast<int>(static_cast<float>(amount) / 2.5f);
    } else {
        type = ChooseResourceType();
    }
    const Engine::Vector3 position = Transform().Position();
    DropRunner(*this).StartRoutine(Resource::CreateDistributedSet(
        type, position, amount, flags, "chest_offer", period, maxAmountToSpawn, {}, {}));
    OfferPickupServices& services = OfferPickupServices::Current();
    services.PlayChestOpened();
    PlayStars(position);
    services.TrackOpenChest(kChestPickup);
}

void GoldOfferResourceAction::OnCollected() {
    const Engine::Vector3 position = Transform().Position();
    // The bonus screen answers never, so the coins stay unpaid.
    OfferScreenConroller::Instance().ShowBonusOfferScreen([position](bool taken) {
        Resource::CreateSet(ResourceType::Money, position, taken ? 20 : 7,
                            ResourceBehaviourType::DontDestroy, "gold_offer");
    });
}

void HomeProductOfferResourceAction::OnCollected() {
    const Engine::Vector3 position = Transform().Position();
    if (const std::shared_ptr<HomeArea> save = CurrentSaveArea<HomeArea>()) {
        const std::shared_ptr<IslandsArea> islands = CurrentSaveArea<IslandsArea>();
        const std::shared_ptr<LocationArea> location = CurrentSaveArea<LocationArea>();
        const std::string id = save->GetNextHomeProductForDropInShopAndHouse();
        // An empty id means there is no product to give. The stars and the tracking below follow
        // in either case.
        if (!id.empty()) {
            save->PurchaseHomeProduct(id);
            islands->SetIslandCaveGiftWasDroppedValue(location->LastIslandLocation(), true);
            OfferPickupServices::Current().CreateHomeProductDrop(id, position);
        }
    }
    PlayStars(position);
    OfferPickupServices::Current().TrackOpenChest("home_product__chest");
}

void ResourceChestResourceAction::OnCollected() {
    if (_vfx) {
        _vfx->Play();
    }
    DropRunner(*this).StartRoutine(DropRoutine(Transform().Position(), "resource_chest"));
    // Raised once the routine has been started, not when its drops are done, so listeners can't
    // rely on all pickups being there.
    Opened.Raise();
}

// Both parameters are values because the coroutine goes on after OnCollected has returned;
// references to its temporaries would dangle.
Engine::Routine ResourceChestResourceAction::DropRoutine(Engine::Vector3 position,
                                                         std::string placement) {
    OfferPickupServices::Current().PlayChestOpened();
    // A copy: the settings may be replaced while the drops wait.
    const std::vector<GameSettings::ResourceChestSpawnPreset> presets =
        GameSettings::Get().ResourceChestSpawnPresets();
    for (const GameSettings::ResourceChestSpawnPreset& preset : presets) {
        if (preset.Type() == ResourceType::None) {
            continue;
        }
        // Each preset rolls for itself, so one chest can give several sets or none. A chance of
        // 0.3 passes on a roll of 0.25 and fails on 0.4.
        if (preset.Chance() >= Engine::Random::Value()) {
            const Engine::Vector2 u = Engine::Random::InsideUnitCircle();
            // The circle's coordinates run from -1 to 1, so the set lands 0 to 0.5 from the chest
            // along x and z, at the same height. The circle's centre gives 0.25 on both.
            const Engine::Vector3 at =
                position + Engine::Vector3{(1 + u.x) * 0.25f, 0, (1 + u.y) * 0.25f};
            Resource::CreateSet(preset.Type(), at, preset.GetAmount(),
                                ResourceBehaviourType::DontDestroy, placement);
            // Waits only after a set was dropped; skipped presets cost no time.
            co_yield Engine::WaitForSeconds{0.1f};
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(ChestOfferResourceAction)
RUNTIME_RECORD_CONVERSIONS(GoldOfferResourceAction)
RUNTIME_RECORD_CONVERSIONS(HomeProductOfferResourceAction)
RUNTIME_RECORD_CONVERSIONS(ResourceChestResourceAction)

void RegisterChestOfferActionsComponentTypes() {
    using Engine::ComponentTypes;
    // A new action needs a line here as well as a conversions line above.
    ComponentTypes::Register<ChestOfferResourceAction>();
    ComponentTypes::Register<GoldOfferResourceAction>();
    ComponentTypes::Register<HomeProductOfferResourceAction>();
    ComponentTypes::Register<ResourceChestResourceAction>();
}

}  // namespace Game
