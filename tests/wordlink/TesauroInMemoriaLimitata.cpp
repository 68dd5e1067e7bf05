// The thesaurus of the folder named, read as the programs read it, for a test that runs it
// under a memory limit: built without the sanitizers, which need far more address space than
// any limit leaves. Prints why the thesaurus is empty, or how many head words it has; the
// program ends normally in both cases.
#include "wordlink/Tesauro.h"

#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    const std::string cartella = argv[1];
    const selvra::word::Tesauro t({cartella + "/th_it_IT_v2.idx", cartella + "/th_it_IT_v2.dat"});
    if (!t.errore().empty())
        std::cout << t.errore() << '\n';
    else
        std::cout << t.voci() << " voci\n";
    return 0;
}
