/*
 * Collects start-up facts while the bootstrap logger runs and reports them when it stops.
 * MessageReceived takes the engine start time once, and MessageLogged forwards lines as they come.
 * LoggerStopped then joins that time with the host's time report and the stored launch counters,
 * and sends the result to analytics, the console or both, as the flags say.
 */
#include "publisher/quill_kit_bootstrap_logger_extension.h"

#include <exception>

#include "host/app_host/bootstrap_logger_extensions.h"
#include "host/app_host/bootstrap_time_report.h"
#include "host/framework/build_info.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/time.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_codec.h"
#include "publisher/quill_kit.h"

namespace QuillKitInternal {

namespace {

// The hand-written JSON object of service times; no text without service entries. Service
// names are written as they are.
std::string ReportText(const Halden::ApplicationHost::BootstrapTimeReport& report,
                       std::optional<float> engineStartTime) {
    if (!report.Services() || report.Services()->empty()) {
        return {};
    }
    std::string text = "{";
    // Each entry can end in a comma because TotalTime always closes the object: one service A of
    // 0.5 s and a total of 2.5 s, without an engine time, give {"A":0.5,"TotalTime":2.5}.
    for (const auto& [service, time] : *report.Services()) {
        text += Runtime::Format("\"{0}\":{1},", service, time.TotalSeconds());
    }
    if (engineStartTime) {
        text += Runtime::Format("\"EngineStartTime\":{0},", *engineStartTime);
    }
    return text + Runtime::Format("\"TotalTime\":{0}}}", report.TotalTime().TotalSeconds());
}

}  // namespace

QuillKitBootstrapLoggerExtension::LoggerData QuillKitBootstrapLoggerExtension::CountLaunch() {
    LoggerData data;
    const std::string stored = Engine::PlayerPrefs::GetString(kPrefsKey);
    if (!stored.empty()) {
        try {
            Runtime::PopulateFromJsonText(stored, Runtime::RecordRef(data));
        } catch (const std::exception&) {
            data = {};  // an unreadable value starts the counters again, silently
        }
    }
    const Loomwork::Version version = Loomwork::BuildInfo::Version().value_or(Loomwork::Version{});
    const std::string current =
        Runtime::Format("{0}.{1}.{2}", version.major, version.minor, version.build);
    // Any difference counts as a new version, a downgrade included. From a stored 1.2.3 with
    // counters 5 and 9, a launch of 1.3.0 leaves 1 and 10, and the next launch 2 and 11. With
    // nothing stored, both become 1.
    if (current != data.LastVersion) {
        data.LastVersion = current;
        data.LastVersionLaunchCounter = 1;
    } else {
        ++data.LastVersionLaunchCounter;
    }
    ++data.AppLaunchCounter;
    Engine::PlayerPrefs::SetString(kPrefsKey, Runtime::ToJsonText(Runtime::ConstRecordRef(data)));
    return data;
}

void QuillKitBootstrapLoggerExtension::LoggerStopped() {
    const auto& logger = Loomwork::Loggers::BootstrapLogger::Current();
    if (!QuillKit::isInitialized() || !logger
        || _servicesTimeReportt == ServicesTimeReportFlags::None) {
        return;
    }
    const auto report =
        Halden::BootstrapLoggerExtensions::GetReport<Halden::ApplicationHost::BootstrapTimeReport>(
            *logger);
    if (!report) {
        return;
    }
    // Counting comes after the checks above, so a launch that returned early leaves the stored
    // counters as they were.
    const LoggerData data = CountLaunch();
    // On a first launch both tests hold, so installation must be asked first. App and version
    // counters 1 and 1 give 1, 10 and 1 give 2, and 10 and 4 give 0.
    const std::int64_t launchKind = data.IsFirstLaunchAfterInstall()  ? 1
                                    : data.IsFirstLaunchAfterUpdate() ? 2
                                                                      : 0;
    std::string text = ReportText(*report, _engineStartTime);
    if (Runtime::HasFlag(_servicesTimeReportt, ServicesTimeReportFlags::LogToAnalytics)) {
        // Without service entries the text is empty, but the event is still sent for its counters.
        QuillKit::trackEvent("services_time", data.AppLaunchCounter, data.LastVersionLaunchCounter,
                             launchKind, text);
    }
    if (Runtime::HasFlag(_servicesTimeReportt, ServicesTimeReportFlags::LogToConsole)) {
        Runtime::Console::Log(text);
    }
}

void QuillKitBootstrapLoggerExtension::MessageReceived(Runtime::LogType,
                                                       Runtime::TimeSpan timestamp,
                                                       std::string_view) {
    // The logger stamps its very first line with zero.
    if (!_engineStartTime && timestamp != Runtime::TimeSpan()) {
        _engineStartTime = Engine::Time::RealtimeSinceStartup();
    }
}

// Lines logged before the SDK is initialised are dropped, not queued for later.
void QuillKitBootstrapLoggerExtension::MessageLogged(std::string_view message) {
    if (QuillKit::isInitialized()) {
        QuillKit::trackEvent("bootstrap", std::string(message));
    }
}

}  // namespace QuillKitInternal
