#pragma once
// The store of the online invoice data reporting over nav_trans and its
// companion tables: the test-mode switch, the status names, the record
// classes and writers of a reporting attempt, the readers that decide
// whether an invoice counts as reported, and the filters of the reporting
// screens. Every query on nav_trans carries the test filter, so outside test
// mode test rows never count and never show.

#include <QDateTime>
#include <QString>

#include <functional>

class TDataSet;

namespace Tervix_NAV_2018 {

// True when Force is set or the installation is 986.
bool NAVTesztMod(bool Force = false);
// Empty in test mode, else the condition that hides the test rows of Alias.
QString NAVTesztSzures(const QString& Alias);

// The shared status-name table (kod, nev), positioned on its first row;
// freed when the program ends.
TDataSet* NAVStatuszNevek();
// The display name of a status code; the code itself when it has none.
QString NAVStatuszNev(const QString& Kod);
// statusz_nev of the current row from its statusz, when it has both fields.
void NAVStatuszNevekBeallitasa(TDataSet* DataSet);

struct TNav_trans_mezok {
    int nyomda_kod = 0, ceg_kod = 0, user_kod = 0;
    QString supplieradoszam;
    int szamfo_kod = 0;
    QString szamlaszam, kuldottxml, statusz;
    int x_ins_user = 0;
    QDateTime x_ins_date;
    int x_mod_user = 0;
    QDateTime x_mod_date, utolso_lekerdezes_ideje;
    bool feladando = false;
    QString feladas_indoka;
    bool teszt_feladas = false;
    QDateTime kuldesideje;
    QString transaction_id, nav_statusz, verzio, muvelet, kapcsoltszamla;
};

struct TNav_trans_hist_mezok {
    int trans_kod = 0, x_ins_user = 0;
    QDateTime x_ins_date;
    QString statusz, statuszindok;
    QDateTime kuldesideje, valaszideje;
    QString kuldottxml, valaszxml, nav_statusz, verzio;
};

// The new row's kod. The times are the server's; muvelet and kapcsoltszamla
// only under schema 3.0.
int NAVTranzRekordLetrehozas(const TNav_trans_mezok& Mezok);
void NAVTranzRekordModositas(int Kod, const QString& Statusz, const QString& TransactionId);
void NAVTranzHistRekordLetrehozas(const TNav_trans_hist_mezok& Mezok);
// Prefix + a new GUID without punctuation + "_" + milliseconds since start.
QString NAVEgyediKod(const QString& Elotag);
// One nav_kliens_log row; never raises (a failure is logged) unless
// Kotelezo: inside an invoice's save a failed write fails the save.
void NAVKliensNaploMentes(int SzamlaKod, const QString& EgyediKod, const QString& Naplo, const QString& Hibak,
                          bool Sikeres, bool Kotelezo = false);

// Whether usable keys exist: the user's own row decides when there is one,
// else the company's primary row. Only the presence of the four values is
// read, never the values.
bool NAVKulcsRendben(int Ceg, int User);
bool NAVSzamlaBekuldve(int SzamlaKod, bool CsakFeldolgozott);
bool NAVKapcsoltSzamlaBekuldve(const QString& Szamlaszam, bool CsakFeldolgozott);
bool NAVHelyesbitokBekuldve(const QString& HelyesbitettSzamlaszam);
bool NAVFeladottE(int SzamlaKod);
// 0 and the invoice number when found, -1 otherwise.
int NAVTranzakcioSzamlaszama(int Ceg, const QString& TransactionId, QString& Szamlaszam);

// The check of one party of an invoice (the seller, else the buyer) for
// what the service refuses: name, postcode, tax number by the partner type
// and the schema version in force, city. The lines found are appended to
// Hibak; true when there were none.
bool NAVFelAdatEllenorzes(bool Elado, const QString& Adoszam, const QString& Nev, const QString& Irsz,
                          const QString& Varos, QString& Hibak, int PartnerTipus);
// A line for each empty date of the head (kelt, teljesites, fizetes).
bool NAVDatumMezokEllenorzes(TDataSet* Fej, QString& Hibak);

// The online check of a domestic customer's tax number before an invoice
// is saved and in the partner register (quiet). False when it does not
// apply (reporting off, the partner not domestic); true when a check was
// made or attempted, Mehet then telling whether the caller may go on (the
// user's answers to the questions, none in quiet mode). The lookup is the
// REST API under 3.0 (host: tervix4.ini [tervix] NAVApiHost); under 2.0 the
// lookup goes to the gateway (NAVAdoszamEllenorzesPortalon).
bool AdoszamVizsgalat(const QString& Adoszam, bool& Mehet, QString& Reszletek, bool& Szervezet, const QString& Verzio,
                      const QString& PartnerKod, bool Csendes, QString& Uzenet);
// The questions of the checks (yes: true); unset, headless: no.
extern std::function<bool(const QString& Kerdes)> NAVKerdesProc;

// The screens' filters: "select " + Mezok + " from szamfo where ..." of the
// active company; the caller binds :cegkod (and :statusz of the status
// filter).
QDate NAVKezdoDatum();
QString NAVNemKezeltSzamlakSQL(const QString& Mezok);
QString NAVNemFeladandoSzamlakSQL(const QString& Mezok);
QString NAVBeNemFogadottSzamlakSQL(const QString& Mezok);
QString NAVStatuszSzamlakSQL(const QString& Statusz, const QString& Mezok);
QString NAVTranzakcioSzamlakSQL();

}  // namespace Tervix_NAV_2018
