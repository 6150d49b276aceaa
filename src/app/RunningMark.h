#pragma once

// A mark that the window program holds from start-up to its end, by which
// its installer and uninstaller tell that it is running and ask the user to
// close it first, instead of leaving the old program behind. On Windows a
// named mutex in the global namespace, "Global\<application id>.running"
// (packaging/windows/NSIS.template.in looks for that name); where no
// installer looks, nothing is held.
class RunningMark {
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    void* handle_ = nullptr;
};
