#pragma once
// The invoice layout of each installation (chosen by its installation code)
// with its seller constants, and the switch that says whether outgoing
// invoices are reported to the tax authority online.

#include <QString>

#include <memory>
#include <vector>

class TTervixESzamlaEladoParameterObj;

namespace szamlaelrendezes {

// How a layout writes the issuer header from the seller parameters.
enum class TFejlecMod {
    NevEgySorban,          // name; full address in one line; tax numbers
    NevKetSorban,          // name; postal code and city / street line; tax numbers
    NevKetSorbanUtcaElol,  // name; street line / postal code and city; tax numbers
    EgySorbanNevNelkul,    // full address in one line; tax numbers
    NevTordeltCim,         // name; postal code and city, a line break, street and "/" door; tax numbers
    NevAdoszamok,          // name; tax numbers
    CsakAdoszamok,         // tax numbers only
    Semmi,                 // nothing: the layout's design holds the header
};

struct TSzamlaElrendezes {
    const char* Osztaly;
    int Konstansok;  // seller constants, one per company index
    TFejlecMod Fejlec;
};

// The layout of an installation code: the installations that name one
// directly, then the families in their order, else the base layout.
const TSzamlaElrendezes& TelepitesElrendezese(int TelepitesKod);
// The layout of a class name; nullptr for an unknown one.
const TSzamlaElrendezes* ElrendezesOsztalybol(const QString& Osztaly);
// Every layout, the base first.
std::vector<const TSzamlaElrendezes*> Elrendezesek();

// A layout's seller constants. The firm data of an installation are its
// configuration; the base layout carries one demo firm.
class TEladoKonstansok {
public:
    explicit TEladoKonstansok(const TSzamlaElrendezes& Elrendezes);
    ~TEladoKonstansok();
    int Darab() const { return int(FLista.size()); }
    // Raises "Érvénytelen alcég kód (%d)!" outside 1..Darab.
    TTervixESzamlaEladoParameterObj& EladoKonstans(int CegIndex);

private:
    std::vector<std::unique_ptr<TTervixESzamlaEladoParameterObj>> FLista;
};

// The constants of the running installation's layout, made on first use.
TEladoKonstansok& AktualisEladoKonstansok();

// Whether outgoing invoices are reported online (callers pass mode 2):
// installation 986 always; another mode never; a test database never;
// else the reporting flag of the active invoicing company's row.
bool NAVOnlineFeladasBekapcsolva(int Mod);

}  // namespace szamlaelrendezes
