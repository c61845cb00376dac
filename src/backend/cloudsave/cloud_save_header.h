#pragma once

// A slot's header: how many blocks the save has, which encoder wrote them and the caller's
// metadata. Stored as {"BlocksCount": n, "Encoder": id, "Metadata": value or null}; the time is
// not stored but taken from the storage object: the untyped header reports its create time, the
// typed one the later of its create and update times.

#include <optional>
#include <string>
#include <utility>

#include "platform/gameserver/api_storage.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork::Nakama::CloudSave {

class CloudSaveHeaderBase {
public:
    virtual ~CloudSaveHeaderBase() = default;

    Runtime::DateTime CreateTime() const { return _createTime; }

    int BlocksCount() const { return _blocksCount; }

    const std::string& Encoder() const { return _encoder; }

    // The stored value of a header.
    static std::string ToValue(int blocksCount, const std::string& encoder,
                               const std::optional<std::string>& metadataJson);

protected:
    // Reads the stored value; the metadata as JSON text, none when absent or null. Throws
    // InvalidDataException for a value that is not a JSON object.
    void ReadValue(const std::string& value, std::optional<std::string>& metadataJson);

    void SetCreateTime(Runtime::DateTime value) { _createTime = value; }

    // A server time stamp in UTC; none when empty or unreadable.
    static std::optional<Runtime::DateTime> ParseTime(const std::string& text);

private:
    Runtime::DateTime _createTime;
    int _blocksCount = 0;
    std::string _encoder;
};

class CloudSaveHeader final : public CloudSaveHeaderBase {
public:
    const std::optional<std::string>& Metadata() const { return _metadata; }

    static CloudSaveHeader Create(const ::Nakama::ApiStorageObject& object);

private:
    std::optional<std::string> _metadata;
};

template <Runtime::Record T>
class TypedCloudSaveHeader final : public CloudSaveHeaderBase {
public:
    const std::optional<T>& Metadata() const { return _metadata; }

    static TypedCloudSaveHeader Create(const ::Nakama::ApiStorageObject& object) {
        TypedCloudSaveHeader header;
        std::optional<std::string> metadata;
        header.ReadValue(object.value, metadata);
        if (metadata) {
            T value{};
            if (Runtime::PopulateFromJsonText(*metadata, Runtime::RecordRef(value))) {
                header._metadata = std::move(value);
            }
        }
        const std::optional<Runtime::DateTime> created = ParseTime(object.createTime);
        const std::optional<Runtime::DateTime> updated = ParseTime(object.updateTime);
        if (created) {
            header.SetCreateTime(*created);
        }
        if (updated && *updated > header.CreateTime()) {
            header.SetCreateTime(*updated);
        }
        return header;
    }

private:
    std::optional<T> _metadata;
};

}  // namespace Loomwork::Nakama::CloudSave
