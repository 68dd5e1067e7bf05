// The dictionary checker listing each shipped dictionary whole, as a click on its line does,
// and then finding a word typed into its search box. SELVRA_DIZIONARI names another folder.
#include "Banco.h"
#include "BancoQt.h"
#include "window/widgets/Form0f.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {

using namespace selvra;

void BM_ElencaDizionario(benchmark::State& stato) {
    const Dizionari& d = banco::dizionariSpediti();
    const int slot = static_cast<int>(stato.range(0));
    stato.SetLabel(d.nomeDiz[static_cast<std::size_t>(slot)]);
    for (auto _ : stato) {
        Form0f f(d, QStringLiteral("."));
        f.show();
        f.List1->setCurrentRow(slot - 1); // the click builds the list
        stato.counters["voci"] = f.numE;
        f.Text1->setText(QStringLiteral("ZUPPA"));
    }
}
BENCHMARK(BM_ElencaDizionario)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return banco::esegui<QApplication>(argc, argv);
}
