#include "base/Cpus.h"

#include <map>
#include <thread>

#include <sched.h>

#include "base/Format.h"
#include "support/Support.h"

namespace Tests {
namespace {

TEST(CpusTest, ANarrowedAffinityNarrowsTheCount) {
    const int whole = Base::UsableCpuCount();
    cpu_set_t mask;
    ASSERT_EQ(sched_getaffinity(0, sizeof mask, &mask), 0);
    for (const int wanted : {1, 2}) {
        if (CPU_COUNT(&mask) < wanted) continue;
        // On a thread of its own, since an affinity belongs to the thread that sets it.
        std::thread([&] {
            cpu_set_t narrowed;
            CPU_ZERO(&narrowed);
            for (int cpu = 0, taken = 0; taken < wanted; ++cpu) {
                if (!CPU_ISSET(cpu, &mask)) continue;
                CPU_SET(cpu, &narrowed);
                ++taken;
            }
            ASSERT_EQ(sched_setaffinity(0, sizeof narrowed, &narrowed), 0);
            // A quota that grants less than the whole mask would grant less than this too.
            EXPECT_EQ(Base::UsableCpuCount(), std::min(wanted, whole));
        }).join();
    }
}

struct QuotaCase {
    const char* name;
    const char* cgroups;
    const char* mount;  // Over the fixture's folder, as {0}.
    std::map<std::string, std::string> files;
    std::optional<int> cpus;
};

TEST(CpusTest, TheTightestQuotaOfAGroupAndItsParentsCounts) {
    const std::vector<QuotaCase> cases{
        {"A parent's quota holds for its children",
         "0::/app/session\n",
         "30 25 0:26 / {0}/unified rw,nosuid - cgroup2 cgroup2 rw",
         {{"unified/app/cpu.max", "150000 100000\n"}, {"unified/app/session/cpu.max", "max 100000\n"}},
         2},
        {"The older hierarchy, and a share of one CPU",
         "4:cpu,cpuacct:/job\n3:cpuset:/\n",
         "31 25 0:27 / {0}/cpu,cpuacct rw - cgroup cgroup rw,cpu,cpuacct",
         {{"cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
          {"cpu,cpuacct/job/cpu.cfs_quota_us", "50000\n"},
          {"cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}},
         1},
        {"No quota",
         "0::/app\n",
         "30 25 0:26 / {0}/unified rw - cgroup2 cgroup2 rw",
         {{"unified/app/cpu.max", "max 100000\n"}},
         std::nullopt},
        {"A mount that shows a group at its top, at a path with a space",
         "0::/outer/inner\n",
         "30 25 0:26 /outer {0}/a\\040b rw - cgroup2 cgroup2 rw",
         {{"a b/inner/cpu.max", "300000 100000\n"}, {"a b/cpu.max", "400000 100000\n"}},
         3},
        {"A group of another namespace reads the mount's top",
         "0::/../elsewhere\n",
         "30 25 0:26 / {0}/unified rw - cgroup2 cgroup2 rw",
         {{"unified/cpu.max", "250000 100000\n"}},
         3},
        {"A controller without a mount",
         "4:cpu:/job\n",
         "30 25 0:26 / {0}/unified rw - cgroup2 cgroup2 rw",
         {{"unified/job/cpu.max", "100000 100000\n"}},
         std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const TempFolder folder;
        for (const auto& [name, content] : each.files) folder.Write(name, content);
        const auto mounts = "22 1 8:1 / / rw - ext4 /dev/root rw\n" + Base::Format(each.mount, folder.Path().string());
        EXPECT_EQ(Base::CpuQuota(each.cgroups, mounts), each.cpus);
    }
}

}  // namespace
}  // namespace Tests
