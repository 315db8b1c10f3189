#include "platform/engine/NetworkWatch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/ScopeExit.h"
#include "platform/engine/Console.h"

namespace Engine {
namespace {

constexpr unsigned NoticeGroups =
    RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
// Notices keep the state fresh; the periodic look only mends one that was lost.
constexpr int LookMilliseconds = 30'000;
constexpr int LookMillisecondsWithoutNotices = 2'000;
// Larger than any one answer of the kernel's dumps, which it cuts to the size of a page or a little more.
constexpr std::size_t AnswerBytes = 64 << 10;

/// What one look found. Addresses and routes count by family and interface index, since a route of one family can
/// not carry the other.
struct Interfaces {
    using Way = std::pair<unsigned char, int>;

    std::set<int> running;
    std::set<Way> addressed;
    std::set<Way> routed;
    /// The families of routes through next-hop objects, which name their interfaces elsewhere.
    std::set<unsigned char> routedUnnamed;

    Reachability State() const {
        const auto isWayOut = [&](const Way& way) {
            return running.contains(way.second) && (routedUnnamed.contains(way.first) || routed.contains(way));
        };
        return std::ranges::any_of(addressed, isWayOut) ? Reachability::LocalNetwork : Reachability::None;
    }
};

template <class Value>
std::optional<Value> ValueOf(const rtattr& attribute) {
    if (RTA_PAYLOAD(&attribute) < sizeof(Value)) return std::nullopt;
    Value value;
    std::memcpy(&value, RTA_DATA(&attribute), sizeof value);
    return value;
}

/// The record of a message of the kind `Record`, then each of its attributes, or nothing when it is too short.
template <class Record, class Visit>
const Record* Read(const nlmsghdr& message, Visit visitAttribute) {
    if (message.nlmsg_len < NLMSG_LENGTH(sizeof(Record))) return nullptr;
    const auto* record = static_cast<const Record*>(NLMSG_DATA(&message));
    auto left = static_cast<int>(message.nlmsg_len - NLMSG_LENGTH(sizeof(Record)));
    const auto* attribute =
        reinterpret_cast<const rtattr*>(reinterpret_cast<const char*>(record) + NLMSG_ALIGN(sizeof(Record)));
    for (; RTA_OK(attribute, left); attribute = RTA_NEXT(attribute, left)) visitAttribute(*attribute);
    return record;
}

void ReadLink(const nlmsghdr& message, Interfaces& interfaces) {
    const auto* link = Read<ifinfomsg>(message, [](const rtattr&) {});
    constexpr unsigned Running = IFF_UP | IFF_RUNNING;
    if (link && !(link->ifi_flags & IFF_LOOPBACK) && (link->ifi_flags & Running) == Running) {
        interfaces.running.insert(link->ifi_index);
    }
}

void ReadAddress(const nlmsghdr& message, Interfaces& interfaces) {
    std::optional<std::uint32_t> flags;
    const auto* address = Read<ifaddrmsg>(message, [&](const rtattr& attribute) {
        if (attribute.rta_type == IFA_FLAGS) flags = ValueOf<std::uint32_t>(attribute);
    });
    if (!address) return;
    const auto unusable = IFA_F_TENTATIVE | IFA_F_DADFAILED;
    if (address->ifa_scope < RT_SCOPE_LINK && !(flags.value_or(address->ifa_flags) & unusable)) {
        interfaces.addressed.emplace(address->ifa_family, static_cast<int>(address->ifa_index));
    }
}

void ReadRoute(const nlmsghdr& message, Interfaces& interfaces) {
    std::optional<std::uint32_t> table;
    std::vector<int> ways;
    bool isUnnamed = false;
    const auto* route = Read<rtmsg>(message, [&](const rtattr& attribute) {
        switch (attribute.rta_type) {
            case RTA_TABLE: table = ValueOf<std::uint32_t>(attribute); break;
            case RTA_OIF:
                if (const auto index = ValueOf<int>(attribute)) ways.push_back(*index);
                break;
            case RTA_NH_ID: isUnnamed = true; break;
            case RTA_MULTIPATH: {
                auto left = static_cast<int>(RTA_PAYLOAD(&attribute));
                const auto* hop = static_cast<const rtnexthop*>(RTA_DATA(&attribute));
                while (left >= static_cast<int>(sizeof(rtnexthop)) && hop->rtnh_len >= sizeof(rtnexthop) &&
                       hop->rtnh_len <= left) {
                    ways.push_back(hop->rtnh_ifindex);
                    left -= static_cast<int>(RTNH_ALIGN(hop->rtnh_len));
                    hop = RTNH_NEXT(hop);
                }
                break;
            }
            default: break;
        }
    });
    if (!route || route->rtm_type != RTN_UNICAST || table.value_or(route->rtm_table) == RT_TABLE_LOCAL) return;
    for (const int index : ways) interfaces.routed.emplace(route->rtm_family, index);
    if (isUnnamed) interfaces.routedUnnamed.insert(route->rtm_family);
}

/// Asks for every record of a kind, and hands each message of the answer to `read`. False when the kernel refuses.
template <class Record, class ReadMessage>
bool Dump(int socket, std::uint16_t type, std::uint32_t sequence, std::vector<char>& answer, ReadMessage read) {
    struct {
        nlmsghdr header;
        Record record;
    } request{};
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(Record));
    request.header.nlmsg_type = type;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = sequence;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(socket, &request, request.header.nlmsg_len, 0, reinterpret_cast<const sockaddr*>(&kernel),
               sizeof kernel) < 0) {
        return false;
    }
    while (true) {
        const auto length = recv(socket, answer.data(), answer.size(), 0);
        if (length < 0 && errno == EINTR) continue;
        if (length <= 0) return false;
        // A dump that a change interrupts is not repeated: the change brings a notice, and that a new look.
        const auto size = static_cast<std::size_t>(length);
        for (std::size_t at = 0; size - at >= sizeof(nlmsghdr);) {
            const auto& message = *reinterpret_cast<const nlmsghdr*>(answer.data() + at);
            if (message.nlmsg_len < sizeof(nlmsghdr) || message.nlmsg_len > size - at) return false;
            at += NLMSG_ALIGN(message.nlmsg_len);
            if (message.nlmsg_seq != sequence) continue;
            if (message.nlmsg_type == NLMSG_DONE) return true;
            if (message.nlmsg_type == NLMSG_ERROR) return false;
            read(message);
        }
    }
}

/// None when the host does not answer.
std::optional<Reachability> Look() {
    const int socket = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (socket < 0) return std::nullopt;
    const Base::ScopeExit closeSocket([&] { close(socket); });
    std::vector<char> answer(AnswerBytes);
    Interfaces interfaces;
    const auto reader = [&](void (*read)(const nlmsghdr&, Interfaces&)) {
        return [&interfaces, read](const nlmsghdr& message) { read(message, interfaces); };
    };
    const bool isAnswered = Dump<ifinfomsg>(socket, RTM_GETLINK, 1, answer, reader(ReadLink)) &&
                            Dump<ifaddrmsg>(socket, RTM_GETADDR, 2, answer, reader(ReadAddress)) &&
                            Dump<rtmsg>(socket, RTM_GETROUTE, 3, answer, reader(ReadRoute));
    return isAnswered ? std::optional(interfaces.State()) : std::nullopt;
}

int OpenNotices() {
    const int socket = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (socket < 0) return -1;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = NoticeGroups;
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
    close(socket);
    return -1;
}

/// Reads every notice that is waiting. Their content does not matter, since a look follows.
void Drain(int notices, std::vector<char>& buffer) {
    // A full queue reports itself once, by ENOBUFS, and then reads on.
    while (recv(notices, buffer.data(), buffer.size(), 0) >= 0 || errno == EINTR || errno == ENOBUFS) {
    }
}

}  // namespace

NetworkWatch::Descriptor::~Descriptor() {
    if (mDescriptor >= 0) close(mDescriptor);
}

// The notices are open before the first look, so that no change falls between the two.
NetworkWatch::NetworkWatch() : mStop(eventfd(0, EFD_CLOEXEC)), mNotices(OpenNotices()) {
    if (mStop.Get() < 0) throw std::system_error(errno, std::generic_category(), "A network watch can not start");
    const auto first = Look();
    if (!first) Console::Warning("The host does not tell the state of its network, so the network counts as up.");
    mState = first.value_or(Reachability::LocalNetwork);
    mThread = std::thread([this] {
        sigset_t signals;
        sigemptyset(&signals);
        for (const int number : {SIGPIPE, SIGINT, SIGTERM}) sigaddset(&signals, number);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        pthread_setname_np(pthread_self(), "network");
        Watch();
    });
}

NetworkWatch::~NetworkWatch() {
    const std::uint64_t one = 1;
    // An eventfd takes eight bytes at once or nothing.
    if (write(mStop.Get(), &one, sizeof one) != sizeof one) std::terminate();
    mThread.join();
}

void NetworkWatch::Watch() {
    std::vector<char> buffer(AnswerBytes);
    // A negative descriptor is skipped by poll.
    std::array<pollfd, 2> waits{{{.fd = mStop.Get(), .events = POLLIN}, {.fd = mNotices.Get(), .events = POLLIN}}};
    const int period = mNotices.Get() < 0 ? LookMillisecondsWithoutNotices : LookMilliseconds;
    while (true) {
        if (poll(waits.data(), waits.size(), period) < 0) continue;
        if (waits[0].revents) return;
        if (waits[1].revents) Drain(mNotices.Get(), buffer);
        mState.store(Look().value_or(Reachability::LocalNetwork), std::memory_order_relaxed);
    }
}

}  // namespace Engine
