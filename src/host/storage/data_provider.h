#pragma once

// The contract of every data provider: the object that loads, creates, saves, deletes and forgets
// one data object.
//
// `IDataProvider<>` is the untyped contract the storage service works with; `IDataProvider<T>`
// adds read access to the held object and `IDataProviderMutable<T>` write access. `T` is a class
// with a parameterless constructor; "create" means a new `T` made by it. The held object is shared:
// `Clear` makes the provider forget it, while others may still hold it.

#include <memory>

namespace Halden::Storage {

template <class T = void>
class IDataProvider;

template <>
class IDataProvider<void> {
public:
    virtual ~IDataProvider() = default;

    // A data object is held.
    virtual bool HasData() const = 0;

    // When a data object is held: tells it that it is about to be saved, then stores it.
    // Without a data object nothing happens.
    virtual void Save() = 0;

    // Removes the stored data; the held object stays.
    virtual void Delete() = 0;

    // Loads the stored data when there is any; when that load fails, reports the failure in the
    // engine log and creates a new object; when nothing is stored, creates a new object.
    // Afterwards HasData() is true.
    virtual void LoadOrCreate() = 0;

    // Forgets the held object; the stored data stays.
    virtual void Clear() = 0;
};

template <class T>
class IDataProvider : public IDataProvider<> {
public:
    virtual std::shared_ptr<T> Data() const = 0;
};

template <class T>
class IDataProviderMutable : public IDataProvider<T> {
public:
    virtual void SetData(std::shared_ptr<T> data) = 0;
};

}  // namespace Halden::Storage
