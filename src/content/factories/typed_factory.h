#pragma once

// Factories of many templates, each tagged with a key (an enumeration, a text id, a flag or a
// small value record compared field by field, with a std::hash): Create(key, parent) hands out a
// pooled product of the key, or a new copy of the key's template. One pool holds the returned
// products of every key, searched from the front, so the product of a key returned longest ago
// is reused first.
//
// The key index and the key set are built on first use from the template list, and built again
// after a new list; the first template of a key wins and each later one is reported once.
// TypedFactory owns its list, LibraryTypedFactory reads a TypedLibrary asset,
// MultyLibraryTypedFactory one of several libraries chosen by a set key (a new choice rebuilds both
// caches).

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory_base.h"
#include "content/factories/factory_key_text.h"
#include "host/framework/hash_set_ex.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

// A product tagged with its key; a product class may compute its key by overriding Type.
template <class TType, class TBehaviour = Engine::Behaviour>
class TypedFactoryProduct
    : public BaseFactoryProduct<TypedFactoryProduct<TType, TBehaviour>, TBehaviour> {
public:
    // The keyed base that typed factories subscribe to.
    using KeyedProduct = TypedFactoryProduct;
    using KeyType = TType;

    template <class Self = TypedFactoryProduct>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_type", &Self::_type)};
    }

    virtual TType Type() const { return _type; }

    void SetType(TType type) { _type = std::move(type); }

private:
    TType _type{};
};

template <class TFactory, class TProduct, class TType>
class BaseTypedFactory : public FactoryBase<TFactory, TProduct> {
    using KeyedProduct = typename TProduct::KeyedProduct;
    static_assert(std::is_same_v<typename KeyedProduct::KeyType, TType>);
    static_assert(std::is_base_of_v<KeyedProduct, TProduct>);

public:
    // The number of templates, duplicates included.
    int ProductCount() const { return static_cast<int>(TemplatesList().size()); }

    const std::vector<Engine::Ref<TProduct>>& Templates() const { return TemplatesList(); }

    // Every key with a template, each once.
    virtual const Loomwork::HashSetEx<TType>& Types() {
        if (!_types) {
            std::vector<TType> keys;
            for (const auto& each : TemplatesList()) {
                keys.push_back(each->Type());
            }
            _types.emplace(keys.begin(), keys.end());
        }
        return *_types;
    }

    // The first template of the key, or an unset handle.
    Engine::Ref<TProduct> GetTemplate(const TType& type) {
        if (!_templatesIndex) {
            BuildIndex();
        }
        const auto found = _templatesIndex->find(type);
        return found != _templatesIndex->end() ? found->second : Engine::Ref<TProduct>();
    }

    // Under `parent`, or under the factory when it is absent. A pooled product of the key is
    // reused even when the key has no template; otherwise a key without a template is reported
    // and gives an unset handle.
    virtual Engine::Ref<TProduct> Create(const TType& typeIndex,
                                         Engine::Transform* parent = nullptr) {
        Engine::Ref<TProduct> original = GetTemplate(typeIndex);
        Engine::Transform& under = this->ParentOrSelf(parent);
        Engine::Ref<TProduct> product;
        if (!this->DontUsePool()) {
            product = FactoryDetail::TakeFromPool(
                _pool, [&](const TProduct& pooled) { return pooled.Type() == typeIndex; }, under);
        }
        if (!product) {
            if (!original) {
                Runtime::Console::LogError(
                    "Factory " + std::string(Runtime::TypeOf<TFactory>()->FullName())
                    + " has no template with index " + FactoryKeyText(typeIndex));
                return {};
            }
            product = this->CreateProduct(original, under);
        }
        return this->HandOut(std::move(product), this, &BaseTypedFactory::OnReturnedToFactory);
    }

    // The template list becomes the candidates that are TProducts, in order (duplicated keys are
    // reported and kept).
    void UpdateFactoryProducts(std::span<IBaseFactoryProduct* const> products) override {
        std::vector<Engine::Ref<TProduct>>& templates = MutableTemplatesList();
        templates.clear();
        ForgetTemplateCaches();
        std::vector<TType> seen;
        for (IBaseFactoryProduct* candidate : products) {
            if (auto* product = dynamic_cast<TProduct*>(candidate)) {
                const TType key = product->Type();
                if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
                    Runtime::Console::LogError(
                        "Template " + product->SceneObject()->Name() + " type "
                        + FactoryKeyText(key) + " duplication for "
                        + std::string(Runtime::TypeOf<TProduct>()->FullName()) + " factory.");
                }
                seen.push_back(key);
                templates.push_back(Engine::Ref<TProduct>::From(product));
            }
        }
    }

    void ProcessFactoryProducts(const std::function<void(IBaseFactoryProduct*)>& action) override {
        for (const auto& each : TemplatesList()) {
            action(each.Get());
        }
    }

protected:
    virtual const std::vector<Engine::Ref<TProduct>>& TemplatesList() const = 0;
    virtual std::vector<Engine::Ref<TProduct>>& MutableTemplatesList() = 0;

    // Drops the caches built from the previous template list.
    void ForgetTemplateCaches() {
        _types.reset();
        _templatesIndex.reset();
    }

private:
    void BuildIndex() {
        const auto& templates = TemplatesList();
        _templatesIndex.emplace(templates.size());
        for (const auto& each : templates) {
            const TType key = each->Type();
            if (!_templatesIndex->emplace(key, each).second) {
                Runtime::Console::LogError(
                    "Factory '" + std::string(Runtime::TypeOf<TFactory>()->Name())
                    + "' already has item with type '" + FactoryKeyText(key) + "'");
            }
        }
    }

    void OnReturnedToFactory(KeyedProduct& returned) {
        this->TakeBack(static_cast<TProduct&>(returned), _pool);
    }

    std::vector<Engine::Ref<TProduct>> _pool;
    std::optional<Loomwork::HashSetEx<TType>> _types;
    std::optional<std::unordered_map<TType, Engine::Ref<TProduct>>> _templatesIndex;
};

// A typed factory with its own template list.
template <class TFactory, class TProduct, class TType>
class TypedFactory : public BaseTypedFactory<TFactory, TProduct, TType> {
public:
    void SetTemplates(std::vector<Engine::Ref<TProduct>> templates) {
        _templates = std::move(templates);
        this->ForgetTemplateCaches();
    }

    // The templates are authored with the factory (a level's factories hold their products).
    template <class Self = TypedFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_templates", &Self::_templates)};
    }

protected:
    const std::vector<Engine::Ref<TProduct>>& TemplatesList() const override { return _templates; }

    std::vector<Engine::Ref<TProduct>>& MutableTemplatesList() override { return _templates; }

private:
    std::vector<Engine::Ref<TProduct>> _templates;
};

// A settings asset of keyed templates that several factories can share.
template <class TProduct, class TType>
class TypedLibrary : public Engine::ScriptableObject {
public:
    std::vector<Engine::Ref<TProduct>>& Templates() { return _templates; }

    void SetTemplates(std::vector<Engine::Ref<TProduct>> templates) {
        _templates = std::move(templates);
    }

private:
    std::vector<Engine::Ref<TProduct>> _templates;
};

// A typed factory over the template list of a library asset.
template <class TFactory, class TProduct, class TType>
class LibraryTypedFactory : public BaseTypedFactory<TFactory, TProduct, TType> {
public:
    void SetLibrary(std::shared_ptr<TypedLibrary<TProduct, TType>> library) {
        _library = std::move(library);
        this->ForgetTemplateCaches();
    }

protected:
    const std::vector<Engine::Ref<TProduct>>& TemplatesList() const override {
        return _library->Templates();
    }

    std::vector<Engine::Ref<TProduct>>& MutableTemplatesList() override {
        return _library->Templates();
    }

private:
    std::shared_ptr<TypedLibrary<TProduct, TType>> _library;
};

// A typed factory over one of several libraries, chosen by a set key before the first lookup.
template <class TFactory, class TProduct, class TType, class TLibraryType>
class MultyLibraryTypedFactory : public BaseTypedFactory<TFactory, TProduct, TType> {
public:
    class LibrarySet {
    public:
        LibrarySet(TLibraryType key, std::shared_ptr<TypedLibrary<TProduct, TType>> library)
            : _key(std::move(key))
            , _library(std::move(library)) {}

        const TLibraryType& Key() const { return _key; }

        const std::shared_ptr<TypedLibrary<TProduct, TType>>& Library() const { return _library; }

    private:
        TLibraryType _key;
        std::shared_ptr<TypedLibrary<TProduct, TType>> _library;
    };

    void SetLibrarySets(std::vector<LibrarySet> sets) { _librarySet = std::move(sets); }

    // The library of the first set with the key, or of the first set when that one has none or
    // no set has the key; no sets, or a first set without a library, when it is needed, is an
    // out-of-range or null-reference error that changes nothing.
    void SelectLibrarySet(const TLibraryType& key) {
        const auto found = std::find_if(_librarySet.begin(), _librarySet.end(),
                                        [&](const LibrarySet& set) { return set.Key() == key; });
        std::shared_ptr<TypedLibrary<TProduct, TType>> library;
        if (found != _librarySet.end() && found->Library()) {
            library = found->Library();
        } else {
            if (_librarySet.empty()) {
                throw Runtime::ArgumentOutOfRangeException("index");
            }
            library = _librarySet.front().Library();
            if (!library) {
                throw Runtime::NullReferenceException();
            }
        }
        _templatesList = &library->Templates();
        this->ForgetTemplateCaches();
    }

protected:
    // Empty until a set is selected.
    const std::vector<Engine::Ref<TProduct>>& TemplatesList() const override {
        return _templatesList != nullptr ? *_templatesList : kNone;
    }

    std::vector<Engine::Ref<TProduct>>& MutableTemplatesList() override {
        if (_templatesList == nullptr) {
            throw Runtime::NullReferenceException();
        }
        return *_templatesList;
    }

private:
    static inline const std::vector<Engine::Ref<TProduct>> kNone;

    std::vector<LibrarySet> _librarySet;
    std::vector<Engine::Ref<TProduct>>* _templatesList = nullptr;
};
