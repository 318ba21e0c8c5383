// Runs the window's long computations off its thread, one at a time. A run
// is any computation on data of its own (a copy of the board), with work
// areas that no other thread touches and a stop flag of its own; it hands
// back the step that shows its result, which runs here, on the window's
// thread, unless the run was cancelled first. A cancelled run may still be
// winding down when the next one starts: each holds its own flag and work
// areas until it ends, and nothing ever waits for it.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "interaction/puzzle_tools.h"

class CToolWorker : public QObject {
    Q_OBJECT

public:
    // The step that shows a run's result, on the window's thread.
    using Finish = std::function<void()>;
    // The run itself, on a worker thread. It must heed the stop signal.
    using Work = std::function<Finish(ToolWorkAreas& areas, const StopSignal& stop)>;

    // How long a run goes before it counts as slow.
    static constexpr int SLOW_AFTER_MS = 300;

    explicit CToolWorker(QObject* parent = nullptr);
    // Stops the run in progress; it winds down on its own, and its result
    // never arrives.
    ~CToolWorker() override;

    // Cancels the run in progress, if any, and starts `work`.
    void Start(Work work);

    // Stops the run in progress: its result never arrives. False when
    // nothing was running.
    bool Cancel();

    bool IsRunning() const { return running != nullptr; }

    // Makes the next run wait until it is stopped before it starts its work,
    // so that it lasts as long as whoever watches it needs, however fast the
    // work itself has become.
    void HoldNextRunUntilStopped() { holdNextRun = true; }

signals:
    // The run in progress has gone on for SLOW_AFTER_MS without a result.
    void Slow();
    // The run in progress has ended: cancelled, or finished and about to
    // show its result.
    void Ended();

private:
    using Watcher = QFutureWatcher<Finish>;
    void OnRunDone(Watcher* watcher, std::shared_ptr<ToolWorkAreas> areas);
    std::shared_ptr<ToolWorkAreas> TakeWorkAreas();

    Watcher* running = nullptr;  // the run in progress, none once cancelled
    std::shared_ptr<std::atomic<bool>> runningStop;
    bool holdNextRun = false;
    QTimer slowTimer;
    // Work areas of runs that have ended, for the next ones.
    std::vector<std::shared_ptr<ToolWorkAreas>> idleAreas;
};
