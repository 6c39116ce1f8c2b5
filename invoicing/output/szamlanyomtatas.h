#pragma once
// The one door through which invoices are printed, previewed or exported:
// the installation's layout (made once), a saved invoice loaded into it,
// the workstation's print target "Szamla.SzamlaNyomtatas" (printer, tray,
// duplex), and the run on a device (TEszkoz).

#include <QByteArray>
#include <QString>

class TRSzamlaAlapForm;

namespace szamlanyomtatas {

// The device of a run; the print question's answer is one of these by its
// number, and a number above them prints nothing.
enum class TEszkoz {
    Kerdes = 0,  // the print question decides
    Elonezet = 1,
    Nyomtato = 2,
    ElonezetGombokNelkul = 3,  // a preview without print and save buttons
    Elokeszites = 4,           // prepared only: the caller exports
    Proba = 5,                 // a test print
    ESzamlaElonezet = 6,       // the preview of an e-invoice
};

TRSzamlaAlapForm* SzamlaFormLetrehozasa();
void NyomtatandoSzamlaBetoltese(const QString& TablaPrefix, int SzamlaKod);
// True when a mode ran; false when cancelled or nothing was chosen.
bool SzamlaNyomtatasa(const QString& ForrasAblak, bool Masolat, TEszkoz Eszkoz, int Peldany);
// Copies -1: no count given.
void KimenoSzamlaMegtekintes(const QString& ForrasAblak, int SzamlaKod, bool Masolat, int Peldany, TEszkoz Eszkoz,
                             bool Proforma);
// The installation's e-invoicing switch (option "ESzamla.Bekapcsolva").
bool ESzamlazasBekapcsolva();
// The switch on and the saved invoice an e-invoice: printing shows it
// (TEszkoz::ESzamlaElonezet) instead.
bool IsESzamlaKod(int SzamlaKod);
// The invoice as PDF (prepared as for TEszkoz::Elokeszites).
QByteArray SzamlaPDF(int SzamlaKod, bool Proforma, int Peldany);

// A new proforma after its save, by the copies question's answer: mrYes
// mails its PDF to the partner through the e-mail composer; otherwise it is
// printed in the chosen copies, and 0 copies only tell its number.
void UjProformaKimenet(int Kod, int Peldany, int Valasz);

}  // namespace szamlanyomtatas
