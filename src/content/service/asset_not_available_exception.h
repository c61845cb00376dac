#pragma once

// Content that a load needs but that is not on the device, and the caller did not allow a
// download. The message names the key or keys.

#include <optional>
#include <string>

#include "platform/content/content_key.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Addressable {

class AssetNotAvailableException final : public Runtime::Exception {
public:
    AssetNotAvailableException(const std::optional<std::string>& message, const Content::Key& key)
        : Runtime::Exception(GetMessage(message, &key)) {}

    explicit AssetNotAvailableException(const std::string& message)
        : Runtime::Exception(GetMessage(message, nullptr)) {}

    explicit AssetNotAvailableException(const Content::Key& key)
        : Runtime::Exception(GetMessage(std::nullopt, &key)) {}

    RUNTIME_EXCEPTION_TYPE(AssetNotAvailableException,
                           "Loomwork.Addressable.AssetNotAvailableException")

private:
    // The message (or "Asset not available."), then "\nKey: " and the key, or a line break,
    // "Keys: " and the keys separated by ", ".
    static std::string GetMessage(const std::optional<std::string>& message,
                                  const Content::Key* key);
};

}  // namespace Loomwork::Addressable
