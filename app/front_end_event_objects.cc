/*
 * Polls the scene once a frame and shows a line when something differs from what was last shown.
 * Three lookups run in turn over the objects an event switches, its weather effects and the spots
 * it fills. Each lookup has its own map from a name to the last shown state, and compares before
 * it writes. The maps live in one watch object, which the frame callback owns.
 */
#include <map>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "events/game_event_full_screen_vfx.h"
#include "level/objects/game_event_content_view_object.h"
#include "level/objects/game_event_object_visibility.h"
#include "platform/engine/find_objects.h"
#include "platform/runtime/enum_traits.h"
#include "world/location.h"

namespace Game {

namespace {

// "Event object SpringDropsEggBasket (spring_drops): shown", as each one's state changes, and the
// running event's weather: "Event weather: Snow falls on Level.", "... stops on Hub.", and the
// objects its looks put at the level's spots: "Event content FairStallSpot (spring_fair): placed
// FairStall", "... removed".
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
            // An object seen for the first time is shown even when it is hidden; after that only a
            // flip counts. The key is text and not a pointer, so an object that comes back under
            // the same name and event with the same state adds no line.
            if (known == _shown.end() || known->second != shown) {
                _shown[name] = shown;
                _frontEnd.Show("Event object " + name, shown ? "shown" : "hidden");
            }
        }
        LookAtWeather();
        LookAtContentObjects();
    }

private:
    void LookAtContentObjects() {
        for (const auto& spot : Engine::FindObjectsByType<GameEventContentViewObject>(
                 Engine::FindObjectsInactive::Exclude)) {
            const auto& placed = spot->Instance();
            // A placed object that is inactive, itself or through a parent, counts as nothing
            // placed and gives the empty string.
            const std::string shown = placed && placed->ActiveInHierarchy() ? placed->Name() : "";
            const std::string name = spot->SceneObject()->Name() + " (" + spot->GameEventId() + ")";
            const auto known = _placed.find(name);
            // Unlike the event objects, a spot first seen empty stays silent and is not recorded.
            // Once it has held something, each change counts: FairStall appearing gives "placed
            // FairStall", and its going gives "removed".
            if (known == _placed.end() ? !shown.empty() : known->second != shown) {
                _placed[name] = shown;
                _frontEnd.Show("Event content " + name,
                               shown.empty() ? "removed" : "placed " + shown);
            }
        }
    }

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
            // The first sight of a weather type is shown too, so an effect whose root is off at
            // that moment gives a "stops on" line.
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
    std::map<std::string, std::string> _placed;
};

}  // namespace

void WatchGameEventObjects(FrontEnd& frontEnd) {
    // The callback's copy of the pointer keeps the watch and its maps alive between frames after
    // this function has returned.
    auto watch = std::make_shared<GameEventObjectsWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
