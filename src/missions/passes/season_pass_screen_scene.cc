/*
 * Builds two screens as object trees: for each it makes a root, hangs named children with their UI
 * components under it, gathers references to them in a Views struct and hands that to the screen
 * component on the root. The names double as lookup paths, such as "Unlock/UnlockBack" or
 * "Panel/Price/PriceText", so renaming or reparenting an object breaks whoever finds it by path.
 * In both builders the root is activated last, after SetParts and SetViews, so whatever runs on
 * activation finds the views in place.
 */
#include "missions/passes/season_pass_screen_scene.h"

#include <string>
#include <utility>

#include "missions/passes/pass_screen_scene_parts.h"
#include "missions/passes/season_pass_screen.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/screens/screen_scene.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {

using PassScenes::Element;

void BuildPassScreenScene(Engine::Scene scene) {
    using Views = PassScreen::Views;
    auto root = Loomwork::UI::NewScreenRoot("PassScreen", scene);
    Engine::Transform& under = root->Transform();
    // The row height, viewport height and band offset are not set here, so this scene runs on the
    // defaults of Views: 200, 1200 and 0.
    Views views;
    views.rootContent = Element("Content", under)->AddComponent<Engine::UI::CanvasGroup>();
    views.backButton = Element("Back", under)->AddComponent<Engine::UI::Button>();
    views.seasonNumberText = Element("SeasonNumber", under)->AddComponent<Engine::UI::UIText>();
    auto timer = Element("Timer", under);
    auto timerView = timer->AddComponent<Loomwork::Timer::LegacyTextTimerView>();
    timerView->SetTimerText(timer->AddComponent<Engine::UI::UIText>());
    views.timerView = timerView;
    // Pairs each object's name with the Views member that receives it, so a new coloured part
    // directly under the root takes one more row here. UnlockBack is not in the table because its
    // parent is the unlock button.
    const std::pair<const char*, Engine::Ref<Engine::UI::Graphic> Views::*> parts[] = {
        {"HeadBack", &Views::headBack},
        {"HeadShine", &Views::headShine},
        {"StatusBack", &Views::statusBack},
        {"ReachedZoneBack", &Views::reachedZoneBack},
        {"ReachedZoneBackPattern", &Views::reachedZoneBackPattern},
        {"ReachedZoneLine", &Views::reachedZoneLine},
        {"ReachedZoneLine2", &Views::reachedZoneLine2},
        {"ReachedZoneLineDown", &Views::reachedZoneLineDown},
        {"LockedZoneBack", &Views::lockedZoneBack},
        {"LockedZoneBackPatternUp", &Views::lockedZoneBackPatternUp},
        {"LockedZoneBackPatternDown", &Views::lockedZoneBackPatternDown},
        {"LockedZoneLine1", &Views::lockedZoneLine1},
        {"LockedZoneLine2", &Views::lockedZoneLine2},
        {"LockedZoneShine", &Views::lockedZoneShine},
        {"BottomBack", &Views::bottomBack},
    };
    for (const auto& [name, part] : parts) {
        views.*part = Element(name, under)->AddComponent<Engine::UI::Image>();
    }
    // Shown at the end of the entrance while a tier is left to buy.
    auto unlock = Element("Unlock", under);
    unlock->SetActive(false);
    views.unlockButton = unlock->AddComponent<Engine::UI::Button>();
    // As a child of the unlock button the back is hidden and shown together with it.
    views.unlockButtonBack =
        Element("UnlockBack", unlock->Transform())->AddComponent<Engine::UI::Image>();
    auto screen = root->AddComponent<PassScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    // The struct is moved away here, so every view has to be assigned above this line.
    screen->SetViews(std::move(views));
    root->SetActive(true);
}

void BuildPassUnlockScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot("PassUnlockScreen", scene);
    Engine::Transform& under = root->Transform();
    PassUnlockScreen::Views views;
    // Behind the panel: a tap beside it closes the dialog.
    views.touchBlocker = Element("Blocker", under)->AddComponent<Engine::UI::Button>();
    auto panel = Element("Panel", under);
    views.panel = panel->AddComponent<Engine::UI::CanvasGroup>();
    views.closeButton = Element("Close", panel->Transform())->AddComponent<Engine::UI::Button>();
    auto price = Element("Price", panel->Transform());
    views.priceButton = price->AddComponent<Engine::UI::Button>();
    views.priceText = Element("PriceText", price->Transform())->AddComponent<Engine::UI::UIText>();
    auto screen = root->AddComponent<PassUnlockScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    screen->SetViews(std::move(views));
    root->SetActive(true);
}

}  // namespace Game
