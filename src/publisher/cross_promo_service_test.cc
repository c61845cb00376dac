/*
 * Exercises the cross-promotion service against a loopback HTTP server, from the promo list
 * request through creative caching to the box, its taps and the address that opens. The fixture's
 * handler runs on the server's thread and records each request under _mutex. Most tests set the
 * promo list with Answer, boot the SDK with Start, and then compare the recorded requests, tracked
 * events, cache files and opened URLs with what they expect. Answer must come before Start,
 * because the list is fetched during start-up. The clock is manual and frames advance only when a
 * test steps them, so every wait goes through a loop that steps frames.
 */
#include "publisher/cross_promo_service.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/application_info.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/cross_promo.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_test_support.h"

namespace QuillKitInternal {
namespace {

using Net::Testing::LoopbackHttpServer;
using Testing::TrackedEvents;

std::string Extra1(const char* event) {
    const auto events = TrackedEvents(event);
    return events.empty() ? "<none>" : events.back().extra1;
}

// The promo endpoint, its creatives and tracking addresses on the loopback server; the SDK
// started over its stand-in with that promo host.
class CrossPromoServiceTest : public ::testing::Test {
protected:
    // The identifier set here is the bundle value that the query test expects. The manual clock is
    // process-wide state, so the destructor has to switch it back.
    CrossPromoServiceTest() {
        Runtime::Clock::UseManualTime();
        Engine::SceneLoop::Install();
        Engine::ApplicationInfo::SetIdentifier("com.example.island");
        _server.Handle([this](const LoopbackHttpServer::Request& request) {
            // A unique_lock, because the wait below must release the mutex while it sleeps;
            // otherwise the test thread could not read _requests while a click hangs.
            std::unique_lock lock(_mutex);
            // Recorded before any branch, so a test can see that a hanging request has arrived
            // although it has no answer yet.
            _requests.push_back(request);
            if (request.target.starts_with("/click/hang")) {
                // A hung server: no answer until the test ends.
                _released.wait(lock, [this] { return _ending; });
            }
            // Targets carry their query string, so the branches compare prefixes rather than whole
            // targets.
            if (request.target.starts_with("/promo/v1")) {
                return LoopbackHttpServer::Response{.body = _promoAnswer};
            }
            // Has to stand before the general creatives branch, which would match this prefix too
            // and answer with a video.
            if (request.target.starts_with("/creatives/broken")) {
                return LoopbackHttpServer::Response{.status = 500, .body = "no"};
            }
            if (request.target.starts_with("/creatives/")) {
                return LoopbackHttpServer::Response{.body = "video of " + request.target};
            }
            // Impressions and clicks end up here; their answer's content plays no part in the
            // tests.
            return LoopbackHttpServer::Response{.body = "ok"};
        });
    }

    // The body runs before any member is destroyed, so a handler still parked in the hang branch
    // is woken before the server goes down.
    ~CrossPromoServiceTest() override {
        {
            // Setting the flag under the mutex keeps it from slipping between the handler's check
            // and its sleep, which would lose the wake-up. The inner scope frees the mutex before
            // the notify, so the woken handler can take it.
            const std::lock_guard lock(_mutex);
            _ending = true;
        }
        _released.notify_all();
        Runtime::Clock::UseSystemTime();
    }

    std::string Line(const std::string& id, const std::string& title,
                     const std::string& creative = "", const std::string& type = "video",
                     const std::optional<std::string>& result = std::nullopt) const {
        return R"({"external_id": ")" + id + R"(", "app_title": ")" + title
               + R"(", "app_store_id": "com.example.)" + id + R"(", "creative_type": ")" + type
               + R"(", "creative_url": ")"
               + _server.Url("/creatives/" + (creative.empty() ? id : creative))
               + R"(", "impression_url": ")" + _server.Url("/impression/" + id)
               + R"(", "click_url": ")" + _server.Url("/click/" + id + "?c=1")
               + R"(", "result_url": ")" + result.value_or("https://apps.example/" + id) + R"("})";
    }

    // Wraps the entries into the promo answer, with a comma before each one but the first. Only
    // the assignment needs the lock, as the handler reads _promoAnswer on the server's thread.
    void Answer(const std::vector<std::string>& lines) {
        std::string body = R"({"lines": [)";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            body += (i ? "," : "") + lines[i];
        }
        const std::lock_guard lock(_mutex);
        _promoAnswer = body + "]}";
    }

    // Starts the SDK; its Done starts cross-promotion, run until it is initialised (or gives up).
    void Start(bool premium = false) {
        // The premium flag, the host and the list must be in place before StartQuillKit, since
        // start-up already acts on them.
        Sdk::QuillKitNative::Scripted().premium = premium;
        CrossPromoService::SetPromoHost(_server.Url(""));
        Testing::StartQuillKit();
        // A failed ASSERT leaves only this helper, not the calling test, so a test that depends on
        // initialisation has to check it itself. The second condition ends the wait when the
        // service has reported its cache without becoming initialised.
        ASSERT_TRUE(Net::Testing::PumpUntil(
            [] {
                return CrossPromoService::IsInitialized() || !TrackedEvents("cross_cached").empty();
            },
            [] { Engine::FrameLoop::Step(0.02f); }));
    }

    // Waits for the service's next requests to arrive and finish.
    static void Frames(int count) {
        // A fixed number of frames suits tests that expect no request at all and so have no
        // condition to wait for.
        for (int i = 0; i < count; ++i) {
            Engine::FrameLoop::Step(0.02f);
        }
    }

    // Returns copies made under the lock, so the caller can inspect them while the server thread
    // records more. An empty prefix matches every request.
    std::vector<LoopbackHttpServer::Request> Requests(const std::string& prefix) {
        const std::lock_guard lock(_mutex);
        std::vector<LoopbackHttpServer::Request> found;
        std::ranges::copy_if(_requests, std::back_inserter(found),
                             [&](const auto& r) { return r.target.starts_with(prefix); });
        return found;
    }

    static bool Cached(const std::string& name) {
        return std::filesystem::exists(
            std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath()) / name);
    }

    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // when this returns.
    static void WriteCache(const std::string& name) {
        std::ofstream(std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath()) / name)
            << "old";
    }

    // A promo box with its button and video player, all active.
    struct Box {
        Engine::Ref<Engine::SceneObject> object;
        Engine::Ref<Engine::UI::Button> button;
        Engine::Ref<Engine::VideoPlayer> player;
    };

    // The object is switched off before it is handed out, so a box found active afterwards was
    // activated by Show.
    static Box MakeBox() {
        Box box;
        box.object = Engine::SceneObject::Create("PromoBox");
        box.object->SetActive(false);
        box.button = box.object->AddComponent<Engine::UI::Button>();
        box.player = box.object->AddComponent<Engine::VideoPlayer>();
        return box;
    }

    // Declared first and therefore destroyed last, after the server has stopped.
    Engine::ScopedTestFolders _folders;
    // Before the server, which answers on its own thread until it goes.
    std::mutex _mutex;
    // _requests, _promoAnswer and _ending are shared with the server's thread and guarded by
    // _mutex.
    std::vector<LoopbackHttpServer::Request> _requests;
    std::string _promoAnswer;
    std::condition_variable _released;
    bool _ending = false;
    LoopbackHttpServer _server;
};

TEST_F(CrossPromoServiceTest, TheFirstStartAsksWithItsEscapedQueryAndCachesOneCreativePerApp) {
    // Each value holds a character that would damage a raw query: "&" would end idfa early, a
    // space is not allowed, and "#" would begin a fragment. They are expected back as %26, %20 and
    // %23.
    Sdk::QuillKitNative::Scripted().runtimeInfo =
        R"({"idfa": "a&b", "idfv": "dev 1", "language": "en", "deviceModel": "Phone #2"})";
    WriteCache("quillpromo_old.mp4");
    // Both "sea" entries name the same app but different creatives, so a request for sea_b would
    // show that the duplicate was downloaded as well.
    Answer({Line("sea", "Sea Quest"), Line("sea", "Sea Quest", "sea_b"), Line("sky", "Sky Run")});
    Start();
    ASSERT_TRUE(CrossPromoService::IsInitialized());

    const auto asked = Requests("/promo/v1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "POST");
    // No cached creatives: the body is empty, not "[]".
    EXPECT_EQ(asked[0].body, "");
    // The values after "_=" and "memory=" are not fixed by the test, so the query is checked in
    // pieces: its start, the presence of memory, and its end.
    const std::string& query = asked[0].target;
    EXPECT_TRUE(query.starts_with("/promo/v1?bundle=com.example.island&os=android&idfa=a%26b"
                                  "&device_id=dev%201&lang=en&quillkit=2026082500&_="))
        << query;
    EXPECT_NE(query.find("&memory="), std::string::npos);
    EXPECT_TRUE(query.ends_with("&device_name=Phone%20%232")) << query;

    // The config event lists every entry, duplicates included: three entries here, but two
    // downloads below.
    EXPECT_EQ(Extra1("cross_config"), R"(["sea","sea","sky"])");
    // One download per app, of its first line.
    EXPECT_EQ(Requests("/creatives/").size(), 2u);
    EXPECT_TRUE(Requests("/creatives/sea_b").empty());
    EXPECT_EQ(Extra1("cross_downloaded"), R"({"sea":"Sea Quest","sky":"Sky Run"})");
    EXPECT_EQ(Extra1("cross_installed"), "No installed apps");
    EXPECT_EQ(Extra1("cross_cached"), R"({"sea":"Sea Quest","sky":"Sky Run"})");
    EXPECT_TRUE(Cached("crosspromo_sea.mp4"));
    // The file under the other prefix was written before the start and has to be gone after it.
    EXPECT_FALSE(Cached("quillpromo_old.mp4"));
    EXPECT_TRUE(CrossPromoService::IsAvailable());
}

TEST_F(CrossPromoServiceTest, ALaterStartSendsItsCacheEvictsStaleAppsAndKeepsNoBrokenFile) {
    // One cached app is missing from the answer below and one is in it, so a single start shows
    // both eviction and reuse.
    WriteCache("crosspromo_gone.mp4");
    WriteCache("crosspromo_sea.mp4");
    // The "broken" creative is answered with status 500. The last two ids contain path separators
    // and would lead outside the plain cache file name.
    Answer({Line("sea", "Sea Quest"), Line("bad", "Bad", "broken"), Line("../up", "Escape"),
            Line("a/b", "Slash")});
    Start();

    // The ids come from the cached file names, without the crosspromo_ prefix and the .mp4 ending.
    EXPECT_EQ(Requests("/promo/v1").at(0).body, R"(["gone","sea"])");
    EXPECT_FALSE(Cached("crosspromo_gone.mp4"));
    // Cached already: not fetched again.
    EXPECT_TRUE(Requests("/creatives/sea").empty());
    // A failed download leaves nothing behind that would count as cached.
    EXPECT_FALSE(Cached("crosspromo_bad.mp4"));
    EXPECT_FALSE(Cached("crosspromo_bad.mp4.tmp"));
    // Ids that are no plain file name are skipped and reported.
    EXPECT_EQ(Extra1("cross_config"), R"(["sea","bad"])");
    // One report for each refused id, "../up" and "a/b".
    EXPECT_EQ(TrackedEvents("qk_engine_exception").size(), 2u);
    // "sea" was cached before and "bad" failed, so this start downloaded nothing.
    EXPECT_EQ(Extra1("cross_downloaded"), "No downloaded cross promo creatives");
    EXPECT_EQ(Extra1("cross_cached"), R"({"sea":"Sea Quest"})");
}

TEST_F(CrossPromoServiceTest, APremiumPlayerNeverSeesTheBox) {
    Answer({Line("sea", "Sea Quest")});
    // Premium does not stop initialisation; it only makes the service unavailable, which is why
    // both are checked.
    Start(true);
    ASSERT_TRUE(CrossPromoService::IsInitialized());
    EXPECT_FALSE(CrossPromoService::IsAvailable());
    const Box box = MakeBox();
    CrossPromoService::Show(box.object, box.button, box.player);
    EXPECT_FALSE(box.object->ActiveSelf());
    EXPECT_TRUE(TrackedEvents("cross_show").empty());
}

TEST_F(CrossPromoServiceTest, ATapOpensTheResultAddressOnceItsClickRequestEnds) {
    Answer({Line("sea", "Sea Quest")});
    Start();
    const Box box = MakeBox();
    CrossPromoService::Show(box.object, box.button, box.player);
    ASSERT_TRUE(box.object->ActiveSelf());
    EXPECT_TRUE(box.player->IsPlaying());
    EXPECT_EQ(Extra1("cross_show"), "Sea Quest");

    // Waits compare against this count because earlier entries may already be in the list.
    const std::size_t opened = Engine::Application::OpenedUrls().size();
    // Two taps without a frame between them: the first click is still pending, so the second must
    // be ignored and tracks nothing.
    box.button->OnClick.Raise();
    box.button->OnClick.Raise();
    EXPECT_EQ(TrackedEvents("cross_click").size(), 1u);
    const std::string clickId = Extra1("cross_click_id");
    ASSERT_EQ(clickId.size(), 10u);
    EXPECT_EQ(clickId.find_first_not_of(CrossPromoService::kClickIdAlphabet), std::string::npos);
    ASSERT_TRUE(Net::Testing::PumpUntil(
        [opened] { return Engine::Application::OpenedUrls().size() > opened; },
        [] { Engine::FrameLoop::Step(0.02f); }));
    // The tracked id must be the one sent, joined with "&" because the click URL already has
    // "?c=1".
    EXPECT_EQ(Requests("/click/sea").at(0).target, "/click/sea?c=1&click_id=" + clickId);
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), "https://apps.example/sea");
    // The impression is a request of its own with no fixed order relative to the click, so it gets
    // its own wait.
    EXPECT_TRUE(Net::Testing::PumpUntil([this] { return Requests("/impression/sea").size() == 1; },
                                        [] { Engine::FrameLoop::Step(0.02f); }));

    // The click is over: another tap goes through.
    box.button->OnClick.Raise();
    EXPECT_EQ(TrackedEvents("cross_click").size(), 2u);
}

TEST_F(CrossPromoServiceTest, OnlyWebAddressesAndTheStorePageAreOpened) {
    CrossPromoService::SetStorePageAddress("https://store.example/apps?id=");
    Answer(
        {Line("store", "Store", "", "video", ""), Line("odd", "Odd", "", "video", "intent://x")});
    Start();
    const Runtime::ConsoleCapture console;
    const Box box = MakeBox();
    // Each Show is expected to take the next entry, "store" and then "odd". The empty string marks
    // the round in which nothing may open.
    for (const char* opened : {"https://store.example/apps?id=com.example.store", ""}) {
        SCOPED_TRACE(opened);
        const std::size_t before = Engine::Application::OpenedUrls().size();
        // Counted anew in each round, since the click of the first round would otherwise satisfy
        // the wait of the second.
        const std::size_t clicks = Requests("/click/").size();
        CrossPromoService::Show(box.object, box.button, box.player);
        box.button->OnClick.Raise();
        // The click request goes out in both rounds, even when the result address is refused
        // afterwards.
        ASSERT_TRUE(Net::Testing::PumpUntil([&] { return Requests("/click/").size() > clicks; },
                                            [] { Engine::FrameLoop::Step(0.02f); }));
        if (*opened) {
            ASSERT_TRUE(Net::Testing::PumpUntil(
                [&] { return Engine::Application::OpenedUrls().size() > before; },
                [] { Engine::FrameLoop::Step(0.02f); }));
            EXPECT_EQ(Engine::Application::OpenedUrls().back(), opened);
        } else {
            // That nothing opened cannot be waited for, so the refusal message serves as the sign
            // that the decision has been made. Only then is the count compared.
            ASSERT_TRUE(Net::Testing::PumpUntil(
                [&] {
                    const auto messages = console.Messages();
                    return std::ranges::find(
                               messages, "[CrossPromo] Not opened, not a web address: intent://x")
                           != messages.end();
                },
                [] { Engine::FrameLoop::Step(0.02f); }));
            EXPECT_EQ(Engine::Application::OpenedUrls().size(), before);
        }
        CrossPromoService::Hide();
    }
}

TEST_F(CrossPromoServiceTest, AHungClickServerFreesTheBoxAfterFiveSeconds) {
    Answer({Line("hang", "Hanging", "hang")});
    Start();
    const Box box = MakeBox();
    CrossPromoService::Show(box.object, box.button, box.player);
    const std::size_t opened = Engine::Application::OpenedUrls().size();
    box.button->OnClick.Raise();
    // Makes sure the click has reached the server and is parked there before the second tap, which
    // must then be dropped.
    ASSERT_TRUE(Net::Testing::PumpUntil([this] { return !Requests("/click/hang").empty(); },
                                        [] { Engine::FrameLoop::Step(0.02f); }));
    box.button->OnClick.Raise();
    EXPECT_EQ(TrackedEvents("cross_click").size(), 1u);
    // The server still has not answered, so only the timeout can open the address. Five seconds at
    // 0.02 a step are 250 frames.
    ASSERT_TRUE(Net::Testing::PumpUntil(
        [opened] { return Engine::Application::OpenedUrls().size() > opened; },
        [] { Engine::FrameLoop::Step(0.02f); }));
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), "https://apps.example/hang");
}

TEST_F(CrossPromoServiceTest, ThePromoBoxShowsTheVideoAndAPlayerErrorHidesIt) {
    Answer({Line("sea", "Sea Quest")});
    Start();
    const auto object = Engine::SceneObject::Create("PromoBox");
    const auto promo = object->AddComponent<CrossPromo>();
    // Adding the component alone switches its object off, before any Show.
    EXPECT_FALSE(object->ActiveSelf());
    const auto player = object->AddComponent<Engine::VideoPlayer>();
    promo->SetParts({.promoRect = {},
                     .inPlayImage = Engine::SceneObject::Create("InPlayImage"),
                     .inPlayText = {},
                     .videoPlayer = player,
                     .button = object->AddComponent<Engine::UI::Button>()});
    promo->Show();
    ASSERT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(Extra1("cross_show"), "Sea Quest");

    // Raised by hand in place of a real decoding failure; it must both hide the box and be tracked
    // with its message.
    player->ErrorReceived.Raise(*player, "decoder lost");
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(Extra1("cross_error"), "decoder lost");
}

TEST_F(CrossPromoServiceTest, AnInPlayAdUnitTakesThePlaceOfCrossPromotion) {
    Answer({Line("sea", "Sea Quest")});
    // Has to be scripted before StartQuillKit, as the choice between the ad unit and
    // cross-promotion is made from this config at start-up.
    Sdk::QuillKitNative::Scripted().remoteConfig = R"({"ads_settings": {"inplay_id": "unit-1"}})";
    CrossPromoService::SetPromoHost(_server.Url(""));
    // Start is not used here, because it waits for cross-promotion to initialise, which this
    // config prevents.
    Testing::StartQuillKit();
    Frames(3);
    EXPECT_TRUE(Requests("/promo/v1").empty());
    const auto object = Engine::SceneObject::Create("PromoBox");
    const auto promo = object->AddComponent<CrossPromo>();
    promo->Show();
    promo->Hide();
    // Lets the posted native calls run before their names are read.
    Testing::Pump();
    const auto methods = Testing::NativeMethods();
    EXPECT_NE(std::ranges::find(methods, "showInPlay"), methods.end());
    EXPECT_NE(std::ranges::find(methods, "hideInPlay"), methods.end());
}

TEST_F(CrossPromoServiceTest, WithoutAPromoHostNothingStarts) {
    // The host is set through a static call, so it is cleared explicitly instead of relying on
    // what another test left.
    CrossPromoService::SetPromoHost("");
    Testing::StartQuillKit();
    Frames(3);
    EXPECT_TRUE(Requests("").empty());
    EXPECT_FALSE(CrossPromoService::IsInitialized());
    EXPECT_TRUE(TrackedEvents("cross_config").empty());
}

}  // namespace
}  // namespace QuillKitInternal
