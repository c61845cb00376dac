/*
 * Drives the support flow against a loopback HTTP server and a scripted publisher SDK, and checks
 * both what is posted and when nothing is. Each test calls Start, which installs the settings,
 * starts the SDK and runs the service. Tests of the page then script a ticket id and await the
 * page's task. The send is a second task, read through LastFeedback, so a test that looks at the
 * send's outcome awaits that one as well.
 */
#include "game/liveops/support_service_helper.h"

#include <string>

#include <gtest/gtest.h>

#include "liveops/support/support_service.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/net/testing/await_task.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit_test_support.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using Net::Testing::LoopbackHttpServer;

class SupportServiceHelperTest : public ::testing::Test {
protected:
    void Start(bool supportEnabled, bool endpoint = true) {
        Testing::InstallSettings(std::string(R"({"_isSupportServiceEnabled": )")
                                 + (supportEnabled ? "true" : "false") + "}");
        QuillKitInternal::Testing::StartQuillKit();
        // The same answer goes out for whatever path is asked, so the tests check the path through
        // RequestCount. `body` keeps the latest request only.
        _server.Handle([this](const LoopbackHttpServer::Request& request) {
            body = request.body;
            return LoopbackHttpServer::Response{200, R"({"Id": "fb-9"})"};
        });
        // Set before Configure and Run, so the service starts with the loopback address, or with
        // none when `endpoint` is false.
        SupportServiceHelper::SetEndpoint(endpoint ? std::optional(_server.Url("/"))
                                                   : std::nullopt);
        Loomwork::SupportServiceConfig config;
        SupportServiceHelper::Configure(config);
        Loomwork::SupportService::Instance()->Run(config);
    }

    Engine::ScopedTestFolders _folders;
    LoopbackHttpServer _server;
    std::string body;
};

TEST_F(SupportServiceHelperTest, ATicketIsSentWithTheAdvertisingIdAndWithoutAMissingSave) {
    Start(true);
    Sdk::QuillKitNative::Scripted().supportTicket = "T-1";
    Net::Testing::Await(SupportServiceHelper::OpenSupportPageAsync({}));
    const auto sent = SupportServiceHelper::LastFeedback();
    ASSERT_TRUE(sent);
    EXPECT_EQ(Net::Testing::Await(*sent)->Id, "fb-9");
    // A form field's header, a blank line, then the value. The closing line break makes the match
    // exact: an id of T-10 would not pass.
    EXPECT_NE(body.find("name=\"Id\"\r\n\r\nT-1\r\n"), std::string::npos);
    EXPECT_EQ(body.find("GameSaveFile"), std::string::npos);  // no save file yet
    EXPECT_EQ(_server.RequestCount("/Feedback"), 1);
}

TEST_F(SupportServiceHelperTest, APageClosedWithoutATicketSendsNothing) {
    Start(true);
    Sdk::QuillKitNative::Scripted().supportTicket = "";
    Net::Testing::Await(SupportServiceHelper::OpenSupportPageAsync({}));
    EXPECT_FALSE(SupportServiceHelper::LastFeedback());
    EXPECT_EQ(_server.RequestCount("/Feedback"), 0);
}

TEST_F(SupportServiceHelperTest, SupportSwitchedOffInTheSettingsSendsNothing) {
    Start(false);
    Sdk::QuillKitNative::Scripted().supportTicket = "T-2";
    Net::Testing::Await(SupportServiceHelper::OpenSupportPageAsync({}));
    // Unlike a page closed without a ticket, a send task does exist here; it just ends with no
    // response.
    EXPECT_EQ(Net::Testing::Await(*SupportServiceHelper::LastFeedback()), std::nullopt);
    EXPECT_EQ(_server.RequestCount("/Feedback"), 0);
}

TEST_F(SupportServiceHelperTest, WithoutADeployedEndpointTheServiceStaysOff) {
    Start(true, false);
    EXPECT_FALSE(Loomwork::SupportService::Instance()->IsReady());
    // The task is dropped, not awaited, so the exception has to come out of the call itself.
    EXPECT_THROW((void)SupportServiceHelper::SendFeedbackAsync("T-3", {}),
                 Runtime::InvalidOperationException);
}

}  // namespace
}  // namespace Game
