#pragma once
// What the package picker does, without its window: the request of the
// caller, the package list of the article (loaded by a query whose values
// are all bound) with the user's marks, the chosen packages with the
// quantity to take from each, the quantity arithmetic and its colours,
// "Ajánlás", and the checks made on OK against the packages as they are in
// the database then. The window binds its grids to Lista and Kivalasztott
// and its boxes to the results.

#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TClientDataSet;
class TField;
class TTervixQuery;

// The filter controls above the list.
struct TCikkCsomagSzurok {
    enum TKeresesTipus { Azonosito = 0, Kod = 1 };
    enum TRaktarozasiMod { Mind = 0, FIFO = 1, LIFO = 2 };

    bool CsakAktivak = true;
    bool MennyisegNemNulla = true;
    QVariant MennyisegLimit;  // Null: off
    QVariant Allapot;         // Null: off
    bool KezdetBe = false, VegeBe = false;
    QDate Kezdet, Vege;
    bool NemBlokkolt = true;
    QString Kereses;
    TKeresesTipus KeresesTipus = Azonosito;
    QString HelyKod;
    bool RaktarBe = false;
    QVariant Raktar;  // mrraktar.kod of the store filter
    TRaktarozasiMod RaktarozasiMod = Mind;
};

class TCikkCsomagValasztoLogika : public QObject {
    Q_OBJECT
public:
    explicit TCikkCsomagValasztoLogika(QObject* AOwner = nullptr);
    ~TCikkCsomagValasztoLogika() override;

    // --- The caller's request ----------------------------------------------------------
    int FCikk_Kod = 0;
    bool FCsakAktivakatEngedi = false;
    QVariant FSzuksegesMennyiseg;
    QVariant FIrany;
    bool FCsakMegtekintes = false;
    bool FTerheleshez = false;
    bool FMagasraktarban_Levokre_Csak_Teljes_Mennyiseg_Valaszthato = false;
    bool FKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas = false;
    QVariant FRaktar;
    TCikkCsomagValasztas_IgenyMod_Rekord FSzabadon_Atirhato_Az_Igeny;
    int FPozicio_Kod = 0;
    bool FFoglalt_Csomagok_Nem_Valaszthatoak = false;

    // --- State ---------------------------------------------------------------------------
    TTervixCCSIRekord FCikk_Info;
    double FKijelolve = 0;
    double FMennyiseg = 0;
    int FUtolsoKod = 0;
    int FKonszigBeszCikkKod = -1;
    bool FKonszigBeszCikkLetezik = false;
    bool FInicializalva = false;

    TCikkCsomagSzurok Szurok;
    // The need box "Igény:" (Null: empty) and whether the user may type in it.
    QVariant Igeny;
    bool IgenySzerkesztheto = false;

    // The package list (the builder's columns, kiadhato computed, _kiv the
    // mark) and the chosen packages in sorrend order.
    TClientDataSet* Lista() const { return FLista; }
    TClientDataSet* Kivalasztott() const { return FKivalasztott; }

    // --- Results of ReCalc ---------------------------------------------------------------
    double Kivalasztva = 0;         // "Kiválasztva:"
    double Kijelolve = 0;           // "Kijelölve:"
    double KivalasztottJelolt = 0;  // "Kiválasztott/jelölt:"
    QVariant Elteres;               // "Eltérés:" (Null without a need)
    double MegSzukseges = 0;        // "Még szükséges:"
    // Colours of the boxes (invalid: the window's own) and b_ok2.
    QColor SzinKijelolve, SzinKivalasztottJelolt, SzinElteres, SzinMegSzukseges;
    bool Ok2Engedelyezve = false;

    static QColor Sarga() { return QColor(0xFF, 0xFF, 0xB0); }
    static QColor Piros() { return QColor(0xFF, 0xA8, 0xA8); }
    static QColor Zold() { return QColor(0xBB, 0xFF, 0xBB); }

    // --- What the window supplies ---------------------------------------------------------
    // The codes of the list rows in the order the grid shows them (unset:
    // the list's own order), the focused list package, and focusing one.
    std::function<QList<int>()> LathatoSorrend;
    std::function<int()> FokuszaltKod;
    std::function<void(int aKod)> Fokuszal;
    // After every ReCalc.
    std::function<void()> OnValtozas;

    // --- Operations -------------------------------------------------------------------------
    // Opening steps that need no window: the article record, the need box,
    // direction in view-only mode, the store preset, the consignment article.
    void Inditas();
    void Elokeszites(const QStringList& aKodok, const QList<double>& aMennyisegek);
    void Frissites();
    void Refilter();
    void ReCalc();
    void Alap_Rendezesi_Sorrend_Beallitasa();
    void Csomagok_Hozzaadasa(const QList<int>& aKodok);
    // "Kijelöltek hozzáadása", "Minden jelölést töröl", "Ajánlás".
    void Kijeloltek_Hozzaadasa();
    void Jelolesek_Torlese();
    void Ajanlas();
    // Marks (or unmarks) the list row of the package.
    void Jeloles(int aKod, bool aJelolt);
    // The chosen list: "Töröl", "Mind törli", "Fel", "Le", "Auto mennyiség".
    void Torol_Egyet();
    void Torol_Mind();
    void Fel();
    void Le();
    void Auto_Mennyiseg();
    // The checks of OK; true when the window closes with OK.
    bool OK();
    // The chosen codes and quantities in sorrend order.
    void Eredmeny(QStringList& aKodok, QList<double>& aMennyisegek) const;

    bool VanIgeny() const { return !Igeny.isNull(); }
    double IgenyErtek() const { return Igeny.toDouble(); }
    bool Visszavetel() const { return !FIrany.isNull() && FIrany.toInt() == 1; }
    // The list query's text as last run, and the saved-layout name.
    QString ListaSQL() const { return FUtolsoSQL; }
    QString GridNev() const;
    // The filter templates "Aktív tételek", "Visszavételre váró tételek",
    // "Törlendő tételek" (1, 2, 3).
    void Feltetel_Sablon(int aSablon);

private:
    void ListaOszlopok();
    void KivalasztottLetrehozasa();
    void KiadandoEllenorzes(TField* Sender);
    QList<int> JeloltKodok() const;
    int AktualisListaKod() const;

    TClientDataSet* FLista = nullptr;
    TClientDataSet* FKivalasztott = nullptr;
    TTervixQuery* FQuery = nullptr;
    QString FUtolsoSQL;
    // Inside an operation that posts rows itself: no ReCalc, no field checks.
    int FBelso = 0;
};
