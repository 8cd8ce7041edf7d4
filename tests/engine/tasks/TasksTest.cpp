/*
 * Runs coroutines and worker jobs against an Engine made anew in each test and stepped by hand.
 * Small tasks defined at the top wait for a delay, a future or a job and then return, throw or
 * count; the tests hand them to the shared Tasks by Start(), which gives a future, or by Detach(),
 * which gives none. Results show up after a step of the engine, or after Drain() or Quit() where a
 * test finishes work without stepping.
 */
#include "engine/tasks/Tasks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr auto kPatience = 60s;

Task<std::string> After(double seconds, std::string text, CancellationToken cancellation = {}) {
    co_await Shared<Tasks>().Delay(seconds, cancellation);
    co_return text;
}

Task<std::string> Joined(Task<std::string> first, Task<std::string> second) {
    const std::string head = co_await std::move(first);
    const std::string tail = co_await std::move(second);
    co_return head + tail;
}

Task<std::string> Failing() {
    // Puts the failure into a later frame instead of the call that starts the task.
    co_await Shared<Tasks>().Delay(0);
    throw std::runtime_error("no luck");
}

Task<std::thread::id> ThreadAfter(Future<int> future) {
    co_await future;
    co_return std::this_thread::get_id();
}

// The first parameter is there for its lifetime alone: the coroutine keeps the copy until it is
// destroyed, which shows in the use count.
Task<> Holding(std::shared_ptr<int> /*held*/, Future<int> future) {
    co_await future;
    ADD_FAILURE() << "Resumed after the engine ended";
}

Task<> WriteTwice(std::shared_ptr<int> writes) {
    for (int i = 0; i < 2; ++i) {
        const auto write = [writes] { ++*writes; };
        co_await Shared<Tasks>().RunOnWorker(write);
    }
}

TEST(TasksTest, DelaysRunOnUnscaledTimeWithoutFocus) {
    Engine engine;
    const Hold pause = Time::HoldPause();
    engine.SetFocused(false);
    const auto text = Shared<Tasks>().Start(Joined(After(1, "how"), After(0, "dy")));
    // Ten steps reach the one second, yet the joined text must still be waiting; the delay of 0
    // awaited second has to end as well, and the eleventh step brings both words.
    for (int frame = 0; frame < 10; ++frame) engine.Step(0.1f);
    EXPECT_FALSE(text.IsDone());
    engine.Step(0.1f);
    ASSERT_TRUE(text.IsDone());
    EXPECT_EQ(text.Result(), "howdy");
}

TEST(TasksTest, FailuresReachTheAwaiterOrTheLog) {
    Engine engine;
    const LogCapture quiet([](LogLevel, std::string_view) {});
    const auto awaited = Shared<Tasks>().Start(Joined(Failing(), After(0, "never")));
    engine.Step(0.1f);
    // The first task's failure passes through the join to whoever reads the result and is not
    // counted by the engine; detached, the same failure has no reader and counts as 1.
    EXPECT_THROW(awaited.Result(), std::runtime_error);
    EXPECT_EQ(engine.FailureCount(), 0);

    Shared<Tasks>().Detach(Failing());
    engine.Step(0.1f);
    EXPECT_EQ(engine.FailureCount(), 1);
}

TEST(TasksTest, CancellationEndsADelayInTheNextFrameAndIsNoFailure) {
    Engine engine;
    CancellationSource source;
    int calls = 0;
    const auto kept = source.Token().Register([&] { calls += 1; });
    (void)source.Token().Register([&] { calls += 10; });
    const auto text = Shared<Tasks>().Start(After(100, "late", source.Token()));
    Shared<Tasks>().Detach(After(100, "late", source.Token()));

    source.Cancel();
    // Just 1 is added: the second registration was thrown away on the spot and so must not be
    // called, or the sum would be 11.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(text.IsDone());
    engine.Step(0.1f);
    EXPECT_THROW(text.Result(), TaskCancelled);
    EXPECT_EQ(engine.FailureCount(), 0);
}

TEST(TasksTest, ACompletionFromAnotherThreadResumesEveryWaiterOnTheMainThread) {
    Engine engine;
    const Completion<int> completion;
    const Future<int> number = completion.GetFuture();
    const auto first = Shared<Tasks>().Start(ThreadAfter(number));
    const auto second = Shared<Tasks>().Start(ThreadAfter(number));
    std::thread([completion] {
        completion.SetResult(7);
        completion.SetResult(8);
    }).join();
    // The thread has ended by now, but its result waits for the next step. Of the two results
    // given, the first stands.
    EXPECT_FALSE(number.IsDone());

    engine.Step(0.1f);
    EXPECT_EQ(number.Result(), 7);
    EXPECT_EQ(first.Result(), std::this_thread::get_id());
    EXPECT_EQ(second.Result(), std::this_thread::get_id());
}

TEST(TasksTest, AnAbandonedCompletionFailsItsFuture) {
    Engine engine;
    const Future<int> number = Completion<int>().GetFuture();
    engine.Step(0.1f);
    ASSERT_TRUE(number.IsDone());
    EXPECT_THROW(number.Result(), std::runtime_error);
}

TEST(TasksTest, WorkerJobsRunInOrderOffTheMainThreadAndSurviveAFailure) {
    Engine engine;
    Tasks& tasks = Shared<Tasks>();
    std::vector<int> order;
    tasks.RunOnWorker([&] { order.push_back(1); });
    const auto failed = tasks.RunOnWorker([] { throw std::logic_error("broken"); });
    tasks.RunOnWorker([&] { order.push_back(2); });
    const auto thread = tasks.RunOnWorker([] { return std::this_thread::get_id(); });

    // The jobs hold references to locals of this test, so they must be finished before anything
    // below is read or goes out of scope.
    ASSERT_TRUE(tasks.Drain(kPatience));
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_THROW(failed.Result(), std::logic_error);
    EXPECT_NE(thread.Result(), std::this_thread::get_id());
}

TEST(TasksTest, QuittingFinishesWorkUnderWayAndCancelsEndlessWaits) {
    Engine engine;
    Tasks& tasks = Shared<Tasks>();
    const auto writes = std::make_shared<int>(0);
    const auto endless = tasks.Start(After(1e9, "never", tasks.Quitting()));
    tasks.Detach(WriteTwice(writes));

    engine.Quit();
    // The second write is asked for after the first is done, when the task has been resumed, so
    // quitting has to go on resuming it between jobs.
    EXPECT_EQ(*writes, 2);
    EXPECT_THROW(endless.Result(), TaskCancelled);
}

TEST(TasksTest, WaitingTasksEndWithTheEngineAndALateResultIsHarmless) {
    const auto held = std::make_shared<int>();
    std::optional<Completion<int>> completion;
    {
        Engine engine;
        completion.emplace();
        Shared<Tasks>().Detach(Holding(held, completion->GetFuture()));
        EXPECT_FALSE(Shared<Tasks>().Drain(0ms));
        // One count is this test's, the other the waiting coroutine's. After the engine has gone
        // one is left, which shows that the coroutine was destroyed without being resumed.
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1);
    completion->SetResult(1);
}

}  // namespace
}  // namespace engine
