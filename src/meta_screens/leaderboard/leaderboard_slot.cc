/*
 * Fills one row from its place number and the current save. Initialize is called once by the
 * screen on each fresh copy of the template; what it doesn't set keeps the look of the scene.
 * Missing parts are skipped one by one, so a row without a flag still gets its name and score.
 */
#include "meta_screens/leaderboard/leaderboard_slot.h"

#include <string>

#include "hud/game/flag.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/flag_data_container.h"
#include "save/islands_area.h"
#include "settings/havenloft_types.h"
#include "ui/widgets/ui_int_text_value.h"

namespace Game {

namespace {

// The player's home island, whose flag the player's row shows.
constexpr const char* kHomeIsland = "Level";

// Leaves a missing image alone, so a row may lack any of its three backgrounds.
void Paint(const Engine::Ref<Engine::UI::Image>& image, const Engine::Color& color) {
    if (image) {
        image->SetColor(color);
    }
}

}  // namespace

void LeaderboardSlot::Initialize(int placeNumber, bool isPlayer) {
    _place = placeNumber;
    _isPlayer = isPlayer;
    const auto core = CurrentSaveArea<CoreSaveArea>();
    if (_nameText) {
        // Without a save area the player's name is empty; other rows take theirs from the place,
        // so place 2 reads "Player_2".
        _nameText->SetText(isPlayer ? (core ? core->PlayerName() : std::string())
                                    : Runtime::Format("Player_{0}", placeNumber));
    }
    if (_score) {
        // Place 1 scores 150 - 1 = 149 and place 101 scores 49.
        _score->SetValue(kTopScore - placeNumber);
    }
    if (_placeNumber) {
        _placeNumber->SetValue(placeNumber);
        if (const auto text = _placeNumber->SceneObject()->GetComponent<Engine::UI::UIText>()) {
            switch (placeNumber) {
            case 1:
                text->SetColor(_firstPlaceColor);
                break;
            case 2:
                text->SetColor(_secondPlaceColor);
                break;
            case 3:
                text->SetColor(_thirdPlaceColor);
                break;
            // From the fourth place on the number keeps the template's colour.
            default:
                break;
            }
        }
    }
    if (isPlayer) {
        if (const auto islands = CurrentSaveArea<IslandsArea>(); islands && _flag) {
            _flag->UpdateFlag(islands->GetIslandFlagData(kHomeIsland));
        }
        Paint(_background, _playerBackgroundColor);
        Paint(_secondBackground, _playerSecondBackgroundColor);
        Paint(_scoreBackground, _playerScoreBackgroundColor);
    } else if (_flag) {
        // Drawn anew on each call, so these flags can differ between two openings of the table.
        _flag->UpdateFlag(FlagDataContainer::GenerateRandom(true, HavenloftSettingsDataType::Clan));
    }
}

RUNTIME_RECORD_CONVERSIONS(LeaderboardSlot)

}  // namespace Game
