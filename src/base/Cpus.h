#pragma once

#include <optional>
#include <string_view>

namespace Base {

/// How many CPUs the calling thread may keep busy at once: those of its affinity mask, or fewer where a CPU quota of
/// its control group grants less time than that. At least 1. Every pool of the client's own threads is sized by it,
/// since the host's count says nothing of a pinned process or a limited container.
int UsableCpuCount();

/// The CPUs' worth of time, rounded up, that the tightest quota grants among the control groups that `cgroups` (the
/// text of /proc/self/cgroup) names and their parents, found under the mounts that `mounts` lists (the text of
/// /proc/self/mountinfo). Nothing where no quota is set or none can be read.
std::optional<int> CpuQuota(std::string_view cgroups, std::string_view mounts);

}  // namespace Base
