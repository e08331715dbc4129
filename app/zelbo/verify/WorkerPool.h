#pragma once
// Runs many independent tries in worker processes: the engine keeps its runtime, time and signal
// observers per process, so a process is the unit of parallel play.
#include <functional>
#include <string>
#include <vector>

namespace Zelbo::Verify {

/// Runs task(i) for i in [0, count) spread over `workers` forked processes (task k goes to worker
/// k % workers) and returns each task's one-line result in task order. `progress(done)` runs in this
/// process as results come in. A task whose worker died returns an empty string.
std::vector<std::string> RunInWorkers(int workers, size_t count,
                                      const std::function<std::string(size_t)>& task,
                                      const std::function<void(size_t done)>& progress);

/// The number of worker processes to use: one per core.
int DefaultWorkers();

}  // namespace Zelbo::Verify
