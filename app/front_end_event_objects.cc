#include <map>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "level/objects/game_event_object_visibility.h"
#include "platform/engine/find_objects.h"

namespace Game {

namespace {

// "Event object SpringDropsEggBasket (spring_drops): shown", as each one's state changes.
class GameEventObjectsWatch {
public:
    explicit GameEventObjectsWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        for (const auto& each : Engine::FindObjectsByType<GameEventObjectVisibility>(
                 Engine::FindObjectsInactive::Exclude)) {
            const auto& object = each->Object();
            if (!object) {
                continue;
            }
            const bool shown = object->ActiveSelf();
            const std::string name = object->Name() + " (" + each->GameEventId() + ")";
            const auto known = _shown.find(name);
            if (known == _shown.end() || known->second != shown) {
                _shown[name] = shown;
                _frontEnd.Show("Event object " + name, shown ? "shown" : "hidden");
            }
        }
    }

private:
    const FrontEnd& _frontEnd;
    std::map<std::string, bool> _shown;
};

}  // namespace

void WatchGameEventObjects(FrontEnd& frontEnd) {
    auto watch = std::make_shared<GameEventObjectsWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
