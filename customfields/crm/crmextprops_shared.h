#pragma once
// CRM extended properties: the property and bound-table descriptors, the
// look-ups and usage checks over the CRM tables, the bound-table menu, the
// value store of one property of one record (TTVE_DB_Muvelet_Seged) and the
// data module with the property report.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class TPgTransaction;

class QGroupBox;
class QMenu;
class QWidget;
class TButton;
class TDataSource;
class TLayoutGroup;
class TLayoutItem;
class TcxGrid;
class TDataSet;
class TTervixQuery;
class TcxGridDBTableView;

namespace CRMExtProps_Shared {

struct TTVEPropLeiro {
    int Kod = 0;
    QString Nev;
    QString Tipus;
    QString Leiras;
    bool Kotelezo = false;
    QString Szulo;
    int Sorrend = 0;
    int Kategoria = 0;
    QString LU_Szulo_Nev;
    QString LU_Kateg_Nev;
};

struct TTVE_Tabla_Info_Record {
    QString Tabla;
    QString Nev;
    QString SQL;
    QString KodMezo;
    QString NevMezo;
    QString Datum_Szuro_Mezo;
    QStringList GridMezok;
    QString Rendezes;
};

// One value as the editor controls carry it: the text, and for list types
// the entry key as the item's object.
struct TErtek {
    QString Szoveg;
    int Objektum = 0;
    bool operator==(const TErtek&) const = default;
};
using TErtekek = QList<TErtek>;

// A captioned frame holding a new vertical layout group (oBelso), for the windows.
QGroupBox* CRMKeret(const QString& aFelirat, TLayoutGroup*& oBelso);

// A named button added to the group; its layout item in oItem when asked.
TButton* CRMGomb(TLayoutGroup* aGroup, const char* aNev, const QString& aFelirat, TLayoutItem** oItem = nullptr);
// A grid with one view over the source that allows no editing, inserting or deleting.
TcxGridDBTableView* CRMCsakOlvashatoRacs(TcxGrid*& oGrid, const char* aNev, TDataSource* aSource);

// True when the statement with these bound values returns a row.
bool SorVan(const QString& aSQL, const QStringList& aNevek, const QVariantList& aErtekek);

// The bound tables ordered by nev, read once and kept for the program's life.
TTervixQuery* CRMKapcsoltTablak();
bool CRMKategoriaAdatai(const QString& aKod, QString& oNev, QString& oTabla, int& oSorrend, bool aRaise);
bool CRMTulajdonsagLeiroBetoltese(const QString& aKod, TTVEPropLeiro& oLeiro, bool aRaise);
void CRMPropLeiroMezokbol(TDataSet* aDataSet, TTVEPropLeiro& oLeiro);
// List kind 0 (no list), 1 (single choice) or 2 (multiple choice); ordered
// by sorrend when the rest is "_r".
bool CRMListaTipus(const QString& aTipus, int& oListaTipus, bool& oRendezett);
void CRMErtekMezonev(const QString& aTipus, int& oListaTipus, bool& oRendezett, QString& oMezoNev);
bool CRMTablaInfo(const QString& aTabla, TTVE_Tabla_Info_Record& oInfo);
void CRMKapcsoltAdatLeirasa(const QString& aKod, const QString& aTabla, QString& oSzoveg);
bool CRMTulajdonsagHasznalatban(const QString& aKod, QString& oUzenet, const QString& aPrefix, bool aMutat);
// The number of filled property values of the record of that table.
int CRMKitoltottTulajdonsagokSzama(int aKapcsoltKod, const QString& aTabla);
bool CRMKitoltottTulajdonsagok(int aKapcsoltKod, const QString& aTabla, bool aMutat);
bool CRMKategoriaHasznalatban(const QString& aKod);
bool CRMKategoriaErtekHasznalatban(const QString& aKod, QString& oUzenet);
void CRMOsszefoglaloOszlopok(TcxGridDBTableView* aView, bool aNevLathato);

// The handler of a bound-table choice: the code, and whether to accept it.
using TTVEValasztasErtesitoEljaras = std::function<void(const QString& aTabla, bool& oElfogad)>;

// Holds the handler of one filled menu; owned by the menu.
class TTVEValasztasErtesitoObject : public QObject {
    Q_OBJECT
public:
    explicit TTVEValasztasErtesitoObject(QObject* aOwner) : QObject(aOwner) {}
    TTVEValasztasErtesitoEljaras FEljaras;
};

// Fills the menu with the bound tables as radio items, the code of each in
// its action's data; an empty current code takes the first table.
void CRMTablaMenuFeltoltese(QMenu* aMenu, const QString& aAktualis, bool aTuzel,
                            const TTVEValasztasErtesitoEljaras& aEljaras, QWidget* aForm);

// The value store of one property of one record.
class TTVE_DB_Muvelet_Seged : public QObject {
    Q_OBJECT
public:
    explicit TTVE_DB_Muvelet_Seged(QObject* aOwner = nullptr);
    ~TTVE_DB_Muvelet_Seged() override;

    const TTVEPropLeiro& Leiro() const { return FLeiro; }
    void SetLeiro(const TTVEPropLeiro& aLeiro) { FLeiro = aLeiro; }

    bool Betoltes(const QString& Kapcsolt_Kod, TErtekek& Ertekek);
    // Replaces the stored values of the record last loaded, in a transaction
    // of its own; the second form as part of the caller's transaction.
    void Elmentes(const TErtekek& Ertekek);
    void Elmentes(TPgTransaction& Tr, const TErtekek& Ertekek);
    // The keys of the rows that hold the stored value; a caller whose
    // enclosing transaction rolled back puts the earlier ones back.
    const QStringList& Utolso_Adat_Kodok() const { return FUtolso_Adat_Kodok; }
    void SetUtolso_Adat_Kodok(const QStringList& aKodok) { FUtolso_Adat_Kodok = aKodok; }

private:
    void Lekerdezesek();
    bool FBetoltve = false;
    TTervixQuery* F_AdatQ = nullptr;
    TTervixQuery* F_Lookup1Q = nullptr;
    TTervixQuery* F_Lookup2Q = nullptr;
    TTervixQuery* F_DelQ = nullptr;
    TTervixQuery* F_UpdateQ = nullptr;
    TTervixQuery* F_AddQ = nullptr;
    QStringList FUtolso_Adat_Kodok;
    QString FKapcsolt_Kod;
    TTVEPropLeiro FLeiro;
};

}  // namespace CRMExtProps_Shared

class Tdm_CRMExtProps : public QObject {
    Q_OBJECT
public:
    explicit Tdm_CRMExtProps(QObject* aOwner = nullptr);
    ~Tdm_CRMExtProps() override;

    const QString& TulajdonsagMatrixProgressTablaNev() const { return FTulajdonsagMatrixProgressTablaNev; }
    void SetTulajdonsagMatrixProgressTablaNev(const QString& v) { FTulajdonsagMatrixProgressTablaNev = v; }

    // The report of the filled properties of the records listed in a code
    // table, as a new temporary table; the names are checked identifiers.
    void Tulajdonsagok_Lekerese(const QString& KodokTablaNev, const QString& KodMezoNev, const QString& NevMezoNev,
                                const QString& TablaMezoNev, bool Kitoltetlenekkel, QString& EredmenyTablaNev);

private:
    QString FTulajdonsagMatrixProgressTablaNev;
};

// The one instance, created on first use and owned by the application.
Tdm_CRMExtProps* dm_CRMExtProps();
