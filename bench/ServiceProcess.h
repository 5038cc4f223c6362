// tools/devservice as a child process over a data folder (its own temporary one unless given),
// on a free port, ended with the object.
#pragma once

#include "ChildProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class CServiceProcess
{
public:
    // A folder that holds no data yet gets the sample data. The temporary folder is removed at the
    // end; a folder given is the caller's.
    explicit CServiceProcess(std::string dataFolder = std::string())
        : m_folder(std::move(dataFolder)), m_ownsFolder(m_folder.empty())
    {
        if (m_ownsFolder) {
            m_folder = child_process::MakeTemporaryFolder("orivo-devservice-memory");
        }
        int output[2] = {-1, -1};
        if (m_folder.empty() || pipe(output) != 0) {
            return;
        }
        m_process = child_process::Spawn(
            {ORIVO_DEVSERVICE, "--data", m_folder, "--port", "0", "--today", "2024-03-15", "--quiet"},
            output[1]);
        close(output[1]);
        m_port = ReadPort(output[0]);
        close(output[0]);
    }
    ~CServiceProcess()
    {
        if (m_process > 0) {
            kill(m_process, SIGTERM);
            int status = 0;
            waitpid(m_process, &status, 0);
        }
        if (m_ownsFolder) {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }
    CServiceProcess(const CServiceProcess&) = delete;
    CServiceProcess& operator=(const CServiceProcess&) = delete;

    int GetPort() const { return m_port; }

    // The resident size in megabytes, or -1.
    double GetResidentMegabytes() const
    {
        std::ifstream status("/proc/" + std::to_string(m_process) + "/status");
        std::string word;
        while (status >> word) {
            if (word == "VmRSS:") {
                double kilobytes = 0;
                status >> kilobytes;
                return kilobytes / 1024;
            }
        }
        return -1;
    }

private:
    // The port of the line "devservice: listening on ADDRESS:PORT, ...".
    static int ReadPort(int descriptor)
    {
        std::string text;
        char byte = 0;
        while (text.find(", data in") == std::string::npos && read(descriptor, &byte, 1) == 1) {
            text.push_back(byte);
        }
        const std::size_t on = text.find("listening on ");
        const std::size_t colon = text.find(':', on == std::string::npos ? 0 : on + 13);
        return on == std::string::npos || colon == std::string::npos ? -1
                                                                     : std::atoi(text.c_str() + colon + 1);
    }

    std::string m_folder;
    bool m_ownsFolder;
    pid_t m_process = -1;
    int m_port = -1;
};
