#pragma once

#include "host/storage/data_serializer.h"

namespace Halden::Storage {

// Data objects as one BSON document, date-times as UTC.
class BsonDataSerializer final : public IDataSerializer {
public:
    bool Populate(Engine::Stream& stream, Runtime::RecordRef target,
                  bool leaveOpen = false) override;
    void Serialize(Engine::Stream& stream, Runtime::ConstRecordRef data,
                   bool leaveOpen = false) override;
};

}  // namespace Halden::Storage
