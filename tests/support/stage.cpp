#include "support/stage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
#define __sanitizer_start_switch_fiber(...)
#define __sanitizer_finish_switch_fiber(...)
#endif

namespace vask::test {
namespace {

constexpr size_t stackSize = 8 << 20;
/// Enough turns of the event loop for activation, focus and queued refreshes to settle.
constexpr int turnsToSettle = 4;

Stage* starting = nullptr;

} // namespace

Stage::Stage() : m_stack(std::make_unique_for_overwrite<char[]>(stackSize))
{
    getcontext(&m_application);
    m_application.uc_stack = {.ss_sp = m_stack.get(), .ss_size = stackSize};
    makecontext(&m_application, &Stage::run, 0);
    starting = this;
    switchTo(true);
}

Stage::~Stage()
{
    if (isWaiting())
        qFatal("The test ended while the application was still waiting in a nested event loop");
    act(m_quit);
}

void Stage::run()
{
    Stage& stage = *starting;
    __sanitizer_finish_switch_fiber(nullptr, &stage.m_testStack, &stage.m_testStackSize);
    {
        QEventLoop loop;
        stage.m_quit = [&] { loop.quit(); };
        QCoreApplication::postEvent(&stage, new QEvent(QEvent::User));
        loop.exec();
    }
    stage.switchTo(false);
}

void Stage::switchTo(bool application)
{
    [[maybe_unused]] void* frames = nullptr;
    __sanitizer_start_switch_fiber(&frames, application ? m_stack.get() : m_testStack,
                                   application ? stackSize : m_testStackSize);
    application ? swapcontext(&m_test, &m_application) : swapcontext(&m_application, &m_test);
    __sanitizer_finish_switch_fiber(frames, nullptr, nullptr);
}

void Stage::act(std::function<void()> action)
{
    m_action = std::move(action);
    switchTo(true);
}

/// One event of the stage is always in the queue, so whichever loop is running keeps coming here.
void Stage::customEvent(QEvent*)
{
    const auto comeAgain = [this] { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); };
    const int level = QThread::currentThread()->loopLevel();
    // An action that only lets the windows repaint has not come to rest.
    if (isWaiting() && m_levels.back() == level)
        m_quietTurns = 0;
    if (++m_quietTurns < turnsToSettle)
        return comeAgain();

    switchTo(false);
    m_quietTurns = 0;
    comeAgain();
    m_levels.push_back(level);
    try {
        std::exchange(m_action, nullptr)();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << "Thrown out of the application: " << failure.what();
    }
    m_levels.pop_back();
    m_quietTurns = 0;
}

} // namespace vask::test
