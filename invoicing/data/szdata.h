#pragma once
// The invoicing parameters: the settings record, the number mark and the
// active invoicing company, loaded once per run; invoice and cash-desk
// numbers drawn from the szadm row under its lock inside the caller's
// transaction, so a rollback gives the number back and two workstations
// never get the same one.

#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TDataSet;
class TPgTransaction;

// The invoicing settings (szadm and the "szamla." options).
struct TSzamlaParameterRekord {
    // The invoice texts of szadm; ProformaMemo is the remark of a proforma.
    QString Zaro, F1Start, F1End, F2Start, F2End, F3Start, F3End, EmailStart, EmailEnd, ProformaMemo;
    int def_fizmod = 1;
    int SzamlaPld = 0, KpSzamlaPld = 0, StSzamlaPld = 0, PSzamlaPld = 0;
    bool felszolitoCRMbe = false;
    int szamlaterulet = 0;
    TBcd kamat;
    TDateTime UtolsoFeladas = 0;
    QString KonyveloEmail;
    bool figy_kintlevo = false, figy_lejart = false, kp_lejart = false, kp_kintlevo = false;
    int lejartnap = 20, ElolegPld = 3;
    bool fizhatteljesiteshez = false, Penztarbizonylattal = true, Szamlakozpont = false;
    QString Ceg_Szla_Nev, Ceg_Szla_Adoszam, Ceg_Szla_Orszag, Ceg_Szla_Irsz, Ceg_Szla_Varos, Ceg_Szla_Utca,
        Ceg_Szla_Kozter, Ceg_Szla_Szam;
    int AlairoUser = 0;
    bool cikkszamszamlara = false, rendszamszamlara = true, copyCellVisible = true;
    QString fscszoveg, PEFCszoveg;
    bool KimenoKontir = false, BejovoKtghely = false, Folyamatlezaras = false;
    int SzamlaszamHossz = 4;
    bool Nyugta = true;
    QString ProformaSzamlaNev, EmlekeztetoTargy;
    bool SzamlakLinkelese = true, EURReszletes = false;
};

// What the numbering reads of the invoice being saved.
struct TSzamlaszamAdatok {
    int Cegkod = 0;
    int Fizmod = 0;
    TBcd Arfolyam = TBcd(1);
    QString Adoszam;
    int Partner = 0;
    TDateTime Teljesites = 0;
    // The lines: their mark and their net in the invoice currency.
    struct TSor {
        QString Jel;
        TBcd Ntotal;
    };
    std::vector<TSor> Sorok;
    // A number typed in the editor (installations that type their numbers).
    QString BeirtSzamlaszam;
};

namespace SzData {

// The settings, the mark and the active company of the run. Loaded by
// LoadSzadm, which the first use of any of them runs once the program is
// connected to its database.
TSzamlaParameterRekord& Rekord();
QString& SzamlaJel();
int AktivCeg();
QString AktivCegNev();
// Sets the active company and, when several companies are invoiced,
// filters the registered cash-desk list to it.
void SetAktivCeg(int Ceg);
// The program-wide cash-desk list that follows the active company (none
// registered: nothing is filtered).
void PenztarListaRegisztral(TDataSet* Lista);
bool Betoltve();
// Reads szadm and the options into the record, and the active company.
void LoadSzadm();
// Forgets what was loaded (a test's next load reads the database again).
void Felejt();

// The group companies in whose name the installation invoices, in their
// order (entry n is company n): a fixed count by installation code, each
// name the setting "Szamla.Kibocsato.<n>.Nev"; empty for every other
// installation. The list is cleared first.
void CsoportCegekListaja(QStringList& Lista);

// The installation's default FSC sentence of the invoice note (107 and 142,
// with the firm's certificate number, the option
// "szamla.FSCTanusitvanySzam"); empty elsewhere.
QString FscSzovegAlapertek();

// The number mark: the stored mark (read again in January, by the server's
// date), with the installation's letter before it.
QString SzamlaszamElotag();

// The number of the invoice being saved, drawn inside the caller's
// transaction under the szadm row lock (lock time-out 10 s; the database's
// error when another workstation holds it longer). The counters advance in
// the same statement; a rollback gives them back. A typed number already
// taken in its company is refused.
QString KovetkezoSzamlaszam(TPgTransaction& tr, const TSzamlaszamAdatok& Adatok, bool Proforma);

// The next cash-desk voucher counter (receipt or payment) of the active
// company with leading zeros to 4 digits, read and advanced under the same
// lock inside the voucher's transaction.
QString PenztarSzamKovetkezo(TPgTransaction& tr, bool Bevetel);
// The counter as it stands, for display only (no lock, not advanced).
QString GetPenztarSzam(bool Bevetel);

// The invoice value against the job bag's calculation: true without a
// question up to twice the calculated value, else the user's answer.
bool CheckSzamlaTaskaArany(int Taska, double Taskaertek);

// An incoming invoice with an item of a public-procurement job bag asks
// whether the supplier's tax debt was checked: true (stop) on "no".
bool CheckKozbeszerzes(int Kod);

// The calculated value of a job bag (0 without a calculation row).
TBcd TaskaKalkulaltErtek(int Taska);

// Stores the invoice's image in szamfopdf unless it has one: the PDF is
// made only then; true when this call stored it. A row once written is
// never replaced, also when two workstations store at the same time.
bool SaveSzamlaPDFtoDb(int Kod, const std::function<QByteArray()>& Pdf);

}  // namespace SzData
