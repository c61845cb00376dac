/*
 * The tests pass a recording builder to the extension methods, execute the recorded actions by
 * hand against a dummy host and read the engine's target frame rate back. The screen offers 60 and
 * 120 Hz throughout, which makes each mode's answer predictable. Members of the two fakes that the
 * code should not reach throw, so an unexpected call fails the test.
 */
#include "extensions/scene/target_frame_rate_extensions.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/screen.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

// Keeps the run actions it is given; nothing else is used.
class RecordingBuilder : public Halden::IAppHostBuilder {
public:
    Halden::Ioc::IServiceContainer& ServiceContainer() override { throw Unused(); }

    IAppHostBuilder& SetApplicationSplash(std::shared_ptr<Halden::IAppSplash>) override {
        throw Unused();
    }

    IAppHostBuilder& SetBootstrapLogger(std::shared_ptr<Halden::IBootstrapLogger>) override {
        throw Unused();
    }

    IAppHostBuilder&
    SetBootstrapProgessMonitor(std::shared_ptr<Halden::IBootstrapProgressMonitor>) override {
        throw Unused();
    }

    IAppHostBuilder& AddConfigureAction(std::shared_ptr<Halden::IAppHostAction>) override {
        throw Unused();
    }

    IAppHostBuilder& AddRunAction(std::shared_ptr<Halden::IAppHostAction> action) override {
        // The order of adding is kept: RunLastAction takes the back, and the first test checks the
        // actions by index.
        runActions.push_back(std::move(action));
        return *this;
    }

    IAppHostBuilder& AddModule(Runtime::TypeKey, std::shared_ptr<Halden::IAppHostModule>,
                               Halden::AddModuleOptions) override {
        throw Unused();
    }

    std::shared_ptr<Halden::IAppHost> Build() override { throw Unused(); }

    std::vector<std::shared_ptr<Halden::IAppHostAction>> runActions;

private:
    // Returns the exception instead of throwing it, so that "throw Unused()" visibly ends each
    // override and no return value has to be made up.
    static std::logic_error Unused() { return std::logic_error("not used by these tests"); }
};

// The host handed to the actions, which do not look at it.
class UnusedHost : public Halden::IAppHost {
public:
    Halden::Ioc::IServiceContainer& ServiceContainer() override { throw std::logic_error(""); }

    Halden::IAppHostSceneObject& SceneObject() override { throw std::logic_error(""); }

    Halden::ApplicationHost::IAppLifecycleDispatcher& AppLifecycleDispatcher() override {
        throw std::logic_error("");
    }

    Runtime::Task<> RunAsync(Runtime::CancellationToken) override { throw std::logic_error(""); }
};

class TargetFrameRateExtensionsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    TargetFrameRateExtensionsTest() {
        // Width and height stay zero because the rate code reads only the refresh rate ratio.
        Engine::Screen::SetResolutions({{0, 0, {60, 1}}, {0, 0, {120, 1}}});
    }

    // Runs the last added action and gives the frame rate it set.
    int RunLastAction() {
        // Puts in a value that no test expects, so an action that sets nothing gives -1 and not
        // the rate left by the action before it.
        Engine::Application::SetTargetFrameRate(-1);
        _builder.runActions.back()->Execute(_host, {}).Result();
        return Engine::Application::TargetFrameRate();
    }

    RecordingBuilder _builder;
    UnusedHost _host;
};

TEST_F(TargetFrameRateExtensionsTest, EachFormAddsOneCommonServicesRunAction) {
    int calls = 0;
    EXPECT_EQ(&TargetFrameRateExtensions::SetTargetFrameRate(_builder, 45), &_builder);
    EXPECT_EQ(RunLastAction(), 45);
    TargetFrameRateExtensions::SetTargetFrameRate(_builder, TargetFrameRateMode::MaxSupported);
    EXPECT_EQ(RunLastAction(), 120);
    // The counter shows when and how often the function is called: one call gives 1 * 30 = 30,
    // while a second one would give 60.
    TargetFrameRateExtensions::SetTargetFrameRate(_builder, [&calls] { return ++calls * 30; });
    EXPECT_EQ(calls, 0) << "called when the host runs";
    EXPECT_EQ(RunLastAction(), 30);
    TargetFrameRateExtensions::SetTargetFrameRate(_builder,
                                                  [] { return TargetFrameRateMode::ClosedTo90Hz; });
    // 90 is 30 away from both 60 and 120, and the tie goes to the lower rate.
    EXPECT_EQ(RunLastAction(), 60);

    // This must be an ASSERT, because the loop indexes four entries and would read past the end of
    // a shorter list.
    ASSERT_EQ(_builder.runActions.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Halden::IAppHostAction& action = *_builder.runActions[i];
        EXPECT_EQ(action.Layer(), Halden::AppHostLayer::CommonServices);
        EXPECT_EQ(action.Queue(), Halden::AppHostQueue::Main);
        EXPECT_EQ(action.ServiceName(), i == 3 ? "TargetFrameRate" : "");
    }
}

TEST_F(TargetFrameRateExtensionsTest, AnEmptyFunctionIsRefusedAtOnce) {
    try {
        // The empty function's type is spelled out to select the overload; a plain nullptr would
        // fit both function forms and be ambiguous.
        TargetFrameRateExtensions::SetTargetFrameRate(_builder, std::function<int()>());
        FAIL() << "no exception";
    } catch (const Runtime::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "action");
    }
    EXPECT_THROW(TargetFrameRateExtensions::SetTargetFrameRate(
                     _builder, std::function<TargetFrameRateMode()>()),
                 Runtime::ArgumentNullException);
    // The check throws before AddRunAction is reached, so neither refused call leaves an action
    // behind.
    EXPECT_TRUE(_builder.runActions.empty());
}

}  // namespace
}  // namespace Loomwork
