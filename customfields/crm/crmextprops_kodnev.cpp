/*
 * Edits the options of a list property and can move an option under another property. The option
 * window is a TKodNevAblakAlap set up by CRMKodNev; CRMKodNevSzerkesztes gives it the property,
 * opens its data and runs it modally. V1Click does the move: it asks CRMUjTulajdonsagValasztas for
 * the target, has the user confirm, then updates the option and the stored values that refer to it
 * in one transaction. The target dialog narrows its two lookup boxes by table and category through
 * SzuresBeallitasa.
 */
#include "crmextprops_kodnev.h"

#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"
#include "customfields/mezorovid.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>

#include <memory>

using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

using MezoRovid::FigyelmeztetoIkon;
using MezoRovid::kod;

// Turns a null value into an invalid QVariant, so callers can tell an empty box by isValid()
// alone.
QVariant Kulcs(const TcxLookupComboBox* c)
{
    const QVariant v = c->EditValue();
    return (v.isValid() && !VarIsNull(v)) ? v : QVariant();
}

}  // namespace

// --- Code-list window ----------------------------------------------------------------------------

namespace {

// SzuloMezo is the column that ties an option to its property; V1Click rewrites the same column
// when it moves one. Designated initializers must keep the order of the fields in the struct.
const TKodNevCsalad CRMKodNev{
    .AblakNev = "frm_CRMExtProps_KodNev", .Meret = QSize(520, 460), .KodNevTabla = QStringLiteral("CRM_Extprops_KodNev"),
    .SzuloMezo = QStringLiteral("prop_kod"), .AdatTabla = QStringLiteral("crm_extprops_adat"), .RacsNev = "cxGrid1",
    .NezetNev = "cxGrid1DBTableView1", .FelGombNev = "bbtn_fel", .KerdesIkon = FigyelmeztetoIkon};

}  // namespace

Tfrm_CRMExtProps_KodNev::Tfrm_CRMExtProps_KodNev(QObject* AOwner)
    : TKodNevAblakAlap(AOwner, CRMKodNev), cxGrid1(FRacs), cxGrid1DBTableView1(FNezet), bbtn_fel(FFelGomb)
{
    // The action is added to the menu the base class made. That menu gets its right click handler
    // in CRMKodNevSzerkesztes, when the caller asks for it.
    V1 = p_spec->addAction(QStringLiteral("Választható opció átmozgatása másik tulajdonsághoz"));
    V1->setObjectName(QStringLiteral("V1"));
    connect(V1, &QAction::triggered, this, [this] { V1Click(); });
}

Tfrm_CRMExtProps_KodNev::~Tfrm_CRMExtProps_KodNev() = default;

// Ordered lists are recognised by their full type code: "lista1_r" gives true, while "lista1"
// gives false.
void Tfrm_CRMExtProps_KodNev::SetPropLeiro(const CRMExtProps_Shared::TTVEPropLeiro& aLeiro)
{
    FPropLeiro = aLeiro;
    // Exact comparison: only these two type codes keep an order of their own.
    TulajdonsagBeallitasa(aLeiro.Kod, aLeiro.Nev,
                          aLeiro.Tipus == QLatin1String("lista1_r") || aLeiro.Tipus == QLatin1String("lista2_r"));
}

// Moves the selected option to another property; without a selection nothing happens. cel goes in
// as the present property and comes back as the chosen one. With option 15 under property 3 and
// target 8, both updates run with uj = 8 and elem = 15, so stored values pointing to option 15
// follow it to property 8.
void Tfrm_CRMExtProps_KodNev::V1Click()
{
    if (ListaAktualisKod(ql) < 0)
        return;
    const int elem = ql->FieldByName(kod)->AsInteger();
    int cel = ql->FieldByName(QStringLiteral("prop_kod"))->AsInteger();
    if (!CRMUjTulajdonsagValasztas(cel))
        return;
    if (!TervixQuestion(QStringLiteral("Ön arra készül, hogy átmozgasson egy opciót egy másik tulajdonság alá. ") +
                            QLatin1Char('\r') + QStringLiteral("Biztosan ezt akarja?"),
                        -1, nullptr, false, FigyelmeztetoIkon))
        return;
    {
        // The entry and every value that uses it move together or not at all.
        TPgTransaction tr(DefaultPgConnection());
        // Names and values are paired by position, so both lists must keep the same order. Both
        // statements use the two parameters.
        const QStringList nevek = {QStringLiteral("uj"), QStringLiteral("elem")};
        const QVariantList ertekek = {cel, elem};
        TervixQuery::ExecSQLParams(QStringLiteral("update CRM_Extprops_KodNev set prop_kod = :uj where kod = :elem"), nevek, ertekek);
        TervixQuery::ExecSQLParams(QStringLiteral("update CRM_Extprops_adat set prop_kod = :uj where ertek_lookup = :elem"), nevek,
                                   ertekek);
        // An exception before this point leaves the block without a commit, and the success
        // message below is not reached.
        tr.Commit();
    }
    TervixShowMessage(QStringLiteral("Sikeres módosítás!"));
    // The moved option no longer belongs to the property shown, so the list has to be read again.
    Frissites(-1);
}

// The context menu that holds the move is attached on request; the property editor passes false
// and so does not offer it there.
void CRMKodNevSzerkesztes(const CRMExtProps_Shared::TTVEPropLeiro& aLeiro, bool aMozgatasMenu)
{
    std::unique_ptr<Tfrm_CRMExtProps_KodNev, TFormDeleter> form(new Tfrm_CRMExtProps_KodNev());
    if (aMozgatasMenu) {
        QWidget* grid = form->cxGrid1;
        QMenu* menu = form->p_spec;
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the context object, so the connection ends with it. The click position is
        // relative to the grid and has to be converted to screen coordinates for popup.
        QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                         [menu, grid](const QPoint& p) { menu->popup(grid->mapToGlobal(p)); });
    }
    // The property is set and tl opened before Frissites, so that the first reading of the list
    // already belongs to this property.
    form->SetPropLeiro(aLeiro);
    form->tl->ParamByName(kod)->SetValue(Null());
    form->tl->Open();
    form->Frissites(-1);
    form->ShowModal();
}

// --- Move dialog ------------------------------------------------------------------------------------

Tfrm_CRMUjTulajdonsagValasztasMozgatashoz::Tfrm_CRMUjTulajdonsagValasztasMozgatashoz(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_CRMUjTulajdonsagValasztasMozgatashoz"));
    SetCaption(QStringLiteral("Tulajdonság választása átmozgatáshoz"));
    SetPosition(poScreenCenter);
    resize(480, 220);
    dxLayoutControl1 = AblakElrendezes(this);
    // Lists the possible targets: properties whose type begins with lista2. In SQL, joining text
    // with null gives null, so coalesce keeps a property without a category visible: "A" becomes
    // "A - kategória: ". The category name is called nev1 because nev is the property's own.
    q = CreateTervixQuery(
        this, QStringLiteral("select p.kod, p.nev, p.kateg_kod, k.nev as nev1, k.tabla, coalesce(p.nev, '') || ' - kategória: ' "
                             "|| coalesce(k.nev, '') as a_nev from CRM_Extprops_Props p left join CRM_Extprops_Kategoria k "
                             "on (k.kod = p.kateg_kod) where p.tipus like 'lista2%' order by k.nev, p.nev"));
    q_kateg = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Kategoria order by nev"));
    dso_q = new TDataSource(this);
    dso_q->SetDataSet(q);
    dso_kateg = new TDataSource(this);
    dso_kateg->SetDataSet(q_kateg);
    c_sajattabla = new QCheckBox(QStringLiteral("Csak saját táblában"));
    // Set before the signal is connected; the list is narrowed to the own table by the first
    // SzuresBeallitasa call.
    c_sajattabla->setChecked(true);
    dxLayoutControl1->AddItem(c_sajattabla);
    TLayoutGroup* kg = dxLayoutControl1->AddGroup(ldHorizontal);
    c_kateg = new QCheckBox(QStringLiteral("Kategória"));
    kg->AddItem(c_kateg, QString(), ahLeft);
    d_kateg = new TcxLookupComboBox();
    d_kateg->setObjectName(QStringLiteral("d_kateg"));
    d_kateg->SetListSource(dso_kateg);
    d_kateg->SetKeyFieldNames(kod);
    d_kateg->SetListFieldNames(QStringLiteral("nev"));
    kg->AddItem(d_kateg);
    d_tul = new TcxLookupComboBox();
    d_tul->setObjectName(QStringLiteral("d_tul"));
    d_tul->SetListSource(dso_q);
    d_tul->SetKeyFieldNames(kod);
    d_tul->SetListFieldNames(QStringLiteral("a_nev"));
    dxLayoutControl1->AddItem(d_tul, QStringLiteral("Új tulajdonság"));
    l_tabla = new QLabel();
    dxLayoutControl1->AddItem(l_tabla, QStringLiteral("Tábla:"));
    l_kateg = new QLabel();
    dxLayoutControl1->AddItem(l_kateg, QStringLiteral("Kategória:"));
    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    TervixAlapButton1 = CRMExtProps_Shared::CRMGomb(gg, "TervixAlapButton1", QStringLiteral("OK"));
    b_megsem = CRMExtProps_Shared::CRMGomb(gg, "b_megsem", QStringLiteral("Mégsem"));
    connect(c_sajattabla, &QCheckBox::clicked, this, [this] { c_sajattablaClick(); });
    connect(c_kateg, &QCheckBox::clicked, this, [this] { c_kategClick(); });
    d_kateg->OnClick = [this](QObject*) { d_kategClick(); };
    d_tul->OnClick = [this](QObject*) { Cimkek(); };
    connect(TervixAlapButton1, &QPushButton::clicked, this, [this] { TervixAlapButton1Click(); });
    connect(b_megsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // FormCreate
    q_kateg->Open();
}

Tfrm_CRMUjTulajdonsagValasztasMozgatashoz::~Tfrm_CRMUjTulajdonsagValasztasMozgatashoz() = default;

// Reads the current row of q, not the box itself, so q must stand on the chosen property. A closed
// or empty query clears both labels.
void Tfrm_CRMUjTulajdonsagValasztasMozgatashoz::Cimkek()
{
    const bool van = q->Active() && !q->IsEmpty();
    l_tabla->setText(van ? q->FieldByName(QStringLiteral("tabla"))->AsString() : QString());
    l_kateg->setText(van ? q->FieldByName(QStringLiteral("nev1"))->AsString() : QString());
}

// Applies the filters and keeps the earlier choices where they still fit. Both keys are saved
// first, because filtering moves the current row. If property 12 was chosen and the filter is now
// category 5, 12 stays when it belongs to 5; otherwise the first property of category 5 is taken,
// or none if it has no properties. aKategoriaResz says whether the category list is narrowed again
// too.
void Tfrm_CRMUjTulajdonsagValasztasMozgatashoz::SzuresBeallitasa(bool aKategoriaResz)
{
    const QVariant kateg = Kulcs(d_kateg);
    const QVariant tul = Kulcs(d_tul);
    if (aKategoriaResz) {
        const bool szur = c_sajattabla->isChecked() && !FTabla.isEmpty();
        q_kateg->SetFiltered(false);
        if (szur) {
            // QuotedStr doubles apostrophes, so a table name containing one does not end the
            // filter text early.
            q_kateg->SetFilter(QStringLiteral("tabla = ") + QuotedStr(FTabla));
            q_kateg->SetFiltered(true);
        }
        q_kateg->First();
        if (kateg.isValid())
            q_kateg->Locate(kod, kateg);
        d_kateg->SetEditValue(q_kateg->IsEmpty() ? QVariant() : q_kateg->FieldByName(kod)->AsVariant());
    }
    // Read again because the part above may have selected another category.
    const QVariant k = Kulcs(d_kateg);
    q->SetFiltered(false);
    if (c_kateg->isChecked()) {
        q->SetFilter(QStringLiteral("kateg_kod = %1").arg(k.isValid() ? k.toInt() : 0));
        q->SetFiltered(true);
    }
    q->First();
    if (tul.isValid())
        q->Locate(kod, tul);
    d_tul->SetEditValue(q->IsEmpty() ? QVariant() : q->FieldByName(kod)->AsVariant());
    Cimkek();
}

// OK does nothing while no property is chosen or while the choice is the one the option already
// belongs to; the dialog stays open.
void Tfrm_CRMUjTulajdonsagValasztasMozgatashoz::TervixAlapButton1Click()
{
    const QVariant v = Kulcs(d_tul);
    if (v.isValid() && v.toInt() != FRegi)
        SetModalResult(mrOk);
}

// ioKod is the present property on entry and is overwritten when the dialog is accepted; after a
// cancel it keeps its value.
bool CRMUjTulajdonsagValasztas(int& ioKod)
{
    std::unique_ptr<Tfrm_CRMUjTulajdonsagValasztasMozgatashoz, TFormDeleter> form(
        new Tfrm_CRMUjTulajdonsagValasztasMozgatashoz());
    form->FRegi = ioKod;
    form->q->Open();
    // Looked up before a filter is applied, while q still holds all its rows. A property whose
    // type does not begin with lista2 is not among them; FTabla is then empty and the categories
    // are not narrowed by table.
    const QVariant tabla = form->q->Lookup(kod, ioKod, QStringLiteral("tabla"));
    form->FTabla = (tabla.isValid() && !VarIsNull(tabla)) ? tabla.toString() : QString();
    form->SzuresBeallitasa(true);
    if (form->ShowModal() != mrOk)
        return false;
    ioKod = form->d_tul->EditValue().toInt();
    return true;
}
