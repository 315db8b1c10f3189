/*
 * Tests the order in which a task pool offers waiting tasks to its two agents and the ways in
 * which tasks leave it. An agent notes the serial id it is offered and gets its start status from
 * a function the test can replace, so each Update() of the fixture returns the ids offered in that
 * pass. Tasks come from ReferencePool, and the Base::Ref that Add() returns turns false once the
 * pool has released its task.
 */
#include "framework/task_pool/TaskPool.h"

#include "support/Support.h"

namespace Tests {
namespace {

using namespace Framework;

struct Job final : TaskBase {};

struct Worker final : ITaskAgent<Job> {
    std::shared_ptr<Job> Task() const override { return job; }
    void Init() override {}
    StartTaskStatus Start(std::shared_ptr<Job> task) override {
        job = std::move(task);
        return start(job->SerialId());
    }
    // A started job is done after a single update; its agent becomes free in the next pass.
    void Update(float, float) override { job->SetDone(true); }
    void Reset() override { job = nullptr; }
    void Dispose() override {}

    std::shared_ptr<Job> job;
    Base::Delegate<StartTaskStatus(int)> start;
};

class TaskPoolTest : public testing::Test {
protected:
    TaskPoolTest() {
        for (int i = 0; i < 2; ++i) {
            auto worker = std::make_shared<Worker>();
            // Reads answer at the time of the call, so a test may replace it after the agents were
            // added.
            worker->start = [this](int id) { return started.push_back(id), answer(id); };
            pool->AddAgent(worker);
        }
    }

    Base::Ref<Job> Add(int id, int priority = 0, std::string tag = {}) {
        const auto job = ReferencePool::Acquire<Job>();
        job->Init(id, std::move(tag), priority, nullptr);
        pool->AddTask(job);
        return job;
    }
    std::vector<int> Update() {
        pool->Update(0, 0);
        return std::exchange(started, {});
    }

    std::unique_ptr<TaskPool<Job>> pool = std::make_unique<TaskPool<Job>>();
    std::vector<int> started;
    Base::Delegate<StartTaskStatus(int)> answer = [](int) { return StartTaskStatus::CanResume; };
};

TEST_F(TaskPoolTest, FreeAgentsTakeTasksByPriorityThenArrival) {
    // The lowest possible priority still gets its turn, after all others. Tasks 2 and 3 share
    // priority 3, so the earlier one goes first.
    Add(1, std::numeric_limits<int>::min());
    const auto first = Add(2, 3);
    Add(3, 3);
    Add(4, 2);
    EXPECT_THAT(Update(), ElementsAre(2, 3));
    // This pass just marks both jobs as done. The next pass that is not paused frees the agents
    // and starts 4 and 1.
    EXPECT_THAT(Update(), IsEmpty());
    pool->SetPaused(true);
    EXPECT_THAT(Update(), IsEmpty());
    pool->SetPaused(false);
    EXPECT_THAT(Update(), ElementsAre(4, 1));
    EXPECT_FALSE(first);
}

TEST_F(TaskPoolTest, OnlyATaskThatHasToWaitIsOfferedAgain) {
    // The id serves as the start status. Statuses 2, 0 and 3 leave the agent free, so two agents
    // get through three tasks in one pass. Only 2 is offered again, and 1 keeps its agent.
    answer = [](int id) { return static_cast<StartTaskStatus>(id); };
    for (const int id : {2, 0, 3}) Add(id);
    EXPECT_THAT(Update(), ElementsAre(2, 0, 3));
    Add(1);
    EXPECT_THAT(Update(), ElementsAre(2, 1));
    EXPECT_EQ(pool->WorkingAgentCount(), 1);
    EXPECT_EQ(pool->WaitingTaskCount(), 1);
}

TEST_F(TaskPoolTest, RemovingFreesAgentsAndReleasesTasks) {
    const auto working = Add(1, 0, "voice");
    for (const int id : {2, 2, 3}) Add(id);
    Add(4, 0, "voice");
    Update();
    // Of the two tasks with id 2, one is working and one waiting. A single one is removed, the
    // waiting one, so both agents stay busy. The tag then removes 1 and 4, which leaves the
    // working 2 and the waiting 3.
    EXPECT_TRUE(pool->RemoveTask(2));
    EXPECT_EQ(pool->WorkingAgentCount(), 2);
    EXPECT_FALSE(pool->RemoveTask(9));
    EXPECT_EQ(pool->RemoveTasks(working->Tag()), 2);
    EXPECT_FALSE(working);
    EXPECT_EQ(pool->RemoveAllTasks(), 2);
    EXPECT_EQ(pool->FreeAgentCount(), 2);
    pool->Dispose();
    EXPECT_EQ(pool->TotalAgentCount(), 0);
}

TEST_F(TaskPoolTest, AnAgentMayRemoveTasksThrowOrDestroyThePool) {
    answer = [this](int id) {
        // Removes the task being offered at this moment as well as the next one in the queue.
        if (id == 1) pool->RemoveTasks("doomed");
        if (id == 3) throw std::runtime_error("broken");
        if (id == 4) pool.reset();
        return StartTaskStatus::HasToWait;
    };
    for (const int id : {1, 2, 3, 4, 5}) Add(id, 0, id < 3 ? "doomed" : "");
    EXPECT_EQ(ErrorOf([&] { Update(); }), "broken");
    EXPECT_EQ(pool->FreeAgentCount(), 2);
    // The exception left the first pass before started was emptied, so 1 and 3 are from that pass.
    // Task 3 is not offered again, and 4 destroys the pool before 5 has its turn.
    EXPECT_THAT(Update(), ElementsAre(1, 3, 4));
}

}  // namespace
}  // namespace Tests
