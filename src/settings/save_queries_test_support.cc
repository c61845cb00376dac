/*
 * Answers the save queries from plain containers and fields that a test fills. Constructing a fake
 * passes its address to SetCurrent and destroying it passes null, so a fake has to be alive while
 * the code under test asks. Lookups fall back to a fixed answer when there is no entry: false, no
 * value, zero or the minimum time. FakeMonumentSave also takes changes: they go to its own levels,
 * to the amounts of the FakeResourceAmounts it was given, and to a text log that keeps their
 * order.
 */
#include "settings/save_queries_test_support.h"

#include "platform/runtime/enum_traits.h"

namespace Game::Testing {

FakeMissionProgress::FakeMissionProgress() {
    SetCurrent(this);
}

FakeMissionProgress::~FakeMissionProgress() {
    // Passes null and not a fake that was current earlier, so keep to one live fake of a type at a
    // time.
    SetCurrent(nullptr);
}

bool FakeMissionProgress::IsMissionCompleted(std::string_view missionId) const {
    // The set is ordered by std::string alone and cannot be searched with a view, hence the copy.
    // The match is exact, including case.
    return completed.contains(std::string(missionId));
}

FakePurchaseHistory::FakePurchaseHistory() {
    SetCurrent(this);
}

FakePurchaseHistory::~FakePurchaseHistory() {
    SetCurrent(nullptr);
}

bool FakePurchaseHistory::HasSuccessfulIAP(std::string_view productId) const {
    return purchased.contains(std::string(productId));
}

FakeEquipmentShopOffers::FakeEquipmentShopOffers() {
    SetCurrent(this);
}

FakeEquipmentShopOffers::~FakeEquipmentShopOffers() {
    SetCurrent(nullptr);
}

std::optional<std::string>
FakeEquipmentShopOffers::GetLastOfferedShopItem(EquipmentItemType kind) const {
    auto found = last.find(kind);
    // The value is wrapped explicitly because std::nullopt and a std::string have no common type
    // for the conditional operator.
    return found == last.end() ? std::nullopt : std::optional<std::string>(found->second);
}

void FakeEquipmentShopOffers::SetLastOfferedShopItem(EquipmentItemType kind,
                                                     std::string_view item) {
    // An empty or blank item is dropped and the earlier one stays: after "sword", setting " \t"
    // still leaves "sword". An accepted item is stored untrimmed.
    if (item.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        last[kind] = std::string(item);
    }
}

bool FakeEquipmentShopOffers::IsRandomOfferedShopItem(EquipmentItemType kind) {
    // operator[] adds a false entry for a kind that was never set, so asking can grow the map.
    return random[kind];
}

void FakeEquipmentShopOffers::SetRandomOfferedShopItem(EquipmentItemType kind, bool isRandom) {
    random[kind] = isRandom;
}

FakeHeroState::FakeHeroState() {
    SetCurrent(this);
}

FakeHeroState::~FakeHeroState() {
    SetCurrent(nullptr);
}

bool FakeHeroState::IsHoldingAnimal() const {
    return holdingAnimal;
}

FakeIslandProgress::FakeIslandProgress() {
    SetCurrent(this);
}

FakeIslandProgress::~FakeIslandProgress() {
    SetCurrent(nullptr);
}

bool FakeIslandProgress::WasIslandCompleted(std::string_view levelName) const {
    return completed.contains(std::string(levelName));
}

bool FakeIslandProgress::RedPortalStoneWasFound() const {
    return redPortalStone;
}

bool FakeIslandProgress::IsConditionalEmblemUnlocked(HavenloftEmblemType emblem,
                                                     HavenloftSettingsDataType dataType) const {
    // For a data type other than Island the answer is false, even when the emblem is in the set.
    return dataType == HavenloftSettingsDataType::Island && unlockedEmblems.contains(emblem);
}

FakeKnownResources::FakeKnownResources() {
    SetCurrent(this);
}

FakeKnownResources::~FakeKnownResources() {
    SetCurrent(nullptr);
}

bool FakeKnownResources::IsResourceKnown(ResourceType type) const {
    return known.contains(type);
}

std::vector<ResourceType> FakeKnownResources::GetKnownResources() const {
    // An empty `order` means "not given" and falls back to the set, so the result is empty only
    // when both are. With known {A, B}, an order of {B, A} gives B, A; without it the set gives A,
    // B.
    return order.empty() ? std::vector<ResourceType>(known.begin(), known.end()) : order;
}

FakeEnemyLevel::FakeEnemyLevel() {
    SetCurrent(this);
}

FakeEnemyLevel::~FakeEnemyLevel() {
    SetCurrent(nullptr);
}

int FakeEnemyLevel::EnemyLevelIndex() const {
    return enemyLevelIndex;
}

FakeProductionProgress::FakeProductionProgress() {
    SetCurrent(this);
}

FakeProductionProgress::~FakeProductionProgress() {
    SetCurrent(nullptr);
}

bool FakeProductionProgress::IsUpgradeUnlocked(UpgradeType upgrade) const {
    // Counted before the lookup, so a question answered with false counts too.
    ++asked;
    return unlocked.contains(upgrade);
}

int FakeProductionProgress::SpecialMineDataVersion() const {
    return specialMineDataVersion;
}

FakeSphereDraws::FakeSphereDraws() {
    SetCurrent(this);
}

FakeSphereDraws::~FakeSphereDraws() {
    SetCurrent(nullptr);
}

std::optional<ResourceType> FakeSphereDraws::TryGetNextSphereDrop() {
    if (drops.empty()) {
        return std::nullopt;
    }
    // Copied out before pop_front, which destroys the front element. Drops {A, B} give A, then B,
    // then no value.
    ResourceType next = drops.front();
    drops.pop_front();
    return next;
}

FakeBonusLootState::FakeBonusLootState() {
    SetCurrent(this);
}

FakeBonusLootState::~FakeBonusLootState() {
    SetCurrent(nullptr);
}

bool FakeBonusLootState::IsBonusLootCollected() const {
    return collected;
}

void FakeBonusLootState::SetIsBonusLootCollected(bool value) {
    collected = value;
}

FakeResourceAmounts::FakeResourceAmounts() {
    SetCurrent(this);
}

FakeResourceAmounts::~FakeResourceAmounts() {
    SetCurrent(nullptr);
}

int FakeResourceAmounts::GetResource(std::string_view storageID, ResourceType type) const {
    // Uses find so that asking about an unknown pair reads as 0 without adding an entry, which the
    // const method could not do anyway.
    auto found = amounts.find({std::string(storageID), type});
    return found == amounts.end() ? 0 : found->second;
}

FakeMonumentSave::FakeMonumentSave(FakeResourceAmounts& stock) : _stock(stock) {
    SetCurrent(this);
}

FakeMonumentSave::~FakeMonumentSave() {
    SetCurrent(nullptr);
}

int FakeMonumentSave::GetUpgradeLevel(std::string_view monumentId) const {
    auto found = levels.find(std::string(monumentId));
    return found == levels.end() ? 0 : found->second;
}

Runtime::DateTime FakeMonumentSave::GetMonumentLastUpgradeTime(std::string_view monumentId) const {
    return TimeOf(lastUpgrade, monumentId);
}

Runtime::DateTime
FakeMonumentSave::GetMonumentUpgradeStartAvailableTime(std::string_view monumentId) const {
    return TimeOf(available, monumentId);
}

std::vector<Runtime::DateTime> FakeMonumentSave::MonumentLastUpgradeTimes() const {
    // Holds only monuments that have an entry, in the order of their ids; one without a time is
    // left out, not reported as the minimum time.
    std::vector<Runtime::DateTime> times;
    for (const auto& [id, time] : lastUpgrade) {
        times.push_back(time);
    }
    return times;
}

Runtime::DateTime FakeMonumentSave::UtcNow() const {
    return Runtime::DateTime::UtcNow();
}

void FakeMonumentSave::RemoveResource(std::string_view storage, ResourceType type, int count,
                                      std::string_view placement) {
    // A missing entry starts at 0 and nothing clamps the result: removing 3 from 10 leaves 7,
    // removing 3 from an unstocked pair leaves -3. The recorded line names count, resource and
    // placement, but not the storage.
    _stock.amounts[{std::string(storage), type}] -= count;
    calls.push_back("remove " + std::to_string(count) + " " + Runtime::EnumName(type) + " "
                    + std::string(placement));
}

void FakeMonumentSave::AddUsedFossil(ResourceType fossil) {
    // Leaves a line in the log and changes no other state, as do the blueprint, time and boost
    // calls.
    calls.push_back("used " + Runtime::EnumName(fossil));
}

void FakeMonumentSave::PurchaseBlueprintProduct(std::string_view productId) {
    calls.push_back("blueprint " + std::string(productId));
}

void FakeMonumentSave::TrackMonumentsUpgradeTime(std::string_view monumentId) {
    calls.push_back("time " + std::string(monumentId));
}

void FakeMonumentSave::Upgrade(std::string_view monumentId) {
    // A monument without an entry counts as level 0, so its first upgrade makes it 1. Neither time
    // map is touched; a test that needs a new upgrade time sets it itself.
    ++levels[std::string(monumentId)];
    calls.push_back("upgrade " + std::string(monumentId));
}

void FakeMonumentSave::IncrementProductBoost(std::string_view productId) {
    calls.push_back("boost " + std::string(productId));
}

Runtime::DateTime FakeMonumentSave::TimeOf(const std::map<std::string, Runtime::DateTime>& times,
                                           std::string_view id) {
    auto found = times.find(std::string(id));
    // The minimum time stands for "no entry", so an unset monument looks upgraded, or available,
    // since the earliest possible moment.
    return found == times.end() ? Runtime::DateTime::MinValue() : found->second;
}

FakeFarmPassSeasons::FakeFarmPassSeasons() {
    SetCurrent(this);
}

FakeFarmPassSeasons::~FakeFarmPassSeasons() {
    SetCurrent(nullptr);
}

std::optional<int> FakeFarmPassSeasons::StartedSeasonVersion(std::string_view passId) const {
    auto found = started.find(std::string(passId));
    // No value means the season was not started, which differs from a started season whose version
    // is 0.
    return found == started.end() ? std::nullopt : std::optional<int>(found->second);
}

FakeUnlimitedReceiverOrders::FakeUnlimitedReceiverOrders() {
    SetCurrent(this);
}

FakeUnlimitedReceiverOrders::~FakeUnlimitedReceiverOrders() {
    SetCurrent(nullptr);
}

std::optional<std::vector<ResourceSet>>
FakeUnlimitedReceiverOrders::GetOpenOrder(std::string_view receiverId) const {
    auto found = orders.find(std::string(receiverId));
    // The caller gets a copy of the order, so changing it does not alter the stored one. An order
    // stored as an empty vector still counts as open; only a missing entry gives no value.
    return found == orders.end() ? std::nullopt
                                 : std::optional<std::vector<ResourceSet>>(found->second);
}

void FakeUnlimitedReceiverOrders::SetOpenOrder(std::string_view receiverId,
                                               std::vector<ResourceSet> order) {
    // Replaces an earlier order of the same receiver. Closing an order takes an erase on `orders`,
    // since an empty vector would leave it open.
    orders[std::string(receiverId)] = std::move(order);
}

}  // namespace Game::Testing
