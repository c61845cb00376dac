#pragma once

// Turns the start-up log into analytics: each line the bootstrap logger writes is sent to the
// publisher SDK as a "bootstrap" event, and when the logger stops, one "services_time" event
// reports how long each service took, the installation's launch counters and whether this is
// the first launch after installing or after an update. The counters are kept in the
// preference "QK_BootstrapData".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "host/framework/bootstrap_logger.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"

namespace QuillKitInternal {

enum class ServicesTimeReportFlags : std::int32_t {
    None = 0,
    LogToConsole = 1,
    LogToAnalytics = 2,
};
RUNTIME_FLAG_ENUM(ServicesTimeReportFlags)

class QuillKitBootstrapLoggerExtension final : public Loomwork::Loggers::IBootstrapLoggerExtension {
public:
    // The launch counters as stored.
    struct LoggerData {
        std::string LastVersion;
        std::int32_t LastVersionLaunchCounter = 0;
        std::int32_t AppLaunchCounter = 0;

        bool IsFirstLaunchAfterInstall() const { return AppLaunchCounter < 2; }

        bool IsFirstLaunchAfterUpdate() const { return LastVersionLaunchCounter < 2; }

        template <class Self = LoggerData>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("lv", &Self::LastVersion),
                              Field("lvc", &Self::LastVersionLaunchCounter),
                              Field("alc", &Self::AppLaunchCounter)};
        }
    };

    static constexpr const char* kPrefsKey = "QK_BootstrapData";

    explicit QuillKitBootstrapLoggerExtension(ServicesTimeReportFlags flags)
        : _servicesTimeReportt(flags) {}

    void LoggerStarted() override {}

    // Sends the start-up report, when the SDK is initialised and the host left its time report.
    void LoggerStopped() override;
    void MessageReceived(Runtime::LogType logType, Runtime::TimeSpan timestamp,
                         std::string_view message) override;
    void MessageLogged(std::string_view message) override;

private:
    // Loads, counts this launch and stores the counters.
    static LoggerData CountLaunch();

    ServicesTimeReportFlags _servicesTimeReportt;
    // Real time since the application started, taken at the first line stamped after the log's
    // own start.
    std::optional<float> _engineStartTime;
};

RUNTIME_TYPE_NAME(QuillKitBootstrapLoggerExtension,
                  "QuillKitInternal.QuillKitBootstrapLoggerExtension")

}  // namespace QuillKitInternal
