#pragma once

// The framework's start-up logger: the host library's bootstrap log, created on first use when
// the settings switch it on, stopped automatically by the host after a successful start-up. It
// logs the engine's start-up stages and forwards every event to its extensions; an extension's
// failure is written to the console as an error entry and the other extensions still run.
//
// It is created at most once per process; after it stops, Current() is empty for the rest of
// the run.

#include <memory>
#include <string_view>
#include <vector>

#include "host/app_host/common_bootstrap_logger.h"
#include "host/framework/bootstrap_logger_settings.h"
#include "platform/runtime/console.h"
#include "platform/runtime/time_span.h"

namespace Loomwork::Loggers {

// Receives every event of the framework's bootstrap logger.
class IBootstrapLoggerExtension {
public:
    virtual ~IBootstrapLoggerExtension() = default;

    virtual void LoggerStarted() = 0;
    virtual void LoggerStopped() = 0;
    // `timestamp` is the line's time since the start of the log.
    virtual void MessageReceived(Runtime::LogType logType, Runtime::TimeSpan timestamp,
                                 std::string_view message) = 0;
    virtual void MessageLogged(std::string_view message) = 0;
};

class BootstrapLogger final : public Halden::CommonBootstrapLogger {
public:
    explicit BootstrapLogger(const BootstrapLoggerSettings& settings);

    static const std::shared_ptr<BootstrapLogger>& Current();
    static void SetCurrent(std::shared_ptr<BootstrapLogger> logger);

    // Current() when set; nothing once a creation was attempted; else (the first time) a new
    // logger when the settings' mode is not Disabled, made current and started.
    static std::shared_ptr<BootstrapLogger> GetInstanceOrNull();

    // An extension added after the start hears LoggerStarted at once.
    void AddExtension(std::shared_ptr<IBootstrapLoggerExtension> extension);

    // The engine's start-up stages, in the order the engine reaches them; each logs
    // "Engine <stage>" through the bootstrap logger when there is one.
    static void OnSubsystemRegistration();
    static void OnBeforeSplashScreen();
    static void OnAfterAssembliesLoaded();
    static void OnBeforeSceneLoad();

protected:
    void LoggerStarted() override;
    void LoggerStopped() override;
    void MessageLogged(std::string_view message, Runtime::LogType logType) override;
    void MessageReceived(std::string_view message, Runtime::LogType logType,
                         Runtime::TimeSpan timestamp) override;

private:
    template <class Call>
    void ForEachExtension(const Call& call);

    std::vector<std::shared_ptr<IBootstrapLoggerExtension>> _extensions;
    bool _started = false;
};

RUNTIME_TYPE_NAME(BootstrapLogger, "Loomwork.Loggers.BootstrapLogger")

}  // namespace Loomwork::Loggers
