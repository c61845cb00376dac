/*
 * Runs the builder rows against a real default host and checks what is added, when it runs and
 * which arguments are refused. Rows are observed in two ways: through their effect on a target or
 * counter after the host has run, and through the bootstrap log lines that LinesLogger collects
 * while rows are added and executed. Tests that run a host step frames until the task completes;
 * the argument tests never build one, because the checks happen while the row is being added.
 */
#include "liveops/remote_config/remote_config_extensions.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/app_host/app_host_extensions.h"
#include "host/app_host/i_bootstrap_logger.h"
#include "host/framework/loom_game_settings.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

// A namespace-level counter, because the platform row takes a plain function pointer and a lambda
// that captures a local cannot become one.
int applied = 0;

void Apply(Halden::IAppHost&) {
    ++applied;
}

class RemoteConfigExtensionsTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(RemoteConfigExtensionsTest, TheActionRunsOnlyForAPlatformSetWithAndroid) {
    for (auto [platforms, runs] :
         {std::pair{Platforms::Player, 1}, std::pair{Platforms::Android, 1},
          std::pair{Platforms::Ios, 0}, std::pair{Platforms::Editor, 0}}) {
        SCOPED_TRACE(static_cast<int>(platforms));
        Restart();
        // Cleared for each case, since the counter outlives the host; otherwise the second case
        // would see 2 where it expects 1.
        applied = 0;
        auto builder = Halden::AppHost::CreateDefault();
        RemoteConfigExtensions::ApplyRemoteConfig(*builder, platforms, &Apply);
        auto host = builder->Build();
        auto run = Halden::AppHostExtensions::RunAsync(*host);
        // The run advances only as frames are stepped here. The limit of 20 makes a run that never
        // finishes fail the assertion below and not hang the test.
        for (int frame = 0; frame < 20 && !run.IsCompleted(); ++frame) {
            StepFrame();
        }
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        // The run must succeed for Ios and Editor too: a skipped row leaves a host that still
        // starts normally.
        EXPECT_EQ(applied, runs);
    }
}

// The merge target. Both members carry kRemoteWritable, without which the merge would skip their
// keys and leave 30 and 3 in place.
struct Section {
    int cooldown = 30;
    int steps = 3;

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_cooldown", &Section::cooldown, Runtime::kRemoteWritable),
                          Field("_steps", &Section::steps, Runtime::kRemoteWritable)};
    }
};

// Keeps the lines of the host's bootstrap log.
class LinesLogger final : public Halden::IBootstrapLogger {
public:
    bool EnableAutostop() const override { return true; }

    bool IsRunning() const override { return true; }

    std::shared_ptr<Halden::BootstrapReportDictionary> Reports() const override { return _reports; }

    void SetReports(std::shared_ptr<Halden::BootstrapReportDictionary> reports) override {
        _reports = std::move(reports);
    }

    void Start() override {}

    void Stop(bool, std::exception_ptr) override {}

    // Copies the text, because the view is not guaranteed to stay valid after the call.
    void Log(Runtime::LogType, std::string_view message) override { lines.emplace_back(message); }

    // Compares whole lines, so a longer line that merely contains the text is not counted.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    std::vector<std::string> lines;

private:
    std::shared_ptr<Halden::BootstrapReportDictionary> _reports;
};

// The line logged for one merge row being added. Every merge row shares the same callback name, so
// a count of this line is the number of such rows, whatever their target or text.
constexpr const char* kAdded =
    "Add configure action Loomwork.RemoteConfigExtensions.ApplyRemoteConfigImpl";

TEST_F(RemoteConfigExtensionsTest, ATextOrItsFunctionIsMergedWhenTheHostConfigures) {
    Section section;
    auto logger = std::make_shared<LinesLogger>();
    auto builder = Halden::AppHost::CreateDefault();
    builder->SetBootstrapLogger(logger);
    // An empty text returns before AddMerge, hence no line in the log.
    RemoteConfigExtensions::ApplyRemoteConfig(*builder, &section, "");
    EXPECT_EQ(logger->Count(kAdded), 0);
    RemoteConfigExtensions::ApplyRemoteConfig(*builder, &section, R"({"_cooldown": 9})");
    int asked = 0;
    // This row shares its target with the previous one and names only the other member, so the
    // final values show that the second merge keeps what the first one wrote.
    RemoteConfigExtensions::ApplyRemoteConfig(*builder, &section,
                                              RemoteConfigExtensions::JsonFunc([&asked] {
                                                  ++asked;
                                                  return std::string(R"({"_STEPS": 4})");
                                              }));
    // Two rows from three calls; the function has not been called yet, since its text is wanted
    // only when the action runs.
    EXPECT_EQ(logger->Count(kAdded), 2);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(section.cooldown, 30);  // nothing before the host runs
    auto host = builder->Build();
    auto run = Halden::AppHostExtensions::RunAsync(*host);
    for (int frame = 0; frame < 20 && !run.IsCompleted(); ++frame) {
        StepFrame();
    }
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(section.cooldown, 9);
    EXPECT_EQ(section.steps, 4);  // another letter case still matches
    // Both actions run although they have the same callback name and service: a later row neither
    // replaces nor absorbs an earlier one.
    EXPECT_EQ(logger->Count("== Execute action "
                            "Loomwork.RemoteConfigExtensions.ApplyRemoteConfigImpl [Layer: "
                            "CommonServices, Queue: Main, Service = RemoteConfig]"),
              2);
}

TEST_F(RemoteConfigExtensionsTest, TheGameSettingsRowsNeedTheFrameworksAsset) {
    auto logger = std::make_shared<LinesLogger>();
    auto builder = Halden::AppHost::CreateDefault();
    builder->SetBootstrapLogger(logger);
    // The test depends on starting without the asset. The lookup used by the rows must find
    // nothing here, until the Instance() call further down makes the asset available.
    ASSERT_FALSE(LoomGameSettings<>::NullableInstance());
    RemoteConfigExtensions::ApplyRemoteGameSettings(*builder, R"({"a": 1})");
    // An empty function passes silently here, because the row returns on the missing asset before
    // it looks at the function. The same call is refused at the end of this test, once the asset
    // exists.
    RemoteConfigExtensions::ApplyRemoteGameSettings(*builder, RemoteConfigExtensions::JsonFunc());
    EXPECT_EQ(logger->Count(kAdded), 0);
    ASSERT_TRUE(LoomGameSettings<>::Instance());
    RemoteConfigExtensions::ApplyRemoteGameSettings(*builder, R"({"a": 1})");
    RemoteConfigExtensions::ApplyRemoteGameSettings(
        *builder, RemoteConfigExtensions::JsonFunc([] { return std::string("{}"); }));
    // Only the two rows added after the asset became available are counted; the earlier two are
    // not added retroactively.
    EXPECT_EQ(logger->Count(kAdded), 2);
    try {
        RemoteConfigExtensions::ApplyRemoteGameSettings(*builder,
                                                        RemoteConfigExtensions::JsonFunc());
        FAIL() << "no error";
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "jsonFunc");
    }
}

TEST_F(RemoteConfigExtensionsTest, ANullTargetOrFunctionIsRefused) {
    auto builder = Halden::AppHost::CreateDefault();
    Section section;

    // Each entry pairs a faulty call with the parameter its error must name. The first passes an
    // empty text as well, which shows that the target is checked before the early return for empty
    // text. The second has both arguments empty and must name the target, which is checked first.
    const struct {
        std::function<void()> add;
        const char* param;
    } cases[] = {
        {[&] { RemoteConfigExtensions::ApplyRemoteConfig(*builder, (Section*)nullptr, ""); },
         "target"},
        {[&] {
             RemoteConfigExtensions::ApplyRemoteConfig(*builder, (Section*)nullptr,
                                                       RemoteConfigExtensions::JsonFunc());
         },
         "target"},
        {[&] {
             RemoteConfigExtensions::ApplyRemoteConfig(*builder, &section,
                                                       RemoteConfigExtensions::JsonFunc());
         },
         "jsonFunc"},
    };

    for (const auto& c : cases) {
        try {
            c.add();
            // Records the failure and goes on to the next case, where FAIL would leave the test.
            ADD_FAILURE() << "no error for " << c.param;
        } catch (const Runtime::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), c.param);
        }
    }
}

TEST_F(RemoteConfigExtensionsTest, AnEmptyActionIsRefused) {
    auto builder = Halden::AppHost::CreateDefault();
    try {
        // Player includes Android, so this set would otherwise have registered the null pointer as
        // an action.
        RemoteConfigExtensions::ApplyRemoteConfig(*builder, Platforms::Player, nullptr);
        FAIL() << "no error";
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "action");
    }
}

}  // namespace
}  // namespace Loomwork
