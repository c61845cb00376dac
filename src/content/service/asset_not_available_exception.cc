/*
 * Builds the exception's text; the constructors call it while initialising their base class, so it
 * may use no member of the object.
 */
#include "content/service/asset_not_available_exception.h"

namespace Loomwork::Addressable {

std::string AssetNotAvailableException::GetMessage(const std::optional<std::string>& message,
                                                   const Content::Key* key) {
    std::string text = message.value_or("Asset not available.");
    if (key != nullptr) {
        // A key that wraps a sequence which is none takes the singular label below.
        if (const Content::KeySequence* keys = key->AsSequence(); keys != nullptr && *keys) {
            return text + "\nKeys: " + key->ToString();
        }
        return text + "\nKey: " + key->ToString();
    }
    return text + "\nKey: ";
}

}  // namespace Loomwork::Addressable
