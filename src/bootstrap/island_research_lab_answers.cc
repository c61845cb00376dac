/*
 * Turns the lab's product ids into blueprints of the loaded scenes and opens the mine key's
 * preview screen.
 */
#include "bootstrap/island_research_lab_answers.h"

#include <sstream>
#include <utility>

#include "bootstrap/island_feedbacks.h"
#include "bootstrap/island_scene_search.h"
#include "buildings/screen_opening_triggers.h"
#include "island_screens/research_lab_screen.h"
#include "settings/game_settings.h"
#include "settings/resource_view_settings.h"

namespace Game {

std::vector<Engine::Ref<ResearchLabBlueprint>> ResearchLabBlueprintsOf(const std::string& ids) {
    const std::vector<Engine::Ref<ResearchLabBlueprint>> placed =
        IslandScenes::FindAll<ResearchLabBlueprint>();
    std::vector<Engine::Ref<ResearchLabBlueprint>> blueprints;
    std::istringstream words(ids);
    // Extraction skips runs of whitespace, so an empty or blank text gives an empty list. An id
    // written twice lists its blueprint twice.
    for (std::string id; words >> id;) {
        for (const Engine::Ref<ResearchLabBlueprint>& blueprint : placed) {
            // Empty refs are passed over, and the break below keeps one blueprint per requested id
            // even if several placed ones share it.
            if (blueprint && blueprint->ProductId() == id) {
                blueprints.push_back(blueprint);
                break;
            }
        }
    }
    return blueprints;
}

void IslandDropServices::ShowMineKeyPreview(const std::string& descriptionKey,
                                            std::function<void()> closed) {
    ResearchLabBlueprintPurchasingPreviewScreen::Parameters parameters;
    // When the settings have no icon for MineMiniGame, the screen still opens, with Icon as
    // Parameters leaves it.
    if (const GameSettings::BlueprintIcon* icon =
            GameSettings::Get().GetBlueprintIcon(IconType::MineMiniGame)) {
        parameters.Icon = Engine::Ref<Engine::Sprite>(icon->Sprite().Asset());
    }
    parameters.DescriptionKey = descriptionKey;
    ResearchLabBlueprintPurchasingPreviewScreen::Show(std::move(parameters),
                                                      [closed = std::move(closed)](const auto&) {
                                                          // Calling an empty std::function throws, so this
                                                          // test lets the opener pass no callback.
                                                          if (closed) {
                                                              closed();
                                                          }
                                                      });
}

}  // namespace Game
