#pragma once

// What one backend call came to, as features see it: a code, the failure's message, the name of
// the operation for logs and banners, and the failure itself. A plain value, copied freely.

#include <exception>
#include <functional>
#include <string>

#include "backend/results/nakama_result_code.h"

namespace Sunmeadow::Nakama {

struct NakamaOperationStatus {
    NakamaResultCode code = NakamaResultCode::Unknown;
    std::string message;
    std::string source;
    std::exception_ptr exception;

    NakamaOperationStatus() = default;

    // Unknown, with the failure's message.
    NakamaOperationStatus(std::exception_ptr failure, std::string source);

    NakamaOperationStatus(NakamaResultCode code, std::string message, std::string source);

    NakamaOperationStatus(NakamaResultCode code, std::string message, std::exception_ptr exception,
                          std::string source);

    bool IsSuccess() const { return code == NakamaResultCode::Success; }

    // The failure's own text when there is one, else "message : CodeName".
    std::string ToString() const;

    // "<color=red>source</color>: message\nexception" to the engine's error log, or to the
    // development-only log when `isHidden` says this status is harmless.
    void LogAsCloud(const std::function<bool(const NakamaOperationStatus&)>& isHidden = {}) const;

    static NakamaOperationStatus TestSuccess(std::string source);
    static NakamaOperationStatus TestError(std::string source);
};

}  // namespace Sunmeadow::Nakama
