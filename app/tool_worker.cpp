#include "app/tool_worker.h"

#include <QtConcurrent/QtConcurrentRun>
#include <chrono>
#include <thread>
#include <utility>

namespace {

// Enough for a run and one still winding down; more would only hold memory.
constexpr size_t IDLE_AREAS_KEPT = 2;

}  // namespace

CToolWorker::CToolWorker(QObject* parent) : QObject(parent)
{
    slowTimer.setSingleShot(true);
    slowTimer.setInterval(SLOW_AFTER_MS);
    connect(&slowTimer, &QTimer::timeout, this, &CToolWorker::Slow);
}

// Without a word: whoever would hear of it is going too.
CToolWorker::~CToolWorker()
{
    if (runningStop)
        *runningStop = true;
}

// The run shares its flag and work areas with the worker thread, so that
// they outlive this object if the window closes first; the watcher stays
// here and goes once the run has ended.
void CToolWorker::Start(Work work)
{
    Cancel();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<ToolWorkAreas> areas = TakeWorkAreas();
    auto* watcher = new Watcher(this);
    connect(watcher, &Watcher::finished, this, [this, watcher, areas] { OnRunDone(watcher, areas); });
    watcher->setFuture(QtConcurrent::run([work = std::move(work), stop, areas, hold = std::exchange(holdNextRun, false)] {
        StopSignal signal;
        signal.cancel = stop.get();
        while (hold && !signal.Requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return work(*areas, signal);
    }));
    running = watcher;
    runningStop = std::move(stop);
    slowTimer.start();
}

bool CToolWorker::Cancel()
{
    if (!running)
        return false;
    *runningStop = true;
    running = nullptr;
    runningStop.reset();
    slowTimer.stop();
    emit Ended();
    return true;
}

// Every run comes here when it ends, cancelled or not; only the run in
// progress shows its result.
void CToolWorker::OnRunDone(Watcher* watcher, std::shared_ptr<ToolWorkAreas> areas)
{
    watcher->deleteLater();
    if (idleAreas.size() < IDLE_AREAS_KEPT)
        idleAreas.push_back(std::move(areas));
    if (watcher != running)
        return;
    running = nullptr;
    runningStop.reset();
    slowTimer.stop();
    emit Ended();
    if (const Finish finish = watcher->result())
        finish();
}

std::shared_ptr<ToolWorkAreas> CToolWorker::TakeWorkAreas()
{
    if (idleAreas.empty())
        return std::make_shared<ToolWorkAreas>();
    std::shared_ptr<ToolWorkAreas> areas = std::move(idleAreas.back());
    idleAreas.pop_back();
    return areas;
}
