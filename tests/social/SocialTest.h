#pragma once

#include <thread>

#include "backend/LoopbackBackend.h"
#include "engine/tasks/Tasks.h"
#include "platform/WallClock.h"
#include "social/login/ZelvoLogin.h"
#include "social/startup/BackendFile.h"
#include "support/ServicesTest.h"

namespace social {

/// The desktop's services and a way to wait for tasks.
class SocialTest : public support::ServicesTest {
protected:
    static constexpr std::chrono::seconds kPatience{120};

    /// Like `RunFor`, but every call and file access ends within the frame that began it.
    void Play(float seconds) {
        Settle();
        for (float passed = 0; passed < seconds; passed += kFrame) {
            running->Step(kFrame);
            Settle();
        }
    }

    template <class T>
    T Await(Task<T> task) {
        return Await(Shared<engine::Tasks>().Start(std::move(task)));
    }

    template <class T>
    T Await(const engine::Future<T>& future) {
        constexpr float kLongestWait = 300;
        Settle();
        for (float waited = 0; !future.IsDone() && waited < kLongestWait; waited += kFrame) Play(kFrame);
        return future.Result();
    }

    /// Runs very short frames, without waiting for any call, until the condition holds.
    void SpinUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("The condition never held");
            running->Step(0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int TimesLogged(std::string_view text) const {
        return int(std::count_if(logged.begin(), logged.end(),
                                 [&](const auto& line) { return line.find(text) != line.npos; }));
    }

private:
    static constexpr float kFrame = 0.25f;

    static void Settle() {
        if (!Shared<engine::Tasks>().Drain(kPatience)) throw std::runtime_error("A task never came back");
    }
};

/// The same with a loopback server and verbose logs. Every test fails if a secret reaches the log.
class BackendTest : public SocialTest {
protected:
    ~BackendTest() override { running.reset(); }

    void TearDown() override {
        Play(0);
        const std::vector<std::string> secrets = server.Store()->secretsSeen;
        for (const std::string& secret : secrets) EXPECT_EQ(TimesLogged(secret), 0) << "A secret was logged";
        SocialTest::TearDown();
    }

    /// Starts the layer as the application does and lets the automatic login finish.
    void Launch() {
        server.FollowEngineClock();
        layer = Await(StartBackend(server.WriteBackendFile())).value();
        Play(0);
    }

    /// Quits, and opens the game again at the same time of day without starting the layer.
    void Reopen() {
        options.simulatedStart = Shared<platform::WallClock>().UtcNow();
        running->Quit();
        EXPECT_EQ(running->FailureCount(), 0);
        Restart();
    }

    void Relaunch() {
        Reopen();
        Launch();
    }

    static ZelvoLogin& Login() { return Shared<ZelvoLogin>(); }

    support::TempFolder serverFolder;
    backend::LoopbackBackend server{serverFolder.Path()};
    SocialCoreInitializationToken layer;
};

}  // namespace social
