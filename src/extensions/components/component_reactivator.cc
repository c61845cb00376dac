#include "extensions/components/component_reactivator.h"

#include "extensions/core/engine_classes_extensions.h"

namespace Tarn {

using Extensions::EngineClassesExtensions;

void ComponentReactivator::Awake() {
    if (_deactivateInterval < 1) {
        Deactivate();
    } else {
        EngineClassesExtensions::DelayedFrames(
            *this, [this] { Deactivate(); }, _deactivateInterval);
    }
}

void ComponentReactivator::Start() {
    // DelayedFrames runs at once for a sum of 0 or less.
    EngineClassesExtensions::DelayedFrames(
        *this, [this] { Activate(); }, _deactivateInterval + _reactivateInterval);
}

}  // namespace Tarn
