/*
 * Copies lists into a keyed map and gathers the refused copies into one process-wide text.
 * FillDataSet either stores a list or passes the key to LogKeyConflict, which appends to that
 * text. TrackIssues delivers the text and clears it, so the fills have to run first.
 */
#include "save/unlocked_premium_migration.h"

#include <optional>

#include "platform/engine/application.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_services.h"

namespace Game {

namespace {

// Created on the first conflict; none while there is nothing to report.
std::optional<std::string>& PendingReport() {
    static std::optional<std::string> report;
    return report;
}

}  // namespace

// The text lives in a function-local static, which would otherwise outlast a process reset.
RUNTIME_PROCESS_RESET(Game, [] { PendingReport().reset(); });

void UnlockedPremiumMigration::FillDataSet(const std::string& key,
                                           const std::vector<std::string>& src, Sets& dst,
                                           std::string_view dstName) {
    if (!dst.contains(key)) {
        dst.insert_or_assign(key, src);
        return;
    }
    LogKeyConflict(key, dst, dstName);
}

void UnlockedPremiumMigration::LogKeyConflict(const std::string& key, const Sets& dst,
                                              std::string_view dstName) {
    std::optional<std::string>& report = PendingReport();
    if (!report) {
        report.emplace();
        report->reserve(512);
    }
    // The key must be in `dst` by now; FillDataSet has checked that before calling.
    const std::vector<std::string>& kept = dst.at(key);
    *report +=
        "Key " + key + " already exists in '" + std::string(dstName) + "'. Kept local state.\n";
    *report += "Key values (" + std::to_string(kept.size()) + "): ";
    // The separator goes before every value but the first: "a" and "b" give "Key values (2): a,
    // b".
    for (std::size_t i = 0; i < kept.size(); ++i) {
        *report += (i == 0 ? "" : ", ") + kept[i];
    }
    *report += "\n---\n";
}

void UnlockedPremiumMigration::TrackIssues() {
    std::optional<std::string>& report = PendingReport();
    if (!report) {
        return;
    }
    GameSaveServices& services = GameSaveServices::Current();
    if (services.IsPublisherSdkInitialized()) {
        services.TrackEvent("migration_error", *report, "");
    }
    if (Engine::Application::IsEditor()) {
        Runtime::Console::LogError(*report);
    }
    // Runs whether or not the event was sent, so the next conflict starts a new text.
    report.reset();
}

const std::string& UnlockedPremiumMigration::Report() {
    // Static, because the method returns a reference that has to outlive the call.
    static const std::string kNone;
    return PendingReport() ? *PendingReport() : kNone;
}

}  // namespace Game
