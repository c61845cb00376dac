#pragma once

// The payer prediction service's predictor over the publisher SDK's live payer-prediction
// request. A success is served again for 5 s of real time; callers arriving while a request is
// in flight wait for it, so one SDK request serves them all. A request the SDK never answers
// ends after 30 s of real time as "No response" (a late answer then only updates the kept
// result), so one lost answer cannot block predictions for the rest of the run.

#include <functional>
#include <memory>

#include "liveops/predictions/payer_prediction_service.h"
#include "platform/runtime/type_info.h"

namespace QuillKitInternal {
struct LiveRequestPayerPrediction;
}

namespace Loomwork::QuillKit {

class QuillKitPayerPredictor final : public PayerPrediction::IPayerPredictor {
public:
    using Result = PayerPrediction::PayerPredictionResult;
    using Callback = std::function<void(const Result&)>;

    static constexpr float kResultLifetimeSeconds = 5.0f;
    static constexpr float kResponseTimeoutSeconds = 30.0f;

    QuillKitPayerPredictor();
    ~QuillKitPayerPredictor() override;

    // Polls once a frame until the result is there; cancelling does not stop the SDK request.
    Runtime::Task<Result> PredictAsync(Runtime::CancellationToken token) override;

    // The callback form behind PredictAsync; `callback` may be empty.
    void RequestPayerPrediction(Callback callback);

    struct State;

private:
    std::shared_ptr<State> _state;
};

RUNTIME_TYPE_NAME(QuillKitPayerPredictor, "Loomwork.QuillKit.QuillKitPayerPredictor")

}  // namespace Loomwork::QuillKit
