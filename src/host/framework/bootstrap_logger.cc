/*
 * Creates the start-up logger on demand and passes its events on to extensions. The engine's stage
 * methods go through LogStage, which asks GetInstanceOrNull() and so may create and start the
 * logger. From then on the base class calls the overridden event methods; each runs the base
 * behaviour first and then the extensions in the order they were added. The current logger and the
 * record of the one creation attempt live in a process-wide State that a process reset clears.
 */
#include "host/framework/bootstrap_logger.h"

#include "host/app_host/bootstrap_logger_extensions.h"
#include "host/framework/loom_game_settings.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Loggers {

namespace {

struct State {
    std::shared_ptr<BootstrapLogger> current;
    // Set by the first creation attempt, whatever its outcome, and cleared only by a process
    // reset.
    bool currentInited = false;
    // The stopped logger, kept alive: it clears Current() from inside its own Stop().
    std::shared_ptr<BootstrapLogger> stopped;
};

State& LoggerStatics() {
    static State state;
    return state;
}

void LogStage(const char* line) {
    if (std::shared_ptr<BootstrapLogger> logger = BootstrapLogger::GetInstanceOrNull()) {
        Halden::BootstrapLoggerExtensions::Log(*logger, line);
    }
}

}  // namespace

RUNTIME_PROCESS_RESET(Host, [] { LoggerStatics() = State{}; });

BootstrapLogger::BootstrapLogger(const BootstrapLoggerSettings& settings)
    : CommonBootstrapLogger(settings.LoggingMode(), true) {}

const std::shared_ptr<BootstrapLogger>& BootstrapLogger::Current() {
    return LoggerStatics().current;
}

// Neither starts the logger nor marks a creation as attempted: clearing Current() before the first
// attempt still lets GetInstanceOrNull() create one.
void BootstrapLogger::SetCurrent(std::shared_ptr<BootstrapLogger> logger) {
    LoggerStatics().current = std::move(logger);
}

std::shared_ptr<BootstrapLogger> BootstrapLogger::GetInstanceOrNull() {
    State& state = LoggerStatics();
    if (state.current != nullptr) {
        return state.current;
    }
    if (state.currentInited) {
        return nullptr;
    }
    // Set before the settings are read, so an attempt that throws or finds the mode Disabled is
    // not repeated.
    state.currentInited = true;
    const BootstrapLoggerSettings& settings =
        LoomGameSettings<>::Instance()->BootstrapLoggerSettings();
    if (settings.LoggingMode() != Halden::BootstrapLoggingMode::Disabled) {
        // Made current before Start(), so code that asks for the logger while it starts gets this
        // one instead of null.
        state.current = std::make_shared<BootstrapLogger>(settings);
        state.current->Start();
    }
    return state.current;
}

void BootstrapLogger::AddExtension(std::shared_ptr<IBootstrapLoggerExtension> extension) {
    if (extension == nullptr) {
        return;
    }
    _extensions.push_back(extension);
    // Before the start the extension is only stored and hears LoggerStarted with the others; after
    // a stop it is stored without any call.
    if (_started) {
        try {
            extension->LoggerStarted();
        } catch (...) {
            Runtime::Console::LogError(Runtime::ExceptionText(std::current_exception()));
        }
    }
}

void BootstrapLogger::OnSubsystemRegistration() {
    LogStage("Engine SubsystemRegistration");
}

void BootstrapLogger::OnBeforeSplashScreen() {
    LogStage("Engine BeforeSplashScreen");
}

void BootstrapLogger::OnAfterAssembliesLoaded() {
    LogStage("Engine AfterAssembliesLoaded");
}

void BootstrapLogger::OnBeforeSceneLoad() {
    LogStage("Engine BeforeSceneLoad");
}

void BootstrapLogger::LoggerStarted() {
    CommonBootstrapLogger::LoggerStarted();
    // Set before the extensions are called: one added from inside a LoggerStarted call is not in
    // the snapshot being walked, so AddExtension must notify it, and it hears the start exactly
    // once.
    _started = true;
    ForEachExtension([](IBootstrapLoggerExtension& extension) { extension.LoggerStarted(); });
}

void BootstrapLogger::LoggerStopped() {
    CommonBootstrapLogger::LoggerStopped();
    _started = false;
    ForEachExtension([](IBootstrapLoggerExtension& extension) { extension.LoggerStopped(); });
    State& state = LoggerStatics();
    // A logger that is not the current one must not clear the current one when it stops. The move
    // leaves Current() empty but does not touch currentInited, so after a creation attempt no
    // successor is made.
    if (state.current.get() == this) {
        state.stopped = std::move(state.current);
    }
}

void BootstrapLogger::MessageLogged(std::string_view message, Runtime::LogType logType) {
    CommonBootstrapLogger::MessageLogged(message, logType);
    ForEachExtension(
        [message](IBootstrapLoggerExtension& extension) { extension.MessageLogged(message); });
}

void BootstrapLogger::MessageReceived(std::string_view message, Runtime::LogType logType,
                                      Runtime::TimeSpan timestamp) {
    CommonBootstrapLogger::MessageReceived(message, logType, timestamp);
    ForEachExtension([&](IBootstrapLoggerExtension& extension) {
        extension.MessageReceived(logType, timestamp, message);
    });
}

// Defined here rather than in the header because only this file's methods use it. An exception of
// any type ends that extension's call alone, and the loop goes on.
template <class Call>
void BootstrapLogger::ForEachExtension(const Call& call) {
    // A snapshot: an extension may add another while it is called.
    std::vector<std::shared_ptr<IBootstrapLoggerExtension>> extensions = _extensions;
    for (const std::shared_ptr<IBootstrapLoggerExtension>& extension : extensions) {
        try {
            call(*extension);
        } catch (...) {
            Runtime::Console::LogError(Runtime::ExceptionText(std::current_exception()));
        }
    }
}

}  // namespace Loomwork::Loggers
