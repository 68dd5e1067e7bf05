// The command line read with Qt's parser, then checked against the table of commands.
#include "cli/Argomenti.h"

#include "cli/Aiuto.h"
#include "cli/Comando.h"
#include "cli/Terminale.h"

#include <QCommandLineParser>
#include <QSet>
#include <QStringList>

#include <iostream>

namespace selvra::cli {

namespace {

// Each byte one character: option names are ASCII, and a file name that is no UTF-8 comes
// back whole.
QString testo(const char* byte) {
    return QString::fromLatin1(byte);
}
std::string byte(const QString& t) {
    return t.toLatin1().toStdString();
}

// An option of the parser for every option of the table, each once: the command is the first
// argument that is neither an option nor an option's value, wherever the options stand.
void aggiungi(QCommandLineParser& p, QSet<QString>& noti, const Opzione& o) {
    const QString nome = testo(o.nome);
    if (noti.contains(nome)) return;
    noti.insert(nome);
    p.addOption(QCommandLineOption(nome, QString(), o.valore ? testo(o.valore) : QString()));
}

bool prende(const Comando& c, const std::string& nome) {
    for (const Opzione& o : c.opzioni)
        if (nome == o.nome) return true;
    for (const std::string& comune : c.comuni)
        if (nome == comune) return true;
    return nome == "help" || nome == "h";
}

// An option as written: "--nome", or "-n" for a letter of a group of short ones.
std::string scritta(const QString& nome, const QStringList& riga) {
    for (const QString& a : riga) {
        if (a == QLatin1String("--")) break;
        if (a == "--" + nome || a.startsWith("--" + nome + "=")) return "--" + byte(nome);
    }
    return (nome.size() == 1 ? "-" : "--") + byte(nome);
}

int rifiuta(const std::string& messaggio) {
    std::cerr << "selvra: " << leggibile(messaggio) << '\n';
    return 2;
}

} // namespace

const std::string* Argomenti::valore(const std::string& nome) const {
    const auto v = valori_.find(nome);
    return v == valori_.end() || v->second.empty() ? nullptr : &v->second.back();
}

Argomenti Argomenti::leggi(int argc, char* argv[]) {
    Argomenti a;
    a.riga = argv;
    QStringList riga;
    for (int i = 0; i < argc; ++i)
        riga << testo(argv[i]);
    if (riga.isEmpty()) riga << QStringLiteral("selvra");

    QCommandLineParser p;
    p.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    p.addOption(QCommandLineOption(QStringLiteral("version")));
    QSet<QString> noti{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("version")};
    for (const Opzione& o : opzioniComuni())
        aggiungi(p, noti, o);
    for (const Comando* c : comandi())
        for (const Opzione& o : c->opzioni)
            aggiungi(p, noti, o);
    const bool letta = p.parse(riga);

    const QStringList posizionali = p.positionalArguments();
    const Comando* c = posizionali.isEmpty() ? nullptr : cli::comando(byte(posizionali.front()));
    const std::string vedi = c ? std::string("selvra ") + c->nome + " --help" : "selvra --help";
    const auto fine = [&](int codice) {
        a.codice = codice;
        return a;
    };

    if (const QStringList ignote = p.unknownOptionNames(); !ignote.isEmpty())
        return fine(rifiuta("opzione sconosciuta " + scritta(ignote.front(), riga) + " (vedi " + vedi + ")"));
    if (!letta) {
        // Qt names the option in quotes: "Missing value after '--ipuz'.", "Unexpected value
        // after '--estesa'."
        const QString errore = p.errorText();
        const qsizetype apre = errore.indexOf(u'\''), chiude = errore.lastIndexOf(u'\'');
        const std::string nome =
            apre >= 0 && chiude > apre ? byte(errore.mid(apre + 1, chiude - apre - 1)) : byte(errore);
        return fine(rifiuta(nome + (errore.startsWith(QLatin1String("Missing")) ? " vuole un valore"
                                                                                : " non vuole un valore")));
    }
    if (p.isSet(QStringLiteral("help"))) {
        std::cout << (c ? aiutoDi(*c) : aiutoCompleto());
        return fine(std::cout.flush() ? 0 : 1);
    }
    if (posizionali.isEmpty() && p.isSet(QStringLiteral("version"))) {
        std::cout << "selvra " << SELVRA_VERSIONE << '\n';
        return fine(std::cout.flush() ? 0 : 1);
    }
    if (posizionali.isEmpty()) {
        std::cerr << aiutoCompleto();
        return fine(2);
    }
    if (!c) return fine(rifiuta("comando o argomenti non validi (vedi selvra --help)"));
    for (const QString& nome : p.optionNames())
        if (!prende(*c, byte(nome)))
            return fine(rifiuta("opzione sconosciuta " + scritta(nome, riga) + " (vedi " + vedi + ")"));
    if (const auto n = static_cast<std::size_t>(posizionali.size());
        n < c->quanti + 1 || n > c->quanti + c->facoltativi + 1)
        return fine(rifiuta("comando o argomenti non validi (vedi selvra --help)"));

    for (qsizetype i = 1; i < posizionali.size(); ++i)
        a.posizionali.push_back(byte(posizionali[i]));
    for (const QString& nome : p.optionNames()) {
        std::vector<std::string>& valori = a.valori_[byte(nome)];
        valori.clear();
        for (const QString& v : p.values(nome))
            valori.push_back(byte(v));
    }
    a.comando = c;
    return a;
}

} // namespace selvra::cli
