/*
 * Polls for the welcome-back screen each frame, prints its rows when their text changes, and
 * prints at its closing whether they were given. The rows come from polling, the outcome from the
 * screen's closing event, subscribed to once per screen found active.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/change_preview_element.h"
#include "hero_screens/loot/welcome_back_screen.h"
#include "platform/engine/ref.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kWelcomeBackTopic = "Welcome back";

// "Money 120, OrbsShards 20": the screen's rows in order, as their icons and texts read.
std::string WelcomeBackRows(const WelcomeBackScreen& screen) {
    std::string rows;
    if (screen.Rows()) {
        for (int i = 0; i < screen.Rows()->Count(); ++i) {
            // Null rows are skipped, separator included.
            if (const auto& row = (*screen.Rows())[i]) {
                rows += (rows.empty() ? "" : ", ") + std::string(Runtime::EnumName(row->Type()))
                        + " " + row->Text();
            }
        }
    }
    return rows.empty() ? "no rows" : rows;
}

// The welcome-back screen's rows once it takes input, and whether its close gave them.
class WelcomeBackWatch {
public:
    explicit WelcomeBackWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<WelcomeBackScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<WelcomeBackScreen>();
        if (!screen || !screen->IsActive()) {
            // Forgetting the rows lets the next opening print even when it shows the same ones.
            _rows.clear();
            return;
        }
        // Subscribing only when the screen changes keeps one closing line per screen rather than
        // one per frame.
        if (screen != _watched) {
            _watched = screen;
            _closing = screen->ScreenClosing().Subscribe([this](WelcomeBackScreen& closing) {
                _frontEnd.Show(kWelcomeBackTopic, closing.IsGiven() ? "the rows were given."
                                                                    : "closed without giving.");
            });
        }
        const std::string rows = WelcomeBackRows(*screen);
        if (rows != _rows) {
            _frontEnd.Show(kWelcomeBackTopic, rows + "; the double and close buttons.");
        }
        _rows = rows;
    }

private:
    const FrontEnd& _frontEnd;
    Engine::Ref<WelcomeBackScreen> _watched;
    Runtime::ScopedSubscription _closing;
    std::string _rows;
};

}  // namespace

void WatchWelcomeBack(FrontEnd& frontEnd) {
    // The closing callback captures the watch's address, so the watch lives on the heap, owned by
    // the per-frame callback, and never moves.
    auto watch = std::make_shared<WelcomeBackWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
