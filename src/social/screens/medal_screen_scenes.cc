#include "social/screens/medal_screen_scenes.h"

#include <utility>

#include "missions/passes/pass_screen_scene_parts.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "social/screens/grant_medal_screen.h"
#include "social/screens/medal_texts.h"
#include "ui/screens/screen_scene.h"

namespace Game {

using PassScenes::Element;

void BuildGrantMedalScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot("GrantMedalScreen", scene);
    Engine::Transform& under = root->Transform();
    GrantMedalScreen::Views views;
    // Under everything else: a tap anywhere goes on.
    views.continueButton = Element("GrantMedalContinue", under)->AddComponent<Engine::UI::Button>();
    views.yourRewardHeader = Element("YourRewardHeader", under)->AddComponent<Engine::UI::UIText>();
    views.yourRewardHeader->SetText(LocalizedMedalText("your_reward_key"));
    views.fxRoot = Element("Fx", under);
    views.medalHolder = Element("MedalHolder", under);
    views.medalIcon = Element("MedalIcon", under)->AddComponent<Engine::UI::Image>();
    views.medalName = Element("MedalName", under)->AddComponent<Engine::UI::UIText>();
    views.receiveDate = Element("ReceiveDate", under)->AddComponent<Engine::UI::UIText>();
    auto group = Element("DescriptionGroup", under);
    views.descriptionGroup = group->AddComponent<Engine::UI::CanvasGroup>();
    views.description =
        Element("Description", group->Transform())->AddComponent<Engine::UI::UIText>();
    views.tapToContinue = Element("TapToContinue", under)->AddComponent<Engine::UI::UIText>();
    views.tapToContinue->SetText(LocalizedMedalText("tap_to_continue_key"));
    auto screen = root->AddComponent<GrantMedalScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    screen->SetViews(std::move(views));
    root->SetActive(true);
}

}  // namespace Game
