#pragma once

#include <string>

namespace GameLogic {

/// Where this client logs in, and as which device.
class App {
public:
    App() = delete;

    /// For the play logic; the launcher neither sets nor reads it.
    static inline bool isGameStart = false;

    /// The login server that the SDK named, or else the online one.
    static std::string ServerUrl();
    static std::string GetServerUrlWithDefault(const std::string& defaultUrl);
    /// While the debug switch is on, a stored `GMLoginData` may stand in for the device's own id.
    static std::string DeviceId();
};

}  // namespace GameLogic
