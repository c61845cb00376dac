#pragma once

// The upgrade zone of a quarry-like building: instead of the upgrade screen it opens the upgrade
// list screen with the building's own upgrade on top and, below it, the upgrades of the workers
// and machines around it that are active in the scene, each group under its name. The names are
// asked for when the screen shows them, so they carry the current level.

#include <string>
#include <tuple>
#include <vector>

#include "buildings/upgrade_screen_trigger.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/upgrade_type.h"
#include "world/entity_id.h"

namespace Game {

class UpgradeQuarryScreenTrigger final : public UpgradeScreenTrigger {
public:
    static constexpr const char* DefaultBonusUpgradeNameKey = "bonus_upgrade_text_key";

    // One upgradable thing shown under the main building.
    struct WorkersInfo {
        std::vector<UpgradeType> _upgradeTypes;
        Engine::Ref<EntityId> _id;
        // Shown only while this object is active in the scene; always without one.
        Engine::Ref<Engine::SceneObject> _checkForActive;
        bool _shouldShowName = true;
        // A worker is named by the save, anything else by its upgrade's name and level.
        bool _isWorker = false;

        std::string Id() const { return _id ? _id->Id() : std::string(); }

        bool IsActive() const { return !_checkForActive || _checkForActive->ActiveInHierarchy(); }

        template <class Self = WorkersInfo>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_upgradeTypes", &Self::_upgradeTypes),
                              Field("_id", &Self::_id),
                              Field("_checkForActive", &Self::_checkForActive),
                              Field("_shouldShowName", &Self::_shouldShowName),
                              Field("_isWorker", &Self::_isWorker)};
        }
    };

    void SetMainBuilding(UpgradeType type, Engine::Ref<EntityId> id) {
        _buildingType = type;
        _buildingId = std::move(id);
    }

    void SetInfos(std::vector<WorkersInfo> infos) { _infos = std::move(infos); }

    std::string MainBuildingId() const { return _buildingId ? _buildingId->Id() : std::string(); }

    // The localized name of the upgrade of (type, id) and its level: "Quarry Lv. 3".
    static std::string GetBuildingName(UpgradeType type, const std::string& id);

    void ShowScreen() override;
    void HideScreen() override;
    bool HasOpenScreen() const override;

    template <class Self = UpgradeQuarryScreenTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            UpgradeScreenTrigger::Fields<Self>(),
            std::tuple{Field("_buildingType", &Self::_buildingType),
                       Field("_buildingId", &Self::_buildingId),
                       Field("MainItemBonusUpgradeNameKey", &Self::_mainItemBonusUpgradeNameKey),
                       Field("_infos", &Self::_infos)});
    }

private:
    UpgradeType _buildingType = UpgradeType::None;
    Engine::Ref<EntityId> _buildingId;
    std::string _mainItemBonusUpgradeNameKey = DefaultBonusUpgradeNameKey;
    std::vector<WorkersInfo> _infos;
};

RUNTIME_TYPE_NAME(UpgradeQuarryScreenTrigger, "Game.UpgradeQuarryScreenTrigger");

// The conversions of UpgradeQuarryScreenTrigger's fields compile once, in
// upgrade_quarry_screen_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeQuarryScreenTrigger);

}  // namespace Game
