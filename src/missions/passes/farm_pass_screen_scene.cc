/*
 * Builds the object trees of the farm pass screen and of its premium screen in a given scene,
 * entirely from code. Both builders work the same way: make a screen root, hang named elements
 * under it, collect references to them in a local Views, then add the screen component, hand it
 * the parts and the views, and activate the root. No state is kept between calls. Names are put
 * together here as strings, so changing one changes the name of the object in the scene.
 */
#include "missions/passes/farm_pass_screen_scene.h"

#include <string>
#include <utility>

#include "missions/passes/farm_pass_premium_screen.h"
#include "missions/passes/farm_pass_screen.h"
#include "missions/passes/pass_screen_scene_parts.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/screen_scene.h"
#include "ui/widgets/rounded_rect_fill_image.h"

namespace Game {
namespace {

using PassScenes::Element;

// Makes three siblings under the same parent, named from one prefix: "Rewards" gives RewardsTab,
// RewardsContent and RewardsBadge. The content and badge are not children of the button, so hiding
// one of the three leaves the others as they are.
FarmPassScreen::Tab MakeTab(const std::string& name, Engine::Transform& under) {
    FarmPassScreen::Tab tab;
    tab.button = Element(name + "Tab", under)->AddComponent<Engine::UI::Button>();
    tab.content = Element(name + "Content", under);
    tab.notification = Element(name + "Badge", under);
    return tab;
}

}  // namespace

// Fields not assigned here keep the defaults of Views: timerView stays empty, and the layout
// measures stay at 160 for a slot, 40 for the top padding and 1200 for the viewport.
void BuildFarmPassScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot("FarmPassScreen", scene);
    Engine::Transform& under = root->Transform();
    FarmPassScreen::Views views;
    // The schemes are listed by hand, so a new FarmPassColorScheme value gets no header until it
    // is added here.
    for (FarmPassColorScheme scheme :
         {FarmPassColorScheme::Farm, FarmPassColorScheme::Lumber, FarmPassColorScheme::Fishing,
          FarmPassColorScheme::Mining, FarmPassColorScheme::Factory,
          FarmPassColorScheme::Production}) {
        views.headers.push_back({scheme, Element(Runtime::EnumName(scheme) + "Header", under)});
    }
    views.resourceIcon = Element("PointsIcon", under)->AddComponent<Engine::UI::Image>();
    views.benefit = Element("Benefit", under)->AddComponent<Engine::UI::UIText>();
    views.rootContent = Element("Content", under)->AddComponent<Engine::UI::CanvasGroup>();
    views.backButton = Element("Back", under)->AddComponent<Engine::UI::Button>();
    views.passStageText = Element("Stage", under)->AddComponent<Engine::UI::UIText>();
    auto bar = Element("Progress", under);
    Loomwork::UI::ProgressBar::Setup bars;
    bars.bottomFill =
        Element("BottomFill", bar->Transform())->AddComponent<Loomwork::UI::RoundedRectFillImage>();
    bars.topFill =
        Element("TopFill", bar->Transform())->AddComponent<Loomwork::UI::RoundedRectFillImage>();
    views.progressBar = bar->AddComponent<Loomwork::UI::ProgressBarNumbered>();
    // The fills must be set before this call, since it moves `bars` away.
    views.progressBar->Configure(std::move(bars));
    views.progressBar->SetText(
        Element("ProgressText", bar->Transform())->AddComponent<Engine::UI::UIText>());
    views.rewardsTab = MakeTab("Rewards", under);
    views.missionsTab = MakeTab("Missions", under);
    views.passInfoGroup = Element("PassInfo", under);
    views.showPremiumPass = Element("ShowPremium", under)->AddComponent<Engine::UI::Button>();
    views.activePremium = Element("ActivePremium", under);
    views.statusCell = Element("PremiumCell", under);
    // The button hangs under the cell's object, so hiding the cell hides the button too.
    views.buyPremium =
        Element("BuyPremium", views.statusCell->Transform())->AddComponent<Engine::UI::Button>();
    auto screen = root->AddComponent<FarmPassScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    // Gives the views away; an element added to the screen must be assigned above this line.
    screen->SetViews(std::move(views));
    // Comes last, so the screen already holds its parts and views when its object becomes active.
    root->SetActive(true);
}

void BuildFarmPassPremiumScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot("FarmPassPremiumScreen", scene);
    Engine::Transform& under = root->Transform();
    FarmPassPremiumScreen::Views views;
    // The shade sits beside the content, not in it, so hiding or moving the content does not
    // affect it.
    views.shade = Element("Shade", under)->AddComponent<Engine::UI::Button>();
    views.content = Element("PremiumContent", under);
    Engine::Transform& content = views.content->Transform();
    views.backButton = Element("PremiumBack", content)->AddComponent<Engine::UI::Button>();
    for (const char* flare : {"FlareLeft", "FlareRight"}) {
        views.flares.push_back(Element(flare, content));
    }
    // The elements in the order they show.
    auto title = Element("PassName", content);
    views.passName = title->AddComponent<Engine::UI::UIText>();
    auto benefitGroup = Element("BenefitGroup", content);
    views.benefit =
        Element("Benefit", benefitGroup->Transform())->AddComponent<Engine::UI::UIText>();
    views.previewRow = Element("PreviewRow", content);
    // Only groups the purchase cell and the refusal button; the group itself is not passed to the
    // screen.
    auto buttons = Element("Buttons", content);
    views.statusCell = Element("PremiumCell", buttons->Transform());
    views.buyPremium =
        Element("BuyPremium", views.statusCell->Transform())->AddComponent<Engine::UI::Button>();
    views.notNowButton =
        Element("NotNow", buttons->Transform())->AddComponent<Engine::UI::Button>();
    // Holds the objects, not their text components, and the order matters: name, benefit, preview
    // row. The flares and the buttons are not part of this sequence.
    views.elements = {title, benefitGroup, views.previewRow};
    auto screen = root->AddComponent<FarmPassPremiumScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    screen->SetViews(std::move(views));
    root->SetActive(true);
}

}  // namespace Game
