/*
 * Gathers the building's own upgrade and those of its active neighbours into one parameter set and
 * opens the upgrade list screen with it. Names go in as functions that look up the current save
 * when called, so they hold copies of ids and types instead of pointers into this trigger. No
 * handle to the opened screen is kept: HideScreen and HasOpenScreen look it up by type in the
 * layout.
 */
#include "buildings/upgrade_quarry_screen_trigger.h"

#include <memory>

#include "buildings/buildings_component_types.h"
#include "buildings/upgrade_list_screen.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/trade_port_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

std::string UpgradeQuarryScreenTrigger::GetBuildingName(UpgradeType type, const std::string& id) {
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    // Without a save the name is still built, with level index 0.
    return UpgradeNameWithLevel(type, id,
                                save ? save->GetUpgradeLevelContainer(id, type).LevelIndex() : 0);
}

void UpgradeQuarryScreenTrigger::ShowScreen() {
    UpgradeListScreen::Parameters parameters;
    const std::string mainId = MainBuildingId();
    const UpgradeType mainType = _buildingType;
    parameters.MainUpgradeInfo = {
        mainId, true, [mainType, mainId] { return GetBuildingName(mainType, mainId); }, {mainType}};
    parameters.BonusUpgradeTextKey = _mainItemBonusUpgradeNameKey;
    for (const WorkersInfo& info : _infos) {
        // Activity is read once, while the list is built; an object switched on or off later
        // changes nothing until ShowScreen runs again.
        if (!info.IsActive()) {
            continue;
        }
        const std::string id = info.Id();
        UpgradeListScreen::UpgradeInfo group{id, info._shouldShowName, {}, info._upgradeTypes};
        if (info._isWorker) {
            group.GetLocalizedText = [id] {
                const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>();
                return save ? save->GetWorkerName(id) : std::string();
            };
        } else {
            // front() on an empty vector is undefined, so an entry without upgrades falls back to
            // None.
            const UpgradeType first =
                info._upgradeTypes.empty() ? UpgradeType::None : info._upgradeTypes.front();
            group.GetLocalizedText = [first, id] {
                return GetBuildingName(first, id);
            };
        }
        parameters.AdditionalUpgradeInfo.push_back(std::move(group));
    }
    UpgradeListScreen::Show(std::move(parameters),
                            [self = Engine::Ref<UpgradeQuarryScreenTrigger>::From(this)](
                                const Loomwork::UI::UntypedScreenValue&) {
                                // The screen can close after this trigger is gone, so the
                                // reference is tested before use.
                                if (self) {
                                    self->OnScreenClosed();
                                }
                            });
}

void UpgradeQuarryScreenTrigger::HideScreen() {
    if (Engine::Ref<UpgradeListScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<UpgradeListScreen>()) {
        screen->Close();
    }
}

bool UpgradeQuarryScreenTrigger::HasOpenScreen() const {
    return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<UpgradeListScreen>());
}

RUNTIME_RECORD_CONVERSIONS(UpgradeQuarryScreenTrigger)

void RegisterUpgradeQuarryScreenTriggerComponentTypes() {
    Engine::ComponentTypes::Register<UpgradeQuarryScreenTrigger>();
}

}  // namespace Game
