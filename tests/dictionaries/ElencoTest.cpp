// The setter's lists on disk as other programs share them: two processes choosing at once,
// a shell appending while a big list is rewritten, and a list's own line ends and byte-order
// mark kept through a rewrite.
#include "dictionaries/Punteggi.h"

#include "CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace selvra {
namespace {

// A word of letters only, as the lists take them, for a number.
std::string parola(std::string_view prefisso, int n) {
    std::string p(prefisso);
    for (int k = 0; k < 4; ++k, n /= 26)
        p += static_cast<char>('A' + n % 26);
    return p;
}

// The words of a list, each as many times as it is there.
std::multiset<std::string> righe(const std::string& testo) {
    std::multiset<std::string> r;
    std::istringstream in(testo);
    for (std::string riga; std::getline(in, riga);)
        r.insert(riga);
    return r;
}

// Appends a line to a file as a shell's `>>` does: opened for appending, one write, closed.
void accoda(const std::string& percorso, const std::string& riga) {
    const int fd = ::open(percorso.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) ::_exit(3);
    const std::string testo = riga + '\n';
    if (::write(fd, testo.data(), testo.size()) != static_cast<ssize_t>(testo.size())) ::_exit(4);
    ::close(fd);
}

// A child process running `lavoro` once the parent says go; its exit code is what it returns.
class Figlio {
  public:
    template <typename F> explicit Figlio(F lavoro) {
        if (::pipe(via_) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(via_[1]);
            char c;
            while (::read(via_[0], &c, 1) < 0 && errno == EINTR) {
            }
            ::_exit(lavoro());
        }
        ::close(via_[0]);
    }
    void via() { ::close(via_[1]); }
    /// The child's exit code, once it has ended.
    int fine() {
        int stato = 0;
        while (::waitpid(pid_, &stato, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(stato) ? WEXITSTATUS(stato) : 100;
    }

  private:
    int via_[2]{};
    pid_t pid_ = -1;
};

TEST(Elenco, TwoProcessesChoosingAtOnceLoseNoWord) {
    test::CartellaTemporanea cartella;
    cartella.scrivi("preferite.txt", "PRIMA\n");
    const std::string dir = cartella.percorso().string();
    constexpr int quante = 100;
    // Both prefer words of their own, into the same list, at the same time.
    auto scegliTutte = [&](std::string_view chi) {
        int fallite = 0;
        for (int i = 0; i < quante; ++i)
            fallite += !Punteggi::scegli(dir, Punteggi::filePreferite, parola(chi, i), Punteggi::fileEscluse)
                            .empty();
        return fallite;
    };
    Figlio figlio([&] { return scegliTutte("FIGLIO"); });
    figlio.via();
    EXPECT_EQ(scegliTutte("PADRE"), 0);
    EXPECT_EQ(figlio.fine(), 0);

    std::multiset<std::string> attese{"PRIMA"};
    for (int i = 0; i < quante; ++i)
        attese.insert({parola("PADRE", i), parola("FIGLIO", i)});
    EXPECT_EQ(righe(cartella.leggi("preferite.txt")), attese);
    // The lock is a file of its own beside the list, for the setter alone.
    struct stat info {};
    ASSERT_EQ(::stat((cartella / ".preferite.txt.lock").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST(Elenco, AShellAppendingWhileABigListIsRewrittenLosesNoLine) {
    test::CartellaTemporanea cartella;
    const std::string dir = cartella.percorso().string();
    const std::string lista = cartella / "preferite.txt";
    // Some megabytes of words, three of them to go.
    std::string grande;
    std::multiset<std::string> attese;
    for (int i = 0; i < 200000; ++i) {
        const std::string p = parola("PAROLALUNGA", i);
        grande += p + '\n';
        if (i % 70000 != 7) attese.insert(p);
    }
    cartella.scrivi("preferite.txt", grande);

    // The shell: every time a file comes into the folder (the program's new list on its way),
    // it appends a word of its own to the list, a few times in all.
    constexpr int accodate = 3;
    int pronto[2];
    ASSERT_EQ(::pipe(pronto), 0);
    Figlio shell([&] {
        const int in = ::inotify_init1(IN_CLOEXEC);
        if (in < 0 || ::inotify_add_watch(in, dir.c_str(), IN_CREATE) < 0) return 90;
        if (::write(pronto[1], "x", 1) != 1) return 91;
        int fatte = 0;
        alignas(inotify_event) char eventi[4096];
        while (fatte < accodate) {
            const ssize_t n = ::read(in, eventi, sizeof eventi);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return 92;
            for (ssize_t p = 0; p < n && fatte < accodate;) {
                const auto* e = reinterpret_cast<const inotify_event*>(eventi + p);
                const std::string nome = e->len ? e->name : "";
                if (nome != "preferite.txt" && nome.find(".lock") == std::string::npos)
                    accoda(lista, parola("SHELL", fatte++));
                p += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return 0;
    });
    shell.via();
    char c;
    ASSERT_EQ(::read(pronto[0], &c, 1), 1); // watching
    for (int i = 7; i < 200000; i += 70000)
        EXPECT_EQ(
            Punteggi::scegli(dir, Punteggi::fileEscluse, parola("PAROLALUNGA", i), Punteggi::filePreferite),
            "");
    ASSERT_EQ(shell.fine(), 0);
    ::close(pronto[0]);
    ::close(pronto[1]);
    for (int i = 0; i < accodate; ++i)
        attese.insert(parola("SHELL", i));
    const std::multiset<std::string> lette = righe(cartella.leggi("preferite.txt"));
    EXPECT_EQ(lette.size(), attese.size());
    for (int i = 0; i < accodate; ++i)
        EXPECT_EQ(lette.count(parola("SHELL", i)), 1u) << parola("SHELL", i);
    EXPECT_TRUE(lette == attese);
}

TEST(Elenco, AListKeepsItsLineEndsAndItsMarkThroughARewrite) {
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* nome;
        std::string prima;
        const char* parola;
        bool aggiungi;
        std::string dopo;
    } casi[] = {
        {"LF", "CASA\nRAMO\n", "VELA", true, "CASA\nRAMO\nVELA\n"},
        {"CRLF", "CASA\r\nRAMO\r\n", "VELA", true, "CASA\r\nRAMO\r\nVELA\r\n"},
        {"CRLF, a word out", "CASA\r\n# mie\r\nRAMO\r\nVELA\r\n", "RAMO", false, "CASA\r\n# mie\r\nVELA\r\n"},
        {"no last line end", "CASA\r\nRAMO", "VELA", true, "CASA\r\nRAMO\r\nVELA\r\n"},
        {"mark and CRLF", bom + "CASA\r\n", "VELA", true, bom + "CASA\r\nVELA\r\n"},
        {"mark, its first word out", bom + "casa\nRAMO\n", "CASA", false, bom + "RAMO\n"},
        {"mark, the word already there", bom + "vela\n", "VELA", true, bom + "vela\n"},
        {"mark alone", bom, "VELA", true, bom + "VELA\n"},
    };
    for (const auto& c : casi) {
        test::CartellaTemporanea cartella;
        const std::string dir = cartella.percorso().string();
        cartella.scrivi("preferite.txt", c.prima);
        const std::string motivo =
            c.aggiungi ? Punteggi::scegli(dir, Punteggi::filePreferite, c.parola)
                       : Punteggi::scegli(dir, Punteggi::fileEscluse, c.parola, Punteggi::filePreferite);
        EXPECT_EQ(motivo, "") << c.nome;
        EXPECT_EQ(cartella.leggi("preferite.txt"), c.dopo) << c.nome;
    }
}

TEST(Elenco, AByteOrderMarkIsNoPartOfTheFirstWord) {
    test::CartellaTemporanea cartella;
    cartella.scrivi("punteggi.txt", "\xEF\xBB\xBF"
                                    "CASA\t80\r\nRAMO\t30\r\n");
    cartella.scrivi("preferite.txt", "\xEF\xBB\xBF"
                                     "vela\r\n");
    cartella.scrivi("escluse.txt", "\xEF\xBB\xBF"
                                   "# le mie\nramo\n");
    std::vector<std::string> avvisi;
    const Punteggi p = Punteggi::leggi(cartella.percorso().string(), &avvisi);
    EXPECT_EQ(avvisi, std::vector<std::string>{});
    EXPECT_EQ(p.punteggio("CASA"), 80);
    EXPECT_EQ(p.punteggio("VELA"), Punteggi::massimo);
    EXPECT_EQ(p.punteggio("RAMO"), Punteggi::escluso);
}

} // namespace
} // namespace selvra
