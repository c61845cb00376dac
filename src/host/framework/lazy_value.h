#pragma once

// A value made by its factory on first use. With re-creation allowed the factory is kept and
// Reinitialize makes the value anew each time; otherwise the factory is dropped after its one
// use. Without a factory the value is T's default and counts as not created.

#include <functional>
#include <utility>

namespace Loomwork {

template <class T>
class LazyValue {
public:
    LazyValue() = default;

    static LazyValue Create(std::function<T()> instanceFactory,
                            bool allowReinitialization = false) {
        LazyValue value;
        value._instanceFactory = std::move(instanceFactory);
        value._allowReinitialization = allowReinitialization;
        return value;
    }

    bool IsValueCreated() const { return _hasValue; }

    // Made first when there is none yet.
    T& Value() {
        InitializeIfRequired();
        return _value;
    }

    // Stores the value as created; the factory is left as it is.
    void SetValue(T value) {
        _value = std::move(value);
        _hasValue = true;
    }

    void InitializeIfRequired() {
        if (!_hasValue) {
            Reinitialize();
        }
    }

    // Makes the value with the factory, when there is one (else the current value stays).
    void Reinitialize() {
        if (!_instanceFactory) {
            return;
        }
        _value = _instanceFactory();
        _hasValue = true;
        if (!_allowReinitialization) {
            _instanceFactory = nullptr;
        }
    }

private:
    T _value{};
    std::function<T()> _instanceFactory;
    bool _hasValue = false;
    bool _allowReinitialization = false;
};

}  // namespace Loomwork
