#pragma once

// The developer console's window that sends a feedback message through the support service and
// shows the id the service gave it. While sending it shows a spinner; a failed send leaves the
// message in place for another try. The support token is never shown: failure texts are shown
// with it blanked out.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "devconsole/console_contracts.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/custom_console_window.h"
#include "liveops/support/support_service.h"
#include "platform/engine/behaviour.h"
#include "platform/runtime/task.h"

namespace Loomwork {

class SupportConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                   public Halden::DevConsole::IConsoleOpeningHandler {
public:
    using ConfigureFeedback = std::function<void(SendFeedbackRequest&)>;

    // The spinner's characters, in order.
    static constexpr char WaitingChars[] = {'/', '-', '\\', '|'};

    // `configureFeedbackForSubmission`, when given, adds the game's own data to each request.
    explicit SupportConsoleWindow(ConfigureFeedback configureFeedbackForSubmission = nullptr);
    ~SupportConsoleWindow() override;

    // Input only while the support service is ready.
    void OnConsoleOpening() override;

private:
    Runtime::Task<> OnSendClick();
    Runtime::Task<SendFeedbackResponse> SendFeedback(Runtime::CancellationToken cancellation);
    void OnCopyClick();
    void OnCloseClick();
    void ShowWaiting();
    void HideWaiting();
    Engine::Routine Waiting();

    ConfigureFeedback _configureFeedbackForSubmission;
    std::shared_ptr<Halden::DevConsole::ConsoleVertictalLayout> _requestGroup;
    std::shared_ptr<Halden::DevConsole::ConsoleVertictalLayout> _responseGroup;
    std::shared_ptr<Halden::DevConsole::StringInputField> _message;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _status;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _copyButton;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _closeButton;
    std::optional<std::string> _feedbackId;
    int _waitingCharIndex = 0;
    std::optional<Engine::RoutineHandle> _waitingRoutine;
    // The send in progress; the window waits for none of it when it goes.
    Runtime::Task<> _sending;
    // Lets a send that outlives the window find out.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Loomwork
