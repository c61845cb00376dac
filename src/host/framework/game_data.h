#pragma once

namespace Loomwork {

// A data object kept by the GameDataManager.
class IGameData {
public:
    virtual ~IGameData() = default;

    virtual void OnAfterLoad() = 0;
    virtual void OnBeforeSave() = 0;
    virtual void OnApplicationClose() = 0;
};

}  // namespace Loomwork
