// Reports the Windows exit code of a running program found by its image
// name. The end-to-end scripts need it because Wine kills a process that is
// slow to unload after it has ended (as on a loaded machine): the shell then
// sees SIGKILL where the program returned 0.
// usage: corvane_exit_watch.exe <image name>
// Prints "watching <id>" once it holds the process, "exit code <n>" when it
// ends, or a line that starts "error:".
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxMatches = 2;  // enough to tell one from several

// The ids of the processes whose image is named `name`; returns how many.
int FindProcesses(const char* name, DWORD (&ids)[kMaxMatches])
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    int found = 0;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        if (_stricmp(entry.szExeFile, name) == 0 && found < kMaxMatches)
            ids[found++] = entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    return found;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane_exit_watch.exe <image name>\n");
        return 2;
    }
    DWORD ids[kMaxMatches] = {};
    const int found = FindProcesses(argv[1], ids);
    if (found != 1) {
        std::printf("error: %s process named %s\n", found == 0 ? "no" : "more than one", argv[1]);
        return 2;
    }
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, ids[0]);
    if (process == nullptr) {
        std::printf("error: process %lu could not be opened (error %lu)\n", ids[0], GetLastError());
        return 2;
    }
    std::printf("watching %lu\n", ids[0]);
    std::fflush(stdout);
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    std::printf("exit code %lu\n", code);
    std::fflush(stdout);
    return 0;
}
