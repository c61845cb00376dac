/*
 * Shows one of two groups at a time: the message form, or the status with its buttons. Pressing
 * "Send" swaps to the status and starts a coroutine that runs the spinner, awaits the service's
 * answer and writes the outcome; "Close" swaps back. The send and the spinner are separate
 * routines that share the status text, so the spinner has to be stopped before the outcome is
 * written. A flag shared with the coroutine tells it, after it resumes, whether the window still
 * exists.
 */
#include "framework/console/support_console_window.h"

#include <exception>

#include "host/app_host/app_host.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/engine/clipboard.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/input_field.h"
#include "platform/runtime/exception.h"

namespace Loomwork {

namespace Console = Halden::DevConsole;

SupportConsoleWindow::SupportConsoleWindow(ConfigureFeedback configureFeedbackForSubmission)
    : _configureFeedbackForSubmission(std::move(configureFeedbackForSubmission)) {
    SetCaption("Support");

    _requestGroup = Console::ConsoleVertictalLayoutExtensions::AddVerticalLayout(*this);
    _message = Console::LayoutHeightApiExtensions::SetFixedHeight(
        Console::StringInputFieldExtensions::AddStringInputField(*_requestGroup), 200);
    auto input = _message->RectTransform()->SceneObject()->GetComponent<Engine::UI::InputField>();
    input->SetLineType(Engine::UI::InputField::LineType::MultiLineNewline);
    input->SetTextAlignment(Engine::UI::TextAnchor::UpperLeft);
    input->SetPlaceholderAlignment(Engine::UI::TextAnchor::UpperLeft);
    // Keeps the task in a member while it runs. The form is hidden during a send and returns only
    // through "Close", which is disabled until the send ends, so a second press cannot replace a
    // running task.
    Console::ConsoleButtonExtensions::AddButton(*_requestGroup, "Send")
        ->AddClickHandler([this](Console::ConsoleButton&) { _sending = OnSendClick(); });

    _responseGroup = Console::ConsoleVertictalLayoutExtensions::AddVerticalLayout(*this);
    _status = Console::LayoutWidthApiExtensions::SetFlexibleWidth(
        Console::LayoutHeightApiExtensions::SetFixedHeight(
            Console::ConsoleTextExtensions::AddText(*_responseGroup, "Status\n..."), 200),
        1);
    _status->SetTextAlignment(Engine::UI::TextAnchor::MiddleCenter);
    auto buttons = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*_responseGroup);
    _copyButton = Console::ConsoleButtonExtensions::AddButton(*buttons, "Copy Id");
    _copyButton->AddClickHandler([this](Console::ConsoleButton&) { OnCopyClick(); });
    _closeButton = Console::ConsoleButtonExtensions::AddButton(*buttons, "Close");
    _closeButton->AddClickHandler([this](Console::ConsoleButton&) { OnCloseClick(); });
    _responseGroup->SetVisible(false);
}

// The flag is cleared first, then the spinner is stopped, because its routine runs on the
// application host and would go on using this window's members.
SupportConsoleWindow::~SupportConsoleWindow() {
    *_alive = false;
    HideWaiting();
}

void SupportConsoleWindow::OnConsoleOpening() {
    // Readiness is read at each opening only; a change while the console is open shows at the next
    // one.
    SetInteractable(SupportService::Instance()->IsReady());
}

Runtime::Task<> SupportConsoleWindow::OnSendClick() {
    // A local copy keeps the flag readable after the window, and with it `_alive`, is gone.
    const std::shared_ptr<bool> alive = _alive;
    _requestGroup->SetVisible(false);
    _responseGroup->SetVisible(true);
    _closeButton->SetInteractable(false);
    _copyButton->SetInteractable(false);
    // Clearing the old id matters: whether an id is present decides below between success and
    // failure.
    _feedbackId.reset();
    ShowWaiting();

    std::string error;
    try {
        Runtime::Task<SendFeedbackResponse> sending =
            SendFeedback(Halden::Threading::EngineCancellationTokenSource::GlobalToken());
        SendFeedbackResponse response = co_await sending;
        if (!*alive) {
            co_return;
        }
        _feedbackId = response.Id;
    } catch (...) {
        error = Runtime::ExceptionMessage(std::current_exception());
    }
    // Also covers a send that failed after the window went; the handler above touches only a
    // local.
    if (!*alive) {
        co_return;
    }

    HideWaiting();
    _closeButton->SetInteractable(true);
    if (_feedbackId) {
        _status->SetText("Done!\nFeedback Id: " + *_feedbackId);
        _copyButton->SetInteractable(true);
        _message->SetValue("");
    } else {
        _status->SetText("Failed!\n" + SupportService::Instance()->WithoutToken(error));
    }
}

Runtime::Task<SendFeedbackResponse>
SupportConsoleWindow::SendFeedback(Runtime::CancellationToken cancellation) {
    SendFeedbackRequest request = SupportService::Instance()->SendFeedbackRequest();
    if (!_message->Value().empty()) {
        request.SetMessage(_message->Value());
    }
    // Runs after the message is set, so the callback receives a request that already carries it.
    if (_configureFeedbackForSubmission) {
        _configureFeedbackForSubmission(request);
    }
    return request.SendAsync(cancellation);
}

void SupportConsoleWindow::OnCopyClick() {
    Engine::Clipboard::SetText(_feedbackId.value_or(""));
}

void SupportConsoleWindow::OnCloseClick() {
    _responseGroup->SetVisible(false);
    _requestGroup->SetVisible(true);
}

void SupportConsoleWindow::ShowWaiting() {
    if (_waitingRoutine && _waitingRoutine->IsRunning()) {
        return;
    }
    _waitingRoutine = Halden::AppHost::Instance()->SceneObject().StartRoutine(Waiting());
}

void SupportConsoleWindow::HideWaiting() {
    if (!_waitingRoutine) {
        return;
    }
    // The host may already be gone at shutdown; the handle is dropped either way, which makes a
    // repeated call do nothing.
    if (const auto& host = Halden::AppHost::Instance()) {
        host->SceneObject().StopRoutine(*_waitingRoutine);
    }
    _waitingRoutine.reset();
}

Engine::Routine SupportConsoleWindow::Waiting() {
    while (true) {
        _status->SetText(std::string("Sending\n") + WaitingChars[_waitingCharIndex]);
        co_yield Engine::WaitForSecondsRealtime{0.2f};
        // With four characters, index 3 wraps to (3 + 1) % 4 = 0. The index is kept between sends,
        // so a spinner stopped during the wait resumes with the character it last showed.
        _waitingCharIndex = (_waitingCharIndex + 1) % static_cast<int>(std::size(WaitingChars));
    }
}

}  // namespace Loomwork
