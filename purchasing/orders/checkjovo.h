#pragma once
// Projected stock of the articles: current stock, open charges (terhel,
// state below 3, with an article) and open order lines (rendal, state
// below 3) as one movement row per article, date and direction, numbered
// in the order article, date, direction (order lines before charges on one
// date). The problem list collects the articles whose running stock falls
// below zero; the below-minimum list adds running sums in SQL.

#include "base/kxrangeparser.h"

#include "framework/tervixformdevexunit.h"
#include "ui_checkjovo.h"
#include "ui_hasonlo.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

class TDataSource;
class TElemzoGrid;
class QLabel;
class TTervixClientDataSet;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxTextEdit;

struct THibasCikkLista_Params {
    QString Tartomany;        // article-number range ("100-200,305"); empty: every article
    QString PapirCsoportok;   // comma-separated paper groups; roll-label installations only
};

// The five switches of the below-minimum list, in the window's order.
struct TKeszletMinimumAlatt_Szuro {
    bool NullaAlatt = false;          // "Ahol a mennyiség 0 alá esik"
    bool MinimumAlatt = false;        // "Ahol a mennyiség minimum alá esik"
    bool CsakPozitivMinimum = false;  // "Minimumot csak ott nézze, ahol 0 feletti a megadott érték"
    bool ListaVegen = false;          // "Ahol a mennyiség a lista végén kerül minimum alá"
    bool Reszletek = false;           // "Részletek (teljes cikk történet)"
};

// How the below-minimum SQL finds an article's last row number: the window
// function over the article, or the correlated max() per row.
enum class TMaxRownumForma { Ablakfuggveny, Korrelalt };

namespace CheckJovo {

extern THibasCikkLista_Params HibasCikkLista_Default;

// The common table expressions up to __adatrnum (no final select). The
// range is bound: its values come back in Params for the query. False after
// the error message of a bad range or bad paper groups.
bool HibasCikkLista_SQL(const THibasCikkLista_Params& aParams, QString& aSQL, TKXRangeParams& Params);
// The problem articles, refilled into the one result table of the program
// run (also returned, empty, when the SQL could not be built).
TTervixClientDataSet* HibasCikkLista(const THibasCikkLista_Params& aParams);
// The list with the default params in the "Problémás cikkek" window, modally.
void Problemas_Cikkek_Megnyitas();

// The whole below-minimum statement; false when the projection could not be built.
bool KeszletMinimumAlatt_SQL(const THibasCikkLista_Params& aParams, const TKeszletMinimumAlatt_Szuro& aSzuro,
                             QString& aSQL, TKXRangeParams& Params,
                             TMaxRownumForma Forma = TMaxRownumForma::Ablakfuggveny);

// Binds the range parameters to the query.
void ParameterekBeallitasa(TTervixQuery* Query, const TKXRangeParams& Params);

// A grid view over the data source with one column per field and caption.
struct TNezetOszlop {
    const char *Mezo, *Felirat;
    const char* Formatum = nullptr;  // the column's display format; none: the field's own
};
TcxGridDBTableView* Nezet(TcxGrid* Grid, const QString& Nev, TDataSource* ds,
                          std::initializer_list<TNezetOszlop> Oszlopok);

// The projected stock of an article (no job bag), as the stock subsystem
// registers it; unassigned it does nothing.
extern std::function<void(int CikkKod)> Cikk_Jovo_MegmutatasProc;

}  // namespace CheckJovo

// "Problémás cikkek": the problem list.
class TCheckJovoForm : public TTervixDevExForm, public Ui::TCheckJovoForm {
    Q_OBJECT
public:
    explicit TCheckJovoForm(QObject* AOwner = nullptr);
    ~TCheckJovoForm() override;

    TTervixClientDataSet* Lista = nullptr;
    TDataSource* dsLista;
    TcxGridDBTableView* tvLista;
    TElemzoGrid* ElemzoGrid1;

    void SetLista(TTervixClientDataSet* aLista);
    void btnFrissitesClick();
    void btnHasonloClick();
    void btnTerhelesekClick();
};

// "Hasonló termékek": articles of the same type, size, grain and grammage.
class THasonloForm : public TTervixDevExForm, public Ui::THasonloForm {
    Q_OBJECT
public:
    explicit THasonloForm(QObject* AOwner = nullptr);
    ~THasonloForm() override;

    TTervixQuery* Hasonlok;
    TDataSource* dsHasonlok;
    TcxGridDBTableView* tvHasonlok;
};

namespace Hasonlo {
void Hasonlo_Cikkek_Megnyitas(int aCikk);
}
