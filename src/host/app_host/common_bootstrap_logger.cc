/*
 * Formats bootstrap messages into stamped lines and sends them to the console, to a collected
 * summary, or to both. Start, Stop and Log depend on _isRunning, and Log adds to the summary
 * through AppendLine, which Stop then writes out. Console output goes through LogToConsole, which
 * turns stack traces off for the one write and then calls the hook.
 */
#include "host/app_host/common_bootstrap_logger.h"

#include "platform/engine/time.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"

namespace Halden {

namespace {

using Runtime::LogType;

constexpr std::size_t kSummaryCapacity = 4096;

std::string_view Tag(LogType logType) {
    switch (logType) {
    case LogType::Warning:
        return "WRN";
    case LogType::Log:
        return "INF";
    // Error, Assert and Exception share this tag.
    default:
        return "ERR";
    }
}

// Sets the console's stack-trace mode of one kind for the guard's lifetime.
class StackTraceOverride {
public:
    StackTraceOverride(LogType logType, Runtime::StackTraceLogType mode)
        : _logType(logType)
        , _previous(Runtime::Console::GetStackTraceLogType(logType)) {
        Runtime::Console::SetStackTraceLogType(logType, mode);
    }

    ~StackTraceOverride() { Runtime::Console::SetStackTraceLogType(_logType, _previous); }

    // A copy would restore the previous mode a second time, possibly over a newer setting.
    StackTraceOverride(const StackTraceOverride&) = delete;
    StackTraceOverride& operator=(const StackTraceOverride&) = delete;

private:
    LogType _logType;
    Runtime::StackTraceLogType _previous;
};

}  // namespace

CommonBootstrapLogger::CommonBootstrapLogger(BootstrapLoggingMode loggingMode, bool enableAutostop)
    : _loggingMode(loggingMode)
    , _enableAutostop(enableAutostop) {}

void CommonBootstrapLogger::Start() {
    if (_isRunning) {
        return;
    }
    // Set before the first Log call, which would otherwise drop the line.
    _isRunning = true;
    _log.clear();
    _log.reserve(kSummaryCapacity);
    AppendLine("BootstrapLogger");
    _stopwatch = Runtime::Stopwatch();
    // Stamped before the stopwatch runs: zero on the first start.
    Log(LogType::Log, "App started");
    _stopwatch.Start();
    // With a start at 2.5 s, a line logged 0.25 s later is stamped 2.75 s.
    _stopwatchOffset = Runtime::TimeSpan::FromSeconds(Engine::Time::RealtimeSinceStartup());
    Log(LogType::Log, "Log started");
    LoggerStarted();
}

void CommonBootstrapLogger::Stop(bool success, std::exception_ptr exception) {
    if (!_isRunning) {
        return;
    }
    // Checked before anything changes, so the log keeps running after the throw and can still be
    // stopped.
    if (!success && exception == nullptr) {
        throw Runtime::ArgumentNullException("exception");
    }
    _stopwatch.Stop();
    LogType summaryType = LogType::Log;
    if (success) {
        Log(LogType::Log, "Done");
    } else {
        AppendLine("");
        // Added directly and not through Log, so the exception text has no stamp and appears
        // whatever the mode.
        AppendLine(Runtime::ExceptionText(exception));
        summaryType = LogType::Error;
    }
    LogToConsole(_log, summaryType);
    _log.clear();
    // Cleared after the "Done" line, which needs a running log, and before the hook, which sees
    // the log as stopped.
    _isRunning = false;
    LoggerStopped();
}

void CommonBootstrapLogger::Log(LogType logType, std::string_view message) {
    if (!_isRunning || _loggingMode == BootstrapLoggingMode::Disabled) {
        return;
    }
    Runtime::TimeSpan timestamp = _stopwatch.Elapsed() + _stopwatchOffset;
    MessageReceived(message, logType, timestamp);
    std::string line = Runtime::Format("[{0} | {1}]: {2}", Tag(logType), timestamp, message);
    if (Runtime::HasFlag(_loggingMode, BootstrapLoggingMode::InPlace)) {
        LogToConsole("BootstrapLogger: " + line, logType);
    }
    if (Runtime::HasFlag(_loggingMode, BootstrapLoggingMode::Summary)) {
        AppendLine(line);
    }
}

void CommonBootstrapLogger::LogToConsole(std::string_view message, LogType logType) {
    LogType kind =
        logType == LogType::Warning || logType == LogType::Log ? logType : LogType::Error;
    {
        // The inner block ends the override before the hook runs.
        StackTraceOverride noStackTrace(kind, Runtime::StackTraceLogType::None);
        Runtime::Console::Write(kind, message);
    }
    MessageLogged(message, kind);
}

// Lines are separated by newlines; the summary has no trailing one.
void CommonBootstrapLogger::AppendLine(std::string_view line) {
    if (!_log.empty()) {
        _log += '\n';
    }
    _log.append(line);
}

}  // namespace Halden
