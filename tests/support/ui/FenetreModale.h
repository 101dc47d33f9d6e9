// Driving a shared modal window: the command that shows it waits in the
// window's own event loop, so the test acts on it from a timer once it is up.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

// Runs action once a visible top-level window of class D is up and active:
// keys sent to the focus widget then reach it, not the window that opened it.
template <class D>
void quandVisible(std::function<void()> action)
{
    auto* t = new QTimer();
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<D*>(w) && w->isVisible()) {
                t->stop();
                t->deleteLater();
                w->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << "the modal window never became active";
                action();
                return;
            }
    });
    t->start();
}

} // namespace testsupport
