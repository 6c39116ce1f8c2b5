/*
 * Manages the stamp stock kept for a partner: the stock list, the window for one stock row, the
 * voucher that moves quantities and the history of an article. The list window opens the others
 * through the StampKeszlet functions and reloads itself when they report a change. The voucher
 * window works on the list's own data set, so searching there moves the list's cursor as well. Its
 * lines are collected in memory and reach the database on saving, when head, lines and stock
 * change in one transaction. Quantities are entered unsigned, and the voucher's name decides their
 * sign.
 */
#include "finishedgoods/partnerkeszletform.h"

#include "finishedgoods/pkhistform.h"
#include "finishedgoods/stampbizonylatform.h"
#include "finishedgoods/ujpkform.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"

#include <QKeyEvent>

#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace {

void Hiba(const QString& Szoveg) { frmTervixMsgDialog::TervixErrorMessage(Szoveg); }

// The first row whose item number starts with the text (any case).
void CikkszamKereses(TDataSet* d, const QString& Mit)
{
    // An empty search text leaves the cursor where it is instead of matching the first row.
    if (!Mit.isEmpty() && d->Active())
        d->Locate(L("cikkszam"), Mit, TLocateOptions(loCaseInsensitive | loPartialKey));
}

}  // namespace

namespace StampKeszlet {

// The parameter is called kod but takes the partner's key. The result's kod column is the stock
// row's key, while cikk is the article's; the windows use both and they must not be mixed up.
QString KeszletSql()
{
    return L("select cikk.cikkszam, cikk.nev, belyegzokeszlet.* from belyegzokeszlet\n"
             "inner join stampcikk cikk on belyegzokeszlet.cikk=cikk.kod\n"
             "where partner=:kod\n"
             "order by cikkszam");
}

// Only the exact name "Bevételezés" adds to the stock; any other text, an empty one included,
// takes away.
int Tipus(const QString& Nev) { return Nev == L("Bevételezés") ? 1 : -1; }

// Saves a voucher as part of the caller's transaction. The caller still has to commit its own, as
// the overload below does.
int BizonylatMentes(TPgTransaction& aTr, int Partner, const QString& Nev, const QString& Megjegyzes,
                    const QList<TBizonylatSor>& Sorok)
{
    TPgConnection* c = aTr.Connection();
    const int tipus = Tipus(Nev);
    TPgTransaction tr(aTr, TPgNesting::Join);
    // The returned key is written to every line as its kod, which is how the history joins lines
    // to their head.
    const int kod = c->QueryValue(L("insert into stampbizfo (partner, datum, userkod, nev, megjegyzes, tipus) values"
                                    " ($1, current_date, $2, $3, $4, $5) returning kod"),
                                  {Partner, TervixCommonTools::AktUserKod, Nev, Megjegyzes, tipus})
                        .toInt();
    // The lines by one insert in their order; the stock rows changed by
    // their summed quantities in one statement, locked in key order.
    std::vector<int> cikkKod, cikk, db;
    // Three parallel arrays, one position per line. The sign is applied here, so an issue of 3 is
    // stored as -3 in the line and also added to the stock as -3.
    for (const TBizonylatSor& s : Sorok) {
        cikkKod.push_back(s.CikkKod);
        cikk.push_back(s.Cikk);
        db.push_back(tipus * s.Db);
    }
    // A voucher without lines saves just its head.
    if (!cikkKod.empty()) {
        // The ordinality column numbers the array elements, and sorting by it inserts the lines in
        // the order they were entered.
        c->ExecSQL(L("insert into stampbizal (kod, cikkkod, cikk, db) select $1, u.k, u.c, u.d from unnest($2, $3, $4)"
                     " with ordinality u(k, c, d, i) order by u.i"),
                   {kod, PgIntArray(cikkKod), PgIntArray(cikk), PgIntArray(db)});
        // Lines for the same stock row must be summed first, because an update joined to several
        // source rows applies only one of them: -2 and -3 for key 7 have to arrive as a single -5.
        // Locking in key order keeps two vouchers over the same rows from blocking each other in a
        // deadlock. The condition on z is also what makes the locking select run, as PostgreSQL
        // skips a WITH select that nothing refers to.
        c->ExecSQL(L("with z as (select kod from belyegzokeszlet where kod = any($1) order by kod for update)"
                     " update belyegzokeszlet b set db = b.db + u.d from (select k, sum(d) as d from unnest($1, $2)"
                     " v(k, d) group by k) u where b.kod = u.k and b.kod in (select kod from z)"),
                   {PgIntArray(cikkKod), PgIntArray(db)});
    }
    tr.Commit();
    return kod;
}

// For callers without a transaction of their own. An error leaves before Commit, so nothing is
// committed in part.
int BizonylatMentes(int Partner, const QString& Nev, const QString& Megjegyzes, const QList<TBizonylatSor>& Sorok)
{
    TPgTransaction tr(GlobalPgConnection);
    const int kod = BizonylatMentes(tr, Partner, Nev, Megjegyzes, Sorok);
    tr.Commit();
    return kod;
}

void Partner_Keszlet(int Partner)
{
    // Created without an owner, so the unique_ptr alone frees the window once it is closed. The
    // other functions here do the same.
    std::unique_ptr<TPartnerKeszletForm> f(CreateForm<TPartnerKeszletForm>(nullptr));
    f->Betoltes(Partner);
    f->ShowModal();
}

// A Kod of 0 or less asks for a new row. UjKod gets the saved row's key and is left untouched when
// the window is cancelled.
bool Partner_Keszlet_Cikk(int Kod, int Partner, int& UjKod)
{
    std::unique_ptr<TUjPKForm> f(CreateForm<TUjPKForm>(nullptr));
    f->Betoltes(Kod, Partner);
    if (f->ShowModal() != mrOk)
        return false;
    UjKod = f->Kod;
    return true;
}

// True means the voucher was saved. Keszlet is the caller's open data set and must stay alive
// while the window is shown.
bool Stamp_Bizonylat(int Partner, TDataSet* Keszlet)
{
    std::unique_ptr<TStampBizonylatForm> f(CreateForm<TStampBizonylatForm>(nullptr));
    f->Betoltes(Partner, Keszlet);
    return f->ShowModal() == mrOk;
}

void Partner_Keszlet_Tortenet(int Partner, int Cikk)
{
    std::unique_ptr<TPKHistForm> f(CreateForm<TPKHistForm>(nullptr));
    f->Betoltes(Partner, Cikk);
    f->ShowModal();
}

}  // namespace StampKeszlet

// --- The stock list -------------------------------------------------------------------------

TPartnerKeszletForm::TPartnerKeszletForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qKeszlet = CreateTervixQuery(this, StampKeszlet::KeszletSql());
    qKeszlet->setObjectName(L("qKeszlet"));
    dsKeszlet = new TDataSource(this);
    dsKeszlet->setObjectName(L("dsKeszlet"));
    dsKeszlet->SetDataSet(qKeszlet);
    SetPosition(poScreenCenter);
    setupUi(this);
    // Has to follow setupUi, which creates the grid it is built on.
    tvKeszlet = CreateGridView(cxGrid1, L("tvKeszlet"), dsKeszlet,
                               {{"cikkszam", "Cikkszám"}, {"nev", "Megnevezés"}, {"db", "Készlet"}},
                               {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod"),
                                .ColumnPrefix = L("colK")});
    connect(edKereses, &QLineEdit::textChanged, this, [this] { edKeresesChange(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnUj, &QPushButton::clicked, this, [this] { Szerkesztes(true); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { Szerkesztes(false); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnMozgas, &QPushButton::clicked, this, [this] { btnMozgasClick(); });
    connect(btnTortenet, &QPushButton::clicked, this, [this] { btnTortenetClick(); });
    // This button closes the window by its modal result and needs no handler.
    btnBezaras->SetModalResult(mrCancel);
}

TPartnerKeszletForm::~TPartnerKeszletForm() = default;

// The query is still closed on the first call, so -1 finds no row to return to and the list opens
// at its start.
void TPartnerKeszletForm::Betoltes(int APartner)
{
    Partner = APartner;
    Frissites(-1);
}

// Reloads the list and puts the cursor back. A negative Kod means the current row, a positive one
// the row with that key.
void TPartnerKeszletForm::Frissites(int Kod)
{
    // The key must be read before Close, after which there is no current row. Following a deletion
    // it is the key of the row just deleted, and Locate then finds nothing.
    if (Kod < 0 && qKeszlet->Active() && !qKeszlet->IsEmpty())
        Kod = qKeszlet->FBN(L("kod"))->AsInteger();
    qKeszlet->Close();
    qKeszlet->ParamByName(L("kod"))->SetAsInteger(Partner);
    qKeszlet->Open();
    if (Kod > 0)
        qKeszlet->Locate(L("kod"), Kod, {});
}

void TPartnerKeszletForm::edKeresesChange() { CikkszamKereses(qKeszlet, edKereses->text()); }

void TPartnerKeszletForm::btnExportClick()
{
    QString fajl;
    TervixUtils::ExportHTMLFajlba(qKeszlet, false, fajl);
}

void TPartnerKeszletForm::Szerkesztes(bool Uj)
{
    // Editing in an empty list turns into adding, since there is no row to take a key from. The
    // test also keeps the field from being read in that case.
    const int kod = Uj || qKeszlet->IsEmpty() ? -1 : qKeszlet->FBN(L("kod"))->AsInteger();
    int uj = -1;
    // The key returned is that of the new or edited row, so the reload ends on it.
    if (StampKeszlet::Partner_Keszlet_Cikk(kod, Partner, uj))
        Frissites(uj);
}

void TPartnerKeszletForm::btnTorlesClick()
{
    if (!qKeszlet->Active() || qKeszlet->IsEmpty())
        return;
    // Tests the quantity as loaded in the list. Only a quantity above zero blocks the deletion.
    if (qKeszlet->FBN(L("db"))->AsInteger() > 0) {
        Hiba(L("A termékből van készlet, nem törölhető!"));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sort?")))
        return;
    try {
        GlobalPgConnection->ExecSQL(L("delete from belyegzokeszlet where kod = $1"),
                                    {qKeszlet->FBN(L("kod"))->AsInteger()});
    } catch (const Exception& e) {
        // A refusal by the database is shown, and the list is reloaded either way.
        Hiba(e.Message());
    }
    Frissites(-1);
}

void TPartnerKeszletForm::btnMozgasClick()
{
    // A cancelled voucher has written nothing to the stock, so the reload is skipped.
    if (StampKeszlet::Stamp_Bizonylat(Partner, qKeszlet))
        Frissites(-1);
}

void TPartnerKeszletForm::btnTortenetClick()
{
    // Passes the article's key, not the stock row's, because the history is selected by article.
    if (qKeszlet->Active() && !qKeszlet->IsEmpty())
        StampKeszlet::Partner_Keszlet_Tortenet(Partner, qKeszlet->FBN(L("cikk"))->AsInteger());
}

// --- The stock row -------------------------------------------------------------------------

TUjPKForm::TUjPKForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    // The article list is filled while the window is built, so that Betoltes can already select
    // from it.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select kod, cikkszam, nev from stampcikk order by nev")));
    q->Open();
    // Each entry carries the article's key as its data, which Betoltes searches and btnOkClick
    // reads back.
    for (; !q->Eof(); q->Next())
        cbCikk->addItem(q->FBN(L("cikkszam"))->AsString() + L(" ") + q->FBN(L("nev"))->AsString(),
                        q->FBN(L("kod"))->AsInteger());
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TUjPKForm::~TUjPKForm() = default;

// For a new row the partner comes from the argument and the quantity shows 0. For an existing one
// the stored row provides the partner, article and quantity.
void TUjPKForm::Betoltes(int AKod, int APartner)
{
    Kod = AKod;
    Partner = APartner;
    edKeszlet->setText(L("0"));
    if (Kod <= 0)
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from belyegzokeszlet where kod = :kod")));
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    q->Open();
    if (q->Eof())
        return;
    Partner = q->FBN(L("partner"))->AsInteger();
    // findData gives -1 for an article not in the list; nothing is then selected, and OK does
    // nothing until one is chosen.
    cbCikk->setCurrentIndex(cbCikk->findData(q->FBN(L("cikk"))->AsInteger()));
    edKeszlet->setText(q->FBN(L("db"))->AsString());
}

void TUjPKForm::btnOkClick()
{
    // The window stays open until an article is chosen.
    if (cbCikk->currentIndex() < 0)
        return;
    const int cikk = cbCikk->currentData().toInt();
    try {
        TPgConnection* c = GlobalPgConnection;
        // Only the article is saved here. The quantity shown is not written, since stock changes
        // go through vouchers.
        if (Kod > 0)
            c->ExecSQL(L("update belyegzokeszlet set cikk = $1 where kod = $2"), {cikk, Kod});
        else
            Kod = c->QueryValue(L("insert into belyegzokeszlet (partner, cikk) values ($1, $2) returning kod"),
                                {Partner, cikk})
                      .toInt();
    } catch (const Exception&) {
        // Kod keeps its old value, as the assignment is not reached when the insert fails. The
        // window closes as cancelled, so the caller doesn't reload.
        Hiba(L("Létező cikk"));
        SetModalResult(mrCancel);
        return;
    }
    SetModalResult(mrOk);
}

// --- The voucher ---------------------------------------------------------------------------

TStampBizonylatForm::TStampBizonylatForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // An in-memory table for the voucher's lines, so they can be added and removed without
    // touching the database. cikkkod is the key of the stock row, cikk that of the article.
    Sorok = new TClientDataSet(this);
    Sorok->setObjectName(L("Sorok"));
    Sorok->FieldDefs().Add(L("kod"), ftInteger);
    Sorok->FieldDefs().Add(L("cikkkod"), ftInteger);
    Sorok->FieldDefs().Add(L("db"), ftInteger);
    Sorok->FieldDefs().Add(L("nev"), ftString, 50);
    Sorok->FieldDefs().Add(L("cikk"), ftInteger);
    Sorok->FieldDefs().Add(L("cikkszam"), ftString, 10);
    // The fields must be defined before this call, which creates the table from them.
    Sorok->CreateDataSet();
    dsKeszlet = new TDataSource(this);
    dsKeszlet->setObjectName(L("dsKeszlet"));
    dsSorok = new TDataSource(this);
    dsSorok->setObjectName(L("dsSorok"));
    dsSorok->SetDataSet(Sorok);
    SetPosition(poScreenCenter);
    setupUi(this);
    tvKeszlet = CreateGridView(cxGrid1, L("tvKeszlet"), dsKeszlet,
                               {{"cikkszam", "Cikkszám"}, {"nev", "Megnevezés"}, {"db", "Készlet"}},
                               {.ReadOnly = true, .CellSelect = false, .ColumnPrefix = L("colK")});
    tvSorok = CreateGridView(cxGrid2, L("tvSorok"), dsSorok,
                             {{"cikkszam", "Cikkszám"}, {"nev", "Megnevezés"}, {"db", "Db"}},
                             {.ReadOnly = true, .CellSelect = false, .ColumnPrefix = L("colS")});
    cbNev->setCurrentIndex(-1);
    // Both edits send their key presses through eventFilter, which handles Enter and limits the
    // quantity to digits.
    edKereses->installEventFilter(this);
    edDb->installEventFilter(this);
    connect(edKereses, &QLineEdit::textChanged, this, [this] { edKeresesChange(); });
    connect(edKereses, &QLineEdit::editingFinished, this, [this] { edKeresesExit(); });
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { btnFelveszClick(); });
    connect(btnUjCikk, &QPushButton::clicked, this, [this] { btnUjCikkClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnMentes, &QPushButton::clicked, this, [this] { btnMentesClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
}

TStampBizonylatForm::~TStampBizonylatForm() = default;

// Keeps the caller's data set without taking ownership, and the upper grid shows it directly.
void TStampBizonylatForm::Betoltes(int APartner, TDataSet* AKeszlet)
{
    Partner = APartner;
    Keszlet = AKeszlet;
    dsKeszlet->SetDataSet(Keszlet);
}

// Moves on with Enter from the search to the quantity and then to the add button. Returning true
// stops the key there, so the edit itself never sees it.
bool TStampBizonylatForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == edKereses && enter) {
            // Taking the focus away makes the search edit emit editingFinished, which completes
            // the item number.
            edDb->setFocus();
            edDb->selectAll();
            return true;
        }
        if (o == edDb) {
            if (enter) {
                btnFelvesz->setFocus();
                return true;
            }
            // Digits, Backspace and Enter only.
            const QString t = k->text();
            const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
            // Arrow and function keys have no text and pass through. Tab does carry a text, so it
            // needs its exception or the focus could not leave the edit. "7" passes, "a" and "-"
            // are swallowed.
            if (k->key() != Qt::Key_Backspace && !tab && !t.isEmpty() && !t.at(0).isDigit())
                return true;
        }
    }
    return TTervixDevExForm::eventFilter(o, e);
}

void TStampBizonylatForm::edKeresesChange()
{
    if (Keszlet)
        CikkszamKereses(Keszlet, edKereses->text());
}

// Replaces what was typed with the full number of the row the cursor is on: "12" becomes "1204" if
// the search stopped there. The user sees which article the add button will take.
void TStampBizonylatForm::edKeresesExit()
{
    if (Keszlet && Keszlet->Active() && !Keszlet->IsEmpty())
        edKereses->setText(Keszlet->FieldByName(L("cikkszam"))->AsString());
}

void TStampBizonylatForm::btnFelveszClick()
{
    if (edKereses->text().isEmpty() || edDb->text().isEmpty() || !Keszlet || !Keszlet->Active() ||
        Keszlet->IsEmpty())
        return;
    bool ok = false;
    // A text that doesn't fit an int, such as 99999999999, sets ok to false and the line gets 0.
    const int db = edDb->text().toInt(&ok);
    Sorok->Append();
    // The line is taken from the current stock row, not from the search text. The same row may be
    // added more than once; saving adds the quantities together.
    Sorok->FieldByName(L("cikkkod"))->SetAsInteger(Keszlet->FieldByName(L("kod"))->AsInteger());
    Sorok->FieldByName(L("cikkszam"))->SetAsString(Keszlet->FieldByName(L("cikkszam"))->AsString());
    Sorok->FieldByName(L("cikk"))->SetAsInteger(Keszlet->FieldByName(L("cikk"))->AsInteger());
    Sorok->FieldByName(L("nev"))->SetAsString(Keszlet->FieldByName(L("nev"))->AsString());
    Sorok->FieldByName(L("db"))->SetAsInteger(ok ? db : 0);
    Sorok->Post();
    // Returns to the search, ready for the next line.
    edKereses->setFocus();
}

void TStampBizonylatForm::btnUjCikkClick()
{
    int uj = -1;
    // The new article is saved to the database at once, independently of whether this voucher is
    // saved later.
    if (!StampKeszlet::Partner_Keszlet_Cikk(-1, Partner, uj) || !Keszlet)
        return;
    // Reopened to bring in the new row, which then becomes the current one.
    Keszlet->Close();
    Keszlet->Open();
    Keszlet->Locate(L("kod"), uj, {});
}

void TStampBizonylatForm::btnTorlesClick()
{
    if (Sorok->IsEmpty())
        return;
    // Removes the line from memory only.
    if (frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sort?")))
        Sorok->Delete();
}

void TStampBizonylatForm::btnMentesClick()
{
    if (Sorok->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Üres bizonylat!"));
        return;
    }
    QList<StampKeszlet::TBizonylatSor> sorok;
    // Walks the table from its first row, which gives the order in which the lines are saved.
    for (Sorok->First(); !Sorok->Eof(); Sorok->Next())
        sorok.append({Sorok->FieldByName(L("cikkkod"))->AsInteger(), Sorok->FieldByName(L("cikk"))->AsInteger(),
                      Sorok->FieldByName(L("db"))->AsInteger()});
    // If saving raises an error, the modal result below is not set, so the window stays open with
    // its lines.
    StampKeszlet::BizonylatMentes(Partner, cbNev->currentText(), edMegjegyzes->text(), sorok);
    SetModalResult(mrOk);
}

void TStampBizonylatForm::btnMegsemClick()
{
    // Asks only when there are lines to lose.
    if (!Sorok->IsEmpty() && !frmTervixMsgDialog::TervixQuestion(L("Valóban eldobja a bizonylatot?")))
        return;
    SetModalResult(mrCancel);
}

// --- The history ---------------------------------------------------------------------------

TPKHistForm::TPKHistForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // Both tables have a kod column, but the join makes them equal, so either may be shown as the
    // voucher's number. The quantity comes from the line with its sign: receipts are positive,
    // issues negative.
    qHist = CreateTervixQuery(this, L("select stampbizfo.*, stampbizal.* from stampbizfo\n"
                                      "inner join stampbizal on stampbizal.kod=stampbizfo.kod and stampbizal.cikk=:cikk\n"
                                      "where stampbizfo.partner=:partner\n"
                                      "order by stampbizfo.datum"));
    qHist->setObjectName(L("qHist"));
    dsHist = new TDataSource(this);
    dsHist->setObjectName(L("dsHist"));
    dsHist->SetDataSet(qHist);
    SetPosition(poScreenCenter);
    setupUi(this);
    tvHist = CreateGridView(cxGrid1, L("tvHist"), dsHist,
                            {{"kod", "Szám"}, {"datum", "Dátum"}, {"nev", "Megnevezés"}, {"megjegyzes", "Megjegyzés"},
                             {"db", "Db"}},
                            {.ReadOnly = true, .CellSelect = false, .ColumnPrefix = L("colH")});
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    btnBezaras->SetModalResult(mrCancel);
}

TPKHistForm::~TPKHistForm() = default;

// Both parameters are set while the query is closed, and Open then runs it with the new values.
void TPKHistForm::Betoltes(int APartner, int ACikk)
{
    qHist->Close();
    qHist->ParamByName(L("partner"))->SetAsInteger(APartner);
    qHist->ParamByName(L("cikk"))->SetAsInteger(ACikk);
    qHist->Open();
}
