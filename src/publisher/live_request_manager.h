#pragma once

// Named requests to the publisher's live server through the native SDK. Each callback comes
// exactly once: at once when live requests are switched off remotely, else on the main thread
// when the native side answers (a second answer is logged and dropped).

#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace QuillKitInternal {

struct LiveRequestPayerPrediction {
    struct Data {
        // Declared, so that the optional that holds it finds it constructible within this record.
        Data() {}

        float probability = 0;

        template <class Self = Data>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("probability", &Self::probability)};
        }
    };

    bool result = false;
    std::optional<Data> data;
    std::optional<std::string> error;

    template <class Self = LiveRequestPayerPrediction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("result", &Self::result), Field("data", &Self::data),
                          Field("error", &Self::error)};
    }
};

RUNTIME_TYPE_NAME(LiveRequestPayerPrediction::Data,
                  "QuillKitInternal.LiveRequestPayerPrediction.Data");
RUNTIME_TYPE_NAME(LiveRequestPayerPrediction, "QuillKitInternal.LiveRequestPayerPrediction");

class LiveRequestManager {
public:
    static constexpr const char* kCallbackInterface =
        "quillbay.bridge.engine.QuillKitBridgeRequestLiveServerCallback";

    static void RequestLiveServer(const std::string& requestName, const std::string& requestData,
                                  std::function<void(const std::string&)> onRequestResult);
    static void
    RequestPayerPrediction(std::function<void(const LiveRequestPayerPrediction&)> onRequestResult);
};

}  // namespace QuillKitInternal
