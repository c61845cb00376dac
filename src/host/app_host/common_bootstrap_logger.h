#pragma once

// The bootstrap log of the host library. Start begins a summary headed "BootstrapLogger" and
// stamps every line "[TAG | elapsed]: message" with the time since the application started (the
// engine's real time at Start plus a stopwatch); TAG is "INF", "WRN" or "ERR". Depending on the
// mode, lines are echoed to the console at once ("BootstrapLogger: " + line) and/or collected;
// Stop writes the summary as one console entry: information after success (ending with "Done"),
// error with the exception's full text after a failure. Console entries carry no stack trace.
//
// Lines logged while stopped or in Disabled mode are dropped; a second Start or Stop is ignored.
// The log may be started again, which begins a new summary; reports survive a stop.
//
// Subclasses observe the log through four hooks, called on the main thread; an exception from a
// hook reaches the caller of the operation that called it.

#include <string>

#include "host/app_host/bootstrap_logging_mode.h"
#include "host/app_host/i_bootstrap_logger.h"
#include "platform/runtime/stopwatch.h"
#include "platform/runtime/time_span.h"

namespace Halden {

class CommonBootstrapLogger : public IBootstrapLogger {
public:
    explicit CommonBootstrapLogger(BootstrapLoggingMode loggingMode = BootstrapLoggingMode::Summary,
                                   bool enableAutostop = true);

    BootstrapLoggingMode LoggingMode() const { return _loggingMode; }

    bool EnableAutostop() const override { return _enableAutostop; }

    bool IsRunning() const override { return _isRunning; }

    std::shared_ptr<BootstrapReportDictionary> Reports() const override { return _reports; }

    void SetReports(std::shared_ptr<BootstrapReportDictionary> reports) override {
        _reports = std::move(reports);
    }

    void Start() override;
    // Throws ArgumentNullException when a running log is stopped as failed without an exception.
    void Stop(bool success, std::exception_ptr exception = nullptr) override;
    void Log(Runtime::LogType logType, std::string_view message) override;

protected:
    virtual void LoggerStarted() {}

    virtual void LoggerStopped() {}

    // After a console entry was written; `logType` is the kind it was written with.
    virtual void MessageLogged(std::string_view /*message*/, Runtime::LogType /*logType*/) {}

    // Before a line is formatted; `timestamp` is its time since the application started.
    virtual void MessageReceived(std::string_view /*message*/, Runtime::LogType /*logType*/,
                                 Runtime::TimeSpan /*timestamp*/) {}

private:
    void LogToConsole(std::string_view message, Runtime::LogType logType);
    void AppendLine(std::string_view line);

    Runtime::Stopwatch _stopwatch;
    Runtime::TimeSpan _stopwatchOffset;  // real time since start-up when the stopwatch started
    std::string _log;                    // the summary
    BootstrapLoggingMode _loggingMode;
    bool _enableAutostop;
    bool _isRunning = false;
    std::shared_ptr<BootstrapReportDictionary> _reports;
};

RUNTIME_TYPE_NAME(CommonBootstrapLogger, "Halden.CommonBootstrapLogger")

}  // namespace Halden
