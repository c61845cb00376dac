#pragma once

// A reference from a settings document to another built-in asset, stored as the asset's name
// (null for no asset). The loader that reads the document resolves the name to the asset.

#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/data_value.h"

namespace Game {

template <class T>
class AssetReference {
public:
    AssetReference() = default;

    explicit AssetReference(std::string name) : _name(std::move(name)) {}

    // Empty for no asset.
    const std::string& Name() const { return _name; }

    // The asset once resolved; null before.
    const std::shared_ptr<T>& Asset() const { return _asset; }

    void Resolve(std::shared_ptr<T> asset) { _asset = std::move(asset); }

private:
    std::string _name;
    std::shared_ptr<T> _asset;
};

}  // namespace Game

template <class T>
struct Runtime::DataConverter<Game::AssetReference<T>> {
    static void Write(DataWriter& writer, const Game::AssetReference<T>& value) {
        if (value.Name().empty()) {
            writer.WriteNull();
        } else {
            writer.WriteString(value.Name());
        }
    }

    static void Read(DataReader& reader, Game::AssetReference<T>& value) {
        value = reader.IsNull() ? Game::AssetReference<T>()
                                : Game::AssetReference<T>(std::string(reader.ReadString()));
    }
};
