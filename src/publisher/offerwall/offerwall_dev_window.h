#pragma once

// The development clients' simulated offer wall: a window from the template
// "LW_OfferwallDevWindow" with four buttons that give 1, 10, 100 or 1000 and a close button that
// gives nothing. The window goes when a button is pressed, and also when its wait is cancelled,
// so no window outlives the one who waits for it.

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "publisher/offerwall/tapjoy_result.h"

namespace Loomwork::Tapjoy {

class OfferwallDevWindow final : public Engine::Behaviour {
public:
    static constexpr const char* TemplateName = "LW_OfferwallDevWindow";
    static constexpr int E_Canceled = -1;
    static constexpr int E_ResourceNotFound = -2;

    // The amount the pressed button gives (0: closed); E_Canceled once the token is cancelled,
    // E_ResourceNotFound without the template.
    static Runtime::Task<int> ShowModalAsync(Runtime::CancellationToken token);

    void Close(int amount);

    const std::optional<int>& Result() const { return _result; }

    template <class Self = OfferwallDevWindow>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_giveCurrencyButton_1", &Self::_giveCurrencyButton_1),
                          Field("_giveCurrencyButton_10", &Self::_giveCurrencyButton_10),
                          Field("_giveCurrencyButton_100", &Self::_giveCurrencyButton_100),
                          Field("_giveCurrencyButton_1000", &Self::_giveCurrencyButton_1000),
                          Field("_closeButton", &Self::_closeButton)};
    }

    static void RegisterComponentTypes();

protected:
    void Start() override;

private:
    Engine::Ref<Engine::UI::Button> _giveCurrencyButton_1;
    Engine::Ref<Engine::UI::Button> _giveCurrencyButton_10;
    Engine::Ref<Engine::UI::Button> _giveCurrencyButton_100;
    Engine::Ref<Engine::UI::Button> _giveCurrencyButton_1000;
    Engine::Ref<Engine::UI::Button> _closeButton;
    std::optional<int> _result;
    std::shared_ptr<std::optional<int>> _resultSink;
};

RUNTIME_TYPE_NAME(OfferwallDevWindow, "Loomwork.Tapjoy.OfferwallDevWindow")

class TapjoyDevUtils {
public:
    TapjoyDevUtils() = delete;

    // True when the delay elapsed; false when it was cancelled or failed in any way.
    static Runtime::Task<bool> WaitForDelayAsync(int millisecondsDelay,
                                                 Runtime::CancellationToken token);
    // The simulated wall's result and the amount its window gave.
    static Runtime::Task<std::pair<TapjoyResultPtr, int>>
    ShowDevOfferwallAsync(Runtime::CancellationToken token);
};

}  // namespace Loomwork::Tapjoy
