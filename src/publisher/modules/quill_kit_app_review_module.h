#pragma once

// The app review service's module over the publisher SDK's rate popup. The SDK's record of an
// earlier prompt is asked once and remembered; a request forgets it, so the next query asks
// again, and a review marked done is remembered as true without asking.

#include <optional>

#include "liveops/app_review/app_review_service.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::QuillKit {

class AppReviewServiceModule final : public IAppReviewServiceModule {
public:
    bool HasReviewRequests() const override;
    bool TryRequestReview() override;
    void SetReviewed() override;

private:
    mutable std::optional<bool> _hasReviewRequests;
};

RUNTIME_TYPE_NAME(AppReviewServiceModule, "Loomwork.QuillKit.AppReviewServiceModule")

}  // namespace Loomwork::QuillKit
