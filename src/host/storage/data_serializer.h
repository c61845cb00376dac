#pragma once

// The encoding of data objects into streams: JSON text or one BSON document.
//
// Serializers work on data objects of any type. A type reaches them through its DataCodec, the
// table of the four conversions its record declaration provides (see data_codec.h); the typed
// Serialize/Deserialize below bind it.
//
// With `leaveOpen` false the serializer closes the stream when it is done, also on failure.

#include <memory>

#include "host/storage/data_codec.h"
#include "platform/engine/stream.h"

namespace Halden::Storage {

class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    // A new T filled from the stream, or nothing when the stream holds no object (JSON null).
    template <class T>
    std::shared_ptr<T> Deserialize(Engine::Stream& stream, bool leaveOpen = false) {
        auto data = std::make_shared<T>();
        if (!Read(stream, DataObjectRef{data.get(), &DataCodecOf<T>()}, leaveOpen)) {
            return nullptr;
        }
        return data;
    }

    template <class T>
    void Serialize(Engine::Stream& stream, const T& data, bool leaveOpen = false) {
        Write(stream, ConstDataObjectRef{&data, &DataCodecOf<T>()}, leaveOpen);
    }

protected:
    // Fills `target`; false when the stream holds no object.
    virtual bool Read(Engine::Stream& stream, DataObjectRef target, bool leaveOpen) = 0;
    virtual void Write(Engine::Stream& stream, ConstDataObjectRef source, bool leaveOpen) = 0;
};

}  // namespace Halden::Storage
