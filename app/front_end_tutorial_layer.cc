/*
 * Tells when the tutorial's shade and message change. After each frame Look() rebuilds a short
 * text for each, compares it with the one last told and shows a line only on a difference. An
 * empty text stands for "not there", and both start empty, so a game without a tutorial on screen
 * tells nothing.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hud/tutorial_controller.h"
#include "hud/tutorial_message.h"
#include "hud/tutorial_overlays.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"

namespace Game {

namespace {

constexpr const char* kTutorialLayerTopic = "Tutorial";

// "shade over SpecialGlyphCounter": the dark layer and the control left bright in its hole.
std::string TutorialShadeState() {
    const Engine::Ref<TutorialController>& tutorial = TutorialController::Instance();
    const Engine::Ref<TutorialShade> shade = tutorial ? tutorial->Shade() : nullptr;
    if (!shade || !shade->SceneObject()->ActiveSelf() || !shade->CurrentParams()) {
        return {};
    }
    // Only parameters bound to a rect transform name a control. Another kind fails the cast and,
    // like a missing target, reads "a point".
    const auto* bound =
        dynamic_cast<const TutorialShadeParams::BindToRectTransform*>(shade->CurrentParams().get());
    return "shade over "
           + (bound && bound->Target ? bound->Target->SceneObject()->Name()
                                     : std::string("a point"));
}

// The tutorial layer's shade and texts as they come and go (its pointer is the HUD's line).
class TutorialLayerWatch {
public:
    explicit TutorialLayerWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const std::string shade = TutorialShadeState();
        if (shade != _shade) {
            _frontEnd.Show(kTutorialLayerTopic, shade.empty() ? "shade gone." : shade + ".");
            _shade = shade;
        }
        std::string message;
        for (const Engine::Ref<TutorialMessage>& each :
             Engine::FindObjectsByType<TutorialMessage>()) {
            // The first active message with a text component wins. If its text is empty, it counts
            // as no message.
            if (each->SceneObject()->ActiveInHierarchy() && each->Text()) {
                message = each->Text()->Text();
                break;
            }
        }
        if (message != _message) {
            _frontEnd.Show(kTutorialLayerTopic, message.empty()
                                                    ? "message gone."
                                                    : "message \"" + message + "\" shows.");
            _message = message;
        }
    }

private:
    // Held by reference, so the front end must outlive the watch.
    const FrontEnd& _frontEnd;
    std::string _shade;
    std::string _message;
};

}  // namespace

void WatchTutorialLayer(FrontEnd& frontEnd) {
    // The callback's copy of the pointer keeps the watch alive after this function returns.
    auto watch = std::make_shared<TutorialLayerWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
