#pragma once

// What hears the sounds of the scene. The stand-in keeps the global pause: while it is set,
// sources that do not ignore it stop advancing, and go on where they were once it is cleared.

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class AudioListener : public Behaviour {
public:
    static bool Pause();
    static void SetPause(bool paused);

    // The audio time of a source: unscaled frame time, less the paused stretches unless the
    // source ignores the pause.
    static double AudioTime(bool ignoreListenerPause);
};

RUNTIME_TYPE_NAME(AudioListener, "Engine.AudioListener")

}  // namespace Engine
