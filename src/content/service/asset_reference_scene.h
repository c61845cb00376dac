#pragma once

// The framework's two kinds of asset reference: a scene (which an island's scene handle keeps,
// and which no asset and no path validates) and a settings asset of type T.

#include <string>

#include "platform/content/content_key.h"

namespace Loomwork::Addressable {

class AssetReferenceScene final : public Content::AssetReference {
public:
    explicit AssetReferenceScene(std::string guid, std::string sceneName = {})
        : AssetReference(std::move(guid), std::move(sceneName)) {}

    bool ValidateAsset(const Engine::Object* /*asset*/) const override { return false; }

    bool ValidateAsset(const std::string& /*path*/) const override { return false; }
};

template <class T>
class AssetReferenceSettingsAsset final : public Content::AssetReferenceT<T> {
public:
    explicit AssetReferenceSettingsAsset(std::string guid)
        : Content::AssetReferenceT<T>(std::move(guid)) {}

    // The loaded asset as a T; none before it is loaded or when it is of another type.
    Engine::Ref<T> Asset() const { return this->TypedAsset(); }
};

}  // namespace Loomwork::Addressable
