#pragma once

// One upgrade line of a gem mine on its upgrade screen: production, speed (hours per cycle,
// shown with "h") or capacity, over the mine's track from the settings and the saved level of
// that track ("_specialMineProduction", "_specialMineSpeed", "_specialMineCapacity"). Buying a
// level raises the saved level (the mine follows it), bounces the icon, flashes the glow for
// 0.4 s and reports "special_mine_upgrade"; a track the save does not keep logs an error and
// reports level -1.

#include <string>
#include <tuple>

#include "buildings/ladder_upgrade_view.h"
#include "hud/ui_baid.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/analytics_contexts_area.h"

namespace Game {

class GemsMineUpgradeView final : public LadderUpgradeView {
public:
    Runtime::Event<GemsMineUpgradeView&> Purchased;

    // The line of `upgradeType` of the mine of `resourceType` over `levels`, priced from
    // `placement`.
    void Initialize(Levels levels, ResourceType resourceType, UpgradeMineType upgradeType,
                    std::string placement);

    Game::ResourceType ResourceType() const { return _resourceType; }

    UpgradeMineType UpgradeType() const { return _upgradeType; }

    void SetIconBack(Engine::Ref<Engine::SceneObject> iconBack) { _iconBack = std::move(iconBack); }

    void SetGlow(Engine::Ref<UIBaid> glow) { _blaidEffectImage = std::move(glow); }

    template <class Self = GemsMineUpgradeView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(LadderUpgradeView::Fields<Self>(),
                              std::tuple{Field("_iconBack", &Self::_iconBack),
                                         Field("_blaidEffectImage", &Self::_blaidEffectImage)});
    }

protected:
    bool HasLevelSource() const override {
        return _resourceType != Game::ResourceType::None && _upgradeType != UpgradeMineType::None;
    }

    int ReadLevelIndex() const override;
    void OnPurchased() override;

    void AnnouncePurchase() override { Purchased.Raise(*this); }

    std::string ValueUnit() const override {
        return _upgradeType == UpgradeMineType::Speed ? "h" : "";
    }

    std::string NotEnoughSource() const override { return "Rare_gems_upgrade"; }

private:
    Game::ResourceType _resourceType = Game::ResourceType::None;
    UpgradeMineType _upgradeType = UpgradeMineType::None;
    Engine::Ref<Engine::SceneObject> _iconBack;
    Engine::Ref<UIBaid> _blaidEffectImage;
};

RUNTIME_TYPE_NAME(GemsMineUpgradeView, "Game.GemsMineUpgradeView");

// The conversions of GemsMineUpgradeView's fields compile once, in gems_mine_upgrade_view.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GemsMineUpgradeView);

}  // namespace Game
