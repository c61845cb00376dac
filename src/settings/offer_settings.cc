/*
 * Answers questions about offers from the stored settings: whether one is disabled, how likely a
 * drop is, what a chest holds and how much a resource offer gives. Lookups scan short lists and
 * mostly take the first match, so list order decides between duplicates; chest contents are
 * searched from the back instead. The GameSettings methods at the end add no logic of their own:
 * they fetch the section that holds the data and pass the call on.
 */
#include "settings/offer_settings.h"

#include <algorithm>
#include <limits>

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

using Offers = GameSettings::OfferSettings;

bool Offers::IsStaticOfferDisabled(UpgradeType upgradeType) const {
    return _disableStaticOffers || ListContains(_disableStaticOfferTypes, upgradeType);
}

int Offers::GetOfferDropChance(OfferResourceType offerType) const {
    // The first entry of a kind wins, so a later duplicate has no effect. A kind that is not
    // listed yields 0, whereas a listed entry without a stored chance yields the member default of
    // 5.
    const OfferDropChance* entry = FirstMatch(_offerDropChances, [offerType](const auto& chance) {
        return chance.OfferType() == offerType;
    });
    return entry == nullptr ? 0 : entry->Chance();
}

GameSettings::ChestResourceSet Offers::GetChestResourceSet(int step) const {
    // The reverse scan stops at the last entry that qualifies, not at the largest step, so the
    // list has to be in ascending step order. With steps 0, 5, 10 and step 7 it picks 5; with 10,
    // 5, 0 it picks 0.
    auto found = std::find_if(_chestResourceSets.rbegin(), _chestResourceSets.rend(),
                              [step](const auto& chest) { return chest.Step() <= step; });
    if (found == _chestResourceSets.rend()) {
        // Reached when the list is empty or each entry starts above the given step. This set is
        // built on the spot, which is why the method returns by value rather than by reference.
        return ChestResourceSet::Create(ResourceType::Money, _chestMoneyAmount, _chestMoneyXFactor);
    }
    return *found;
}

const GameSettings::OfferTraderVisulPreset*
GameSettings::OfferTraderVisulSettings::GetVisualPreset(std::string_view offerId) const {
    return FirstMatch(_tradersVisualPresets,
                      [offerId](const auto& preset) { return preset.Id() == offerId; });
}

// Amounts are cumulative. For {10, 20, 50}, level 1 gives 10 + 20 = 30, and level 4 gives 80 for
// the list plus 2 * 50 for the two levels past it, 180.
int GetResourceOfferAmount(const std::vector<int>& amounts, int level) {
    if (level < 0 || amounts.empty()) {
        return 0;
    }
    const int last = static_cast<int>(amounts.size()) - 1;
    // Summed in a wider type so that large amounts or levels do not overflow before the clamp
    // below.
    long long sum = 0;
    for (int i = 0; i <= std::min(level, last); ++i) {
        sum += amounts[static_cast<std::size_t>(i)];
    }
    if (level > last) {
        // The cast comes before the multiplication; otherwise the product would be computed as int
        // and could overflow.
        sum += static_cast<long long>(level - last) * amounts.back();
    }
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

const ResourceOfferConfig* ResourceOfferSettings::GetResourceOfferConfig(ResourceType type) const {
    return FirstMatch(_resourceOfferCongifs,
                      [type](const auto& config) { return config.Type() == type; });
}

const ResourcePackOfferConfig*
ResourceOfferSettings::GetResourcePackOfferConfig(ResourceType resourceType) const {
    return FirstMatch(_resourcePackOfferCongifs,
                      [resourceType](const auto& config) { return config.Type() == resourceType; });
}

// The two overloads read separate lists: a type switched off is not reported for an id, nor the
// reverse, so a caller that cares about both must ask both.
bool ResourceOfferSettings::IsResourcePackOfferDisabled(std::string_view id) const {
    return ListContains(_resourcePackOfferDisabled, id);
}

bool ResourceOfferSettings::IsResourcePackOfferDisabled(ResourceType resourceType) const {
    return ListContains(_resourcePackOfferDisalbleTypes, resourceType);
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::OfferSettings)
RUNTIME_RECORD_CONVERSIONS(ResourceOfferSettings)

// The flattening forwarders of GameSettings.

const Offers& GameSettings::GetOfferSettings() const {
    // The offer forwarders below reach their data through this one accessor.
    return Section(_offerSettings, "_offerSettings");
}

bool GameSettings::ToolBoostEnabled() const {
    return GetOfferSettings().ToolBoostEnabled();
}

float GameSettings::OfferTime() const {
    return GetOfferSettings().OfferTime();
}

float GameSettings::BoostTime() const {
    return GetOfferSettings().BoostTime();
}

float GameSettings::BoostCooldownTime() const {
    return GetOfferSettings().BoostCooldownTime();
}

float GameSettings::ChestCooldownTime() const {
    return GetOfferSettings().ChestCooldownTime();
}

int GameSettings::ChestMoneyXPeriod() const {
    return GetOfferSettings().ChestMoneyXPeriod();
}

float GameSettings::ResourceDownScale() const {
    return GetOfferSettings().ResourceDownScale();
}

const std::string& GameSettings::OffersAfterMission() const {
    return GetOfferSettings().OffersAfterMission();
}

bool GameSettings::SaveActiveOfferTime() const {
    return GetOfferSettings().SaveActiveOfferTime();
}

bool GameSettings::SaveBoostActivityTime() const {
    return GetOfferSettings().SaveBoostActivityTime();
}

bool GameSettings::SaveBoostCooldownTime() const {
    return GetOfferSettings().SaveBoostCooldownTime();
}

bool GameSettings::IsStaticOfferDisabled(UpgradeType upgradeType) const {
    return GetOfferSettings().IsStaticOfferDisabled(upgradeType);
}

int GameSettings::GetOfferDropChance(OfferResourceType offerType) const {
    return GetOfferSettings().GetOfferDropChance(offerType);
}

GameSettings::ChestResourceSet GameSettings::GetChestResourceSet(int step) const {
    return GetOfferSettings().GetChestResourceSet(step);
}

const GameSettings::OfferTraderVisulPreset*
GameSettings::GetTraderVisualPreset(std::string_view offerId) const {
    return Section(_offerVisualSettings, "_offerVisualSettings").GetVisualPreset(offerId);
}

// Hands out the section's own list for changing. Adding or removing elements can invalidate
// pointers obtained earlier from GetResourcePackOfferConfig.
std::vector<ResourcePackOfferConfig>& GameSettings::EditResourcePackOfferCongifs() {
    return Section(_resourceOfferSettings, "_resourceOfferSettings").EditResourcePackOfferCongifs();
}

RUNTIME_ENUM_MEMBERS(OfferResourceType, (None, Runtime::kEnumIgnored), Tool, Gold, Chest,
                     HomeProductChest, AnimalForm)

}  // namespace Game
