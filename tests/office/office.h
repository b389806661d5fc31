#pragma once

#include "support/clerk.h"

namespace vask::test {

/// The whole application on a workstation that has no mouse: a click fails the test.
class OfficeTest : public ScreenTest, private QObject {
protected:
    OfficeTest(Data data, int workingUnit);

    /// Starts the application, at that moment on the workstation and on the server.
    void start(const QDateTime& now);
    void createSupervisor();
    void logIn();
    /// Leaves by the menu.
    void quit();

    /// Goes to the main menu, along its titles and down to that bar.
    void run(const QString& bar);
    /// Goes to the grid, and chooses in its menu.
    void runFromGrid(const QString& grid, const QString& entry);
    void tabTo(const QString& control);
    void push(const QString& button);
    /// Esc, which must close the front window.
    void escape();

private:
    bool pick(const QString& entry);
    bool eventFilter(QObject*, QEvent* event) override;

    std::optional<int> m_exitStatus;
};

} // namespace vask::test
