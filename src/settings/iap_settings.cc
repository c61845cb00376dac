/*
 * Answers store questions from configured lists: which products and offers have a special role,
 * what a mission or resource shows, and which timing, icon or color applies. The section's lookups
 * take the first matching entry and have a stated result for no match, such as null, 0, a default
 * color or the offer id itself. CollectDataProblems() reports up front the data gap that the
 * limited bundle lookup would otherwise meet at run time. The GameSettings methods at the end
 * forward to the section, and the no-ads ones go one step further, through its no-ads settings.
 */
#include "settings/iap_settings.h"

#include <algorithm>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

float IAPSettings::GetIAPResourceOfferCooldown(IAPStoreBundleType type) const {
    const IAPStoreBundleTime* entry =
        FirstMatch(_iapResourceOfferCooldown,
                   [type](const auto& cooldown) { return cooldown.Type() == type; });
    // A type without an entry has a cooldown of 0, which a caller cannot tell apart from an entry
    // whose time is 0.
    return entry == nullptr ? 0 : entry->Time();
}

bool IAPSettings::IsProductRemoveAds(std::string_view productID) const {
    return ListContains(_removeAdsProductIds, productID);
}

bool IAPSettings::IsProductExtendsBagCapacity(std::string_view productID) const {
    return ListContains(_bagExtendCapacityProductIds, productID);
}

// Blocked offers and offers disabled in the screen, queried next, are separate lists. An id can be
// in one and not in the other, so one answer does not imply the other.
bool IAPSettings::IsResourceOfferBlocked(std::string_view offerID) const {
    return ListContains(_blockedResourceOfferIds, offerID);
}

bool IAPSettings::IsOfferDisabledInScreen(std::string_view offerID) const {
    return ListContains(_iapOfferDisabledInScreen, offerID);
}

// Checks bundle types, where the offer query above checks ids; the two kinds of block are
// configured independently.
bool IAPSettings::IsResourcebundleBlocked(IAPStoreBundleType bundleType) const {
    return ListContains(_blockedResourceBundleIds, bundleType);
}

bool IAPSettings::IsStorePackDisabledInScreen(IAPStoreBundleType bundleType) const {
    return ListContains(_iapStorePackDisabledInScreen, bundleType);
}

const GameSettings::StoreIAPResourceVisualConfig*
IAPSettings::GetStoreResourceVisualConfig(ResourceType resourceType) const {
    // Null means that the resource has no configured visuals, so the caller has to test the result
    // before reading it.
    return FirstMatch(_iAPResourceVisualConfigs, [resourceType](const auto& config) {
        return config.ResourceType() == resourceType;
    });
}

// Searches a different list from the mission lookup that follows, so a mission can have an entry
// in both, in one or in neither.
const GameSettings::BundleOfferConfig*
IAPSettings::GetBundleOfferConfigForMission(std::string_view missionID) const {
    return FirstMatch(_bundleOfferConfigs,
                      [missionID](const auto& config) { return config.MissionID() == missionID; });
}

const IapOfferConfig* IAPSettings::GetIapOfferConfigForMission(std::string_view missionID) const {
    return FirstMatch(_iapOfferConfigs,
                      [missionID](const auto& config) { return config.MissionID() == missionID; });
}

// Picks the timing for the next showing by how often the bundle was shown. With two timings,
// counts 0 and 1 give the first and second; count 2 gives the second again if the bundle is
// infinite, and null if it is not.
const IAPStoreLimitedBundleTime*
IAPSettings::GetIAPStoreLimitedBundleTime(IAPStoreBundleType type, int bundleShowsTime) const {
    const IAPStoreLimitedBundleConfig* config = FirstMatch(
        _iapStoreLimitedBundleConfigs, [type](const auto& entry) { return entry.Type() == type; });
    if (config == nullptr) {
        return nullptr;
    }
    const std::vector<IAPStoreLimitedBundleTime>& times = config->BundleTimes();
    // A negative count is treated as 0. Without the clamp the unsigned cast would make it a huge
    // index and skip the first timing.
    const auto shown = static_cast<std::size_t>(std::max(bundleShowsTime, 0));
    if (shown < times.size()) {
        return &times[shown];
    }
    // The timings are used up, and a finite bundle has no further showing.
    if (!config->IsInfiniteBundle()) {
        return nullptr;
    }
    // Keeps back() below from being called on an empty list, which is undefined behavior. This
    // point is reached only for an infinite bundle, since a finite one has already returned.
    if (times.empty()) {
        Runtime::Console::LogWarning("IAPSettings: the infinite bundle " + Runtime::EnumName(type)
                                     + " has no _bundleTimes.");
        return nullptr;
    }
    // The last timing repeats from here on. The pointer refers to the configuration's own list, so
    // it must not outlive the section's data.
    return &times.back();
}

const std::string* IAPSettings::GetStoreIdOverrideSuffix(std::string_view baseIdSuffix) const {
    const IAPStoreIdOverride* entry =
        FirstMatch(_iapStoreIdOverrides, [baseIdSuffix](const auto& override) {
            return override.BaseIdSuffix() == baseIdSuffix;
        });
    // Null says that there is no override, while a pointer to an empty string says that the
    // override is itself empty. Test the pointer, not the text.
    return entry == nullptr ? nullptr : &entry->OverrideIdSuffix();
}

bool IAPSettings::TryGetResourceSpecialOfferColor(std::string_view offerId,
                                                  ResourceSpecialOfferColor& color) const {
    const ResourceSpecialOfferVisualConfig* config =
        FirstMatch(_resourceSpecialOfferVisualConfigs,
                   [offerId](const auto& entry) { return entry.OfferId() == offerId; });
    // The output is written in both cases, so a color the caller had set beforehand is lost even
    // when the function returns false. An offer without an entry gets Blue.
    color = config == nullptr ? ResourceSpecialOfferColor::Blue : config->Color();
    return config != nullptr;
}

// Chooses an icon by the offer and by which resources its rewards contain. The order of the
// rewards does not matter: an entry listing A and B also fits rewards B and A.
std::string IAPSettings::GetIcon(std::string_view offerId,
                                 const std::vector<StoreScreenRewardSettings>& rewards) const {
    std::vector<ResourceType> resources;
    for (const StoreScreenRewardSettings& reward : rewards) {
        // Other kinds of reward are skipped and do not count towards the size compared below.
        if (reward.RewardType == RewardType::Resource) {
            resources.push_back(reward.ResourceType);
        }
    }
    const AlternativeIconSet* set =
        FirstMatch(_alternativeIconSet, [offerId, &resources](const AlternativeIconSet& entry) {
            // The sizes must agree, or an entry for A alone would also match rewards A and B. An
            // entry without resource types fits an offer without resource rewards, because all_of
            // is true for an empty range.
            return entry.offerId == offerId && entry.resourceTypes.size() == resources.size()
                   && std::all_of(
                       entry.resourceTypes.begin(), entry.resourceTypes.end(),
                       [&resources](ResourceType type) { return ListContains(resources, type); });
        });
    // Without a matching set the offer id doubles as the icon id. The result is a new string, so
    // it does not depend on the caller's view.
    return set == nullptr ? std::string(offerId) : set->iconId;
}

// Appends to the list it is given and does not clear it, so several sections can report into one
// list.
void IAPSettings::CollectDataProblems(std::vector<std::string>& problems) const {
    for (const IAPStoreLimitedBundleConfig& config : _iapStoreLimitedBundleConfigs) {
        // The same condition under which GetIAPStoreLimitedBundleTime() warns and returns null.
        // Here it is found for all configured bundles at once, without waiting for one to be
        // shown.
        if (config.IsInfiniteBundle() && config.BundleTimes().empty()) {
            problems.push_back("IAPSettings: the infinite bundle "
                               + Runtime::EnumName(config.Type()) + " has no _bundleTimes");
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(IAPSettings)

// The flattening forwarders of GameSettings.

bool GameSettings::IapStoreAvailable() const {
    return IAPSettings().IapStoreAvailable();
}

const IAPStoreSettings& GameSettings::IAPStoreSettings() const {
    // The section's getter has a Get prefix that this forwarder lacks.
    return IAPSettings().GetIAPStoreSettings();
}

// The no-ads forwarders near the end of the file call this one first, so they depend on it as well
// as on the section.
const Sunmeadow::NoAdsSettings& GameSettings::NoAdsSettings() const {
    return IAPSettings().NoAdsSettings();
}

const std::vector<ResourceType>& GameSettings::ShopResourceOrder() const {
    return IAPSettings().ShopResourceOrder();
}

const std::vector<IAPStoreBundleType>& GameSettings::IapStorePackOneUseForced() const {
    return IAPSettings().IapStorePackOneUseForced();
}

const std::vector<std::string>& GameSettings::RemoveAdsProductIds() const {
    return IAPSettings().RemoveAdsProductIds();
}

int GameSettings::BagExtendCapacityValue() const {
    return IAPSettings().BagExtendCapacityValue();
}

const std::vector<GameSettings::BundleOfferConfig>& GameSettings::BundleOfferConfigs() const {
    return IAPSettings().BundleOfferConfigs();
}

const std::string& GameSettings::DefaultOffer() const {
    return IAPSettings().DefaultOffer();
}

bool GameSettings::AutoShowTicketsStore() const {
    return IAPSettings().AutoShowTicketsStore();
}

float GameSettings::AutoShowTicketsStoreDelay() const {
    return IAPSettings().AutoShowTicketsStoreDelay();
}

bool GameSettings::ShowStarterPackInStoreImmediately() const {
    return IAPSettings().ShowStarterPackInStoreImmediately();
}

int GameSettings::BundleOfferScreentType() const {
    return IAPSettings().BundleOfferScreentType();
}

int GameSettings::SmallOfferScreentType() const {
    return IAPSettings().SmallOfferScreentType();
}

int GameSettings::FullscreenOfferStyle() const {
    return IAPSettings().FullscreenOfferStyle();
}

float GameSettings::TraderYOffset() const {
    return IAPSettings().TraderYOffset();
}

bool GameSettings::BagExtensionEveryPurchaseEnable() const {
    return IAPSettings().BagExtensionEveryPurchaseEnable();
}

bool GameSettings::ShopResourceOffersOutlineEnabled() const {
    return IAPSettings().ShopResourceOffersOutlineEnabled();
}

int GameSettings::ShopMoneyCountForRewardedVideo() const {
    return IAPSettings().ShopMoneyCountForRewardedVideo();
}

int GameSettings::ShopMoneyRewardedVideoCount() const {
    return IAPSettings().ShopMoneyRewardedVideoCount();
}

const std::string& GameSettings::AllDailySlotsAfterMission() const {
    return IAPSettings().AllDailySlotsAfterMission();
}

// The plain, 2 and 3 variants are forwarded one to one, here and for the ToMissionStart group.
// Keep the suffixes paired: a mix-up would still compile, as the return types are the same.
const std::string& GameSettings::GemsStoreBundleAfterMissionStart() const {
    return IAPSettings().GemsStoreBundleAfterMissionStart();
}

const std::string& GameSettings::GemsStoreBundleAfterMissionStart2() const {
    return IAPSettings().GemsStoreBundleAfterMissionStart2();
}

const std::string& GameSettings::GemsStoreBundleAfterMissionStart3() const {
    return IAPSettings().GemsStoreBundleAfterMissionStart3();
}

const std::string& GameSettings::GemsStoreBundleToMissionStart() const {
    return IAPSettings().GemsStoreBundleToMissionStart();
}

const std::string& GameSettings::GemsStoreBundleToMissionStart2() const {
    return IAPSettings().GemsStoreBundleToMissionStart2();
}

const std::string& GameSettings::GemsStoreBundleToMissionStart3() const {
    return IAPSettings().GemsStoreBundleToMissionStart3();
}

const std::string& GameSettings::RaidStoreBundleAfterMissionStart() const {
    return IAPSettings().RaidStoreBundleAfterMissionStart();
}

const IAPStarterPackSettings& GameSettings::StarterPackSettings() const {
    return IAPSettings().StarterPackSettings();
}

float GameSettings::GetIAPResourceOfferCooldown(IAPStoreBundleType type) const {
    // A result of 0 also stands for a type that has no configured cooldown.
    return IAPSettings().GetIAPResourceOfferCooldown(type);
}

bool GameSettings::IsProductRemoveAds(std::string_view productID) const {
    return IAPSettings().IsProductRemoveAds(productID);
}

bool GameSettings::IsProductExtendsBagCapacity(std::string_view productID) const {
    return IAPSettings().IsProductExtendsBagCapacity(productID);
}

const GameSettings::StoreIAPResourceVisualConfig*
GameSettings::GetStoreResourceVisualConfig(ResourceType resourceType) const {
    return IAPSettings().GetStoreResourceVisualConfig(resourceType);
}

bool GameSettings::IsStorePackDisabledInScreen(IAPStoreBundleType bundleType) const {
    return IAPSettings().IsStorePackDisabledInScreen(bundleType);
}

const IAPStoreLimitedBundleTime*
GameSettings::GetIAPStoreLimitedBundleTime(IAPStoreBundleType type, int bundleShowsTime) const {
    // Passes the caller's show count on as it is; no count is kept here. Null covers both an
    // unknown type and a bundle with no timing left.
    return IAPSettings().GetIAPStoreLimitedBundleTime(type, bundleShowsTime);
}

bool GameSettings::TryGetResourceSpecialOfferColor(std::string_view offerId,
                                                   ResourceSpecialOfferColor& color) const {
    // The color is overwritten even when the result is false, as in the section's method.
    return IAPSettings().TryGetResourceSpecialOfferColor(offerId, color);
}

const GameSettings::BundleOfferConfig*
GameSettings::GetBundleOfferConfigForMission(std::string_view missionID) const {
    // Null when the mission has no bundle offer; the single-offer lookup next to it has to be
    // asked separately.
    return IAPSettings().GetBundleOfferConfigForMission(missionID);
}

const IapOfferConfig* GameSettings::GetIapOfferConfigForMission(std::string_view missionID) const {
    return IAPSettings().GetIapOfferConfigForMission(missionID);
}

bool GameSettings::IsNoAdsAvailable() const {
    return NoAdsSettings().IsNoAdsAvailable();
}

bool GameSettings::IsNoAdsHudFlareFxEnabled() const {
    return NoAdsSettings().IsNoAdsHudFlareFxEnabled();
}

bool GameSettings::StoreNoAdsAvailable() const {
    return NoAdsSettings().StoreNoAdsAvailable();
}

bool GameSettings::IsNoAdsAvailableWithActiveVip() const {
    return NoAdsSettings().IsNoAdsAvailableWithActiveVip();
}

bool GameSettings::IsNoAdsForceAfterRateApp() const {
    return NoAdsSettings().IsNoAdsForceAfterRateApp();
}

// Returns a delay as a number in spite of the Is prefix; the yes-or-no setting is the method
// above.
float GameSettings::IsNoAdsForceAfterRateAppDelay() const {
    return NoAdsSettings().IsNoAdsForceAfterRateAppDelay();
}

int GameSettings::NoAdsForceAfterInterstitialNumber() const {
    return NoAdsSettings().NoAdsForceAfterInterstitialNumber();
}

const std::string& GameSettings::GetDefaultNoAdsProductID() const {
    return NoAdsSettings().GetDefaultNoAdsProductID();
}

// Lists the text names of the colors and has to be kept in step with the enum. Blue must stay
// available, as it is the fallback for offers without a configured color.
RUNTIME_ENUM_MEMBERS(ResourceSpecialOfferColor, Blue, Green, Violet, Orange, Maroon, Purple, Jade,
                     Ming, LightPurple, DarkBlue, XMasGreen, Brown, PinkValentine, Easter, Sakura,
                     July4, BlackFriday, Xmas24)

}  // namespace Game
