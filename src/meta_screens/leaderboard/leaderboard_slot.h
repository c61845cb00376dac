#pragma once

// One row of the offline tournament table: its place and score (150 less the place), the
// player's name and island flag on the player's own row in the player's colours, another row a
// generated name and a random clan flag; the first three places colour their number.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class UIIntTextValue;
}

namespace Game {

class Flag;

class LeaderboardSlot final : public Engine::Behaviour {
public:
    // The score of a place: one less per place down from 150.
    static constexpr int kTopScore = 150;

    void Initialize(int placeNumber, bool isPlayer);

    int Place() const { return _place; }

    bool IsPlayer() const { return _isPlayer; }

    template <class Self = LeaderboardSlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_placeNumber", &Self::_placeNumber),
            Field("_score", &Self::_score),
            Field("_flag", &Self::_flag),
            Field("_nameText", &Self::_nameText),
            Field("_background", &Self::_background),
            Field("_secondBackground", &Self::_secondBackground),
            Field("_scoreBackground", &Self::_scoreBackground),
            Field("_playerBackgroundColor", &Self::_playerBackgroundColor),
            Field("_playerSecondBackgroundColor", &Self::_playerSecondBackgroundColor),
            Field("_playerScoreBackgroundColor", &Self::_playerScoreBackgroundColor),
            Field("_firstPlaceColor", &Self::_firstPlaceColor),
            Field("_secondPlaceColor", &Self::_secondPlaceColor),
            Field("_thirdPlaceColor", &Self::_thirdPlaceColor)};
    }

private:
    Engine::Ref<Loomwork::UI::UIIntTextValue> _placeNumber;
    Engine::Ref<Loomwork::UI::UIIntTextValue> _score;
    Engine::Ref<Flag> _flag;
    Engine::Ref<Engine::UI::UIText> _nameText;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::Image> _secondBackground;
    Engine::Ref<Engine::UI::Image> _scoreBackground;
    Engine::Color _playerBackgroundColor{1, 0.85f, 0.4f, 1};
    Engine::Color _playerSecondBackgroundColor{1, 0.75f, 0.3f, 1};
    Engine::Color _playerScoreBackgroundColor{0.95f, 0.6f, 0.2f, 1};
    Engine::Color _firstPlaceColor{1, 0.8f, 0.1f, 1};
    Engine::Color _secondPlaceColor{0.75f, 0.75f, 0.8f, 1};
    Engine::Color _thirdPlaceColor{0.8f, 0.5f, 0.25f, 1};
    int _place = 0;
    bool _isPlayer = false;
};

RUNTIME_TYPE_NAME(LeaderboardSlot, "Game.LeaderboardSlot");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LeaderboardSlot);

}  // namespace Game
