#pragma once

#include <string>
#include <vector>

#include "support/Support.h"

namespace Tests {

/// Moves the calling thread, and so every program that it starts from then on, into a network of its own in which
/// only loopback is up; its end moves the thread back. Making one takes the right to administer the network, which
/// root has. Link `test_network`.
class NetworkNamespace {
public:
    NetworkNamespace();
    NetworkNamespace(const NetworkNamespace&) = delete;
    NetworkNamespace& operator=(const NetworkNamespace&) = delete;
    ~NetworkNamespace();

    /// In a fixture's SetUp: when no namespace could be made, skips the test with the reason, or fails it where
    /// CI=true, since there every test is to run.
    void SkipUnlessEntered() const;

    /// Runs `ip` with these words in the namespace, and fails the test when it fails.
    void Ip(const std::vector<std::string>& words) const;

    /// The way out: the near end `Uplink` of a pair of virtual interfaces, whose far end stays in this namespace, so
    /// that nothing sent out reaches another machine. Both ends up, the near one with 192.0.2.1/24 and a default route.
    static constexpr const char* Uplink = "uplink";
    static constexpr const char* UplinkEnd = "uplink-end";
    void AddUplink() const;

private:
    TempFolder mFolder;
    /// The thread's network before, or -1 when it could not be left.
    int mOutside = -1;
    std::string mRefusal;
};

}  // namespace Tests
