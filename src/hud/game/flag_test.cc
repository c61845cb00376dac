/*
 * Tests Flag mainly through the background colour it writes to the image's material. The fixture
 * installs small settings and a new save, Make builds a flag and runs its deferred enable, and
 * Background reads the colour back. The cases cover drawing with and without a known border, the
 * clan catalogue, and which levels and edits make an automatic flag redraw.
 */
#include "hud/game/flag.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/material.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/save_test_support.h"
#include "save/travel_type.h"
#include "settings/game_settings.h"
#include "settings/havenloft_settings.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game {
namespace {

const Engine::Color kFlagRed{1, 0, 0, 1};
const Engine::Color kBlue{0, 0, 1, 1};
const Engine::Color kGreen{0, 1, 0, 1};

// Red, blue and green flag colours, one border (Outline2), the map island "Level", the event
// island "EventIsland" and the custom flag of "Special", on a save of its own.
class FlagTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    FlagTest() {
        Testing::InstallSettings(R"({
            "_havenloftSettings": {
                "_havenloftColors": [{"_type": "Red", "_color": {"r": 1, "g": 0, "b": 0, "a": 1}},
                                     {"_type": "Blue", "_color": {"r": 0, "g": 0, "b": 1, "a": 1}},
                                     {"_type": "Green", "_color": {"r": 0, "g": 1, "b": 0, "a": 1}}],
                "_havenloftBorders": [{"_type": "Outline2"}],
                "_customFlags": [{"_islandName": "Special",
                                  "_flagColor": {"r": 0, "g": 1, "b": 0, "a": 1}}]},
            "_clansSettings": {"_havenloftColors": [
                {"_type": "ClanTexture1", "_color": {"r": 0, "g": 0, "b": 1, "a": 1}}]},
            "_wildIslandSettings": {"_islandMapContainers": [{"_levelName": "Level"}],
                                    "_gameEventIslands": [{"_levelName": "EventIsland"}]}})");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        // The save is loaded or created before the provider is installed, so the areas are there
        // when the tests ask for them.
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        RunHost();
    }

    // A flag with a border image; shown at once, so that automatic mode starts following.
    Engine::Ref<Flag> Make(bool autoUpdate,
                           HavenloftSettingsDataType dataType = HavenloftSettingsDataType::Island) {
        const auto root = Element("Flag");
        // Kept inactive until SetParts has run; otherwise the flag could be enabled with its
        // default automatic mode and no images.
        root->SetActive(false);
        _image = Add<Engine::UI::Image>("Image", root.Get());
        _border = Add<Engine::UI::Image>("Border", root.Get());
        const auto flag = root->AddComponent<Flag>();
        flag->SetParts(_image, _border, autoUpdate, dataType);
        root->SetActive(true);
        // Runs the pending deferred enable now, so an automatic flag has drawn and subscribed by
        // the time Make returns.
        Loomwork::DeferredSceneBehaviour::InvokeDeferredEvents();
        return flag;
    }

    // Uses Outline2, the one border in the settings, so that drawing the result logs no border
    // error.
    static FlagDataContainer Colored(HavenloftColorType color) {
        FlagDataContainer data;
        data.SetFlagColorType(color);
        data.SetFlagBorderType(HavenloftBorderType::Outline2);
        return data;
    }

    // Reads the image of the flag made last: each Make replaces _image, so after a second call the
    // first flag is no longer seen here.
    Engine::Color Background() const {
        return _image->Material()->GetColor(Engine::Shader::PropertyToID(Flag::kBackgroundColor));
    }

    static void SaveFlag(const std::string& island, const FlagDataContainer& data) {
        CurrentSaveArea<IslandsArea>()->SetIslandFlagData(island, data);
        // Raised after the data is stored, because the flag's handler reads the island's data back
        // from the save.
        CurrentSaveArea<IslandsArea>()->FlagUpdateEvent();
    }

    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::Image> _border;
};

TEST_F(FlagTest, DrawsIntoItsOwnMaterialAndKeepsTheBorderItCannotFind) {
    const auto flag = Make(false);
    // Taken before the first draw, while the image still has the material it started with.
    const Engine::Ref<Engine::Material> shared = _image->Material();
    flag->Initialize(Colored(HavenloftColorType::Red));
    EXPECT_EQ(Background(), kFlagRed);
    EXPECT_NE(_image->Material().Get(), shared.Get());  // the shared material stays clean
    EXPECT_EQ(shared->GetColor(Engine::Shader::PropertyToID(Flag::kBackgroundColor)),
              Engine::Color{});

    FlagDataContainer missingBorder = Colored(HavenloftColorType::Blue);
    // Outline3 is not among the settings' borders, so this draw reaches the error branch of
    // DrawBorder.
    missingBorder.SetFlagBorderType(HavenloftBorderType::Outline3);
    // Starts after the red draw, so the single message expected below belongs to the blue one.
    Runtime::ConsoleCapture capture;
    flag->UpdateFlag(missingBorder);
    EXPECT_EQ(Background(), kBlue);  // the rest is drawn
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{"Border not found for Outline3"});
    ASSERT_TRUE(flag->FlagData().has_value());
    // The data is kept although its border was not found, since UpdateFlag stores it before
    // drawing.
    EXPECT_EQ(*flag->FlagData(), missingBorder);

    // A designer's flag draws its own colours and leaves the saved data as it was.
    flag->UpdateFlag(*GameSettings::Get().GetCustomFlagData("Special"));
    EXPECT_EQ(Background(), kGreen);
    EXPECT_EQ(*flag->FlagData(), missingBorder);
}

TEST_F(FlagTest, AClanFlagResolvesInTheClanCatalogueAndTakesAnIslandPattern) {
    const auto flag = Make(false, HavenloftSettingsDataType::Clan);
    FlagDataContainer data;
    data.SetFlagColorType(HavenloftColorType::ClanTexture1);
    data.SetFlagPatternType(HavenloftPatternType::Pattern2);
    flag->UpdateFlag(data);
    // ClanTexture1 is listed only in the clan settings, with blue as its colour, so blue here
    // shows that _dataType reached the lookup.
    EXPECT_EQ(Background(), kBlue);
}

TEST_F(FlagTest, AnAutomaticFlagFollowsMapIslandsAndRedrawsOnEditsThereOnly) {
    IslandsArea& islands = *CurrentSaveArea<IslandsArea>();
    LocationArea& location = *CurrentSaveArea<LocationArea>();
    // Stored without raising the edit event and before any flag exists, so the red below comes
    // from the draw on enabling.
    islands.SetIslandFlagData("Level", Colored(HavenloftColorType::Red));
    location.SetCurrentLocation("Level", TravelType::ForceTravel);
    const auto flag = Make(true);
    EXPECT_EQ(Background(), kFlagRed);
    SaveFlag("Level", Colored(HavenloftColorType::Blue));
    EXPECT_EQ(Background(), kBlue);

    // An event island draws its flag when the flag is shown, but not on an edit.
    islands.SetIslandFlagData("EventIsland", Colored(HavenloftColorType::Green));
    location.SetCurrentLocation("EventIsland", TravelType::EventGate);
    const auto onEvent = Make(true);
    EXPECT_EQ(Background(), kGreen);
    // The event reaches the subscribed flags, but OnFlagUpdated looks only in the map islands and
    // "EventIsland" is not among them, so green stays.
    SaveFlag("EventIsland", Colored(HavenloftColorType::Red));
    EXPECT_EQ(Background(), kGreen);

    // A level of neither kind keeps the look; a flag that does not follow never redraws.
    location.SetCurrentLocation("Cave", TravelType::ForceTravel);
    const auto inCave = Make(true);
    // "Cave" is in neither island list and has no custom flag, so UpdateFlag never ran and no data
    // was stored.
    EXPECT_FALSE(inCave->FlagData().has_value());
    location.SetCurrentLocation("Level", TravelType::ForceTravel);
    const auto fixed = Make(false);
    SaveFlag("Level", Colored(HavenloftColorType::Red));
    EXPECT_FALSE(fixed->FlagData().has_value());
    // The first flag is still subscribed. Its data went from red to blue with the first edit,
    // ignored the event island's edit, and is red again after the last one.
    EXPECT_EQ(flag->FlagData()->FlagColorType(), HavenloftColorType::Red);
}

}  // namespace
}  // namespace Game
