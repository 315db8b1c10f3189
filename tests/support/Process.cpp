/*
 * Starts a child program with both outputs in one file and reaps it once. Wait keeps the result,
 * and Kill goes through Wait, so no signal is sent to an id that has already been reaped. Programs
 * of the build are looked for beside the running one.
 */
#include "support/Process.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"

namespace Tests {

Process::Process(const std::vector<std::string>& command, std::filesystem::path outputFile,
                 const std::vector<std::string>& environment)
    : mOutputFile(std::move(outputFile)) {
    // Everything is prepared here: the child of a program with threads may not allocate.
    std::vector<char*> words;
    std::vector<char*> variables;
    for (const auto& word : command) words.push_back(const_cast<char*>(word.c_str()));
    for (const auto& variable : environment) variables.push_back(const_cast<char*>(variable.c_str()));
    // The given variables come first, so that getenv, which takes the first match, finds them
    // before the inherited ones.
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    words.push_back(nullptr);
    variables.push_back(nullptr);
    const Base::File output(mOutputFile, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND);

    mId = fork();
    if (mId < 0) throw std::system_error(errno, std::generic_category(), command.front());
    if (mId > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output.Descriptor(), STDOUT_FILENO);
    dup2(output.Descriptor(), STDERR_FILENO);
    execvpe(words.front(), words.data(), variables.data());
    // Reached only if execvpe fails. _exit skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
}

int Process::Wait() {
    if (!mResult) {
        int status = 0;
        while (waitpid(mId, &status, 0) < 0 && errno == EINTR) continue;
        // An exit with 3 gives 3, and a death by SIGKILL, signal 9, gives 137.
        mResult = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *mResult;
}

void Process::Kill() {
    if (!mResult) kill(mId, SIGKILL);
    Wait();
}

std::string Process::Output() const {
    return Base::ReadTextFile(mOutputFile);
}

std::string ProgramPath(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace Tests
