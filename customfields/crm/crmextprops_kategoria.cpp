/*
 * Maintains the categories that group the properties of a bound table. The list window gets its
 * grid, buttons and query handling from TKategoriaAblakAlap, configured by CRMKategoria, and adds
 * the menu that switches the table. Editing a row goes through Szerkesztes to
 * CRMKategoriaModositas, whose dialog writes name and table into the current row of the data set
 * it was given. Moving a category to another table is refused while its values are in use.
 */
#include "crmextprops_kategoria.h"

#include "base/kxvcltools.h"
#include "customfields/crm/crmextprops_shared.h"
#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"
#include "customfields/mezorovid.h"

#include <QMenu>

#include <memory>

using frmTervixMsgDialog::TervixShowMessage;

namespace {

using MezoRovid::FigyelmeztetoIkon;
using MezoRovid::kod;

}  // namespace

namespace {

// Configures the base window for the CRM tables. The column names must match what the select
// returns; tabla_nev exists there only as an alias. The left join keeps a category listed even
// when its table has no row in CRM_Extprops_Tabla, with an empty table name.
const TKategoriaCsalad CRMKategoria{"frm_CRMExtProps_Kategoria",
                                    QSize(560, 420),
                                    QStringLiteral("CRM_Extprops_Kategoria"),
                                    QStringLiteral("select k.*, t.nev as tabla_nev from CRM_Extprops_Kategoria k left join "
                                                   "CRM_Extprops_Tabla t on (t.tabla = k.tabla) where k.tabla = :tabla "
                                                   "order by k.sorrend, k.nev"),
                                    QStringLiteral("tabla"),
                                    {{QStringLiteral("nev"), QStringLiteral("Név")},
                                     {QStringLiteral("tabla_nev"), QStringLiteral("Kapcsolt tábla")}},
                                    "cxGrid1",
                                    "cxGrid1DBTableView1",
                                    "b_kapcstabla",
                                    QStringLiteral("Kapcsolt tábla"),
                                    "b_torles",
                                    FigyelmeztetoIkon};

}  // namespace

// The public members are second names for controls the base class has already created, so the base
// has to be constructed first. The menu is a child of the window and goes with it.
Tfrm_CRMExtProps_Kategoria::Tfrm_CRMExtProps_Kategoria(QObject* AOwner)
    : TKategoriaAblakAlap(AOwner, CRMKategoria), cxGrid1(FRacs), cxGrid1DBTableView1(FNezet), pop_Tabla(new QMenu(this)),
      b_kapcstabla(FElsoGomb), b_torles(FTorlesGomb)
{
    connect(b_kapcstabla, &QPushButton::clicked, this, [this] { b_kapcstablaClick(); });
}

Tfrm_CRMExtProps_Kategoria::~Tfrm_CRMExtProps_Kategoria() = default;

// Choices in the menu arrive in TablaValasztas through the callback, which captures this; the
// window is passed along as well.
void Tfrm_CRMExtProps_Kategoria::TablaMenuBeallitasa(const QString& aTabla)
{
    CRMExtProps_Shared::CRMTablaMenuFeltoltese(pop_Tabla, aTabla, true,
                                               [this](const QString& t, bool& ok) { TablaValasztas(t, ok); }, this);
}

// FTabla changes before the refresh, so the list is reread for the new table. The choice is
// accepted last; if the refresh throws, oElfogad is left as it was.
void Tfrm_CRMExtProps_Kategoria::TablaValasztas(const QString& aTabla, bool& oElfogad)
{
    FTabla = aTabla;
    Frissites(-1);
    oElfogad = true;
}

void Tfrm_CRMExtProps_Kategoria::b_kapcstablaClick() { kxvcltools::PopupMenuBelow(b_kapcstabla, pop_Tabla); }

// The dialog works on the current row of tl; true means its fields were changed and the user
// pressed OK.
bool Tfrm_CRMExtProps_Kategoria::Szerkesztes() { return CRMKategoriaModositas(tl); }

bool Tfrm_CRMExtProps_Kategoria::Hasznalatban(int aKod)
{
    return CRMExtProps_Shared::CRMKategoriaHasznalatban(QString::number(aKod));
}

// tl is opened before the window appears, since editing hands it to the category dialog. The call
// returns when the window is closed.
void CRMKategoriakSzerkesztese(const QString& aTabla)
{
    std::unique_ptr<Tfrm_CRMExtProps_Kategoria, TFormDeleter> form(new Tfrm_CRMExtProps_Kategoria());
    form->tl->ParamByName(kod)->SetValue(Null());
    form->tl->Open();
    form->TablaMenuBeallitasa(aTabla);
    form->ShowModal();
}

// --- Category dialog -------------------------------------------------------------------------------

Tfrm_CRMExtProps_Kategoria_Edit::Tfrm_CRMExtProps_Kategoria_Edit(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_CRMExtProps_Kategoria_Edit"));
    SetCaption(QStringLiteral("Kategória módosítása"));
    SetPosition(poScreenCenter);
    resize(420, 160);
    dxLayoutControl1 = AblakElrendezes(this);
    // Opened in CRMKategoriaModositas, not here, so that the list of tables is read when the
    // dialog is used.
    q_kapcs = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Tabla order by nev"));
    dso_kapcs = new TDataSource(this);
    dso_kapcs->SetDataSet(q_kapcs);
    e_nev = new TcxTextEdit();
    e_nev->setObjectName(QStringLiteral("e_nev"));
    dxLayoutControl1->AddItem(e_nev, QStringLiteral("Kategória név:"));
    DBLookupComboBox1 = new TcxLookupComboBox();
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetListSource(dso_kapcs);
    // The box shows nev but its value is tabla, the same key that is stored in the category.
    DBLookupComboBox1->SetKeyFieldNames(QStringLiteral("tabla"));
    DBLookupComboBox1->SetListFieldNames(QStringLiteral("nev"));
    // The user can pick a listed table but cannot type one of their own.
    DBLookupComboBox1->SetDropDownListStyle(lsFixedList);
    dxLayoutControl1->AddItem(DBLookupComboBox1, QStringLiteral("Kapcsolt adat:"));
    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    TervixPNGButton1 = CRMExtProps_Shared::CRMGomb(gg, "TervixPNGButton1", QStringLiteral("OK"));
    b_megsem = CRMExtProps_Shared::CRMGomb(gg, "b_megsem", QStringLiteral("Mégsem"));
    connect(TervixPNGButton1, &QPushButton::clicked, this, [this] { TervixPNGButton1Click(); });
    connect(b_megsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_CRMExtProps_Kategoria_Edit::~Tfrm_CRMExtProps_Kategoria_Edit() = default;

// Fields of FT are written after all checks have passed, so a refused OK leaves the row unchanged
// and the dialog open. A name of blanks alone counts as empty.
void Tfrm_CRMExtProps_Kategoria_Edit::TervixPNGButton1Click()
{
    if (e_nev->Text().trimmed().isEmpty()) {
        TervixShowMessage(QStringLiteral("A név nem lehet üres!"));
        return;
    }
    const QVariant v = DBLookupComboBox1->EditValue();
    // An empty box may give an invalid or a null value; both become an empty string, so one test
    // is enough below.
    const QString tabla = (v.isValid() && !VarIsNull(v)) ? v.toString() : QString();
    if (tabla.isEmpty()) {
        TervixShowMessage(QStringLiteral("A kategóriát meg kell adni!"));
        return;
    }
    // The use check matters when an existing category changes its table: from X to Y it runs, from
    // X to X it does not, and for a new category with an empty FOldTabla it is skipped. When the
    // values are in use, the call fills the message and the box returns to the old table.
    if (!FOldTabla.isEmpty() && tabla != FOldTabla) {
        QString ok;
        if (CRMExtProps_Shared::CRMKategoriaErtekHasznalatban(FT->FieldByName(kod)->AsString(), ok)) {
            TervixShowMessage(ok);
            DBLookupComboBox1->SetEditValue(FOldTabla);
            return;
        }
    }
    FT->FieldByName(QStringLiteral("nev"))->SetAsString(e_nev->Text());
    FT->FieldByName(QStringLiteral("tabla"))->SetAsString(tabla);
    SetModalResult(mrOk);
}

// Changes the fields of the current row of aKategoria and does not post them; that is left to the
// caller, as is discarding the row when the result is false. The data set must outlive the dialog,
// which keeps a plain pointer to it.
bool CRMKategoriaModositas(TDataSet* aKategoria)
{
    std::unique_ptr<Tfrm_CRMExtProps_Kategoria_Edit, TFormDeleter> form(new Tfrm_CRMExtProps_Kategoria_Edit());
    form->FT = aKategoria;
    form->e_nev->SetText(aKategoria->FieldByName(QStringLiteral("nev"))->AsString());
    form->FOldTabla = aKategoria->FieldByName(QStringLiteral("tabla"))->AsString();
    // The table list is opened before the value is set, so the box can find the name that belongs
    // to the key.
    form->q_kapcs->Open();
    form->DBLookupComboBox1->SetEditValue(form->FOldTabla);
    return form->ShowModal() == mrOk;
}
