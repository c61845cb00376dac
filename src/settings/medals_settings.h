#pragma once

// The medal section: the medal sets with their grades (a grade's index is its level), their art
// (a model prefab and a sprite per grade), the tilt of a shown model (both authored in the asset
// only) and the capacity of the queue of medals granted while granting was not possible.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/engine/vector3.h"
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

        template <class Self = GradeDescriptor>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_nameKey", &Self::_nameKey, kAuthored),
                              Field("_descriptionKey", &Self::_descriptionKey, kAuthored)};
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

        template <class Self = MedalSetDescriptor>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_id", &Self::_id, kAuthored),
                              Field("_gradeDescriptors", &Self::_gradeDescriptors, kAuthored)};
        }

    private:
        std::string _id;
        std::vector<GradeDescriptor> _gradeDescriptors;
    };

    // The art of one grade: the prefab of its model and its sprite.
    class MedalArtDescriptor {
    public:
        const std::string& Template() const { return _template; }

        const std::string& Icon() const { return _icon; }

        template <class Self = MedalArtDescriptor>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("Template", &Self::_template, kAuthoredNotRemote),
                              Field("Icon", &Self::_icon, kAuthoredNotRemote)};
        }

    private:
        std::string _template;
        std::string _icon;
    };

    // The art of one medal's grades, by index.
    class MedalArtSetDescriptor {
    public:
        const std::string& Id() const { return _id; }

        const std::vector<MedalArtDescriptor>& MedalTemplates() const { return _medalTemplates; }

        template <class Self = MedalArtSetDescriptor>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("Id", &Self::_id, kAuthoredNotRemote),
                              Field("MedalTemplates", &Self::_medalTemplates, kAuthoredNotRemote)};
        }

    private:
        std::string _id;
        std::vector<MedalArtDescriptor> _medalTemplates;
    };

    // The local rotation of a shown medal's model, as Euler angles in degrees: tilted towards
    // the viewer.
    const Engine::Vector3& MedalRotation() const { return _medalRotation; }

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

    // The first art set of the id, or null.
    const MedalArtSetDescriptor* GetMedalArtSetDescriptor(std::string_view id) const {
        for (const MedalArtSetDescriptor& set : _medalArtDescriptors) {
            if (set.Id() == id) {
                return &set;
            }
        }
        return nullptr;
    }

    template <class Self = MedalsSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{
            Field("_reasonKey", &T::_reasonKey, kAuthored),
            Field("_maxPendingMedals", &T::_maxPendingMedals, kAuthored),
            Field("_medalDescriptors", &T::_medalDescriptors, kAuthored),
            Field("_medalArtDescriptors", &T::_medalArtDescriptors, kAuthoredNotRemote),
            Field("MedalRotation", &T::_medalRotation, kAuthoredNotRemote)};
    }

private:
    Engine::Vector3 _medalRotation{15, 0, 0};
    std::string _reasonKey;
    int _maxPendingMedals = 2;
    std::vector<MedalSetDescriptor> _medalDescriptors;
    std::vector<MedalArtSetDescriptor> _medalArtDescriptors;
};

RUNTIME_TYPE_NAME(MedalsSettings, "Game.MedalsSettings");

}  // namespace Game
