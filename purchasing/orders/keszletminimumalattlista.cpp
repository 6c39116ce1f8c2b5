/*
 * Lists the articles whose projected stock falls below zero or below their minimum. The check
 * boxes hold the filter state: ModValtozas sets them from the chosen preset, Szuro copies them
 * into a structure, and SetSQL has CheckJovo turn that structure and the range text into a
 * statement with parameters. The constructor gives the query no text, so rows appear only after
 * the start button has run SetSQL. The namespace functions open the window and tie it to a menu
 * item.
 */
#include "purchasing/orders/keszletminimumalattlista.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include "platform/core/utf8.h"

namespace {

}  // namespace

Tfrm_KeszletMinimumAlattLista::Tfrm_KeszletMinimumAlattLista(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Lista = CreateTervixQuery(this, QString());
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(Lista);
    setupUi(this);

    // quantities and the production time in the program's formats
    const QString m = L(",0.####");
    const TGridColumns tvListaOszlopok = {
        {"cegkod", "Cég", {}, 0, false}, {"cikk_papergroup", "Paper Group", {}, 0, false},
        {"cikkszam", "Cikkszám"}, {"nev", "Megnevezés"}, {"x", "X"}, {"y", "Y"}, {"suly", "Tömeg"},
        {"szalirany", "Szálirány"}, {"raktar", "Akt. készlet", {}, 0, true, false, m}, {"datum", "Dátum"},
        {"nap", "Nap"}, {"rendel", "Rendelés", {}, 0, true, false, m}, {"terhel", "Terhelés", {}, 0, true, false, m},
        {"sdb", "Változás", {}, 0, true, false, m}, {"akt_keszlet", "Új készlet", {}, 0, true, false, m},
        {"_zero_alatt", "0 alatt"}, {"minimum", "Cikk minimum", {}, 0, true, false, m},
        {"_min_alatt", "Minimum alatt"}, {"idopont", "Programban", {}, 0, true, false, L("yyyy.mm.dd. hh:nn")},
        {"taskaszamok", "Táskaszámok"},
    };
    // The key is _rownum because an article can have several rows, one for each movement, so its
    // own code would not tell them apart.
    tvLista = CreateGridView(Grid, L("tvLista"), dsLista, tvListaOszlopok,
                             {.GroupByBox = true, .KeyFieldNames = L("_rownum"), .ColumnPrefix = L("col_")});
    ElemzoGrid1 = new TElemzoGrid(this);
    ElemzoGrid1->setObjectName(L("ElemzoGrid1"));
    elemzoHely->addWidget(ElemzoGrid1);
    ElemzoGrid1->InitFrame(Grid, this, false);

    cbMod->SetDropDownListStyle(lsFixedList);
    cbMod->SetItems({L("A szűrési opciók szabad beállítása"), L("Bárhol 0 alá esik a jövőben"),
                     L("Minimum alá esik a lista végén")});
    cbReszletek->setChecked(false);
    // The handler is set before the index and ModValtozas is then called directly, so the boxes
    // match the preset even if setting the index raises no event. A repeated call only makes the
    // same settings again.
    cbMod->OnEditValueChanged = [this](QObject*) { ModValtozas(); };
    cbMod->SetItemIndex(TNyomdaProfil::Aktualis().Csalad1() ? 1 : 0);
    ModValtozas();
    connect(btnStart, &QPushButton::clicked, this, [this] { SetSQL(); });
    connect(btnSzurok, &QPushButton::clicked, this, [this] { gbSzurok->setVisible(!gbSzurok->isVisible()); });
    connect(btnTorles, &QPushButton::clicked, this,
            [this] { Tervix_Lekerdezes_Parameter_Kezelo::SzuroPipakTorlese(gbSzurok); });
    connect(btnBeallitasok, &QPushButton::clicked, this, [this] {
        Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {QString()}, objectName(),
                                                                             {gbSzurok});
    });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_KeszletMinimumAlattLista::~Tfrm_KeszletMinimumAlattLista() = default;

TKeszletMinimumAlatt_Szuro Tfrm_KeszletMinimumAlattLista::Szuro() const
{
    TKeszletMinimumAlatt_Szuro sz;
    sz.NullaAlatt = cbNullaAlatt->isChecked();
    sz.MinimumAlatt = cbMinimumAlatt->isChecked();
    sz.CsakPozitivMinimum = cbCsakPozitiv->isChecked();
    sz.ListaVegen = cbListaVegen->isChecked();
    sz.Reszletek = cbReszletek->isChecked();
    return sz;
}

void Tfrm_KeszletMinimumAlattLista::ModValtozas()
{
    const int mod = cbMod->ItemIndex();
    // Index 0 is the free setting and a negative index means no choice; both leave the boxes as
    // they stand and open to the user. Presets 1 and 2 set the four condition boxes and lock the
    // group, but do not touch cbReszletek.
    gbSzurok->setEnabled(mod <= 0);
    if (mod == 1) {
        cbNullaAlatt->setChecked(true);
        cbMinimumAlatt->setChecked(false);
        cbCsakPozitiv->setChecked(false);
        cbListaVegen->setChecked(false);
    } else if (mod == 2) {
        cbNullaAlatt->setChecked(false);
        cbMinimumAlatt->setChecked(true);
        cbCsakPozitiv->setChecked(true);
        cbListaVegen->setChecked(true);
    }
}

bool Tfrm_KeszletMinimumAlattLista::SetSQL()
{
    // The query is closed before its text changes. If no statement can be built, the list stays
    // closed and the earlier rows are gone.
    Lista->Close();
    THibasCikkLista_Params p;
    p.Tartomany = edTartomany->Text().trimmed();
    QString sql;
    TKXRangeParams params;
    if (!CheckJovo::KeszletMinimumAlatt_SQL(p, Szuro(), sql, params))
        return false;
    Lista->SetSQLText(sql);
    // The parameters belong to the new text, so they are set after it and before the refresh.
    CheckJovo::ParameterekBeallitasa(Lista, params);
    TervixUtils::FrissitesKulcsPozicioval(Lista, L("cikk"));
    return true;
}

namespace KeszletMinimumAlattLista {

void Lista_Megnyitas() { TervixFormDevExUnit::ShowFormModal(FormClass<Tfrm_KeszletMinimumAlattLista>(), true); }

namespace {
// The click handler of the menu items, created once for the program.
class TMenupontKezelo : public QObject {
public:
    void Kattintas() { Lista_Megnyitas(); }
};
std::unique_ptr<TMenupontKezelo> g_Kezelo;
}  // namespace

void Minimum_Alatti_Menupont(QAction* aMenupont)
{
    if (!g_Kezelo)
        g_Kezelo = std::make_unique<TMenupontKezelo>();
    aMenupont->setEnabled(true);
    aMenupont->setText(L("A készlet 0 vagy minimum alá esik?"));
    // Drops this item's earlier connection to the shared handler; without it a second call for the
    // same item would open the list twice on one click. Connections to other receivers stay.
    QObject::disconnect(aMenupont, &QAction::triggered, g_Kezelo.get(), nullptr);
    QObject::connect(aMenupont, &QAction::triggered, g_Kezelo.get(), [] { g_Kezelo->Kattintas(); });
}

}  // namespace KeszletMinimumAlattLista
