#pragma once

// A routine wait that ends at the end of the frame it was yielded in: in the frame's EndOfFrame
// phase, after LateUpdate and the canvas update (so layouts, and models moved this frame, are in
// place), before the frame's scene loads and destroys. Yielded from that phase itself, it ends at
// the next frame's end. Construct it in the yield, inside the routine it belongs to:
//
//     co_yield Engine::WaitForEndOfFrame{};
//
// It lives apart from routine.h, which nearly every unit includes.

#include "platform/engine/routine.h"

namespace Engine {

class WaitForEndOfFrame final : public CustomYieldInstruction {
public:
    // Queues the routine being stepped now for this frame's end.
    WaitForEndOfFrame();

    bool KeepWaiting() override;

private:
    // The end-of-frame passes begun when it was made.
    long long _pass;
};

}  // namespace Engine
