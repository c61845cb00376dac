/*
 * Drives HttpRequest against a loopback server that runs inside the test process, so both ends of
 * an exchange can be checked. A test scripts an answer or installs a handler, starts a request,
 * then pumps the main-thread context until the request is done, since the worker thread only posts
 * its outcome there. Held answers stand in for a hung server: they keep an exchange open while a
 * test times it out, aborts it or releases it. Where the timing matters, the test first waits
 * until the server has counted the request.
 */
#include "platform/net/http_request.h"

#include <string>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/gzip_body.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/net/testing/refusing_port.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Net {
namespace {

using Testing::LoopbackHttpServer;
using Testing::PumpUntil;
using Testing::RefusingPort;

class HttpRequestTest : public ::testing::Test {
protected:
    // Waits for the request's end on the main thread.
    static void Finish(const std::shared_ptr<HttpRequest>& request) {
        // A fatal assertion leaves only this helper, so after a timeout the test itself runs on
        // with a request that is not done.
        ASSERT_TRUE(PumpUntil([&] { return request->Done(); }));
    }

    // Declared before the server, so it is set up first and torn down after the server's thread
    // has been joined.
    Runtime::ScopedProcessReset _reset;
    LoopbackHttpServer _server;
};

TEST_F(HttpRequestTest, ASuccessfulAnswerGivesTheBodyOnTheMainThread) {
    _server.Answer("/runtime", {200, R"({"timestamp": 1700000000})"});
    auto request = HttpRequest::Get(_server.Url("/runtime"));
    EXPECT_FALSE(request->Done());  // the end arrives only through a main-thread pump

    Finish(request);
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Body(), R"({"timestamp": 1700000000})");
    EXPECT_EQ(request->Error(), "");
}

TEST_F(HttpRequestTest, FailuresNameTheirCause) {
    // 70 * 1024 is 71,680 bytes, past the default body limit of 65,536 that the second case's
    // error names.
    _server.Answer("/big", {200, std::string(70 * 1024, 'x')});
    const RefusingPort refusing;
    ASSERT_NE(refusing.Port(), 0);
    const std::string closedPort =
        "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/runtime";

    struct Case {
        std::string url;
        std::string error;
    };

    for (const Case& item : {
             Case{_server.Url("/missing"), "HTTP/1.1 404"},
             Case{_server.Url("/big"), "The response is larger than 65536 bytes"},
             Case{"ftp://127.0.0.1/runtime", "Malformed address 'ftp://127.0.0.1/runtime'"},
             Case{"http://127.0.0.1:x/runtime", "Malformed address 'http://127.0.0.1:x/runtime'"},
             Case{"http://no-such-host.invalid/runtime", "Cannot resolve destination host"},
             Case{closedPort, "Cannot connect to destination host"},
             // A plain server cannot complete the handshake that HTTPS always makes.
             Case{"https" + _server.Url("/runtime").substr(4), "TLS handshake failed"},
         }) {
        SCOPED_TRACE(item.url);
        auto request = HttpRequest::Get(item.url);
        Finish(request);
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->Body(), "");
        EXPECT_EQ(request->Error().substr(0, item.error.size()), item.error);
    }
}

TEST_F(HttpRequestTest, AServerThatNeverAnswersEndsAtTheTransportTimeout) {
    _server.Answer("/runtime", {200, "{}", true});
    // The default of 30,000 ms would outlast the 10 s that Finish waits, so the timeout has to be
    // set well below that.
    auto request = HttpRequest::Get(_server.Url("/runtime"), {.timeoutMilliseconds = 100});
    Finish(request);
    EXPECT_EQ(request->Error(), "Request timed out");
}

TEST_F(HttpRequestTest, AnAbortedRequestEndsAtOnceAndIgnoresALateAnswer) {
    _server.Answer("/runtime", {200, "{}", true});
    auto request = HttpRequest::Get(_server.Url("/runtime"));
    // Without this wait the abort could come before the request is sent, and no exchange would be
    // under way to end.
    ASSERT_TRUE(_server.WaitForRequests("/runtime", 1));

    request->Abort();
    // Checked without a pump in between: Abort must set the outcome itself, before it returns.
    EXPECT_TRUE(request->Done());
    EXPECT_EQ(request->Error(), "Request aborted");

    _server.ReleaseHeld();
    // Runs whatever the worker has posted by now; an outcome that arrives after the abort must not
    // replace the first one.
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(HttpRequestTest, ARequestAbortedBeforeItsFirstStepStartsNothingAfterwards) {
    // The address may resolve after the abort; the exchange must not go on to a server that
    // would hold it (the release below would then wait for it).
    _server.Answer("/runtime", {200, "{}", true});
    // How far the worker gets before the abort differs from run to run, so the race is repeated.
    // Each round's release joins the thread, and an exchange that went on regardless would show as
    // a long wait.
    for (int i = 0; i < 20; ++i) {
        auto request = HttpRequest::Get(_server.Url("/runtime"));
        request->Abort();
        request.reset();
    }
    EXPECT_LE(_server.RequestCount("/runtime"), 20);
}

TEST_F(HttpRequestTest, ReleasingARequestUnderWayEndsItsExchange) {
    _server.Answer("/runtime", {200, "{}", true});
    auto request = HttpRequest::Get(_server.Url("/runtime"));
    ASSERT_TRUE(_server.WaitForRequests("/runtime", 1));
    request.reset();  // joins the worker; nothing is left running or posted to a live request
    // An outcome posted before the release may still be queued; running it must cope with the
    // request being gone.
    Runtime::MainThreadContext::RunPending();
}

TEST_F(HttpRequestTest, SendCarriesMethodHeadersAndBodyAndTakesAnyStatus) {
    // Filled on the server's thread and read here only after Finish. The server sends its answer
    // after the handler has returned, so the copy is complete by then.
    LoopbackHttpServer::Request seen;
    _server.Handle([&seen](const LoopbackHttpServer::Request& request) {
        seen = request;
        return LoopbackHttpServer::Response{409, R"({"code":6})"};
    });
    auto request = HttpRequest::Send(_server.Url("/v2/account/link/custom?x=1"),
                                     {"POST", {{"Authorization", "Bearer t"}}, R"({"id":"c"})"});
    Finish(request);
    // A 409 fails a Get, but for a Send it is a result like any other.
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->StatusCode(), 409);
    EXPECT_EQ(request->Body(), R"({"code":6})");
    EXPECT_TRUE(request->Completion().IsCompletedSuccessfully());
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/v2/account/link/custom?x=1");
    EXPECT_EQ(seen.headers["authorization"], "Bearer t");
    EXPECT_EQ(seen.body, R"({"id":"c"})");
}

TEST_F(HttpRequestTest, WithGzipTheBodyGoesCompressedAndTheAnswerIsInflated) {
    LoopbackHttpServer::Request seen;
    _server.Handle([&seen](const LoopbackHttpServer::Request& request) {
        seen = request;
        return LoopbackHttpServer::Response{200, R"({"objects":[]})"};
    });
    auto request =
        HttpRequest::Send(_server.Url("/v2/storage"), {"PUT", {}, R"({"id":"c"})"}, {.gzip = true});
    Finish(request);
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Body(), R"({"objects":[]})");
    EXPECT_EQ(seen.headers["content-encoding"], "gzip");
    EXPECT_EQ(seen.headers["accept-encoding"], "gzip");
    EXPECT_EQ(seen.body, R"({"id":"c"})");  // inflated by the server
    // The plain body is 10 bytes long. A gzip stream spends 18 on its header and trailer alone, so
    // a length of 10 would mean that the body went out uncompressed.
    EXPECT_NE(seen.headers["content-length"], "10");

    // A hostile server's gzip answer that does not inflate, or inflates past the limit, fails.
    for (const std::string& body :
         {std::string("not gzip"), GzipCompress(std::string(70'000, 'x'))}) {
        // Because the script names the encoding itself, the server sends the body untouched. The
        // 70,000 equal bytes compress to far less than the limit, so they pass on arrival and fail
        // only when inflating takes them past 65,536.
        _server.Answer("/hostile", {200, body, false, {{"Content-Encoding", "gzip"}}});
        auto hostile = HttpRequest::Send(_server.Url("/hostile"), {"GET", {}, ""},
                                         {.bodyLimit = 64 * 1024, .gzip = true});
        Finish(hostile);
        EXPECT_FALSE(hostile->Succeeded());
        EXPECT_EQ(hostile->Error(),
                  "The response's gzip body does not read or is larger than 65536 bytes");
    }
}

TEST_F(HttpRequestTest, ALineBreakInAHeaderNeverReachesTheWire) {
    // A line break in a value, a space in a name and a line break in the method: each would change
    // how the request's head is parsed.
    for (const HttpMessage& message : {
             HttpMessage{"GET", {{"X-Key", "a\r\nX-Injected: 1"}}, ""},
             HttpMessage{"GET", {{"X Key", "a"}}, ""},
             HttpMessage{"GET /x HTTP/1.1\r\n", {}, ""},
         }) {
        auto request = HttpRequest::Send(_server.Url("/runtime"), message);
        Finish(request);
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->Error(), "Malformed request to '" + _server.Url("/runtime") + "'");
    }
    // The server also counts requests for paths without a script, so 0 shows that the errors did
    // not come from an answered exchange.
    EXPECT_EQ(_server.RequestCount("/runtime"), 0);
}

}  // namespace
}  // namespace Net
