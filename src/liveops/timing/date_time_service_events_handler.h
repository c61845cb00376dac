#pragma once

// The scene component under the host's object that forwards the application's pauses to the
// date-time service: a pause raises AppPause (to the background), the return AppResume.

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class DateTimeServiceEventsHandler final : public Engine::Behaviour {
public:
    Runtime::Event<>& AppPause() { return _appPause; }

    Runtime::Event<>& AppResume() { return _appResume; }

protected:
    void OnApplicationPause(bool paused) override { (paused ? _appPause : _appResume).Raise(); }

private:
    Runtime::Event<> _appPause;
    Runtime::Event<> _appResume;
};

RUNTIME_TYPE_NAME(DateTimeServiceEventsHandler, "Loomwork.DateTimeServiceEventsHandler")

}  // namespace Loomwork
