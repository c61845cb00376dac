#pragma once

// What a store purchase grants, as a small tagged record kept with the order: its "Tag" names
// the kind and the other keys carry the kind's data. The screen that sells a product grants the
// goods itself; the record is for the paid orders the game never completed, which the purchase
// service's recovery gives at the next start.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/data_record.h"
#include "resources/resource_pairs.h"
#include "resources/rewards.h"
#include "save/free_paid_session_data.h"
#include "settings/iap_store_bundle_type.h"

namespace Game {

class IIapContent {
public:
    virtual ~IIapContent() = default;

    virtual std::string_view Tag() const = 0;

    // The purchase's name in the purchase report; none for the kinds named by their product id.
    virtual std::optional<std::string> AnalyticsTag() const { return std::nullopt; }

    virtual void Give(const std::string& placement) = 0;

    // The record's JSON form: "Tag" first, then the kind's keys.
    virtual nlohmann::ordered_json ToJson() const = 0;
};

// The kinds' shared form: the tag and the JSON of the kind's fields.
template <class Kind>
class IapContentKind : public IIapContent {
public:
    std::string_view Tag() const override { return Kind::DefaultTag; }

    nlohmann::ordered_json ToJson() const override;
};

class ResourcesIapContent final : public IapContentKind<ResourcesIapContent> {
public:
    static constexpr std::string_view DefaultTag = "resources";

    ResourcesIapContent() = default;

    explicit ResourcesIapContent(std::vector<ResourceIntPair> resources)
        : Resources(std::move(resources)) {}

    void Give(const std::string& placement) override;

    std::vector<ResourceIntPair> Resources;

    template <class Self = ResourcesIapContent>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Resources", &Self::Resources)};
    }
};

class RewardIapContent final : public IapContentKind<RewardIapContent> {
public:
    static constexpr std::string_view DefaultTag = "reward";

    RewardIapContent() = default;

    RewardIapContent(Rewards reward, std::string offerId)
        : Reward(std::move(reward))
        , OfferId(std::move(offerId)) {}

    std::optional<std::string> AnalyticsTag() const override { return OfferId; }

    void Give(const std::string& placement) override;

    Rewards Reward;
    std::string OfferId;

    template <class Self = RewardIapContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Reward", &Self::Reward), Field("OfferId", &Self::OfferId)};
    }
};

class RemoteOfferIapContent final : public IapContentKind<RemoteOfferIapContent> {
public:
    static constexpr std::string_view DefaultTag = "remote-offer";

    std::optional<std::string> AnalyticsTag() const override { return OfferName; }

    // The bundle, then the purchase report; the offers service that consumes server offers is
    // not part of this game yet, so the consume and sync steps have nothing to call.
    void Give(const std::string& placement) override;

    std::string OfferName;
    std::string OfferId;
    std::string ProductId;
    std::string TrackingPayload;
    Rewards Reward;

    template <class Self = RemoteOfferIapContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("OfferName", &Self::OfferName), Field("OfferId", &Self::OfferId),
                          Field("ProductId", &Self::ProductId),
                          Field("TrackingPayload", &Self::TrackingPayload),
                          Field("Reward", &Self::Reward)};
    }
};

class StarterPackIapContent final : public IapContentKind<StarterPackIapContent> {
public:
    static constexpr std::string_view DefaultTag = "starter-pack";

    void Give(const std::string& placement) override;

    Rewards Reward;

    template <class Self = StarterPackIapContent>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Reward", &Self::Reward)};
    }
};

class StoreBundleIapContent final : public IapContentKind<StoreBundleIapContent> {
public:
    static constexpr std::string_view DefaultTag = "store-bundle";

    void Give(const std::string& placement) override;

    IAPStoreBundleType BundleType = IAPStoreBundleType::None;
    Rewards Reward;

    template <class Self = StoreBundleIapContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("BundleType", &Self::BundleType), Field("Reward", &Self::Reward)};
    }
};

class ResourceReceiverIapContent final : public IapContentKind<ResourceReceiverIapContent> {
public:
    static constexpr std::string_view DefaultTag = "resource-receiver";

    void Give(const std::string& placement) override;

    std::string ProductId;
    std::string ReceiverId;
    bool Permanently = false;

    template <class Self = ResourceReceiverIapContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("ProductId", &Self::ProductId),
                          Field("ReceiverId", &Self::ReceiverId),
                          Field("Permanently", &Self::Permanently)};
    }
};

// The season pass premium: its product has no save operation yet, so giving throws and a
// recovered order stays pending.
class BattlePassPremiumIapContent final : public IapContentKind<BattlePassPremiumIapContent> {
public:
    static constexpr std::string_view DefaultTag = "battle-pass-premium";

    std::optional<std::string> AnalyticsTag() const override { return PassId; }

    void Give(const std::string& placement) override;

    std::string PassId;
    int PremiumType = 0;

    template <class Self = BattlePassPremiumIapContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("PassId", &Self::PassId), Field("PremiumType", &Self::PremiumType)};
    }
};

// The farm pass premium of one season (its pass and version), bought where PassPlacement says.
// Giving it (an order whose screen closed, or recovered at the next start) marks the stored
// season's premium bought; while that season is not in the save the order stays pending.
class FarmPassPremiumIapContent final : public IapContentKind<FarmPassPremiumIapContent> {
public:
    static constexpr std::string_view DefaultTag = "farm-pass-premium";

    std::optional<std::string> AnalyticsTag() const override { return PassId; }

    void Give(const std::string& placement) override;

    std::string ProductId;
    std::string PassId;
    int PassVersion = 0;
    int PassPlacement = 0;

    template <class Self = FarmPassPremiumIapContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("ProductId", &Self::ProductId), Field("PassId", &Self::PassId),
                          Field("PassVersion", &Self::PassVersion),
                          Field("PassPlacement", &Self::PassPlacement)};
    }
};

class FreePaidOfferIapContent final : public IapContentKind<FreePaidOfferIapContent> {
public:
    static constexpr std::string_view DefaultTag = "free-paid-offer";

    FreePaidOfferIapContent() = default;

    FreePaidOfferIapContent(std::string offerId, std::optional<FPSessionData> sessionData,
                            Rewards reward)
        : OfferId(std::move(offerId))
        , SessionData(sessionData)
        , Reward(std::move(reward)) {}

    std::optional<std::string> AnalyticsTag() const override { return OfferId; }

    // The bundle, then the snapshot applied to the regular and the event session of the offer.
    // Ladders repeat under the same ids, so a snapshot moves only an active session and only
    // forward: a stale record never skips or completes a newer session.
    void Give(const std::string& placement) override;

    std::string OfferId;
    std::optional<FPSessionData> SessionData;
    Rewards Reward;

    template <class Self = FreePaidOfferIapContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("OfferId", &Self::OfferId),
                          Field("SessionData", &Self::SessionData), Field("Reward", &Self::Reward)};
    }
};

class GameEventPremiumIapContent final : public IapContentKind<GameEventPremiumIapContent> {
public:
    static constexpr std::string_view DefaultTag = "game-event-premium";

    void Give(const std::string& placement) override;

    std::string EventId;
    int PremiumTypes = 0;
    std::optional<int> UpgradeLevel;

    template <class Self = GameEventPremiumIapContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("EventId", &Self::EventId),
                          Field("PremiumTypes", &Self::PremiumTypes),
                          Field("UpgradeLevel", &Self::UpgradeLevel)};
    }
};

class GameEventStoreBundleIapContent final : public IapContentKind<GameEventStoreBundleIapContent> {
public:
    static constexpr std::string_view DefaultTag = "game-event-store-bundle";

    // The save keeps no live-event records yet, so no event is in it: the bundle is given and no
    // purchase is counted, as for an event that has left the save.
    void Give(const std::string& placement) override;

    std::string EventId;
    std::string BundleId;
    bool OneTime = false;
    Rewards Reward;

    template <class Self = GameEventStoreBundleIapContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("EventId", &Self::EventId), Field("BundleId", &Self::BundleId),
                          Field("OneTime", &Self::OneTime), Field("Reward", &Self::Reward)};
    }
};

// One more upgrade slot, even past the settings' maximum: a paid slot delivered twice is kept
// (and logged), never lost.
class UpgradeSlotIapContent final : public IapContentKind<UpgradeSlotIapContent> {
public:
    static constexpr std::string_view DefaultTag = "upgrade-slot";

    void Give(const std::string& placement) override;

    template <class Self = UpgradeSlotIapContent>
    static constexpr auto Fields() {
        return std::tuple{};
    }
};

class NoneIapContent final : public IapContentKind<NoneIapContent> {
public:
    static constexpr std::string_view DefaultTag = "none";

    void Give(const std::string& /*placement*/) override {}

    template <class Self = NoneIapContent>
    static constexpr auto Fields() {
        return std::tuple{};
    }
};

}  // namespace Game
