#pragma once

// The island action that opens a trader's offer in turn with the island's other screens; several
// may wait at once. It holds its trader weakly and completes at once when the trader is gone.
// Apart from the buttons' header, so that the buttons' readers do not read the session's actions;
// defined beside the buttons, in offer_buttons.cc, since a file of its own would regroup the
// folder's batches (cmake/GameUnityBuild.cmake) into heavier ones.

#include <string>

#include "buildings/offer_buttons.h"
#include "game/play/game_session_action.h"

namespace Game {

class SpecialOfferTraderOfferAction final : public GameSessionAction {
public:
    SpecialOfferTraderOfferAction(OfferTraderRef handler, std::string actionSource,
                                  Game::ActionInitiator actionInitiator);

    bool AllowMultipleAction() const override { return true; }

    void Execute() override;

    const std::string& ActionSource() const { return _actionSource; }

    Game::ActionInitiator ActionInitiator() const { return _actionInitiator; }

    // Queues the action on the island's session; without a session it runs now.
    static void Queue(OfferTraderRef handler, std::string actionSource,
                      Game::ActionInitiator actionInitiator);

private:
    OfferTraderRef _handler;
    std::string _actionSource;
    Game::ActionInitiator _actionInitiator;
};

}  // namespace Game
