#include <cstdio>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/scene_object.h"
#include "world/location.h"

namespace Game {

namespace {

// "(x, y, z)" in tenths: where the hero stands, height included.
std::string Place(const Engine::Vector3& at) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(at.x),
                  static_cast<double>(at.y), static_cast<double>(at.z));
    return text;
}

// Whether `object` is the one last seen; if not, it is the one seen from now on. Held weakly, so
// the front end keeps nothing of the game alive.
template <class T>
bool IsSeen(std::weak_ptr<T>& seen, const Engine::Ref<T>& object) {
    if (seen.lock() == object.Shared()) {
        return true;
    }
    seen = object.Shared();
    return false;
}

}  // namespace

void WatchProgress(FrontEnd& frontEnd) {
    frontEnd.Keep(Location::OfflineTimeCredited().Subscribe(
        [&frontEnd](const std::string& level, double seconds) {
            frontEnd.Show("Offline time credited to " + level,
                          std::to_string(static_cast<long long>(seconds)) + " s.");
        }));
    // The level as it loads: the first one, then each one a gate or a restart leads to.
    frontEnd.EachFrame(
        [&frontEnd, seen = std::weak_ptr<Location>(), last = std::string()]() mutable {
            const Engine::Ref<Location> level = Location::Instance();
            if (!level || IsSeen(seen, level)) {
                return;
            }
            const std::string name = level->LevelName();
            if (!last.empty() && last != name) {
                frontEnd.Show("Travel", "from " + last + " to " + name + ".");
            }
            last = name;
            frontEnd.Show("Level", name + " is loaded.");
        });
    // The hero as its level makes it, where the level put it.
    frontEnd.EachFrame([&frontEnd, seen = std::weak_ptr<Engine::Behaviour>()]() mutable {
        const Engine::Ref<Location> level = Location::Instance();
        const Engine::Ref<Engine::Behaviour> hero = level ? level->PlayerCharacter() : nullptr;
        if (!hero || IsSeen(seen, hero)) {
            return;
        }
        frontEnd.Show("Hero", "stands at " + Place(hero->Transform().Position()) + " on "
                                  + level->LevelName() + ".");
    });
}

}  // namespace Game
