#pragma once

#include <limits>
#include <string>
#include <utility>

namespace EngineFramework {

/// Describes a pool of the instances of one template.
class PoolInfo {
public:
    PoolInfo(std::string name, std::string packageName, std::string assetName, int capacity, bool preLoad,
             int timeSlice = std::numeric_limits<int>::max())
        : mName(std::move(name)),
          mPackageName(std::move(packageName)),
          mAssetName(std::move(assetName)),
          mCapacity(capacity),
          mPreLoad(preLoad),
          mTimeSlice(timeSlice) {}

    const std::string& Name() const { return mName; }
    /// Empty: the asset module is asked for it.
    const std::string& PackageName() const { return mPackageName; }
    const std::string& AssetName() const { return mAssetName; }
    int Capacity() const { return mCapacity; }
    /// Whether the whole capacity is made in the background.
    bool PreLoad() const { return mPreLoad; }
    /// The milliseconds of each frame that the preload may take.
    int TimeSlice() const { return mTimeSlice; }

private:
    std::string mName;
    std::string mPackageName;
    std::string mAssetName;
    int mCapacity;
    bool mPreLoad;
    int mTimeSlice;
};

}  // namespace EngineFramework
