#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/backpacks/backpack_resources_screen.h"
#include "hud/backpack_filter.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kBackpackResourcesTopic = "Backpack";

// The guide's entries in order and its empty cells: "Wood, Stone; 7 empty".
std::string GuideCells(const std::vector<Engine::Ref<InventoryResourceFinderElement>>& cells) {
    std::string listed;
    int empty = 0;
    for (const Engine::Ref<InventoryResourceFinderElement>& cell : cells) {
        if (cell->IsLocked()) {
            ++empty;
            continue;
        }
        listed +=
            (listed.empty() ? "" : ", ") + std::string(Runtime::EnumName(cell->GetResourceType()));
    }
    return (listed.empty() ? std::string("nothing") : listed) + "; " + std::to_string(empty)
           + " empty";
}

// The backpack's resources screen, whenever its tab, cells, counter or drop button change:
// "Common tab: Wood 18 (chosen); 15 locked. 18 / 150, with the drop button.", or on the guide
// tab "Guide: Wood, Stone; 7 empty.", and while a guide entry's hint shows a world object "the
// window steps aside for a hint." or "the guide's info popup is open."
class BackpackResourcesScreenWatch {
public:
    explicit BackpackResourcesScreenWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<BackpackResourcesScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<BackpackResourcesScreen>();
        if (!screen) {
            _state.clear();
            return;
        }
        if (screen->Elements().empty()) {
            return;  // still loading
        }
        const std::optional<BackpackFilterType> tab = screen->ActiveFilterType();
        std::string state = screen->IsSteppedAside()    ? "the window steps aside for a hint."
                            : screen->IsInfoPopupOpen() ? "the guide's info popup is open."
                            : screen->IsGuideShown()
                                ? "Guide: " + GuideCells(screen->WikiElements()) + "."
                                : (tab ? std::string(Runtime::EnumName(*tab)) : std::string("No"))
                                      + " tab: " + InventoryCells(screen->Elements()) + ". "
                                      + screen->Counter()
                                      + (screen->DropButtonShown() ? ", with the drop button."
                                                                   : ", without the drop button.");
        if (state != _state) {
            _state = state;
            _frontEnd.Show(kBackpackResourcesTopic, state);
        }
    }

private:
    const FrontEnd& _frontEnd;
    std::string _state;
};

}  // namespace

void WatchBackpackResourcesScreen(FrontEnd& frontEnd) {
    auto watch = std::make_shared<BackpackResourcesScreenWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
