/*
 * Notes the count of end-of-frame passes at construction and keeps the routine waiting until that
 * count grows.
 */
#include "platform/engine/wait_for_end_of_frame.h"

#include "platform/engine/end_of_frame_routines.h"

namespace Engine {

WaitForEndOfFrame::WaitForEndOfFrame() : _pass(EndOfFrameRoutines::PassCount()) {
    EndOfFrameRoutines::QueueSteppingRoutine();
}

bool WaitForEndOfFrame::KeepWaiting() {
    return EndOfFrameRoutines::PassCount() <= _pass;
}

}  // namespace Engine
