#pragma once

// Builds medals from an id and a grade, checked against the medal settings; reports the
// settings' duplicated medal ids.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/date_time.h"

namespace Game {

class Medal;
class MedalsSettings;

class MedalFactory {
public:
    explicit MedalFactory(const MedalsSettings& settings) : _settings(&settings) {}

    // Null, after an error, for an unknown id, a grade outside the set's grades or a grade
    // without a model; a grade without a sprite is built without one, after an error.
    [[nodiscard]] std::shared_ptr<Medal> CreateMedal(const std::string& id, std::int32_t level,
                                                     std::int32_t slotId,
                                                     Runtime::DateTime createTime,
                                                     bool markAsSeen) const;

    const MedalsSettings& Settings() const { return *_settings; }

private:
    const MedalsSettings* _settings;
};

// One error per medal set whose id another set also has; nothing is removed.
void ReportDuplicatedMedals(const MedalsSettings& settings);

}  // namespace Game
