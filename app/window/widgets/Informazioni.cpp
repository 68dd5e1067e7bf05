#include "window/widgets/Informazioni.h"

namespace selvra {

QString testoInformazioni(const QString& versione) {
    return QStringLiteral(
               "Selvra %1\r\n"
               "Banco di lavoro per comporre cruciverba italiani.\r\n"
               "\r\n"
               "Software libero: GNU General Public License, versione 3 o successiva (GPL-3.0-or-later). "
               "Nessuna garanzia.\r\n"
               "\r\n"
               "Dati usati e distribuiti con il programma:\r\n"
               "- dizionari base.diz ed encic.diz, costruiti dagli elenchi di parole witalian "
               "(/usr/share/dict/italian, GPL-3+) e hunspell-it (GPL-3) di Debian;\r\n"
               "- punteggi (punteggi.txt) e frequenze (frequenze.txt) delle parole, con licenza CC BY-SA "
               "4.0, soprattutto dalle frequenze di wordfreq 3.2 di Robyn Speer (dati da Wikipedia, "
               "OpenSubtitles, notizie, Google Books Ngrams, ParaCrawl, Twitter, Reddit, SUBTLEX di Marc "
               "Brysbaert et al. e Leeds Internet Corpus; CC BY-SA 4.0), poi da witalian, hunspell-it, "
               "mythes-it e da un corpus di testi italiani dei pacchetti Debian fortunes-it (pubblico "
               "dominio), manpages-it (GPL-3+), debian-reference-it (GPL-2+), libreoffice-help-it "
               "(MPL-2.0) e gimp-help-it (GFDL);\r\n"
               "- lemmi (lemmi.txt) da hunspell-it e mythes-it; nomi (nomi.txt) da iso-codes "
               "(LGPL-2.1+) e hunspell-it;\r\n"
               "- sinonimi dal thesaurus italiano mythes-it (GPL-3) e ortografia dal dizionario "
               "hunspell-it (GPL-3), letti dal sistema.")
        .arg(versione);
}

} // namespace selvra
