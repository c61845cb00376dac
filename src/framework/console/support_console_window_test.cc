/*
 * Drives a real SupportConsoleWindow through its widgets, with a loopback HTTP server in the place
 * of the support service. The fixture builds the window, picks its controls out of the widget tree
 * by position and, through Ready, points the service at the server. A sending test presses Send,
 * waits until the server has the request, and then calls Answer, stepping frames so that the
 * outcome can reach the window. Because the endpoint holds its reply, the state between sending
 * and answering can be checked without a race.
 */
#include "framework/console/support_console_window.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "platform/engine/clipboard.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/input_field.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

namespace Console = Halden::DevConsole;

constexpr const char* kToken = "app-9f3e";

// The support endpoint: it keeps the feedback it was sent and holds its answer until the test
// lets it go.
class SupportEndpoint {
public:
    SupportEndpoint() {
        _server.Handle([this](const Net::Testing::LoopbackHttpServer::Request& request) {
            std::lock_guard lock(_mutex);
            // A request without the header is recorded as an empty string, so tokens and messages
            // both grow by one entry per request and stay aligned.
            tokens.push_back(request.headers.count("app-token") ? request.headers.at("app-token")
                                                                : "");
            const std::string name = "name=\"Message\"\r\n\r\n";
            // The value of the multipart field starts right after its blank line and ends before
            // the next boundary. If the 18-character marker is found at 40 and the message is
            // "Hi", the value starts at 58, "\r\n--" is found at 60, and the length is 60 - 40 -
            // 18 = 2.
            const auto at = request.body.find(name);
            messages.push_back(
                at == std::string::npos
                    ? ""
                    : request.body.substr(at + name.size(),
                                          request.body.find("\r\n--", at) - at - name.size()));
            return Net::Testing::LoopbackHttpServer::Response{0, "", true};
        });
    }

    std::string Url() const { return _server.Url("/"); }

    // Answers the held feedback.
    void Answer(int status, std::string body) {
        // The answer has to be in place before the held request is released, because the release
        // is what sends it.
        _server.Answer("/Feedback", {status, std::move(body)});
        _server.ReleaseHeld();
    }

    // The feedback arrived.
    [[nodiscard]] bool Received(int count) const {
        return _server.WaitForRequests("/Feedback", count);
    }

    std::vector<std::string> Tokens() {
        // The copy is made under the lock the handler takes, so a test can compare the result
        // while the server goes on receiving.
        std::lock_guard lock(_mutex);
        return tokens;
    }

    std::vector<std::string> Messages() {
        std::lock_guard lock(_mutex);
        return messages;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> tokens;
    std::vector<std::string> messages;
    // Declared last and so destroyed first: the handler uses the mutex and both lists, which must
    // outlive the server.
    Net::Testing::LoopbackHttpServer _server;
};

class SupportConsoleWindowTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    SupportConsoleWindowTest() {
        // The host is attached before the window is built; the members with initializers, _host
        // and _endpoint among them, are ready by the time this body runs.
        Halden::AppHost::AttachAppHost(_host);
        _window = std::make_unique<SupportConsoleWindow>([this](SendFeedbackRequest& request) {
            ++_configured;
            // Fills in a message only when the player typed none, so one test can see its typed
            // text arrive unchanged and another can see the callback's text.
            if (request.Message().empty()) {
                request.SetMessage("(from the game)");
            }
        });
        // The window's tree: request group (message field, Send), response group (status, a row
        // of Copy Id and Close).
        _request = Group(0);
        _response = Group(1);
        _message = Child<Console::StringInputField>(*_request, 0);
        _send = Child<Console::ConsoleButton>(*_request, 1);
        _status = Child<Console::ConsoleText>(*_response, 0);
        auto row = Child<Console::ConsoleHorizontalLayout>(*_response, 1);
        _copy = Child<Console::ConsoleButton>(*row, 0);
        _close = Child<Console::ConsoleButton>(*row, 1);
    }

    // Starts the service against the loopback server. Tests call it after the fixture has built
    // the window, so the window must cope with a service that starts later than itself.
    void Ready(bool ready) {
        SupportServiceConfig config;
        config.Enabled = ready;
        config.Endpoint = _endpoint.Url();
        config.AppId = "island";
        config.AppVersion = "1.0";
        config.AppToken = kToken;
        SupportService::Instance()->Run(config);
    }

    // Frames of 0.2 s until `done` holds.
    static bool StepUntil(const std::function<bool()>& done) {
        return Net::Testing::PumpUntil(done, [] { StepFrame(0.2f); });
    }

    std::shared_ptr<Console::ConsoleVertictalLayout> Group(std::size_t index) const {
        return Child<Console::ConsoleVertictalLayout>(*_window, index);
    }

    template <class W>
    static std::shared_ptr<W> Child(const Console::IConsoleContainerWidget& container,
                                    std::size_t index) {
        // A wrong index throws from at(), while a widget of another type fails the expectation
        // with its index and yields null. Changing the order of the window's widgets therefore
        // breaks the fixture's constructor first.
        auto child = std::dynamic_pointer_cast<W>(container.Widgets().at(index));
        EXPECT_NE(child, nullptr) << index;
        return child;
    }

    std::shared_ptr<Halden::IAppHost> _host = Halden::AppHost::CreateDefault()->Build();
    SupportEndpoint _endpoint;
    int _configured = 0;
    // Declared after the host and the endpoint, so it is destroyed before both.
    std::unique_ptr<SupportConsoleWindow> _window;
    std::shared_ptr<Console::ConsoleVertictalLayout> _request;
    std::shared_ptr<Console::ConsoleVertictalLayout> _response;
    std::shared_ptr<Console::StringInputField> _message;
    std::shared_ptr<Console::ConsoleButton> _send;
    // These shared pointers keep the widgets alive on their own, which lets a test read the status
    // text after the window has been destroyed.
    std::shared_ptr<Console::ConsoleText> _status;
    std::shared_ptr<Console::ConsoleButton> _copy;
    std::shared_ptr<Console::ConsoleButton> _close;
};

TEST_F(SupportConsoleWindowTest, TheWindowIsLaidOutAndTakesInputOnlyWhileTheServiceIsReady) {
    EXPECT_EQ(_window->Caption(), "Support");
    EXPECT_EQ(_message->MinHeight(), 200);
    EXPECT_EQ(_message->PreferredHeight(), 200);
    auto input = _message->RectTransform()->SceneObject()->GetComponent<Engine::UI::InputField>();
    EXPECT_EQ(input->LineType(), Engine::UI::InputField::LineType::MultiLineNewline);
    EXPECT_EQ(input->TextAlignment(), Engine::UI::TextAnchor::UpperLeft);
    EXPECT_EQ(input->PlaceholderAlignment(), Engine::UI::TextAnchor::UpperLeft);
    EXPECT_EQ(_send->Text(), "Send");
    EXPECT_EQ(_status->Text(), "Status\n...");
    EXPECT_EQ(_status->PreferredHeight(), 200);
    EXPECT_EQ(_status->FlexibleWidth(), 1);
    EXPECT_EQ(_status->Alignment(), Engine::UI::TextAnchor::MiddleCenter);
    EXPECT_EQ(_copy->Text(), "Copy Id");
    EXPECT_EQ(_close->Text(), "Close");
    EXPECT_TRUE(_request->Visible());
    EXPECT_FALSE(_response->Visible());

    // The hook is called once before the service runs and once after, since the window is expected
    // to take up the service's readiness when the console opens.
    _window->OnConsoleOpening();
    EXPECT_FALSE(_window->Interactable());
    Ready(true);
    _window->OnConsoleOpening();
    EXPECT_TRUE(_window->Interactable());
}

TEST_F(SupportConsoleWindowTest, SendingSpinsUntilTheIdArrivesThenOffersToCopyIt) {
    Ready(true);
    _message->SetValue("The bridge is stuck");
    _send->Press();
    EXPECT_FALSE(_request->Visible());
    EXPECT_TRUE(_response->Visible());
    // Neither button may be used while the request is pending: there is no id to copy yet, and
    // closing would bring the form back in the middle of a send.
    EXPECT_FALSE(_copy->Interactable());
    EXPECT_FALSE(_close->Interactable());
    ASSERT_TRUE(_endpoint.Received(1));
    EXPECT_EQ(_endpoint.Messages(), std::vector<std::string>{"The bridge is stuck"});
    EXPECT_EQ(_endpoint.Tokens(), std::vector<std::string>{kToken});

    std::vector<std::string> spinner{_status->Text()};
    for (int frame = 0; frame < 5; ++frame) {
        StepFrame(0.2f);
        spinner.push_back(_status->Text());
    }
    EXPECT_EQ(spinner, (std::vector<std::string>{"Sending\n/", "Sending\n-", "Sending\n\\",
                                                 "Sending\n|", "Sending\n/", "Sending\n-"}));

    _endpoint.Answer(200, R"({"Id": "FB-1234", "Timestamp": 1700000000})");
    EXPECT_TRUE(StepUntil([&] { return _status->Text().starts_with("Done!"); }));
    EXPECT_EQ(_status->Text(), "Done!\nFeedback Id: FB-1234");
    EXPECT_TRUE(_copy->Interactable());
    EXPECT_TRUE(_close->Interactable());
    // A successful send clears the field, unlike a failed one.
    EXPECT_EQ(_message->Value(), "");
    // Long enough for two more spinner steps, which would overwrite the result if the spinner were
    // still running.
    StepFrame(0.4f);
    EXPECT_EQ(_status->Text(), "Done!\nFeedback Id: FB-1234");  // the spinner stopped

    _copy->Press();
    EXPECT_EQ(Engine::Clipboard::Text(), "FB-1234");
    _close->Press();
    EXPECT_TRUE(_request->Visible());
    EXPECT_FALSE(_response->Visible());
}

TEST_F(SupportConsoleWindowTest, AFailedSendShowsItsErrorWithoutTheTokenAndKeepsTheMessage) {
    Ready(true);
    _send->Press();  // an empty message: the game's callback fills one in
    ASSERT_TRUE(_endpoint.Received(1));
    EXPECT_EQ(_endpoint.Messages(), std::vector<std::string>{"(from the game)"});
    EXPECT_EQ(_configured, 1);

    // The field is changed while its group is hidden, to show that a failure leaves alone whatever
    // it holds at that moment.
    _message->SetValue("typed meanwhile");
    // The server's reply repeats the token on purpose: the window shows the error body, and the
    // token in it must come out as "***".
    _endpoint.Answer(401, std::string("unknown app-token ") + kToken);
    EXPECT_TRUE(StepUntil([&] { return _status->Text().starts_with("Failed!"); }));
    EXPECT_EQ(_status->Text(), "Failed!\nResponse status code does not indicate success: 401. "
                               "unknown app-token ***");
    EXPECT_FALSE(_copy->Interactable());
    EXPECT_TRUE(_close->Interactable());
    _close->Press();
    EXPECT_EQ(_message->Value(), "typed meanwhile");
    // Checks the button through its parents as well, so it fails if the request group stayed
    // hidden.
    EXPECT_TRUE(_send->IsVisibleInHierarchy());
}

TEST_F(SupportConsoleWindowTest, AWindowClosedWhileSendingIgnoresTheLateAnswer) {
    Ready(true);
    _send->Press();
    ASSERT_TRUE(_endpoint.Received(1));
    // Destroys the window while its request is still held, so the answer arrives with nobody left
    // to show it.
    _window.reset();
    _endpoint.Answer(200, R"({"Id": "FB-1"})");
    // Half a second of real time for the answer to come back and be ignored.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) {
        StepFrame(0.2f);
    }
    // Neither the answer nor the frames touched the text: it still shows the first spinner sign,
    // as it was set when Send was pressed.
    EXPECT_EQ(_status->Text(), "Sending\n/");
}

}  // namespace
}  // namespace Loomwork
