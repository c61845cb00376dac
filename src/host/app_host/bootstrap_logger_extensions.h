#pragma once

// Helpers over any bootstrap log: information lines and the report dictionary.
//
// Reports are shared objects of any type, stored with the type they are added as: "is a T" means
// added as T (a report added as a base type is found as that base type only). Adding under an id
// that is already present throws ArgumentException.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/app_host/i_bootstrap_logger.h"
#include "platform/runtime/type_info.h"

namespace Halden {

class BootstrapLoggerExtensions {
public:
    BootstrapLoggerExtensions() = delete;

    // An information line.
    static void Log(IBootstrapLogger& logger, std::string_view message);

    // Creates the dictionary when the logger has none.
    static void AddReport(IBootstrapLogger& logger, std::string reportId, BootstrapReport report);

    template <class T>
    static void AddReport(IBootstrapLogger& logger, std::string reportId,
                          std::shared_ptr<T> report) {
        AddReport(logger, std::move(reportId),
                  BootstrapReport{std::move(report), Runtime::TypeOf<T>()});
    }

    // Under the full type name of T ("Halden.ApplicationHost.BootstrapTimeReport").
    // Throws ArgumentNullException for a null report.
    template <class T>
    static void AddReport(IBootstrapLogger& logger, std::shared_ptr<T> report) {
        if (report == nullptr) {
            ThrowNullReport();
        }
        AddReport(logger, Runtime::TypeOf<T>()->FullName(), std::move(report));
    }

    // Nothing when the logger has no reports or none under the id.
    static std::optional<BootstrapReport> GetReport(const IBootstrapLogger& logger,
                                                    std::string_view reportId);

    // As above; throws InvalidCastException when the report under the id is not a T.
    template <class T>
    static std::shared_ptr<T> GetReport(const IBootstrapLogger& logger, std::string_view reportId) {
        std::optional<BootstrapReport> report = GetReport(logger, reportId);
        if (!report.has_value() || report->object == nullptr) {
            return nullptr;
        }
        CheckType(*report, Runtime::TypeOf<T>());
        return std::static_pointer_cast<T>(report->object);
    }

    // The report under the full type name of T when it is a T; else the first report, in the
    // order they were added, that is a T; else null.
    template <class T>
    static std::shared_ptr<T> GetReport(const IBootstrapLogger& logger) {
        return std::static_pointer_cast<T>(FindReportOfType(logger, Runtime::TypeOf<T>()));
    }

private:
    [[noreturn]] static void ThrowNullReport();
    static void CheckType(const BootstrapReport& report, Runtime::TypeKey type);
    static std::shared_ptr<void> FindReportOfType(const IBootstrapLogger& logger,
                                                  Runtime::TypeKey type);
};

}  // namespace Halden
