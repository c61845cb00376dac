/*
 * Builds the object trees of the grant, collection and preview screens and hands each screen the
 * parts it works with. Each builder follows the same order: make the root, add the elements
 * beneath it while collecting their components in a Views struct, add the screen component, give
 * it its parts and views, and switch the root on last. The order matters because Awake subscribes
 * only to the views it finds at that moment. The collection's grid is left empty here; its cells
 * come later from a factory function passed along with the views.
 */
#include "social/screens/medal_screen_scenes.h"

#include <string>
#include <utility>

#include "hud/effects/shining_rays_controller.h"
#include "hud/game/preview_bubbles.h"
#include "hud/notification_badge.h"
#include "hud/ui_drag_rotate.h"
#include "missions/passes/pass_screen_scene_parts.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "social/medals_manager.h"
#include "social/screens/grant_medal_screen.h"
#include "social/screens/medal_preview_screen.h"
#include "social/screens/medal_texts.h"
#include "social/screens/medals_collection_screen.h"
#include "ui/screens/screen_scene.h"
#include "ui/widgets/rays_image.h"

namespace Game {

using PassScenes::Element;

// Elements are made from back to front: the continue button first, then the effects, then the
// medal and its texts, so a change in the order of these lines changes what covers what.
void BuildGrantMedalScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot("GrantMedalScreen", scene);
    Engine::Transform& under = root->Transform();
    GrantMedalScreen::Views views;
    // Under everything else: a tap anywhere goes on.
    views.continueButton = Element("GrantMedalContinue", under)->AddComponent<Engine::UI::Button>();
    views.yourRewardHeader = Element("YourRewardHeader", under)->AddComponent<Engine::UI::UIText>();
    // Looked up once, while the scene is built. If the texts are not loaded by then the key itself
    // is shown, and nothing in this builder sets it again.
    views.yourRewardHeader->SetText(LocalizedMedalText("your_reward_key"));
    views.fxRoot = Element("Fx", under);
    // Behind the medal: the glow spots around the turning rays.
    Engine::Transform& fx = views.fxRoot->Transform();
    ShiningRaysController::Parts rays;
    // The two spots are made on either side of the rays, which puts the rays between them.
    rays.backgroundSpot = Element("BackgroundSpot", fx)->AddComponent<Engine::UI::Image>();
    rays.raysImage = Element("Rays", fx)->AddComponent<Loomwork::UI::RaysImage>();
    rays.raysImage->SetRaysCount(12);
    rays.foregroundSpot = Element("ForegroundSpot", fx)->AddComponent<Engine::UI::Image>();
    views.shiningRays = views.fxRoot->AddComponent<ShiningRaysController>();
    // The controller takes the parts over; the local struct is not to be used after this.
    views.shiningRays->SetParts(std::move(rays));
    views.medalHolder = Element("MedalHolder", under);
    views.medalIcon = Element("MedalIcon", under)->AddComponent<Engine::UI::Image>();
    views.medalName = Element("MedalName", under)->AddComponent<Engine::UI::UIText>();
    views.receiveDate = Element("ReceiveDate", under)->AddComponent<Engine::UI::UIText>();
    // The group sits on a parent object of its own, so what is set on the group applies to the
    // description beneath it.
    auto group = Element("DescriptionGroup", under);
    views.descriptionGroup = group->AddComponent<Engine::UI::CanvasGroup>();
    views.description =
        Element("Description", group->Transform())->AddComponent<Engine::UI::UIText>();
    views.tapToContinue = Element("TapToContinue", under)->AddComponent<Engine::UI::UIText>();
    views.tapToContinue->SetText(LocalizedMedalText("tap_to_continue_key"));
    auto screen = root->AddComponent<GrantMedalScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    // Moves every reference out of the local struct, so any further part has to be put in before
    // this line.
    screen->SetViews(std::move(views));
    root->SetActive(true);
}

namespace {

// A cell of the collection's grid: the empty cell's placeholder, the medal's icon, the unseen
// badge, all under the cell's button.
Engine::Ref<CollectionMedalView> MakeCollectionMedalCell(Engine::Transform& parent) {
    auto cell = Element("MedalCell", parent);
    // Woken once its views are set.
    cell->SetActive(false);
    CollectionMedalView::Views views;
    views.previewButton = cell->AddComponent<Engine::UI::Button>();
    views.placeholderIcon =
        Element("Placeholder", cell->Transform())->AddComponent<Engine::UI::Image>();
    views.medalIcon = Element("MedalIcon", cell->Transform())->AddComponent<Engine::UI::Image>();
    auto badge = Element("Badge", cell->Transform());
    views.notificationBadge = badge->AddComponent<NotificationBadge>();
    views.notificationBadge->SetParts(badge->AddComponent<Engine::UI::CanvasGroup>(), false);
    // Added while the cell is off. Were the cell on, the view could wake before SetViews, find no
    // button and never subscribe to its taps.
    auto view = cell->AddComponent<CollectionMedalView>();
    view->SetViews(std::move(views));
    // The view wakes here and subscribes to its button. The grid calls Initialize and UpdateView
    // only after this function returns, which is soon enough, since the click handler reads the
    // medal and the handler at the time of the tap.
    cell->SetActive(true);
    return view;
}

}  // namespace

void BuildMedalsCollectionScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot("MedalsCollectionScreen", scene);
    Engine::Transform& under = root->Transform();
    MedalsCollectionScreen::Views views;
    views.closeButton = Element("MedalsCollectionClose", under)->AddComponent<Engine::UI::Button>();
    auto featured = Element("FeaturedMedals", under);
    // Takes the count from the manager, so there is one view for each featured slot and the
    // screen's check for too few views stays quiet.
    for (std::size_t i = 0; i < MedalsManager::FeaturedSlotsCount(); ++i) {
        auto slot = Element("FeaturedMedalSlot" + std::to_string(i), featured->Transform());
        EquippedMedalSlotView::Views slotViews;
        slotViews.previewButton = slot->AddComponent<Engine::UI::Button>();
        slotViews.placeholderIcon =
            Element("Placeholder", slot->Transform())->AddComponent<Engine::UI::Image>();
        slotViews.medalIcon =
            Element("MedalIcon", slot->Transform())->AddComponent<Engine::UI::Image>();
        auto view = slot->AddComponent<EquippedMedalSlotView>();
        // The slot's Awake subscribes to the button in these views, so they are set before the
        // root is switched on at the end.
        view->SetViews(std::move(slotViews));
        // The position in this list is the slot id: the screen fills view 0 with the medal at slot
        // 0, view 1 with the one at slot 1, and so on.
        views.featuredMedalSlots.push_back(view);
    }
    views.gridContent = Element("MedalsGrid", under);
    // Only the function is stored. The grid calls it once for each item, with the content's
    // transform as the parent, whenever it is filled.
    views.makeCell = &MakeCollectionMedalCell;
    // The view keeps the object and not its text, because the screen only switches it on or off:
    // this line shows when the player owns a medal, the next one when there is none.
    views.selectYourMedals = Element("SelectYourMedals", under);
    views.selectYourMedals->AddComponent<Engine::UI::UIText>()->SetText(
        LocalizedMedalText("medals_select_your_medals"));
    views.noMedals = Element("NoMedals", under);
    views.noMedals->AddComponent<Engine::UI::UIText>()->SetText(
        LocalizedMedalText("medals_no_medals"));
    auto bubble = Element("EmptySlotBubble", under);
    views.bubble = bubble->AddComponent<Bubble>();
    // The group is on the bubble's own object and the text is a child, so the hint follows
    // whatever the group does.
    views.bubble->SetCanvasGroup(bubble->AddComponent<Engine::UI::CanvasGroup>());
    Element("Text", bubble->Transform())
        ->AddComponent<Engine::UI::UIText>()
        ->SetText(LocalizedMedalText("medals_empty_slot_hint"));
    auto screen = root->AddComponent<MedalsCollectionScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    screen->SetViews(std::move(views));
    root->SetActive(true);
}

void BuildMedalPreviewScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot("MedalPreviewScreen", scene);
    Engine::Transform& under = root->Transform();
    MedalPreviewScreen::Views views;
    // Pairs each object name with the field that receives its button. A new button needs a row
    // here and another in the screen's Awake, where its action is bound.
    const std::pair<const char*, Engine::Ref<Engine::UI::Button> MedalPreviewScreen::Views::*>
        buttons[] = {{"MedalPreviewClose", &MedalPreviewScreen::Views::closeButton},
                     {"MedalEquip", &MedalPreviewScreen::Views::equipButton},
                     {"MedalUnequip", &MedalPreviewScreen::Views::unequipButton},
                     {"MedalNext", &MedalPreviewScreen::Views::nextButton},
                     {"MedalPrevious", &MedalPreviewScreen::Views::previousButton}};
    for (const auto& [name, button] : buttons) {
        // Writes through the member pointer, so the first row fills views.closeButton.
        views.*button = Element(name, under)->AddComponent<Engine::UI::Button>();
    }
    auto page = Element("MedalPreviewPage", under);
    // A drag anywhere on the page turns the model's holder.
    page->AddComponent<Engine::UI::Image>()->SetColor({1, 1, 1, 0});
    // Sits on the page and not on the holder, so the area that takes the drag stays still while
    // the model turns. Its target is set later, in the screen's Awake.
    views.dragRotate = page->AddComponent<Sunmeadow::UIDragRotate>();
    // A separate child for the model alone: turning it leaves the hint and the texts, which are
    // its siblings, upright.
    views.previewRoot = Element("PreviewRoot", page->Transform());
    views.rotateHint = Element("RotateHint", page->Transform());
    views.rotateHint->AddComponent<Engine::UI::UIText>()->SetText(
        LocalizedMedalText("medals_drag_to_rotate"));
    views.medalName = Element("MedalName", page->Transform())->AddComponent<Engine::UI::UIText>();
    views.reasonInfo = Element("ReasonInfo", page->Transform())->AddComponent<Engine::UI::UIText>();
    views.description =
        Element("Description", page->Transform())->AddComponent<Engine::UI::UIText>();
    // Placed under the root, not the page. The screen moves it to the equip button when it shows
    // it.
    auto bubble = Element("NoSlotsBubble", under);
    views.noSlots = bubble->AddComponent<Bubble>();
    views.noSlots->SetCanvasGroup(bubble->AddComponent<Engine::UI::CanvasGroup>());
    Element("Text", bubble->Transform())
        ->AddComponent<Engine::UI::UIText>()
        ->SetText(LocalizedMedalText("medals_no_free_slot"));
    auto screen = root->AddComponent<MedalPreviewScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    // Has to come before the root is switched on: Awake reads the buttons and the drag component
    // from these views, and skips those that are not set.
    screen->SetViews(std::move(views));
    root->SetActive(true);
}

}  // namespace Game
