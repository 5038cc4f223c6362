// The program run as its own process, the way the phone starts it: MobileOrivo with options, a
// device root of its own and, for most runs, a script; its output (standard output and error
// together) goes to a file that the test reads afterwards.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

class CProgramRun
{
public:
    // Starts the program; extraEnvironment holds "NAME=value" entries added to this process's.
    CProgramRun(const std::vector<std::string>& arguments, const std::string& outputPath,
                const std::vector<std::string>& extraEnvironment = {});
    // Ends a program still running (SIGKILL) and waits for it.
    ~CProgramRun();
    CProgramRun(const CProgramRun&) = delete;
    CProgramRun& operator=(const CProgramRun&) = delete;

    bool IsStarted() const { return m_process > 0; }
    pid_t GetProcessId() const { return m_process; }
    // The exit code, or nothing when the program has not ended in time (or ended by a signal).
    std::optional<int> Wait(std::chrono::seconds limit);
    std::string ReadOutput() const;

private:
    pid_t m_process = -1;
    bool m_ended = false;
    std::string m_outputPath;
};

// A new empty folder below the temporary folder, removed with what it holds when the object goes.
class CTemporaryFolder
{
public:
    CTemporaryFolder();
    ~CTemporaryFolder();
    CTemporaryFolder(const CTemporaryFolder&) = delete;
    CTemporaryFolder& operator=(const CTemporaryFolder&) = delete;

    const std::string& GetPath() const { return m_path; }
    std::string Path(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Waits, for at most the limit, until the file exists.
bool WaitForFile(const std::string& path, std::chrono::seconds limit);
void TouchFile(const std::string& path);
