/*
 * Holds the scene settings from which the asset manager is set up.
 */
#pragma once

#include <string>

#include "engine_framework/common/EngineFrameworkComponent.h"
#include "framework/asset/PlayMode.h"

namespace EngineFramework {

/// Creates the asset module and installs its backends. An empty package or decryption name means none.
class AssetComponent final : public EngineFrameworkComponent {
public:
    Framework::Asset::PlayMode PlayMode() const { return mPlayMode; }
    // Only stores the mode. It is handed to the manager in OnInit, so a later change does not
    // reach it from here.
    void SetPlayMode(Framework::Asset::PlayMode playMode) { mPlayMode = playMode; }

private:
    void OnInit() override;

    Framework::Asset::PlayMode mPlayMode{};
    std::string mHostServerUrl;
    std::string mAssetHelperTypeName = "EngineFramework.BundleAssetHelper";
    std::string mPackageHelperTypeName = "EngineFramework.BundleAssetPackageHelper";
    std::string mDecryptionHelperTypeName;

    // Reflection sees only the members listed here, so a new setting must be added to the list as
    // well.
    BOOST_DESCRIBE_CLASS(AssetComponent, (), (), (),
                         (mPlayMode, mHostServerUrl, mAssetHelperTypeName, mPackageHelperTypeName,
                          mDecryptionHelperTypeName))
};

}  // namespace EngineFramework
