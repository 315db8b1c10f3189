/*
 * Checks from two sides how many CPUs the process may use. The first test narrows the affinity of
 * real threads and compares the count with the one taken before. The second hands made-up cgroup
 * and mount tables to the quota reader and lays out the quota files in a temporary folder, so its
 * results do not depend on the host's own limits.
 */
#include "base/Cpus.h"

#include <map>
#include <memory>
#include <thread>

#include <sched.h>

#include "base/Format.h"
#include "support/Support.h"

namespace Tests {
namespace {

TEST(CpusTest, ANarrowedAffinityNarrowsTheCount) {
    // Large enough for any host that the kernel can run on.
    constexpr int MaskCpus = 1 << 16;
    // A plain cpu_set_t has room for 1024 CPUs, and sched_getaffinity fails when the kernel's mask
    // is larger than the buffer. The size in bytes goes with every call on these masks.
    const auto bytes = CPU_ALLOC_SIZE(MaskCpus);
    const auto newMask = [] {
        return std::unique_ptr<cpu_set_t, void (*)(cpu_set_t*)>(CPU_ALLOC(MaskCpus),
                                                                [](cpu_set_t* set) { CPU_FREE(set); });
    };
    const int whole = Base::UsableCpuCount();
    const auto mask = newMask();
    ASSERT_EQ(sched_getaffinity(0, bytes, mask.get()), 0);
    for (const int wanted : {1, 2}) {
        // A host with a single usable CPU can not be narrowed to two, so that round is skipped.
        if (CPU_COUNT_S(bytes, mask.get()) < wanted) continue;
        // On a thread of its own, since an affinity belongs to the thread that sets it.
        std::thread([&] {
            const auto narrowed = newMask();
            CPU_ZERO_S(bytes, narrowed.get());
            // Takes the first CPUs that are already allowed. The loop has no bound of its own: it
            // ends because the mask was just found to hold at least `wanted` of them.
            for (int cpu = 0, taken = 0; taken < wanted; ++cpu) {
                if (!CPU_ISSET_S(cpu, bytes, mask.get())) continue;
                CPU_SET_S(cpu, bytes, narrowed.get());
                ++taken;
            }
            // A failure here returns from the lambda alone, so the thread is still joined.
            ASSERT_EQ(sched_setaffinity(0, bytes, narrowed.get()), 0);
            // A quota that grants less than the whole mask would grant less than this too.
            EXPECT_EQ(Base::UsableCpuCount(), std::min(wanted, whole));
        }).join();
    }
}

// One host as its files describe it. `cgroups` is in the format of /proc/self/cgroup and `mounts`
// in that of /proc/self/mountinfo. The keys of `files` are paths below the temporary folder, and
// `cpus` is empty where no quota is expected.
struct QuotaCase {
    const char* name;
    const char* cgroups;
    const char* mounts;  // Over the fixture's folder, as {0}.
    std::map<std::string, std::string> files;
    std::optional<int> cpus;
};

// A quota is divided by its period, and a part of a CPU counts as a whole one: 150000 over 100000
// gives 2, and 50000 over 100000 gives 1. Where a group and its parent both have a quota the
// smaller counts, so 300000 under 400000 gives 3.
TEST(CpusTest, TheTightestQuotaOfAGroupAndItsParentsCounts) {
    constexpr auto Unified = "30 25 0:26 / {0}/unified rw,nosuid shared:5 - cgroup2 cgroup2 rw\n";
    constexpr auto Older = "31 25 0:27 / {0}/cpu,cpuacct rw shared:6 master:1 - cgroup cgroup rw,cpu,cpuacct\n";
    // The case beyond any count divides 17000000000000 by 1000. The result does not fit an int, so
    // the answer is held at 65536.
    const std::vector<QuotaCase> cases{
        {"A parent's quota holds for its children",
         "0::/app/session\n",
         Unified,
         {{"unified/app/cpu.max", "150000 100000\n"}, {"unified/app/session/cpu.max", "max 100000\n"}},
         2},
        {"The older hierarchy, and a share of one CPU",
         "4:cpu,cpuacct:/job\n3:cpuset:/\n",
         Older,
         {{"cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
          {"cpu,cpuacct/job/cpu.cfs_quota_us", "50000\n"},
          {"cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}},
         1},
        {"Both hierarchies, the newer one without the controller",
         "4:cpu,cpuacct:/job\n0::/job\n",
         "30 25 0:26 / {0}/unified rw shared:5 - cgroup2 cgroup2 rw\n"
         "31 25 0:27 / {0}/cpu rw shared:6 - cgroup cgroup rw,cpu,cpuacct\n",
         {{"cpu/job/cpu.cfs_quota_us", "400000\n"}, {"cpu/job/cpu.cfs_period_us", "100000\n"}},
         4},
        {"No quota", "0::/app\n", Unified, {{"unified/app/cpu.max", "max 100000\n"}}, std::nullopt},
        {"A quota beyond any count of CPUs",
         "4:cpu:/job\n",
         "31 25 0:27 / {0}/cpu rw - cgroup cgroup rw,cpu\n",
         {{"cpu/job/cpu.cfs_quota_us", "17000000000000\n"}, {"cpu/job/cpu.cfs_period_us", "1000\n"}},
         65536},
        {"A quota that is no number", "0::/app\n", Unified, {{"unified/app/cpu.max", "inf 100000\n"}}, std::nullopt},
        {"The mount that holds the group, not one of another group listed before it",
         "0::/app\n",
         "29 25 0:26 /other {0}/other rw - cgroup2 cgroup2 rw\n30 25 0:26 / {0}/unified rw - cgroup2 cgroup2 rw\n",
         {{"other/cpu.max", "100000 100000\n"}, {"unified/app/cpu.max", "300000 100000\n"}},
         3},
        {"A mount that shows a group at its top, at a path with a space",
         "0::/outer/inner\n",
         "30 25 0:26 /outer {0}/a\\040b rw - cgroup2 cgroup2 rw\n",
         {{"a b/inner/cpu.max", "300000 100000\n"}, {"a b/cpu.max", "400000 100000\n"}},
         3},
        {"A mount whose top lies above the namespace shows an ancestor",
         "0::/\n",
         "30 25 0:26 /.. {0}/unified rw - cgroup2 cgroup2 rw\n",
         {{"unified/cpu.max", "200000 100000\n"}},
         2},
        {"A group outside the namespace can not be found",
         "0::/../elsewhere\n",
         Unified,
         {{"unified/cpu.max", "250000 100000\n"}, {"unified/elsewhere/cpu.max", "250000 100000\n"}},
         std::nullopt},
        {"A controller without a mount",
         "4:cpu:/job\n",
         Unified,
         {{"unified/job/cpu.max", "100000 100000\n"}},
         std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const TempFolder folder;
        for (const auto& [name, content] : each.files) folder.Write(name, content);
        // The root mount comes first in every case, so the reader has to pass over a mount that is
        // no cgroup.
        const auto mounts = "22 1 8:1 / / rw shared:1 - ext4 /dev/root rw\n" + Base::Format(each.mounts, folder.Path());
        EXPECT_EQ(Base::CpuQuota(each.cgroups, mounts), each.cpus);
    }
}

}  // namespace
}  // namespace Tests
