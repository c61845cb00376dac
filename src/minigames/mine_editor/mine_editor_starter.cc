/*
 * Passes the editor's field data back and forth between the editor screen and the mine screen.
 * Each static function shows its screen with a closing callback that calls the other. The data
 * lives in those calls and callbacks, not in the component, whose Start only sets the loop off.
 */
#include "minigames/mine_editor/mine_editor_starter.h"

#include <memory>
#include <string>
#include <utility>

#include "minigames/mine/mine_mini_game_data_source.h"
#include "minigames/mine/mine_mini_game_screen.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/mine_mini_game_records.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {

void MineMiniGameEditorStarter::Start() {
    ShowMineMiniGameEditorScreen({});
}

void MineMiniGameEditorStarter::ShowMineMiniGameEditorScreen(
    MineMiniGameEditorFieldData fieldData) {
    MineMiniGameEditorScreen::Show(
        std::move(fieldData),
        [](const MineMiniGameEditorFieldData& edited) { ShowMineMiniGameScreen(edited); });
}

void MineMiniGameEditorStarter::ShowMineMiniGameScreen(MineMiniGameEditorFieldData fieldData) {
    MineMiniGameScreen::Parameters parameters;
    // The play button's path leaves the container unset; only an edited chunk gets one built here.
    if (!fieldData.PlayDefaultGame) {
        const std::string mineId =
            fieldData.MineMiniGameId.empty()
                ? GameSettings::Get().GetMineMiniGameSettings().DefaultMinigameId()
                : fieldData.MineMiniGameId;
        auto container = std::make_shared<MineMiniGame::Container>();
        container->BindForEditor(MineMiniGameDataSource::BuiltIn(), mineId);
        container->AddGrid(fieldData.Grid);
        parameters.Container = std::move(container);
    }
    // The grid went to the container first because the data is moved into this callback. The
    // lambda is mutable so that it can move the data on, which leaves its copy spent: it is good
    // for one closing.
    MineMiniGameScreen::Show(std::move(parameters),
                             [fieldData = std::move(fieldData)](const auto&) mutable {
                                 ShowMineMiniGameEditorScreen(std::move(fieldData));
                             });
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorStarter)
ENGINE_COMPONENT_TYPE(MineMiniGameEditorStarter)

}  // namespace Game
