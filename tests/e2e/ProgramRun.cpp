/*
 * Starts a program as a child process with posix_spawn, its output sent to a file, and polls with
 * short sleeps until it ends or a time limit passes. The process id and the ended flag are shared
 * by the constructor, the wait and the destructor, so that a child is reaped at most once. The
 * rest makes and removes a scratch folder and uses files as signals between processes.
 */
#include "e2e/ProgramRun.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The pointers lead into the strings of texts, which must stay alive and unchanged until the
// spawn; the null pointer at the end marks the array's end for posix_spawn.
std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

CProgramRun::CProgramRun(const std::vector<std::string>& arguments, const std::string& outputPath,
                         const std::vector<std::string>& extraEnvironment)
    : m_outputPath(outputPath)
{
    std::vector<std::string> argumentTexts = arguments;
    std::vector<std::string> environmentTexts;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environmentTexts.emplace_back(*entry);
    }
    environmentTexts.insert(environmentTexts.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> argv = PointersTo(argumentTexts);
    std::vector<char*> envp = PointersTo(environmentTexts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the open, as it copies the descriptor that then leads to the file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // argv[0] is taken as a path, without a PATH search, so arguments must not be empty.
    if (posix_spawn(&m_process, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        m_process = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

CProgramRun::~CProgramRun()
{
    // Once reaped, the id may belong to another process, so it must not be killed.
    if (m_process > 0 && !m_ended) {
        kill(m_process, SIGKILL);
        int status = 0;
        waitpid(m_process, &status, 0);
    }
}

std::optional<int> CProgramRun::Wait(std::chrono::seconds limit)
{
    if (m_process <= 0 || m_ended) {
        return std::nullopt;
    }
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 while the child runs; a limit of zero still checks once.
        const pid_t ended = waitpid(m_process, &status, WNOHANG);
        if (ended == m_process) {
            m_ended = true;
            return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
        }
        if (ended < 0 && errno != EINTR) {
            return std::nullopt;
        }
        // Giving up leaves the child running, so Wait may be called again.
        if (std::chrono::steady_clock::now() > giveUp) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string CProgramRun::ReadOutput() const
{
    std::ifstream in(m_outputPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CTemporaryFolder::CTemporaryFolder()
{
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temporary != nullptr && *temporary != 0 ? temporary : "/tmp") + "/orivo-e2e-XXXXXX";
    // mkdtemp replaces the X's in place; on failure the path stays empty.
    if (::mkdtemp(pattern.data()) != nullptr) {
        m_path = pattern;
    }
}

CTemporaryFolder::~CTemporaryFolder()
{
    // With an error code, remove_all reports failure without throwing from the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

bool WaitForFile(const std::string& path, std::chrono::seconds limit)
{
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    std::error_code error;
    while (!std::filesystem::exists(path, error)) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Creates the file empty; an existing file loses its content.
void TouchFile(const std::string& path)
{
    std::ofstream file(path, std::ios::binary);
}
