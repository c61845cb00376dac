#pragma once

// A special boss zone's dialog: the hero walking into the zone asks, on the fight-or-peace popup
// with the zone's boss in preview, whether to fight it, with a look at the zone's altar on offer.
// The answer is kept in the save by the zone's id: a fight opens the zone's battle ground (shown
// from then on, also in later visits); peace is kept and the camera shows the altar; a tap beside
// the popup keeps no dialog, so the next walk in asks again. Once answered, the zone asks nothing
// more.

#include <string>
#include <tuple>
#include <utility>

#include "hero_screens/raid_hub/confirm_battle_special_zone_screen.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "settings/ai_enemy_type.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

class ResourceCollector;

class SpecialBossZoneDialogController final : public ResourceCollectorTrigger {
public:
    void SetParts(std::string zoneId, Engine::Ref<Engine::SceneObject> altar,
                  Engine::Ref<Engine::SceneObject> battleZone) {
        _zoneId = std::move(zoneId);
        _altar = std::move(altar);
        _battleZone = std::move(battleZone);
    }

    void SetFakeEnemyType(AIEnemyType type) { _fakeEnemyType = type; }

    [[nodiscard]] const std::string& ZoneId() const { return _zoneId; }

    // Whether the dialog was held and the fight approved, as the save keeps them.
    [[nodiscard]] bool DialogHappened() const;
    [[nodiscard]] bool FightApproved() const;

    [[nodiscard]] bool IsBattleZoneShown() const;

    template <class Self = SpecialBossZoneDialogController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(ResourceCollectorTrigger::Fields<Self>(),
                              std::tuple{Field("_zoneId", &Self::_zoneId),
                                         Field("_altar", &Self::_altar),
                                         Field("_fakeEnemyType", &Self::_fakeEnemyType),
                                         Field("_battleZone", &Self::_battleZone)});
    }

protected:
    void OnEnable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;

private:
    void OnAnswer(ConfirmResult answer);
    void ShowBattleZone(bool shown) const;

    std::string _zoneId;
    // Where the camera looks for the zone's resource: the altar.
    Engine::Ref<Engine::SceneObject> _altar;
    // The boss the popup previews.
    AIEnemyType _fakeEnemyType{};
    // What an approved fight brings in: the boss's battle ground.
    Engine::Ref<Engine::SceneObject> _battleZone;
    // The popup is open or loading: another walk in meanwhile asks nothing.
    bool _asking = false;
};

RUNTIME_TYPE_NAME(SpecialBossZoneDialogController, "Game.SpecialBossZoneDialogController");

// The conversions of its fields compile once, in special_boss_zone_dialog_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpecialBossZoneDialogController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SpecialBossZoneDialogController);

}  // namespace Game
