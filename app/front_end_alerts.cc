#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/screens/alert.h"

namespace Game {

namespace {

struct ShownAlert {
    Engine::Ref<Loomwork::Alert> alert;
    std::string text;
};

// What the alert's texts say as it shows; its message when it shows none.
std::string AlertText(const Loomwork::Alert& alert) {
    std::string text;
    for (const auto& view : alert.SceneObject()->GetComponentsInChildren<Engine::UI::UIText>()) {
        if (!view->Text().empty()) {
            text += (text.empty() ? "" : " ") + view->Text();
        }
    }
    return text.empty() ? alert.Options().message : text;
}

}  // namespace

// An alert shows with its text, and closes when the player or its timer closes it.
void WatchAlerts(FrontEnd& frontEnd) {
    auto shown = std::make_shared<std::vector<ShownAlert>>();
    frontEnd.Keep(Loomwork::Alert::Shown().Subscribe([&frontEnd, shown](Loomwork::Alert& alert) {
        std::string text = AlertText(alert);
        frontEnd.Show("Alert", "\"" + text + "\" shows.");
        shown->push_back({Engine::Ref<Loomwork::Alert>::From(&alert), std::move(text)});
    }));
    frontEnd.EachFrame([&frontEnd, shown] {
        std::erase_if(*shown, [&](const ShownAlert& each) {
            if (each.alert && !each.alert->IsClosed()) {
                return false;
            }
            frontEnd.Show("Alert", "\"" + each.text + "\" closes.");
            return true;
        });
    });
}

}  // namespace Game
