#pragma once

// Older saves kept the unlocked premium flag parts as plain lists; the current layout keeps them
// per flag kind. A kind that already holds a list keeps it: the conflict is reported once, as
// the analytics event "migration_error", at the next TrackIssues.

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ordered_map.h"

namespace Game {

class UnlockedPremiumMigration {
public:
    using Sets = Runtime::OrderedMap<std::string, std::vector<std::string>>;

    UnlockedPremiumMigration() = delete;

    // `dst[key]` becomes a copy of `src` unless it holds a list already; that list stays and the
    // conflict joins the report.
    static void FillDataSet(const std::string& key, const std::vector<std::string>& src, Sets& dst,
                            std::string_view dstName);

    static void LogKeyConflict(const std::string& key, const Sets& dst, std::string_view dstName);

    // Sends the report (when the publisher SDK is up) and discards it.
    static void TrackIssues();

    // The report so far; empty when there is nothing to report.
    static const std::string& Report();
};

}  // namespace Game
