#pragma once
// The actions of the register's pages: contacts (default contact, business
// card, name-day first names, the contact's save rule), commerce (the map
// address, "1 év", the label template's name), billing (taking over the
// general data, the default warehouse fees, the accounting posting) and the
// company data and network links of a partner.

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;
class TPartnerForm;
class QWidget;

namespace PartnerLapok {

// --- Contacts ---------------------------------------------------------------
// Makes the contact the partner's only default contact, in one statement.
void AlapertelmezettKontakt(int PartnerKod, int NevKod);

struct TNevjegyAdatok {
    // of the partner
    QString Company, Tel, Fax, Street, City, Zip, Web;
    // of the contact
    QString Nev, Beosztas, NevTel, Mobil, NevFax, Utca, Varos, Isz, Email;
};
TNevjegyAdatok NevjegyAdatok(int NevKod);
// The business card's lines (vCard 2.1).
QStringList NevjegySorok(const TNevjegyAdatok& Adatok);
// "Export": the save dialog, then the lines (UTF-8, CR LF) to the file.
bool NevjegyExport(int NevKod);
// "QR kód": the lines joined, shown as a QR code.
void NevjegyQR(int NevKod);
// The name-day buttons, only with contacts: the day and first name chosen in
// the name-day window, or the day cleared. True when the row was changed.
bool NevnapKitoltes(TDataSet* Nev);
bool NevnapTorles(TDataSet* Nev);
// "Törlés": with the CRM module on, a contact with filled CRM properties
// stays; otherwise it is deleted after the delete question.
bool KontaktTorles(TDataSet* Nev, bool CRMModul);
// The count of filled CRM properties of a row of a table, assigned by the
// CRM unit; unassigned none.
extern std::function<int(const QString& Tabla, int Kod)> KitoltottTulajdonsagokProc;
// The save rule of a contact (the contacts query's BeforePost): false when
// the modification was declined (the edit is cancelled).
bool KontaktMentes(TDataSet* Nev);

// --- Data sheet and commerce ----------------------------------------------------
// The map service's address for the partner's main address, every value
// percent-encoded. Alap: the service's search address (option "terkep.cim").
QString TerkepCim(const QString& Alap, const QString& Zip, const QString& City, const QString& Street);
QString TerkepAlapCim();
// "1 év": 365 days on.
QDate EgyEv(const QDate& Ma);
// The label template's name, "Alapértelmezett" when there is none.
QString EtikettNev(int CimkeKod);

// "Mi szállítunk" changed: whether "Szállítás számlázandó" is enabled; on the
// installation family 1 unticking also unticks it.
bool MiSzallitunkValtozas(TDataSet* Partner, bool Csalad1);
// Machines: "Új gép" appends one named "Új gép"; "Törlés" marks the current
// one inactive after the question (it leaves the list, its row stays).
void UjGep(TDataSet* Gepek, int PartnerKod);
bool GepTorles(TDataSet* Gepek);
// After every post of a machine: the program-wide notice with the partner.
void GepMentve(int PartnerKod);
// Commission "Új sor": the partner's account manager when it is 1 or more,
// else the current user of the shared list; from and to today.
void UjJutalek(TDataSet* Jogok, int PartnerKod, int Ugyintezo, int ListaUser, const QDate& Ma);

// --- Billing ------------------------------------------------------------------
// Copies name and address into the billing columns (asking first when any
// billing field is filled); true when copied and posted.
bool SzamlazasiAtemeles(TDataSet* Partner);

struct TRaktarDijak {
    QString Mozgas, Komissio, Napi;
};
// The partner's active fees, the installation's options where it has none.
TRaktarDijak AktivRaktarDijak(int PartnerKod);
// The line of the last value that is not a whole number of 0 or more; empty
// when all are.
QString RaktarDijHiba(const TRaktarDijak& Dijak);
// The earlier rows made inactive and the new active row written, in one
// transaction.
void RaktarDijakMentese(int PartnerKod, const TRaktarDijak& Dijak, int UserKod);
// The fees asked in their dialog and stored ("Raktározási díjak...").
void RaktarDijak(int PartnerKod);
// The dialog: true on OK with the values typed.
bool RaktarDijBekeres(TRaktarDijak& Dijak);

// "Partner feladva." only after a successful posting; the errors and warnings
// always. True on success.
bool VovidevFeladas(int PartnerKod);

// The Navision balance message ("%n": thousands separators, two decimals, in
// the default locale).
QString NavisionEgyenlegUzenet(double Hitelkeret, double Egyenleg, double NyitottRendelesek);
void NavisionEgyenleg(int PartnerKod);
// Product-fee declarations: a new one, the deletion (hidden, row and files
// kept) and the material types stored one code a line.
void UjNyilatkozat(TDataSet* Nyilatkozatok, int PartnerKod);
bool NyilatkozatTorles(TDataSet* Nyilatkozatok, int UserKod);
QString AnyagtipusSzoveg(const QStringList& Kodok);
QStringList AnyagtipusKodok(const QString& Szoveg);

// --- Company data and network -------------------------------------------------
// The company-information service: fetch and store the company record of a
// partner (tax-number digits, whether it has data already), and its extra
// data. Assigned by the company-information client.
extern std::function<bool(int PartnerKod, const QString& Adoszam, bool VanAdat)> CegadatokMenteseProc;
bool ExtraAdatokMenteseProc(int PartnerKod, const QString& Adoszam);
// "Frissítés" on "Cégadatok" over the register's partner row.
bool CegadatFrissites(TDataSet* Partner);
// "Frissítés" on "További adatok".
bool ExtraAdatFrissites(int PartnerKod, const QString& Adoszam);
// "További cégadatok": the company-information link opened (documents and
// web addresses only).
void TovabbiCegadatok(int PartnerKod);
// "Kapcsolatfelvétel" and "E-Shop": network requests to the linked company;
// true (and the message) only when the portal took the request.
bool Kapcsolatfelvetel(int PartnerKod);
bool EShopEngedely(int PartnerKod);

// "Partner frissítése", "Partner keresése és összekapcsolása KZW partnerrel".
void KZWPartnerFrissites(TDataSet* Partner);
void KZWPartnerOsszekapcsolas(TDataSet* Partner);
// The update and the linking steps (the row stays in edit for the user).
bool KZWFrissites(TDataSet* Partner);
bool KZWOsszekapcsolas(TDataSet* Partner);

// The pages' controls, added to the register window when it is built.
void LapEpites(TPartnerForm* Form, QWidget* Lap, const QString& LapNev);

}  // namespace PartnerLapok
