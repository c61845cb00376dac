#pragma once

// The cache shared by Singleton<T> and ScriptableSingleton<T>: one reference per type, read
// through the live test. While it fails (unset, or its object destroyed) Instance() asks `Find`
// again and keeps what it gives, which may be nothing. The destroy hook forgets the instance when
// it is this object; a derived OnDestroy calls it.

#include "platform/engine/ref.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Detail {

template <class T, class Base, Engine::Ref<T> (*Find)()>
class LiveSingleton : public Base {
public:
    static const Engine::Ref<T>& Instance() {
        if (!_instance) {
            [[maybe_unused]] static const bool registered =
                Runtime::ProcessResets::Register(Runtime::ResetLayer::Host, [] { _instance = {}; });
            _instance = Find();
        }
        return _instance;
    }

protected:
    LiveSingleton() = default;

    void OnDestroy() override {
        if (_instance.Get() == this) {
            _instance = {};
        }
    }

private:
    static inline Engine::Ref<T> _instance;
};

}  // namespace Loomwork::Detail
