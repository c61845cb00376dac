/*
 * Prints the open container screen's visible page and its tabs' counters as one line of text, once
 * per change. Each frame Look builds the line anew and compares it with the last one printed,
 * which is the state kept between frames. InventoryCells turns a page's elements into text and
 * sits outside the unnamed namespace, so code elsewhere can call it.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/container_screen.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kContainerTopic = "Container";

// The container screen's shown page and both tabs' counters, whenever one of them changes.
class ContainerScreenWatch {
public:
    explicit ContainerScreenWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<ContainerScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ContainerScreen>();
        if (!screen) {
            // Forgetting the text when the screen closes makes a reopened screen print again, even
            // if nothing in it has changed.
            _state.clear();
            return;
        }
        std::string state;
        for (const auto& page : screen->Pages()) {
            if (page && page->SceneObject()->ActiveInHierarchy()) {
                state += page->StorageName() + " page: " + InventoryCells(page->Elements()) + ".";
            }
        }
        // With no page active the last text stays, so a page that comes back unchanged prints
        // nothing.
        if (state.empty()) {
            return;
        }
        for (const auto& tab : screen->Tabs()) {
            if (tab) {
                state += " " + tab->StorageName() + " " + tab->CounterText()
                         + (tab->IsActive() ? " (active)" : "");
            }
        }
        if (state != _state) {
            _state = state;
            _frontEnd.Show(kContainerTopic, state);
        }
    }

private:
    const FrontEnd& _frontEnd;
    std::string _state;
};

}  // namespace

// Locked cells are counted and not listed: one open cell whose counter reads 5, chosen, and two
// locked ones end in "5 (chosen); 2 locked". An empty list gives "nothing; 0 locked". The elements
// must not be null.
std::string InventoryCells(const std::vector<Engine::Ref<InventoryElement>>& elements) {
    std::string cells;
    int locked = 0;
    for (const auto& element : elements) {
        if (element->IsLocked()) {
            ++locked;
            continue;
        }
        cells += (cells.empty() ? "" : ", ")
                 + std::string(Runtime::EnumName(element->GetResourceType())) + " "
                 + element->CounterText() + (element->IsChosen() ? " (chosen)" : "");
    }
    return (cells.empty() ? "nothing" : cells) + "; " + std::to_string(locked) + " locked";
}

void WatchContainerScreen(FrontEnd& frontEnd) {
    auto watch = std::make_shared<ContainerScreenWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
