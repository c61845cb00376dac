#pragma once

// Keys of downloadable content. A key is an address or a label (a string), a reference to one
// asset, or a list of keys passed as one key. Strings compare by their characters; references
// and lists by identity, as the content system compares key objects.
//
//     Content::Key address("Islands/Level2");
//     Content::KeySequence keys = Content::MakeKeySequence({"Level2", "Level3"});
//     Content::Key both(keys);                      // the list as one key

#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/content/async_operation_handle.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/runtime/exception.h"

namespace Content {

// A serialised reference to one downloadable asset: its id in the catalogue, the name of the
// sub-object it points at (a scene's name), and, once loaded through the reference
// (Addressables::LoadAssetAsync(reference)), the load's handle and the asset.
class AssetReference {
public:
    explicit AssetReference(std::string assetGuid, std::string subObjectName = {})
        : _assetGuid(std::move(assetGuid))
        , _subObjectName(std::move(subObjectName)) {}

    virtual ~AssetReference() = default;

    const std::string& AssetGuid() const { return _assetGuid; }

    const std::string& SubObjectName() const { return _subObjectName; }

    const Engine::Ref<Engine::Object>& Asset() const { return _asset; }

    void SetAsset(Engine::Ref<Engine::Object> asset) { _asset = std::move(asset); }

    // The load through this reference, running or done; not valid before one or once released.
    const AsyncOperationHandle& OperationHandle() const { return _operation; }

    void SetOperationHandle(AsyncOperationHandle handle) { _operation = std::move(handle); }

    // Whether an asset, or the asset at a path, may be assigned to the reference.
    virtual bool ValidateAsset(const Engine::Object* /*asset*/) const { return true; }

    virtual bool ValidateAsset(const std::string& /*path*/) const { return true; }

    std::string ToString() const { return "[" + _assetGuid + "]"; }

private:
    std::string _assetGuid;
    std::string _subObjectName;
    Engine::Ref<Engine::Object> _asset;
    AsyncOperationHandle _operation;
};

// A reference to an asset that must be a T.
template <class T>
class AssetReferenceT : public AssetReference {
public:
    using AssetReference::AssetReference;

    Engine::Ref<T> TypedAsset() const { return Asset().template As<T>(); }
};

// A key that no catalogue and no registered content answers to.
class InvalidKeyException final : public Runtime::Exception {
public:
    using Runtime::Exception::Exception;
    RUNTIME_EXCEPTION_TYPE(InvalidKeyException, "Content.InvalidKeyException")
};

class Key;

// A list of keys; shared, so that one list object is one key.
using KeySequence = std::shared_ptr<const std::vector<Key>>;

class Key {
public:
    // No key.
    Key() = default;

    // Not from a bare `const char*`: a literal then prefers a string parameter over a key.
    Key(std::string address) : _value(std::move(address)) {}  // NOLINT(google-explicit-constructor)

    Key(std::shared_ptr<AssetReference> reference)  // NOLINT(google-explicit-constructor)
        : _value(std::move(reference)) {}

    Key(KeySequence keys) : _value(std::move(keys)) {}  // NOLINT(google-explicit-constructor)

    // Whether this is no key (also a null reference or list).
    bool IsEmpty() const;

    const std::string* AsString() const { return std::get_if<std::string>(&_value); }

    const std::shared_ptr<AssetReference>* AsReference() const {
        return std::get_if<std::shared_ptr<AssetReference>>(&_value);
    }

    const KeySequence* AsSequence() const { return std::get_if<KeySequence>(&_value); }

    // The string itself, a reference's text, a list's keys separated by ", ".
    std::string ToString() const;

    std::size_t Hash() const;

    friend bool operator==(const Key&, const Key&) = default;

private:
    std::variant<std::monostate, std::string, std::shared_ptr<AssetReference>, KeySequence> _value;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const { return key.Hash(); }
};

KeySequence MakeKeySequence(std::vector<Key> keys);
KeySequence MakeKeySequence(const std::vector<std::string>& keys);

}  // namespace Content
