/*
 * Spreads jobs over child processes that are joined to this one by two pipes each. Run starts the
 * workers that are not yet running, hands each a job, then polls their outputs and answers every
 * finished line with the next job until all results are in. Workers outlive a Run call and are
 * reused by the next one. The destructor ends them by closing their input and waiting for each to
 * exit.
 */
#include "app/sim/SimWorkers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace Tilefleet::Sim {

namespace {

// This program, to start it again as a worker.
std::string SelfPath() {
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    // readlink does not terminate the text, so the string is built from the returned length.
    return length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length)) : "tilefleet";
}

// A pipe may take only part of the text at once, so writing goes on from where the last call
// stopped. A write interrupted by a signal is repeated; any other failure returns false.
bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

SimWorkers::SimWorkers(int count, const std::vector<std::string>& overrides, std::string logFile,
                       const std::string& program)
    : _workers(static_cast<std::size_t>(count)), _logFile(std::move(logFile)) {
    _arguments = {program.empty() ? SelfPath() : program, "sim", "--worker"};
    for (const std::string& assignment : overrides) {
        _arguments.push_back("--set");
        _arguments.push_back(assignment);
    }
}

SimWorkers::~SimWorkers() {
    for (Worker& worker : _workers) {
        Stop(worker);
    }
}

std::string SimWorkers::JobLine(const SimRun::Job& job) {
    // dump() without an indent puts no line break inside the object, so the newline added here
    // marks the end of the job.
    return nlohmann::ordered_json{{"level", job.level}, {"run", job.run}, {"seed", job.seed}}.dump() + "\n";
}

bool SimWorkers::Start(Worker& worker, std::string& error) {
    int toWorker[2];
    int fromWorker[2];
    // Close-on-exec keeps the pipe ends out of workers started later. If one inherited another
    // worker's input end, closing it here would no longer give that worker its end of input.
    if (pipe2(toWorker, O_CLOEXEC) != 0 || pipe2(fromWorker, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    std::vector<char*> argv;
    for (std::string& argument : _arguments) {
        // The pointers borrow the storage of _arguments, which must not change before execv.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        error = std::string("cannot start a worker: ") + std::strerror(errno);
        return false;
    }
    if (pid == 0) {
        // The descriptors made by dup2 do not carry the close-on-exec flag, so standard input and
        // output survive execv while the original pipe ends are closed.
        dup2(toWorker[0], STDIN_FILENO);
        dup2(fromWorker[1], STDOUT_FILENO);
        // Append mode lets all workers share one log without overwriting each other. If it cannot
        // be opened, the worker keeps this process's stderr.
        const int log = open(_logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, which then sees the worker's output end.
        _exit(127);
    }
    close(toWorker[0]);
    // While this process held a write end itself, reading would never report end of file when the
    // worker dies.
    close(fromWorker[1]);
    worker.pid = pid;
    worker.in = toWorker[1];
    worker.out = fromWorker[0];
    return true;
}

bool SimWorkers::Send(Worker& worker, const SimRun::Job& job) {
    return WriteAll(worker.in, JobLine(job));
}

void SimWorkers::Stop(Worker& worker) {
    if (worker.in >= 0) {
        close(worker.in);  // end of input: the worker leaves
        worker.in = -1;
    }
    if (worker.out >= 0) {
        close(worker.out);
        worker.out = -1;
    }
    if (worker.pid > 0) {
        int status = 0;
        // Blocks until the process has exited, so the input must be closed first; it also reaps
        // the child so that no zombie stays behind.
        waitpid(worker.pid, &status, 0);
        worker.pid = -1;
    }
}

bool SimWorkers::Run(const std::vector<SimRun::Job>& jobs, const Done& done, std::string& error) {
    // A worker that dies must not take the sweep down with a broken pipe.
    signal(SIGPIPE, SIG_IGN);
    std::size_t next = 0;
    std::size_t finished = 0;
    for (Worker& worker : _workers) {
        if (worker.pid < 0 && !Start(worker, error)) {
            return false;
        }
        // next counts the jobs handed out and finished the results received. With more workers
        // than jobs, the rest start but stay idle.
        if (next < jobs.size() && !Send(worker, jobs[next++])) {
            error = "a worker did not take its job";
            return false;
        }
    }
    std::vector<pollfd> watched(_workers.size());
    char buffer[65536];
    while (finished < jobs.size()) {
        for (std::size_t i = 0; i < _workers.size(); ++i) {
            watched[i] = {_workers[i].out, POLLIN, 0};
        }
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = std::string("poll: ") + std::strerror(errno);
            return false;
        }
        for (std::size_t i = 0; i < _workers.size(); ++i) {
            // A hang-up is read as well: output still in the pipe arrives first, and only then
            // does read return 0.
            if ((watched[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            Worker& worker = _workers[i];
            const ssize_t n = read(worker.out, buffer, sizeof buffer);
            if (n <= 0) {
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                // Ends the whole run even if this worker had no job at the time.
                error = "worker " + std::to_string(worker.pid) + " stopped (see " + _logFile + ")";
                return false;
            }
            worker.pending.append(buffer, static_cast<std::size_t>(n));
            // A read can end in the middle of a line or hold several. Complete lines are taken off
            // the front, and a partial one stays in pending until a later read brings its newline.
            for (std::size_t end; (end = worker.pending.find('\n')) != std::string::npos;) {
                done(worker.pending.substr(0, end));
                worker.pending.erase(0, end + 1);
                ++finished;
                if (next < jobs.size() && !Send(worker, jobs[next++])) {
                    error = "a worker did not take its job";
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace Tilefleet::Sim
