#pragma once
// The one door through which invoices are printed, previewed or exported:
// the installation's layout (made once), a saved invoice loaded into it,
// the workstation's print target "Szamla.SzamlaNyomtatas" (printer, tray,
// duplex), and the run on a device:
//   1 preview, 2 print, 3 preview without print and save buttons, 4 prepare
//   only (the caller exports), 5 test print, 6 preview of an e-invoice;
//   0 asks, 7 and above print nothing.

#include <QByteArray>
#include <QString>

class TRSzamlaAlapForm;

namespace szamlanyomtatas {

TRSzamlaAlapForm* SzamlaFormLetrehozasa();
void NyomtatandoSzamlaBetoltese(const QString& TablaPrefix, int SzamlaKod);
// True when a mode ran; false when cancelled or nothing was chosen.
bool SzamlaNyomtatasa(const QString& ForrasAblak, bool Masolat, int Eszkoz, int Peldany);
// Copies -1: no count given.
void KimenoSzamlaMegtekintes(const QString& ForrasAblak, int SzamlaKod, bool Masolat, int Peldany, int Eszkoz,
                             bool Proforma);
// The installation's e-invoicing switch (option "ESzamla.Bekapcsolva").
bool ESzamlazasBekapcsolva();
// The switch on and the saved invoice an e-invoice: printing shows it
// (device 6) instead.
bool IsESzamlaKod(int SzamlaKod);
// The invoice as PDF (prepared as for device 4).
QByteArray SzamlaPDF(int SzamlaKod, bool Proforma, int Peldany);

// A new proforma after its save, by the copies question's answer: mrYes
// mails its PDF to the partner through the e-mail composer; otherwise it is
// printed in the chosen copies, and 0 copies only tell its number.
void UjProformaKimenet(int Kod, int Peldany, int Valasz);

}  // namespace szamlanyomtatas
