/*
 * Gives tests a module with both of its pay buttons and plays the payments on them.
 * AddTicketAndAdButtons has to come first, because the two other helpers reach the buttons through
 * the module and dereference them unchecked. They raise the buttons' own events directly, so no ad
 * is shown.
 */
#include "hud/ticket_rewarded_video_test_support.h"

#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Testing {

void AddTicketAndAdButtons(TicketRewardedVideoButtonModule& module) {
    Engine::Transform& parent = module.SceneObject()->Transform();
    auto ticket = Engine::SceneObject::Create("Ticket", parent);
    ticket->AddComponent<Engine::UI::RectTransform>();
    auto ad = Engine::SceneObject::Create("Ad", parent);
    ad->AddComponent<Engine::UI::RectTransform>();
    ad->AddComponent<Loomwork::UI::LoomButton>();
    module.SetParts(ad->AddComponent<Loomwork::UI::RewardedVideoButtonModule>(),
                    ticket->AddComponent<Loomwork::UI::LoomButton>());
}

void EndAd(TicketRewardedVideoButtonModule& module, bool watched) {
    Loomwork::UI::RewardedVideoButtonModule& ad = *module.RewardedButton();
    // The start goes out before the completion, the order in which a listener meets a real
    // impression; an unwatched ad completes as Aborted.
    ad.AdsImpressionStarting.Raise(ad);
    ad.AdImpressionCompleted.Raise(
        ad, watched ? Loomwork::AdsImpressionResult(true)
                    : Loomwork::AdsImpressionResult(Loomwork::AdsImpressionResultCode::Aborted));
}

void ClickTicket(TicketRewardedVideoButtonModule& module) {
    // The engine button's click, without the button's sound (these tests run no host).
    module.TicketButton()->OnClick.Raise();
}

}  // namespace Game::Testing
