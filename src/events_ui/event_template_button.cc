/*
 * Swaps a screen's built-in button for one made from the event's look, and falls back to the
 * built-in one if the look does not fit. The caller should go on with the returned button,
 * whichever it is.
 */
#include "events_ui/event_template_button.h"

#include <string>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "ui/widgets/loom_button.h"

namespace Game {

Engine::Ref<Loomwork::UI::LoomButton>
ReplaceWithEventButton(const Engine::SceneObject& look,
                       const Engine::Ref<Loomwork::UI::LoomButton>& builtIn,
                       std::string_view screen) {
    if (!builtIn) {
        return builtIn;
    }
    Engine::Transform& place = builtIn->Transform();
    // The copy is made under the same parent before it is checked for a button, so a failed check
    // has to destroy it again.
    const Engine::Ref<Engine::SceneObject> made =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(look, place.Parent());
    const auto button = made->GetComponent<Loomwork::UI::LoomButton>();
    if (!button) {
        Runtime::Console::LogError(std::string(screen) + ": the event's button '" + made->Name()
                                   + "' has no LoomButton; the screen keeps its own.");
        Engine::Object::Destroy(made.Get());
        return builtIn;
    }
    // Only position and rotation are taken over; the scale stays the look's own.
    made->Transform().SetPositionAndRotation(place.Position(), place.Rotation());
    made->SetActive(true);
    // The built-in button is hidden, not destroyed, so references to it stay valid.
    builtIn->SceneObject()->SetActive(false);
    return button;
}

}  // namespace Game
