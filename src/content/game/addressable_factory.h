#pragma once

// A pooled factory whose templates are downloadable content, fetched the first time a key is
// asked for: the key's text form and the factory's postfix give the content key, whose content
// is downloaded (under the factory's repeat policy) and loaded as a scene object; its TProduct
// is the key's template for the factory's life. Creation hands the product to a callback, at
// once (a pooled product, a cached template) or once the template has arrived. Every waiting
// caller is answered: with nothing when no template arrives, so none waits for ever.
//
//     class AddressableEnemyFactory final
//         : public AddressableFactory<AddressableEnemyFactory, AIEnemy, AIEnemyType> {};

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/factories/factory_base.h"
#include "content/factories/factory_key_text.h"
#include "content/factories/typed_factory.h"
#include "content/game/addressable_helper.h"
#include "content/service/addressable_service.h"
#include "content/service/addressable_utils.h"
#include "content/service/repeat_policy.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/task_extensions.h"
#include "platform/content/addressables.h"
#include "platform/runtime/console.h"
#include "platform/runtime/type_info.h"

template <class TFactory, class TProduct, class TType>
class AddressableFactory : public FactoryBase<TFactory, TProduct> {
    static_assert(std::is_base_of_v<TypedFactoryProduct<TType>, TProduct>);

public:
    using Result = std::function<void(Engine::Ref<TProduct>)>;

    // Appended to a key's text form to give its content key.
    void SetTypePostfix(std::string postfix) { _typePostfix = std::move(postfix); }

    // The tag of a template's download; none: the content key.
    void SetAddressableTag(std::string tag) { _addressableTag = std::move(tag); }

    // Seconds between download attempts, without an attempt limit; 0 or less: the game's
    // endless policy. Fixed at the first download.
    void SetRepeatLoadingTimeout(float seconds) { _repeatLoadingTimeout = seconds; }

    // Whether a request first asks the content service whether the content key exists.
    void SetCheckAssetExistance(bool check) { _checkAssetExistance = check; }

    // A pooled product of the key, else a copy of its template (fetched first when needed), under
    // `parent` (or the factory). Without a template: an error logged and `result` given nothing.
    void Create(const TType& typeIndex, Engine::Transform* parent, Result result) {
        Engine::Transform& under = this->ParentOrSelf(parent);
        if (!this->DontUsePool()) {
            auto pooled = FactoryDetail::TakeFromPool(
                _pool, [&typeIndex](const TProduct& each) { return each.Type() == typeIndex; },
                under);
            if (pooled) {
                Finish(std::move(pooled), result);
                return;
            }
        }
        Engine::Ref<TFactory> self = Engine::Ref<TFactory>::From(static_cast<TFactory*>(this));
        Engine::Ref<Engine::SceneObject> target = under.SceneObject();
        LoadAsset(typeIndex, [self, typeIndex, target, result](Engine::Ref<TProduct> original) {
            if (!self) {
                if (result) {
                    result({});
                }
                return;
            }
            if (!original) {
                Runtime::Console::LogError(
                    "Factory " + std::string(Runtime::TypeOf<TFactory>()->FullName())
                    + " has no template with index " + FactoryKeyText(typeIndex));
                if (result) {
                    result({});
                }
                return;
            }
            Engine::Transform& parentNow = target ? target->Transform() : self->Transform();
            self->Finish(self->CreateProduct(original, parentNow), result);
        });
    }

    // The key's template, without creating a product: at once when cached, else once loaded.
    void LoadAsset(const TType& typeIndex, Result result) {
        if (_checkAssetExistance
            && !Loomwork::Addressable::AddressableService::Required()->IsAssetExists(
                GetKey(typeIndex))) {
            Answer(result, {});
            return;
        }
        if (auto cached = _templates.find(typeIndex); cached != _templates.end()) {
            Answer(result, cached->second);
            return;
        }
        if (auto pending = _pendingLoad.find(typeIndex); pending != _pendingLoad.end()) {
            if (result) {
                pending->second->callbacks.push_back(std::move(result));
            }
            return;
        }
        auto operation = std::make_shared<LoadOperation>();
        operation->type = typeIndex;
        if (result) {
            operation->callbacks.push_back(std::move(result));
        }
        _pendingLoad[typeIndex] = operation;
        static_cast<void>(Halden::Threading::TaskExtensions::ApplyEngineExceptionLogger(
            LoadTemplateAsync(operation)));
    }

    // Back to the pool (or destroyed when the factory does not pool); also what the product's
    // own Destroy runs.
    void Return(TProduct& product) { this->TakeBack(product, _pool); }

    void UpdateFactoryProducts(std::span<IBaseFactoryProduct* const>) override {}

    void ProcessFactoryProducts(const std::function<void(IBaseFactoryProduct*)>&) override {}

protected:
    // Gives back every template handle; loads under way answer their callers with nothing.
    void OnDestroy() override {
        for (const auto& handle : std::exchange(_handles, {})) {
            Content::Addressables::Release(handle);
        }
        for (auto& [type, operation] : std::exchange(_pendingLoad, {})) {
            operation->Complete({});
        }
        FactoryBase<TFactory, TProduct>::OnDestroy();
    }

private:
    struct LoadOperation {
        TType type;
        std::vector<Result> callbacks;

        // Each waiting caller once, in the order they asked.
        void Complete(const Engine::Ref<TProduct>& product) {
            for (const Result& callback : std::exchange(callbacks, {})) {
                callback(product);
            }
        }
    };

    static void Answer(const Result& result, const Engine::Ref<TProduct>& product) {
        if (result) {
            result(product);
        }
    }

    void Finish(Engine::Ref<TProduct> product, const Result& result) {
        this->HandOut(product, this, &AddressableFactory::OnReturnedToFactory);
        Answer(result, product);
    }

    std::string GetKey(const TType& typeIndex) const {
        return FactoryKeyText(typeIndex) + _typePostfix;
    }

    const std::shared_ptr<Loomwork::Addressable::IOperationPolicy>& GetPolicy() {
        if (_policy == nullptr) {
            _policy = _repeatLoadingTimeout > 0
                          ? std::make_shared<Loomwork::Addressable::Policies::RepeatPolicy>(
                              -1, _repeatLoadingTimeout, true)
                          : AddressableHelper::DefaultInfinityPolicy();
        }
        return _policy;
    }

    // Ends the operation's load: out of the pending loads (unless the factory dropped it), its
    // callers answered.
    void EndLoad(const std::shared_ptr<LoadOperation>& operation,
                 const Engine::Ref<TProduct>& product) {
        auto pending = _pendingLoad.find(operation->type);
        if (pending != _pendingLoad.end() && pending->second == operation) {
            _pendingLoad.erase(pending);
        }
        operation->Complete(product);
    }

    Runtime::Task<> LoadTemplateAsync(std::shared_ptr<LoadOperation> operation) {
        Engine::Ref<TFactory> self = Engine::Ref<TFactory>::From(static_cast<TFactory*>(this));
        const std::string key = GetKey(operation->type);
        try {
            Runtime::Task<bool> download = AddressableHelper::TryDownloadInBackgroundAsync(
                key, _addressableTag, nullptr, GetPolicy(),
                Halden::Threading::EngineCancellationTokenSource::GlobalToken());
            const bool downloaded = co_await download;
            if (!self) {
                operation->Complete({});
                co_return;
            }
            if (!downloaded) {
                Runtime::Console::LogWarning("Faield to download asset " + key);
                EndLoad(operation, {});
                co_return;
            }
            Content::AsyncOperationHandle handle = Content::Addressables::LoadAssetAsync(key);
            Runtime::Task<> loading = handle.Task();
            co_await loading;
            if (!self || handle.Status() != Content::AsyncOperationStatus::Succeeded) {
                Loomwork::Addressable::AddressableUtils::ReleaseOperationHandle(handle, false);
                if (self) {
                    EndLoad(operation, {});
                } else {
                    operation->Complete({});
                }
                co_return;
            }
            _handles.push_back(handle);
            auto loaded = handle.Result().template As<Engine::SceneObject>();
            Engine::Ref<TProduct> original =
                loaded ? loaded->template GetComponent<TProduct>() : Engine::Ref<TProduct>();
            if (original) {
                _templates[operation->type] = original;
            }
            EndLoad(operation, original);
        } catch (...) {
            if (self) {
                EndLoad(operation, {});
            } else {
                operation->Complete({});
            }
            throw;
        }
    }

    void OnReturnedToFactory(TypedFactoryProduct<TType>& returned) {
        Return(static_cast<TProduct&>(returned));
    }

    std::string _typePostfix;
    std::string _addressableTag;
    float _repeatLoadingTimeout = 5;
    bool _checkAssetExistance = false;
    std::vector<Engine::Ref<TProduct>> _pool;
    std::unordered_map<TType, Engine::Ref<TProduct>> _templates;
    std::vector<Content::AsyncOperationHandle> _handles;
    std::unordered_map<TType, std::shared_ptr<LoadOperation>> _pendingLoad;
    std::shared_ptr<Loomwork::Addressable::IOperationPolicy> _policy;
};
