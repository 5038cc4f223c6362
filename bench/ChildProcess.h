// What the benchmarks that run programs as processes of their own share: a fresh folder under /tmp,
// and a program started with its output led away.
#pragma once

#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <unistd.h>

namespace child_process {

// A new empty folder /tmp/<prefix>-XXXXXX; empty when none could be made.
inline std::string MakeTemporaryFolder(const std::string& prefix)
{
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    const char* made = mkdtemp(pattern.data());
    return made != nullptr ? std::string(made) : std::string();
}

// Starts the program (arguments[0], a path) with its standard output to /dev/null and its
// standard error to the descriptor (or /dev/null for -1); the process, or -1.
inline pid_t Spawn(const std::vector<std::string>& arguments, int standardError = -1)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (standardError >= 0) {
        posix_spawn_file_actions_adddup2(&actions, standardError, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t process = -1;
    const int spawned = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? process : -1;
}

} // namespace child_process
