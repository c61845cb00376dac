/*
 * Runs the support service against a loopback HTTP server and a scoped save folder, then checks
 * what arrived, what files stay behind and what the icon was told. The fixture's handler records
 * each request it gets in _requests and replies with one fixed feedback, while an address
 * registered through Answer replies on its own and leaves no record. Most tests go through
 * Ready(), which runs the service with a complete Config() before any request is built. The last
 * test needs no service: it drives the retry handler on a manual clock.
 */
#include "liveops/support/support_service.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application_info.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/system_info.h"
#include "platform/net/testing/await_task.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork {
namespace {

using Net::Testing::Await;
using Net::Testing::LoopbackHttpServer;

// The masking check in the first test spells this value out, so the two must change together.
constexpr const char* kToken = "k3y-9";

// Keeps the calls in order, so a test can tell that the icon was shown before it was hidden and
// that neither happened twice.
class RecordingIcon final : public IUploadIconView {
public:
    void Show() override { calls.push_back("show"); }

    void Hide() override { calls.push_back("hide"); }

    std::vector<std::string> calls;
};

class SupportServiceTest : public ::testing::Test {
protected:
    SupportServiceTest() {
        _server.Handle([this](const LoopbackHttpServer::Request& request) {
            _requests.push_back(request);
            // The bare feedback test expects this id and timestamp back from the parsed response.
            return LoopbackHttpServer::Response{200, R"({"Id": "fb-1", "Timestamp": 1700000000})"};
        });
    }

    SupportServiceConfig Config() const {
        SupportServiceConfig config;
        // The root with its slash; the service's own paths, such as /Feedback and /prune, are
        // expected directly below it.
        config.Endpoint = _server.Url("/");
        config.AppId = "island";
        config.AppVersion = "1.0";
        config.AppToken = kToken;
        // Shared with the fixture, so a test reads the calls from the same object the service was
        // given.
        config.UploadIcon = _icon;
        return config;
    }

    SupportService& Ready() {
        SupportService& service = *SupportService::Instance();
        service.Run(Config());
        return service;
    }

    // The names of the form's parts, in order.
    static std::vector<std::string> PartNames(const std::string& body) {
        std::vector<std::string> names;
        // The space before name keeps the file name out: '; name="GameSaveFile";
        // filename="gamesave.json"' gives GameSaveFile alone, because "; filename" does not match.
        const std::regex name("; name=\"([^\"]+)\"");
        for (auto match = std::sregex_iterator(body.begin(), body.end(), name);
             match != std::sregex_iterator(); ++match) {
            names.push_back((*match)[1]);
        }
        return names;
    }

    // The one request that reached the handler.
    const LoopbackHttpServer::Request& Sent() const {
        // ASSERT_EQ would need a void function, so a wrong count is reported here and the test
        // goes on. The reference returned points into _requests and holds only until another
        // request is recorded.
        EXPECT_EQ(_requests.size(), 1u);
        return _requests.back();
    }

    std::filesystem::path WriteSave(const std::string& content) const {
        const std::filesystem::path path = _folders.Persistent() / "gamesave.json";
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned.
        std::ofstream(path) << content;
        return path;
    }

    // Directory order is unspecified. The tests compare with a single name; a longer expected list
    // would need sorting first.
    std::vector<std::string> FolderFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(_folders.Persistent())) {
            files.push_back(entry.path().filename().string());
        }
        return files;
    }

    // Declared first, so it is destroyed after the server and the recorded requests.
    Engine::ScopedTestFolders _folders;
    LoopbackHttpServer _server;
    std::vector<LoopbackHttpServer::Request> _requests;
    std::shared_ptr<RecordingIcon> _icon = std::make_shared<RecordingIcon>();
};

TEST_F(SupportServiceTest, ARunNeedsEveryValueInOrderAndLeavesNoSaveCopyBehind) {
    SupportService& service = *SupportService::Instance();
    // Needs a service that has not run yet: building a request before a successful Run is refused.
    EXPECT_THROW((void)service.SendFeedbackRequest(), Runtime::InvalidOperationException);

    // Each row spoils a complete configuration and names the parameter the exception must carry.
    // The second row clears two values and expects AppVersion, which fixes that the version is
    // checked before the token.
    const struct {
        const char* name;
        std::function<void(SupportServiceConfig&)> change;
        const char* missing;
    } cases[] = {
        {"no endpoint", [](SupportServiceConfig& c) { c.Endpoint.clear(); }, "Endpoint"},
        {"no version, no token",
         [](SupportServiceConfig& c) {
             c.AppVersion.clear();
             c.AppToken.clear();
         },
         "AppVersion"},
        {"no token", [](SupportServiceConfig& c) { c.AppToken.clear(); }, "AppToken"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SupportServiceConfig config = Config();
        c.change(config);
        // Caught by hand because the parameter name has to be read. FAIL() leaves the whole test,
        // so the remaining rows are not tried once a spoiled configuration is accepted.
        try {
            service.Run(config);
            FAIL() << "ran";
        } catch (const Runtime::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), c.missing);
        }
        EXPECT_FALSE(service.IsReady());
    }
    // Complete but switched off: Run must return without throwing and still leave the service not
    // ready.
    SupportServiceConfig disabled = Config();
    disabled.Enabled = false;
    service.Run(disabled);
    EXPECT_FALSE(service.IsReady());

    // Stands for a copy left by an earlier run. Run must delete it and keep gamesave.json beside
    // it, so the folder goes from two files to one.
    std::ofstream(_folders.Persistent() / "support-service.0000.gamesave.json") << "{}";
    WriteSave("{}");
    service.Run(Config());
    EXPECT_TRUE(service.IsReady());
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{"gamesave.json"});
    // Every occurrence is masked, adjacent ones too: "k3y-9k3y-9" becomes two groups of three
    // stars. The word app-token stays, as it is not the value.
    EXPECT_EQ(service.WithoutToken("401 for app-token k3y-9 (k3y-9k3y-9)"),
              "401 for app-token *** (******)");
    // An empty id is refused when the request is built, before anything is sent.
    EXPECT_THROW((void)service.GetFeedbackRequest(""), Runtime::ArgumentNullException);
}

TEST_F(SupportServiceTest, ABareFeedbackSendsTheSevenDescriptionParts) {
    const SendFeedbackResponse response = Await(Ready().SendFeedbackRequest().SendAsync());
    EXPECT_EQ(response.Id, "fb-1");
    EXPECT_EQ(response.Timestamp, 1700000000);
    const LoopbackHttpServer::Request& sent = Sent();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/Feedback");
    EXPECT_EQ(sent.headers.at("app-token"), kToken);
    EXPECT_EQ(sent.headers.at("content-type"), "multipart/form-data; boundary=NyVR810");
    // Id, Message, the uids and the save were not set, so their parts are absent rather than sent
    // empty.
    EXPECT_EQ(
        PartNames(sent.body),
        (std::vector<std::string>{"App.Id", "App.Version", "App.EngineVersion", "Device.Platform",
                                  "Device.Model", "Device.OSFamily", "Device.OS"}));
    // In a multipart body a blank line separates a part's headers from its value, hence the two
    // line breaks before the value and one after it.
    EXPECT_NE(sent.body.find("name=\"Device.Platform\"\r\n\r\nGooglePlay\r\n"), std::string::npos);
    EXPECT_NE(sent.body.find("name=\"Device.OSFamily\"\r\n\r\nAndroid\r\n"), std::string::npos);
    EXPECT_NE(sent.body.find("name=\"App.Id\"\r\n\r\nisland\r\n"), std::string::npos);
    // The closing delimiter has dashes on both sides of the boundary, and nothing may follow its
    // line break.
    EXPECT_TRUE(sent.body.ends_with("--NyVR810--\r\n"));
    EXPECT_EQ(_icon->calls, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(SupportServiceTest, TheSaveTravelsAsACopyThatIsGoneAfterwards) {
    const std::filesystem::path save = WriteSave(R"({"PlayerName": "Ada"})");
    SupportService& service = Ready();
    SendFeedbackRequest request = service.SendFeedbackRequest();
    // The setters run in another order than the parts arrive: Idfa is set before the user id and
    // the save, yet both uids come after the device parts and the save comes last.
    request.SetId("T-7").SetMessage("stuck").SetIdfa("ad-1").SetNakamaUserId("u-2");
    request.SetGameSavePath(save.string());
    (void)Await(request.SendAsync());
    const std::string& body = Sent().body;
    EXPECT_EQ(PartNames(body), (std::vector<std::string>{
                                   "Id", "Message", "App.Id", "App.Version", "App.EngineVersion",
                                   "Device.Platform", "Device.Model", "Device.OSFamily",
                                   "Device.OS", "uids.Idfa", "uids.NakamaUserId", "GameSaveFile"}));
    // The part carries the save's own name, not the name of the temporary copy.
    EXPECT_NE(body.find("name=\"GameSaveFile\"; filename=\"gamesave.json\""), std::string::npos);
    // The save's bytes arrive unchanged, with the closing boundary right after their line break.
    EXPECT_NE(body.find("{\"PlayerName\": \"Ada\"}\r\n--NyVR810--"), std::string::npos);
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{"gamesave.json"});
}

TEST_F(SupportServiceTest, AMissingSaveIsLoggedAndTheFeedbackGoesWithoutIt) {
    // Created before the send so that it catches the message about the copy.
    Runtime::ConsoleCapture console;
    SendFeedbackRequest request = Ready().SendFeedbackRequest();
    request.SetGameSavePath((_folders.Persistent() / "gamesave.json").string());
    (void)Await(request.SendAsync());
    // Device.OS as the last part shows that no GameSaveFile part was added although a path was
    // set.
    EXPECT_EQ(PartNames(Sent().body).back(), "Device.OS");
    ASSERT_FALSE(console.Entries().empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix check
    // and the rest of the message is free.
    EXPECT_EQ(
        console.Entries().front().message.rfind(
            "Failed to make copy of " + (_folders.Persistent() / "gamesave.json").string(), 0),
        0u);
}

TEST_F(SupportServiceTest, AFailedSendHidesTheIconRemovesTheCopyAndTryGivesNone) {
    // Takes /Feedback away from the recording handler, so both sends below fail with status 500.
    _server.Answer("/Feedback", {500, "broken"});
    WriteSave("{}");
    SupportService& service = Ready();
    SendFeedbackRequest failing = service.SendFeedbackRequest();
    failing.SetGameSavePath((_folders.Persistent() / "gamesave.json").string());
    // The task is kept and pumped by hand so that its faulted state can be read.
    const Runtime::Task<SendFeedbackResponse> send = failing.SendAsync();
    EXPECT_TRUE(Net::Testing::PumpUntil([&] { return send.IsCompleted(); }));
    EXPECT_TRUE(send.IsFaulted());
    // Hiding the icon and deleting the copy must happen on the failing path as well as after a
    // success.
    EXPECT_EQ(_icon->calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{"gamesave.json"});

    // Starts after the first failure, so the single entry expected below belongs to TrySendAsync,
    // which logs the exception and gives nullopt.
    Runtime::ConsoleCapture console;
    SendFeedbackRequest tried = service.SendFeedbackRequest();
    EXPECT_EQ(Await(tried.TrySendAsync()), std::nullopt);
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].message.rfind("Failed to send feedback due to exception\n", 0),
              0u);
    EXPECT_NE(console.Entries()[0].message.find("500"), std::string::npos);
}

TEST_F(SupportServiceTest, APartHoldingTheBoundaryIsRefusedBeforeAnythingIsSent) {
    SendFeedbackRequest request = Ready().SendFeedbackRequest();
    // Inside a multipart body this text would read as a delimiter, ending the Message part early
    // and starting a new one.
    request.SetMessage("line\r\n--NyVR810\r\nforged");
    // The exception must leave the call itself, before any task is returned, so nothing is awaited
    // here.
    try {
        (void)request.SendAsync();
        FAIL() << "sent";
    } catch (const Runtime::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "Message");
    }
    // Runs whatever may have been queued, so the two empty checks cannot pass merely because work
    // was still waiting.
    Runtime::MainThreadContext::RunPending();
    EXPECT_TRUE(_requests.empty());
    EXPECT_TRUE(_icon->calls.empty());
}

TEST_F(SupportServiceTest, ReadingEscapesItsQueryAndPruningPostsNothing) {
    // Answered only at the escaped address.
    const std::string escaped = "/feedback?id=a%26b%20c&appId=island";
    _server.Answer(escaped, {200, R"({"Id": "a&b", "Timestamp": 5, "app": {"Id": "island",
        "Version": "1.0", "EngineVersion": "e"}, "device": {"Platform": "GooglePlay",
        "Model": "m", "OSFamily": "Android", "OS": "o"}, "uids": {"Idfa": "i",
        "NakamaUserId": "n"}, "Message": "hi", "GameSaveFileUri": "s://f"})"});
    SupportService& service = Ready();
    // The id has an & and a space, which must become %26 and %20. Left raw, the & would end the id
    // at "a".
    const GetFeedbackResponse feedback = Await(service.GetFeedbackRequest("a&b c").SendAsync());
    EXPECT_EQ(feedback.Device.OSFamily, "Android");
    EXPECT_EQ(feedback.Uids.NakamaUserId, "n");
    EXPECT_EQ(feedback.GameSaveFileUri, "s://f");
    EXPECT_EQ(_server.RequestCount(escaped), 1);

    Await(service.PruneFeedbacksAsync());
    // Sent() expects one record, which is the prune: the read above was served by its own answer
    // and never reached the handler.
    const LoopbackHttpServer::Request& prune = Sent();
    EXPECT_EQ(prune.method, "POST");
    EXPECT_EQ(prune.target, "/prune");
    EXPECT_EQ(prune.body, "");
    EXPECT_EQ(prune.headers.at("app-token"), kToken);
}

TEST_F(SupportServiceTest, TheRetryHandlerGivesTheThirdFailureAfterThreeSeconds) {
    // With manual time the waits between attempts pass only when the loop below advances the
    // clock.
    Runtime::Clock::UseManualTime();
    std::vector<int> sentAt;
    int elapsed = 0;
    // Replaces the network, so the address below is not contacted. The body is the number of the
    // attempt: "1", "2", then "3".
    HttpRetryMessageHandler handler([&](const std::string&, const Net::HttpMessage&) {
        sentAt.push_back(elapsed);
        return Runtime::Task<HttpRetryMessageHandler::Answer>::FromResult(
            {503, std::to_string(sentAt.size())});
    });
    const Runtime::Task<HttpRetryMessageHandler::Answer> answer =
        handler.SendAsync("http://127.0.0.1:1/busy", {});
    // Each turn moves the clock a tenth of a second, counted as 100 in elapsed. The count is
    // raised before RunPending, so an attempt resumed there records the time just reached. The
    // limit ends the loop if the task never completes.
    while (!answer.IsCompleted() && elapsed < 10'000) {
        Runtime::Clock::Advance(100'000'000);
        elapsed += 100;
        Runtime::MainThreadContext::RunPending();
    }
    // A failing status is a result, not an exception: the task succeeds and carries the 503.
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.Result().status, 503);
    EXPECT_EQ(answer.Result().body, "3");
    // Attempts start at 0, 1000 and 2000, but the answer comes at 3000, so a one-second wait
    // follows the last failure too.
    EXPECT_EQ(sentAt, (std::vector<int>{0, 1000, 2000}));
    EXPECT_EQ(elapsed, 3000);

    // A success ends it at once, through the network by default.
    _server.Answer("/ok", {200, "fine"});
    // The clock is still manual and the test advances it no further, so a first success must not
    // depend on a wait.
    HttpRetryMessageHandler network;
    const HttpRetryMessageHandler::Answer ok = Await(network.SendAsync(_server.Url("/ok"), {}));
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "fine");
}

}  // namespace
}  // namespace Loomwork
