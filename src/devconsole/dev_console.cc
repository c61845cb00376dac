/*
 * Sets up the developer console and forwards its calls to the view controller. Init creates the
 * view, lets the page and trigger code contribute through a DevConsoleDesigner, then runs the
 * actions queued on that designer. Until Init has finished, Open and Close throw, while the
 * overlay and page calls do nothing as long as there is no view. The view controller is also
 * registered with ConsoleUtils, and the destructor takes that registration back.
 */
#include "devconsole/dev_console.h"

#include <string>

#include "devconsole/console_triggers.h"
#include "devconsole/console_utils.h"
#include "devconsole/console_view.h"
#include "devconsole/dev_console_config.h"
#include "devconsole/overlay_button_trigger.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/exception.h"

namespace Halden::DevConsole {

IConsoleDashboardDesigner* DevConsoleDesigner::Dashboard() {
    return _devConsole.Dashboard();
}

IConsoleOverlayDesigner* DevConsoleDesigner::Overlay() {
    return _devConsole.Overlay();
}

// Without a view the page is dropped, not kept for later.
void DevConsoleDesigner::AddPage(std::shared_ptr<IConsolePage> page) {
    if (const Engine::Ref<ConsoleView>& view = _devConsole.View()) {
        view->AddPage(std::move(page));
    }
}

void DevConsoleDesigner::AddInitializeAction(InitializeAction action) {
    _initializeAction.push_back(std::move(action));
}

// Runs the queue in passes, because an action may queue further ones: if A queues B, pass 0 runs A
// and pass 1 runs B. Actions that keep queuing are stopped by the exception once
// MaxInitializePasses passes have run and the queue is still not empty.
void DevConsoleDesigner::InvokeInitializeActions() {
    for (int pass = 0; !_initializeAction.empty(); ++pass) {
        if (pass == MaxInitializePasses) {
            throw Runtime::InvalidOperationException("Invokation cycle detected. "
                                                     + std::to_string(_initializeAction.size())
                                                     + " initialize action(s) still queued.");
        }
        // The queue is moved out before it is run, as an action that adds to it would otherwise
        // invalidate the iteration.
        const std::vector<InitializeAction> actions = std::move(_initializeAction);
        _initializeAction.clear();
        for (const InitializeAction& action : actions) {
            action(*this);
        }
    }
}

std::vector<std::shared_ptr<IDevConsoleTrigger>> DevConsole::DefaultTriggers() {
    return {std::make_shared<HotKeyTrigger>(HotKeyTrigger::KeyCodeD, KeyModifiers::Ctrl),
            std::make_shared<ThreeFingersTapTrigger>(), std::make_shared<OverlayButtonTrigger>()};
}

DevConsole::~DevConsole() {
    // Clears the registration only while it still names this console's view, so that one set later
    // by another console survives.
    if (ConsoleUtils::ViewController() == _viewController) {
        ConsoleUtils::SetViewController({});
    }
}

bool DevConsole::IsOpen() const {
    return _viewController.IsSet() && _viewController->IsDashboardOpen();
}

void DevConsole::RequireInited() const {
    if (!_inited) {
        throw Runtime::InvalidOperationException("Dev console is not inited yet.");
    }
}

void DevConsole::Open() {
    RequireInited();
    if (_viewController.IsSet()) {
        _viewController->Open();
    }
}

void DevConsole::Close() {
    RequireInited();
    if (_viewController.IsSet()) {
        _viewController->Close();
    }
}

bool DevConsole::IsOverlayVisible() const {
    return _viewController.IsSet() && _viewController->IsOverlayVisible();
}

void DevConsole::SetOverlayVisible(bool visible) {
    if (_viewController.IsSet()) {
        _viewController->SetOverlayVisible(visible);
    }
}

void DevConsole::MoveToPage(int index) {
    if (_viewController.IsSet()) {
        _viewController->MoveToPage(index, IsOpen());
    }
}

void DevConsole::MoveToPage(const IConsolePage& page) {
    if (_viewController.IsSet()) {
        _viewController->MoveToPage(page, IsOpen());
    }
}

// Null while there is no view; the pointer refers into the view controller, which must outlive its
// use.
ConsoleDashboard* DevConsole::Dashboard() const {
    return _viewController.IsSet() ? &_viewController->Dashboard() : nullptr;
}

ConsoleOverlay* DevConsole::Overlay() const {
    return _viewController.IsSet() ? &_viewController->Overlay() : nullptr;
}

void DevConsole::Init(DevConsoleConfig& config) {
    _viewController = ConsoleView::Create();
    // Subscribed before the view's Init, so that an opening or closing raised during the setup is
    // not missed.
    _opening = _viewController->ConsoleOpening.Subscribe([this] { OnConsoleOpening(); });
    _closed = _viewController->ConsoleClosed.Subscribe([this] { OnConsoleClosed(); });
    Engine::Object::DontDestroyOnLoad(_viewController->SceneObject().Get());
    ConsoleUtils::SetViewController(_viewController);
    // Lives only for this call, so pages and triggers must not keep a reference to it.
    DevConsoleDesigner designer(*this);
    _viewController->Init(config);
    OnInitialize(designer);
    _viewController->BroadcastConsoleInitialize(designer);
    if (config.ConsoleTriggers.empty()) {
        // The defaults are stored in the caller's config, so they are visible there afterwards and
        // are found again by a later Init with the same config.
        config.ConsoleTriggers = DefaultTriggers();
    }
    for (const std::shared_ptr<IDevConsoleTrigger>& trigger : config.ConsoleTriggers) {
        trigger->BindToDevConsole(designer, *this);
    }
    // Comes after the triggers are bound, so actions they queue on the designer run as well.
    designer.InvokeInitializeActions();
    // Set last: an initialize action that calls Open or Close during the first Init gets the
    // exception, and a setup that throws leaves the console not inited.
    _inited = true;
}

}  // namespace Halden::DevConsole
