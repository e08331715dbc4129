#pragma once
// Runs the zelbo executable and captures its exit code and output.
#include <cstdio>
#include <string>
#include <sys/wait.h>

struct ZelboRun {
    int code = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

/// `args` is appended to the command line as given (quote paths yourself).
inline ZelboRun RunZelbo(const std::string& args, const std::string& errFile) {
    ZelboRun r;
    const std::string cmd = std::string("'") + ZELBO_BINARY + "' " + args + " 2>'" + errFile + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* e = fopen(errFile.c_str(), "r")) {
        while ((n = fread(buf, 1, sizeof buf, e)) > 0) r.err.append(buf, n);
        fclose(e);
    }
    return r;
}
