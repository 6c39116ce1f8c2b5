/*
 * Runs the dialog that gives one job bag a strict number group and a range of numbers. Betoltes
 * has to run before the dialog is shown, because it stores the job bag's record that the
 * next-number and OK handlers read. The choice is held in SzCikkKod and Szigoru, apart from the
 * grid's cursor: moving in the group grid just reloads the list of job bags, and btnKivalasztClick
 * turns the current row into the choice. The range has no variable of its own; Tol and Ig read it
 * from the edits. OK hands the four values to SzigSorsz::Megerosites and closes the dialog if that
 * accepts them.
 */
#include "finishedgoods/getszigsorszform.h"

#include "finishedgoods/szigsorszam.h"
#include "finishedgoods/ujszigsorszform.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"
#include "ui/tervixsqlfuttato.h"

#include <QRegularExpressionValidator>

#include <memory>
#include "platform/core/utf8.h"

namespace {

void Uzenet(const QString& Szoveg) { frmTervixMsgDialog::TervixShowMessage(Szoveg); }

}  // namespace

TGetSzigSorszForm::TGetSzigSorszForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The order matters: Racsok needs the grids that setupUi creates and the data sources that
    // Adatkeszletek creates.
    Adatkeszletek();
    SetPosition(poScreenCenter);
    setupUi(this);
    Racsok();
    // Eighteen digits always fit into a qint64, so neither the conversion nor the sums of two
    // fields can overflow on typed input. An empty field or a lone minus sign passes the validator
    // and is read as 0.
    auto* szamok = new QRegularExpressionValidator(QRegularExpression(L("-?[0-9]{0,18}")), this);
    for (QLineEdit* e : {Stol, Sig, sdb})
        e->setValidator(szamok);
    // Without the right the groups can't be maintained, but a group and a range can still be
    // chosen.
    const bool jog = GuiDatamodule::JogEllenorzes(1011);
    for (QPushButton* b : {static_cast<QPushButton*>(btnUj), static_cast<QPushButton*>(btnModosit),
                           static_cast<QPushButton*>(btnTorles)})
        b->setEnabled(jog);
    qCsoport->AfterScroll.AddListener([this](TDataSet*) { TaskakFrissites(); });
    connect(Stol, &QLineEdit::textChanged, this, [this] { StolSigChange(); });
    connect(Sig, &QLineEdit::textChanged, this, [this] { StolSigChange(); });
    connect(sdb, &QLineEdit::textChanged, this, [this] { sdbChange(); });
    connect(btnKivalaszt, &QPushButton::clicked, this, [this] { btnKivalasztClick(); });
    connect(btnNemSzigoru, &QPushButton::clicked, this, [this] { btnNemSzigoruClick(); });
    connect(btnKovetkezo, &QPushButton::clicked, this, [this] { btnKovetkezoClick(); });
    connect(btnTortenet, &QPushButton::clicked, this, [this] { btnTortenetClick(); });
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    // Cancel needs no handler: the dialog's own choice lives in its members and edits until OK
    // passes it on.
    btnMegsem->SetModalResult(mrCancel);
}

void TGetSzigSorszForm::Adatkeszletek()
{
    // Both ends belong to the range, hence the + 1: 101 to 200 is 100 pieces. The database
    // computes db, so an edited group shows its new count after the query is reopened.
    qCsoport = CreateTervixQuery(this, L("select szigsorszcikk.*, sorszamig - sorszamtol + 1 as db from szigsorszcikk"
                                         " order by kod"),
                                 true, L("kod"), L("szigsorszcikk_kod_seq"));
    qCsoport->setObjectName(L("qCsoport"));
    qTaskak = CreateTervixQuery(this, L("select partner.company as partnernev, taska.szam, taska.taskaszam, taska.cim,\n"
                                        "taska.sorszamjel, taska.sorszamtol, taska.sorszamig, taska.szigsorsz,\n"
                                        "taska.sorszamig - taska.sorszamtol + 1 as db\n"
                                        "from taska\n"
                                        "inner join partner on partner.code=taska.partner\n"
                                        "where taska.szigsorszcikk =:kod\n"
                                        "order by sorszamtol"));
    qTaskak->setObjectName(L("qTaskak"));
    dsCsoport = new TDataSource(this);
    dsCsoport->setObjectName(L("dsCsoport"));
    dsCsoport->SetDataSet(qCsoport);
    dsTaskak = new TDataSource(this);
    dsTaskak->setObjectName(L("dsTaskak"));
    dsTaskak->SetDataSet(qTaskak);
}

void TGetSzigSorszForm::Racsok()
{
    tvCsoport = CreateGridView(cxGrid1, L("tvCsoport"), dsCsoport,
                               {{"nev", "Megnevezés"},
                                {"sorszamjel", "Jel"},
                                {"sorszamtol", "Kezdő"},
                                {"sorszamig", "Vége"},
                                {"sorszamhossz", "Karakter"},
                                {"db", "Db"},
                                {"aktiv", "Aktív", {}, 0, true, false, {}, epkCheckBox}},
                               {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod"),
                                .ColumnPrefix = L("colCs")});
    tvTaskak = CreateGridView(cxGrid2, L("tvTaskak"), dsTaskak,
                              {{"taskaszam", "Táskaszám"},
                               {"partnernev", "Megrendelő"},
                               {"cim", "Cím"},
                               {"sorszamtol", "Kezdő"},
                               {"sorszamig", "Vége"},
                               {"db", "Db"},
                               {"szigsorsz", "Aktív", {}, 0, true, false, {}, epkCheckBox}},
                              {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("szam"),
                               .ColumnPrefix = L("colT")});
    ElemzoGrid1->InitFrame(cxGrid2, this, false);
}

TGetSzigSorszForm::~TGetSzigSorszForm() = default;

// Keeps the pointer without owning it, so the record must outlive the dialog. A null group becomes
// -1, which the other methods treat as "no strict group".
void TGetSzigSorszForm::Betoltes(TDataSet* ATaska)
{
    Taska = ATaska;
    TField* cs = Taska->FieldByName(L("szigsorszcikk"));
    SzCikkKod = cs->IsNull() ? -1 : cs->AsInteger();
    Szigoru = Taska->FieldByName(L("szigsorsz"))->AsBoolean();
    // The change handlers are already connected, so these two lines fill the count as well. With
    // 101 and 200, the first line gives 0 - 101 + 1 = -100 while Sig is still empty, and the
    // second corrects it to 100.
    Stol->setText(QString::number(Taska->FieldByName(L("sorszamtol"))->AsLargeInt()));
    Sig->setText(QString::number(Taska->FieldByName(L("sorszamig"))->AsLargeInt()));
    qCsoport->Close();
    qCsoport->Open();
    Pozicio(SzCikkKod);
    // Called directly because Pozicio moves no cursor when the job bag has no group, and the list
    // must be loaded then too.
    TaskakFrissites();
    CsoportNev();
}

// False when the query is closed or has no such group; btnKovetkezoClick uses that as its guard.
bool TGetSzigSorszForm::Pozicio(int Kod)
{
    return qCsoport->Active() && qCsoport->Locate(L("kod"), Kod, {});
}

void TGetSzigSorszForm::TaskakFrissites()
{
    // Closed before the check, so with no group to show the list stays empty instead of keeping
    // the previous group's job bags.
    qTaskak->Close();
    if (!qCsoport->Active() || qCsoport->IsEmpty())
        return;
    qTaskak->ParamByName(L("kod"))->SetAsInteger(qCsoport->FBN(L("kod"))->AsInteger());
    qTaskak->Open();
}

void TGetSzigSorszForm::CsoportNev()
{
    if (SzCikkKod < 1) {
        teCsoport->setText(L("- ") + TervixCommonTools::CrossTrans(L("Nem szigorú sorszám")) + L(" -"));
        return;
    }
    QVariant nev;
    TervixQuery::GetSQLValue(L("select nev from szigsorszcikk where kod=:kod"), {L("kod")}, {SzCikkKod}, L("nev"), nev);
    teCsoport->setText(nev.toString());
}

// Recomputes the count from the two ends: 5 and 14 give 10. FCsatolas stops the loop, since
// writing sdb fires sdbChange, which would write Sig back while the user is still typing in it.
void TGetSzigSorszForm::StolSigChange()
{
    if (FCsatolas)
        return;
    FCsatolas = true;
    const qint64 db = Ig() - Tol() + 1;
    if (sdb->text().toLongLong() != db)
        sdb->setText(QString::number(db));
    FCsatolas = false;
}

// The opposite direction: the first number stays and the last one moves, so 5 with a count of 10
// gives 14. An empty count is read as 0 and puts the last number one below the first.
void TGetSzigSorszForm::sdbChange()
{
    if (FCsatolas)
        return;
    FCsatolas = true;
    const qint64 ig = Tol() + sdb->text().toLongLong() - 1;
    if (ig != Ig())
        Sig->setText(QString::number(ig));
    FCsatolas = false;
}

// Takes over the group under the cursor and makes the job bag strict; the range in the edits is
// left as it is. An inactive group is refused and the earlier choice stays.
void TGetSzigSorszForm::btnKivalasztClick()
{
    if (!qCsoport->Active() || qCsoport->IsEmpty())
        return;
    if (!qCsoport->FBN(L("aktiv"))->AsBoolean()) {
        Uzenet(L("Inaktív sorszám!"));
        return;
    }
    SzCikkKod = qCsoport->FBN(L("kod"))->AsInteger();
    Szigoru = true;
    CsoportNev();
}

void TGetSzigSorszForm::btnNemSzigoruClick()
{
    SzCikkKod = -1;
    Szigoru = false;
    CsoportNev();
}

// Works on the chosen group, not on the row under the cursor, and moves the cursor to it. Without
// a strict group SzCikkKod is -1, no row is found and nothing happens. Writing Stol runs
// StolSigChange, so Sig stays and the count follows.
void TGetSzigSorszForm::btnKovetkezoClick()
{
    if (!Pozicio(SzCikkKod))
        return;
    Stol->setText(QString::number(SzigSorsz::Kovetkezo(SzCikkKod, Taska->FieldByName(L("szam"))->AsInteger())));
}

void TGetSzigSorszForm::btnTortenetClick()
{
    if (!qCsoport->Active() || qCsoport->IsEmpty())
        return;
    std::unique_ptr<TTervixSQLFuttato> q(new TTervixSQLFuttato(nullptr));
    q->SetSQLText(L("select taska, sorszamtol, sorszamig, aktiv, letrehozva, userkod from szigsorszlog where kod=:kod"
                    " order by letrehozva"));
    q->ParamByName(L("kod"))->SetAsInteger(qCsoport->FBN(L("kod"))->AsInteger());
    q->Dtolkell = false;
    q->Digkell = false;
    q->Infogomb1kell = false;
    // Each entry pairs a column of the query with the title shown for it.
    q->SetMezoCimek({L("taska=Táska"), L("sorszamtol=Kezdő"), L("sorszamig=Vége"), L("aktiv=Aktív"),
                     L("letrehozva=Időpont"), L("userkod=Felhasználó")});
    q->Futtatas();
}

// Opens the editor on qCsoport itself, already in insert or edit state, and ends that state with
// Post or Cancel. For a change there must be a current row, which btnModositClick checks.
void TGetSzigSorszForm::Szerkesztes(bool Uj)
{
    const int kod = Uj ? -1 : qCsoport->FBN(L("kod"))->AsInteger();
    if (Uj)
        qCsoport->Append();
    else
        qCsoport->Edit();
    std::unique_ptr<TUjSzigSorszForm> f(CreateForm<TUjSzigSorszForm>(qCsoport, nullptr));
    // Once a group is in use, its number width and its two ends are locked, while the name can
    // still be changed.
    const bool hasznalt = !Uj && SzigSorsz::HasznaltCsoport(kod);
    for (QWidget* w : {static_cast<QWidget*>(f->edKarakter), static_cast<QWidget*>(f->edKezdo),
                       static_cast<QWidget*>(f->edVege)})
        w->setEnabled(!hasznalt);
    // A blank name counts as a cancel: the record is dropped without a message.
    if (f->ShowModal() == mrOk && !qCsoport->FBN(L("nev"))->AsString().trimmed().isEmpty()) {
        qCsoport->Post();
        // The key has to be read between Post and Close: a new group has it by then, and reopening
        // loses the position, which Pozicio restores from it.
        const int uj = qCsoport->FBN(L("kod"))->AsInteger();
        qCsoport->Close();
        qCsoport->Open();
        Pozicio(uj);
    } else {
        qCsoport->Cancel();
    }
    TaskakFrissites();
}

void TGetSzigSorszForm::btnUjClick() { Szerkesztes(true); }

void TGetSzigSorszForm::btnModositClick()
{
    if (qCsoport->Active() && !qCsoport->IsEmpty())
        Szerkesztes(false);
}

void TGetSzigSorszForm::btnTorlesClick()
{
    if (!qCsoport->Active() || qCsoport->IsEmpty())
        return;
    if (SzigSorsz::HasznaltCsoport(qCsoport->FBN(L("kod"))->AsInteger())) {
        Uzenet(L("Használt tétel, nem törölhető!"));
        return;
    }
    QString hiba;
    // A false result without a text is passed over in silence; an error is shown just when there
    // is a text for it.
    if (!TervixUtils::SorTorlesKerdessel(qCsoport, &hiba) && !hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(hiba);
    TaskakFrissites();
}

// If the set-up is refused, the reason is shown and the dialog stays open with the values kept for
// correction.
void TGetSzigSorszForm::btnOkClick()
{
    const SzigSorsz::TEredmeny e = SzigSorsz::Megerosites(Taska, {SzCikkKod, Szigoru, Tol(), Ig()});
    if (!e.Ok()) {
        Uzenet(e.Hiba);
        return;
    }
    SetModalResult(mrOk);
}

namespace SzigSorsz {

bool SzigSorszValasztas(TDataSet* Taska)
{
    std::unique_ptr<TGetSzigSorszForm> f(CreateForm<TGetSzigSorszForm>(nullptr));
    f->Betoltes(Taska);
    return f->ShowModal() == mrOk;
}

}  // namespace SzigSorsz
