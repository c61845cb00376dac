/*
 * Tests the bootstrap log helpers against a real CommonBootstrapLogger: the information line,
 * adding reports, and the three ways of getting them back. A local report type stands beside
 * BootstrapTimeReport so that lookups can meet a wrong type as well as a missing id.
 */
#include "host/app_host/bootstrap_logger_extensions.h"

#include <gtest/gtest.h>

#include "host/app_host/bootstrap_time_report.h"
#include "host/app_host/common_bootstrap_logger.h"
#include "platform/runtime/exception.h"

namespace Halden {

struct OtherReport {
    int value = 0;
};
// The registered name is both the default id of such a report and the text expected in the cast
// error below.
RUNTIME_TYPE_NAME(OtherReport, "Halden.OtherReport")

namespace {

using ApplicationHost::BootstrapTimeReport;

TEST(BootstrapLoggerExtensions, LogWritesAnInformationLine) {
    Runtime::ConsoleCapture console;
    // InPlace writes each line to the console at once, so the capture can be read without stopping
    // the logger.
    CommonBootstrapLogger logger(BootstrapLoggingMode::InPlace);
    logger.Start();
    BootstrapLoggerExtensions::Log(logger, "= AppHost Running Started");
    EXPECT_EQ(console.Entries().back().type, Runtime::LogType::Log);
    EXPECT_EQ(console.Entries().back().message.find("[INF | "), 17u);
    EXPECT_NE(console.Entries().back().message.find("]: = AppHost Running Started"),
              std::string::npos);
}

TEST(BootstrapLoggerExtensions, AddReportCreatesTheDictionaryAndRefusesDuplicateIds) {
    CommonBootstrapLogger logger;
    EXPECT_EQ(logger.Reports(), nullptr);
    // No dictionary exists yet; the lookup must report nothing rather than dereference null.
    EXPECT_FALSE(BootstrapLoggerExtensions::GetReport(logger, "x").has_value());

    auto timeReport = std::make_shared<BootstrapTimeReport>();
    // No id is given, so the report goes under its full type name, as the check on the first entry
    // confirms.
    BootstrapLoggerExtensions::AddReport(logger, timeReport);
    BootstrapLoggerExtensions::AddReport(logger, "other", std::make_shared<OtherReport>());
    ASSERT_NE(logger.Reports(), nullptr);
    EXPECT_EQ(logger.Reports()->front().first, "Halden.ApplicationHost.BootstrapTimeReport");

    std::optional<BootstrapReport> stored =
        BootstrapLoggerExtensions::GetReport(logger, "Halden.ApplicationHost.BootstrapTimeReport");
    ASSERT_TRUE(stored.has_value());
    // The same pointer comes back: the report is shared, not cloned.
    EXPECT_EQ(stored->object, timeReport);
    EXPECT_EQ(stored->type, Runtime::TypeOf<BootstrapTimeReport>());
    EXPECT_FALSE(BootstrapLoggerExtensions::GetReport(logger, "missing").has_value());

    try {
        // A different object, but the same type and hence the same default id, which is what is
        // refused.
        BootstrapLoggerExtensions::AddReport(logger, std::make_shared<BootstrapTimeReport>());
        FAIL() << "a second report under the same id was added";
    } catch (const Runtime::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "An item with the same key has already been added. Key: "
                                   "Halden.ApplicationHost.BootstrapTimeReport");
    }
    EXPECT_THROW(BootstrapLoggerExtensions::AddReport(logger, std::shared_ptr<OtherReport>()),
                 Runtime::ArgumentNullException);
    // Neither the duplicate nor the null report left an entry behind.
    EXPECT_EQ(logger.Reports()->size(), 2u);
}

// A missing id gives null, while a present id of the wrong type throws, so callers can tell the
// two apart.
TEST(BootstrapLoggerExtensions, TypedGetReportByIdChecksTheType) {
    CommonBootstrapLogger logger;
    // Here the logger has no dictionary at all; the "missing" lookup below covers a dictionary
    // without the id.
    EXPECT_EQ(BootstrapLoggerExtensions::GetReport<OtherReport>(logger, "other"), nullptr);
    auto other = std::make_shared<OtherReport>();
    BootstrapLoggerExtensions::AddReport(logger, "other", other);
    EXPECT_EQ(BootstrapLoggerExtensions::GetReport<OtherReport>(logger, "other"), other);
    EXPECT_EQ(BootstrapLoggerExtensions::GetReport<OtherReport>(logger, "missing"), nullptr);
    try {
        BootstrapLoggerExtensions::GetReport<BootstrapTimeReport>(logger, "other");
        FAIL() << "a report of another type was returned";
    } catch (const Runtime::InvalidCastException& error) {
        EXPECT_EQ(error.Message(), "Unable to cast object of type 'Halden.OtherReport' to type "
                                   "'Halden.ApplicationHost.BootstrapTimeReport'.");
    }
}

TEST(BootstrapLoggerExtensions, GetReportOfTypeTriesTheTypeNameThenTheFirstOfThatType) {
    CommonBootstrapLogger logger;
    EXPECT_EQ(BootstrapLoggerExtensions::GetReport<OtherReport>(logger), nullptr);

    auto first = std::make_shared<OtherReport>();
    auto second = std::make_shared<OtherReport>();
    auto byName = std::make_shared<OtherReport>();
    // Added first on purpose: the search for OtherReport has to pass over an entry of another
    // type.
    BootstrapLoggerExtensions::AddReport(logger, "time", std::make_shared<BootstrapTimeReport>());
    BootstrapLoggerExtensions::AddReport(logger, "a", first);
    BootstrapLoggerExtensions::AddReport(logger, "b", second);
    // Nothing is stored under "Halden.OtherReport" yet, so the scan decides, and "a" comes before
    // "b".
    EXPECT_EQ(BootstrapLoggerExtensions::GetReport<OtherReport>(logger), first);

    BootstrapLoggerExtensions::AddReport(logger, byName);
    // Added last, yet it wins, because the type name is tried before the insertion order.
    EXPECT_EQ(BootstrapLoggerExtensions::GetReport<OtherReport>(logger), byName);
    // Stored under "time", not under its type name, so only the scan can find it.
    EXPECT_NE(BootstrapLoggerExtensions::GetReport<BootstrapTimeReport>(logger), nullptr);

    // A dictionary that has entries but none of the wanted type must also give null.
    CommonBootstrapLogger noMatch;
    BootstrapLoggerExtensions::AddReport(noMatch, "a", first);
    EXPECT_EQ(BootstrapLoggerExtensions::GetReport<BootstrapTimeReport>(noMatch), nullptr);
}

}  // namespace
}  // namespace Halden
