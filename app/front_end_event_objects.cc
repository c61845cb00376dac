#include <map>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "events/game_event_full_screen_vfx.h"
#include "level/objects/game_event_object_visibility.h"
#include "platform/engine/find_objects.h"
#include "platform/runtime/enum_traits.h"
#include "world/location.h"

namespace Game {

namespace {

// "Event object SpringDropsEggBasket (spring_drops): shown", as each one's state changes, and the
// running event's weather: "Event weather: Snow falls on Level.", "... stops on Hub.".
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
        LookAtWeather();
    }

private:
    void LookAtWeather() {
        for (const auto& effect : Engine::FindObjectsByType<GameEventFullScreenVFX>(
                 Engine::FindObjectsInactive::Exclude)) {
            const auto& root = effect->EffectRoot();
            if (!root) {
                continue;
            }
            const bool falls = root->ActiveSelf();
            const std::string type = Runtime::EnumName(effect->Type());
            const auto known = _weather.find(type);
            if (known == _weather.end() || known->second != falls) {
                _weather[type] = falls;
                const auto location = Location::Instance();
                _frontEnd.Show("Event weather", type + (falls ? " falls on " : " stops on ")
                                                    + (location ? location->LevelName() : "")
                                                    + ".");
            }
        }
    }

    const FrontEnd& _frontEnd;
    std::map<std::string, bool> _shown;
    std::map<std::string, bool> _weather;
};

}  // namespace

void WatchGameEventObjects(FrontEnd& frontEnd) {
    auto watch = std::make_shared<GameEventObjectsWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
