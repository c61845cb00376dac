#pragma once

// The encoding of data objects into streams: JSON text or one BSON document. Data objects are
// records (platform/runtime/data_record.h); the serializers see them through RecordRef, so they
// are not templates themselves.
//
// With `leaveOpen` false the serializer closes the stream when it is done, also on failure.

#include <memory>

#include "platform/engine/stream.h"
#include "platform/runtime/data_value.h"

namespace Halden::Storage {

class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    // A new T filled from the stream, or nothing when the stream holds no object (JSON null).
    template <Runtime::Record T>
    std::shared_ptr<T> Deserialize(Engine::Stream& stream, bool leaveOpen = false) {
        auto data = std::make_shared<T>();
        if (!Populate(stream, Runtime::RecordRef(*data), leaveOpen)) {
            return nullptr;
        }
        return data;
    }

    // Fills `target` from the stream; false, leaving it as it was, when the stream holds no
    // object.
    virtual bool Populate(Engine::Stream& stream, Runtime::RecordRef target,
                          bool leaveOpen = false) = 0;

    virtual void Serialize(Engine::Stream& stream, Runtime::ConstRecordRef data,
                           bool leaveOpen = false) = 0;
};

}  // namespace Halden::Storage
