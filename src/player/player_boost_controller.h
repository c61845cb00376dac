#pragma once

// The tool boosts as timed offers: a boost makes one of the hero's tools (by its upgrade type)
// golden and overpowered for the settings' BoostTime, then a cooldown of BoostCooldownTime
// follows. PlayerActiveBoostController holds the boosts offered in the world for OfferTime before
// one is taken. Creation waits for the settings' OffersAfterMission when the home island's
// mission list holds it.
//
// PlayerToolBoosts is how the hero's tools and collector follow the boosts: one object for the
// process, so a tool that holds it never outlives it. It forwards the events of every boost
// controller and answers HasActive from the level's current one (nothing runs without one).

#include <string>
#include <tuple>
#include <vector>

#include "offers/base_offer_controller.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/player_services.h"
#include "settings/upgrade_type.h"

namespace Game {

struct BoostIcons {
    UpgradeType _upgradeType = UpgradeType::None;
    Engine::Ref<Engine::Sprite> _icon;

    template <class Self = BoostIcons>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_upgradeType", &Self::_upgradeType), Field("_icon", &Self::_icon)};
    }
};

class PlayerBoostController final
    : public BaseBoostOfferController<PlayerBoostController, UpgradeType> {
public:
    float Time() const override;
    float CooldownTime() const override;
    // The first listed icon of the type; none for a type the list lacks.
    Engine::Ref<Engine::Sprite> GetIcon(const UpgradeType& type) const override;

    TimerIconType GetTimerIconType() const override { return TimerIconType::PlayerBoost; }

    bool IsEnabled() const override;
    std::string OffersAfterMission() const override;

    void SetBoostIcons(std::vector<BoostIcons> icons) { _boostIcons = std::move(icons); }

    template <class Self = PlayerBoostController>
    static constexpr auto Fields() {
        return std::tuple_cat(OfferFields<Self>(),
                              std::tuple{Runtime::Field("_boostIcons", &Self::_boostIcons)});
    }

protected:
    OfferTimeContainer<UpgradeType>& SavedContainer(GameSaveData& save) override;
    OfferTimeContainer<UpgradeType>& SavedCooldownContainer(GameSaveData& save) override;

    void Awake() override;

private:
    std::vector<BoostIcons> _boostIcons;
};

RUNTIME_TYPE_NAME(PlayerBoostController, "Game.PlayerBoostController");

class PlayerToolBoosts final : public IToolBoostOffers {
public:
    static PlayerToolBoosts& Get();

    // A boost of the type runs on the level's boost controller.
    bool HasActive(UpgradeType type) const override;
};

class PlayerActiveBoostController final
    : public BaseActiveOfferController<PlayerActiveBoostController, PlayerBoostController,
                                       UpgradeType> {
public:
    float OfferTime() const override;

protected:
    OfferTimeContainer<UpgradeType>& SavedContainer(GameSaveData& save) override;
};

RUNTIME_TYPE_NAME(PlayerActiveBoostController, "Game.PlayerActiveBoostController");

// The conversions of PlayerBoostController's fields compile once, in player_boost_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerBoostController);

}  // namespace Game
