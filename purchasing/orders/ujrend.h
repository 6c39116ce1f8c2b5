#pragma once
// The purchase order letter of one supplier: the orderable lines gathered
// under a new order head, the letter mailed, and the lines ordered only
// once the composer reports the mail sent. Also the one routine that changes
// the state of an order line, and the order as datasets XML for the
// print-shop network.

#include "framework/tervixformdevexunit.h"
#include "ui_ujrend.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class TClientDataSet;
class TPgConnection;
class TPgTransaction;
class TDataSet;
class TDataSource;
class TDBHtmlEditorFrame;
class TTervixQuery;
class TcxGridDBTableView;
class TcxStyle;

class TUjRendForm;

namespace UjRend {

// Letter type of the stored letter rows.
inline constexpr const char* LevelTipus = "anyagrendeles";

// A connected partner: its code on the link and in the local register.
struct TConnectPartner {
    int kod = 0;
    QString nev;
    int lokalkod = 0;
};
// The installation's connected partners; empty when it has none.
extern QList<TConnectPartner> ConnectPartnerek;

// Sets the line's state. aQuery, when given, is an open editable query on
// the line (aPkod 0 takes its pkod); else the line is opened here. The head
// code is written with state 2 unless Null; the supplier-side state when 0
// or more; the connected state (and ConnectPartner = 1) when above 0; the
// token when not empty. The line and its autolog row are one transaction
// of their own, or a savepoint of Tr (a refused change leaves Tr usable).
// Raises "Nem sikerült a rendelés tétel állapotát módosítani!..." with the
// cause.
void Rendeles_Tetel_Allapot_Modositas(TDataSet* aQuery, int aPkod, int aAllapot, const QVariant& aFejKod,
                                      int aVndAllapot, int aConnectAllapot, const QString& aToken);
void Rendeles_Tetel_Allapot_Modositas(TPgTransaction& Tr, TDataSet* aQuery, int aPkod, int aAllapot,
                                      const QVariant& aFejKod, int aVndAllapot, int aConnectAllapot,
                                      const QString& aToken);

// The template's salutation with the contact's name in place of "<név>"
// (when the template holds it as written) and of the first "{név}".
QString Megszolitas(const QString& aSablon, const QString& aNev);

// One line's part of the totals: delivery date text, unit, quantity.
struct TOsszesitoSor {
    QString Datum;
    QString Me;
    double Mennyiseg = 0;
};
// The quantities summed per delivery date and unit: each date (in order of
// first appearance) on a line followed by ":", below it one line per unit
// (in unit order) of the sum, a blank and the unit.
QString Osszesites(const QList<TOsszesitoSor>& aSorok);

// A line of the letter, as the window lists it.
struct TLevelTetel {
    int Pkod = 0;
    QString Cikkszam;
    QString Megnevezes;
};

// What sending does to a line.
struct TTetelTerv {
    int Pkod = 0;
    int ConnectAllapot = -1;   // 10 towards a connected partner, else -1
    int VndAllapot = -1;       // 5 on the print-shop network, else -1
    QString Token;             // its network token, empty off the network
    QString Megnevezes;
};
// The plan of aTetelek for the supplier: connected partner through
// ConnectPartnerek and the ink article range, network through the
// partner's qc_nyomdakod.
QList<TTetelTerv> TetelTervek(int aPartner, const QList<TLevelTetel>& aTetelek);

// The claim of order lines by one letter or merchant order, all or none,
// held by the client's session (a session lock per line, no transaction and
// no row lock), so it never outlives a client that ends. A line another
// client has claimed raises at once "A tételt egy másik levél vagy rendelés
// már rendeli! Tétel kód: ..."; the claim is released with the object.
class TTetelFoglalas {
public:
    explicit TTetelFoglalas(const QList<int>& aPkodok);
    ~TTetelFoglalas();
    TTetelFoglalas(const TTetelFoglalas&) = delete;
    TTetelFoglalas& operator=(const TTetelFoglalas&) = delete;
    void Elengedes();

private:
    QPointer<TPgConnection> FKapcsolat;
    QList<int> FPkodok;
};

// Mails the letter of head aFejKod with aTetelek and orders them: the lines
// are claimed first, the letter is built on them as they will be, the
// composer opened, and only when it reports the mail sent are the lines
// still orderable moved 1 -> 2 under the head in one transaction with the
// stored letter; network posts follow the commit. A mail not sent changes
// nothing (false). A line claimed by another letter, or no longer
// orderable, raises before the composer opens.
bool RendelesKuldes(int aFejKod, int aPartner, const QList<TLevelTetel>& aTetelek);

// Lines accepted by the merchant: each still orderable one to state 2 under
// the head, together.
void RendelesLezaras(int aFejKod, const QList<int>& aKodok);

// Head, lines and letter rows as datasets XML under "FEJ", "TETEL", "LEVEL".
QString Rendeles_XML(TDataSet* aFej, TDataSet* aTetel, TDataSet* aLevel);

// The letter window of the supplier's orderable lines; true when the letter
// was sent and the window closed with OK. Without lines "A levélhez nincs
// tétel!" and false. A head not accepted is deleted.
bool Rendeles_Level_Megnyitas(int aPartner);

// The merchant's electronic order of the window's lines (true when every
// line was accepted).
bool ElektronikusRendelesProc(TUjRendForm* Form);

}  // namespace UjRend

// The letter window ("Levél") of one supplier's orderable lines.
class TUjRendForm : public TTervixDevExForm, public Ui::TUjRendForm {
    Q_OBJECT
public:
    explicit TUjRendForm(QObject* AOwner = nullptr);
    ~TUjRendForm() override;

    int partnerkod = 0;
    bool FPapyrus_V40_Rendeles_Sikeres_Volt = false;

    TTervixQuery* Rendfo;     // the order head, "select * from rendfo where kod=:kod"
    TClientDataSet* Rendal;   // the letter's lines
    TClientDataSet* PapKeszlet;   // merchant article numbers and their stock
    TClientDataSet* SzallitasiCimek;   // the merchant's delivery addresses: azo, cim
    TTervixQuery* Sablonok;   // order letter templates
    TTervixQuery* Nevek;      // the supplier's contacts
    TTervixQuery* Userek;     // the signers
    TDataSource *dsRendfo, *dsRendal, *dsSablonok, *dsNevek, *dsUserek, *dsSzallitasiCimek;
    TDBHtmlEditorFrame* DBHtmlEditorFrame1;
    TcxGridDBTableView* tvRendal;
    TcxStyle* FPiros;

    // The supplier's orderable lines into the list; merchant mode, its
    // addresses and its stock of the lines.
    void Feltoltes();
    // The new head of the letter, posted and in edit mode.
    void FejLetrehozas();
    bool PapyrusMod() const { return FPapyrusMod; }
    // The head's salutation from the chosen template and contact.
    QString Megszolitas() const;
    // The totals memo recomputed (only while shown).
    void Papyrus_Osszesites();
    // The lines of the list, in order.
    QList<UjRend::TLevelTetel> Tetelek() const;

    void TervixDevExFormCreate();
    void FormShow();
    void SablonComboClick();
    void DBLookupComboBox1Click();
    void Nev2Click();
    void cxButton1Click();
    // "OK": sends the letter; the window closes as accepted only when the
    // composer reported the mail sent.
    void BitBtn1Click();
    // "Eldob": the current line leaves the letter (it stays orderable).
    void BitBtn3Click();
    void PapyrusBtnClick();
    void RendalTorles();

private:
    bool FPapyrusMod = false;
};
