#pragma once

// The store behind the GameDataManager: one JSON text per identifier.

#include <memory>
#include <string>

#include "host/storage/data_codec.h"

namespace Loomwork {

class IGameDataStorage {
public:
    virtual ~IGameDataStorage() = default;

    // The object stored under `identifier` read as a T, or nothing when none is stored (or the
    // stored text is the JSON literal null).
    template <class T>
    std::shared_ptr<T> Load(const std::string& identifier) {
        auto data = std::make_shared<T>();
        if (!LoadInto(identifier, {data.get(), &Halden::Storage::DataCodecOf<T>()})) {
            return nullptr;
        }
        return data;
    }

    template <class T>
    void Save(const std::string& identifier, const T& data) {
        SaveFrom(identifier, {&data, &Halden::Storage::DataCodecOf<T>()});
    }

    // Whether something was stored under `identifier`; it is gone afterwards in any case.
    virtual bool Remove(const std::string& identifier) = 0;

    // Fills `target`; false when nothing is stored.
    virtual bool LoadInto(const std::string& identifier, Halden::Storage::DataObjectRef target) = 0;
    virtual void SaveFrom(const std::string& identifier,
                          Halden::Storage::ConstDataObjectRef source) = 0;
};

// Keeps each object as compact JSON text under its identifier in the engine's preferences. The
// preferences are written to disk after every save, so a saved object survives a crash. A text
// that cannot be read is kept under "<identifier>.unreadable" before the failure is reported, so
// the next save does not destroy it.
class PlayerPrefsGameDataStorage final : public IGameDataStorage {
public:
    bool Remove(const std::string& identifier) override;
    bool LoadInto(const std::string& identifier, Halden::Storage::DataObjectRef target) override;
    void SaveFrom(const std::string& identifier,
                  Halden::Storage::ConstDataObjectRef source) override;
};

}  // namespace Loomwork
