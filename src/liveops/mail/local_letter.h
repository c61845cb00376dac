#pragma once

// The letter the local provider makes of its model when no factory is given: the model's
// content with its attachment kept as raw JSON.

#include "liveops/mail/letter.h"
#include "liveops/mail/letter_model.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Mail {

class LocalLetter : public Letter<> {
public:
    explicit LocalLetter(const LetterModel& model);

    const Runtime::RawValue& Attachment() const { return _attachment; }

private:
    Runtime::RawValue _attachment;
};

RUNTIME_TYPE_NAME(LocalLetter, "Loomwork.Mail.LocalLetter")

// The letter content of a model.
LetterContent ContentOf(const LetterModel& model);

}  // namespace Loomwork::Mail
