#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/inventory_material_card.h"
#include "hero_screens/raid_hub/spheres_merge_screen.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kSpheresTopic = "Spheres altar";

// "OrbUncommon 0, OrbRare 0, OrbEpic 0, OrbLegend 0": the altar's cards as they count.
std::string SphereCards(const AscensionSpheresMergeScreen& screen) {
    std::string cards;
    if (const auto& list = screen.Cards()) {
        for (const auto& card : *list) {
            if (card && card->SceneObject()->ActiveSelf()) {
                cards += (cards.empty() ? "" : ", ")
                         + std::string(Runtime::EnumName(card->GetResourceType())) + " "
                         + std::to_string(card->Count());
            }
        }
    }
    return cards;
}

// The sphere altar's cards, selection, cost and merge button, whenever one of them changes.
class SpheresMergeScreenWatch {
public:
    explicit SpheresMergeScreenWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<AscensionSpheresMergeScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<AscensionSpheresMergeScreen>();
        if (!screen) {
            _state.clear();
            return;
        }
        std::string state = SphereCards(*screen);
        if (screen->SelectedType() != ResourceType::None) {
            state += "; " + std::string(Runtime::EnumName(screen->SelectedType())) + " chosen";
            const std::string cost = screen->RequiredText();
            if (!cost.empty()) {
                const bool red = screen->RequiredTextColor() != Engine::Color::White();
                state += ", costs " + cost + (red ? " (short)" : "");
            }
            state += screen->IsTargetShown() ? ", makes the next sphere" : ", makes nothing";
            state += screen->IsMergeActive() ? "; merge ready" : "; merge inactive";
        }
        if (state != _state) {
            _state = state;
            _frontEnd.Show(kSpheresTopic, state + ".");
        }
    }

private:
    const FrontEnd& _frontEnd;
    std::string _state;
};

}  // namespace

void WatchRaidHubItemScreens(FrontEnd& frontEnd) {
    auto spheres = std::make_shared<SpheresMergeScreenWatch>(frontEnd);
    frontEnd.EachFrame([spheres] { spheres->Look(); });
}

}  // namespace Game
