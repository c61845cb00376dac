#pragma once

// The publisher SDK's own assets: the "QuillKitAssets" resource naming the templates of its
// overlay UI (only the interstitial countdown's serves a feature the game uses), the promo
// host of cross-promotion and the store page it opens.

#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace QuillKitInternal {

class QuillKitAssets final : public Engine::ScriptableObject {
public:
    static constexpr const char* kResourceName = "QuillKitAssets";

    // The resource, loaded on first use and kept; none when it is missing.
    static Engine::Ref<QuillKitAssets> Instance();

    // The prefab name of the countdown popup's template.
    const std::string& InterstitialCirclePopup() const { return _interstitialCirclePopup; }

    // The publisher's promo host of cross-promotion; empty: none.
    const std::string& PromoHost() const { return _promoHost; }

    // The store page address that a promoted app's store id is appended to.
    const std::string& StorePageAddress() const { return _storePageAddress; }

    template <class Self = QuillKitAssets>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_interstitialCirclePopup", &Self::_interstitialCirclePopup),
            Runtime::Field("_promoHost", &Self::_promoHost),
            Runtime::Field("_storePageAddress", &Self::_storePageAddress)};
    }

private:
    std::string _interstitialCirclePopup;
    std::string _promoHost;
    std::string _storePageAddress;
};

RUNTIME_TYPE_NAME(QuillKitAssets, "QuillKit.QuillKitAssets")

}  // namespace QuillKitInternal
