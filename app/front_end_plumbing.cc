// The island's pipe and conveyor chains as the player sees them: each chain's pieces, and whether
// it runs from its start to its end, printed whenever that changes, and each batch a conveyor
// brings to its end or drops off a broken belt; the vacuum tool's upgrade row, how much its liquid
// storages hold, when the hero takes it out and puts it away, and when the liquid tank rides on his
// back. Looked at after each frame.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "buildings/upgrade_element.h"
#include "buildings/upgrade_screen.h"
#include "level/objects/resource.h"
#include "level/workers/construction_transport.h"
#include "mechanics/construction/construction_controller.h"
#include "mechanics/construction/construction_mode_button.h"
#include "mechanics/construction/liquid_tank.h"
#include "mechanics/construction/pipe_damage_vfx.h"
#include "mechanics/construction/pipe_flow.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "player/character_tool.h"
#include "player/equipment/player_character_backpack_controller.h"
#include "player/player_character.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/resource_storage_container.h"
#include "save/world_object_containers.h"
#include "settings/upgrade_type.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// "2 pieces (PlumbingPipeStart, PlumbingPipeLaid), open, pouring Lava at (-30.0, 24.0)"
std::string PipelineText(const ConstructionController& controller, const std::string& start,
                         const ConstructionSequence& sequence) {
    std::string ids;
    for (const Engine::Ref<Construction>& piece : sequence) {
        ids += (ids.empty() ? "" : ", ") + (piece ? piece->Id() : std::string("?"));
    }
    std::string text = std::to_string(sequence.size())
                       + (sequence.size() == 1 ? " piece (" : " pieces (") + ids + "), "
                       + (controller.IsConstructionFinished(start) ? "finished" : "open");
    const auto flows = controller.SceneObject()->GetComponent<PipeFlowComponent>();
    if (const Engine::Ref<PipeFlow> flow = flows ? flows->Flow(start) : Engine::Ref<PipeFlow>()) {
        text += ", pouring " + Runtime::EnumName(flow->Type()) + " at "
                + GroundPlace(flow->Transform().Position());
    }
    return text;
}

// "PlumbingConveyor brought Lava to PlumbingMarketStorage: 3 there, 2 on the belt" per delivery.
void WatchConveyors(FrontEnd& frontEnd, std::map<std::string, int>& delivered) {
    for (const auto& transport : Engine::FindObjectsByType<ConstructionTransport>()) {
        const Engine::Ref<ResourceStorage>& target = transport->TargetStorage();
        if (!target) {
            continue;
        }
        const std::string name = transport->SceneObject()->Name();
        const int there = target->GetResource(transport->TransportResourceType());
        const auto [last, first] = delivered.try_emplace(name, there);
        if (!first && there > last->second) {
            frontEnd.Show("Conveyor",
                          name + " brought " + Runtime::EnumName(transport->TransportResourceType())
                              + " to " + target->Id() + ": " + std::to_string(there) + " there, "
                              + std::to_string(transport->Resources().size()) + " on the belt");
        }
        last->second = there;
    }
}

// "Lava 1 lies at (-14, 34) off a broken belt" per batch a conveyor drops beyond a removed
// piece, "the Lava off a broken belt is picked up" once it is gone.
void WatchBeltDrops(FrontEnd& frontEnd, std::map<const void*, std::string>& lying) {
    std::map<const void*, std::string> now;
    for (const auto& pickup : Engine::FindObjectsByType<Resource>()) {
        if (!pickup->SceneObject()->ActiveInHierarchy() || pickup->WasCollected()
            || pickup->Placement() != ConstructionTransport::Placement) {
            continue;
        }
        const std::string type = Runtime::EnumName(pickup->Type());
        now[pickup.Get()] = type;
        if (!lying.contains(pickup.Get())) {
            const Engine::Vector3 at = pickup->Transform().Position();
            frontEnd.Show("Conveyor", type + " " + std::to_string(pickup->Amount()) + " lies at ("
                                          + std::to_string(int(std::lround(at.x))) + ", "
                                          + std::to_string(int(std::lround(at.z)))
                                          + ") off a broken belt");
        }
    }
    for (const auto& [pickup, type] : lying) {
        if (!now.contains(pickup)) {
            frontEnd.Show("Conveyor", "the " + type + " off a broken belt is picked up");
        }
    }
    lying = std::move(now);
}

// "PlumbingPipeLaid shows damage stage 1" per pipe piece whose stage changed.
void WatchPipeDamage(FrontEnd& frontEnd, const ConstructionController& controller,
                     std::map<std::string, int>& stages) {
    const auto flows = controller.SceneObject()->GetComponent<PipeFlowComponent>();
    if (!flows) {
        return;
    }
    for (const auto& [start, sequence] : controller.Sequences()) {
        for (const Engine::Ref<Construction>& piece : sequence) {
            const Engine::Ref<PipeDamageVfx> effect =
                piece ? flows->DamageVfx(piece->Id()) : Engine::Ref<PipeDamageVfx>();
            if (!effect) {
                continue;
            }
            const auto [last, first] = stages.try_emplace(piece->Id(), effect->Stage());
            if (first || last->second != effect->Stage()) {
                last->second = effect->Stage();
                frontEnd.Show("Plumbing", "pipe " + piece->Id() + " shows damage stage "
                                              + std::to_string(effect->Stage()));
            }
        }
    }
}

// "PlumbingLavaTank shows 0.4 full" whenever a tank's shown level changes by a tenth.
void WatchTanks(FrontEnd& frontEnd, std::map<std::string, int>& tenths) {
    for (const auto& tank : Engine::FindObjectsByType<LiquidTankBase>()) {
        const Engine::Ref<ResourceStorage>& storage = tank->GetResourceStorage();
        if (!storage) {
            continue;
        }
        const int shown = static_cast<int>(std::lround(tank->ShownLevel() * 10));
        const auto [last, first] = tenths.try_emplace(storage->Id(), shown);
        if (first || last->second != shown) {
            last->second = shown;
            frontEnd.Show("Plumbing", "tank " + storage->Id() + " shows "
                                          + std::to_string(shown / 10) + "."
                                          + std::to_string(shown % 10) + " full"
                                          + (tank->IsPouringOut() ? ", pouring out" : ""));
        }
    }
}

// "Axe, Pickaxe, VacuumCleanerTool" while an open upgrade screen offers the vacuum tool.
std::string VacuumToolUpgradeRows() {
    const Engine::Ref<UpgradeScreen> screen =
        Loomwork::UI::UIScreenLayout::FindScreen<UpgradeScreen>();
    if (!screen) {
        return {};
    }
    const std::vector<UpgradeType>& types = screen->AdditionalUpgradeTypes();
    if (std::find(types.begin(), types.end(), UpgradeType::VacuumCleanerTool) == types.end()) {
        return {};
    }
    std::string rows;
    for (UpgradeType type : types) {
        rows += (rows.empty() ? "" : ", ") + Runtime::EnumName(type);
    }
    return rows;
}

// '"Vacuum tool", "Tank capacity … 20 … → … 40 …", "21/20"': the shown texts of the open upgrade
// screen's vacuum tool row (its name, what the next level gives, the bag's stone over the price),
// none while there is none or the screen is closing.
std::string VacuumToolRowTexts() {
    const Engine::Ref<UpgradeScreen> screen =
        Loomwork::UI::UIScreenLayout::FindScreen<UpgradeScreen>();
    if (!screen || screen->State() != Loomwork::UI::ScreenState::Active) {
        return {};
    }
    for (const Engine::Ref<UpgradeElement>& row : screen->Elements()) {
        if (!row || row->UpgradeType() != UpgradeType::VacuumCleanerTool) {
            continue;
        }
        std::string texts;
        for (const auto& text : row->SceneObject()->GetComponentsInChildren<Engine::UI::UIText>()) {
            if (text->SceneObject()->ActiveInHierarchy() && !text->Text().empty()) {
                texts += (texts.empty() ? "\"" : ", \"") + text->Text() + "\"";
            }
        }
        return texts;
    }
    return {};
}

// "the vacuum tool's PlayerLavaLiquidCollectorStorage holds up to 40" whenever a liquid
// storage's limit changes (the tool's capacity).
void WatchVacuumToolStorages(FrontEnd& frontEnd, std::map<std::string, int>& limits) {
    const GameSaveData* save = CurrentSave().get();
    if (save == nullptr) {
        return;
    }
    constexpr std::string_view kPrefix = "Player";
    constexpr std::string_view kSuffix = "LiquidCollectorStorage";
    for (const auto& [id, storage] : AreaOf<ResourceStorageArea>(*save).GameplayStorages()) {
        // A storage not yet limited by the tool is not yet shown.
        if (!storage || !id.starts_with(kPrefix) || !id.ends_with(kSuffix)
            || storage->ResourcesLimit() == ResourceStorageContainer::kNoLimit) {
            continue;
        }
        const auto [last, first] = limits.try_emplace(id, storage->ResourcesLimit());
        if (first || last->second != storage->ResourcesLimit()) {
            last->second = storage->ResourcesLimit();
            frontEnd.Show("Plumbing", "the vacuum tool's " + id + " holds up to "
                                          + std::to_string(last->second));
        }
    }
}

// Whether the hero has the vacuum tool in hand.
bool HeroHoldsVacuumTool() {
    const Engine::Ref<PlayerCharacter> hero = ScriptedHero();
    const auto tools =
        hero ? hero->SceneObject()->GetComponent<CharacterToolController>() : nullptr;
    return tools && tools->Selected() != nullptr
           && tools->Selected()->Action() == CharacterAction::UseVacuumCleaner;
}

// Whether the liquid tank rides on the hero's back in place of his backpack.
bool HeroCarriesLiquidTank() {
    const Engine::Ref<PlayerCharacter> hero = ScriptedHero();
    const auto backpacks =
        hero ? hero->SceneObject()->GetComponent<PlayerCharacterBackpackController>() : nullptr;
    return backpacks && backpacks->IsLiquidTankShown();
}

// "shows building", "shows breaking" or "is hidden", with the icon the shown button carries.
std::string ModeButtonState() {
    const auto buttons = Engine::FindObjectsByType<ConstructionModeButton>();
    if (buttons.empty()) {
        return "is hidden";
    }
    return buttons.front()->ShowsDeconstruction() ? "shows breaking" : "shows building";
}

}  // namespace

void WatchPlumbing(FrontEnd& frontEnd) {
    // The last line printed per chain, by its start's id.
    auto seen = std::make_shared<std::map<std::string, std::string>>();
    // What each conveyor's target held of its resource last frame, by the conveyor's name.
    auto delivered = std::make_shared<std::map<std::string, int>>();
    auto modeButton = std::make_shared<std::string>("is hidden");
    // The damage stage each pipe piece showed last, by its id.
    auto stages = std::make_shared<std::map<std::string, int>>();
    // The tenths of each tank's shown level, by its storage's id.
    auto tanks = std::make_shared<std::map<std::string, int>>();
    // The vacuum tool's storage limits by storage id, the upgrade rows and the vacuum tool row's
    // texts last printed.
    auto limits = std::make_shared<std::map<std::string, int>>();
    auto upgrades = std::make_shared<std::string>();
    auto vacuumRow = std::make_shared<std::string>();
    auto vacuumInHand = std::make_shared<bool>(false);
    auto tankOnBack = std::make_shared<bool>(false);
    // The batches lying where broken belts dropped them, with their resource's name.
    auto beltDrops = std::make_shared<std::map<const void*, std::string>>();
    frontEnd.EachFrame([&frontEnd, seen, delivered, modeButton, stages, tanks, limits, upgrades,
                        vacuumRow, vacuumInHand, tankOnBack, beltDrops] {
        if (const bool holds = HeroHoldsVacuumTool(); holds != *vacuumInHand) {
            *vacuumInHand = holds;
            frontEnd.Show("Plumbing", holds ? "the hero takes out the vacuum tool."
                                            : "the hero puts the vacuum tool away.");
        }
        if (const bool carries = HeroCarriesLiquidTank(); carries != *tankOnBack) {
            *tankOnBack = carries;
            frontEnd.Show("Plumbing", carries
                                          ? "the liquid tank rides on the hero's back."
                                          : "the hero's backpack is back in place of the tank.");
        }
        if (std::string state = ModeButtonState(); state != *modeButton) {
            *modeButton = state;
            frontEnd.Show("Plumbing", "the construction mode button " + state);
        }
        WatchVacuumToolStorages(frontEnd, *limits);
        if (std::string rows = VacuumToolUpgradeRows(); rows != *upgrades) {
            *upgrades = std::move(rows);
            if (!upgrades->empty()) {
                frontEnd.Show("Plumbing", "the upgrade screen offers " + *upgrades);
            }
        }
        if (std::string texts = VacuumToolRowTexts(); texts != *vacuumRow) {
            *vacuumRow = std::move(texts);
            if (!vacuumRow->empty()) {
                frontEnd.Show("Plumbing", "the vacuum tool's row reads " + *vacuumRow);
            }
        }
        const Engine::Ref<ConstructionController> controller = ConstructionController::Instance();
        if (!controller) {
            seen->clear();
            delivered->clear();
            stages->clear();
            tanks->clear();
            beltDrops->clear();
            return;
        }
        WatchTanks(frontEnd, *tanks);
        WatchConveyors(frontEnd, *delivered);
        WatchBeltDrops(frontEnd, *beltDrops);
        for (const auto& [start, sequence] : controller->Sequences()) {
            std::string text = PipelineText(*controller, start, sequence);
            std::string& last = (*seen)[start];
            if (text != last) {
                last = text;
                frontEnd.Show("Plumbing", "chain " + start + ": " + text);
            }
        }
        WatchPipeDamage(frontEnd, *controller, *stages);
    });
}

}  // namespace Game
