#pragma once

// The services of the customer interfaces (subsystem 24) that the lower subsystems call.
// Nothing assigns them until the subsystem is built; an unassigned hook does nothing.

#include <functional>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QList>
#include <QPair>

class QDateTime;
class QObject;
class QWidget;
class TClientDataSet;
class TDataSet;
namespace KVDodezPartnerKereses {
class TDodezUgyfelKapcsolat;
}  // namespace KVDodezPartnerKereses
class TKalkMotor;
class TMunkaForm;
namespace SetPapir {
struct TKZWCikk;
}  // namespace SetPapir
struct TKZWCikkRecord;

struct TInterfacesHooks {
    // The customer edition's printed part: a new one (parent or -1, second
    // flag, main number, roll flag) and the editor of one (master, part).
    std::function<void(int Parent, bool Masodik, int FoSorszam, bool Tekercs)> VqkarUjIvesTagProc;
    std::function<void(int Master, int Kod)> VqkarNyomottTagModositasProc;
    // The customer edition's price refresh of the paper of a calculation's parts.
    std::function<void(int Kod)> KZWArakFrissiteseProc;
    std::function<bool(const QString& Szuro, QString& Cikkszam, QString& Nev)> KZWCikkKeresesProc;
    // The customer system's article list filtered by an article number (true
    // and the chosen article) and its price query (true and the price with its
    // currency, else false and the error); assigned by the customer-system
    // interface. Unassigned, the buttons do nothing.
    std::function<bool(const QString& Cikkszam, SetPapir::TKZWCikk& Cikk)> SetPapirKZWCikkValasztasProc;
    std::function<bool(const QString& Cikkszam, double& Ar, QString& Deviza, QString& Hiba)> KZWArLekerdezesProc;
    // The user name the customer engine's requests carry, handed over by the
    // VQNX edition's costing data; assigned by the customer-system interface.
    std::function<void(const QString& Nev)> KZWFelhasznaloProc;
    // The costing-sheet lines of the VQNX edition (488 group): emptied before
    // the parts, and the title line with the job's copy count after them.
    std::function<void()> VQNXKalklapInitProc;
    std::function<void(int Pld)> VQNXKalklapCimProc;
    // The job-bag information export to a customer's system, registered by the
    // interfaces where it is switched on; unassigned, nothing is exported.
    std::function<void(TDataSet* Taska)> TaskaInfoExportProc;
    std::function<void(TKalkMotor* Motor, TDataSet* Tag, TDataSet* Munka, TDataSet* TagKtg)> VQNXTagKalkulacioProc;
    // The customer system's article picker, starting from Cikk.Cikkszam.
    std::function<bool(TKZWCikkRecord& Cikk, QObject* Owner)> KtgListaAdatokKZWCikkValasztasProc;
    // The outside system's item list ("NAV cikktörzs"), assigned by its
    // interface; unassigned nothing opens.
    std::function<void()> NAVCikktorzsProc;
    // The customer edition's registration (the edition assigns it).
    std::function<void(TMunkaForm& Form)> VQNXSzerkesztoRegisztralasProc;
    std::function<void(TDataSet* Verziok, const QString& Cim)> TermeklapMegjelenitesProc;
    // The settlement view of the outside accounting system, assigned by its
    // interface unit; unassigned, nothing is shown.
    std::function<void(int Partner)> NMPartnerKiegyenlitesekProc;
    // Creates the connection (only the customer interface opened); assigned by
    // the interfaces subsystem. Unassigned: no connection, nothing is found.
    std::function<std::unique_ptr<KVDodezPartnerKereses::TDodezUgyfelKapcsolat>()> DodezKapcsolatProc;
    // The KZW client of the interfaces subsystem, assigned by it; unassigned:
    // no description and every fetch fails with "N/A".
    std::function<QString()> KZWPartnerMezokProc;
    std::function<bool(int Darab, int Kezdet, TClientDataSet* Adatok, QString& Hiba)> getKZWUgyfelekProc;
    std::function<bool(const QString& Adoszam, TClientDataSet* Adatok, QString& Hiba)> getKZWUgyfelAdoszamProc;
    std::function<bool(const QString& Nev, TClientDataSet* Adatok, QString& Hiba)> getKZWUgyfelNevProc;
    // --- Services of subsystems not in the tree; unassigned, their buttons do
    // nothing (or say what is missing, where the page names a message).
    // The parent-company data of the partner ("Anyacég").
    std::function<void(int PartnerKod)> AnyacegSzerkesztesProc;
    // The commission dialog on the current right: true on OK.
    std::function<bool(TDataSet* Jog)> JutalekSzerkesztesProc;
    // "Feladás": the partner synchronised to Navision (mode 0), the partner
    // file written into the posting folder.
    std::function<void(int PartnerKod, QWidget* Ablak, int Mod)> NavisionPartnerSyncProc;
    std::function<void(int PartnerKod)> PartnerParFajlIrasaProc;
    // The outside job system: the posting in a transaction of its own, with
    // the named contact (none for -1; its step log filled in every case;
    // raises on error), its invoices and statistics of the partner.
    std::function<void(int PartnerKod, int Kontakt, QStringList& Naplo)> ZUPPartnerFeladasProc;
    std::function<void(int PartnerKod)> NMSzamlakProc;
    std::function<void(int PartnerKod)> NMPartnerStatProc;
    // "Vovidev feladás": the posting to the accounting package's interface table,
    // assigned by the accounting link; warnings and errors are filled by it.
    std::function<bool(int PartnerKod, QStringList& Figyelmeztetesek, QStringList& Hibak)> PartnerFeladasProc;
    // Assigned by the Navision link: true with the three values.
    std::function<bool(int PartnerKod, double& Hitelkeret, double& Egyenleg, double& Nyitott)> NavisionEgyenlegProc;
    // The outside business system (KZW): the customer record of a code as
    // field/value pairs, assigned by the interfaces subsystem; false with the
    // error text.
    std::function<bool(int UgyfelKod, QMap<QString, QString>& Ugyfel, QString& Hiba)> KZWUgyfelLekeresProc;
    // Installations 238 and 240: the page-count check of the customer's job attribute list,
    // and whether a proof is needed (then the proof check shown again).
    std::function<void(int Szam, int MunkaKod)> VJBCheckTagOldalszamProc;
    std::function<void(TDataSet* Taska)> VJBProofkellProc;
    // Installations 114 and 10114: the invoice posting of the customer's data module.
    std::function<void(TDataSet* Taska)> SzamlaFeladasProc;
    // The test run of that posting (114 family; elsewhere the job-bag export
    // with the machines' own codes into the temporary folder): the file written.
    std::function<QString(TDataSet* Taska)> SzamlaFeladasTesztProc;
    // The article numbers of the job to the customer's system.
    std::function<void(int MunkaKod, const QString& Cim, TDataSet* Taska)> CikkszamFeladasProc;
    std::function<bool(TDataSet* Taska, QString& Hiba)> ZUPTaskaFeladasProc;
    std::function<bool(const QString& Taskaszam)> HurolTaskaFeladasProc;
    std::function<bool()> QELTInterfeszAktivProc;
    std::function<void(int Szam, int UserKod)> QELTTaskaIgenyAllapotFeladasProc;
    std::function<void(const QString& Taskaszam)> NavisionTaskaFeladasProc;
    // The Navision link: the material requests of a job bag sent, and the
    // delete notice of a charge row the requisitions page removed; assigned
    // by the link, unassigned nothing is sent.
    std::function<void(const QString& Taskaszam)> NavisionAnyagigenyFeladasProc;
    std::function<void(int TerhelKod)> NavisionAnyagigenyTorlesProc;
    // Installations 238 and 240: the job bag's requisitions made anew from
    // the parts of a calculation, or all of them deleted; false when nothing
    // was written.
    std::function<bool(int Szam, int MunkaKod, const QDateTime& Szallitas)> VJBUjTerhelesProc;
    std::function<bool(int Szam)> VJBTerhelesTorlesProc;
    // The customer's paper-stock view.
    std::function<void()> DzumPapirKeszletMegnyitasProc;
    std::function<bool(const QString& Munkaszam, QString& Nev, QString& Hiba)> VQNXMunkaszamProc;
    std::function<bool(QString& Kod)> QELTIgenyValasztasProc;
    // The Dodez connection of the interfaces side: the partner code of its
    // settings, its item picker and its settings window. Unassigned: no
    // partner code, nothing picked, no window.
    std::function<int()> DodezPartnerKodProc;
    std::function<bool(QString& Cikkszam)> DodezCikkszamValasztasProc;
    std::function<void()> DodezOpciokMegnyitasProc;
    // The SAP article-number dialog: stores the number as the article's row of
    // the SAP partner; true on success. Unassigned: nothing.
    std::function<bool(int CikkKod, QString& Cikkszam)> SAPCikkszamHozzarendelesProc;
    // Whether the voucher was already posted to the customer's business system
    // (it has said so to the user); registered by the interfaces, unassigned: no.
    std::function<bool(int BizfoKod)> BizonylatFeladvaTiltasProc;
    std::function<void()> PartnerCikkszamokProc;
    // One customer's accounting link: its twelve ledger and VAT code columns
    // (field, caption, a ledger code then a VAT code) in place of the
    // register's own when its posting is switched on, and its article-number
    // list behind the register's button; assigned by that link.
    std::function<QList<QPair<QString, QString>>()> PartnerKontirOszlopokProc;
};

extern TInterfacesHooks InterfacesHooks;
