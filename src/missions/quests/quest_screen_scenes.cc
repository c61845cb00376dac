#include "missions/quests/quest_screen_scenes.h"

#include <string>
#include <utility>

#include "missions/passes/pass_screen_scene_parts.h"
#include "missions/quests/quest_info_screen.h"
#include "missions/quests/quest_screen_view.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/screens/screen_scene.h"

namespace Game {

namespace {

using PassScenes::Element;

Engine::Ref<Engine::UI::Button> NewButton(const std::string& name, Engine::Transform& under) {
    return Element(name, under)->AddComponent<Engine::UI::Button>();
}

Engine::Ref<Loomwork::Localization::LocalizedTextModule> NewText(const std::string& name,
                                                                 Engine::Transform& under) {
    auto object = Element(name, under);
    object->AddComponent<Engine::UI::UIText>();
    return object->AddComponent<Loomwork::Localization::LocalizedTextModule>();
}

// The screen on its root, quiet, with its parts; then the root wakes.
template <class TScreen>
void SetUpOnRoot(const Engine::Ref<Engine::SceneObject>& root, typename TScreen::Views views) {
    auto screen = root->AddComponent<TScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    screen->SetViews(std::move(views));
    root->SetActive(true);
}

}  // namespace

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
    SetUpOnRoot<QuestScreenView>(root, std::move(views));
}

void BuildQuestInfoScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot(QuestInfoScreen::SceneName, scene);
    Engine::Transform& under = root->Transform();
    QuestInfoScreen::Views views;
    views.touchBlocker = NewButton("TouchBlocker", under);
    auto panel = Element("Panel", under);
    views.canvasGroup = panel->AddComponent<Engine::UI::CanvasGroup>();
    Engine::Transform& inPanel = panel->Transform();
    views.title = NewText("Title", inPanel);
    views.description = NewText("Description", inPanel);
    views.closeButton = NewButton("Close", inPanel);
    views.searchButton = NewButton("Search", inPanel);
    SetUpOnRoot<QuestInfoScreen>(root, std::move(views));
}

}  // namespace Game
