#include "purchasing/orders/keszletminimumalattlista.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "ui/frmelemzogrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

}  // namespace

Tfrm_KeszletMinimumAlattLista::Tfrm_KeszletMinimumAlattLista(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Lista = CreateTervixQuery(this, QString());
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(Lista);
    setupUi(this);

    struct TOszlop {
        const char *Mezo, *Felirat;
        bool Lathato;
    };
    tvLista = Grid->CreateView(L("tvLista"));
    tvLista->DataController()->SetDataSource(dsLista);
    tvLista->DataController()->KeyFieldNames = L("_rownum");
    for (const TOszlop& o : {TOszlop{"cegkod", "Cég", false}, TOszlop{"cikk_papergroup", "Paper Group", false},
                             TOszlop{"cikkszam", "Cikkszám", true}, TOszlop{"nev", "Megnevezés", true},
                             TOszlop{"x", "X", true}, TOszlop{"y", "Y", true}, TOszlop{"suly", "Tömeg", true},
                             TOszlop{"szalirany", "Szálirány", true}, TOszlop{"raktar", "Akt. készlet", true},
                             TOszlop{"datum", "Dátum", true}, TOszlop{"nap", "Nap", true},
                             TOszlop{"rendel", "Rendelés", true}, TOszlop{"terhel", "Terhelés", true},
                             TOszlop{"sdb", "Változás", true}, TOszlop{"akt_keszlet", "Új készlet", true},
                             TOszlop{"_zero_alatt", "0 alatt", true}, TOszlop{"minimum", "Cikk minimum", true},
                             TOszlop{"_min_alatt", "Minimum alatt", true}, TOszlop{"idopont", "Programban", true},
                             TOszlop{"taskaszamok", "Táskaszámok", true}}) {
        TcxGridDBColumn* c = tvLista->CreateColumn();
        c->SetName(L("col_") + QLatin1String(o.Mezo));
        c->SetFieldName(QLatin1String(o.Mezo));
        c->SetCaption(L(o.Felirat));
        c->SetVisible(o.Lathato);
    }
    ElemzoGrid1 = new TElemzoGrid(this);
    ElemzoGrid1->setObjectName(L("ElemzoGrid1"));
    elemzoHely->addWidget(ElemzoGrid1);
    ElemzoGrid1->InitFrame(Grid, this, false);

    cbMod->SetDropDownListStyle(lsFixedList);
    cbMod->SetItems({L("A szűrési opciók szabad beállítása"), L("Bárhol 0 alá esik a jövőben"),
                     L("Minimum alá esik a lista végén")});
    cbReszletek->setChecked(false);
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
    Lista->Close();
    THibasCikkLista_Params p;
    p.Tartomany = edTartomany->Text().trimmed();
    QString sql;
    TKXRangeParams params;
    if (!CheckJovo::KeszletMinimumAlatt_SQL(p, Szuro(), sql, params))
        return false;
    Lista->SetSQLText(sql);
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
    QObject::disconnect(aMenupont, &QAction::triggered, g_Kezelo.get(), nullptr);
    QObject::connect(aMenupont, &QAction::triggered, g_Kezelo.get(), [] { g_Kezelo->Kattintas(); });
}

}  // namespace KeszletMinimumAlattLista
