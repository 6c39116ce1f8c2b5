#pragma once

// The services of the dispatch (subsystem 19) that the lower subsystems call.
// Nothing assigns them until the subsystem is built; an unassigned hook does nothing.

#include <functional>
#include <memory>
#include <QList>
#include <QPair>
#include <QString>

class QWidget;
class TDataSet;
class TPgTransaction;
class TQuickRep;
class TTervixDiszpoData;
struct TTervixEgyediTalcaInfoRec;

struct TDispatchHooks {
    // The dispatch list of the edited job bag (columns datum, ido, ceg, isz,
    // varos, utca, pld, me, tipus).
    std::function<TDataSet*()> TaskaDiszpoProc;
    // The boxes-per-pallet calculation of the dispatch subsystem (code, width,
    // height, partner, pallet height, copies, grams per copy, thickness).
    std::function<void(int Kod, double X, double Y, int Partner, double RaklapMagassag, double Pld, int Suly, double Vastagsag)> DobozKalkulacioProc;
    // After its question deletes a work's box settings; true when deleted.
    std::function<bool(int Kod)> DobozBeallitasokTorleseProc;
    // The user's choice of preview or print for a report (dispatch assigns
    // it); unassigned, the report's preview opens, which prints as well.
    std::function<void(TQuickRep* Report)> RiportMegtekintesVagyNyomtatasProc;
    // The label template picker: true with the chosen template.
    std::function<bool(int& CimkeKod)> PartnerLapElemekEtikettValasztasProc;
    std::function<void(int SzallitoSzam)> SzallitoMegtekintesProc;
    // The dispatch subsystem's CMR editor (a new document, no delivery note;
    // the new code or 0) and print preview.
    std::function<int()> UjCMRProc;
    std::function<void(int Kod)> CMRNyomtatasProc;
    // The dispatch insert of a dispatch line for the job bag.
    std::function<void(int DiszpoKod, int Szam)> DiszpoInzertProc;
    // The GS1 package labels of the job bag.
    std::function<void(int Szam)> GS1CsomagcimkeGeneralasProc;
    // The batch labels and the pallets of a dispatch line.
    std::function<void(int DiszpoKod)> KotegcimkeNyomtatasProc;
    std::function<void(int DiszpoKod)> DiszpoRaklapokProc;
    std::function<void(const QString& Taskaszam)> TaskaSzallitolevelekProc;
    // The package accompanying label picker; the chosen label code, 0 for none.
    std::function<int(int Szam)> CsomagkiseroValasztasProc;
    // The product accompanying sheet of the job bag, printed.
    std::function<void(int Szam)> TermekkiseroLapProc;
    // --- jobb: windows and postings of subsystems not built; unassigned, the
    // button is disabled or the step is skipped.
    // The dispatch list import dialog (modal); the list is reopened after it.
    std::function<void(int Szam)> DiszpoImportProc;
    // The dispatch update dialog: the job bag, its list, the date option preset,
    // the keys of the selected rows (the update may be limited to them).
    std::function<bool(TDataSet* Taska, TTervixDiszpoData* Diszpo, bool Datum, const QList<int>& Kijelolt)> DiszpoAktualizalasProc;
    std::function<void(const QString& Taskaszam, const QString& Cim, const QString& Cikkszam, const QString& Csomagolas)> VevoiCimkeProc;
    // New line of mode (1 copy of line Forras, 2 forwarding of it, 3 new line
    // for the job bag, 4 sample line) for job bag Szam; UjKod receives its code.
    std::function<bool(int Szam, int Mod, int& UjKod, int Forras, double Pld)> DiszpoFelvitel;
    std::function<bool(int Kod)> DiszpoSzerkesztes;
    std::function<bool(int Kod)> DiszpoSzallithatoraAllitas;
    std::function<bool(int Kod)> SzallitasDiszpobol;
    std::function<bool(int Kod)> DiszpoUjraSzallitas;
    std::function<bool(int Kod, int Szam, double Pld)> DiszpoTekercsek;
    // The print-mode question: 1 preview on screen, 2 print, 0 cancelled.
    std::function<int()> NyomtatasiModKerdes;
    std::function<void(int Szam, bool Nyomtat)> TaskaDiszpoNyomtatas;
    // Moves the dates of the job bag's dispatch lines after its delivery
    // deadline; the dispatch subsystem assigns it (unassigned: nothing moves).
    std::function<void(int Szam)> DiszpoDatumokAktualizalasaProc;
    // The surplus-quantity editor of the dispatch subsystem; true when confirmed.
    // Unassigned, "Módosítás" is disabled.
    std::function<bool(int Szam)> TobbletPldSzerkesztesProc;
    // The label services of the dispatch subsystem; unassigned nothing prints
    // and no template is picked.
    std::function<void(int Sablon, const QList<int>& Tekercsek)> TekercsCimkeNyomtatasProc;
    std::function<void(int Sablon, int Doboz)> TekercsDobozCimkeNyomtatasProc;
    std::function<void(int Taska, int Doboz)> TaskaTekercsekMegnyitasProc;
    std::function<bool(int Tipus, int& Kod)> TekercskiszerelesEtikettValasztasProc;
    // The print-target dialog of the dispatch subsystem: the printer's name,
    // whether to show the copies (in and out), preview only (out), whether the
    // preview is offered, the special tray (out), its caption and setting key,
    // and whether the special tray was chosen (out); true when confirmed.
    // Unassigned, the report's own print dialog is shown and one copy printed.
    std::function<bool(const QString& NyomtatoNev, bool PeldanyMutatas, int& Peldany, bool& CsakElonezet, bool ElonezetKinalas, TTervixEgyediTalcaInfoRec& Talca, const QString& TalcaFelirat, const QString& BeallitasKulcs, bool& EgyediTalca)> NyomtatasiCelValasztasProc;
    // The dispatch subsystem's new delivery note with one text line (partner,
    // text, quantity, unit); unassigned, no note is made.
    std::function<void(int Partner, const QString& Szoveg, double Mennyiseg, const QString& Me)> UjSzallitolevelSzoveggelProc;
    // The prints of the dispatch subsystem, assigned by it; unassigned they
    // print nothing.
    // The pallet sheet of a charge (to the printer, or preview when false).
    std::function<void(int aTerhel_Kod, const QString& aBizSzam, bool aNyomtatas, double aMennyiseg)> RaklapLapNyomtatas;
    // The cutting sheet of a cutting-sheet log row.
    std::function<void(int aNaplo_Kod, int aDummy, bool aAzonnal)> VagolapNyomtatas;
    // The label of one package.
    std::function<void(int aCsomag_Kod)> CsomagCimkeNyomtatasKoddal;
    std::function<QList<QPair<int, QString>>()> CimkeTipusokProc;
    // The size settings window of a package label type.
    std::function<void(int aTipus)> CsomagCimkeMeretBeallitasProc;
    // Refills the pallet form's list from the shared data module's pallets
    // (DiszpoSzolgaltatas::RaklapListaFrissites).
    std::function<void()> RaklapListaFrissitesProc;
    // One EUR pallet movement of a partner and its balance, inside the
    // transaction (partner, count, movement kind, document number); the
    // reversal of an incoming delivery's pallets. Unassigned, nothing is
    // booked.
    std::function<void(TPgTransaction& Tr, int Partner, int Db, int Mozgas, int Bizonylat)> RaklapMozgasRogzitesProc;
    // A dispatch instruction list embedded into Hely's layout: its query
    // replaced by Sql when given (the same columns), "Módosítás" the full
    // editor when Teljes. The list's data set, left closed for the embedding
    // form to open; unassigned, no list (nullptr).
    std::function<TTervixDiszpoData*(QWidget* Hely, const QString& Sql, bool Teljes)> DiszpolistaBeagyazasProc;
    // The finished goods' calls into dispatch's windows and prints.
    // The package split and the bulk intake without an incoming order; true
    // when something was saved.
    std::function<bool(int aCsomag, QWidget* aOwner)> CsomagBontasProc;
    std::function<bool(QWidget* aOwner)> TomegesBeszallitasProc;
    // The package ID sheet of a package.
    std::function<void(int aCsomag, QWidget* aOwner)> KeszaruCsomagCimkeProc;
    // The label of a pallet previewed or printed and the pallet's details
    // window; unassigned, nothing is shown.
    std::function<void(int aPaletta, bool aNyomtat)> RaklapCimkeProc;
    std::function<void(int aPaletta, QWidget* aOwner)> PalettaInfoProc;
    // The finished-goods location picker; true with the chosen location.
    // Unassigned, nothing is chosen.
    std::function<bool(int& vRakhely, QWidget* aOwner)> KeszaruRakhelyValasztasProc;
    // The finished-goods item picker (filtered to a partner; 0: all) and the
    // item card editor; unassigned, no item is chosen and no card opens.
    std::function<bool(int& vCikk, int aPartner)> KaruCikkValasztasProc;
    std::function<bool(int aCikk, bool aCsakNezet)> KaruCikkMegnyitasProc;
    // The allocation of stock to an order line (item, line); true after a change.
    std::function<bool(int aCikk, int aRendeltet)> KaruCikkKiutalasProc;
    // The finished-goods voucher print, after a bulk intake and after the
    // package list's repricing.
    std::function<void(int aBizFej)> KeszaruBizonylatNyomtatasProc;
    // The read-only item card and the orders of an item; unassigned, nothing opens.
    std::function<void(int aCikk, QWidget* aOwner)> KaruCikkMegtekintesProc;
    std::function<void(int aCikk, QWidget* aOwner)> KaruRendelesListCikkProc;
    // The pallet-count dialog over a fresh copy of the pallet kinds; null when
    // cancelled.
    std::function<std::shared_ptr<TDataSet>()> RaklapokBekereseProc;
    // Books a finished-goods note's pallets with kind "KÁKI" inside the note's
    // transaction; raises on failure.
    std::function<void(TPgTransaction& aTr, TDataSet* aRaklapok, const QString& aSzam, int aPartner, int aSzallFej)>
        RaklapFoglalasProc;
    // The finished-goods delivery-note report (unassigned, nothing is
    // printed): lines, head, print (false: preview), head key.
    std::function<void(TDataSet* aTetelek, TDataSet* aFej, bool aNyomtat, int aSzallFej)> SzallitoReportNyomtatasProc;
    // Prints the pallet labels of a package on the printer (unassigned,
    // nothing is printed).
    std::function<void(int aCsomag)> RaklapCimkeNyomtatasProc;
    // The new dispatch instruction of job bag Szam for article line TaskaCikk
    // with quantity Pld; true with its key in UjKod when saved. The dispatch
    // assigns it, unassigned "Diszpóra" and "Mind" are hidden.
    std::function<bool(int Szam, int TaskaCikk, double Pld, int& UjKod)> DiszpoFelvitelProc;
    // The delivery note of a job bag's article lines (the dispatch assigns it;
    // unassigned the button is hidden); true when a note was closed.
    std::function<bool(int Szam)> VRSzallitoProc;
};

extern TDispatchHooks DispatchHooks;
