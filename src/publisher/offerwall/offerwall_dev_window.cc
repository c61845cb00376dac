/*
 * Shows a simulated offer wall and turns the pressed button into an amount. ShowDevOfferwallAsync
 * waits briefly, then awaits ShowModalAsync, which instantiates the template, gives its window a
 * shared sink and polls that sink once per yield. The handlers wired in Start call Close, which
 * fills the sink and destroys the window. The wired amounts are zero or more, so the negative
 * codes can travel in the same int.
 */
#include "publisher/offerwall/offerwall_dev_window.h"

#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/yield.h"

namespace Loomwork::Tapjoy {

namespace {

constexpr int kShowDelayMilliseconds = 100;

}  // namespace

void OfferwallDevWindow::RegisterComponentTypes() {
    Engine::ComponentTypes::Register<OfferwallDevWindow>();
}

Runtime::Task<int> OfferwallDevWindow::ShowModalAsync(Runtime::CancellationToken token) {
    const std::shared_ptr<const Engine::Prefab> prefab = Engine::Prefab::Find(TemplateName);
    if (!prefab) {
        co_return E_ResourceNotFound;
    }
    const Engine::Ref<Engine::SceneObject> object = prefab->Instantiate();
    const Engine::Ref<OfferwallDevWindow> window = object->GetComponent<OfferwallDevWindow>();
    if (!window) {
        // The instance already exists by now, so it has to go before the failure is reported.
        Engine::Object::Destroy(object.Get());
        co_return E_ResourceNotFound;
    }
    // The window may be gone by the time its result is read.
    const auto result = std::make_shared<std::optional<int>>();
    window->_resultSink = result;
    while (true) {
        // Tested before the window and the token, because Close destroys the window right after
        // filling the sink: a press of 100 still returns 100 when the token is cancelled before
        // the next pass.
        if (*result) {
            co_return **result;
        }
        // A window destroyed without Close leaves the sink empty; the wait then ends as cancelled
        // instead of polling for ever.
        if (!window || token.IsCancellationRequested()) {
            if (window) {
                Engine::Object::Destroy(window->SceneObject().Get());
            }
            co_return E_Canceled;
        }
        co_await Runtime::Yield();
    }
}

void OfferwallDevWindow::Start() {
    Engine::Object::DontDestroyOnLoad(SceneObject().Get());
    const std::pair<Engine::Ref<Engine::UI::Button>*, int> buttons[] = {
        {&_giveCurrencyButton_1, 1},
        {&_giveCurrencyButton_10, 10},
        {&_giveCurrencyButton_100, 100},
        {&_giveCurrencyButton_1000, 1000},
        {&_closeButton, 0},
    };
    for (const auto& [button, amount] : buttons) {
        if (*button) {
            (*button)->OnClick.Add([this, amount = amount] { Close(amount); });
        }
    }
}

void OfferwallDevWindow::Close(int amount) {
    // The first call wins: a second press before the window is gone can't turn 10 into 100.
    if (_result) {
        return;
    }
    _result = amount;
    if (_resultSink) {
        *_resultSink = amount;
    }
    Engine::Object::Destroy(SceneObject().Get());
}

Runtime::Task<bool> TapjoyDevUtils::WaitForDelayAsync(int millisecondsDelay,
                                                      Runtime::CancellationToken token) {
    bool elapsed = true;
    try {
        co_await Runtime::Delay(millisecondsDelay, token);
    } catch (...) {
        elapsed = false;
    }
    co_return elapsed;
}

Runtime::Task<std::pair<TapjoyResultPtr, int>>
TapjoyDevUtils::ShowDevOfferwallAsync(Runtime::CancellationToken token) {
    const bool waited = co_await WaitForDelayAsync(kShowDelayMilliseconds, token);
    if (!waited) {
        co_return std::pair<TapjoyResultPtr, int>{TapjoyResult::CreateCanceled(), 0};
    }
    const int amount = co_await OfferwallDevWindow::ShowModalAsync(token);
    // Has to come before the test for negative amounts, since -1 would pass that too and be
    // reported as RequestFailed. A closed window gives 0 and counts as success.
    if (amount == OfferwallDevWindow::E_Canceled) {
        co_return std::pair<TapjoyResultPtr, int>{TapjoyResult::CreateCanceled(), amount};
    }
    if (amount < 0) {
        co_return std::pair<TapjoyResultPtr, int>{
            TapjoyResult::CreateFailed(TapjoyErrorCode::RequestFailed,
                                       "Failed to show OfferwallDevWindow."),
            amount};
    }
    co_return std::pair<TapjoyResultPtr, int>{TapjoyResult::CreateSucceeded(), amount};
}

}  // namespace Loomwork::Tapjoy
