#pragma once
// The link to the customer engine KZW (installation VQNX): GET pages that
// answer JSON for reading, POST forms that carry a JSON array for writing.
// Every call logs its steps and reports failure by its result and an
// error text, never by an exception.
//
// The engine's address is a setting: https with certificate verification
// (the system store plus an optional CA file); plain http only when the
// installation's setting allows it, as the customer's choice.

#include "interfaces/kzw/kzwjson.h"
#include "platform/core/datetime.h"
#include "platform/net/netpolicy.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QJsonObject;
class TClientDataSet;
class TDataSet;

namespace TervixAPI::KZW {

// The engine's answers are small lists: the policy's time-outs (the client's
// defaults) and a 4 MiB answer.
TNetPolicy KZWPolicy();

struct TKZWBeallitasok {
    QString Url;                      // the engine's base, "https://host:8080/vqzrttervix/engine/"
    QString CaFile;                   // extra trusted CA certificates (PEM); empty: the system store
    bool HttpEngedelyezett = false;   // the customer's choice of plain http
    TNetPolicy Hatarok = KZWPolicy(); // the limits of every call
};
// From the options KZW_URL, KZW_CA_FILE, KZW_HTTP ("1": plain http allowed)
// and KZW_ADATBAZIS (the database type, 0 when unset).
TKZWBeallitasok KZWBeallitasokOpciokbol();
void SetKZWBeallitasok(const TKZWBeallitasok& Beallitasok);
const TKZWBeallitasok& KZWBeallitasok();
// Reads the settings from the options (KZWBeallitasokOpciokbol) and the
// database type; called by the interfaces' start-up.
void KZWBeallitasokBetoltese();

void SetKZWUserName(const QString& Nev);   // initially "N/A"
QString KZWUserName();
void SetKZWDataBaseType(int Tipus);        // 0 "QCTEST", 1 "PROTO", 2 "ELES"
int KZWDataBaseType();
QString GetKZWDataBaseTypeName();

QString KZWURLEncode(const QString& Text);
// "&tervixuser=<user>&conndb=<database type name>".
QString KZWUserParams();

// ---- field maps
enum class TKZWTerkep { Ugyfel, Cikk, CikkBesz, Meec, DokuFej, DokuKomp, Megrendeles, Keszlet, Munkaszam };
// The lines of a map (built once, at first use).
const QStringList& KZWTerkep(TKZWTerkep Terkep);
QString GetKZWPartnerFieldMap();
// Part N (from 0) of a map line; empty when the line has fewer parts. The
// label (part 3) is the whole rest of the line, ";" included.
QString KZWFieldPart(const QString& Sor, int N);
enum class TKZWFieldKind { Szam, Datum, Szoveg };
TKZWFieldKind KZWFieldKind(const QString& Tipus);
extern const char* const KZWCikkKulcsMezo;   // "ck_code"

// ---- data sets (empty, open; the caller owns them)
std::unique_ptr<TClientDataSet> _CreateComplogDataSet(const QStringList& Terkep);
std::unique_ptr<TClientDataSet> CreateKZWUgyfelDataSet();
std::unique_ptr<TClientDataSet> CreateKZWCikkDataSet();
std::unique_ptr<TClientDataSet> CreateKZWCikkBeszDataSet();
std::unique_ptr<TClientDataSet> CreateKZWMeecDataSet();
std::unique_ptr<TClientDataSet> CreateKZWDokuFejDataSet();
std::unique_ptr<TClientDataSet> CreateKZWDokuKompDataSet();
std::unique_ptr<TClientDataSet> CreateKZWMegrendelesDataSet();
std::unique_ptr<TClientDataSet> CreateKZWKeszletDataSet();
std::unique_ptr<TClientDataSet> CreateKZWMunkaszamDataSet();

// Appends one row read from Json by the map's paths ("[x]" becomes the row
// index); true when every field was stored.
bool _AppendRecord(TDataSet* DataSet, int Index, const QStringList& Terkep, const QStringList& DefErtekek,
                   const QStringList& DefMezok, const QJsonObject& Json);
bool _AppendRecord(TDataSet* DataSet, int Index, const QStringList& Terkep, const QJsonObject& Json);

// GET; true and the answer, or false and the error text in its place.
bool _getURLRespond(const QString& Url, QString& Valasz);

// ---- queries (true on success; the outputs are cleared first and stay
// empty on failure)
bool getKZW_Ugyfelek(int Kezdet, int Darab, std::unique_ptr<TClientDataSet>& Ugyfelek, QString& Hiba);
bool getKZW_Ugyfel_Kod(int Kod, std::unique_ptr<TClientDataSet>& Ugyfelek, QString& Hiba);
bool getKZW_Ugyfel_Nev(const QString& Nev, std::unique_ptr<TClientDataSet>& Ugyfelek, QString& Hiba);
bool getKZW_Ugyfel_Adoszam(const QString& Adoszam, std::unique_ptr<TClientDataSet>& Ugyfelek, QString& Hiba);
bool getKZW_Cikkek(const QString& Kod, const QString& Nev, int Kezdet, TDateTime ModDatum, int Darab,
                   std::unique_ptr<TClientDataSet>& Cikkek, std::unique_ptr<TClientDataSet>& Arak,
                   std::unique_ptr<TClientDataSet>& Meec, QString& Hiba);
bool getKZW_Cikkek(const QString& Kod, const QString& Nev, int Kezdet, int Darab,
                   std::unique_ptr<TClientDataSet>& Cikkek, std::unique_ptr<TClientDataSet>& Arak,
                   std::unique_ptr<TClientDataSet>& Meec, QString& Hiba);

// One price row of an article.
struct TKZWCikkCKBESZ {
    QString ck_code;
    int ckb_ugyfc = 0;
    double ck_elszar = 0;
    double ckb_ar = 0;
    QString ckb_deviza;   // the currency of ckb_ar, as the engine names it
    double ckb_alapdar = 0;
    QString ckb_ugyfc_name;
};
// The settlement price row ("HUF") first, then the supplier rows with their
// own currencies.
bool getKZW_CikkArak(const QString& Kod, QList<TKZWCikkCKBESZ>& Arak, QString& Hiba);
bool getKZW_KeszletAdatok(std::unique_ptr<TClientDataSet>& Keszlet, QString& Hiba, const QString& Kod, int Raktar,
                          int Kezdet, int Darab);
bool getKZW_Munkaszamok(std::unique_ptr<TClientDataSet>& Munkaszamok, QString& Hiba, const QString& Kod,
                        const QString& Nev, TDateTime Datum, int Kezdet, int Darab);

// ---- sending
struct TKZWDokuAzon {
    int gyid = 0;
    QString cikk;
};

// Records to a JSON array by the map, in its order: a name the record lacks
// is null, a default field's value stands in for an empty one. Limit 0: every
// record from the first; else that many from the current one.
bool _DataSetToJSONArray(TDataSet* DataSet, TKZWJsonTomb& Tomb, const QStringList& Terkep, int Limit,
                         const QStringList& DefErtekek, const QStringList& DefMezok, QString& Hiba);
bool _DataSetToJSONArray(TDataSet* DataSet, TKZWJsonTomb& Tomb, const QStringList& Terkep, int Limit,
                         QString& Hiba);

// True when the engine answered 200 and every result row it evaluated
// (from the third) succeeded. sendKZW_Cikkek appends to Eredmeny, the
// others clear it first.
bool sendKZW_Cikkek(TDataSet* Cikkek, QString& Eredmeny, bool Commit);
bool sendKZW_DokuFej(TDataSet* DokuFej, QString& Eredmeny, bool Commit);
bool sendKZW_DokuKomp(TDataSet* DokuKomp, QString& Eredmeny, bool Commit);
bool sendKZW_DokuJovahagy(const QList<TKZWDokuAzon>& Azonositok, QString& Eredmeny, bool Commit);
bool sendKZW_DokuTorol(const QList<TKZWDokuAzon>& Azonositok, QString& Eredmeny, bool Commit);
bool sendKZWMegrendeles(TDataSet* Megrendeles, QString& Eredmeny, bool Commit);

// ---- result codes (data sets kod, hiba; built on first use)
TDataSet* KZWCikkGeneralasHibak();
TDataSet* KZWDokuFejHibak();
TDataSet* KZWDokuKompHibak();
TDataSet* KZWDokuJovahagyHibak();
TDataSet* KZWDokuTorlesHibak();
TDataSet* KZWMegrendelesHibak();
// The text of a code; "Ismeretlen hiba!" when it or the table is missing.
QString KZWHibaSzoveg(TDataSet* Tabla, int Kod);
// The units of measure: me_code, me_name, me_egesz.
TDataSet* KZWMertekegysegek();

}  // namespace TervixAPI::KZW
