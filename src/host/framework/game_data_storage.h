#pragma once

// The store behind the GameDataManager: one JSON text per identifier.

#include <memory>
#include <string>

#include "platform/runtime/data_value.h"

namespace Loomwork {

class IGameDataStorage {
public:
    virtual ~IGameDataStorage() = default;

    // The object stored under `identifier` read as a T, or nothing when none is stored (or the
    // stored text is the JSON literal null).
    template <Runtime::Record T>
    std::shared_ptr<T> Load(const std::string& identifier) {
        auto data = std::make_shared<T>();
        if (!LoadInto(identifier, Runtime::RecordRef(*data))) {
            return nullptr;
        }
        return data;
    }

    // Whether something was stored under `identifier`; it is gone afterwards in any case.
    virtual bool Remove(const std::string& identifier) = 0;

    // Fills `target`; false when nothing is stored.
    virtual bool LoadInto(const std::string& identifier, Runtime::RecordRef target) = 0;
    virtual void Save(const std::string& identifier, Runtime::ConstRecordRef data) = 0;
};

// Keeps each object as compact JSON text under its identifier in the engine's preferences. The
// preferences are written to disk after every save, so a saved object survives a crash. A text
// that cannot be read is kept under "<identifier>.unreadable" before the failure is reported, so
// the next save does not destroy it.
class PlayerPrefsGameDataStorage final : public IGameDataStorage {
public:
    bool Remove(const std::string& identifier) override;
    bool LoadInto(const std::string& identifier, Runtime::RecordRef target) override;
    void Save(const std::string& identifier, Runtime::ConstRecordRef data) override;
};

}  // namespace Loomwork
