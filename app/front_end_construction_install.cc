// Laying pieces as the player sees it: the install popup over the open end in reach, with the
// shapes it offers, the selected one and the count of painted pieces, printed whenever that
// changes; each piece the player lays or removes; the icons over an obstacle in the way.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "level/construction/construction_install_popup.h"
#include "mechanics/construction/construction_controller.h"
#include "platform/engine/find_objects.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

namespace {

// "over PlumbingRedPipeStart: IPipe 0 (selected), LPipe 90, LPipe 180; install; 1 PipeRed"
std::string DescribeInstallPopup(const PlayerConstructionTrigger& trigger) {
    const Engine::Ref<ConstructionInstallPopup>& popup = trigger.Popup();
    if (!popup || popup->IsHiding()) {
        return trigger.Icons().empty()
                   ? "closed"
                   : "closed, " + std::to_string(trigger.Icons().size()) + " obstacle icons";
    }
    const Engine::Ref<Construction>& active = trigger.ActiveConstruction();
    std::string shapes;
    for (const Engine::Ref<ConstructionInstallButton>& button : popup->SelectTypeButtons()) {
        if (button && button->Active()) {
            shapes += (shapes.empty() ? "" : ", ") + Runtime::EnumName(button->Type()) + " "
                      + std::to_string(static_cast<int>(button->Angle()))
                      + (button->ShowsSelected() ? " (selected)" : "");
        }
    }
    return "over " + (active ? active->Id() : std::string("?")) + ": "
           + (shapes.empty() ? "no shape" : shapes) + (popup->InstallShown() ? "; install" : "")
           + (popup->UninstallShown() ? "; remove" : "") + "; " + popup->CounterText() + " "
           + Runtime::EnumName(popup->ConstructionResourceType());
}

// "laid IPipe after PlumbingRedPipeStart, joining PlumbingRedPipeEnd" per laid piece that comes
// into a chain seen before, "removed <id>" per one that goes from it.
void WatchLaidPieces(FrontEnd& frontEnd, const ConstructionController& controller,
                     std::map<std::string, std::set<std::string>>& chains) {
    for (const auto& [start, sequence] : controller.Sequences()) {
        std::set<std::string> now;
        for (const Engine::Ref<Construction>& piece : sequence) {
            if (piece && !piece->Permanent()) {
                now.insert(piece->Id());
            }
        }
        const auto [known, first] = chains.try_emplace(start, now);
        if (first) {
            continue;
        }
        for (const Engine::Ref<Construction>& piece : sequence) {
            if (piece && now.contains(piece->Id()) && !known->second.contains(piece->Id())) {
                frontEnd.Show("Install",
                              "laid " + Runtime::EnumName(piece->Type()) + " after "
                                  + piece->PreviousId()
                                  + (piece->NextId().empty() ? std::string()
                                                             : ", joining " + piece->NextId()));
            }
        }
        for (const std::string& id : known->second) {
            if (!now.contains(id) && !controller.IsLive(id)) {
                frontEnd.Show("Install", "removed " + id);
            }
        }
        known->second = std::move(now);
    }
}

}  // namespace

void WatchConstructionInstall(FrontEnd& frontEnd) {
    auto shown = std::make_shared<std::string>("closed");
    // The laid pieces of each chain last frame, by its start's id.
    auto known = std::make_shared<std::map<std::string, std::set<std::string>>>();
    frontEnd.EachFrame([&frontEnd, shown, known] {
        const Engine::Ref<ConstructionController> controller = ConstructionController::Instance();
        if (!controller) {
            known->clear();
            return;
        }
        WatchLaidPieces(frontEnd, *controller, *known);
        const auto triggers = Engine::FindObjectsByType<PlayerConstructionTrigger>();
        const std::string state =
            triggers.empty() ? "closed" : DescribeInstallPopup(*triggers.front());
        if (state != *shown) {
            *shown = state;
            frontEnd.Show("Install", "popup " + state);
        }
    });
}

}  // namespace Game
