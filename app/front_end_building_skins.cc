#include <map>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "level/objects/object_view.h"
#include "level/objects/object_view_skin.h"
#include "platform/engine/find_objects.h"

namespace Game {

void WatchBuildingSkins(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, shown = std::map<std::string, std::string>()]() mutable {
        for (const Engine::Ref<ObjectView>& view : Engine::FindObjectsByType<ObjectView>()) {
            const ObjectViewSkin* skin = view->MainSkin();
            const std::string now = skin != nullptr ? skin->SkinId() : std::string();
            auto [entry, added] = shown.try_emplace(view->Id(), now);
            if (added || entry->second != now) {
                entry->second = now;
                frontEnd.Show("Building skin", view->Id() + " wears "
                                                   + (now.empty() ? "nothing" : "'" + now + "'")
                                                   + ".");
            }
        }
    });
}

}  // namespace Game
