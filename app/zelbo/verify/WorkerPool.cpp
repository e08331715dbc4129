/*
 * Splits numbered tasks over forked processes and gathers their one-line text results through one
 * pipe per process. Each child runs a fixed stride of the task numbers and writes every result
 * with its number in front, so the parent can store lines in whatever order they arrive. The
 * parent polls all pipes, joins partial reads into whole lines, and takes end of file as the sign
 * that a child is finished. Only then does it reap the children.
 */
#include "WorkerPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace Zelbo::Verify {
namespace {

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // A pipe may accept only part of a long text, so each pass continues from the first byte
        // not yet written.
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

int DefaultWorkers() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

std::vector<std::string> RunInWorkers(int workers, size_t count,
                                      const std::function<std::string(size_t)>& task,
                                      const std::function<void(size_t done)>& progress) {
    std::vector<std::string> results(count);
    if (count == 0) return results;
    workers = std::max(1, std::min<int>(workers, static_cast<int>(count)));
    std::fflush(nullptr);  // nothing buffered here is written twice by the children
    std::vector<pollfd> pipes;
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            // With 3 workers and 8 tasks, worker 1 runs tasks 1, 4 and 7.
            for (size_t i = static_cast<size_t>(w); i < count; i += static_cast<size_t>(workers))
                WriteAll(fds[1], std::to_string(i) + "\t" + task(i) + "\n");
            close(fds[1]);
            // _exit skips the exit handlers and static destructors the child inherited from the
            // parent.
            _exit(0);
        }
        // The parent must drop its copy of the write end, or read would never report end of file.
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            break;
        }
        children.push_back(pid);
        pipes.push_back({fds[0], POLLIN, 0});
    }
    std::vector<std::string> pending(pipes.size());
    size_t done = 0, open = pipes.size();
    while (open > 0) {
        if (poll(pipes.data(), pipes.size(), -1) < 0) break;
        for (size_t p = 0; p < pipes.size(); ++p) {
            if (pipes[p].fd < 0 || !(pipes[p].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            const ssize_t n = read(pipes[p].fd, buf, sizeof buf);
            if (n <= 0) {
                close(pipes[p].fd);
                // poll skips negative descriptors, so the slot can stay and p still matches
                // pending[p].
                pipes[p].fd = -1;
                --open;
                continue;
            }
            pending[p].append(buf, static_cast<size_t>(n));
            // One read may hold several lines or stop inside one; the unfinished tail waits in
            // pending for the next read.
            for (size_t nl; (nl = pending[p].find('\n')) != std::string::npos;) {
                const std::string line = pending[p].substr(0, nl);
                pending[p].erase(0, nl + 1);
                const size_t tab = line.find('\t');
                const size_t i = std::strtoul(line.c_str(), nullptr, 10);
                if (tab != std::string::npos && i < count) results[i] = line.substr(tab + 1);
                progress(++done);
            }
        }
    }
    for (const pid_t pid : children) waitpid(pid, nullptr, 0);
    return results;
}

}  // namespace Zelbo::Verify
