#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/sim/SimRun.h"

namespace Tilefleet::Sim {

// A pool of worker processes, each this program started as "tilefleet sim --worker" with the
// sweep's overrides. The protocol is one JSON line in (a job: level, run, seed) and one JSON line
// out (its run) per run, so the same worker serves a pool here and GNU parallel across hosts. Each
// worker has one job at a time; a worker that dies fails the sweep. Its log goes to `logFile`.
class SimWorkers {
public:
    // `done` is called once per finished run, in the order the runs finish.
    using Done = std::function<void(const std::string& line)>;

    // `program` is the tilefleet program to start; empty: this one.
    SimWorkers(int count, const std::vector<std::string>& overrides, std::string logFile,
               const std::string& program = "");
    ~SimWorkers();
    SimWorkers(const SimWorkers&) = delete;
    SimWorkers& operator=(const SimWorkers&) = delete;

    // Runs every job; false, with `error` set, when a worker could not start or died.
    bool Run(const std::vector<SimRun::Job>& jobs, const Done& done, std::string& error);

    static std::string JobLine(const SimRun::Job& job);

private:
    struct Worker {
        int pid = -1;
        int in = -1;   // its stdin
        int out = -1;  // its stdout
        std::string pending;
    };

    bool Start(Worker& worker, std::string& error);
    bool Send(Worker& worker, const SimRun::Job& job);
    void Stop(Worker& worker);

    std::vector<Worker> _workers;
    std::vector<std::string> _arguments;
    std::string _logFile;
};

}  // namespace Tilefleet::Sim
