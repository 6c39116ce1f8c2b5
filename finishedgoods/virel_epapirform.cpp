/*
 * Connects a page of the job-bag editor to two data sets it is given, the job bag and its
 * securities, which it edits but neither opens nor closes. Kapcsolas attaches them; from then on
 * the handlers reach them through Taska() and Ertekpapir() and check them for a usable row first.
 * New, changed and copied securities all end in ErtekpapirSzerkesztes, with the row already in the
 * data set. Only the contact list is the page's own query, run again whenever the editor loads a
 * job bag.
 */
#include "finishedgoods/virel_epapirform.h"

#include "finishedgoods/ecikkekform.h"
#include "finishedgoods/recikk.h"
#include "finishedgoods/sorszamokform.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "jobbag/taska.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <memory>

#include "platform/core/utf8.h"

using TervixRovid::VanSor;

namespace {

bool Szerkesztheto(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

// Makes a named source without a data set: the contacts' one is attached in the constructor, the
// other two in Kapcsolas.
TDataSource* Forras(QObject* Owner, const char* Nev)
{
    auto* s = new TDataSource(Owner);
    s->setObjectName(L(Nev));
    return s;
}

}  // namespace

namespace VirelEpapir {

// The formats sit on the field objects, so the listener sets them at each opening. A data set that
// is already open has passed that event, hence the direct call at the end. A field that is missing
// or not numeric is skipped.
void SorszamFormatum(TDataSet* Ertekpapir)
{
    const auto formatum = [](TDataSet* d) {
        for (const char* m : {"sorszamtol", "sorszamig"})
            if (auto* f = qobject_cast<TNumericField*>(d->FindField(L(m)))) {
                f->SetDisplayFormat(L("# ### ### ###"));
                f->SetEditFormat(L("#"));
            }
    };
    Ertekpapir->AfterOpen.AddListener(formatum);
    if (Ertekpapir->Active())
        formatum(Ertekpapir);
}

Tvirel_epapirform* Virel_Epapir_Lap(TTaskaForm* Form, TTervixQuery* AErtekpapir)
{
    auto* f = CreateForm<Tvirel_epapirform>(nullptr);
    // Connecting also runs the contact query, so the page already has its data when it is
    // installed into the editor.
    f->Kapcsolas(Form->Taska, AErtekpapir);
    f->Szerkeszto = Form;
    Form->TelepitesiLap(f, L("infolap"), L("epapir"), L("Értékpapír"));
    return f;
}

}  // namespace VirelEpapir

Tvirel_epapirform::Tvirel_epapirform(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsTaska = Forras(this, "dsTaska");
    dsErtekpapir = Forras(this, "dsErtekpapir");
    qKontakt = CreateTervixQuery(this, L("select nev, beosztas from nev where partner=:partner order by nev"));
    qKontakt->setObjectName(L("qKontakt"));
    dsKontakt = Forras(this, "dsKontakt");
    dsKontakt->SetDataSet(qKontakt);
    setupUi(this);
    // The grid only shows and selects; a security is changed through UjTetel, which hands the row
    // to a dialog.
    tvErtekpapir = CreateGridView(cxGrid1, L("tvErtekpapir"), dsErtekpapir,
                                  {{"cim", "Megnevezés"},
                                   {"megjegyzes", "Megjegyzés"},
                                   {"alapcimlet", "Alapcimlet", {}, 0, true, false, L(",0.00")},
                                   {"dev", "Dev"},
                                   {"db", "Db"},
                                   {"osszevonas", "Összevonás"},
                                   {"sorjel", "Jel"},
                                   {"sorszamtol", "Számtól"},
                                   {"sorszamig", "Számig"},
                                   {"sorhossz", "Hossz."},
                                   {"isin", "ISIN"}},
                                  {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod"),
                                   .ColumnPrefix = L("colEp")});
    cbErteknev->SetListSource(dsKontakt);
    cbErteknev->SetKeyFieldNames(L("nev"));
    cbErteknev->SetListColumns({{L("nev"), L("Név")}, {L("beosztas"), L("Beosztás")}});
    for (TcxDBComboBox* c : {cbTulajdonos, cbHatoldaltipus})
        c->SetItems({L("Filmen")});
    connect(btnUj, &QPushButton::clicked, this, [this] { UjTetel(0); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { UjTetel(1); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { btnMasolasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] { btnNyomtatasClick(); });
    connect(btnDiszpo, &QPushButton::clicked, this, [this] { btnDiszpoClick(); });
    connect(btnSorszamEllenorzes, &QPushButton::clicked, this, [this] { btnSorszamEllenorzesClick(); });
    // The editor may load another job bag while the page stays alive. This subscription is what
    // makes the contacts follow the new customer.
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        this, ErtesitesMethod(this, &Tvirel_epapirform::TaskaMegnyitas, L("Tvirel_epapirform.TaskaMegnyitas")));
}

Tvirel_epapirform::~Tvirel_epapirform() = default;

TDataSet* Tvirel_epapirform::Taska() const { return dsTaska->DataSet(); }
// Null when nothing is attached or the data set is of another type, so callers test the pointer
// before using it.
TTervixQuery* Tvirel_epapirform::Ertekpapir() const { return qobject_cast<TTervixQuery*>(dsErtekpapir->DataSet()); }

void Tvirel_epapirform::Kapcsolas(TDataSet* ATaska, TTervixQuery* AErtekpapir)
{
    dsTaska->SetDataSet(ATaska);
    dsErtekpapir->SetDataSet(AErtekpapir);
    KontaktFrissites();
}

void Tvirel_epapirform::TaskaMegnyitas(TTervixEsemenyTipus ATipus, const QVariant&)
{
    if (ATipus == seTaskaSzerkesztoBetoltes)
        KontaktFrissites();
}

void Tvirel_epapirform::KontaktFrissites()
{
    // Without a job-bag row the query runs for partner 0, so that the previous customer's contacts
    // do not stay in the list.
    const int partner = VanSor(Taska()) ? Taska()->FieldByName(L("partner"))->AsInteger() : 0;
    TervixQuery::ReopenByParam(qKontakt, L("partner"), partner, false);
}

void Tvirel_epapirform::UjTetel(int Tag)
{
    TDataSet* e = Ertekpapir();
    if (!VanSor(Taska()) || !e || !e->Active())
        return;
    const int partner = Taska()->FieldByName(L("partner"))->AsInteger();
    // Tag 1 on an empty list has nothing to edit and goes on as a new security.
    if (Tag == 1 && !e->IsEmpty()) {
        e->Edit();
    } else {
        int kod = 0;
        // The article is chosen before Append, so backing out of the choice leaves no half-made
        // row behind.
        if (!VirelEpapir::ErtekCikk_Valasztas(partner, kod))
            return;
        e->Append();
        VirelEpapir::ErtekCikkMasolas(kod, e);
    }
    VirelEpapir::ErtekpapirSzerkesztes(e, partner);
}

void Tvirel_epapirform::btnMasolasClick()
{
    TTervixQuery* e = Ertekpapir();
    if (!VanSor(Taska()) || !VanSor(e))
        return;
    // A pending edit is stored first, so that the duplicate is made from a finished record.
    if (Szerkesztheto(e))
        e->Post();
    e->DupeRekord();
    // The copy must not claim the original's serials. They are handled as 64-bit values: the ten
    // digits of the display format reach beyond 2 147 483 647, the largest 32-bit integer.
    e->FieldByName(L("sorszamtol"))->SetAsLargeInt(0);
    e->FieldByName(L("sorszamig"))->SetAsLargeInt(0);
    VirelEpapir::ErtekpapirSzerkesztes(e, Taska()->FieldByName(L("partner"))->AsInteger());
}

void Tvirel_epapirform::btnTorlesClick()
{
    TDataSet* e = Ertekpapir();
    if (!VanSor(e) || !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sort?")))
        return;
    // A deletion that fails, for example because the database refuses it, is reported in a message
    // and the page stays usable.
    try {
        e->Delete();
    } catch (const std::exception& x) {
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(x.what()));
    }
}

void Tvirel_epapirform::btnNyomtatasClick()
{
    TDataSet* t = Taska();
    if (!VanSor(t))
        return;
    // Printing is given just the job-bag number, not the data sets, so what is still being edited
    // in either of them is posted beforehand.
    if (Ertekpapir() && Ertekpapir()->Active() && Szerkesztheto(Ertekpapir()))
        Ertekpapir()->Post();
    if (Szerkesztheto(t))
        t->Post();
    VirelEpapir::Ertekpapir_Nyomtatas(t->FieldByName(L("taskaszam"))->AsString());
    // The job bag is put into edit state after printing even if it was only being browsed before.
    t->Edit();
}

void Tvirel_epapirform::btnDiszpoClick()
{
    TDataSet* e = Ertekpapir();
    // Szerkeszto is a QPointer and turns null when the editor is destroyed; it is needed at the
    // end to refresh the list.
    if (!Szerkeszto || !VanSor(Taska()) || !e || !e->Active() ||
        !frmTervixMsgDialog::TervixQuestion(L("Valóban felveszi a tételeket a diszpó listára")))
        return;
    // The loop below moves through the records, so an open edit is finished before it starts.
    if (Szerkesztheto(e))
        e->Post();
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Taska()->FieldByName(L("partner"))->AsInteger());
    const int szam = Taska()->FieldByName(L("szam"))->AsInteger();
    // Every security's row or none, all of them in one statement, in the list's order.
    std::vector<TPgRowValues> sorok;
    for (e->First(); !e->Eof(); e->Next()) {
        const auto v = [e](const char* m) { return e->FieldByName(L(m))->AsVariant(); };
        // The dispatch row's taskaszam takes the job bag's szam field, not its taskaszam. The
        // serials go over as variants and the count as an integer. The remark is put together from
        // four fields: title "Utalvány", face value 5000, "HUF" and colour "kék" give "Utalvány -
        // 5000 HUF kék".
        sorok.push_back({{L("taskaszam"), szam},
                         {L("ceg"), p->daCegnev()},
                         {L("varos"), p->daVaros()},
                         {L("utca"), p->daUtca()},
                         {L("isz"), p->daIsz()},
                         {L("pld"), e->FieldByName(L("db"))->AsInteger()},
                         {L("sorszamtol"), v("sorszamtol")},
                         {L("sorszamig"), v("sorszamig")},
                         {L("sorhossz"), v("sorhossz")},
                         {L("megjegyzes"), e->FieldByName(L("cim"))->AsString() + L(" - ") +
                                               e->FieldByName(L("alapcimlet"))->AsString() + L(" ") +
                                               e->FieldByName(L("dev"))->AsString() + L(" ") +
                                               e->FieldByName(L("szin"))->AsString()}});
    }
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    PgInsertRows(c, L("szallit"), sorok);
    tr.Commit();
    // Refreshed only after the commit, when the new rows can be seen by any connection.
    Szerkeszto->DiszpoFrissites();
}

void Tvirel_epapirform::btnSorszamEllenorzesClick()
{
    TDataSet* e = Ertekpapir();
    if (!VanSor(e))
        return;
    std::unique_ptr<TSorszamokForm> f(CreateForm<TSorszamokForm>(nullptr));
    // SetSQL comes before the ecikk parameter, which is set on the form's query. The form gets the
    // current security's own range and key as well as its value article.
    f->SetSQL(2);
    f->stol = e->FieldByName(L("sorszamtol"))->AsLargeInt();
    f->sig = e->FieldByName(L("sorszamig"))->AsLargeInt();
    f->tsz = e->FieldByName(L("kod"))->AsInteger();
    f->jel = e->FieldByName(L("sorjel"))->AsString();
    f->qSorszamok->ParamByName(L("ecikk"))->SetAsInteger(e->FieldByName(L("ecikk"))->AsInteger());
    f->ShowModal();
}
