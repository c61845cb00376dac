#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "host/app_host/app_host.h"
#include "liveops/timing/date_time_service.h"
#include "platform/engine/application.h"
#include "platform/runtime/format.h"

namespace Game {

// The verified time as the game holds it, once the service is ready and whenever it changes:
// whether it is synchronized and how far it stands from the device's clock, in whole seconds.
void WatchDateTime(FrontEnd& frontEnd) {
    auto shown = std::make_shared<std::optional<std::pair<bool, long long>>>();
    frontEnd.EachFrame([&frontEnd, shown] {
        const std::optional<Runtime::DateTime> now = Loomwork::DateTimeService::Now();
        const std::shared_ptr<Loomwork::IDateTimeService> service =
            now ? Loomwork::DateTimeService::Instance() : nullptr;
        if (!service || !service->IsReady()) {
            return;
        }
        const long long seconds = std::llround((*now - Runtime::DateTime::UtcNow()).TotalSeconds());
        const std::pair state{service->IsSynchronized(), seconds};
        if (*shown == state) {
            return;
        }
        *shown = state;
        frontEnd.Show(
            "Date-time service",
            Runtime::Format("{0}, deviation {1} s.",
                            state.first ? "synchronized" : "not synchronized",
                            seconds > 0 ? "+" + std::to_string(seconds) : std::to_string(seconds)));
    });
}

// Each address the game asks the device to open (a store page, a web page).
void WatchOpenedAddresses(FrontEnd& frontEnd) {
    auto seen = std::make_shared<std::size_t>(Engine::Application::OpenedUrls().size());
    frontEnd.EachFrame([&frontEnd, seen] {
        const auto& opened = Engine::Application::OpenedUrls();
        for (; *seen < opened.size(); ++*seen) {
            frontEnd.Show("Application", "opens " + opened[*seen] + ".");
        }
    });
}

}  // namespace Game
