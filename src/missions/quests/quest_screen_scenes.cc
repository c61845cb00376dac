/*
 * Builds the object trees of the three quest screens in code. Each builder makes a root, hangs
 * named elements under it, collects the components the screen needs in its Views, and passes both
 * to SetUpOnRoot as the last step. The screens get their widgets through Views, so a widget left
 * out of it exists in the scene but is not handed to its screen.
 */
#include "missions/quests/quest_screen_scenes.h"

#include <string>
#include <utility>

#include "hud/ticket_rewarded_video_button_module.h"
#include "missions/passes/pass_screen_scene_parts.h"
#include "missions/quests/quest_cancel_screen.h"
#include "missions/quests/quest_info_screen.h"
#include "missions/quests/quest_screen_view.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/screens/screen_scene.h"

namespace Game {

namespace {

using PassScenes::Element;

// Returns the button component, not its object, ready to be stored in a Views field.
Engine::Ref<Engine::UI::Button> NewButton(const std::string& name, Engine::Transform& under) {
    return Element(name, under)->AddComponent<Engine::UI::Button>();
}

// The plain text component goes on first, so it is already there when the localizing module is
// added to the same object. The module is what the caller gets.
Engine::Ref<Loomwork::Localization::LocalizedTextModule> NewText(const std::string& name,
                                                                 Engine::Transform& under) {
    auto object = Element(name, under);
    object->AddComponent<Engine::UI::UIText>();
    return object->AddComponent<Loomwork::Localization::LocalizedTextModule>();
}

// The screen on its root, quiet, with its parts; then the root wakes.
template <class TScreen>
void SetUpOnRoot(const Engine::Ref<Engine::SceneObject>& root, typename TScreen::Views views) {
    // Parts and views must be in place before the root is activated, because a component's
    // enabling code runs at that moment and would otherwise find them empty. Any screen type fits
    // that has Views, SetParts and SetViews.
    auto screen = root->AddComponent<TScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    screen->SetViews(std::move(views));
    root->SetActive(true);
}

}  // namespace

// All four answer buttons are built whatever the quest's state; choosing which of them show is
// left to the screen.
void BuildQuestScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot(QuestScreenView::SceneName, scene);
    Engine::Transform& under = root->Transform();
    QuestScreenView::Views views;
    views.touchBlocker = NewButton("TouchBlocker", under);
    views.caption = NewText("Caption", under);
    views.info = NewText("Info", under);
    views.noButton = NewButton("No", under);
    views.getButton = NewButton("Get", under);
    views.continueButton = NewButton("Continue", under);
    views.cancelButton = NewButton("Cancel", under);
    SetUpOnRoot<QuestScreenView>(root, std::move(views));
}

void BuildQuestInfoScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot(QuestInfoScreen::SceneName, scene);
    Engine::Transform& under = root->Transform();
    QuestInfoScreen::Views views;
    views.touchBlocker = NewButton("TouchBlocker", under);
    auto panel = Element("Panel", under);
    // The group on the panel covers the texts and buttons inside it, so fading it leaves the touch
    // blocker outside untouched.
    views.canvasGroup = panel->AddComponent<Engine::UI::CanvasGroup>();
    Engine::Transform& inPanel = panel->Transform();
    views.title = NewText("Title", inPanel);
    views.description = NewText("Description", inPanel);
    views.closeButton = NewButton("Close", inPanel);
    views.searchButton = NewButton("Search", inPanel);
    SetUpOnRoot<QuestInfoScreen>(root, std::move(views));
}

// The shade and the touch button lie outside the panel, so the panel's canvas group does not
// affect them. Inside it the caption has a group of its own, which lets it fade separately from
// the rest of the panel.
void BuildQuestCancelScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot(QuestCancelScreen::SceneName, scene);
    Engine::Transform& under = root->Transform();
    QuestCancelScreen::Views views;
    views.shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
    views.touchButton = NewButton("TouchButton", under);
    auto panel = Element("Panel", under);
    views.canvasGroup = panel->AddComponent<Engine::UI::CanvasGroup>();
    Engine::Transform& inPanel = panel->Transform();
    auto caption = Element("Caption", inPanel);
    views.animatedCanvasGroups.push_back(caption->AddComponent<Engine::UI::CanvasGroup>());
    // The title's module is not kept in the views, so the screen is not handed this text.
    NewText("Title", caption->Transform());
    // The module's two buttons on one spot: the ticket while the player holds one, else the ad.
    auto cancel = Element("CancelQuest", inPanel);
    auto ticket = Element("Ticket", cancel->Transform());
    auto ad = Element("Ad", cancel->Transform());
    ad->AddComponent<Loomwork::UI::LoomButton>();
    // The module sits on the parent of both buttons and receives them as parts, the ad first and
    // the ticket second. C++ does not fix which of the two arguments is evaluated first, which
    // does no harm here as they add components to different objects.
    views.cancelQuestButton = cancel->AddComponent<TicketRewardedVideoButtonModule>();
    views.cancelQuestButton->SetParts(ad->AddComponent<Loomwork::UI::RewardedVideoButtonModule>(),
                                      ticket->AddComponent<Loomwork::UI::LoomButton>());
    auto close = Element("Close", inPanel);
    views.closeButton = close->AddComponent<Engine::UI::Button>();
    // Lists the cancel button's parent, so ticket and ad move as one item, followed by the close
    // button.
    views.items = {cancel->GetComponent<Engine::UI::RectTransform>(),
                   close->GetComponent<Engine::UI::RectTransform>()};
    // Has to stay last: it wakes the root, and views filled in after the move would not reach the
    // screen.
    SetUpOnRoot<QuestCancelScreen>(root, std::move(views));
}

}  // namespace Game
