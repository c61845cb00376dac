/*
 * Moves data objects between streams and BSON as whole byte buffers, with WithStream applying
 * leaveOpen in both directions.
 */
#include "host/storage/bson_data_serializer.h"

#include "host/storage/with_stream.h"
#include "platform/runtime/bson_codec.h"

namespace Halden::Storage {

bool BsonDataSerializer::Populate(Engine::Stream& stream, Runtime::RecordRef target,
                                  bool leaveOpen) {
    return WithStream(stream, leaveOpen, [&] {
        Runtime::PopulateFromBson(Engine::ReadToEnd(stream), target);
        // BSON has no counterpart here to the JSON null case, so Populate never returns false.
        return true;
    });
}

void BsonDataSerializer::Serialize(Engine::Stream& stream, Runtime::ConstRecordRef data,
                                   bool leaveOpen) {
    WithStream(stream, leaveOpen, [&] { stream.Write(Runtime::ToBson(data)); });
}

}  // namespace Halden::Storage
