#pragma once
// The road that reports one saved outgoing invoice, or records that it is
// not to be reported. Schema 3.0 stores the document as "bekuldendo" for
// the sender (no network call); 2.0 checks the tax numbers, asks the
// gateway for a token and posts the document. Every attempt leaves its
// nav_trans row with history and a nav_kliens_log row. The data check of an
// invoice before it is reported, and the gateway's tax-number lookup.

#include <QDateTime>
#include <QString>
#include <QStringList>

class TDataSet;
class TPgConnection;

namespace Tervix_NAV_2018 {

// The database server's time in UTC.
QDateTime NAVUTCIdo();
// "test" or "live".
QString NAVEnv(bool Teszt);

// The main road: reports the invoice (Bekuld) or records it as not to be
// reported with the reason. Its messages go to NAV_2018::NAVUzenetProc;
// with Mutat an unexpected error is shown there, otherwise raised. True
// when the invoice was recorded or accepted.
bool NAVOnlineSzamlaFeladas(bool IndyMode, int SzamlaKod, bool Bekuld, const QString& Indok,
                            bool HivatkozottFeltoltve, bool Mutat, bool Teszt, const QString& Verzio, bool Csendes);

// One reporting attempt with its client log row ("SZFEL_" code).
bool NAVSzamlaFeladasNaplozva(bool IndyMode, int SzamlaKod, bool HivatkozottFeltoltve, const QString& Indok,
                              int Nyomda, int Ceg, int User, int DebugSzint, bool Teszt, QString& Hibak,
                              QString& TranzID, const QString& Verzio);

// Inside an invoice's save (3.0): the document made and the attempt
// recorded "bekuldendo" with its client log row, for the sender to send
// after the commit. A document that cannot be made leaves the invoice
// unreported (false, the client log and Hibak say why); a failed write
// raises, so the save fails with it.
bool NAVSzamlaRogzitesMentesben(int SzamlaKod, const QString& Indok, int Nyomda, int Ceg, int User, bool Teszt,
                                QString& Hibak);

// The start of the error text of a 2.0 post whose outcome is unknown.
inline const QString NAVIsmeretlenEredmeny =
    QStringLiteral("A számla beküldésének eredménye ismeretlen: a QorVantá a számlát továbbíthatta a NAV-nak.");

// The document made and recorded (3.0) or sent through the gateway (2.0).
// Under 2.0 an attempt of the invoice left open ("bekuldve", outcome
// unknown) stops the road before any call unless the user, asked through
// NAVKerdesProc with the risk named, confirms a new one; the old attempt
// is then closed "bekuldesihiba".
bool InvoicePostToNAV(bool IndyMode, int Nyomda, const QString& Indok, int Ceg, int User, int SzamlaKod,
                      bool HivatkozottFeltoltve, int DebugSzint, bool Teszt, QString& Hibak, QString& TranzID,
                      const QString& KliensEgyediKod, QStringList& KliensNaplo, const QString& Verzio);

bool NAVTokenKeres(int Nyomda, int Ceg, int User, const QString& Adoszam, int DebugSzint, QString& Token,
                   QString& Hiba, QStringList& KliensNaplo, bool Teszt, const QString& Verzio);

// 0 accepted (2.0) or recorded (3.0), 1 answered without a transaction id,
// 2 outcome unknown (2.0: a time-out or a cut after the post, a 5xx status;
// the row stays "bekuldve"), 255 failed. Under 2.0 the attempt is written
// "bekuldve" before the post, so it never runs inside a transaction.

int NAVSzamlaKuldes(const QString& Token, const QString& Indok, int Nyomda, int Ceg, int User,
                    const QString& Szamlaszam, const QString& Adoszam, int SzamlaKod, const QString& Xml,
                    int DebugSzint, QString& Hibak, QString& TranzID, bool Teszt, QStringList& KliensNaplo,
                    const QString& Muvelet, const QString& Verzio, const QString& Kapcsoltszamla);

bool NAVNemBekuldendoRogzites(int SzamlaKod, int Nyomda, int Ceg, int User, const QString& Indok, bool Teszt,
                              QString& Szamlaszam, QString& Hiba, const QString& Verzio, const QString& Muvelet);

// The help page on online invoice reporting (tervix4.ini [tervix]
// NAVSugoCim + "/nav_online_szamla_adatszolgaltatas") in the browser.
void NAVSugoMegnyitas();

// 0 valid, 1 not valid according to the service, -1 the lookup failed.
int NAVAdoszamEllenorzesPortalon(const QString& Nyomda, int Ceg, int User, const QString& Adoszam,
                                 const QString& EllenorzendoAdoszam, QString& Hiba, QStringList& Lista, bool Teszt,
                                 const QString& Verzio);

// The memo of the data check: its text and colour (the window paints it).
enum class TNAVMemoSzin { Alap, Piros, Narancs, Zold };
struct TNAVMemo {
    QString Szoveg;
    TNAVMemoSzin Szin = TNAVMemoSzin::Alap;
};
void NAVMemoTorles(TNAVMemo* Memo);
void NAVMemoHiba(TNAVMemo* Memo, const QString& Szoveg);
void NAVMemoSzin(TNAVMemo* Memo, TNAVMemoSzin Szin);

// The check of one invoice for what the service refuses. Kozvetlen: walk
// the caller's items (else a copy, so the caller's grid does not move).
// The head needs partner, orszagtipus, nev, adoszam, ISZ, varos, utca,
// kelt, teljesites, fizetes, dev, arfolyam, cegkod; the items nev, me,
// NETTO, AFA, DB.
void PartnerNAVEllenorzes(bool Kozvetlen, TDataSet* Fej, TDataSet* Tetelek, QString& PartnerHiba, bool& Feladando,
                          QString& Hibak, bool& Jelzo, QString& Osszegzes, bool KulcsEllenorzes, TNAVMemo* Memo,
                          QString& Tipp);

}  // namespace Tervix_NAV_2018
