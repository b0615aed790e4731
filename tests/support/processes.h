#pragma once

#include <sys/types.h>

// The number of a process that has ended, as a killed run's is.
pid_t EndedProcess();

// A process that waits, as one at work does, until this is destroyed.
class LiveProcess {
public:
    LiveProcess();
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;
    ~LiveProcess();

    pid_t Number() const { return number; }

private:
    pid_t number;
};
