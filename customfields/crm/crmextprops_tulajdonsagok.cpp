/*
 * Runs the windows for CRM properties: a filtered property list, a dialog for one property and a
 * grid of the records that use one. The list and dialog classes pass a constant descriptor to
 * their base class and override the steps specific to CRM, such as the queries and the rules for
 * changes. The free functions create a window, run it and delete it on return, and the list opens
 * the dialog and the usage grid through them. In both list and dialog the bound table drives the
 * category choice, so a change of table has to reload the categories.
 */
#include "crmextprops_tulajdonsagok.h"

#include "base/kxvcltools.h"
#include "customfields/crm/crmextprops_kategoria.h"
#include "customfields/crm/crmextprops_kodnev.h"
#include "customfields/crm/crmextprops_shared.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"
#include "customfields/mezorovid.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

using frmTervixMsgDialog::TervixShowMessage;
using CRMExtProps_Shared::CRMKapcsoltTablak;
using CRMExtProps_Shared::CRMKategoriaAdatai;
using CRMExtProps_Shared::CRMKategoriaErtekHasznalatban;
using CRMExtProps_Shared::CRMListaTipus;
using CRMExtProps_Shared::CRMPropLeiroMezokbol;
using CRMExtProps_Shared::CRMTablaInfo;
using CRMExtProps_Shared::CRMTablaMenuFeltoltese;
using CRMExtProps_Shared::CRMTulajdonsagHasznalatban;
using CRMExtProps_Shared::CRMTulajdonsagLeiroBetoltese;
using CRMExtProps_Shared::TTVE_Tabla_Info_Record;

namespace {

using MezoRovid::FigyelmeztetoIkon;
using MezoRovid::kod;

// Enter in the grid acts as a double click.
class TEnterSzuro : public QObject {
public:
    TEnterSzuro(QObject* owner, std::function<void()> f) : QObject(owner), FF(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                FF();
                // Returning true ends the handling of the key here, so the grid does not also
                // react to Enter.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> FF;
};

}  // namespace

// Tells whether a type may change without looking at stored values. Two list types pass when the
// kind stays the same or goes from single (1) to multiple (2) choice; 2 to 1 fails, as several
// stored values may not fit a single choice. Two non-list types pass, and a change between list
// and non-list does not. Whether the list is ordered plays no part, so r1 and r2 are ignored.
bool CRMTipusValtasSzabad(const QString& aRegi, const QString& aUj)
{
    int regi = 0, uj = 0;
    bool r1 = false, r2 = false;
    const bool regiLista = CRMListaTipus(aRegi, regi, r1);
    const bool ujLista = CRMListaTipus(aUj, uj, r2);
    if (regiLista && ujLista)
        return regi == uj || (regi == 1 && uj == 2);
    return !regiLista && !ujLista;
}

// --- Property list -----------------------------------------------------------------------------------

namespace {

// The field names in Oszlopok must match what ListaLekerdezes selects, including its aliases
// kateg_sorrend, kateg_nev, tipus_nev and tabla_nev. Renaming an alias there means changing it
// here too.
const TTulajdonsagListaCsalad CRMTulajdonsagok{
    .AblakNev = "frm_CRMExtProps_Tulajdonsagok",
    .Felirat = QStringLiteral("CRM egyedi tulajdonság szerkesztő felület"),
    .Meret = QSize(960, 560),
    .TulajdonsagTabla = QStringLiteral("CRM_Extprops_Props"),
    .KategoriaTabla = QStringLiteral("CRM_Extprops_Kategoria"),
    .AdatTabla = QStringLiteral("crm_extprops_adat"), .KodNevTabla = QStringLiteral("CRM_Extprops_KodNev"),
    .KerdesIkon = FigyelmeztetoIkon,
    .RacsNev = "cxGrid1", .NezetNev = "cxGrid1DBTableView1", .RacsKeret = QStringLiteral("Tulajdonság lista"),
    .Oszlopok = {{QStringLiteral("kod"), QStringLiteral("Kód")}, {QStringLiteral("kateg_sorrend"), QStringLiteral("Kateg. sorrend")},
                 {QStringLiteral("kateg_nev"), QStringLiteral("Kategória név")}, {QStringLiteral("sorrend"), QStringLiteral("Sorrend")},
                 {QStringLiteral("nev"), QStringLiteral("Név")}, {QStringLiteral("tipus_nev"), QStringLiteral("Típus")},
                 {QStringLiteral("tabla_nev"), QStringLiteral("Kapcsolt tábla")}, {QStringLiteral("kotelezo"), QStringLiteral("Kötelező")},
                 {QStringLiteral("leiras"), QStringLiteral("Leírás")}},
    .KategoriaGombNev = "SpeedButton1", .FrissitesGombNev = "b_frissit", .ListaGombNev = "bbtn_listaertek",
    .HasznalatGombNev = "b_haszn", .MozgatoGombNevek = {"bbtn_elore", "bbtn_fel", "bbtn_le", "bbtn_hatra"}};

}  // namespace

// The base class is constructed first from the descriptor, and the members here then give its
// controls their CRM names. Indexes 0 to 3 of the move buttons and their layout items follow the
// order of MozgatoGombNevek, so a change of order there must be repeated here.
Tfrm_CRMExtProps_Tulajdonsagok::Tfrm_CRMExtProps_Tulajdonsagok(QObject* AOwner)
    : TTulajdonsagListaAlap(AOwner, CRMTulajdonsagok), CheckBox2(FKategoriaJelolo), SpeedButton1(FKategoriaGomb),
      b_frissit(FFrissitesGomb), dso_props(dso_ql), cxGrid1(FRacs), cxGrid1DBTableView1(FNezet), bbtn_listaertek(FListaGomb),
      b_haszn(FHasznalatGomb), bbtn_elore(FMozgatoGombok[0]), bbtn_fel(FMozgatoGombok[1]), bbtn_le(FMozgatoGombok[2]),
      bbtn_hatra(FMozgatoGombok[3]), lc_bbtn_listaertek(FListaElem), lc_bbtn_elore(FMozgatoElemek[0]),
      lc_bbtn_fel(FMozgatoElemek[1]), lc_bbtn_le(FMozgatoElemek[2]), lc_bbtn_hatra(FMozgatoElemek[3])
{
    q_kapcstabla = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Tabla order by nev"));
    q_tipus = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Tipus order by nev"));
    dso_kapcstabla = new TDataSource(this);
    dso_kapcstabla->SetDataSet(q_kapcstabla);
    // The bound table comes first in the filter row.
    CheckBox1 = new QCheckBox(QStringLiteral("Kapcsolódó tábla"));
    // Positions 0 and 1 put the check box and its lookup ahead of the items already in the filter
    // row.
    FSzuro->InsertChild(FSzuro->AddItem(CheckBox1, QString(), ahLeft), 0);
    dbluc_tabla = ListaLookup("dbluc_tabla", dso_kapcstabla, QStringLiteral("tabla"));
    FSzuro->InsertChild(FSzuro->AddItem(dbluc_tabla), 1);
    dbluc_tabla->OnClick = [this](QObject*) { dbluc_tablaClick(); };
    cxGrid1->installEventFilter(new TEnterSzuro(this, [this] { DuplaKattintas(); }));
}

Tfrm_CRMExtProps_Tulajdonsagok::~Tfrm_CRMExtProps_Tulajdonsagok() = default;

// Opens the look-up queries and preselects the first bound table by name. With no bound tables the
// lookup is left without a value.
void Tfrm_CRMExtProps_Tulajdonsagok::Elokeszites()
{
    q_tipus->Open();
    q_kapcstabla->Open();
    if (!q_kapcstabla->IsEmpty())
        dbluc_tabla->SetEditValue(q_kapcstabla->FieldByName(QStringLiteral("tabla"))->AsString());
}

// Ordering is offered only while the bound-table filter is ticked, when the listed rows all belong
// to one table.
bool Tfrm_CRMExtProps_Tulajdonsagok::Rendezheto() const { return CheckBox1->isChecked(); }

// Builds the statement and binds its parameters without opening the query. Sorting by table, then
// category order, then property order keeps the properties of a category together.
void Tfrm_CRMExtProps_Tulajdonsagok::ListaLekerdezes()
{
    // The left joins keep properties whose type, category or table row is missing; ticking the
    // table filter drops those without a matching category. The neutral "1=1" lets either filter
    // be appended with "and", whether or not the other is present.
    QString sql = QStringLiteral("select p.*, t.nev as tipus_nev, k.tabla, k.sorrend as kateg_sorrend, k.nev as kateg_nev, "
                                 "kt.nev as tabla_nev from CRM_Extprops_Props p left join CRM_Extprops_Tipus t on (t.tipus = p.tipus) "
                                 "left join CRM_Extprops_Kategoria k on (k.kod = p.kateg_kod) "
                                 "left join CRM_Extprops_Tabla kt on (kt.tabla = k.tabla) where 1=1 ");
    if (CheckBox1->isChecked())
        sql += QStringLiteral("and k.tabla = :tabla ");
    if (CheckBox2->isChecked())
        sql += QStringLiteral("and p.kateg_kod = :kateg ");
    sql += QStringLiteral("order by kt.nev, k.sorrend, k.nev, p.sorrend, p.nev");
    ql->SetSQLText(sql);
    // A parameter exists only if its clause was added, so these conditions must mirror the ones
    // above, and binding has to follow SetSQLText.
    if (CheckBox1->isChecked())
        ql->ParamByName(QStringLiteral("tabla"))->SetAsString(LookupErtek(dbluc_tabla).toString());
    if (CheckBox2->isChecked())
        ql->ParamByName(QStringLiteral("kateg"))->SetAsInteger(KategoriaKod());
}

// Only the yes or no answer matters here; the list kind and the ordering flag are discarded.
bool Tfrm_CRMExtProps_Tulajdonsagok::ListaTipus(const QString& aTipus) const
{
    int fajta = 0;
    bool rendezett = false;
    return CRMListaTipus(aTipus, fajta, rendezett);
}

// Reloads the categories for the chosen table. The selected category is remembered first and
// survives only if the new table has it too.
void Tfrm_CRMExtProps_Tulajdonsagok::dbluc_tablaClick()
{
    const QVariant elozo = LookupErtek(dbluc_kateg);
    q_kateg->Close();
    q_kateg->ParamByName(QStringLiteral("tabla"))->SetAsString(LookupErtek(dbluc_tabla).toString());
    q_kateg->Open();
    // An invalid earlier value skips the search. For example, category 12 stays selected if the
    // reopened query contains 12, otherwise the selection is emptied.
    dbluc_kateg->SetEditValue(elozo.isValid() && q_kateg->Locate(kod, elozo) ? elozo : QVariant());
}

// A new property starts from the table and category chosen in the filter row. For an existing one
// an empty table and category 0 are passed instead, so the filters do not influence it.
bool Tfrm_CRMExtProps_Tulajdonsagok::Szerkesztes(bool aUj, int& ioKod)
{
    return aUj ? CRMTulajdonsagSzerkesztes(true, q_props, ioKod, LookupErtek(dbluc_tabla).toString(), KategoriaKod())
               : CRMTulajdonsagSzerkesztes(false, q_props, ioKod, QString(), 0);
}

void Tfrm_CRMExtProps_Tulajdonsagok::Hasznalat(int aKod) { CRMHasznalatMegjelenitese(QString::number(aKod)); }

// The descriptor is filled from the list query ql itself, so the entries edited belong to the row
// it stands on.
void Tfrm_CRMExtProps_Tulajdonsagok::KodNevSzerkesztes()
{
    CRMExtProps_Shared::TTVEPropLeiro l;
    CRMPropLeiroMezokbol(ql, l);
    CRMKodNevSzerkesztes(l, true);
}

// The category editor is limited to the selected table only while the table filter is ticked;
// otherwise it gets an empty code.
void Tfrm_CRMExtProps_Tulajdonsagok::Kategoriak()
{
    const QVariant t = LookupErtek(dbluc_tabla);
    CRMKategoriakSzerkesztese(CheckBox1->isChecked() && t.isValid() ? t.toString() : QString());
    // Categories may have been changed or deleted in the editor, so the lookup is reloaded and a
    // vanished selection is cleared.
    dbluc_tablaClick();
}

// Elokeszites must run first, because it preselects the first table and would overwrite the one
// requested here. With a table given, the filter is ticked and set before Frissites, so that the
// refreshed list is already restricted, and the categories are then reloaded to match. An empty
// code leaves the table filter untouched.
void CRMTulajdonsagokSzerkesztese(const QString& aTabla)
{
    std::unique_ptr<Tfrm_CRMExtProps_Tulajdonsagok, TFormDeleter> form(new Tfrm_CRMExtProps_Tulajdonsagok());
    form->Elokeszites();
    if (!aTabla.isEmpty()) {
        form->CheckBox1->setChecked(true);
        form->dbluc_tabla->SetEditValue(aTabla);
        form->Frissites(-1);
        form->dbluc_tablaClick();
    }
    form->ShowModal();
}

// --- Property dialog --------------------------------------------------------------------------------------

namespace {

// TipusKulcs names the same column by which TipusErvenyes searches q_tipus.
const TTulajdonsagAblakCsalad CRMTulajdonsag{
    .AblakNev = "frm_CRMExtProp_Tulajdonsag", .Meret = QSize(480, 400), .KategoriaTabla = QStringLiteral("CRM_Extprops_Kategoria"),
    .TipusNev = "dblc_tipus", .TipusKulcs = QStringLiteral("tipus"), .KategoriaNev = "dbluc_kateg",
    .KategoriaKeret = QStringLiteral("Kategória"), .KategoriaGombNev = "SpeedButton1", .OkNev = "BitBtn1", .MegsemNev = "b_megsem"};

}  // namespace

Tfrm_CRMExtProp_Tulajdonsag::Tfrm_CRMExtProp_Tulajdonsag(QObject* AOwner)
    : TTulajdonsagAblakAlap(AOwner, CRMTulajdonsag), FTbl(FRekord), dblc_tipus(FTipus), dbluc_kateg(FKategoria),
      SpeedButton1(FKategoriaGomb), BitBtn1(FOk), b_megsem(FMegsem)
{
    // Only types flagged as supported are offered, whereas the list window reads them all.
    // TipusErvenyes searches this same set, so an unsupported type is not accepted there.
    q_tipus = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Tipus where support order by nev"));
    dso_tipus->SetDataSet(q_tipus);
    sButton1 = CRMExtProps_Shared::CRMGomb(FKategoriaCsoport, "sButton1", QStringLiteral("Kapcsolt tábla módosítása"));
    pop = new QMenu(this);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(sButton1, &QPushButton::clicked, this, [this] { sButton1Click(); });
}

Tfrm_CRMExtProp_Tulajdonsag::~Tfrm_CRMExtProp_Tulajdonsag() = default;

// Brings the dialog in line with FTabla: falls back to "partner" when it is empty, shows the
// table's name on the button and reopens the categories. It also clears the selected category, so
// a caller wanting one selected must set it afterwards.
void Tfrm_CRMExtProp_Tulajdonsag::TablaBeallitas()
{
    if (FTabla.isEmpty())
        FTabla = QStringLiteral("partner");
    const QVariant nev = CRMKapcsoltTablak()->Lookup(QStringLiteral("tabla"), FTabla, QStringLiteral("nev"));
    // A table code with no match, or with a null name, leaves the caption with nothing after the
    // colon.
    sButton1->setText(QStringLiteral("Kapcsolt tábla: ") + (nev.isValid() && !VarIsNull(nev) ? nev.toString() : QString()));
    KategoriakMegnyitasa();
    dbluc_kateg->SetEditValue(QVariant());
}

// Handles a choice from the table menu. A newly inserted property may switch freely; for an
// existing one the switch is refused while the category stored in its record is reported as in
// use. A refusal shows the reason, sets oElfogad to false and leaves FTabla and the categories as
// they were.
void Tfrm_CRMExtProp_Tulajdonsag::TablaValasztas(const QString& aTabla, bool& oElfogad)
{
    oElfogad = true;
    if (!Beszurt()) {
        QString ok;
        // Despite looking like a flag, ok is the text of the reason, which the message shows on
        // its own line.
        if (CRMKategoriaErtekHasznalatban(FTbl->FieldByName(QStringLiteral("kateg_kod"))->AsString(), ok)) {
            TervixShowMessage(QStringLiteral("Nem lehet kategóriát/kapcsolt táblát váltani!") + QLatin1Char('\r') + ok);
            oElfogad = false;
            return;
        }
    }
    // FTabla has to be set first, since TablaBeallitas takes the table from it.
    FTabla = aTabla;
    TablaBeallitas();
}

// Reloads the categories after the editor closes, which also empties the category selection.
void Tfrm_CRMExtProp_Tulajdonsag::SpeedButton1Click()
{
    CRMKategoriakSzerkesztese(FTabla);
    TablaBeallitas();
}

void Tfrm_CRMExtProp_Tulajdonsag::sButton1Click() { kxvcltools::PopupMenuBelow(sButton1, pop); }

// Only the table is wanted; the name and order are required outputs that are dropped. Passing true
// for aRaise leaves the handling of a failed look-up to CRMKategoriaAdatai, as its result is not
// tested here.
QString Tfrm_CRMExtProp_Tulajdonsag::KategoriaTablaja(const QString& aKategoria)
{
    QString nev, tabla;
    int sorrend = 0;
    CRMKategoriaAdatai(aKategoria, nev, tabla, sorrend, true);
    return tabla;
}

// Fills the dialog from the record. The menu's handler calls TablaValasztas, so each choice passes
// its usage check.
void Tfrm_CRMExtProp_Tulajdonsag::Elokeszites(bool)
{
    q_tipus->Open();
    CRMTablaMenuFeltoltese(pop, FTabla, false, [this](const QString& t, bool& ok) { TablaValasztas(t, ok); }, this);
    dblc_tipus->SetEditValue(FRegiTipus);
    TablaBeallitas();
    // Must come after TablaBeallitas, which clears the category; in the reverse order the stored
    // one would be lost from the display.
    dbluc_kateg->SetEditValue(FTbl->FieldByName(QStringLiteral("kateg_kod"))->AsVariant());
}

// Needs q_tipus open, which Elokeszites takes care of. The search also moves that query to the
// type found.
bool Tfrm_CRMExtProp_Tulajdonsag::TipusErvenyes(const QString& aTipus)
{
    return !aTipus.isEmpty() && q_tipus->Locate(QStringLiteral("tipus"), aTipus);
}

// Accepts a change at once when CRMTipusValtasSzabad allows it, such as single to multiple choice.
// Other changes, such as multiple to single or list to non-list, pass only if the property is not
// in use.
bool Tfrm_CRMExtProp_Tulajdonsag::TipusValtas(const QString& aTipus)
{
    if (CRMTipusValtasSzabad(FRegiTipus, aTipus))
        return true;
    QString ok;
    if (!CRMTulajdonsagHasznalatban(QString::number(FTetelKod), ok,
                                    QStringLiteral("A tulajdonság típusa nem módosítható! Ennek oka:") + QLatin1Char('\r'), true))
        return true;
    // Puts the earlier type back in the editor, so that the refused one does not stay selected.
    dblc_tipus->SetEditValue(FRegiTipus);
    return false;
}

bool CRMTulajdonsagSzerkesztes(bool aUj, TTervixQuery* aQuery, int& oKod, const QString& aTabla, int aKategoria)
{
    std::unique_ptr<Tfrm_CRMExtProp_Tulajdonsag, TFormDeleter> form(new Tfrm_CRMExtProp_Tulajdonsag());
    return form->Futtatas(aUj, aQuery, oKod, aTabla, aKategoria);
}

// --- Usage window ------------------------------------------------------------------------------------------

Tfrm_CRMExtProps_ShowBindings::Tfrm_CRMExtProps_ShowBindings(QObject* AOwner)
    : TKotesAblakAlap(AOwner, "frm_CRMExtProps_ShowBindings", "BitBtn1"), BitBtn1(FBezaras)
{
}

Tfrm_CRMExtProps_ShowBindings::~Tfrm_CRMExtProps_ShowBindings() = default;

// Shows the records that have a stored value for the property. The descriptor's Szulo gives the
// bound table, whose info record supplies the columns, the base statement, the key field and the
// ordering.
void CRMHasznalatMegjelenitese(const QString& aKod)
{
    CRMExtProps_Shared::TTVEPropLeiro l;
    CRMTulajdonsagLeiroBetoltese(aKod, l, true);
    TTVE_Tabla_Info_Record info;
    CRMTablaInfo(l.Szulo, info);
    std::unique_ptr<Tfrm_CRMExtProps_ShowBindings, TFormDeleter> form(new Tfrm_CRMExtProps_ShowBindings());
    for (const QString& sor : info.GridMezok) {
        // Each entry reads "field;caption;width". For example, "nev;Név;200" gives a column 200
        // wide, while "nev;Név" keeps the default width, because value(2) yields an empty string
        // past the end of the list.
        const QStringList r = sor.trimmed().split(QLatin1Char(';'));
        TcxGridDBColumn* c = form->gv->CreateColumn();
        c->SetFieldName(r.value(0));
        c->SetCaption(r.value(1));
        if (!r.value(2).isEmpty())
            c->SetWidth(r.value(2).toInt());
    }
    // The condition is appended with "and", so the table's SQL must already contain a where clause
    // and end in a space. Using "in" rather than a join lists a record once even if it has several
    // value rows, as a multiple choice can.
    form->q->SetSQLText(info.SQL + QStringLiteral("and ") + info.KodMezo +
                        QStringLiteral(" in (select kapcsolt_kod from crm_extprops_adat where prop_kod = :pk)") + info.Rendezes);
    form->q->ParamByName(QStringLiteral("pk"))->SetAsInteger(l.Kod);
    form->q->Open();
    form->ShowModal();
}
