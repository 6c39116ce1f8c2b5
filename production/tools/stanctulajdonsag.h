#pragma once
// Tool categories and their properties: the grid in which the property
// values of one tool are edited, the routines that print those values as
// text or HTML, the property window around the grid, the property dialog
// and the master-data form of categories, properties, types and machines
// with the texts of the tool letters.

#include "framework/tervixformdevexunit.h"
#include "ui_stanctulajdonsag.h"
#include "ui_ujszerszamtulajdonsag.h"
#include "ui_stanctulajdonsagok.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class TClientDataSet;
class TDataSet;
class TDataSource;
class THtmlEditorFrame;
class TLevelSablonFrame;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TStancTulListaObject : public QWidget {
    Q_OBJECT
public:
    explicit TStancTulListaObject(QWidget* AOwner = nullptr);
    ~TStancTulListaObject() override;

    void Open(int KategKod, int SzerszamKod);
    void ReOpen();
    void Clear();
    void ClearValues();
    void SaveValues();
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    int LabelWidth() const { return FLabelWidth; }
    void SetLabelWidth(int Value);

    // The value rows of a tool (all tools when SzerszamKod < 0) with their
    // property names (tul_nev); Reszleges puts "%" round the text; Fajtak
    // "L" letters only, "T" job-bag sheets only.
    static void PrepareQueryForSearch(TTervixQuery* Query, int SzerszamKod, bool Reszleges, const QString& Szoveg,
                                      const QString& Fajtak);
    static void SzerszamErtekekSzovegkent(int SzerszamKod, const QString& Fajtak, QString& Szoveg, bool HTML,
                                          bool UresKihagy);
    // Raise when the category or property is in use.
    static void Torolheto_e_a_StancSzerszam_Kategoria(int KategKod);
    static void Torolheto_e_a_Tulajdonsag(int TulKod);
    static void Szerszam_Adatok_Torlese(int SzerszamKod);

    // The value shown in row i, and its editor (a QComboBox or QLineEdit).
    int RowCount() const { return int(FSorok.size()); }
    QString RowCaption(int i) const;
    QString RowValue(int i) const;
    void SetRowValue(int i, const QString& Value);
    QWidget* RowEditor(int i) const;

    int FKateg_Kod = 0;
    int FSzerszam_Kod = 0;
    TTervixQuery* FQErtek;
    TTervixQuery* FQTul;
    TTervixQuery* FQErtekMod;
    TClientDataSet* FDS;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Rebuild();
    struct TSor {
        QLabel* Felirat;
        QWidget* Szerkeszto;
    };
    std::vector<TSor> FSorok;
    QFormLayout* FLayout;
    bool FReadOnly = false;
    int FLabelWidth = 200;
};

namespace StancTulajdonsag {

void StancErtekekSzovegkent(int SzerszamKod, const QString& Fajtak, bool UresKihagy, QString& Szoveg, bool HTML);
// The property window of a tool (modal).
void StancTulajdonsagMegjelenites(int SzerszamKod, int KategKod);
// The master-data form (modal).
void StancTorzsadatok();
// The property dialog over the current row (in insert or edit); true on OK.
bool SzerszamTulajdonsagSzerkesztes(TDataSet* Tulajdonsag);

// "Törlés" of a category after its checks and question: its properties,
// types and dictionary row in one transaction. True when deleted.
bool KategoriaTorles(int KategKod);
// "Fel" (Irany -1) and "Le" (+1): the property swapped with its neighbour
// in the category's order, then every property renumbered 10, 20, 30 …
void TulajdonsagMozgatas(int KategKod, int TulKod, int Irany);

}  // namespace StancTulajdonsag

class TStancTulajdonsagForm : public TTervixDevExForm, public Ui::TStancTulajdonsagForm {
    Q_OBJECT
public:
    explicit TStancTulajdonsagForm(QObject* AOwner = nullptr);
    ~TStancTulajdonsagForm() override;
    TStancTulListaObject* Lista;
    void MentesClick();
};

class TUjSzerszamTulajdonsagForm : public TTervixDevExForm, public Ui::TUjSzerszamTulajdonsagForm {
    Q_OBJECT
public:
    explicit TUjSzerszamTulajdonsagForm(QObject* AOwner = nullptr);
    ~TUjSzerszamTulajdonsagForm() override;
    TDataSource* dsTul;
    void SetDataSet(TDataSet* d);
    // false ("Üres név!") while the trimmed name is empty.
    bool OkClick();
};

class Tfrm_StancTulajdonsagok : public TTervixDevExForm, public Ui::Tfrm_StancTulajdonsagok {
    Q_OBJECT
public:
    explicit Tfrm_StancTulajdonsagok(QObject* AOwner = nullptr);
    ~Tfrm_StancTulajdonsagok() override;
    TTervixQuery *Kategoriak, *Tulajdonsagok, *Tipusok, *Gepek, *KategGepek;
    TDataSource *dsKategoriak, *dsTulajdonsagok, *dsTipusok, *dsGepek, *dsKategGepek;
    TcxGridDBTableView *tvKateg, *tvTul, *tvTipus, *tvGepek, *tvKategGepek;
    TLevelSablonFrame* Sablonok;
    THtmlEditorFrame *SelejtStart, *SelejtVege;

    int AktKateg() const;
    void KategUj(bool Modositas);
    void KategTorlesClick();
    void TulUj(bool Modositas);
    void TulTorlesClick();
    void TulMozgatas(int Irany);
    void TipusUj(bool Modositas);
    void TipusTorlesClick();
    void GepFelvesz();
    void GepTorles();
    void KategoriaValtozas();

protected:
    void showEvent(QShowEvent* e) override;
    void DoClose(TCloseAction& Action) override;
};
