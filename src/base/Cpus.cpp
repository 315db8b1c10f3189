#include "base/Cpus.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>

#include "base/Text.h"

namespace Base {
namespace {

namespace fs = std::filesystem;

constexpr int MostCpusAsked = 1 << 16;

std::optional<std::string> ReadSmallFile(const fs::path& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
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

struct Mount {
    fs::path root;   // The group that the mount shows at its top.
    fs::path point;  // Where that is in the file tree.
};

// The mount of the unified hierarchy, or of the one that holds the cpu controller.
std::optional<Mount> FindMount(std::string_view mounts, bool isUnified) {
    for (const auto line : Split(mounts, '\n')) {
        const auto fields = Fields(line);
        const auto separator = std::ranges::find(fields, "-");
        if (fields.size() < 5 || std::distance(separator, fields.end()) < 4) continue;
        const auto type = separator[1];
        const bool fits = isUnified ? type == "cgroup2" : type == "cgroup" && HasWord(separator[3], "cpu");
        if (fits) return Mount{Unescape(fields[3]), Unescape(fields[4])};
    }
    return std::nullopt;
}

std::optional<double> ReadNumber(const fs::path& path) {
    const auto text = ReadSmallFile(path);
    return text ? ParseNumber<double>(Trim(*text)) : std::nullopt;
}

// In CPUs, from cpu.max ("max 100000" or "150000 100000") or from the older pair of files.
std::optional<double> QuotaOf(const fs::path& group, bool isUnified) {
    std::optional<double> quota;
    std::optional<double> period;
    if (isUnified) {
        const auto text = ReadSmallFile(group / "cpu.max");
        const auto fields = text ? Fields(Trim(*text)) : std::vector<std::string_view>{};
        if (fields.size() != 2) return std::nullopt;
        quota = ParseNumber<double>(fields[0]);
        period = ParseNumber<double>(fields[1]);
    } else {
        quota = ReadNumber(group / "cpu.cfs_quota_us");
        period = ReadNumber(group / "cpu.cfs_period_us");
    }
    if (!quota || !period || *quota <= 0 || *period <= 0) return std::nullopt;
    return *quota / *period;
}

int AffinityCount() {
    // A mask of the default size holds 1024 CPUs; a larger host needs a larger one.
    for (int size = CPU_SETSIZE; size <= MostCpusAsked; size *= 2) {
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
        const auto mount = FindMount(mounts, isUnified);
        if (!mount) continue;

        // A group outside the mount's root is one of another namespace: the mount's top is this process's own.
        const auto inside = fs::path(line.substr(second + 1)).lexically_relative(mount->root);
        const bool isBelow = !inside.empty() && inside != "." && *inside.begin() != "..";
        auto group = isBelow ? mount->point / inside : mount->point;
        for (;; group = group.parent_path()) {
            if (const auto quota = QuotaOf(group, isUnified)) tightest = std::min(tightest.value_or(*quota), *quota);
            if (group == mount->point || !group.has_relative_path() || group == group.parent_path()) break;
        }
    }
    if (!tightest) return std::nullopt;
    return std::max(1, static_cast<int>(std::ceil(*tightest - 1e-9)));
}

int UsableCpuCount() {
    int count = AffinityCount();
    const auto cgroups = ReadSmallFile("/proc/self/cgroup");
    const auto mounts = ReadSmallFile("/proc/self/mountinfo");
    if (cgroups && mounts) {
        if (const auto quota = CpuQuota(*cgroups, *mounts)) count = std::min(count, *quota);
    }
    return std::max(1, count);
}

}  // namespace Base
