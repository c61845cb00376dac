/*
 * Four frame callbacks report on the camera and on the hint arrows, each remembering its last
 * values in its lambda capture. The first does more than watch: it tells renderers whether they
 * are in view, and visibility triggers act on that. The second follows the camera's fit, its
 * target and its focus flights, and the last two follow the world arrow and the screen arrow.
 * Lines are written on change, so a steady scene stays quiet.
 */
#include <cstdio>
#include <map>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hud/visibility_trigger.h"
#include "missions/guidance/hint_arrow.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "ui/widgets/loom_button.h"
#include "world/camera_target.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// How the game camera fitted its view to the screen's shape.
std::string Fit(const GameplayCamera& camera) {
    char text[160];
    // The buffer size bounds the write, so a longer text would be cut and not overflow. The caller
    // compares the finished text, so rounding also filters changes: fields of view of 60.001 and
    // 60.004 both print as 60.00 and give no new line.
    std::snprintf(text, sizeof text,
                  "the game camera on a %d x %d screen: a field of view of %.2f degrees, an "
                  "orthographic size of %.0f.",
                  Engine::Screen::Width(), Engine::Screen::Height(),
                  static_cast<double>(camera.Camera()->FieldOfView()),
                  static_cast<double>(camera.Camera()->OrthographicSize()));
    return text;
}

// The object the camera follows, by its name.
std::string TargetName(ICameraTarget* target) {
    // The target interface is not itself a component, so a runtime cast finds out whether a scene
    // object stands behind it. A target of another kind has no name to give and becomes "a point".
    if (const auto* component = dynamic_cast<const Engine::Component*>(target)) {
        return component->SceneObject()->Name();
    }
    return "a point";
}

}  // namespace

void WatchCamera(FrontEnd& frontEnd) {
    // What the game camera sees of the objects that act on being seen: the renderer beside a
    // visibility trigger is in view while the centre of what it draws projects into the viewport
    // in front of the camera. The trigger then switches its targets, which the line tells.
    frontEnd.EachFrame([&frontEnd, told = std::map<const VisibilityTrigger*, bool>()]() mutable {
        const auto& rig = GameplayCamera::Instance();
        // Leaves the remembered states untouched, so after a spell without a camera only real
        // changes are reported.
        if (!rig || !rig->Camera()) {
            return;
        }
        // Built anew each frame and then swapped in for the old map, so triggers that are gone
        // drop out. The pointers serve as keys and are not followed.
        std::map<const VisibilityTrigger*, bool> now;
        for (const auto& trigger : Engine::FindObjectsByType<VisibilityTrigger>()) {
            const auto renderer = trigger->SceneObject()->GetComponent<Engine::Renderer>();
            if (!renderer) {
                continue;
            }
            const Engine::Vector3 point =
                rig->Camera()->WorldToViewportPoint(renderer->Bounds().center);
            // Viewport coordinates run from 0 to 1 across the screen, with both edges counted as
            // inside, and z is the distance in front of the camera. A point at (0.5, 0.5, 10) is
            // in view, while (0.5, 0.5, -10) lies behind the camera although its x and y fit. This
            // call has to come before the targets are listed, since their on or off state is meant
            // to show the result.
            renderer->SetIsVisible(point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0
                                   && point.y <= 1);
            const bool seen = renderer->IsVisible();
            now[trigger.Get()] = seen;
            const auto found = told.find(trigger.Get());
            // A trigger with no entry yet is always reported, whether it is in view or not.
            if (found != told.end() && found->second == seen) {
                continue;
            }
            std::string targets;
            for (const auto& target : trigger->Targets()) {
                if (target) {
                    // Two targets come out as "'Fence' on, 'Smoke' off"; null entries are skipped.
                    targets += (targets.empty() ? "'" : ", '") + target->SceneObject()->Name()
                               + "' " + (target->Enabled() ? "on" : "off");
                }
            }
            frontEnd.Show("Camera", "'" + trigger->SceneObject()->Name() + "' is "
                                        + (seen ? "in view" : "out of view") + ": " + targets
                                        + ".");
        }
        told = std::move(now);
    });
    frontEnd.EachFrame([&frontEnd, fit = std::string(),
                        target = static_cast<ICameraTarget*>(nullptr), focus = false]() mutable {
        const auto camera = GameplayCamera::Instance();
        if (!camera || !camera->Camera()) {
            return;
        }
        if (std::string now = Fit(*camera); now != fit) {
            fit = std::move(now);
            frontEnd.Show("Camera", fit);
        }
        // The target is asked for only when there is one. Null stands for following nothing and is
        // also the starting value, so a camera that starts without a target gives no line.
        ICameraTarget* const followed = camera->HasTarget() ? camera->Target() : nullptr;
        if (followed != target) {
            target = followed;
            frontEnd.Show("Camera",
                          target ? "follows " + TargetName(target) + "." : "follows nothing.");
        }
        if (camera->FocusActionActive() != focus) {
            // The two values are known to differ here, so flipping the flag equals storing the
            // camera's new state.
            focus = !focus;
            frontEnd.Show("Camera",
                          focus ? "a focus flies to a point of interest." : "the focus is over.");
        }
    });
    // The shared purple arrow that a tip puts over where it points.
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        std::string over;
        if (const auto factory = HintArrowFactory::Instance()) {
            // A lookup with find leaves the pool as it is. The arrow counts only if it exists, is
            // active in the scene and has a target; in any other case the name stays empty, which
            // means no arrow.
            const auto found = factory->LocalPool().find(HintArrowType::Purple);
            if (found != factory->LocalPool().end() && found->second
                && found->second->SceneObject()->ActiveInHierarchy() && found->second->Target()) {
                over = found->second->Target()->Name();
            }
        }
        if (over != shown) {
            frontEnd.Show("Hint", over.empty() ? "the purple arrow goes."
                                               : "a purple arrow points at " + over + ".");
            // Moved only after the message is built, because the message still reads the name.
            shown = std::move(over);
        }
    });
    // The arrow a tip puts on the HUD, named by the button it stands on.
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        std::string over;
        const auto factory = HintArrowUIFactory::Instance();
        if (factory && !factory->ActiveProducts().empty() && factory->ActiveProducts().front()) {
            const Engine::Vector3 at = factory->ActiveProducts().front()->Transform().Position();
            // The fallback when no button stands under the arrow. An arrow that moves from one
            // such point to another keeps the same text and is not reported again.
            over = "a point of the screen";
            for (const auto& button : Engine::FindObjectsByType<Loomwork::UI::LoomButton>()) {
                // Compares squared distances, which spares the square root: offsets of 0.6 and 0.6
                // give 0.72 and match, while an offset of exactly 1 does not. The first button
                // that matches gives the name.
                if ((button->Transform().Position() - at).SqrMagnitude() < 1) {
                    over = button->SceneObject()->Name();
                    break;
                }
            }
        }
        if (over != shown) {
            frontEnd.Show("Hint", over.empty() ? "the screen arrow goes."
                                               : "a screen arrow points at " + over + ".");
            shown = std::move(over);
        }
    });
}

}  // namespace Game
