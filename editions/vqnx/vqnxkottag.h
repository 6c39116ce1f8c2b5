#pragma once
// The VQNX edition's small part forms: the binding part editor (one tag row
// of technology 7 with its built-in items), the production tool built into
// a part, and the list of part types.

#include "costing/editor/amod.h"
#include "framework/tervixformdevexunit.h"
#include "ui_vqnxkottag.h"
#include "ui_vqnxtagbagye.h"

#include <functional>

class QComboBox;
class TDataSet;
class TDataSource;
class TKtgListaFrame;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

// The built-in items of a part (tagbeepulo, with their names) and what the
// item buttons of the part editors do with them.
class TVQNXBeepulok {
public:
    explicit TVQNXBeepulok(QObject* Owner);

    TTervixQuery* q;
    TDataSource* ds;
    TcxGridDBTableView* tv = nullptr;

    // The grid of the list ("Megnevezés", "Db/tag", "Egységár", "Fix" when asked).
    void Racs(TcxGrid* Grid, const QString& Nev, bool FixOszlop);
    // The items of part Tag.
    void Betoltes(int Tag);
    // "Új cikk" (kind 1), "Új tag" (0), "Új gy.e." (2) for part Tag of
    // calculation Munka: after a saved one the list stands on its last row.
    void Uj(int Tipus, int Munka, int Tag);
    // "Módosítás": the dialog of the row's kind; Gye false (the binding
    // editor) takes every kind but 1 as a built-in part.
    void Modositas(int Munka, int Tag, bool Gye);
    // "Törlés" after "Valóban törli a kijelölt sort?".
    void Torles(int Tag);
};

// Boolean columns of a source shown in plain combos as two texts (the
// first for true), following the source's record.
class TVQNXLogikaiListak {
public:
    void Hozzaad(QComboBox* Combo, TDataSource* Forras, const QString& Mezo, const QString& Igaz, const QString& Hamis);
    void Frissites();

private:
    struct TElem {
        QComboBox* Combo;
        TDataSource* Forras;
        QString Mezo;
    };
    QList<TElem> FElemek;
};

class TVQNXKotTagForm : public TTervixDevExForm, public Ui::TVQNXKotTagForm {
    Q_OBJECT
public:
    explicit TVQNXKotTagForm(QObject* AOwner = nullptr);
    ~TVQNXKotTagForm() override;

    TTervixQuery *Infotag, *qTagtip;
    TDataSource *dsTag, *dsTagtip;
    TVQNXBeepulok Beepulok;
    TVQNXLogikaiListak Listak;
    TKtgListaFrame* frameKtglistak = nullptr;
    // The calculation is closed: nothing of the part can be changed.
    bool MunkaLezarva = false;

    // The part of technology 7 edited modally: posted on OK, else
    // cancelled. Other technologies are not this editor's.
    void EditInfoTag(int Kod, int Techkod);
    void TagBetoltes(int Kod);
    void SetLezart(bool Lezart);
    // "Nem adott meg terjedelmet!" for 0 pages; else maxoldal = oldal.
    void OkClick();
    void SzabvanyosMeretClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;
};

// "Cikkszám": a production tool built into a part with its count.
class TVQNXTagBaGYEForm : public TTervixDevExForm, public Ui::TVQNXTagBaGYEForm {
    Q_OBJECT
public:
    explicit TVQNXTagBaGYEForm(QObject* AOwner = nullptr);
    ~TVQNXTagBaGYEForm() override;

    TTervixQuery* qBeepulo;
    TDataSource *dsBeepulo, *dsGyartoeszkoz;

    void OkClick();
};

// "Törzsadatok" of the part types: the simple list with the article-number
// part, the name part and the unit of each type.
class TVQNXTagtipForm : public TAModForm {
    Q_OBJECT
public:
    explicit TVQNXTagtipForm(QObject* AOwner = nullptr);
};

namespace VQNXKotTag {

// The program's one binding editor, made at first use.
TVQNXKotTagForm* KotTagForm();
void FreeKotTagForm();
// The production tool AKod (-1: a new one) of part ATag; true when saved.
bool VQNXTagBaGYESzerkesztes(int ATag, int AKod);
// The part types of Lista edited modally; Torolheto, when given, tells
// whether the current row may go.
void VQNXTagtipSzerkesztes(TDataSet* Lista, std::function<bool()> Torolheto = {});

}  // namespace VQNXKotTag
