/*
 * Checks which of two names the island label shows, the live event's or the saved one. A single
 * test sets up settings, texts, a game manager with a controllable event and a saved name for two
 * islands, then changes event and location case by case and redraws the label.
 */
#include "meta_screens/islands_map/island_name.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "game/play/game_manager.h"
#include "game/play/running_event_test_support.h"
#include "meta_screens/islands_map/islands_map_component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace island_name_test {

// A label that draws when asked, under a game manager with the test's events.
constexpr const char* kLabel = R"({"objects": [
    {"id": 1, "name": "IslandName", "components": [
        {"id": 2, "type": "Engine.UI.RichTextLabel"},
        {"id": 3, "type": "Game.IslandName", "fields": {"_label": 2, "autoUpdate": false}}]}]})";

// Adds nothing to its base and just gives these tests a suite name of their own.
class IslandNameLabelTest : public Testing::BuildingScreensTest {};

// On the island of the running event the label shows the event's name for it in one line; on
// another island, or once no event runs, the island's saved name.
TEST_F(IslandNameLabelTest, TheRunningEventsIslandShowsTheEventsNameInOneLine) {
    // FairIsland is the one event island in the settings, so "Level" keeps its saved name even
    // while the event runs. The localized text has a line break in it to show that the label
    // replaces it with a space.
    StartScreens(
        R"({"_wildIslandSettings": {"_gameEventIslands": [{"_levelName": "FairIsland"}]}})",
        {{"spring_fair_islandname_key", "The Spring\nFair Isle"}});
    Engine::UI::RegisterComponentTypes();
    RegisterIslandsMapComponentTypes();
    const auto events = std::make_shared<Testing::RunningEventController>();
    // The label gets the event controller through GameManager::Instance(), so a manager has to
    // exist before the first draw.
    Engine::SceneObject::Create("GameManager")
        ->AddComponent<GameManager>()
        ->SetGameEventsController(events);
    const auto islands = SaveArea<IslandsArea>(save);
    // Differs from the event's name for the same island, so the text shown tells which source was
    // used.
    islands->SetIslandName("FairIsland", "Fairground");
    islands->SetIslandName("Level", "Sunmeadow");
    const auto roots = Engine::SceneFile::Parse("IslandName.json", kLabel)
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    const auto name = roots[0]->GetComponent<IslandName>();
    const auto label = roots[0]->GetComponent<Engine::UI::RichTextLabel>();
    ASSERT_TRUE(name && label);

    struct Case {
        std::string event;
        std::string location;
        std::string shown;
    };

    // The first two cases change the island under one event; the third returns to the event's
    // island with an empty event id, which stands for no event running.
    for (const Case& c :
         {Case{"spring_fair", "FairIsland", "The Spring Fair Isle"},
          Case{"spring_fair", "Level", "Sunmeadow"}, Case{"", "FairIsland", "Fairground"}}) {
        events->eventId = c.event;
        SaveArea<LocationArea>(save)->SetCurrentLocation(c.location, TravelType::ForceTravel);
        // The scene sets autoUpdate to false, so the new location is not drawn until this call.
        name->UpdateName();
        EXPECT_EQ(label->Text(), c.shown) << c.event << " on " << c.location;
    }
}

}  // namespace island_name_test
}  // namespace Game
