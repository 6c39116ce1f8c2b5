/*
 * Edits one article line of a job bag in a modal dialog and, apart from that, updates a
 * requisition row by its key. TaskaCikkSzerkesztes creates the form, loads the line through the
 * form's own query, chooses between editing and appending, and fills the defaults before the
 * dialog is shown. The defaults are laid over one another in a fixed order: job bag, its work,
 * then the finished-goods item. The OK handler settles the VAT while the row is still open, and
 * posting or cancelling follows in TaskaCikkSzerkesztes once the dialog has closed.
 */
#include "jobbag/ujtaskacikk.h"

#include "base/kxdstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "jobbag/taska.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/core/utf8.h"

#include <QLabel>

#include <memory>
#include <utility>

namespace {

// Atvesz and the size loop test the result for null, so a column missing from either table is
// skipped.
TField* Mezo(TDataSet* d, const char* n)
{
    return d->FindField(QString::fromLatin1(n));
}

// Value of field N of D into the line's field of the same name, when both exist.
void Atvesz(TDataSet* Sor, const char* Cel, TDataSet* D, const char* N)
{
    TField* c = Mezo(Sor, Cel);
    TField* f = D ? Mezo(D, N) : nullptr;
    // The value is copied without a test for emptiness, so a later source replaces what an earlier
    // one set.
    if (c && f)
        c->SetValue(f->Value());
}

}  // namespace

TUjTaskaCikkForm::TUjTaskaCikkForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Taskacikkek = CreateTervixQuery(this, L("select * from taskacikkek where kod=:id"), true, L("kod"),
                                    L("taskacikkek_kod_seq"));
    Taskacikkek->SetUpdatingTable(L("taskacikkek"));
    // the quantity as the article list shows it (while typed: as typed)
    kxdstools::SetFieldFormatsOnOpen(Taskacikkek, {L("db=,0.####")});
    Termekdijak = CreateTervixQuery(this, L("select kod, nev from termekdij order by nev"));
    // Each source is owned by the form and goes with it; nothing here deletes one.
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    dsTaskacikkek = forras("dsTaskacikkek", Taskacikkek);
    dsTermekdijak = forras("dsTermekdijak", Termekdijak);
    setupUi(this);
    Termekdijak->Open();
    ed_termekdij->SetListSource(dsTermekdijak);
    ed_termekdij->SetKeyFieldNames(L("kod"));
    ed_termekdij->SetListFieldNames(L("nev"));
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    if (p.Csalad1()) {
        lbl_info->setText(L("Azonosító:"));
        for (QWidget* w : std::initializer_list<QWidget*>{ed_cikkszam, ed_sorszam, ed_nev, ed_db, ed_pld, ed_info,
                                                          ed_rendszam, ed_meretx, ed_merety, ed_szin, ed_terj,
                                                          ed_ean2, ed_ean})
            w->setStyleSheet(L("background-color: #FFFF80;"));
    }
    lbl_tcikk_vevocikkszam->setVisible(p.Csomagolo());
    ed_tcikk_vevocikkszam->setVisible(p.Csomagolo());
    // Only OK passes through the VAT lookup; Cancel just sets the modal result.
    connect(cxButton6, &QPushButton::clicked, this, [this] { cxButton6Click(); });
    connect(cxButton7, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TUjTaskaCikkForm::~TUjTaskaCikkForm() = default;

void TUjTaskaCikkForm::cxButton6Click()
{
    const QString vtsz = Taskacikkek->FieldByName(L("vtsz"))->AsString();
    QVariant afa;
    // A line without a tariff number skips the query, afa stays null, and the VAT already in the
    // row is kept.
    if (!vtsz.isEmpty())
        TervixQuery::GetSQLValue(L("select afa from vtsz where kod=:kod"), {L("kod")}, {vtsz}, L("afa"), afa);
    if (!afa.isNull()) {
        // A field can be set only in edit or insert state, so a row still being browsed is opened
        // first.
        if (Taskacikkek->State() == dsBrowse)
            Taskacikkek->Edit();
        Taskacikkek->FieldByName(L("afa"))->SetValue(afa);
    }
    SetModalResult(mrOk);
}

namespace UjTaskaCikk {

// Works on the table directly by key, without the form; both columns are overwritten together, and
// a Kod without a row changes nothing.
void TerhelesModositas(int Kod, double Db, const QVariant& Datum)
{
    TervixQuery::ExecSQLParams(L("update terhel set db=:db, datum=:datum where kod=:kod"),
                               {L("db"), L("datum"), L("kod")}, {Db, Datum, Kod});
}

bool TaskaCikkSzerkesztes(int Kod, int TaskaKod, int Sorszam, int KeszaruKod, const QString& Rendszam)
{
    // The query belongs to the form, so q is valid only as long as f lives.
    std::unique_ptr<TUjTaskaCikkForm> f(CreateForm<TUjTaskaCikkForm>(nullptr));
    TTervixQuery* q = f->Taskacikkek;
    TervixQuery::ReopenByParam(q, L("id"), Kod, true);
    // A Kod that matches no row leads to Append; TaskaKod, Sorszam and Rendszam are used on that
    // branch alone.
    if (!q->IsEmpty()) {
        q->Edit();
    } else {
        q->Append();
        q->FieldByName(L("taska"))->SetAsInteger(TaskaKod);
        q->FieldByName(L("sorszam"))->SetAsInteger(Sorszam);
        TTaskaForm* t = Taska::TaskaForm();
        // The defaults come from the datasets open in the job bag editor. Without the editor, or
        // with a closed dataset, the pointer is null and Atvesz copies nothing.
        TDataSet* taska = t && t->Taska->Active() ? t->Taska : nullptr;
        TDataSet* munka = t && t->Munka->Active() && !t->Munka->IsEmpty() ? t->Munka : nullptr;
        for (const char* n : {"vtsz", "termekdij", "afa", "ean"})
            Atvesz(q, n, taska, n);
        // the job bag's packing count, when it reads as one
        if (TField* cs = taska ? Mezo(taska, "csomagolas") : nullptr) {
            // The packing count is free text: " 500 " sets 500, while "500 db" fails to convert
            // and leaves the field alone.
            bool ok = false;
            const int db = cs->AsString().trimmed().toInt(&ok);
            if (ok)
                q->FieldByName(L("dobozban"))->SetAsInteger(db);
        }
        for (const char* n : {"meretx", "merety", "meretz"})
            Atvesz(q, n, munka, n);
        if (!Rendszam.trimmed().isEmpty())
            q->FieldByName(L("rendszam"))->SetAsString(Rendszam.trimmed());
    }
    // Runs for edited and appended lines alike, and after the job bag's defaults, so the item's
    // tariff number and fee category win over them.
    if (KeszaruKod > 0) {
        std::unique_ptr<TTervixQuery> k(CreateTervixQuery(
            nullptr, L("select  kod,cikkszam,nev,vtsz,listaar,meret_x,meret_y,meret_z,termekdij,tomeg from karucikk "
                       "where kod=:kod")));
        k->ParamByName(L("kod"))->SetAsInteger(KeszaruKod);
        k->Open();
        if (!k->IsEmpty()) {
            TDataSet* K = k.get();
            Atvesz(q, "keszarucikkkod", K, "kod");
            for (const char* n : {"cikkszam", "nev", "vtsz", "termekdij"})
                Atvesz(q, n, K, n);
            Atvesz(q, "ar", K, "listaar");
            // the line's sizes are required; an item without sizes gives 0
            for (const auto& [cel, forras] : {std::pair{"meretx", "meret_x"}, {"merety", "meret_y"}, {"meretz", "meret_z"}})
                if (TField* c = Mezo(q, cel); c && Mezo(K, forras))
                    c->SetAsFloat(Mezo(K, forras)->IsNull() ? 0.0 : Mezo(K, forras)->AsFloat());
        }
    }
    if (f->ShowModal() == mrOk) {
        if (q->State() != dsBrowse)
            q->Post();
        return true;
    }
    // Drops the typed values and the defaults together, an appended row included.
    q->Cancel();
    return false;
}

}  // namespace UjTaskaCikk
