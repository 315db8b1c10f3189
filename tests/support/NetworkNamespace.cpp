/*
 * Gives a test a network of its own by switching the calling thread's namespace, and later
 * switches it back. An empty `mRefusal` means that the constructor got in, which the destructor
 * and `SkipUnlessEntered` rely on. Creation, `Ip` and destruction belong on the same thread.
 */
#include "support/NetworkNamespace.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include "base/Format.h"
#include "support/Process.h"

namespace Tests {

NetworkNamespace::NetworkNamespace() : mOutside(open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC)) {
    if (mOutside < 0 || unshare(CLONE_NEWNET) != 0) {
        mRefusal = Base::Format("No network namespace can be made here ({0}); it takes root.", std::strerror(errno));
        return;
    }
    Ip({"link", "set", "lo", "up"});
}

NetworkNamespace::~NetworkNamespace() {
    if (mOutside < 0) return;
    // A thread left in the wrong network would distort whatever runs on it next, so the process
    // ends here.
    if (mRefusal.empty() && setns(mOutside, CLONE_NEWNET) != 0) std::abort();
    close(mOutside);
}

void NetworkNamespace::SkipUnlessEntered() const {
    if (mRefusal.empty()) return;
    const char* ci = std::getenv("CI");
    if (ci && std::string_view(ci) == "true") FAIL() << mRefusal;
    GTEST_SKIP() << mRefusal;
}

void NetworkNamespace::Ip(const std::vector<std::string>& words) const {
    std::vector<std::string> command{"ip"};
    command.insert(command.end(), words.begin(), words.end());
    Process ip(command, mFolder / "ip.log");
    std::string line;
    for (const auto& word : command) line += word + " ";
    EXPECT_EQ(ip.Wait(), 0) << line << ip.Output();
}

void NetworkNamespace::AddUplink() const {
    Ip({"link", "add", Uplink, "type", "veth", "peer", "name", UplinkEnd});
    Ip({"address", "add", "192.0.2.1/24", "dev", Uplink});
    Ip({"link", "set", UplinkEnd, "up"});
    Ip({"link", "set", Uplink, "up"});
    // Comes last, because the kernel refuses a route over an interface that is down.
    Ip({"route", "add", "default", "dev", Uplink});
}

}  // namespace Tests
