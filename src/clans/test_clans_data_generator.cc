/*
 * Builds random clans and players from the given pools. Scalar ranges and pool picks go through
 * Draw, and picks from a pool also go through RandomOrNone, which turns an empty pool into no
 * value instead of a bad index. GetRandomClanUser adds a membership state to GetRandomUser, which
 * in turn packs a flag and a random profile into an ordinary user record. Ids are new on every
 * call, so two calls with equal arguments give different records.
 */
#include "clans/test_clans_data_generator.h"

#include <cstdio>
#include <utility>

#include "backend/publisher/group_models.h"
#include "clans/clan.h"
#include "extensions/core/tarn_random.h"
#include "platform/engine/random.h"
#include "platform/runtime/guid.h"
#include "resources/equipment_item.h"
#include "save/flag_data_container.h"

namespace Game::Clans {

namespace TestClansDraws {

// The index in three digits at least: 7 gives "007".
std::string ThreeDigits(int index) {
    // Three is a minimum width: 1234 stays "1234". Sixteen characters hold any 32-bit int with its
    // sign and terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%03d", index);
    return text;
}

template <class T>
std::optional<T> RandomOrNone(const std::vector<T>& values) {
    // Must come first, as an empty pool would otherwise ask for an index between 0 and -1.
    if (values.empty())
        return std::nullopt;
    return values[static_cast<std::size_t>(
        TestClansDataGenerator::Draw(0, static_cast<int>(values.size()) - 1))];
}

}  // namespace TestClansDraws

using TestClansDraws::RandomOrNone;
using TestClansDraws::ThreeDigits;

int TestClansDataGenerator::Draw(int from, int to) {
    // The engine's integer range leaves out its upper end, so one is added: Draw(1, 49) asks for
    // Range(1, 50) and can give 49.
    return Engine::Random::Range(from, to + 1);
}

std::optional<std::string> TestClansDataGenerator::GetRandomLanguage(const TestClansPools& pools) {
    std::vector<std::string> languages;
    // "ww" is removed before drawing, so the remaining languages keep equal chances. A pool
    // holding only "ww" gives none.
    for (const std::string& language : pools.Languages)
        if (language != "ww")
            languages.push_back(language);
    return RandomOrNone(languages);
}

std::shared_ptr<Clan> TestClansDataGenerator::GetRandomClan(const TestClansPools& pools, int index,
                                                            std::optional<std::string> name,
                                                            std::optional<bool> isFull,
                                                            std::optional<int> requiredLevel,
                                                            std::optional<std::string> language,
                                                            std::optional<bool> isOpen) {
    const int max = pools.MaxPeopleInClan;
    Nakama::GroupModel group;
    // With a maximum of 50, a full clan has 50 people, one asked not to be full has 1 to 48, and
    // one left open has 1 to 49. A full clan therefore appears only on request.
    group.EdgeCount = isFull ? (*isFull ? max : Draw(1, max - 2)) : Draw(1, max - 1);
    group.MaxCount = max;
    group.Id = Runtime::Guid::NewGuid().ToString();
    // Index 7 without a given name becomes "Awesome Clan 007".
    group.Name = name.value_or(kDefaultClanName) + " " + ThreeDigits(index);
    group.Description = "Clan " + ThreeDigits(index) + " Description";
    group.AvatarUrl = GetRandomFlag();
    // A given language is used as it is, even "ww"; the filter applies only to drawn ones.
    group.LangTag = language ? *language : GetRandomLanguage(pools).value_or("");
    // The coin is flipped even when `isOpen` is given, because the argument is evaluated first;
    // its result is then ignored.
    group.Open = isOpen.value_or(Tarn::Random::FlipCoin());
    // Stays without a value when no level is given and the pool of levels is empty.
    group.Filters.Filter1 = requiredLevel ? requiredLevel : RandomOrNone(pools.ClanLevels);
    return std::make_shared<Clan>(group);
}

std::string TestClansDataGenerator::GetRandomFlag() {
    return FlagDataContainer::GetRandomClanFlag().ToString();
}

UserMetadata TestClansDataGenerator::GetRandomPlayerMetadata(const TestClansPools& pools) {
    UserMetadata metadata = UserMetadata::Default();
    // Without outfit sets the default wardrobe stays. Otherwise it is replaced by at most one item
    // per set, and sets with nothing to offer are skipped.
    if (!pools.OutfitSets.empty()) {
        std::vector<std::string> outfit;
        for (const std::vector<std::string>& set : pools.OutfitSets)
            if (auto item = RandomOrNone(set); item && !item->empty())
                outfit.push_back(std::move(*item));
        metadata.Wardrobe = std::move(outfit);
    }
    metadata.SetLevel(Draw(kMinLevel, kMaxLevel));
    std::vector<EquippedItemData> equipment;
    // Each slot gets an entry, with an empty id if its pool is empty, so positions keep matching
    // the slot order of the pools.
    for (const std::vector<std::string>& slot : pools.Equipment)
        equipment.push_back(
            {RandomOrNone(slot).value_or(""), Draw(1, 49),
             static_cast<ItemRarity>(Draw(0, static_cast<int>(EquipmentItem::TopTierRarity)))});
    metadata.Equipment = std::move(equipment);
    metadata.Backpack = RandomOrNone(pools.Backpacks);
    metadata.SetHealthValue(Draw(1, 999));
    metadata.SetAttackValue(Draw(1, 999));
    metadata.HelpRequestsResponded = Draw(0, 99);
    metadata.MedalsData = std::vector<std::string>{};
    return metadata;
}

Nakama::ApiUser TestClansDataGenerator::GetRandomUser(const TestClansPools& pools) {
    // Drawn once, so the username and display name agree; an empty pool gives an empty name.
    const std::string nickname = RandomOrNone(pools.Nicknames).value_or("");
    Nakama::ApiUser user;
    user.id = Runtime::Guid::NewGuid().ToString();
    user.username = nickname;
    user.displayName = nickname;
    // In the form a member's avatar URL carries, so that the member rows read the flag.
    UserFlagData flag;
    flag.FlagDataString = GetRandomFlag();
    user.avatarUrl = flag.ToString();
    // The user record carries the profile as text, so it is serialized here.
    user.metadata = GetRandomPlayerMetadata(pools).ToString();
    user.location = GetRandomLanguage(pools).value_or("");
    return user;
}

Nakama::ApiGroupUser TestClansDataGenerator::GetRandomClanUser(const TestClansPools& pools,
                                                               bool isRequest) {
    // A request has a fixed state; otherwise the draw stops at 2, so a clanmate never turns into a
    // join request (3) by chance.
    return {GetRandomUser(pools), isRequest ? static_cast<int>(Nakama::GroupUserState::JoinRequest)
                                            : GetRandomUserState()};
}

int TestClansDataGenerator::GetRandomUserState() {
    return Draw(0, 2);
}

}  // namespace Game::Clans
