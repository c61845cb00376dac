// The schematic island map as it opens: its cells, each by its id at its place on the map, in
// the order of their ids and places.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "island_screens/map_screen.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/transform.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

void WatchIslandMap(FrontEnd& frontEnd) {
    using Loomwork::UI::UIScreenLayout;
    frontEnd.Keep(UIScreenLayout::ScreenLoaded().Subscribe([&frontEnd](Runtime::TypeKey screen) {
        if (screen != Runtime::TypeOf<MapScreen>()) {
            return;
        }
        std::vector<std::string> cells;
        for (const auto& map : Engine::FindObjectsByType<UIMap>()) {
            for (const auto& cell : map->Cells()) {
                if (!cell) {
                    continue;
                }
                const Engine::Vector3 at = cell->Transform().LocalPosition();
                std::ostringstream text;
                text << cell->Type() << " at (" << at.x << ", " << at.y << ")";
                cells.push_back(text.str());
            }
        }
        std::sort(cells.begin(), cells.end());
        std::string listed;
        for (const std::string& cell : cells) {
            listed += (listed.empty() ? "" : ", ") + cell;
        }
        frontEnd.Show("Island map",
                      "the map shows " + (listed.empty() ? "no cells" : listed) + ".");
    }));
}

}  // namespace Game
