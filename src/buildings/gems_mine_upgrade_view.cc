/*
 * Joins an upgrade line to the saved level it raises. Initialize fixes which track the line stands
 * for, and ReadLevelIndex and OnPurchased look that track up in the current save through TrackOf
 * on each call, so no track pointer is kept between calls. A purchase changes the save first, then
 * plays the effects, then reports.
 */
#include "buildings/gems_mine_upgrade_view.h"

#include <memory>
#include <utility>

#include "buildings/building_screens.h"
#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "production/widget_helpers.h"
#include "save/analytics_contexts_area.h"
#include "save/current_save.h"
#include "save/resource_level_container.h"

namespace Game {

namespace {

constexpr float kIconBounceMinScale = 0.85f;
constexpr float kIconBounceSeconds = 0.2f;
constexpr float kGlowSeconds = 0.4f;

// The result is borrowed: the shared_ptr ends with this call, so use the pointer at once and don't
// store it. Null when there is no save area.
ResourceLevelContainer* TrackOf(UpgradeMineType type) {
    const std::shared_ptr<AnalyticsContextsArea> save = CurrentSaveArea<AnalyticsContextsArea>();
    return save ? save->GetSpecialMineUpgradeLevelContainer(type) : nullptr;
}

}  // namespace

void GemsMineUpgradeView::Initialize(Levels levels, Game::ResourceType resourceType,
                                     UpgradeMineType upgradeType, std::string placement) {
    // HasLevelSource and ReadLevelIndex answer from these two fields, so they are set before the
    // base ladder takes over.
    _resourceType = resourceType;
    _upgradeType = upgradeType;
    InitializeLadder(std::move(levels), std::move(placement));
}

int GemsMineUpgradeView::ReadLevelIndex() const {
    const ResourceLevelContainer* track = TrackOf(_upgradeType);
    // A missing track reads as index 0, the same as an unraised line.
    return track != nullptr ? track->GetLevelIndex(_resourceType) : 0;
}

void GemsMineUpgradeView::OnPurchased() {
    int level = -1;
    if (ResourceLevelContainer* track = TrackOf(_upgradeType)) {
        track->IncreaseLevelIndex(_resourceType);
        if (_iconBack) {
            Bounce(_iconBack->Transform(), kIconBounceMinScale, kIconBounceSeconds);
        }
        if (_blaidEffectImage) {
            _blaidEffectImage->DoPlay(kGlowSeconds);
        }
        // Read after the increase and counted from one: an index that now reads 1 is reported as
        // 2.
        level = track->GetLevelIndex(_resourceType) + 1;
    } else {
        Runtime::Console::LogError(Runtime::Format("Unknown upgrade type {0} for {1} mine.",
                                                   Runtime::EnumName(_upgradeType),
                                                   Runtime::EnumName(_resourceType)));
    }
    BuildingScreens& screens = BuildingScreens::Current();
    // Both reports also go out when no track was found, with level still -1.
    screens.LogCrystalMineUpgrade(_resourceType, _upgradeType);
    screens.TrackSpecialMineUpgrade(_resourceType, _upgradeType, level, Price());
}

RUNTIME_RECORD_CONVERSIONS(GemsMineUpgradeView)

void RegisterGemsMineUpgradeViewComponentTypes() {
    Engine::ComponentTypes::Register<GemsMineUpgradeView>();
}

}  // namespace Game
