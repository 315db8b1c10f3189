#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/reference_pool/ReferencePool.h"
#include "framework/task_pool/ITaskAgent.h"
#include "framework/task_pool/TaskBase.h"

namespace Framework {

/// Runs tasks on a fixed set of agents, by priority and then by arrival. It owns a task from `AddTask` until it gives
/// it back to the reference pool. An agent may add and remove tasks, its own included. One thread.
template <std::derived_from<TaskBase> T>
class TaskPool {
public:
    bool Paused() const { return mPaused; }
    void SetPaused(bool paused) { mPaused = paused; }

    int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
    int FreeAgentCount() const { return static_cast<int>(mFreeAgents.size()); }
    int WorkingAgentCount() const { return static_cast<int>(mWorkingAgents.size()); }
    int WaitingTaskCount() const { return static_cast<int>(mWaitingTasks.size()); }

    void AddAgent(std::shared_ptr<ITaskAgent<T>> agent) {
        if (!agent) throw FrameworkException("Task agent is invalid.");
        agent->Init();
        mFreeAgents.push_back(std::move(agent));
    }

    void AddTask(std::shared_ptr<T> task) {
        if (!task) throw Base::NullError("The task is null.");
        const Place place{-std::int64_t{task->Priority()}, ++mTicket};
        mWaitingTasks.emplace(place, std::move(task));
    }

    /// The first with that id, waiting tasks before working ones.
    bool RemoveTask(int serialId) {
        return Remove(1, [&](const T& task) { return task.SerialId() == serialId; }) > 0;
    }
    int RemoveTasks(std::string_view tag) {
        return Remove(All, [wanted = std::string(tag)](const T& task) { return task.Tag() == wanted; });
    }
    int RemoveAllTasks() {
        return Remove(All, [](const T&) { return true; });
    }

    /// The owner calls it once a frame.
    void Update(float elapseSeconds, float realElapseSeconds) {
        if (mPaused) return;
        const Base::Lifetime pool(mPresence);
        Walk(mWorkingAgents, [&](std::uint64_t ticket, const Work& work) {
            if (work.task->Done()) {
                Finish(ticket);
            } else {
                work.agent->Update(elapseSeconds, realElapseSeconds);
            }
            return pool.IsAlive();
        });
        if (!pool.IsAlive()) return;
        Walk(mWaitingTasks, [&](Place place, const std::shared_ptr<T>& task) {
            if (mFreeAgents.empty()) return false;
            Start(place, task);
            return pool.IsAlive();
        });
    }

    void Dispose() {
        RemoveAllTasks();
        while (!mFreeAgents.empty()) PopFreeAgent()->Dispose();
    }

private:
    using Agent = std::shared_ptr<ITaskAgent<T>>;
    using Place = std::pair<std::int64_t, std::uint64_t>;  // The negated priority, then the ticket of arrival.

    struct Work {
        Agent agent;
        std::shared_ptr<T> task;
    };

    static constexpr int All = std::numeric_limits<int>::max();

    // Goes on by key and hands out copies, so `visit` may change the map. It ends the walk by returning false.
    template <class Map, class Visit>
    static void Walk(const Map& map, Visit visit) {
        for (auto next = map.begin(); next != map.end();) {
            const auto [key, value] = *next;
            if (!visit(key, value)) return;
            next = map.upper_bound(key);
        }
    }

    Agent PopFreeAgent() {
        auto agent = std::move(mFreeAgents.back());
        mFreeAgents.pop_back();
        return agent;
    }

    // An agent that throws has failed: its task is dropped, and the error goes on to the caller.
    void Start(Place place, const std::shared_ptr<T>& task) {
        const Base::Lifetime pool(mPresence);
        const auto agent = PopFreeAgent();
        const auto ticket = ++mTicket;
        mWaitingTasks.erase(place);
        mWorkingAgents.emplace(ticket, Work{agent, task});
        auto status = StartTaskStatus::UnknownError;
        try {
            status = agent->Start(task);
        } catch (...) {
            if (pool.IsAlive() && mWorkingAgents.contains(ticket)) Finish(ticket);
            throw;
        }
        if (!pool.IsAlive() || !mWorkingAgents.contains(ticket) || status == StartTaskStatus::CanResume) return;
        if (status == StartTaskStatus::HasToWait) {
            mWaitingTasks.emplace(place, task);
            FreeAgent(ticket);
        } else {
            Finish(ticket);
        }
    }

    std::shared_ptr<T> FreeAgent(std::uint64_t ticket) {
        auto work = std::move(mWorkingAgents.extract(ticket).mapped());
        mFreeAgents.push_back(work.agent);
        work.agent->Reset();
        return std::move(work.task);
    }

    void Finish(std::uint64_t ticket) { ReferencePool::Release(FreeAgent(ticket)); }

    template <class Matches>
    int Remove(int limit, Matches matches) {
        const Base::Lifetime pool(mPresence);
        int count = 0;
        const auto goesOn = [&] { return count < limit && pool.IsAlive(); };
        Walk(mWaitingTasks, [&](Place place, const std::shared_ptr<T>& task) {
            if (!matches(*task)) return true;
            ++count;
            mWaitingTasks.erase(place);
            ReferencePool::Release(task);
            return goesOn();
        });
        if (!goesOn()) return count;
        Walk(mWorkingAgents, [&](std::uint64_t ticket, const Work& work) {
            if (!matches(*work.task)) return true;
            ++count;
            Finish(ticket);
            return goesOn();
        });
        return count;
    }

    std::vector<Agent> mFreeAgents;  // The one freed last is used first.
    std::map<std::uint64_t, Work> mWorkingAgents;
    std::map<Place, std::shared_ptr<T>> mWaitingTasks;
    std::uint64_t mTicket = 0;
    bool mPaused = false;
    Base::Object mPresence;  // Watched across the calls of agents, which may destroy the pool.
};

}  // namespace Framework
