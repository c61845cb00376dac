// The island's pipe and conveyor chains as the player sees them: each chain's pieces, and whether
// it runs from its start to its end, printed whenever that changes. Looked at after each frame.
#include <map>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "app/runner_frame.h"
#include "mechanics/construction/construction_controller.h"
#include "mechanics/construction/pipe_flow.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

namespace {

// "2 pieces (PlumbingPipeStart, PlumbingPipeLaid), open, pouring Lava at (-30.0, 24.0)"
std::string Describe(const ConstructionController& controller, const std::string& start,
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

}  // namespace

void WatchPlumbing(FrontEnd& frontEnd) {
    // The last line printed per chain, by its start's id.
    auto seen = std::make_shared<std::map<std::string, std::string>>();
    frontEnd.EachFrame([&frontEnd, seen] {
        const Engine::Ref<ConstructionController> controller = ConstructionController::Instance();
        if (!controller) {
            seen->clear();
            return;
        }
        for (const auto& [start, sequence] : controller->Sequences()) {
            std::string text = Describe(*controller, start, sequence);
            std::string& last = (*seen)[start];
            if (text != last) {
                last = text;
                frontEnd.Show("Plumbing", "chain " + start + ": " + text);
            }
        }
    });
}

}  // namespace Game
