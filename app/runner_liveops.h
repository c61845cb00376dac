#pragma once

// The runner's live-ops options: the publisher's live server answering payer predictions and the
// player's spend, and the player tapping the splash's support button during the start-up.

namespace Game {

// The SDK stand-in's live server answers every payer prediction with `probability` (live
// requests switched on in its remote configuration).
void AnswerPayerPredictions(float probability);

// The SDK stand-in's live server answers the offer walls' "payer_spends" with the player's total
// spend, `dollars` (live requests switched on in its remote configuration).
void AnswerPayerSpends(float dollars);

// Clicks the splash's support button once it shows; true when it was clicked.
bool PressSupportButton();

// Runs frames until the feedback the click sent is answered, then shows its id (a failure is
// logged by the service); shows that no button was there when none was pressed.
void ShowSupportFeedback(bool pressed);

}  // namespace Game
