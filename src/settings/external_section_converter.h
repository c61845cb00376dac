#pragma once

// How GameSettings stores its references to external sections: as the section's members, like
// an inline section. A section is an asset that is filled in place and never replaced, so a
// document that sets one to null is invalid data.

#include <memory>
#include <type_traits>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/data_value.h"

template <class S>
requires std::is_base_of_v<Loomwork::GameSettingsExternalSection, S>

struct Runtime::DataConverter<std::shared_ptr<S>> {
    static void Write(DataWriter& writer, const std::shared_ptr<S>& section) {
        if (section == nullptr) {
            writer.WriteNull();
        } else {
            ConstRecordRef(*section).Write(writer);
        }
    }

    static void Read(DataReader& reader, std::shared_ptr<S>& section) {
        if (reader.IsNull()) {
            reader.Fail("a section cannot be null");
        }
        if (section == nullptr) {
            section = Engine::ScriptableObject::CreateInstance<S>();
        }
        RecordRef(*section).Read(reader);
    }
};
