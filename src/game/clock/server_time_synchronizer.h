#pragma once

// A second server-time holder, apart from the game clock: the last server answer plus the real
// time since it arrived. It asks when the component is created and whenever the application
// returns from a pause; until the answer arrives Now is none. Without a network it waits, frame
// by frame, for one. The answer is process-wide; the wait belongs to the component.

#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ServerTimeSynchronizer : public Engine::Behaviour {
public:
    static std::optional<Runtime::DateTime> Now();

    void SynchronizeTime();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::RoutineHandle _waitForInternetReachabilityRoutine;
};

RUNTIME_TYPE_NAME(ServerTimeSynchronizer, "ServerTimeSynchronizer")

}  // namespace Game
