/*
 * Maintains a customer's article list in an editable grid over q_cikkek, with tariff names looked
 * up from q_vtsz. The constructor wires queries, grid and events but opens nothing, so Megnyitas
 * must run before the form is shown. Changes wait in the dataset until a Post, which the new,
 * delete and close paths trigger themselves; BeforePost stamps and checks the row each time.
 */
#include "invoicing/registers/borvinta_szamla_cikktorzs.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <memory>

namespace {

// Raises the message when the field is empty or holds only blanks. Called from BeforePost, the
// exception stops the save and the row stays open for correction.
void Kotelezo(TDataSet* d, const char* mezo, const char* uzenet)
{
    if (d->FieldByName(QString::fromLatin1(mezo))->AsString().trimmed().isEmpty())
        throw Exception(QString::fromUtf8(uzenet));
}

}  // namespace

namespace Borvinta_Szamla_Cikktorzs {

void BorvintaCikktorzsMegnyitas()
{
    std::unique_ptr<Tfrm_Borvinta_Szamla_Cikktorzs, TFormDeleter> f(CreateForm<Tfrm_Borvinta_Szamla_Cikktorzs>(nullptr));
    f->Megnyitas();
    f->ShowModal();
}

}  // namespace Borvinta_Szamla_Cikktorzs

Tfrm_Borvinta_Szamla_Cikktorzs::Tfrm_Borvinta_Szamla_Cikktorzs(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The x_aktiv condition is what hides the rows b_torlesClick has marked deleted.
    q_cikkek = CreateTervixQuery(this, QStringLiteral(" select * from borvinta_szamla_cikktorzs  where x_aktiv  order by nev "),
                                 true, QStringLiteral("kod"), QStringLiteral("borvinta_szamla_cikktorzs_kod_seq"));
    q_cikkek->setObjectName(QStringLiteral("q_cikkek"));
    q_vtsz = CreateTervixQuery(this, QStringLiteral("select kod, nev from vtsz order by kod"));
    q_vtsz->setObjectName(QStringLiteral("q_vtsz"));
    // The tariff name looked up from the register.
    auto* vtszNev = new TStringField(q_cikkek);
    // vtsz_nev is no column of the article table: its value is the nev of the q_vtsz row whose kod
    // equals the article's vtsz. An article with vtsz 4911 shows the name registered under 4911.
    vtszNev->SetFieldName(QStringLiteral("vtsz_nev"));
    vtszNev->SetFieldKind(fkLookup);
    vtszNev->SetSize(200);
    vtszNev->SetKeyFields(QStringLiteral("vtsz"));
    vtszNev->SetLookupDataSet(q_vtsz);
    vtszNev->SetLookupKeyFields(QStringLiteral("kod"));
    vtszNev->SetLookupResultField(QStringLiteral("nev"));
    vtszNev->SetDataSet(q_cikkek);
    ds_cikkek = new TDataSource(this);
    ds_cikkek->SetDataSet(q_cikkek);
    ds_vtsz = new TDataSource(this);
    ds_vtsz->SetDataSet(q_vtsz);
    setupUi(this);

    const TGridColumns oszlopok = {
        {"nev", "Név", {}, 300},
        {"cikkszam", "Cikkszám", {}, 120},
        {"vtsz", "VTSZ kód", QStringLiteral("col_vtsz"), 100},
        {"vtsz_nev", "VTSZ név", QStringLiteral("col_vtsz_nev"), 240, true, true},
    };
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, QStringLiteral("cxGrid1DBTableView1"), ds_cikkek, oszlopok,
                                         {.Appending = true, .Deleting = false, .KeyFieldNames = QStringLiteral("kod"),
                                          .ColumnPrefix = QStringLiteral("col_")});
    // The tariff code is chosen from the register's list.
    if (TcxGridDBColumn* c = cxGrid1DBTableView1->FindItemByName(QStringLiteral("col_vtsz"))) {
        // Key and list field are both kod, so the combo shows the same code it stores; the name
        // appears in the vtsz_nev column beside it. The column is found by the name given in the
        // list above, so the two must stay the same.
        c->Properties.Kind = epkLookupCombo;
        c->Properties.ListSource = ds_vtsz;
        c->Properties.KeyFieldNames = QStringLiteral("kod");
        c->Properties.ListFieldNames = QStringLiteral("kod");
    }

    q_cikkek->OnNewRecord = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    };
    // Runs before every save, including the one that marks a row deleted, so that row must pass
    // the checks too. The checks stop at the first empty field, in the order name, tariff number,
    // article number.
    q_cikkek->BeforePost.AddListener([](TDataSet* d) {
        d->FieldByName(QStringLiteral("x_mod_date"))->SetAsDateTime(TervixQuery::GetServerTime());
        d->FieldByName(QStringLiteral("x_mod_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
        Kotelezo(d, "nev", "Üres név!");
        Kotelezo(d, "vtsz", "Üres VTSZ!");
        Kotelezo(d, "cikkszam", "Üres cikkszám!");
    });

    connect(b_modositas, &QPushButton::clicked, this, [this] { b_modositasClick(); });
    connect(b_uj, &QPushButton::clicked, this, [this] { b_ujClick(); });
    connect(b_torles, &QPushButton::clicked, this, [this] { b_torlesClick(); });
    connect(b_bezaras, &QPushButton::clicked, this, [this] { Close(); });
    OnCloseQuery = [this](QObject* s, bool& c) { FormCloseQuery(s, c); };
}

Tfrm_Borvinta_Szamla_Cikktorzs::~Tfrm_Borvinta_Szamla_Cikktorzs() = default;

void Tfrm_Borvinta_Szamla_Cikktorzs::Megnyitas()
{
    // The tariff list is opened first because the lookup field of q_cikkek takes its names from
    // it.
    q_vtsz->Close();
    q_vtsz->Open();
    q_cikkek->Close();
    q_cikkek->Open();
}

void Tfrm_Borvinta_Szamla_Cikktorzs::b_modositasClick()
{
    // An empty list has no row to edit, so the button starts a new one instead.
    if (q_cikkek->IsEmpty())
        q_cikkek->Append();
    else
        q_cikkek->Edit();
    cxGrid1->setFocus();
}

void Tfrm_Borvinta_Szamla_Cikktorzs::b_ujClick()
{
    // A row still being edited is saved before the new one starts. If its checks fail, the
    // exception leaves here and Append is not reached, so the unfinished row remains current.
    if (q_cikkek->State() == dsEdit || q_cikkek->State() == dsInsert)
        q_cikkek->Post();
    q_cikkek->Append();
    cxGrid1->setFocus();
}

void Tfrm_Borvinta_Szamla_Cikktorzs::b_torlesClick()
{
    if (q_cikkek->IsEmpty() || !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törli a tételt?")))
        return;
    // A new row not yet saved has nothing in the table to mark, so dropping it is enough.
    if (q_cikkek->State() == dsInsert) {
        q_cikkek->Cancel();
        return;
    }
    // A row already being edited keeps its pending changes, and they are saved together with the
    // deletion mark.
    if (q_cikkek->State() != dsEdit)
        q_cikkek->Edit();
    q_cikkek->FieldByName(QStringLiteral("x_del_date"))->SetAsDateTime(TervixQuery::GetServerTime());
    q_cikkek->FieldByName(QStringLiteral("x_del_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    q_cikkek->FieldByName(QStringLiteral("x_aktiv"))->SetAsBoolean(false);
    q_cikkek->Post();
    // The query filters on x_aktiv only when it runs, so reopening it takes the marked row off the
    // grid.
    q_cikkek->Close();
    q_cikkek->Open();
}

// Closing saves the pending row. If that fails, the user chooses: staying keeps the row in the
// editor to be corrected, closing anyway cancels it and loses the changes.
void Tfrm_Borvinta_Szamla_Cikktorzs::FormCloseQuery(QObject*, bool& CanClose)
{
    CanClose = true;
    try {
        if (q_cikkek->State() == dsEdit || q_cikkek->State() == dsInsert)
            q_cikkek->Post();
    } catch (const Exception& e) {
        CanClose = frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("Hiba történt a mentés során. Ennek ellenére bezárja az ablakot?\r\n") + e.Message());
        if (CanClose)
            q_cikkek->Cancel();
    }
}
