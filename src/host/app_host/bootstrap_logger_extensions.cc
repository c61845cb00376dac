/*
 * Implements the untyped half of the report helpers, on which the header's templates build. The
 * dictionary belongs to the logger and is shared by pointer, so an addition here is seen by every
 * holder of it. Lookups scan it from the front, which makes insertion order significant.
 */
#include "host/app_host/bootstrap_logger_extensions.h"

#include <algorithm>

#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"

namespace Halden {

namespace {

// The pointer leads into the dictionary, so it holds only until the next addition may move the
// entries.
const BootstrapReport* Find(const BootstrapReportDictionary& reports, std::string_view reportId) {
    auto found = std::find_if(reports.begin(), reports.end(),
                              [&](const auto& entry) { return entry.first == reportId; });
    return found == reports.end() ? nullptr : &found->second;
}

}  // namespace

void BootstrapLoggerExtensions::Log(IBootstrapLogger& logger, std::string_view message) {
    logger.Log(Runtime::LogType::Log, message);
}

void BootstrapLoggerExtensions::AddReport(IBootstrapLogger& logger, std::string reportId,
                                          BootstrapReport report) {
    std::shared_ptr<BootstrapReportDictionary> reports = logger.Reports();
    if (reports == nullptr) {
        reports = std::make_shared<BootstrapReportDictionary>();
        // Handed to the logger before it is filled; both sides hold the same object, so the entry
        // added below needs no second call.
        logger.SetReports(reports);
    }
    // Tested before the insertion because the list itself accepts equal ids; on a duplicate the
    // stored report stays as it was.
    if (Find(*reports, reportId) != nullptr) {
        throw Runtime::ArgumentException(Runtime::Format(
            "An item with the same key has already been added. Key: {0}", reportId));
    }
    reports->emplace_back(std::move(reportId), std::move(report));
}

std::optional<BootstrapReport> BootstrapLoggerExtensions::GetReport(const IBootstrapLogger& logger,
                                                                    std::string_view reportId) {
    std::shared_ptr<BootstrapReportDictionary> reports = logger.Reports();
    const BootstrapReport* report = reports == nullptr ? nullptr : Find(*reports, reportId);
    if (report == nullptr) {
        return std::nullopt;
    }
    // Copies the entry, yet the copy still shares the report object.
    return *report;
}

void BootstrapLoggerExtensions::ThrowNullReport() {
    throw Runtime::ArgumentNullException("report");
}

// The typed getter casts from shared_ptr<void>, which checks nothing, so this exact comparison
// must come before that cast.
void BootstrapLoggerExtensions::CheckType(const BootstrapReport& report, Runtime::TypeKey type) {
    if (report.type != type) {
        throw Runtime::InvalidCastException(Runtime::Format(
            "Unable to cast object of type '{0}' to type '{1}'.",
            report.type == nullptr ? std::string("?") : report.type->FullName(), type->FullName()));
    }
}

std::shared_ptr<void> BootstrapLoggerExtensions::FindReportOfType(const IBootstrapLogger& logger,
                                                                  Runtime::TypeKey type) {
    std::shared_ptr<BootstrapReportDictionary> reports = logger.Reports();
    if (reports == nullptr) {
        return nullptr;
    }
    const BootstrapReport* named = Find(*reports, type->FullName());
    // The id alone is not enough: a caller may have added an object of another type, or a null
    // one, under this type's name. Such an entry falls through to the scan.
    if (named != nullptr && named->object != nullptr && named->type == type) {
        return named->object;
    }
    for (const auto& [id, report] : *reports) {
        if (report.object != nullptr && report.type == type) {
            return report.object;
        }
    }
    return nullptr;
}

}  // namespace Halden
