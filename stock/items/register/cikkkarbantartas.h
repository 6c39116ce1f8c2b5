#pragma once
// Maintenance actions on one article of the stock-items register: the CSK
// code onto all its packages, the active/inactive state with its log,
// blocking for vouchers, the package handling switch, the unit correction,
// the special edits, the value type, the weight conversion, the field exit
// checks, and the article numbers kept for suppliers and customers and the
// article's barcodes. Actions on the register's current row take that row
// (Cikk); the others take the article's kod.

#include <QString>
#include <QVariant>

#include <functional>

class QWidget;
class TDataSet;

namespace CikkKarbantartas {

// ">" beside "Csk. kód:": true when every package got the article's code.
bool CskKodMindenCsomagra(int CikkKod);
// "Cikk állapot módosítása (aktív/inaktív)": true when changed.
bool CikkAllapotModositas(int CikkKod);
// The state change itself: under the row lock the state read before the
// question (Aktiv) is checked again, inverted and logged in one
// transaction; false with the message when it changed meanwhile or the
// article has stock.
bool CikkAllapotMentes(int CikkKod, bool Aktiv);
// The block/unblock menu: after the question the row goes into edit with
// `tiltott` set; true when it did.
bool CikkTiltas(TDataSet* Cikk, bool Tiltas);
// "Legyen nem sarzs (automatikus)" (50) and "Legyen sarzs (alábontott)"
// (100) on the current row; true when the row was saved with the new type.
// Switching to lot-managed offers the re-inventory after either answer;
// true from the re-inventory when it changed something is reported in
// Ujraleltarozva.
bool CsomagTipusValtas(TDataSet* Cikk, int UjTipus, bool* Ujraleltarozva = nullptr);
// "Mennyiségi egységek módosítása": true when the quantity groups may be
// enabled.
bool MennyisegiEgysegekModositasa(int CikkKod);
// "Egyéb módosítás": Tetel 0 minimum stock, 1 VTSZ, 2 warning text, 3
// remark; the row is left in edit. True when a value was written.
bool EgyebModositas(TDataSet* Cikk, int Tetel);
// The same with the item chosen from the ones the user's rights allow.
bool EgyebModositasValasztas(TDataSet* Cikk);
// ".." beside "Értékképzés módja:": true when a type was written.
bool ErtekTipusModositas(TDataSet* Cikk);
// The button beside "Váltószám:": kg per sheet from the size and grammage.
bool SulyValtas(TDataSet* Cikk);
// Leaving "Csomagolás:" and "Váltószám:": false keeps the user on the field.
bool CsomagolasKilepes(const QString& Szoveg);
bool ValtoKilepes(const QString& Szoveg);

// Field pickers of the card; each puts the row into edit and writes the
// choice. True when a value was written.
bool MeretValasztas(TDataSet* Cikk);    // standard sheet size into x and y
bool KontirValasztas(TDataSet* Cikk);   // chart of accounts into kontir
bool KtghelyValasztas(TDataSet* Cikk);  // cost-centre tree into ktghely
bool VtszTorles(TDataSet* Cikk);        // empties vtsz
// The cost-centre picker of the accounting side, assigned where it is
// built; unassigned nothing is chosen.
extern std::function<bool(const QString& Tabla, const QString& Felirat, QString& Kod)> KodValasztasFabolProc;

// Internal-article movements: the first internal increasing and
// decreasing movement, -1 when there is none.
struct TBelsoMozgasok {
    int Novel = -1, Csokkent = -1;
};
TBelsoMozgasok BelsoMozgasok();
// A new stock voucher of the movement for the article; true when saved.
bool BelsoCikkMozgas(int MozgasKod, int CikkKod);

// Supplier article numbers ("Idegen cikkszámok"): the new row's partner,
// 0 when nothing was added.
int UjIdegenCikkszam(int CikkKod, QWidget* Owner);
bool IdegenCikkszamTorles(int CikkKod, int Partner);
// "Módosítás": the supplier-number editor of the purchasing side for the
// row's article and partner; true when it saved. Unassigned: nothing.
bool IdegenCikkszamModositas(int CikkKod, int Partner);

// The paper merchant: vendor 1300 and its partner code.
constexpr int PapirKereskedoVendor = 1300;
int PapirKereskedoPartnerKod();
// The merchant's "cikkszám": links the article to a merchant article;
// true when a row was stored.
bool KereskedoiCikkszam(TDataSet* Cikk, int PartnerKod);
void KereskedoiCikkInformacio(const QString& Cikkszam);
// "Cikk kapcsolatok": the merchant article mapping of vendor 1300.
void KereskedoiCikkKapcsolatok();

// "Dodez cikkszám" and "SAP cikkszám": the partner code of the outside
// system and its item picker; the row's partner, 0 when nothing was added.
int DodezCikkszam(int CikkKod);
int SapCikkszam(int CikkKod);
int SapPartnerKod();

// "Kapcsolt cég cikkszámok:": Idegen false edits kapcsoltsajat, true
// kapcsoltidegen; the row is saved. True when it changed.
bool KapcsoltCikkModositas(TDataSet* Cikk, bool Idegen);
bool KapcsoltCikkTorles(TDataSet* Cikk, bool Idegen);

// Customer article numbers and prices ("Eladási árak").
int UjVevoiCikk(int CikkKod, QWidget* Owner);
bool VevoiCikkTorles(int CikkKod, int Partner);
// Barcodes ("Vonalkódok"): the new barcode's key, 0 when none was added.
int UjVonalkod(int CikkKod);
bool VonalkodTorles(int VonalkodKod);

}  // namespace CikkKarbantartas
