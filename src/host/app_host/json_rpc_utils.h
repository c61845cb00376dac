#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/runtime/json_codec.h"

namespace Halden::InteropServices {

// The data of a JSON callback.
template <class T>
using JsonRpcAction = std::function<void(int code, std::shared_ptr<T> data)>;

class JsonRpcUtils {
public:
    JsonRpcUtils() = delete;

    // A new T filled from the members of a JSON object by name; null for empty text or the JSON
    // literal null. Text that is no such object fails with an invalid-data error.
    template <class T>
    static std::shared_ptr<T> DeserializeJsonObject(std::string_view json) {
        if (json.empty()) {
            return nullptr;
        }
        auto data = std::make_shared<T>();
        if (!Runtime::PopulateFromJsonText(json, *data)) {
            return nullptr;
        }
        return data;
    }
};

}  // namespace Halden::InteropServices
