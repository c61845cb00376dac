#pragma once

// The medal section: the medal sets with their grades (a grade's index is its level) and the
// capacity of the queue of medals granted while granting was not possible.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"

namespace Game {

class MedalsSettings : public Loomwork::GameSettingsExternalSection {
public:
    // The localization keys of one grade.
    class GradeDescriptor {
    public:
        const std::string& NameKey() const { return _nameKey; }

        const std::string& DescriptionKey() const { return _descriptionKey; }

        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{
                Field("_nameKey", &GradeDescriptor::_nameKey, kAuthored),
                Field("_descriptionKey", &GradeDescriptor::_descriptionKey, kAuthored)};
        }

    private:
        std::string _nameKey;
        std::string _descriptionKey;
    };

    // One medal and its grades, by index.
    class MedalSetDescriptor {
    public:
        const std::string& Id() const { return _id; }

        const std::vector<GradeDescriptor>& GradeDescriptors() const { return _gradeDescriptors; }

        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{
                Field("_id", &MedalSetDescriptor::_id, kAuthored),
                Field("_gradeDescriptors", &MedalSetDescriptor::_gradeDescriptors, kAuthored)};
        }

    private:
        std::string _id;
        std::vector<GradeDescriptor> _gradeDescriptors;
    };

    const std::string& ReasonKey() const { return _reasonKey; }

    int MaxPendingMedals() const { return _maxPendingMedals; }

    const std::vector<MedalSetDescriptor>& MedalDescriptors() const { return _medalDescriptors; }

    bool ContainsMedal(std::string_view id) const { return GetMedalSetDescriptor(id) != nullptr; }

    // The first medal set of the id, or null.
    const MedalSetDescriptor* GetMedalSetDescriptor(std::string_view id) const {
        for (const MedalSetDescriptor& set : _medalDescriptors) {
            if (set.Id() == id) {
                return &set;
            }
        }
        return nullptr;
    }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = MedalsSettings;
        return std::tuple{Field("_reasonKey", &T::_reasonKey, kAuthored),
                          Field("_maxPendingMedals", &T::_maxPendingMedals, kAuthored),
                          Field("_medalDescriptors", &T::_medalDescriptors, kAuthored)};
    }

private:
    std::string _reasonKey;
    int _maxPendingMedals = 2;
    std::vector<MedalSetDescriptor> _medalDescriptors;
};

RUNTIME_TYPE_NAME(MedalsSettings, "Game.MedalsSettings");

}  // namespace Game
