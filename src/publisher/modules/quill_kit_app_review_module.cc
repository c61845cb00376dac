/*
 * Answers review queries from an optional flag, where empty means the facade has to be asked.
 */
#include "publisher/modules/quill_kit_app_review_module.h"

#include "publisher/quill_kit.h"

namespace Loomwork::QuillKit {

using QuillKitInternal::QuillKit;

bool AppReviewServiceModule::HasReviewRequests() const {
    if (!_hasReviewRequests.has_value()) {
        // Filled from a const query, hence the mutable field.
        _hasReviewRequests = QuillKit::IsRateAppPopupShown();
    }
    return *_hasReviewRequests;
}

bool AppReviewServiceModule::TryRequestReview() {
    // The popup's own result is dropped, so the caller gets true whatever it was.
    static_cast<void>(QuillKit::showRateAppPopup());
    _hasReviewRequests.reset();
    return true;
}

void AppReviewServiceModule::SetReviewed() {
    static_cast<void>(QuillKit::showCustomRateAppPopup(0));
    _hasReviewRequests = true;
}

}  // namespace Loomwork::QuillKit
