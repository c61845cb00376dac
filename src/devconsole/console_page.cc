#include "devconsole/console_page.h"

#include "devconsole/console_widget.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"

namespace Halden::DevConsole {

namespace {

Engine::Ref<Engine::UI::RectTransform> Stretched(Engine::SceneObject& object) {
    auto rect = object.AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

}  // namespace

ConsolePage::ConsolePage(bool scrollable) {
    Engine::Ref<Engine::SceneObject> node =
        Engine::SceneObject::Create(scrollable ? "ScrollableEmptyPage" : "EmptyPage");
    _rectTransform = node->AddComponent<Engine::UI::RectTransform>();
    _canvasGroup = node->AddComponent<Engine::UI::CanvasGroup>();
    if (!scrollable) {
        _contentRoot = Stretched(*Engine::SceneObject::Create("Content", node->Transform()));
        return;
    }
    auto scroll = node->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    Engine::Ref<Engine::SceneObject> viewport =
        Engine::SceneObject::Create("Viewport", node->Transform());
    scroll->SetViewport(Stretched(*viewport));
    _contentRoot = Stretched(*Engine::SceneObject::Create("Content", viewport->Transform()));
    scroll->SetContent(_contentRoot);
}

ConsolePage::~ConsolePage() {
    if (_rectTransform.IsSet()) {
        Engine::Object::Destroy(_rectTransform->SceneObject().Get());
    }
}

void ConsolePage::AddWidget(std::shared_ptr<IConsoleWidget> widget) {
    _widgets.push_back(widget);
    PlaceWidgetUnder(*widget, *_contentRoot);
}

bool ConsolePage::Visible() const {
    return _rectTransform->SceneObject()->ActiveSelf();
}

void ConsolePage::SetVisible(bool visible) {
    _rectTransform->SceneObject()->SetActive(visible);
}

bool ConsolePage::Interactable() const {
    return _canvasGroup->Interactable();
}

void ConsolePage::SetInteractable(bool value) {
    _canvasGroup->SetInteractable(value);
}

std::shared_ptr<ConsolePage> ConsolePageExtensions::AddPage(IDevConsoleDesigner& console,
                                                            std::string title, bool scrollable) {
    auto page = std::make_shared<ConsolePage>(scrollable);
    page->SetTitle(std::move(title));
    console.AddPage(page);
    return page;
}

}  // namespace Halden::DevConsole
