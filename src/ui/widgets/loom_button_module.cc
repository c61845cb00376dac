/*
 * Binding searches only the module's own object and reports failure through the console without
 * throwing, so Button() can be empty afterwards.
 */
#include "ui/widgets/loom_button_module.h"

#include <string>

#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"

namespace Loomwork::UI {

void LoomButtonModule::Bind() {
    _button = SceneObject()->GetComponent<LoomButton>();
    if (!_button) {
        Runtime::Console::LogError(std::string(_moduleType->FullName())
                                   + " requires an any LoomButton to bind to.");
    }
}

}  // namespace Loomwork::UI
