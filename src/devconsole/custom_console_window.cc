/*
 * Ties the caption bar to the caption text: SetCaption stores the text and switches the bar's
 * object on or off, and CaptionBarVisible asks that object, not the text. AddWindow creates the
 * widget first and captions it afterwards.
 */
#include "devconsole/custom_console_window.h"

#include "devconsole/console_prefabs.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"

namespace Halden::DevConsole {

ConsoleWindow::ConsoleWindow()
    : ConsoleLayoutContainer(ControlTemplateCopy("ConsoleWindow"), "Content")
    , _captionRoot(ConsolePrefabPart<Engine::UI::RectTransform>(Node(), "Caption")->SceneObject()) {
}

void ConsoleWindow::SetCaption(std::string caption) {
    _caption = std::move(caption);
    // Tests the member, since the parameter has just been moved from.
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
