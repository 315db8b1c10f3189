#include "base/Cpus.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>

#include "base/Files.h"
#include "base/Text.h"

namespace Base {
namespace {

namespace fs = std::filesystem;

constexpr int MostCpus = 1 << 16;

std::optional<std::string> ReadIfThere(const fs::path& path) {
    try {
        return ReadTextFile(path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

bool HasWord(std::string_view list, std::string_view word) {
    const auto words = Split(list, ',');
    return std::ranges::find(words, word) != words.end();
}

// The kernel writes a space, a tab, a newline and a backslash in a path as \040, \011, \012 and \134.
std::string Unescape(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const bool isOctal = field[i] == '\\' && i + 3 < field.size() &&
                             std::ranges::all_of(field.substr(i + 1, 3), [](char c) { return c >= '0' && c <= '7'; });
        if (!isOctal) {
            text += field[i];
            continue;
        }
        text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
        i += 3;
    }
    return text;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (const auto field : Split(line, ' ')) {
        if (!field.empty()) fields.push_back(field);
    }
    return fields;
}

bool IsAbove(const fs::path& path) {
    return !path.empty() && *path.begin() == "..";
}

/// A mount of a control group hierarchy: the group that it shows at its top, and where that is in the file tree.
struct Mount {
    fs::path root;
    fs::path point;
};

// The folders of `group` and of those of its parents that a mount shows, the group's own first. A mount whose top lies
// above this process's namespace shows an ancestor of every group in it, though not where the group itself is.
std::vector<fs::path> FoldersOf(const fs::path& group, std::string_view mounts, bool isUnified) {
    std::optional<Mount> best;
    std::optional<Mount> above;
    for (const auto line : Split(mounts, '\n')) {
        // Optional fields stand between the mount options and a lone "-", after which come the type and its options.
        const auto fields = Fields(line);
        const auto separator = std::ranges::find(fields, "-");
        if (std::distance(fields.begin(), separator) < 6 || std::distance(separator, fields.end()) < 4) continue;
        const auto type = separator[1];
        if (isUnified ? type != "cgroup2" : (type != "cgroup" || !HasWord(separator[3], "cpu"))) continue;

        Mount mount{Unescape(fields[3]), Unescape(fields[4])};
        if (IsAbove(mount.root.relative_path())) {
            above = std::move(mount);
        } else if (!IsAbove(group.lexically_relative(mount.root)) &&
                   (!best || std::distance(mount.root.begin(), mount.root.end()) >
                                 std::distance(best->root.begin(), best->root.end()))) {
            best = std::move(mount);  // The one closest to the group.
        }
    }
    std::vector<fs::path> folders;
    if (best) {
        const auto inside = group.lexically_relative(best->root);
        auto folder = inside == "." ? best->point : best->point / inside;
        for (; folder != best->point && folder.has_relative_path(); folder = folder.parent_path()) {
            folders.push_back(folder);
        }
        folders.push_back(best->point);
    } else if (above) {
        folders.push_back(above->point);
    }
    return folders;
}

// In CPUs, from cpu.max ("max 100000" or "150000 100000") or from the older pair of files.
std::optional<double> QuotaOf(const fs::path& folder, bool isUnified) {
    const auto number = [](std::optional<std::string_view> text) {
        return text ? ParseNumber<double>(Trim(*text)) : std::nullopt;
    };
    std::optional<double> quota;
    std::optional<double> period;
    if (isUnified) {
        const auto text = ReadIfThere(folder / "cpu.max");
        const auto fields = text ? Fields(Trim(*text)) : std::vector<std::string_view>{};
        if (fields.size() != 2) return std::nullopt;
        quota = number(fields[0]);
        period = number(fields[1]);
    } else {
        quota = number(ReadIfThere(folder / "cpu.cfs_quota_us"));
        period = number(ReadIfThere(folder / "cpu.cfs_period_us"));
    }
    if (!quota || !period || !(*quota > 0) || !(*period > 0) || !std::isfinite(*quota / *period)) return std::nullopt;
    return *quota / *period;
}

int AffinityCount() {
    // A mask of the default size holds 1024 CPUs; a larger host needs a larger one.
    for (int size = CPU_SETSIZE; size <= MostCpus; size *= 2) {
        cpu_set_t* mask = CPU_ALLOC(size);
        if (mask == nullptr) break;
        const auto bytes = CPU_ALLOC_SIZE(size);
        const bool isRead = sched_getaffinity(0, bytes, mask) == 0;
        const int count = isRead ? CPU_COUNT_S(bytes, mask) : 0;
        CPU_FREE(mask);
        if (isRead) return count;
        if (errno != EINVAL) break;
    }
    return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

std::optional<int> CpuQuota(std::string_view cgroups, std::string_view mounts) {
    std::optional<double> tightest;
    for (const auto line : Split(cgroups, '\n')) {
        // "0::/path" in the unified hierarchy, "4:cpu,cpuacct:/path" in an older one.
        const auto first = line.find(':');
        const auto second = line.find(':', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos) continue;
        const auto controllers = line.substr(first + 1, second - first - 1);
        const bool isUnified = line.substr(0, first) == "0" && controllers.empty();
        if (!isUnified && !HasWord(controllers, "cpu")) continue;
        // A group outside this process's namespace can not be found, nor can its parents.
        const fs::path group(line.substr(second + 1));
        if (!group.is_absolute() || IsAbove(group.relative_path())) continue;

        for (const auto& folder : FoldersOf(group, mounts, isUnified)) {
            if (const auto quota = QuotaOf(folder, isUnified)) tightest = std::min(tightest.value_or(*quota), *quota);
        }
    }
    if (!tightest) return std::nullopt;
    return static_cast<int>(std::clamp(std::ceil(*tightest - 1e-9), 1.0, static_cast<double>(MostCpus)));
}

int UsableCpuCount() {
    int count = AffinityCount();
    const auto cgroups = ReadIfThere("/proc/self/cgroup");
    const auto mounts = ReadIfThere("/proc/self/mountinfo");
    if (cgroups && mounts) {
        if (const auto quota = CpuQuota(*cgroups, *mounts)) count = std::min(count, *quota);
    }
    return std::max(1, count);
}

}  // namespace Base
