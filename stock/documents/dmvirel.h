#pragma once
// The customer-variant stock (serial-numbered units of cikk_egyseg): the
// shared data module with the serial continuity check and serial display,
// the article-group and movement checks, voucher-line prices and their
// query parts, customer-order and location query texts, warehouse-kind
// filters, and TBizonylatGenerator, which builds and saves one voucher
// through the customer-variant voucher module.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class TcxGridDBTableView;
struct TcxCanvas;
struct TcxGridTableDataCellViewInfo;
class TDataSet;
class TField;
class TTervixQuery;
class TPgTransaction;
class TVirelBizonylatModul;

class Tdm_Virel : public QObject {
    Q_OBJECT
public:
    explicit Tdm_Virel(QObject* AOwner = nullptr);
    ~Tdm_Virel() override;

    // Empty when the serial ranges of the article's rows (from the current
    // row on) follow each other without a gap; else the first fault.
    QString SorszamFolytonossag_Ellenorzes_2(TDataSet* aEllenorzendoDS, const QString& aCikkMezo, int aCikkKod);
    // An empty editor of units over a temporary table with the columns of
    // cikk_egyseg and egysegar, one new row in insert state; the serials
    // display through OnSorszamGetText.
    void Virtualis_Egyseg_Szerkeszto_Krealasa(TTervixQuery*& vEgysegDS);
    // A serial number's text: the raw value for editing; for display
    // thousands grouping with the article's serial length in leading zeros.
    void OnSorszamGetText(TField* Sender, QString& Text, bool DisplayText);
    int Cikk_Sorszam_Hossza(int aCikkKod);
    void Sorszam_Hossz_Beallitas(TDataSet* aDS);
    void BizonylatRogzitveMezoGetText(TField* Sender, QString& Text, bool DisplayText);
    // Whether the recording time of a voucher row is drawn in red: it has
    // one and its day differs from the voucher's date.
    static bool Rogzitve_Mas_Napon(TDataSet* aDS);
    // The grid's cell drawing: the `rogzitve` column of a row recorded on
    // another day than its `datum` is drawn in red.
    static void DrawBizonylatRogzitve(TcxGridDBTableView* Sender, TcxCanvas& ACanvas,
                                      const TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone);
    void CikkDataSet_Frissites_Arkereshez(TDataSet* aCikkDS);
    void Halmozas_Zarolo_Query_Letrehozasa(TTervixQuery*& vQuery);
    void Halmozas_Zarolo_Query(TTervixQuery*& vQuery);
    void Halmozas_Zarolo_Query_Megsemmisitese();

private:
    TTervixQuery* FSorszamHossz = nullptr;
    TTervixQuery* FEgysegSzerkeszto = nullptr;
    QString FEgysegTabla;
    QPointer<TTervixQuery> FHalmozasZarolo;
};

namespace dmVirel {

Tdm_Virel* dmVirel_Peldany();
void Bizonylat_Nyomtatas_Ha_Letezik(int aBizfoKod);
bool Cikkcsoport_Mozgas_Ellenorzes(const QString& aCikkszam, int aMozgas, bool aUzenet, QString& vHiba);
// Kind 0 all, 1 inactive, 2 active customer-order lines.
void Vevoi_Rendeles_Tetel_SQL(int aTipus, QString& vSQL);
int Cikk_Kod_Ellenorzes(TDataSet* aDS);
double Tetel_Egysegar_Bizonylatbol(TDataSet* aCikkDS, TDataSet* aTetelek);
void Tetel_Egysegar(TDataSet* aCikkDS, TDataSet* aTetelek, double& vAr);
void Tetel_Cikk_Ellenorzes_Es_Ar(int aMozgas, TDataSet* aCikkDS, TDataSet* aTetelek, double& vAr);
void Tiltott_Cikk_Ellenorzes(TDataSet* aCikkDS);
void Bizonylat_Ar_SQL_Reszek(const QString& aCikkSQL, QString& vCTE, QString& vMezok, QString& vFrom);
void Raktartipus_Combo_Feltoltese(QComboBox* aCombo);
void Mozgas_Cel_Raktar_Tipus(int aMozgas, int& vTipus);
void Lokacio_Alap_SQL(QString& vSQL);
void Raktartipus_Szures_SQL(int aTipus, bool aTablaPrefix, QString& vFeltetel, bool aCoalesce);
void Egyseg_Vevoi_Rendeles_Ellenorzes(int aEgysegKod);
int Cikk_Ar_Tipus(int aCikkKod);
bool Konyveles_Mod_Ervenyes(TDataSet* aKonyvelesDS);
void Cikkcsoport_Konyveles_Lekerdezes(int aCikkKod, int aMozgas, QObject* aOwner, TTervixQuery*& vQuery);
void Cikkcsoport_Konyveles_SQL(TTervixQuery* aQuery);
void Ures_Eljaras(TTervixQuery* aQuery);

}  // namespace dmVirel

// Builds and saves one customer-variant voucher through the module.
class TBizonylatGenerator : public QObject {
    Q_OBJECT
public:
    explicit TBizonylatGenerator(QObject* AOwner = nullptr);
    ~TBizonylatGenerator() override;

    TVirelBizonylatModul* CBDM() const { return FCBDM; }
    TDataSet* FejDS() const;
    TDataSet* TetelDS() const;
    TField* Kelt_Mezo() const;
    TField* KtgHely_Kod_Mezo() const;
    TField* Megjegyzes_Mezo() const;
    TField* Mozgas_Kod_Mezo() const;
    TField* Partner_Kod_Mezo() const;
    TField* SzallitoSzam_Mezo() const;
    TField* SzamlaSzam_Mezo() const;
    TField* Taska_Kod_Mezo() const;

    void Bizonylat_Alapallapot_Beallitasa(int aMozgas_Kod, bool aCsomagbontas_Kivezetes,
                                          const QString& aDummyString = QString());
    void Bizonylat_Eldobasa();
    void Bizonylat_Megjegyzes_Legyen(const QString& aMegj, bool aTaska_Korrekcio);
    void Bizonylat_Elokeszitese_Menteshez();
    // Saves (committing its own transaction) and runs the after-save steps.
    void Bizonylat_Generalasa();
    // The save alone, inside the caller's transaction, which commits it;
    // the after-save steps follow the commit.
    void Bizonylat_Mentese_Tranzakcioban(TPgTransaction& aTranzakcio);
    // Shows the saved voucher, prints what a purchase intake prints, and
    // discards the voucher.
    void Bizonylat_Mentes_Utani_Muveletek();

private:
    TField* Fej_Mezo(const char* Nev) const;
    // Raises the module's failure as the generator's; aTranzakcio: the
    // caller's, or none for a transaction of the save's own.
    void Mentes(TPgTransaction* aTranzakcio);
    TVirelBizonylatModul* FCBDM = nullptr;
};

namespace dmVirel {


}  // namespace dmVirel
