/*
 * Drives the console through a real app host, from module registration to opening, paging and
 * closing. StartHost builds and runs a host around TestConsole, whose recording page and windows
 * append to one shared log, so a test can compare the exact order of broadcasts. The service
 * container creates the console, so tests steer it through static fields that must be set before
 * StartHost; the fixture's constructor resets them. A test that needs a second console calls
 * Restart and sets a new log first.
 */
#include "devconsole/dev_console.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_dashboard_scroll.h"
#include "devconsole/console_page.h"
#include "devconsole/console_view.h"
#include "devconsole/custom_console_window.h"
#include "devconsole/dev_console_module.h"
#include "devconsole/log_records_cache.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/i_service_provider.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Halden::DevConsole {
namespace {

using Log = std::vector<std::string>;

// A window that writes each broadcast it hears.
class RecordingWindow final : public CustomConsoleWindow,
                              public IConsoleOpeningHandler,
                              public IConsoleClosedHandler,
                              public IConsoleInitializeHandler {
public:
    RecordingWindow(std::shared_ptr<Log> log, std::string name)
        : _log(std::move(log))
        , _name(std::move(name)) {}

    void OnConsoleOpening() override { _log->push_back(_name + ".opening"); }

    void OnConsoleClosed() override { _log->push_back(_name + ".closed"); }

    void OnConsoleInitialize(IDevConsoleDesigner&) override {
        _log->push_back(_name + ".initialize");
    }

private:
    std::shared_ptr<Log> _log;
    std::string _name;
};

class RecordingPage final : public ConsolePage,
                            public IConsoleOpeningHandler,
                            public IConsoleClosedHandler {
public:
    explicit RecordingPage(std::shared_ptr<Log> log) : ConsolePage(false), _log(std::move(log)) {}

    void OnConsoleOpening() override { _log->push_back("page.opening"); }

    void OnConsoleClosed() override { _log->push_back("page.closed"); }

private:
    std::shared_ptr<Log> _log;
};

// The game's console as a test builds it: one page with a window holding a window, or as many
// empty pages as asked; its hooks write to the log.
class TestConsole final : public DevConsole {
public:
    // The page and windows keep the pointer they were built with, while the console's own hooks
    // read this field at each call. A test that replaces the log must do so before the console is
    // built, or the entries split over two logs.
    static inline std::shared_ptr<Log> log;
    static inline int pages = 1;
    static inline std::function<void(IDevConsoleDesigner&)> initialize;

protected:
    void OnInitialize(IDevConsoleDesigner& console) override {
        log->push_back("console.initialize");
        auto page = std::make_shared<RecordingPage>(log);
        console.AddPage(page);
        auto outer = std::make_shared<RecordingWindow>(log, "container");
        // A window's controls made before the window is on a page still hear the broadcasts.
        outer->AddWidget(std::make_shared<RecordingWindow>(log, "child"));
        page->AddWidget(outer);
        // The recording page is the first one, so the loop starts at 1: pages = 3 adds "Page 2"
        // with the flag false and "Page 3" with it true.
        for (int i = 1; i < pages; ++i) {
            ConsolePageExtensions::AddPage(console, "Page " + std::to_string(i + 1), i % 2 == 0);
        }
        // Runs last, so the test's own step finds the pages already added.
        if (initialize) {
            initialize(console);
        }
    }

    void OnConsoleOpening() override { log->push_back("console.opening"); }

    void OnConsoleClosed() override { log->push_back("console.closed"); }
};

RUNTIME_TYPE_NAME(TestConsole, "Tests.TestConsole")

class DevConsoleTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // The statics outlive a fixture, so what one test set is undone here before the next one
    // starts.
    DevConsoleTest() {
        TestConsole::log = std::make_shared<Log>();
        TestConsole::pages = 1;
        TestConsole::initialize = nullptr;
    }

    ~DevConsoleTest() override { TestConsole::log.reset(); }

    // A host with the console module, and an action in Core after the module's that reads how
    // many references the log cache holds then.
    std::shared_ptr<TestConsole> StartHost(std::function<bool()> predicate,
                                           DevConsoleModuleExtension::ConfigAction configure = {}) {
        // The module is added before the reading action, and both go through the same builder, so
        // the test sees the cache as the host's own start leaves it.
        auto builder = AppHost::CreateDefault();
        DevConsoleModuleExtension::AddDevConsole<TestConsole>(*builder, configure,
                                                              std::move(predicate));
        AppHostActionExtensions::AddConfigureAction(
            *builder, AppHostLayer::Environment,
            ActionCallback<void(IAppHost&)>("Tests.ReadCache", [this](IAppHost&) {
                const auto& cache = LogRecordsCache::Current();
                _referencesBeforeServices = cache ? cache->References() : 0;
            }));
        _host = builder->Build();
        Runtime::Task<> run = _host->RunAsync({});
        // The run must finish within two frames; the expectation makes a stalled start fail here
        // and not later as a puzzling null console.
        StepFrames(2);
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        // Null when no console was registered, which the disabled case tests for.
        return std::dynamic_pointer_cast<TestConsole>(
            Ioc::GetService<IDevConsole>(_host->ServiceContainer()));
    }

    // Held by the fixture so that the host lives on after StartHost returns.
    std::shared_ptr<IAppHost> _host;
    // -1 means the reading action never ran, which cannot be mistaken for 0, the value for no
    // cache or no references.
    int _referencesBeforeServices = -1;
};

TEST_F(DevConsoleTest, ADisabledConsoleMakesNoCacheNoServiceAndNoView) {
    int asked = 0;
    const auto console = StartHost([&asked] {
        ++asked;
        return false;
    });
    // The cache callback and the registration callback both ask, yet the predicate runs once.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(console, nullptr);
    EXPECT_EQ(_referencesBeforeServices, 0);
    EXPECT_TRUE(Engine::FindObjectsByType<ConsoleView>().empty());
    EXPECT_TRUE(TestConsole::log->empty());
}

TEST_F(DevConsoleTest, AnEnabledConsoleIsTheOneServiceBuiltOnceWithItsPages) {
    int asked = 0;
    const auto console = StartHost(
        [&asked] {
            ++asked;
            return true;
        },
        [](DevConsoleConfig& config) { config.Canvas.SortingOrder = 25; });
    EXPECT_EQ(asked, 1);
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->IsInited());
    EXPECT_FALSE(console->IsOpen());
    EXPECT_EQ(_referencesBeforeServices, 1);         // capture began before the other services
    EXPECT_EQ(LogRecordsCache::Current(), nullptr);  // no log page took a reference
    ASSERT_EQ(Engine::FindObjectsByType<ConsoleView>().size(), 1u);
    EXPECT_EQ(console->View()->SceneObject()->Name(), "DevConsole");
    EXPECT_EQ(console->View()->Canvas()->SortingOrder(), 25);
    // The broadcast follows the console's own OnInitialize and goes from the container down to its
    // child. The page has no entry because it does not implement the initialize handler.
    EXPECT_EQ(*TestConsole::log,
              (Log{"console.initialize", "container.initialize", "child.initialize"}));
    EXPECT_EQ(console->Dashboard()->Pages().size(), 1u);
}

TEST_F(DevConsoleTest, GivenTriggersAreBoundAsTheyAre) {
    // Takes the place of the default triggers. Binding has to come once, after the dashboard
    // exists and while the console is still closed.
    struct Trigger final : IDevConsoleTrigger {
        void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) override {
            ++bound;
            EXPECT_NE(designer.Dashboard(), nullptr);
            EXPECT_FALSE(console.IsOpen());
        }

        int bound = 0;
    };

    auto trigger = std::make_shared<Trigger>();
    std::vector<std::shared_ptr<IDevConsoleTrigger>> seen;
    StartHost(nullptr, [&](DevConsoleConfig& config) {
        config.ConsoleTriggers.push_back(trigger);
        seen = config.ConsoleTriggers;
    });
    EXPECT_EQ(trigger->bound, 1);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(DevConsoleTest, InitializeActionsRunInPassesAndACycleLeavesNoConsole) {
    std::vector<int> passes;
    TestConsole::initialize = [&passes](IDevConsoleDesigner& console) {
        // The inner action is added while the first pass runs, so it lands in the second one and
        // the list reads 1, 2.
        console.AddInitializeAction([&passes](IDevConsoleDesigner& again) {
            passes.push_back(1);
            again.AddInitializeAction([&passes](IDevConsoleDesigner&) { passes.push_back(2); });
        });
    };
    EXPECT_TRUE(StartHost(nullptr)->IsInited());
    EXPECT_EQ(passes, (std::vector<int>{1, 2}));

    Restart();
    TestConsole::log = std::make_shared<Log>();
    int runs = 0;
    std::function<void(IDevConsoleDesigner&)> again;
    // Queues a copy of itself on each run, so no pass leaves the queue empty. One action runs per
    // pass, hence the count ends at exactly 512. The lambda holds runs and again by reference, so
    // both must live until StartHost has returned.
    again = [&runs, &again](IDevConsoleDesigner& console) {
        ++runs;
        console.AddInitializeAction(again);
    };
    TestConsole::initialize = [&again](IDevConsoleDesigner& console) {
        console.AddInitializeAction(again);
    };
    // Has to exist before the host starts: the module logs the exception during the run and does
    // not let it out.
    Runtime::ConsoleCapture capture;
    // The service was registered before its Init failed, so a console still comes back, only not
    // inited.
    const auto console = StartHost(nullptr);
    EXPECT_EQ(runs, DevConsoleDesigner::MaxInitializePasses);
    EXPECT_FALSE(console->IsInited());
    bool reported = false;
    for (const Runtime::ConsoleEntry& entry : capture.Entries()) {
        reported =
            reported || entry.message.find("Invokation cycle detected. ") != std::string::npos;
    }
    EXPECT_TRUE(reported);
    try {
        console->Open();
        ADD_FAILURE() << "opened a console that is not inited";
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Dev console is not inited yet.");
    }
    EXPECT_FALSE(console->IsOpen());
}

TEST_F(DevConsoleTest, OpeningTellsContainersFirstAndClosingTellsThemLast) {
    const auto console = StartHost(nullptr);
    // Drops the entries written during Init, so the comparison below covers the opening alone.
    TestConsole::log->clear();
    console->Open();
    EXPECT_TRUE(console->IsOpen());
    console->Open();  // already open: nothing
    EXPECT_EQ(*TestConsole::log,
              (Log{"console.opening", "page.opening", "container.opening", "child.opening"}));
    TestConsole::log->clear();
    console->Close();
    console->Close();
    EXPECT_FALSE(console->IsOpen());
    // The exact mirror of the opening order, with the console's own hook last. The second Close
    // adds nothing.
    EXPECT_EQ(*TestConsole::log,
              (Log{"child.closed", "container.closed", "page.closed", "console.closed"}));

    // The close buttons close it too.
    console->Open();
    console->Dashboard()->CloseConsoleButton2()->OnPointerClick({});
    EXPECT_FALSE(console->IsOpen());
}

TEST_F(DevConsoleTest, ArrowsShowWithTwoPagesAndAPageChosenWhileClosedCountsOnce) {
    TestConsole::pages = 1;
    auto console = StartHost(nullptr);
    console->Open();
    EXPECT_FALSE(console->Dashboard()->PageLeftButton()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(console->Dashboard()->PageRightButton()->SceneObject()->ActiveSelf());

    Restart();
    TestConsole::log = std::make_shared<Log>();
    TestConsole::pages = 3;
    console = StartHost(nullptr);
    ConsoleDashboard& dashboard = *console->Dashboard();
    // Works from where the scroll really stands, not from SelectedPageIndex, which becomes 2 below
    // while the console is still closed.
    const auto shownPage = [&dashboard] {
        return dashboard.Scroll()->GetCellIndex(dashboard.Scroll()->ContentPosition()).x;
    };
    console->MoveToPage(2);
    EXPECT_EQ(dashboard.SelectedPageIndex(), 2);
    console->Open();
    EXPECT_TRUE(dashboard.PageRightButton()->SceneObject()->ActiveSelf());
    // One frame is enough here because the first opening goes to the recorded page without a
    // glide.
    StepFrame();
    EXPECT_EQ(shownPage(), 2);
    EXPECT_EQ(dashboard.SelectedPageIndex(), 2);
    dashboard.PageLeftButton()->OnPointerClick({});
    StepFrames(4);  // the glide takes half a second
    EXPECT_EQ(dashboard.SelectedPageIndex(), 1);
    console->Close();
    console->MoveToPage(0);  // recorded, but the first opening is over
    console->Open();
    StepFrame();
    // The left arrow had moved from page 2 to page 1, and the second opening still shows page 1
    // although page 0 was recorded in between.
    EXPECT_EQ(shownPage(), 1);
}

}  // namespace
}  // namespace Halden::DevConsole
