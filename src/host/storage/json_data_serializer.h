#pragma once

#include "host/storage/data_serializer.h"

namespace Halden::Storage {

// Data objects as compact JSON text in UTF-8 without a byte-order mark; a byte-order mark is
// accepted on reading. Text that is not valid UTF-8 fails, on writing as on reading.
class JsonDataSerializer final : public IDataSerializer {
public:
    bool Populate(Engine::Stream& stream, Runtime::RecordRef target,
                  bool leaveOpen = false) override;
    void Serialize(Engine::Stream& stream, Runtime::ConstRecordRef data,
                   bool leaveOpen = false) override;
};

}  // namespace Halden::Storage
