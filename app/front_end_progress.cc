#include <cstdio>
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

}  // namespace

void WatchProgress(FrontEnd& frontEnd) {
    frontEnd.Keep(Location::OfflineTimeCredited().Subscribe(
        [&frontEnd](const std::string& level, double seconds) {
            frontEnd.Show("Offline time credited to " + level,
                          std::to_string(static_cast<long long>(seconds)) + " s.");
        }));
    // The hero as its level makes it, where the level put it.
    frontEnd.EachFrame(
        [&frontEnd, shown = static_cast<const Engine::Behaviour*>(nullptr)]() mutable {
            const Engine::Ref<Location> level = Location::Instance();
            const Engine::Behaviour* hero = level ? level->PlayerCharacter().Get() : nullptr;
            if (hero == shown) {
                return;
            }
            shown = hero;
            if (hero != nullptr) {
                frontEnd.Show("Hero", "stands at " + Place(hero->Transform().Position()) + " on "
                                          + level->LevelName() + ".");
            }
        });
}

}  // namespace Game
