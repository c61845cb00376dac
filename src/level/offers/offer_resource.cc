/*
 * Decides whether an offer pickup may be dropped, creates it through the scene's factory and
 * routes its end to the attached action. A pickup counts itself in when enabled and out when
 * disabled, and CanCreate reads that count. Collecting opens an offer screen, while destroying it
 * uncollected hands the offer to the family's active controller, which in turn blocks further
 * drops. Counts, generators and the forced type sit in one process-wide state shared by these
 * functions.
 */
#include "level/offers/offer_resource.h"

#include <array>
#include <cstdint>
#include <map>

#include "level/offers/offer_pickup_services.h"
#include "level/offers/offer_screen_controller.h"
#include "level/offers/world_offers_component_types.h"
#include "offers/animal_form_offer_controllers.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "player/player_boost_controller.h"
#include "settings/game_settings.h"
#include "settings/random_by_weight.h"
#include "settings/seeded_random.h"

namespace Game {

namespace {

// Pickups are counted per type, not flagged, because several of one type can be out at once;
// generators are filled in at first use.
struct OfferResourceState {
    std::map<OfferResourceType, int> instanced;
    std::map<OfferResourceType, std::unique_ptr<RandomSource>> randoms;
    OfferResourceType forced = OfferResourceType::None;
};

OfferResourceState& State() {
    static OfferResourceState state;
    return state;
}

// Drops the generators with the counts and the forced type, so a reference obtained from Random
// must not be kept across a reset.
RUNTIME_PROCESS_RESET(Game, [] { State() = OfferResourceState(); });

// The creation rule of a family over its offer and active-offer controllers.
template <class TController, class TActiveController>
bool CanCreateOf(bool forced, int chance, OfferResourceType type) {
    // The checks that need no draw come first, so a blocked or forced creation does not advance
    // the type's generator.
    const Engine::Ref<TController>& controller = TController::Instance();
    const Engine::Ref<TActiveController>& active = TActiveController::Instance();
    // A running boost or cooldown of the family blocks it, as does a disabled family.
    if (!controller || !active || !controller->IsEnabled() || controller->HasActive()
        || controller->HasActiveCooldown()) {
        return false;
    }
    if (active->HasActive()) {
        return false;
    }
    // A force skips the creation lock and the draw, but not the blocks above.
    if (forced) {
        return true;
    }
    // The draw lies in 1..99 and must be strictly below the chance: a chance of 10 passes on 1 to
    // 9, a chance of 1 or less never passes, and 100 passes on any draw.
    return !controller->IsCreationLocked() && OfferResource::Random(type).Next(1, 100) < chance;
}

}  // namespace

void ToolOfferResourceAction::OnCollected() {
    OfferScreenConroller::Instance().ShowToolOfferScreen(Type());
}

void ToolOfferResourceAction::OnNotCollected() {
    // Without the controller the offer is simply lost.
    if (const Engine::Ref<PlayerActiveBoostController>& active =
            PlayerActiveBoostController::Instance()) {
        active->CreateOffer(Type());
    }
}

void AnimalFormOfferResourceAction::OnCollected() {
    // The false tells the screen controller that this is a pickup and not a stand, so a declined
    // form stays waiting in the world.
    OfferScreenConroller::Instance().ShowAnimalFormOfferScreen(
        Type(), GameSettings::Get().GetPlayerAnimalFormSettings().Time(), false);
}

void AnimalFormOfferResourceAction::OnNotCollected() {
    if (const Engine::Ref<PlayerActiveAnimalFormOfferController>& active =
            PlayerActiveAnimalFormOfferController::Instance()) {
        active->CreateOffer(Type());
    }
}

bool OfferResource::CanCreate(OfferResourceType type) {
    if (IsInstanced(type) || OfferScreenConroller::Instance().HasActiveOfferScreen()) {
        return false;
    }
    // Only read here. The force is cleared by Create, so repeated checks keep passing until a
    // creation is attempted.
    const bool forced = type == State().forced;
    switch (type) {
    case OfferResourceType::AnimalForm:
        return CanCreateOf<PlayerAnimalFormOfferController, PlayerActiveAnimalFormOfferController>(
            forced, GameSettings::Get().GetPlayerAnimalFormSettings().Chance(), type);
    case OfferResourceType::Tool:
        return CanCreateOf<PlayerBoostController, PlayerActiveBoostController>(
            forced, GameSettings::Get().GetOfferDropChance(type), type);
    default:
        return false;
    }
}

Engine::Ref<OfferResource> OfferResource::Create(OfferResourceType type,
                                                 const Engine::Vector3& position,
                                                 const std::string& placement) {
    // Cleared before the factory is looked up, so an attempt that yields no pickup uses up the
    // force as well.
    if (type == State().forced) {
        State().forced = OfferResourceType::None;
    }
    const Engine::Ref<OfferResourceFactory>& factory = OfferResourceFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<OfferResource> offer = factory->Create(type);
    if (offer) {
        offer->Initialize(position, placement);
    }
    return offer;
}

Engine::Ref<OfferResource> OfferResource::CreateUpgradeOffer(OfferResourceType type,
                                                             UpgradeType upgradeType,
                                                             const Engine::Vector3& position,
                                                             const std::string& placement) {
    Engine::Ref<OfferResource> offer = Create(type, position, placement);
    // The pickup is already placed and enabled here; this only changes which tool it offers and
    // which model shows.
    if (offer && upgradeType != UpgradeType::None) {
        if (const auto tool = offer->Action().As<ToolOfferResourceAction>()) {
            tool->Initialize(upgradeType);
        }
    }
    return offer;
}

Engine::Ref<OfferResource> OfferResource::CreateAnimalFormOffer(PlayerAnimalFormType form,
                                                                const Engine::Vector3& position,
                                                                const std::string& placement) {
    Engine::Ref<OfferResource> offer = Create(OfferResourceType::AnimalForm, position, placement);
    if (offer) {
        if (const auto action = offer->Action().As<AnimalFormOfferResourceAction>()) {
            action->Initialize(form);
        }
    }
    OfferPickupServices::Current().TrackAnimalFormOfferDrop(form);
    return offer;
}

OfferResourceType OfferResource::ForceCreateOffer() {
    return State().forced;
}

void OfferResource::SetForceCreateOffer(OfferResourceType type) {
    State().forced = type;
}

bool OfferResource::IsInstanced(OfferResourceType type) {
    const auto found = State().instanced.find(type);
    // Entries stay in the map at zero after their pickups go, so finding one is not enough.
    return found != State().instanced.end() && found->second > 0;
}

RandomSource& OfferResource::Random(OfferResourceType type) {
    std::unique_ptr<RandomSource>& random = State().randoms[type];
    // Each type takes one shared draw at its first use, so the order in which types are first
    // asked affects their seeds. Scaling by 2^53 keeps a double's full precision: 0.5 becomes
    // 2^52.
    if (!random) {
        // Seeded from the shared draws, so that a run seeded as a whole drops the same offers.
        const auto seed = static_cast<std::uint64_t>(Helpers::SharedRandom().NextDouble()
                                                     * static_cast<double>(std::uint64_t{1} << 53));
        random = std::make_unique<SeededRandom>(seed + static_cast<std::uint64_t>(type));
    }
    return *random;
}

void OfferResource::SetRandom(OfferResourceType type, std::unique_ptr<RandomSource> random) {
    // Destroys the previous generator; a null one makes Random seed a new one at the next use.
    State().randoms[type] = std::move(random);
}

void OfferResource::Initialize(const Engine::Vector3& position, const std::string& placement) {
    BaseResource::Initialize(position, ResourceBehaviourType::Default, placement);
    OfferPickupServices::Current().PlayChestSpawn();
    // With a lifetime of zero or less, such as the default -1, no removal is scheduled.
    if (_lifetime > 0) {
        HideAndDestroy(_lifetime);
    }
}

void OfferResource::Destroy() {
    // Holds for any uncollected pickup that is destroyed, not just one whose lifetime ran out.
    if (!WasCollected() && _offerResourceAction) {
        _offerResourceAction->OnNotCollected();
    }
    BaseResource::Destroy();
}

void OfferResource::OnEnable() {
    BaseResource::OnEnable();
    // Remembered so that OnDisable lowers the same count even if the pickup's type has changed
    // meanwhile.
    _countedType = Type();
    ++State().instanced[_countedType];
    _counted = true;
}

void OfferResource::OnDisable() {
    BaseResource::OnDisable();
    if (_counted) {
        int& count = State().instanced[_countedType];
        // A process reset can empty the counts while a pickup is still enabled. Without the floor
        // its disabling would store -1, and the next pickup would raise that to 0 and go unnoticed
        // by IsInstanced.
        count = count > 0 ? count - 1 : 0;
        _counted = false;
    }
}

void OfferResource::OnCollected(Engine::Transform&) {
    if (_offerResourceAction) {
        _offerResourceAction->OnCollected();
    }
}

RUNTIME_RECORD_CONVERSIONS(OfferResource)
RUNTIME_RECORD_CONVERSIONS(OfferResourceFactory)
RUNTIME_RECORD_CONVERSIONS(ToolOfferResourceAction)
RUNTIME_RECORD_CONVERSIONS(AnimalFormOfferResourceAction)

void RegisterOfferResourceComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<OfferResource>();
    ComponentTypes::Register<OfferResourceFactory>();
    ComponentTypes::Register<ToolOfferResourceAction>();
    ComponentTypes::Register<AnimalFormOfferResourceAction>();
}

}  // namespace Game
