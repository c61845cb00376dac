/*
 * Builds the object trees of the two skip-time screens and hands each screen component the
 * references it works with. Both scene builders take the same path: a root, the parts below it,
 * the screen component on the root, its parts and views, and activation last. The functions that
 * add the parts return a Views value instead of touching a screen, so a scene that adds the screen
 * itself can pass the references on. The frame and the item pool are templates because the screens
 * share their structure but not their Views, factory and item types.
 */
#include "buildings/skip_time_screen_scenes.h"

#include <string>
#include <utility>

#include "buildings/skip_time_widgets.h"
#include "hud/resource_button_module.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/screens/screen_scene.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::NewScreenElement;

// The item template (icon, count, the minutes it skips) under an inactive holder, and the
// factory that pools its copies.
template <class TFactory, class TProduct, class TSetUp>
void AddItemFactory(Engine::Transform& parent, const TSetUp& setUp) {
    // The holder is switched off before anything is put under it, so the template is never part of
    // an active tree while its components are added.
    auto templates = NewScreenElement("SkipTimeItemTemplates", parent);
    templates->SetActive(false);
    auto item = NewScreenElement("SkipTimeItem", templates->Transform());
    auto product = item->AddComponent<TProduct>();
    Engine::Transform& under = item->Transform();
    // The count and the time are both plain texts passed by position, so swapping them would still
    // compile and show each number in the other's place.
    product->SetParts(NewScreenElement("Icon", under)->AddComponent<Engine::UI::Image>(),
                      NewScreenElement("Count", under)->AddComponent<Engine::UI::UIText>(),
                      NewScreenElement("Time", under)->AddComponent<Engine::UI::UIText>());
    // Adds what is particular to one item type. It runs before the factory receives the template,
    // so that copies made from it have these parts too.
    setUp(*product);
    // The factory sits beside the template's holder, not under it, so its copies do not inherit
    // the inactive state. The template is not one of its children either, and a test counts those
    // children as the items shown.
    auto factory = NewScreenElement("SkipTimeItems", parent)->AddComponent<TFactory>();
    factory->SetTemplate(product);
}

// The shade, the panel, its close button and the touch blocker over the rest of the screen.
template <class TViews>
void AddFrame(TViews& views, Engine::Transform& under) {
    // Fills the six fields that both Views types have under the same names and leaves the rest to
    // the caller. Renaming one of them in a single Views type breaks the build here.
    views.shade = NewScreenElement("SkipTimeShade", under)->AddComponent<Engine::UI::CanvasGroup>();
    views.touchBlocker =
        NewScreenElement("SkipTimeBlocker", under)->AddComponent<Engine::UI::Button>();
    views.canvasGroup =
        NewScreenElement("SkipTimePanel", under)->AddComponent<Engine::UI::CanvasGroup>();
    views.closeButton =
        NewScreenElement("SkipTimeClose", under)->AddComponent<Engine::UI::Button>();
    views.progressBar =
        NewScreenElement("SkipTimeProgress", under)->AddComponent<Engine::UI::Image>();
    views.progressBarTimer =
        NewScreenElement("SkipTimeTimer", under)->AddComponent<Engine::UI::UIText>();
}

}  // namespace

// Sets each field of Views, the two heights included, so a screen built from this has no missing
// view even though it would accept one.
SkipTimeScreen::Views AddSkipTimeScreenParts(Engine::Transform& under) {
    SkipTimeScreen::Views views;
    AddFrame(views, under);
    views.applyButton =
        NewScreenElement("SkipTimeApply", under)->AddComponent<Engine::UI::Button>();
    views.quickButton =
        NewScreenElement("SkipTimeQuick", under)->AddComponent<Engine::UI::Button>();
    views.addResourceButton =
        NewScreenElement("SkipTimeAdd", under)->AddComponent<Engine::UI::Button>();
    views.removeResourceButton =
        NewScreenElement("SkipTimeRemove", under)->AddComponent<Engine::UI::Button>();
    // The button goes on the same object as the module, because the tests press it through the
    // Button component of the module's own object.
    auto complete = NewScreenElement("SkipTimeComplete", under);
    views.completeButton = complete->AddComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>();
    views.completeButton->SetParts(
        complete->AddComponent<Loomwork::UI::LoomButton>(),
        NewScreenElement("Icon", complete->Transform())->AddComponent<Engine::UI::Image>());
    views.completeButton->SetPriceLabel(
        NewScreenElement("Price", complete->Transform())->AddComponent<Engine::UI::UIText>());
    views.resourceSlider =
        NewScreenElement("SkipTimeSlider", under)->AddComponent<Engine::UI::Slider>();
    // The slider's value is a number of items to spend, so it has to move in whole steps.
    views.resourceSlider->SetWholeNumbers(true);
    // The rectangle is fetched, not added: this relies on NewScreenElement giving the new element
    // one.
    views.resourceSlider->SetHandleRect(
        NewScreenElement("Handle", views.resourceSlider->Transform())
            ->GetComponent<Engine::UI::RectTransform>());
    views.selectedResourceCounter =
        NewScreenElement("SkipTimeSelected", under)->AddComponent<Engine::UI::UIText>();
    views.timeToSkip =
        NewScreenElement("SkipTimeToSkip", under)->AddComponent<Engine::UI::UIText>();
    // The screen's test expects a panel height of 520 while the quick button shows, so the larger
    // number has a counterpart there.
    views.minHeight = 400;
    views.maxHeight = 520;
    AddItemFactory<SkipTimeScreenResourceSelectorFactory, SkipTimeScreenResourceSelector>(
        under, [](SkipTimeScreenResourceSelector& selector) {
            Engine::Transform& item = selector.Transform();
            // The button is on the item itself, with the frame and the plus as its children.
            selector.SetSelectorParts(selector.SceneObject()->AddComponent<Engine::UI::Button>(),
                                      NewScreenElement("Frame", item),
                                      NewScreenElement("Plus", item));
        });
    return views;
}

// The confirmation has one action and no choice of amount, so the frame, a skip button and the
// item pool are enough.
SkipTimeQuickScreen::Views AddSkipTimeQuickScreenParts(Engine::Transform& under) {
    SkipTimeQuickScreen::Views views;
    AddFrame(views, under);
    views.skipButton =
        NewScreenElement("SkipTimeQuickSkip", under)->AddComponent<Engine::UI::Button>();
    AddItemFactory<SkipTimeScreenResourceIndicatorFactory, SkipTimeScreenResourceIndicator>(
        under, [](SkipTimeScreenResourceIndicator& indicator) {
            indicator.SetUnusedParts({NewScreenElement("Plus", indicator.Transform())}, {});
        });
    return views;
}

void BuildSkipTimeScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot("SkipTimeScreen", scene);
    auto views = AddSkipTimeScreenParts(root->Transform());
    auto screen = root->AddComponent<SkipTimeScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    screen->SetViews(std::move(views));
    // Activated only now, when the screen already holds its parts and views; code that runs on
    // activation can therefore use them.
    root->SetActive(true);
}

void BuildSkipTimeQuickScreenScene(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot("SkipTimeQuickScreen", scene);
    auto views = AddSkipTimeQuickScreenParts(root->Transform());
    auto screen = root->AddComponent<SkipTimeQuickScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    screen->SetViews(std::move(views));
    // Last for the same reason as in the other scene: the views must be in place first.
    root->SetActive(true);
}

}  // namespace Game
