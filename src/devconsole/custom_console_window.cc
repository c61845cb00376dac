#include "devconsole/custom_console_window.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"

namespace Halden::DevConsole {

ConsoleWindow::ConsoleWindow()
    : ConsoleLayoutContainer("ConsoleWindow", Arrangement::Vertical, true)
    , _captionRoot(Engine::SceneObject::Create("Caption", RectTransform()->Transform())) {
    _captionRoot->AddComponent<Engine::UI::RectTransform>();
    _captionRoot->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(CaptionHeight);
    // The bar above the content.
    _captionRoot->Transform().SetAsFirstSibling();
    _captionRoot->SetActive(false);
}

void ConsoleWindow::SetCaption(std::string caption) {
    _caption = std::move(caption);
    _captionRoot->SetActive(!_caption.empty());
}

bool ConsoleWindow::CaptionBarVisible() const {
    return _captionRoot->ActiveSelf();
}

std::shared_ptr<ConsoleWindow> ConsoleWindowExtensions::AddWindow(IConsoleContainerWidget& page,
                                                                  std::string caption) {
    auto window = AddNewWidget<ConsoleWindow>(page);
    window->SetCaption(std::move(caption));
    return window;
}

}  // namespace Halden::DevConsole
