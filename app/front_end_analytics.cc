#include <algorithm>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "publisher/quill_kit.h"

namespace Game {

// A developer's view rather than a player's: it shows which events the game reports and when.
void WatchAnalytics(FrontEnd& frontEnd) {
    frontEnd.Keep(QuillKitInternal::QuillKit::EventTracked().Subscribe(
        [&frontEnd](const QuillKitInternal::TrackedEvent& event) {
            // A text of several lines (the bootstrap log) by its length.
            const auto lines = std::count(event.extra.begin(), event.extra.end(), '\n');
            frontEnd.Show(
                "Analytics",
                event.name + " "
                    + (lines == 0 ? event.extra : "(" + std::to_string(lines + 1) + " lines)"));
        }));
}

}  // namespace Game
