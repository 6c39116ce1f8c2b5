#pragma once
// Custom fields: the bindable tables and property types, the property
// descriptor, the value of one property of one record and its loader
// (TTVE_DB_Muvelet_Seged), the sample queries of the bound tables, the
// read-only display query of stored values (TEgyeni_Mezo_AdatLekero) and the
// multi-row editing data set (TTervix_Egyeni_Mezok_Szerkeszto_DataSet).

#include "framework/tervixcds.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class TPgTransaction;

class TClientDataSet;
class TDataSet;
class TDataSource;
class TField;
class TTervixQuery;
class TcxGridDBTableView;

// The property descriptor.
struct TTVEPropLeiro {
    int Kod = 0;
    QString Nev;
    QString Tipus;
    QString Leiras;
    bool Kotelezo = false;
    QString Kapcsolt_Tabla;
    int Sorrend = 0;
    int Kategoria = 0;
    QString LU_Szulo_Nev;
    QString LU_Kateg_Nev;
};

// The value of one property of one record. Empty: VanErteke false and both
// variants unassigned (invalid QVariant, not Null).
struct TTVE_DB_Muvelet_Seged_Ertek {
    bool VanErteke = false;
    QVariant Kodja;
    QVariant Erteke;
};

// --- Registries and look-ups ----------------------------------------------------

// The bindable tables (kod, nev, megjelenites_mezo1_neve, megjelenites_mezo2_neve).
TClientDataSet* KapcsolhatoTablak();
// A column of the table's registry row; raises "Érvénytelen tábla: ..." for an unknown code.
QString KapcsoltTablaAdat(const QString& aTabla, const QString& aMezo);
// The caption of display slot 1 or 2; true when it has one.
bool MegjelenitesMezoNeve(const QString& aTabla, int aSzam, QString& oNev);
// The sample query of a bound table, with the placeholder "$$$FELTETEL$$$".
QString Minta_Lekerdezes_Eloallitasa(const QString& aTabla);
// The sample query restricted to the keys of a table with a kapcsolt_kod column.
QString MintaSQLFeltetellel(const QString& aSQL, const QString& aTablaNev);
// The display labels of a sample query's columns; kapcsolt_kod hidden.
void MintaMezokCimkezese(const QString& aTabla, TDataSet* aDS);
// Integer keys as one text joined by ",".
QString KodokSzovegkent(const QList<int>& aKodok);
// Moves aKod in the list: -2 to the front, -1 up, +1 down, +2 to the end.
// False, the list untouched, when the move would leave the list or change nothing.
bool SorrendMozgatas(QList<int>& aKodok, int aKod, int aIrany);

// The shared property types (kod, nev, mezo, lista, fieldtype).
TClientDataSet* TulajdonsagTipusok();
// A new instance of the property types, owned by aOwner.
TClientDataSet* TipusTablaLetrehozasa(QObject* aOwner);
bool TipusKeresese(const QString& aTipus, bool aPanaszkodj);
bool TipusAdatai(const QString& aTipus, QString& oMezo, bool& oLista);
// The data type of a type's value ("fieldtype"); ftUnknown when missing.
int TipusMezoTipus(const QString& aTipus);
QString TipusNev(const QString& aTipus);
bool ValasztosListaTipus(const QString& aTipus, bool* oMulti = nullptr);
bool BeirosListaTipus(const QString& aTipus);

bool KategoriaAdatai(const QString& aKod, bool aPanaszkodj, QString& oNev, QString& oTabla,
                     int& oSorrend);
bool TulajdonsagLeiroBetoltese(int aKod, bool aPanaszkodj, TTVEPropLeiro& oLeiro);
TTVEPropLeiro PropLeiroMezokbol(TDataSet* aDataSet);
bool EgyeniMezokElerheto();

// The identifier of a table name that code made: quoted, schema part kept.
QString TablaAzonosito(const QString& aNev);

// --- The loader of one property's value ---------------------------------------------

class TTVE_DB_Muvelet_Seged : public QObject {
    Q_OBJECT
public:
    explicit TTVE_DB_Muvelet_Seged(QObject* aOwner = nullptr);
    ~TTVE_DB_Muvelet_Seged() override;

    const TTVEPropLeiro& Leiro() const { return FLeiro; }
    void SetLeiro(const TTVEPropLeiro& aLeiro) { FLeiro = aLeiro; }

    // True when at least one value row exists.
    bool Betoltes(int aKapcsolt_Kod, TTVE_DB_Muvelet_Seged_Ertek& oErtek);
    // Writes the value for the record of the last load, in a transaction of
    // its own; the second form in a savepoint of the caller's transaction.
    void Elmentes(const TTVE_DB_Muvelet_Seged_Ertek& aErtek);
    void Elmentes(TPgTransaction& aTr, const TTVE_DB_Muvelet_Seged_Ertek& aErtek);

private:
    void Lekerdezesek();
    bool FBetoltve = false;
    TTervixQuery* F_AdatQ = nullptr;
    TTervixQuery* F_Lookup2Q = nullptr;
    TTervixQuery* F_DelQ = nullptr;
    TTervixQuery* F_UpdateQ = nullptr;
    int FKapcsolt_Kod = 0;
    TTVEPropLeiro FLeiro;
};

// --- Display query of stored values -----------------------------------------------------

class TEgyeni_Mezo_AdatLekero : public QObject {
    Q_OBJECT
public:
    explicit TEgyeni_Mezo_AdatLekero(QObject* aOwner = nullptr);
    ~TEgyeni_Mezo_AdatLekero() override;

    const QString& Kapcsolt_Tabla() const { return FKapcsolt_Tabla; }
    void SetKapcsolt_Tabla(const QString& v) { FKapcsolt_Tabla = v; }
    int Kapcsolt_Kod() const { return FKapcsolt_Kod; }
    void SetKapcsolt_Kod(int v);
    const QString& Ideiglenes_Tabla_Nev() const { return FIdeiglenes_Tabla_Nev; }
    void SetIdeiglenes_Tabla_Nev(const QString& v);
    const QString& Ideiglenes_Tabla_KodMezo() const { return FIdeiglenes_Tabla_KodMezo; }
    void SetIdeiglenes_Tabla_KodMezo(const QString& v);
    int MegjelenitesMezoKodja() const { return FMegjelenitesMezoKodja; }
    void SetMegjelenitesMezoKodja(int v) { FMegjelenitesMezoKodja = v; }
    bool CsakAMegjelenitetteket() const { return FCsakAMegjelenitetteket; }
    void SetCsakAMegjelenitetteket(bool v) { FCsakAMegjelenitetteket = v; }

    void Keszitsd_Elo(TClientDataSet* aDS);
    void Toltsd_Be_Ide(TClientDataSet* aDS);
    // The reading statement; values travel as the parameters :tabla and :kk.
    QString SQL_Osszeallitasa(bool aRendezett) const;
    static QString AdatSorMegjelenitese(TDataSet* aQ, const QString& aTipusMezo,
                                        const QString& aLookupMezo, bool& oMulti);
    static QString ErtekSzovegkent(const QString& aTipus, const QVariant& aErtek);

private:
    TTervixQuery* FQAdat;
    QString FKapcsolt_Tabla;
    int FKapcsolt_Kod = 0;
    bool FCsakAMegjelenitetteket = false;
    int FMegjelenitesMezoKodja = 1;
    QString FIdeiglenes_Tabla_KodMezo;
    QString FIdeiglenes_Tabla_Nev;
};

// --- Multi-row editing data set -------------------------------------------------------------

class TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro : public QObject {
    Q_OBJECT
public:
    explicit TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro(QObject* aOwner = nullptr);
    ~TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro() override;

    int Tulajdonsag_Kod = 0;
    QString Tulajdonsag_Tipus;
    QString Tulajdonsag_Nev;
    QString Tulajdonsag_Kateg_Nev;
    bool Kotelezo = false;
    QString Ertek_Mezo_Nev;
    bool ListaTipus = false;
    bool MultiLista = false;
    bool ValasztosLista = false;
    bool BeirosLista = false;
    TField* Irhato_Mezo = nullptr;
    TField* Megtekinto_Mezo = nullptr;
    TClientDataSet* LUDataSet = nullptr;
    TDataSource* LUDataSource = nullptr;

    void GetLUStrings(QStringList& aLista) const;
    QString Tulajdonsag_Teljes_Nev() const;
};

class TTervix_Egyeni_Mezok_Szerkeszto_DataSet : public TTervixClientDataSet {
    Q_OBJECT
public:
    explicit TTervix_Egyeni_Mezok_Szerkeszto_DataSet(QObject* aOwner = nullptr);
    ~TTervix_Egyeni_Mezok_Szerkeszto_DataSet() override;

    const QString& Kapcsolt_Tabla() const { return FKapcsolt_Tabla; }
    void SetKapcsolt_Tabla(const QString& v) { FKapcsolt_Tabla = v; }
    const QString& Kapcsolt_Kodok_TablaNev() const { return FKapcsolt_Kodok_TablaNev; }
    void SetKapcsolt_Kodok_TablaNev(const QString& v) { FKapcsolt_Kodok_TablaNev = v; }
    const QString& Kapcsolt_Kodok_Tabla_KodMezo() const { return FKapcsolt_Kodok_Tabla_KodMezo; }
    void SetKapcsolt_Kodok_Tabla_KodMezo(const QString& v) { FKapcsolt_Kodok_Tabla_KodMezo = v; }
    QStringList& Kapcsolt_Tabla_Mezok() { return FKapcsolt_Tabla_Mezok; }
    std::function<void(QObject* Sender)> OnButtonClicked;

    void Betoltes(bool aCsakOlvashato);
    void RefreshLookupCache(TcxGridDBTableView* aView);
    void Grid_Beallitasa(TcxGridDBTableView* aView);
    TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro* TulajdonsagMezok(int aIndex) const;
    int TulajdonsagSzam() const { return int(FTulMezoLista.size()); }
    bool Betoltve() const { return FBetoltve; }
    void DoButtonClicked();

protected:
    void DoAfterClose() override;
    void DoBeforePost() override;

private:
    void KijelzoMezokSzamitasa(TDataSet* aDS);
    void Iras();
    void TippListakToltese(TcxGridDBTableView* aView);
    bool FBetoltve = false;
    std::vector<std::unique_ptr<TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro>> FTulMezoLista;
    QString FKapcsolt_Kodok_TablaNev;
    QString FKapcsolt_Kodok_Tabla_KodMezo;
    QString FKapcsolt_Tabla;
    QStringList FKapcsolt_Tabla_Mezok;
};
