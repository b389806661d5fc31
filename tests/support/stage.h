#pragma once

#include <QObject>

#include <ucontext.h>

#include <functional>
#include <vector>

namespace vask::test {

/// Lets a test go on, line by line, while the application waits inside a modal screen or a menu.
///
/// The application's event loops run on a stack of their own, in the test's thread. act() switches to it,
/// and comes back when the action has ended or has come to rest in a nested event loop.
class Stage final : public QObject {
public:
    Stage();
    ~Stage() override;

    void act(std::function<void()> action);
    /// Some action is still waiting in a nested loop.
    bool isWaiting() const { return !m_levels.empty(); }

private:
    static void run();
    void customEvent(QEvent*) override;
    void switchTo(bool application);

    ucontext_t m_test{};
    ucontext_t m_application{};
    std::unique_ptr<char[]> m_stack;
    const void* m_testStack = nullptr;
    size_t m_testStackSize = 0;
    std::function<void()> m_action;
    std::function<void()> m_quit;
    /// The event-loop level at which each unfinished action began.
    std::vector<int> m_levels;
    int m_quietTurns = 0;
};

} // namespace vask::test
