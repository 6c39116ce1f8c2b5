/*
 * Edits the definitions behind the custom fields of one bound table: its categories, its property
 * list and a single property. The three windows take their common behaviour from base classes,
 * which they configure with a constant descriptor and a set of overridden steps. The bound table's
 * name is the shared key: it has to be set before a list is refreshed, because the queries filter
 * by it. From the list, control goes to the property form or the category window, and the category
 * query is reopened after the latter closes.
 */
#include "frmegyenimezoktulajdonsagok.h"

#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/frmegyenimezokshowbindings.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/frmgetvalue.h"

#include <QCheckBox>

#include <memory>

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixShowMessage;

// --- Categories ---------------------------------------------------------------------------------

namespace {

// The members are given by position, so the order must follow the struct; nullptr and the empty
// string hold their places. The name in the fifth position matches the parameter :t of the query.
const TKategoriaCsalad EgyeniMezoKategoria{"frm_EgyeniMezok_Kategoria",
                                           QSize(480, 400),
                                           QStringLiteral("EGYM_kategoria"),
                                           QStringLiteral("select * from EGYM_kategoria where tabla = :t  order by sorrend, nev "),
                                           QStringLiteral("t"),
                                           {{QStringLiteral("nev"), QStringLiteral("Név")}},
                                           "g",
                                           "gv",
                                           nullptr,
                                           QString(),
                                           "b_torol",
                                           32};

}  // namespace

// g, gv and b_torol are copies of pointers that the base class has set by the time this
// initializer list runs. They would not follow a later change of the base members.
Tfrm_EgyeniMezok_Kategoria::Tfrm_EgyeniMezok_Kategoria(QObject* AOwner)
    : TKategoriaAblakAlap(AOwner, EgyeniMezoKategoria), g(FRacs), gv(FNezet), b_torol(FTorlesGomb)
{
}

Tfrm_EgyeniMezok_Kategoria::~Tfrm_EgyeniMezok_Kategoria() = default;

// Only changes the field of the current row and reports whether the user confirmed; posting is not
// done here. A cancelled question leaves the old name in place.
bool Tfrm_EgyeniMezok_Kategoria::Szerkesztes()
{
    QString nev = tl->FieldByName(QStringLiteral("nev"))->AsString();
    if (!frmGetValue::GetStringValue(QStringLiteral("Kategória név"), QStringLiteral("Új név:"), nev, 0, false, true))
        return false;
    tl->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
    return true;
}

bool Tfrm_EgyeniMezok_Kategoria::Hasznalatban(int aKod) { return KategoriaHasznalatban(QString::number(aKod)); }

// True means the category must stay, and the user has by then been told why. A caller therefore
// needs no message of its own.
bool KategoriaHasznalatban(const QString& aKod)
{
    // One property is enough to block the deletion, hence limit 1. If several use the category,
    // the message names just the one the query returned.
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select kod, nev from EGYM_tulajdonsag where kateg_kod = :k  limit 1")));
    q->ParamByName(QStringLiteral("k"))->SetAsInteger(aKod.toInt());
    q->Open();
    if (q->IsEmpty())
        return false;
    TervixShowMessage(QStringLiteral("Mivel a kategória használatban van a(z) \"%1\" tulajdonságnál, ezért nem törölhető!")
                          .arg(q->FieldByName(QStringLiteral("nev"))->AsString()));
    return true;
}

void KategoriakSzerkesztese(const QString& aTabla)
{
    std::unique_ptr<Tfrm_EgyeniMezok_Kategoria, TFormDeleter> form(new Tfrm_EgyeniMezok_Kategoria());
    // The table has to be set before Frissites, as it selects which categories are listed.
    form->FTabla = aTabla;
    form->Frissites(-1);
    form->ShowModal();
}

// --- Property list ----------------------------------------------------------------------------------

namespace {

// Designated initializers must keep the order in which the struct declares its members. The two
// display columns share a provisional caption here; Elokeszites either hides them or gives them
// the caption of their slot. The names of the move buttons stand in the order in which the
// constructor binds FMozgatoGombok[0] to [3].
const TTulajdonsagListaCsalad EgyeniMezoTulajdonsagok{
    .AblakNev = "frm_EgyeniMezok_Tulajdonsagok", .Felirat = QStringLiteral("Egyéni mezők szerkesztése"), .Meret = QSize(900, 520),
    .TulajdonsagTabla = QStringLiteral("EGYM_tulajdonsag"), .KategoriaTabla = QStringLiteral("EGYM_kategoria"),
    .AdatTabla = QStringLiteral("EGYM_adat"), .KodNevTabla = QStringLiteral("EGYM_kodnev"), .KerdesIkon = 32,
    .RacsNev = "g", .NezetNev = "gv", .RacsKeret = QString(),
    .Oszlopok = {{QStringLiteral("kod"), QStringLiteral("Kód")}, {QStringLiteral("kateg_sorrend"), QStringLiteral("K. sorrend")},
                 {QStringLiteral("kateg_nev"), QStringLiteral("Kategória név")}, {QStringLiteral("sorrend"), QStringLiteral("Sorrend")},
                 {QStringLiteral("nev"), QStringLiteral("Név")}, {QStringLiteral("c_tipus_nev"), QStringLiteral("Típus")},
                 {QStringLiteral("kotelezo"), QStringLiteral("Kötelező")}, {QStringLiteral("leiras"), QStringLiteral("Leírás")},
                 {QStringLiteral("megjelenites1"), QStringLiteral("Megjelenítendő")},
                 {QStringLiteral("megjelenites2"), QStringLiteral("Megjelenítendő")}},
    .KategoriaGombNev = "b_kateg", .FrissitesGombNev = "b_lekerdez", .ListaGombNev = "b_lista", .HasznalatGombNev = nullptr,
    .MozgatoGombNevek = {"b_elore", "b_fel", "b_le", "b_hatra"}};

}  // namespace

Tfrm_EgyeniMezok_Tulajdonsagok::Tfrm_EgyeniMezok_Tulajdonsagok(QObject* AOwner)
    : TTulajdonsagListaAlap(AOwner, EgyeniMezoTulajdonsagok), FTipusok(TipusTablaLetrehozasa(this)), cb_kateg(FKategoriaJelolo),
      g(FRacs), gv(FNezet), b_kateg(FKategoriaGomb), b_lekerdez(FFrissitesGomb), b_lista(FListaGomb), b_elore(FMozgatoGombok[0]),
      b_fel(FMozgatoGombok[1]), b_le(FMozgatoGombok[2]), b_hatra(FMozgatoGombok[3])
{
}

Tfrm_EgyeniMezok_Tulajdonsagok::~Tfrm_EgyeniMezok_Tulajdonsagok() = default;

// Must run before the first Frissites, because ListaLekerdezes filters by the FKapcsoltTabla
// stored here.
void Tfrm_EgyeniMezok_Tulajdonsagok::Elokeszites(const QString& aTabla)
{
    FKapcsoltTabla = aTabla;
    for (int slot = 1; slot <= 2; ++slot) {
        QString felirat;
        // A bound table may use both display slots, one or none. MegjelenitesMezoNeve tells
        // whether the slot exists and gives its caption, so for a missing slot only the column is
        // hidden.
        const bool van = MegjelenitesMezoNeve(FKapcsoltTabla, slot, felirat);
        TcxGridDBColumn* c = gv->GetColumnByFieldName(QStringLiteral("megjelenites%1").arg(slot));
        c->SetVisible(van);
        if (van)
            c->SetCaption(felirat);
    }
    // The query is closed before its parameter changes and opened again, so that it returns the
    // categories of the new table.
    q_kateg->Close();
    q_kateg->ParamByName(QStringLiteral("tabla"))->SetAsString(aTabla);
    q_kateg->Open();
    if (!q_kateg->IsEmpty())
        dbluc_kateg->SetEditValue(q_kateg->FieldByName(QStringLiteral("kod"))->AsInteger());
}

// Puts together the text and parameters of the list query without opening it.
void Tfrm_EgyeniMezok_Tulajdonsagok::ListaLekerdezes()
{
    // The condition on k.tabla also drops properties without a matching category, since the left
    // join gives null there.
    QString sql = QStringLiteral("select t.*, k.tabla, k.sorrend as kateg_sorrend, k.nev as kateg_nev from EGYM_tulajdonsag t "
                                 "left join EGYM_kategoria k on (k.kod = t.kateg_kod) where k.tabla = :kt ");
    if (cb_kateg->isChecked())
        sql += QStringLiteral("and t.kateg_kod = :kk ");
    sql += QStringLiteral("order by k.sorrend, k.nev, t.sorrend, t.nev");
    ql->SetSQLText(sql);
    ql->ParamByName(QStringLiteral("kt"))->SetAsString(FKapcsoltTabla);
    // The parameter exists only if the clause was added above, so the two tests of cb_kateg must
    // stay the same. With the box ticked the condition reads "k.tabla = :kt and t.kateg_kod =
    // :kk".
    if (cb_kateg->isChecked())
        ql->ParamByName(QStringLiteral("kk"))->SetAsInteger(KategoriaKod());
}

void Tfrm_EgyeniMezok_Tulajdonsagok::MezokElokeszitese()
{
    // The query's own fields are added explicitly beside the calculated one. c_tipus_nev is not in
    // the select: it is worked out per row from tipus and feeds the type column of the grid.
    ql->AddAllFields();
    ql->AddCalcField(QStringLiteral("c_tipus_nev"), DefaultFieldClass(ftString), 100);
    ql->OnCalcFields = [](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("c_tipus_nev"))->SetAsString(TipusNev(ds->FieldByName(QStringLiteral("tipus"))->AsString()));
    };
}

bool Tfrm_EgyeniMezok_Tulajdonsagok::ListaTipus(const QString& aTipus) const
{
    QString mezo;
    bool lista = false;
    // A type that TipusAdatai does not know counts as no list, whatever the flag holds.
    return TipusAdatai(aTipus, mezo, lista) && lista;
}

// The leading :: is needed, as the member of the same name hides the free function that takes the
// descriptor.
void Tfrm_EgyeniMezok_Tulajdonsagok::KodNevSzerkesztes() { ::KodNevSzerkesztes(PropLeiroMezokbol(ql), true); }

bool Tfrm_EgyeniMezok_Tulajdonsagok::Szerkesztes(bool aUj, int& ioKod)
{
    // A new property starts in the category chosen in the list; for an existing one 0 is passed,
    // and the form shows the category stored in its record.
    return TulajdonsagSzerkesztes(aUj, q_props, ioKod, FKapcsoltTabla, aUj ? KategoriaKod() : 0);
}

void Tfrm_EgyeniMezok_Tulajdonsagok::Hasznalat(int aKod) { frmEgyeniMezok_ShowBindings::ShowBindings(aKod); }

void Tfrm_EgyeniMezok_Tulajdonsagok::Kategoriak()
{
    KategoriakSzerkesztese(FKapcsoltTabla);
    // Reopening picks up added, renamed or deleted categories while the table parameter stays as
    // set. The property list is refreshed afterwards because it shows the categories' names and
    // follows their order.
    q_kateg->Close();
    q_kateg->Open();
    Frissites(-1);
}

void TulajdonsagokSzerkesztese(const QString& aTabla)
{
    std::unique_ptr<Tfrm_EgyeniMezok_Tulajdonsagok, TFormDeleter> form(new Tfrm_EgyeniMezok_Tulajdonsagok());
    // Elokeszites supplies the table by which Frissites then queries.
    form->Elokeszites(aTabla);
    form->Frissites(-1);
    form->ShowModal();
}

// --- Property form -----------------------------------------------------------------------------------------

namespace {

const TTulajdonsagAblakCsalad EgyeniMezoTulajdonsag{
    .AblakNev = "frm_EgyeniMezok_Tulajdonsag", .Meret = QSize(460, 380), .KategoriaTabla = QStringLiteral("EGYM_kategoria"),
    .TipusNev = "luc_tipus", .TipusKulcs = QStringLiteral("kod"), .KategoriaNev = "luc_kateg", .KategoriaKeret = QString(),
    .KategoriaGombNev = "b_kateg", .OkNev = "bbtn_ok", .MegsemNev = "bbtn_cancel"};

}  // namespace

// FDataSet is a reference to the base's FRekord, so it follows when the base assigns the record
// later. The controls and buttons are plain pointer copies and rely on the base constructor having
// created them.
Tfrm_EgyeniMezok_Tulajdonsag::Tfrm_EgyeniMezok_Tulajdonsag(QObject* AOwner)
    : TTulajdonsagAblakAlap(AOwner, EgyeniMezoTulajdonsag), FDataSet(FRekord), FTipusok(TipusTablaLetrehozasa(this)),
      luc_tipus(FTipus), luc_kateg(FKategoria), b_kateg(FKategoriaGomb), bbtn_ok(FOk), bbtn_cancel(FMegsem)
{
    dso_tipus->SetDataSet(FTipusok);
    cb_megj1 = new QCheckBox();
    li_megj1 = dxLayoutControl1->AddItem(cb_megj1, QStringLiteral("Megjelenjen a listákban:"));
    cb_megj2 = new QCheckBox();
    li_megj2 = dxLayoutControl1->AddItem(cb_megj2, QStringLiteral("Megjelenjen a listákban (2):"));
    // The button row is put in again after the two check boxes, so it stays below them.
    dxLayoutControl1->Root()->InsertChild(FGombSor);
    connect(b_kateg, &QPushButton::clicked, this, [this] { b_kategClick(); });
}

Tfrm_EgyeniMezok_Tulajdonsag::~Tfrm_EgyeniMezok_Tulajdonsag() = default;

void Tfrm_EgyeniMezok_Tulajdonsag::Kitoltes()
{
    // The base fills its own controls first, then the ones this form adds. Both check boxes are
    // filled even when their slot is hidden, and TovabbiMezok relies on that.
    TTulajdonsagAblakAlap::Kitoltes();
    luc_tipus->SetEditValue(FDataSet->FieldByName(QStringLiteral("tipus"))->AsString());
    // Passed as a variant, so a record without a category does not have to be turned into a
    // number.
    luc_kateg->SetEditValue(FDataSet->FieldByName(QStringLiteral("kateg_kod"))->AsVariant());
    cb_megj1->setChecked(FDataSet->FieldByName(QStringLiteral("megjelenites1"))->AsBoolean());
    cb_megj2->setChecked(FDataSet->FieldByName(QStringLiteral("megjelenites2"))->AsBoolean());
}

void Tfrm_EgyeniMezok_Tulajdonsag::UjRekord(TDataSet* aRekord)
{
    // A new record starts with a definite false in both flags instead of null.
    aRekord->FieldByName(QStringLiteral("megjelenites1"))->SetAsBoolean(false);
    aRekord->FieldByName(QStringLiteral("megjelenites2"))->SetAsBoolean(false);
}

QString Tfrm_EgyeniMezok_Tulajdonsag::KategoriaTablaja(const QString& aKategoria)
{
    QString nev, tabla;
    int sorrend = 0;
    // KategoriaAdatai returns several details at once; the name and the order are needed only to
    // make the call.
    KategoriaAdatai(aKategoria, true, nev, tabla, sorrend);
    return tabla;
}

void Tfrm_EgyeniMezok_Tulajdonsag::Elokeszites(bool aUj)
{
    // The type can be chosen only while the property is new; TipusValtas refuses a later change.
    luc_tipus->setEnabled(aUj);
    for (int slot = 1; slot <= 2; ++slot) {
        QString felirat;
        const bool van = MegjelenitesMezoNeve(FTabla, slot, felirat);
        TLayoutItem* li = slot == 1 ? li_megj1 : li_megj2;
        // A slot the bound table doesn't have hides its whole layout item, label included.
        li->SetVisible(van);
        if (van)
            li->SetCaption(felirat);
    }
    KategoriakMegnyitasa();
}

bool Tfrm_EgyeniMezok_Tulajdonsag::TipusErvenyes(const QString& aTipus) { return TipusKeresese(aTipus, false); }

// Refuses whatever type is asked for, so the rule holds even if a change gets past the disabled
// control.
bool Tfrm_EgyeniMezok_Tulajdonsag::TipusValtas(const QString&)
{
    TervixErrorMessage(QStringLiteral("A tulajdonság típusa nem módosítható!"));
    return false;
}

void Tfrm_EgyeniMezok_Tulajdonsag::TovabbiMezok()
{
    // The counterpart of Kitoltes. A hidden box still holds the value loaded from the record, so
    // saving does not alter a flag the user could not see.
    FDataSet->FieldByName(QStringLiteral("megjelenites1"))->SetAsBoolean(cb_megj1->isChecked());
    FDataSet->FieldByName(QStringLiteral("megjelenites2"))->SetAsBoolean(cb_megj2->isChecked());
}

void Tfrm_EgyeniMezok_Tulajdonsag::b_kategClick()
{
    KategoriakSzerkesztese(FTabla);
    // The combo offers the rows of this query, so it is reopened to show what the category window
    // changed.
    q_kateg->Close();
    q_kateg->Open();
}

bool TulajdonsagSzerkesztes(bool aUj, TTervixQuery* aQuery, int& oKod, const QString& aTabla, int aKategoria)
{
    std::unique_ptr<Tfrm_EgyeniMezok_Tulajdonsag, TFormDeleter> form(new Tfrm_EgyeniMezok_Tulajdonsag());
    // The form lives just for this call; the result and the property's code come from Futtatas.
    return form->Futtatas(aUj, aQuery, oKod, aTabla, aKategoria);
}
