/*
 * Converts between records and JSON text held wholly in memory, while WithStream runs each
 * conversion and applies `leaveOpen` to the stream.
 */
#include "host/storage/json_data_serializer.h"

#include <string>

#include "host/storage/with_stream.h"
#include "platform/runtime/json_codec.h"

namespace Halden::Storage {

bool JsonDataSerializer::Populate(Engine::Stream& stream, Runtime::RecordRef target,
                                  bool leaveOpen) {
    return WithStream(stream, leaveOpen, [&] {
        // The parser gets a view into these bytes, so the vector has to outlive the call.
        std::vector<std::uint8_t> bytes = Engine::ReadToEnd(stream);
        return Runtime::PopulateFromJsonText(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), target);
    });
}

void JsonDataSerializer::Serialize(Engine::Stream& stream, Runtime::ConstRecordRef data,
                                   bool leaveOpen) {
    WithStream(stream, leaveOpen, [&] { Engine::WriteText(stream, Runtime::ToJsonText(data)); });
}

}  // namespace Halden::Storage
