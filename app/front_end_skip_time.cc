#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "buildings/skip_time_screen.h"
#include "buildings/skip_time_widgets.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

std::string TextAt(const SkipTimeScreen& screen, std::string_view path) {
    const Engine::Transform* found = screen.SceneObject()->Transform().Find(path);
    const auto text = found ? found->SceneObject()->GetComponent<Engine::UI::UIText>()
                            : Engine::Ref<Engine::UI::UIText>();
    return text ? text->Text() : std::string();
}

// "items SkipTimeTier0 x3 (chosen); 3 chosen skip 00:15:00": the item buttons with their counts,
// the one chosen, and what the slider's count skips.
std::string DescribeSkipTimeItems(const SkipTimeScreen& screen) {
    std::string items;
    for (const Engine::Ref<SkipTimeScreenResourceSelector>& selector : screen.Selectors()) {
        if (selector && selector->SceneObject()->ActiveSelf()) {
            items += (items.empty() ? "" : ", ") + Runtime::EnumName(selector->ResourceType())
                     + " x" + std::to_string(selector->Count())
                     + (selector.Get() == screen.CurrentSelector().Get() ? " (chosen)" : "");
        }
    }
    return "items " + (items.empty() ? std::string("none") : items) + "; "
           + std::to_string(screen.SelectedResourceCount()) + " chosen skip "
           + TextAt(screen, "SkipTimeToSkip");
}

}  // namespace

// A line as the screen first counts its time and after each change of its items, with the time
// left then (the countdown itself ticks on unprinted), and the time left as it closes.
void WatchSkipTime(FrontEnd& frontEnd) {
    struct Seen {
        std::string items;
        std::string left;
    };

    auto seen = std::make_shared<Seen>();
    frontEnd.EachFrame([&frontEnd, seen] {
        const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<SkipTimeScreen>();
        const std::string left = screen && screen->State() == Loomwork::UI::ScreenState::Active
                                     ? TextAt(*screen, "SkipTimeTimer")
                                     : std::string();
        if (left.empty()) {
            if (!seen->left.empty()) {
                frontEnd.Show("Skip-time screen", "closed with " + seen->left + " left");
            }
            *seen = {};
            return;
        }
        std::string items = DescribeSkipTimeItems(*screen);
        if (items != seen->items) {
            frontEnd.Show("Skip-time screen", left + " left; " + items);
        }
        *seen = {std::move(items), left};
    });
}

}  // namespace Game
