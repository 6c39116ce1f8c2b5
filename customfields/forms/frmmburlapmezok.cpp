/*
 * Lists the fields of one form type in a grid and runs the commands on the selected row. The ql
 * query feeds the grid for the type held in FUrlapTipus_Kod, while q_props opens a single
 * MBUR_mezo row by key whenever a command has to add, change or copy one. SetUrlapTipus has to
 * come before the dialog is shown, since the constructor loads no rows. Commands read the key of
 * the current row first, do their work, then call Frissites to reload the list and choose the row
 * to stand on. The buttons run through UrlapParancs, so a platform exception thrown in a command
 * ends as an error message.
 */
#include "customfields/forms/frmmburlapmezok.h"

#include "customfields/forms/dmmburlap.h"
#include "customfields/forms/frmmburlapeditor.h"
#include "customfields/forms/frmmburlapmezo.h"
#include "customfields/forms/frmmburlapurlap.h"
#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/frmgetvalue.h"

#include <QVBoxLayout>

#include <memory>

using frmTervixMsgDialog::TervixConfirmDelete;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

const QString NincsMezo = QStringLiteral("Nincs tulajdonság a listában, amivel a művelet végezhető lenne!");

}  // namespace

Tfrm_BMUrlap_Mezok::Tfrm_BMUrlap_Mezok(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_BMUrlap_Mezok"));
    SetCaption(QStringLiteral("Űrlap mezők szerkesztése"));
    resize(820, 520);
    FTipusok = MBUrlapMezoTipusTablaLetrehozasa(this);
    ql = CreateTervixQuery(this, QStringLiteral("select m.*,  0  from MBUR_mezo m  where True and m.urlaptipus_kod = :t "
                                                "order by m.sorrend, m.nev "));
    // Holds at most one row, found by its key, and is kept apart from ql so that editing or
    // copying a field does not disturb the list behind the grid.
    q_props = CreateTervixQuery(this, QStringLiteral(" select * from MBUR_mezo where  kod = :kod "), true,
                                QStringLiteral("kod"));
    q_props->SetDefaultValues(true);
    dsl = new TDataSource(this);
    dsl->SetDataSet(ql);
    dxLayoutControl1 = AblakElrendezes(this);
    TLayoutGroup* fo = dxLayoutControl1->AddGroup(ldHorizontal);
    fo->SetCaption(QStringLiteral("Űrlap mező lista"));
    TcxGridDBTableView* gv = nullptr;
    g = UrlapRacs(QStringLiteral("g"), dsl,
                  {{"nev", QStringLiteral("Név")},
                   {"c_tipus_nev", QStringLiteral("Típus")},
                   {"kotelezo", QStringLiteral("Kötelező")},
                   {"leiras", QStringLiteral("Leírás")},
                   {"aktiv", QStringLiteral("Aktív")},
                   {"cim", QStringLiteral("Cím")}},
                  &gv);
    // A double click edits the selected field; when there is no current row it starts a new one
    // instead.
    gv->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                Qt::KeyboardModifiers, bool&) {
        if (AktualisKod() >= 0)
            b_modositasClick();
        else
            b_ujClick();
    };
    fo->AddItem(g);
    TLayoutGroup* gombok = fo->AddGroup(ldVertical);
    // Creates a button, stores it in the member passed by reference and returns its layout item,
    // so the caller can hide the button together with its place. The click handler is moved into
    // the connected lambda because the parameter h is gone by the time the user clicks.
    auto gomb = [&](TButton*& b, const char* nev, const QString& felirat, std::function<void()> h) {
        b = new TButton(felirat);
        b->setObjectName(QString::fromLatin1(nev));
        TLayoutItem* i = gombok->AddItem(b);
        connect(b, &QPushButton::clicked, this, [h = std::move(h)] { UrlapParancs(h); });
        return i;
    };
    gomb(b_frissites, "b_frissites", QStringLiteral("Frissítés"), [this] { Frissites(-1); });
    gomb(b_uj, "b_uj", QStringLiteral("Új"), [this] { b_ujClick(); });
    gomb(b_modositas, "b_modositas", QStringLiteral("Módosítás"), [this] { b_modositasClick(); });
    gomb(b_torles, "b_torles", QStringLiteral("Törlés"), [this] { b_torlesClick(); });
    gomb(b_masolas, "b_masolas", QStringLiteral("Másolás"), [this] { b_masolasClick(); });
    gomb(b_cim, "b_cim", QStringLiteral("Címnek beállít"), [this] { b_cimClick(); });
    gomb(b_lista, "b_lista", QStringLiteral("Lista értékei"), [this] { b_listaClick(); });
    gomb(b_nezet, "b_nezet", QStringLiteral("Űrlap nézet"), [this] { b_nezetClick(); });
    li_elore = gomb(bbtn_elore, "bbtn_elore", QStringLiteral("Tétel előre"), [this] { Mozgatas(-2); });
    li_fel = gomb(bbtn_fel, "bbtn_fel", QStringLiteral("Tétel fel"), [this] { Mozgatas(-1); });
    li_le = gomb(bbtn_le, "bbtn_le", QStringLiteral("Tétel le"), [this] { Mozgatas(1); });
    li_hatra = gomb(bbtn_hatra, "bbtn_hatra", QStringLiteral("Tétel hátra"), [this] { Mozgatas(2); });
    for (TLayoutItem* i : {li_elore, li_fel, li_le, li_hatra})
        i->SetVisible(false);
    gomb(b_bezaras, "b_bezaras", QStringLiteral("Bezárás"), [this] { SetModalResult(mrCancel); });
    // Hooked up after the buttons exist, because ListaMozgas writes to b_lista.
    ql->AfterScroll = [this](TDataSet*) { ListaMozgas(); };
}

// Callers treat a negative result as "no current row" and must test it before they read fields of
// ql.
int Tfrm_BMUrlap_Mezok::AktualisKod() const
{
    return ListaAktualisKod(ql);
}

void Tfrm_BMUrlap_Mezok::SetUrlapTipus(int aKod)
{
    FUrlapTipus_Kod = aKod;
    Frissites(-1);
}

// Reloads the list. aKod names the row to stand on afterwards, such as a freshly made copy;
// callers with no such row pass -1, and the key that was current before the reload is handed on as
// well.
void Tfrm_BMUrlap_Mezok::Frissites(int aKod)
{
    // Has to be read before Close, since the current row is lost with it.
    const int elozo = AktualisKod();
    {
        const TDisableControls tiltas(ql);
        ql->Close();
        ql->ParamByName(QStringLiteral("t"))->SetAsInteger(FUrlapTipus_Kod);
        // The type name is not a column of the table, so it is computed per row from mezo_tipus.
        // The test keeps a later refresh from adding the field and its handler a second time.
        if (!ql->FindField(QStringLiteral("c_tipus_nev"))) {
            ql->AddAllFields();
            ql->AddCalcField(QStringLiteral("c_tipus_nev"), DefaultFieldClass(ftString), 100);
            ql->OnCalcFields = [this](TDataSet* ds) {
                ds->FieldByName(QStringLiteral("c_tipus_nev"))
                    ->SetAsString(MBUrlapMezoTipusNev(ds->FieldByName(QStringLiteral("mezo_tipus"))->AsString()));
            };
        }
        ql->Open();
        // Runs after Open, when the fields are there to walk through, and makes true and false
        // read as "igen" and "nem" in the grid.
        for (int i = 0; i < ql->Fields().Count(); ++i) {
            if (auto* b = qobject_cast<TBooleanField*>(ql->Fields()[i]))
                b->SetDisplayValues(QStringLiteral("igen;nem"));
        }
        ListaKulcsMegtartasa(ql, elozo, aKod);
    }
    // Called outside the block, once the controls are released, so the button state matches the
    // row finally selected.
    ListaMozgas();
}

// Enables the value list button only when the current field's type takes a list; with no row or an
// unknown type it stays disabled.
void Tfrm_BMUrlap_Mezok::ListaMozgas()
{
    bool lista = false;
    if (AktualisKod() >= 0) {
        QString mezo;
        const QString t = ql->FieldByName(QStringLiteral("mezo_tipus"))->AsString();
        // A type code without a name is unknown, so its data is not asked for and lista keeps its
        // false value.
        if (!MBUrlapMezoTipusNev(t).isEmpty())
            MBUrlapMezoTipusAdatai(t, mezo, lista);
    }
    b_lista->setEnabled(lista);
}

void Tfrm_BMUrlap_Mezok::b_ujClick()
{
    q_props->Close();
    // A null key matches no row, because "kod = NULL" is never true in SQL. The query therefore
    // opens empty but with its columns known, which gives the dialog a dataset to insert into.
    q_props->ParamByName(QStringLiteral("kod"))->Clear();
    q_props->Open();
    int kod = -1;
    UrlapMezoSzerkesztese(true, q_props, FUrlapTipus_Kod, kod);
    // If the dialog leaves kod at -1, this is a plain refresh; otherwise the list is asked to
    // stand on the new field.
    Frissites(kod);
}

void Tfrm_BMUrlap_Mezok::b_modositasClick()
{
    if (AktualisKod() < 0) {
        TervixShowMessage(NincsMezo);
        return;
    }
    TervixCommonTools::QueryNyitasKotelezo(q_props, {QStringLiteral("kod")}, QStringLiteral("Tulajdonságok"),
                                           {AktualisKod()});
    int kod = -1;
    UrlapMezoSzerkesztese(false, q_props, FUrlapTipus_Kod, kod);
    Frissites(-1);
}

// Deletes a field only after two checks: no form may hold a value for it and it may have no rows
// in MBUR_kodnev. The user is asked last, so nobody confirms a deletion that would then be
// refused.
void Tfrm_BMUrlap_Mezok::b_torlesClick()
{
    const int kod = AktualisKod();
    if (kod < 0) {
        TervixShowMessage(NincsMezo);
        return;
    }
    // One row is enough to prove use, hence the limit. If forms 12 and 15 both hold a value, the
    // message names just one of them.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select urlap_kod from MBUR_adat where mezo_kod = :pk limit 1")));
    q->ParamByName(QStringLiteral("pk"))->SetAsInteger(kod);
    q->Open();
    if (!q->IsEmpty())
        throw Exception(QStringLiteral("Az adott mező használatban van a %1. számú űrlapban, ezért nem törölhető!")
                            .arg(q->FieldByName(QStringLiteral("urlap_kod"))->AsInteger()));
    // The list values are not deleted along with the field; the user has to remove them first.
    if (TervixQuery::SQLHasRows(QStringLiteral("select 1 from MBUR_kodnev where mezo_kod = :k"), {QStringLiteral("k")},
                                {kod})) {
        TervixShowMessage(QStringLiteral("Az adott tulajdonságnak lista értékei vannak, előbb ezeket törölje!"));
        return;
    }
    if (!TervixConfirmDelete(QStringLiteral("az aktuális tételt")))
        return;
    TervixQuery::ExecSQLParams(QStringLiteral("delete from MBUR_mezo where kod = :kod"), {QStringLiteral("kod")}, {kod});
    Frissites(-1);
}

// Copies the field and its MBUR_kodnev rows in one transaction, so a copy is not committed without
// its code list. The copy's name gets a star: "Szín" becomes "Szín*".
void Tfrm_BMUrlap_Mezok::b_masolasClick()
{
    const int kod = AktualisKod();
    if (kod < 0)
        return;
    int uj = -1;
    {
        TPgTransaction tr(DefaultPgConnection());
        TervixCommonTools::QueryNyitasKotelezo(q_props, {QStringLiteral("kod")}, QStringLiteral("Tulajdonságok"), {kod});
        q_props->DupeRekord();
        q_props->FieldByName(QStringLiteral("nev"))
            ->SetAsString(q_props->FieldByName(QStringLiteral("nev"))->AsString() + QStringLiteral("*"));
        // Read after DupeRekord and before Close: by now the row must carry the key of the copy,
        // which RowCopy needs as its target and Frissites as the row to select.
        uj = q_props->FieldByName(QStringLiteral("kod"))->AsInteger();
        q_props->Post();
        q_props->Close();
        TervixCommonTools::RowCopy(QStringLiteral("MBUR_kodnev"), QStringLiteral("mezo_kod"), QStringLiteral("kod"), kod,
                                   uj);
        tr.Commit();
    }
    Frissites(uj);
}

void Tfrm_BMUrlap_Mezok::b_cimClick()
{
    const int kod = AktualisKod();
    if (kod < 0)
        return;
    // A single statement sets the new title field and clears the old one, so a type ends up with
    // one title. With fields 3, 4 and 5 and 4 selected, cim becomes false, true, false.
    TervixQuery::ExecSQLParams(QStringLiteral("update MBUR_mezo set cim = (kod = :kod) where urlaptipus_kod = :t"),
                               {QStringLiteral("kod"), QStringLiteral("t")}, {kod, FUrlapTipus_Kod});
    Frissites(kod);
}

void Tfrm_BMUrlap_Mezok::b_listaClick()
{
    const int kod = AktualisKod();
    if (kod < 0)
        return;
    QString mezo;
    bool lista = false;
    const QString t = ql->FieldByName(QStringLiteral("mezo_tipus"))->AsString();
    if (!MBUrlapMezoTipusNev(t).isEmpty())
        MBUrlapMezoTipusAdatai(t, mezo, lista);
    // Tested here too, so the method does not depend on ListaMozgas having disabled the button.
    if (!lista) {
        TervixShowMessage(QStringLiteral("Csak a lista és választható érték típusnál lehet értékeket megadni!"));
        return;
    }
    TervixCommonTools::QueryNyitasKotelezo(q_props, {QStringLiteral("kod")}, QStringLiteral("Tulajdonságok"), {kod});
    QString ertekek = q_props->FieldByName(QStringLiteral("valaszthato_ertekek"))->AsString();
    // The memo works on a local copy of the text; the row is put into edit mode and written only
    // when the user accepts.
    if (frmGetValue::GetMemoValue(QStringLiteral("Módosítás"), QStringLiteral("Választható értékek"), ertekek, true)) {
        q_props->Edit();
        q_props->FieldByName(QStringLiteral("valaszthato_ertekek"))->SetAsString(ertekek);
        q_props->Post();
    }
    q_props->Close();
    Frissites(kod);
}

// Opens the form editor on the current type as a preview. Only types attached to entity kind 1 can
// be shown; for others, or when the type is not found, nothing happens.
void Tfrm_BMUrlap_Mezok::b_nezetClick()
{
    QVariant kind;
    TervixQuery::GetSQLValue(QStringLiteral("select entitas_tipus_kod from MBUR_urlaptipus where kod = :k"),
                             {QStringLiteral("k")}, {FUrlapTipus_Kod}, QString(), kind);
    if (!kind.isValid() || kind.isNull() || kind.toInt() != 1)
        return;
    QVariant szam;
    // max() over an empty table gives one row holding null, which is why the result is tested and
    // 0 passed in its place.
    TervixQuery::GetSQLValue(QStringLiteral("select max(szam) from taska"), QString(), szam);
    UrlapSzerkesztoMegnyitas(-1, true, true, FUrlapTipus_Kod, szam.isValid() && !szam.isNull() ? szam.toInt() : 0,
                             false);
}

void Tfrm_BMUrlap_Mezok::Mozgatas(int aIrany)
{
    // The key is taken before the order is rewritten, so the refresh can return to the same field
    // at its new position.
    const int kod = AktualisKod();
    ListaSorrendIras(ql, q_props, aIrany);
    Frissites(kod);
}

// Runs the dialog modally for one form type. The form has no owner, so the unique_ptr is what
// frees it after ShowModal returns.
void UrlapMezokSzerkesztese(int aUrlapTipus_Kod)
{
    std::unique_ptr<Tfrm_BMUrlap_Mezok> f(new Tfrm_BMUrlap_Mezok());
    f->SetUrlapTipus(aUrlapTipus_Kod);
    f->ShowModal();
}
