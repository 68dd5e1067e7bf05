#pragma once

// Code and programs run in a child process of their own, under what a user's shell can give
// them: a file size limit with its signal at the default (`ulimit -f`), another user.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace selvra::test {

/// What the child is given before it runs.
struct Condizioni {
    rlim_t limiteFile = RLIM_INFINITY; ///< RLIMIT_FSIZE in bytes; SIGXFSZ is always at its default
    bool comeNessuno = false;          ///< run as the user "nobody", when the test runs as root
    std::string uscitaSuFile;          ///< a program's stdout into this file instead of a pipe

    static Condizioni limite(rlim_t byte) {
        Condizioni c;
        c.limiteFile = byte;
        return c;
    }
    static Condizioni nessuno() {
        Condizioni c;
        c.comeNessuno = true;
        return c;
    }
};

/// How the child ended, and what a program wrote.
struct Fine {
    int codice = -1;   ///< its exit code; -1 when a signal ended it
    int segnale = 0;   ///< the signal that ended it
    std::string testo; ///< a program's stdout, "|", its stderr
};

/// Whether the tests can run code as another user: only root can become one.
inline bool altroUtentePossibile() {
    return ::geteuid() == 0 && ::getpwnam("nobody") != nullptr;
}

/// The user "nobody" and its group, the ids a child under `comeNessuno` has.
inline uid_t uidNessuno() {
    return ::getpwnam("nobody")->pw_uid;
}
inline gid_t gidNessuno() {
    return ::getpwnam("nobody")->pw_gid;
}

namespace dettaglio {

// In the child: the conditions taken on, false when they cannot be.
inline bool prendi(const Condizioni& c) {
    std::signal(SIGXFSZ, SIG_DFL);
    if (c.comeNessuno) {
        const passwd* p = ::getpwnam("nobody");
        if (!p || ::setgroups(0, nullptr) != 0 || ::setgid(p->pw_gid) != 0 || ::setuid(p->pw_uid) != 0)
            return false;
    }
    const rlimit limite{c.limiteFile, c.limiteFile};
    return c.limiteFile == RLIM_INFINITY || ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
}

inline Fine fine(int stato) {
    Fine f;
    if (WIFEXITED(stato)) f.codice = WEXITSTATUS(stato);
    if (WIFSIGNALED(stato)) f.segnale = WTERMSIG(stato);
    return f;
}

} // namespace dettaglio

/// Runs `corpo` in a forked child under `c`; the child ends with what `corpo` returns, at
/// once (no destructor and no exit handler of the parent's copy runs there), 125 when the
/// conditions cannot be had.
inline Fine inFiglio(const Condizioni& c, const std::function<int()>& corpo) {
    const pid_t figlio = ::fork();
    if (figlio == 0) ::_exit(dettaglio::prendi(c) ? corpo() : 125);
    int stato = 0;
    if (figlio < 0 || ::waitpid(figlio, &stato, 0) != figlio) return {};
    return dettaglio::fine(stato);
}

/// Runs the program `argomenti[0]` with its arguments in a child under `c`, its stdout and
/// stderr read through pipes (which no file size limit touches).
inline Fine esegui(const Condizioni& c, const std::vector<std::string>& argomenti) {
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return {};
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return {};
    }
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        const int uscita = c.uscitaSuFile.empty()
                               ? out[1]
                               : ::open(c.uscitaSuFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (uscita < 0 || ::dup2(uscita, 1) < 0 || ::dup2(err[1], 2) < 0 || !dettaglio::prendi(c))
            ::_exit(125);
        std::vector<char*> v;
        for (const std::string& a : argomenti)
            v.push_back(const_cast<char*>(a.c_str()));
        v.push_back(nullptr);
        ::execv(v[0], v.data());
        ::_exit(126);
    }
    ::close(out[1]);
    ::close(err[1]);
    std::string testi[2];
    pollfd attesa[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    for (int aperti = 2; aperti > 0;) {
        if (::poll(attesa, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (attesa[i].fd < 0 || attesa[i].revents == 0) continue;
            char pezzo[4096];
            const ssize_t n = ::read(attesa[i].fd, pezzo, sizeof pezzo);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                testi[i].append(pezzo, static_cast<std::size_t>(n));
            } else {
                ::close(attesa[i].fd);
                attesa[i].fd = -1;
                --aperti;
            }
        }
    }
    int stato = 0;
    if (figlio < 0 || ::waitpid(figlio, &stato, 0) != figlio) return {};
    Fine f = dettaglio::fine(stato);
    f.testo = testi[0] + "|" + testi[1];
    return f;
}

} // namespace selvra::test
