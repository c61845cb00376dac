/*
 * Turns products into changes of the player's save. A Give typically takes the save from
 * SaveToGiveTo and passes its id or amounts to the area that keeps that kind; resources and chest
 * contents share AddForced. Outfits go to the running wardrobe if there is one, and a season pass
 * to its season's record. AddToPurchasesJournal lists the resources of a resource or chest product
 * without touching the save.
 */
#include "store/rewards/products.h"

#include <algorithm>
#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/saturating_math.h"
#include "player/equipment/equipment_services.h"
#include "player/player_bag.h"
#include "resources/equipment_item.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/lottery_and_medals_area.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/purchases_area.h"
#include "save/purchases_journal.h"
#include "save/resource_storage_area.h"
#include "save/wardrobe_data.h"
#include "settings/game_event_types.h"
#include "settings/game_settings.h"
#include "settings/pass_settings.h"
#include "settings/random_by_weight.h"
#include "settings/reward_chests_settings.h"

namespace Game {

namespace {

// Ten consecutive ResourceType values, 147 to 156, from which runes of unspecified type are drawn.
// The enum has to keep them together and in this range.
constexpr int kFirstRune = 147;
constexpr int kRuneCount = 10;

// Throws when there is no save, so a caller stops before granting. The local shared pointer ends
// with this function, so the reference relies on the current save being held elsewhere.
GameSaveData& SaveToGiveTo() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (save == nullptr) {
        throw Runtime::InvalidOperationException("There is no save to give the product to.");
    }
    return *save;
}

// The area's return value is dropped, so callers get no word of how the addition went.
void AddForced(GameSaveData& save, ResourceType type, int amount, const std::string& placement) {
    static_cast<void>(
        AreaOf<ResourceStorageArea>(save).AddResourceForPlayer(type, amount, placement, true));
}

}  // namespace

ResourceProduct::ResourceProduct(ResourceType type, int amount,
                                 std::shared_ptr<const ProductView> view)
    : IProduct(std::move(view))
    , _type(type)
    , _amount(amount) {}

std::string ResourceProduct::AnalyticsRepresentation() const {
    return Runtime::EnumName(_type) + ":" + std::to_string(_amount);
}

void ResourceProduct::Give(Engine::Transform* /*anchor*/, const std::string& placement,
                           bool /*inGameSpawn*/) {
    GameSaveData& save = SaveToGiveTo();
    if (_type != ResourceType::RuneUnspecified) {
        AddForced(save, _type, _amount, placement);
        return;
    }
    // Draws a type for each unit and counts them first, so the area gets one addition per type
    // drawn: five units that fall as 147 twice and 150 three times make two additions, of 2 and 3.
    // An amount of zero or less gives nothing.
    Runtime::OrderedMap<ResourceType, int> runes;
    for (int unit = 0; unit < _amount; ++unit) {
        ++runes[static_cast<ResourceType>(kFirstRune
                                          + Helpers::SharedRandom().Next(0, kRuneCount))];
    }
    for (const auto& [type, count] : runes) {
        AddForced(save, type, count, placement);
    }
}

// Runes of unspecified type are entered under that type, since the actual ones are not drawn until
// Give.
void ResourceProduct::AddToPurchasesJournal(PurchaseJournalProductData& entry) const {
    entry.AddResource(_type, _amount);
}

// The content is drawn once, here, so the journal and Give name the same resources, and a repeated
// Give adds the same content again.
ChestProduct::ChestProduct(const RewardChest& chest, std::shared_ptr<const ProductView> view,
                           RandomSource& random)
    : IProduct(std::move(view))
    , _chestId(chest.ID())
    , _content(chest.GetContent(random)) {}

void ChestProduct::Give(Engine::Transform* /*anchor*/, const std::string& placement,
                        bool /*inGameSpawn*/) {
    GameSaveData& save = SaveToGiveTo();
    for (const auto& [type, amount] : _content) {
        AddForced(save, type, amount, placement);
    }
}

void ChestProduct::AddToPurchasesJournal(PurchaseJournalProductData& entry) const {
    for (const auto& [type, amount] : _content) {
        entry.AddResource(type, amount);
    }
}

EquipmentProduct::EquipmentProduct(std::string id, ItemRarity rarity, int level,
                                   std::shared_ptr<const ProductView> view)
    : IProduct(std::move(view))
    , _id(std::move(id))
    , _rarity(rarity)
    , _level(level) {}

void EquipmentProduct::Give(Engine::Transform* /*anchor*/, const std::string& placement,
                            bool /*inGameSpawn*/) {
    // Makes a new item object per call, so items given by one product are not shared between
    // calls.
    AreaOf<EquipmentArea>(SaveToGiveTo())
        .CollectItem(std::make_shared<EquipmentItem>(_id, _rarity, _level), placement, false);
}

// Joins the kind's prefix and the id: a backpack, whose prefix is "bag", gives "bag:travel_pack".
std::string IdProduct::AnalyticsRepresentation() const {
    return std::string(_prefix) + ":" + _id;
}

// A negative bonus counts as 0, so giving a backpack cannot shrink the earned space.
BackpackProduct::BackpackProduct(std::string id, int capacityBonus,
                                 std::shared_ptr<const ProductView> view)
    : IdProduct(std::move(id), "bag", std::move(view))
    , _amount(std::max(0, capacityBonus)) {}

void BackpackProduct::Give(Engine::Transform* /*anchor*/, const std::string& /*placement*/,
                           bool /*inGameSpawn*/) {
    GameSaveData& save = SaveToGiveTo();
    // The result is ignored: the space below is added whether or not the backpack was newly
    // collected.
    static_cast<void>(AreaOf<PetsAndBackpacksArea>(save).TryCollectBackpack(Id(), true));
    // Added in 64 bits and then held to the int range: 2147483640 + 15 gives 2147483647 instead of
    // wrapping to a negative number.
    AreaOf<PetsAndBackpacksArea>(save).SetPlayerBackpackEarnSpace(Runtime::SaturateToInt32(
        static_cast<std::int64_t>(AreaOf<PetsAndBackpacksArea>(save).PlayerBackpackEarnSpace())
        + _amount));
    // Raised after both changes, so listeners that read the save see the new space.
    PlayerBag::Updated().Raise();
}

void PetProduct::Give(Engine::Transform* /*anchor*/, const std::string& /*placement*/,
                      bool /*inGameSpawn*/) {
    AreaOf<PetsAndBackpacksArea>(SaveToGiveTo()).UnlockPet(Id());
}

void MedalProduct::Give(Engine::Transform* /*anchor*/, const std::string& /*placement*/,
                        bool /*inGameSpawn*/) {
    AreaOf<LotteryAndMedalsArea>(SaveToGiveTo()).AddPendingMedal(Id(), _level);
}

void BlueprintProduct::Give(Engine::Transform* /*anchor*/, const std::string& /*placement*/,
                            bool /*inGameSpawn*/) {
    AreaOf<PurchasesArea>(SaveToGiveTo()).PurchaseBlueprintProduct(Id());
}

void OutfitProduct::Give(Engine::Transform* /*anchor*/, const std::string& /*placement*/,
                         bool /*inGameSpawn*/) {
    // The wardrobe grants to every character that has the item and tells its screens; without
    // one (a run with no game manager) the hero's record is the whole state.
    if (const std::shared_ptr<IWardrobeOutfits> outfits = EquipmentServices::Current().Wardrobe()) {
        // This path does not ask for a save, so it does not throw for the lack of one.
        outfits->PurchaseItem(Id());
        return;
    }
    WardrobeData& wardrobe = AreaOf<PetsAndBackpacksArea>(SaveToGiveTo()).GetWardrobeData();
    CharacterOutfitData* hero = wardrobe.GetCharacterOutfitData(WardrobeCharacterType::Hero);
    if (hero == nullptr) {
        // The plain pointer is taken before the move empties `created`; from then on the record
        // lives through the wardrobe's share of it.
        auto created = std::make_shared<CharacterOutfitData>();
        hero = created.get();
        wardrobe.AddCharacterOutfitData(WardrobeCharacterType::Hero, std::move(created));
    }
    // An outfit already owned is neither added nor marked new again.
    if (!hero->IsItemPurchased(Id())) {
        hero->AddPurchaseItem(Id());
        hero->AddNewItem(Id());
    }
}

void BattlePassPremiumProduct::Give(Engine::Transform* /*anchor*/, const std::string& /*placement*/,
                                    bool /*inGameSpawn*/) {
    // The type is read as flags, so one product may open both tracks. The two throws, for a type
    // without a track and for a season absent from the save, come before the first change, so a
    // failed check leaves the season as it was.
    const auto type = static_cast<GameEventPremiumType>(_premiumType);
    const bool premium = Runtime::HasFlag(type, GameEventPremiumType::Premium);
    const bool superPremium = Runtime::HasFlag(type, GameEventPremiumType::MegaPremium)
                              || Runtime::HasFlag(type, GameEventPremiumType::SuperPremium);
    if (!premium && !superPremium) {
        throw Runtime::ArgumentException("The season pass premium type "
                                         + std::to_string(_premiumType) + " names no track.");
    }
    BattlePassSeason* season = nullptr;
    // Without a save the season stays null, which ends in the same exception as an unknown season.
    if (const std::shared_ptr<PassSeasonsArea> seasons = CurrentSaveArea<PassSeasonsArea>()) {
        const auto found = seasons->BattlePassSeasons().find(Id());
        if (found != seasons->BattlePassSeasons().end()) {
            season = found->second.get();
        }
    }
    if (season == nullptr) {
        throw Runtime::InvalidOperationException("The season pass season '" + Id()
                                                 + "' is not in the save.");
    }
    // The first pass with this id supplies the store ids. A missing pass does not stop the grant;
    // the purchase is then recorded with an empty store id.
    const GameSettings::BattlePassSet* pass = nullptr;
    for (const GameSettings::BattlePassSet& set : GameSettings::Get().BattlePasses()) {
        if (set.PassID() == Id()) {
            pass = &set;
            break;
        }
    }
    if (premium) {
        season->PremiumPurchased(Id(), pass != nullptr ? pass->PassPremiumIapID() : "");
    }
    if (superPremium) {
        season->SuperPremiumPurchased(Id(), pass != nullptr ? pass->PassSuperPremiumIapID() : "");
    }
}

// Throws without touching the save and names the kind, so the caller learns that nothing was
// given.
void UnsupportedProduct::Give(Engine::Transform* /*anchor*/, const std::string& /*placement*/,
                              bool /*inGameSpawn*/) {
    throw Runtime::NotSupportedException(std::string(_kindName)
                                         + " cannot be given: the game keeps no record of it.");
}

}  // namespace Game
