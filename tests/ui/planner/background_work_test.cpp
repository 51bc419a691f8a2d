// Work off the window's thread: only the latest work's result is shown, on the window's
// thread; work asked for while other work runs replaces what waited; Finish waits and
// shows at once; a failure of the work comes back where the result is shown; and the
// busy line shows while work runs. Jobs wait on semaphores the test releases, so the
// order of events is the test's, not the clock's.

#include "ui/planner/background_work.h"

#include <QLabel>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <stdexcept>

using namespace tarvello::ui;

namespace {

// A job that says it has started, waits to be let go, and then hands back a result that
// records its name on the window's thread.
BackgroundWork::Job Held(const QString& name, QSemaphore& started, QSemaphore& release,
                         QStringList& shown)
{
    return [name, &started, &release, &shown]() -> BackgroundWork::Show {
        started.release();
        release.acquire();
        return [name, &shown] {
            QVERIFY(QThread::currentThread() == qApp->thread());
            shown << name;
        };
    };
}

} // namespace

class BackgroundWorkTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheLatestWorkIsShown()
    {
        BackgroundWork work;
        QSignalSpy busy(&work, &BackgroundWork::busyChanged);
        QSemaphore started, release;
        QStringList shown;
        std::atomic<bool> skippedRan{false};
        work.Start(Held(QStringLiteral("first"), started, release, shown));
        QVERIFY(started.tryAcquire(1, 60000));
        QVERIFY(work.Busy());
        // While the first runs, a second is asked for and then a third: the second
        // never runs, the first's result is dropped.
        work.Start([&skippedRan]() -> BackgroundWork::Show {
            skippedRan = true;
            return {};
        });
        work.Start(Held(QStringLiteral("third"), started, release, shown));
        release.release();
        // The third starts once the first's end has been heard on this thread.
        bool thirdStarted = false;
        QTRY_VERIFY_WITH_TIMEOUT(thirdStarted || (thirdStarted = started.tryAcquire()), 60000);
        release.release();
        QTRY_VERIFY_WITH_TIMEOUT(!work.Busy(), 60000);
        QCOMPARE(shown, QStringList{QStringLiteral("third")});
        QVERIFY(!skippedRan);
        QCOMPARE(busy.count(), 2);
        QCOMPARE(busy.at(0).at(0).toBool(), true);
        QCOMPARE(busy.at(1).at(0).toBool(), false);
    }

    void cancelledWorkShowsNothing()
    {
        BackgroundWork work;
        QSignalSpy results(&work, &BackgroundWork::resultShown);
        QSemaphore started, release;
        QStringList shown;
        work.Start(Held(QStringLiteral("cancelled"), started, release, shown));
        QVERIFY(started.tryAcquire(1, 60000));
        work.Cancel();
        QVERIFY(!work.Busy());
        release.release();
        // Work started afterwards is shown; the cancelled one never is.
        work.Start([&shown]() -> BackgroundWork::Show { return [&shown] { shown << "after"; }; });
        QVERIFY(results.wait(60000));
        QCOMPARE(shown, QStringList{QStringLiteral("after")});
    }

    void finishWaitsAndShowsAtOnce()
    {
        BackgroundWork work;
        QSemaphore started, release;
        QStringList shown;
        // The running work is the latest: Finish waits for it.
        work.Start(Held(QStringLiteral("running"), started, release, shown));
        QVERIFY(started.tryAcquire(1, 60000));
        release.release();
        work.Finish();
        QCOMPARE(shown, QStringList{QStringLiteral("running")});
        QVERIFY(!work.Busy());

        // Work waiting behind out-of-date work runs at once, on this thread. (The next
        // work starts once the end of the last has been heard on this thread.)
        work.Start(Held(QStringLiteral("out of date"), started, release, shown));
        bool outOfDateStarted = false;
        QTRY_VERIFY_WITH_TIMEOUT(outOfDateStarted || (outOfDateStarted = started.tryAcquire()), 60000);
        work.Start([&shown]() -> BackgroundWork::Show {
            shown << QStringLiteral("ran on %1").arg(QThread::currentThread() == qApp->thread()
                                                         ? QStringLiteral("the window's thread")
                                                         : QStringLiteral("a worker"));
            return [&shown] { shown << "waiting"; };
        });
        work.Finish();
        QCOMPARE(shown, (QStringList{"running", "ran on the window's thread", "waiting"}));
        release.release();
        // The out-of-date result that still comes is dropped; nothing is shown twice.
        QSignalSpy results(&work, &BackgroundWork::resultShown);
        work.Start([]() -> BackgroundWork::Show { return {}; });
        QVERIFY(results.wait(60000));
        QCOMPARE(shown.size(), 3);
    }

    void failureOfTheWorkComesBackToFinish()
    {
        BackgroundWork work;
        work.Start([]() -> BackgroundWork::Show { throw std::runtime_error("no memory"); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, work.Finish());
        QVERIFY(!work.Busy());
    }

    void busyLineShowsWhileWorkRuns()
    {
        WorkProgress::SetShowDelay(0);
        BackgroundWork work;
        QWidget window;
        auto* progress = new WorkProgress(QStringLiteral("Working out the plan..."), work, &window);
        window.show();
        QVERIFY(!progress->isVisible());
        QSemaphore started, release;
        QStringList shown;
        work.Start(Held(QStringLiteral("long"), started, release, shown));
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->findChild<QLabel*>()->text(), QStringLiteral("Working out the plan..."));
        QVERIFY(started.tryAcquire(1, 60000));
        release.release();
        QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 60000);
        QCOMPARE(shown, QStringList{QStringLiteral("long")});
    }
};

QTEST_MAIN(BackgroundWorkTest)
#include "background_work_test.moc"
