/*
 * Sends named requests to the native SDK and brings each answer back to the main thread. Both
 * entry points post the same native call with a LiveServerCallback, which strips the answer down
 * to a string and passes on only the first. RequestPayerPrediction wraps its typed callback in a
 * string one that parses the JSON, so its caller gets either a parsed prediction or one with an
 * error text.
 */
#include "publisher/live_request_manager.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/android_java.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "publisher/qk_thread_service.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_bridge.h"

namespace QuillKitInternal {

namespace {

// What the native side calls with its answer; only the first answer is passed on.
class LiveServerCallback final : public Engine::AndroidJavaProxy {
public:
    explicit LiveServerCallback(std::function<void(const std::string&)> onResult)
        : AndroidJavaProxy(LiveRequestManager::kCallbackInterface)
        , _onResult(std::move(onResult)) {}

    Engine::JavaValue Invoke(const std::string& methodName,
                             const std::vector<Engine::JavaValue>& args) override {
        // The proxy may be called for other methods as well; those are left to the base class.
        if (methodName != "invoke") {
            return AndroidJavaProxy::Invoke(methodName, args);
        }
        // Stays empty when there is no argument or it is not a string, so such an answer still
        // reaches the callback.
        std::string json;
        if (!args.empty()) {
            if (const auto* text = std::get_if<std::string>(&args[0])) {
                json = *text;
            }
        }
        // The exchange happens while the lambda is being built, in the call itself and not later
        // on the main thread. The first answer takes the callback away, so a second one carries an
        // empty function and only logs.
        QKThreadService::RunOnMainThread(
            [onResult = std::exchange(_onResult, nullptr), json = std::move(json)] {
                if (!onResult) {
                    Runtime::Console::LogWarning(
                        "[RequestLiveServer] A second answer to one request is dropped.");
                    return;
                }
                onResult(json);
            });
        return {};
    }

private:
    std::function<void(const std::string&)> _onResult;
};

bool LiveRequestsDisabled() {
    // Only the value 1 switches requests off; any other leaves them on.
    return QuillKit::remoteConfig().runtime.disable_live_request == 1;
}

// Leaves result false and data empty, so a failure differs from an answer by its error text.
LiveRequestPayerPrediction Failure(std::string error) {
    LiveRequestPayerPrediction prediction;
    prediction.error = std::move(error);
    return prediction;
}

}  // namespace

void LiveRequestManager::RequestLiveServer(
    const std::string& requestName, const std::string& requestData,
    std::function<void(const std::string&)> onRequestResult) {
    // Tested before the arguments, so while requests are off a missing callback or an empty name
    // is not reported.
    if (LiveRequestsDisabled()) {
        if (onRequestResult) {
            onRequestResult("");
        }
        return;
    }
    if (requestName.empty()) {
        QuillKit::TrackInternalException("[RequestLiveServer] RequestName param is null or empty");
        return;
    }
    if (!onRequestResult) {
        QuillKit::TrackInternalException("[RequestLiveServer] onRequestResult action is null");
        return;
    }
    QKBridgeManager::Post("requestLiveServer",
                          {requestName, requestData,
                           std::make_shared<LiveServerCallback>(std::move(onRequestResult))});
}

void LiveRequestManager::RequestPayerPrediction(
    std::function<void(const LiveRequestPayerPrediction&)> onRequestResult) {
    // The callback is checked first here, unlike in RequestLiveServer, because the disabled case
    // below has to call it.
    if (!onRequestResult) {
        QuillKit::TrackInternalException("[RequestLiveServer] onRequestResult action is null",
                                         "RequestPayerPrediction");
        return;
    }
    if (LiveRequestsDisabled()) {
        onRequestResult(Failure("QuillKit: Live request is disabled."));
        return;
    }
    // The request data is passed as an empty value, not as an empty string, since this request has
    // none.
    QKBridgeManager::Post(
        "requestLiveServer",
        {std::string("payer_prediction"), std::monostate(),
         std::make_shared<LiveServerCallback>(
             [onRequestResult = std::move(onRequestResult)](const std::string& json) {
                 // Also covers an answer without a string argument, which the callback turns into
                 // empty text.
                 if (json.empty()) {
                     onRequestResult(Failure("QuillKit internal error."));
                     return;
                 }
                 LiveRequestPayerPrediction prediction;
                 try {
                     Runtime::PopulateFromJsonText(json, prediction);
                 } catch (...) {
                     QuillKit::TrackInternalException(
                         "[RequestPayerPrediction] requestResult exception: "
                         + Runtime::ExceptionMessage(std::current_exception()));
                     // The prediction may be partly filled when parsing throws, so it is discarded
                     // and a fresh failure is passed on. The details go only to the exception
                     // report.
                     onRequestResult(Failure("QuillKit internal error."));
                     return;
                 }
                 // Kept outside the try block: an exception thrown by the caller's own code is not
                 // mistaken for a parse error, which would call it a second time.
                 onRequestResult(prediction);
             })});
}

}  // namespace QuillKitInternal
