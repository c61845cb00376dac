/*
 * Joins two separate parts of the medal settings into one Medal: the grade descriptors give its
 * texts, the art set its sprite name and model. The same zero-based level indexes both lists, and
 * each list is checked on its own because their lengths may differ.
 */
#include "social/medal_factory.h"

#include <fmt/format.h>

#include "platform/runtime/console.h"
#include "save/lottery_and_medals_area.h"
#include "settings/medals_settings.h"
#include "social/medal.h"

namespace Game {

MedalAnalyticsData Medal::AsAnalyticsData() const {
    return MedalAnalyticsData{.Id = _id, .Name = _name, .Grade = _level};
}

std::shared_ptr<Medal> MedalFactory::CreateMedal(const std::string& id, std::int32_t level,
                                                 std::int32_t slotId, Runtime::DateTime createTime,
                                                 bool markAsSeen) const {
    const MedalsSettings::MedalSetDescriptor* set = _settings->GetMedalSetDescriptor(id);
    if (set == nullptr) {
        Runtime::Console::LogError("Medal set descriptor not found for id: " + id);
        return nullptr;
    }
    // A set with three grades takes levels 0 to 2. The sign is tested before the cast, which would
    // turn -1 into a huge index.
    if (level < 0 || static_cast<std::size_t>(level) >= set->GradeDescriptors().size()) {
        Runtime::Console::LogError(
            fmt::format("Medal level out of range for id: {0}. Level: {1}", id, level));
        return nullptr;
    }
    const MedalsSettings::GradeDescriptor& grade =
        set->GradeDescriptors()[static_cast<std::size_t>(level)];
    const MedalsSettings::MedalArtDescriptor* art = nullptr;
    // A missing art set and one with too few entries both leave art null, so a single check below
    // covers them.
    if (const auto* artSet = _settings->GetMedalArtSetDescriptor(id);
        artSet != nullptr && static_cast<std::size_t>(level) < artSet->MedalTemplates().size()) {
        art = &artSet->MedalTemplates()[static_cast<std::size_t>(level)];
    }
    if (art == nullptr || art->Template().empty()) {
        Runtime::Console::LogError(fmt::format(
            "Medal template or icon not found for medal id: {0}, level: {1}", id, level));
        return nullptr;
    }
    if (art->Icon().empty()) {
        Runtime::Console::LogError(
            fmt::format("Icon not found for medal id: {0}, level: {1}", id, level));
    }
    return std::make_shared<Medal>(id, level, slotId, art->Icon(), grade.NameKey(),
                                   grade.DescriptionKey(), art->Template(), createTime, markAsSeen);
}

// The inner loop starts at 0, not after i, so both sides of a pair are reported: ids a, b, a give
// two errors. The break keeps a set with several twins to one error.
void ReportDuplicatedMedals(const MedalsSettings& settings) {
    const auto& sets = settings.MedalDescriptors();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        for (std::size_t j = 0; j < sets.size(); ++j) {
            if (i != j && sets[i].Id() == sets[j].Id()) {
                Runtime::Console::LogError("Medal with id " + sets[i].Id() + " is duplicated");
                break;
            }
        }
    }
}

}  // namespace Game
