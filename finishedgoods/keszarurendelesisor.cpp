/*
 * Lets the user plan deliveries as rows of an in-memory dataset and turns each row into an order
 * head with one line in the database. KeszaruRendelesTaskacikkbol drives it: it builds the form,
 * gives it the ordered quantity and the stock, shows it, and after OK passes the form's csData to
 * RendelesekLetrehozasa. In the form, csData's BeforePost checks a row, and its AfterPost and
 * AfterDelete recompute the totals and buttons. The button handlers first post a row still being
 * edited, because the totals and the duplicate check read rows only in browse state.
 */
#include "finishedgoods/keszarurendelesisor.h"

#include "finishedgoods/keszarudatamodule.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"

#include <QKeyEvent>
#include <QMap>

#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace {

using TervixNaplo::Naploz;

TField* M(TDataSet* d, const char* n) { return d->FieldByName(QString::fromLatin1(n)); }

// Storage start and the invoicing flag belong to the installation-1 family.
bool Tarolasos() { return TNyomdaProfil::Aktualis().Csalad1(); }

// Gives the date as text without the time of day, so btnOkClick can use it both as the key for
// counting equal dates and as the text shown to the user.
QString DatumSzoveg(const QVariant& v) { return v.toDate().toString(QStringLiteral("yyyy.MM.dd.")); }

}  // namespace

// The order matters: the grid view needs the data source, the grid control and the buttons exist
// only after setupUi, and the closing RefreshButtons needs them all. FRendelt and keszlet are
// still 0 here, so whoever sets them must refresh again.
TfrmKeszarurRendelesiSor::TfrmKeszarurRendelesiSor(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    csData = new TClientDataSet(this);
    csData->setObjectName(L("csData"));
    csData->FieldDefs().Add(L("kod"), ftInteger);
    csData->FieldDefs().Add(L("datum"), ftDate);
    csData->FieldDefs().Add(L("tarolas_kezdete"), ftDate);
    csData->FieldDefs().Add(L("mennyiseg"), ftFloat);
    csData->FieldDefs().Add(L("szamlazando"), ftBoolean);
    csData->CreateDataSet();
    // Numbers new rows 1, 2, 3 and so on within this form. RefreshButtons relies on the value
    // being above 0 to recognise a real row; the number of a cancelled row is not used again.
    csData->OnNewRecord = [this](TDataSet* d) { M(d, "kod")->SetAsInteger(++FKovetkezo); };
    // A row needs its date, in the installation-1 family its storage start,
    // and its quantity; a refused row stays in edit.
    csData->BeforePost.AddListener([](TDataSet* d) {
        // The checks form a chain, so one message is shown at a time, for the first missing field.
        QString hiba;
        if (M(d, "datum")->IsNull())
            hiba = L("Tervezett szállítás kitöltendő!");
        else if (Tarolasos() && M(d, "tarolas_kezdete")->IsNull())
            hiba = L("Tárolás díjazásának kezdete kitöltendő!");
        else if (M(d, "mennyiseg")->IsNull())
            hiba = L("Mennyiség kitöltendő!");
        if (!hiba.isEmpty()) {
            frmTervixMsgDialog::TervixShowMessage(hiba);
            // Abort leaves Post by an exception, which also ends the handler that called
            // Befejezes. That is how a refused row keeps btnOkClick from closing the dialog.
            Abort();
        }
    });
    // Rows typed straight into the grid are posted without the button handlers, so the totals are
    // refreshed from the dataset's own events.
    csData->AfterPost.AddListener([this](TDataSet*) { RefreshButtons(); });
    csData->AfterDelete.AddListener([this](TDataSet*) { RefreshButtons(); });
    dsData = new TDataSource(this);
    dsData->setObjectName(L("dsData"));
    dsData->SetDataSet(csData);
    setupUi(this);
    TGridColumns oszlopok = {{"kod", QString(), {}, 0, false, true},
                             {"datum", L("Tervezett szállítás"), {}, 0, true, false, L("yyyy.mm.dd.")},
                             {"tarolas_kezdete", L("Tárolás díjazásának kezdete"), {}, 0, Tarolasos(), false,
                              L("yyyy.mm.dd.")},
                             {"mennyiseg", L("Mennyiség"), {}, 0, true, false, L(",0.00")}};
    // The storage start column is always in the list and merely hidden outside the installation-1
    // family, while the invoicing column is added only for that family.
    if (Tarolasos())
        oszlopok.push_back({.FieldName = L("szamlazando"), .Caption = L("Szállítás számlázandó?"), .Kind = epkCheckBox});
    tvData = CreateGridView(cxGrid1, L("tvData"), dsData, oszlopok, {.Appending = true, .Inserting = true});
    tvData->DataController()->Summary().FooterSummaryItems().Add(L("datum"), skCount, L(",0"));
    tvData->DataController()->Summary().FooterSummaryItems().Add(L("mennyiseg"), skSum, L(",0.00"));
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    connect(btnMasol, &QPushButton::clicked, this, [this] { btnMasolClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        // The pending row is dropped rather than posted, so an incomplete row cannot hold up
        // cancelling through the BeforePost checks.
        if (csData->State() != dsBrowse)
            csData->Cancel();
        SetModalResult(mrCancel);
    });
    RefreshButtons();
}

TfrmKeszarurRendelesiSor::~TfrmKeszarurRendelesiSor() = default;

QList<QVariant> TfrmKeszarurRendelesiSor::Oszlop(const char* Mezo)
{
    QList<QVariant> r;
    // Walking the rows moves the cursor, which would disturb a row being edited, so outside browse
    // state the result is empty. Callers then see no rows: Osszeg gives 0 and the duplicate check
    // finds nothing.
    if (csData->IsEmpty() || csData->State() != dsBrowse)
        return r;
    const TBookmark b = csData->GetBookmark();
    for (csData->First(); !csData->Eof(); csData->Next())
        r << M(csData, Mezo)->Value();
    csData->GotoBookmark(b);
    return r;
}

double TfrmKeszarurRendelesiSor::Osszeg()
{
    double s = 0;
    for (const QVariant& v : Oszlop("mennyiseg"))
        s += v.toDouble();
    return s;
}

// Must run in browse state to show true figures, since Osszeg is 0 during an edit and OK would be
// disabled.
void TfrmKeszarurRendelesiSor::RefreshButtons()
{
    btnUj->setEnabled(true);
    const bool sor = !csData->IsEmpty() && M(csData, "kod")->AsInteger() > 0;
    for (QPushButton* b : {btnModosit, btnMasol, btnTorol})
        b->setEnabled(sor);
    // With 1000 ordered, 200 in stock and 1100 planned, 100 remains and the label turns green;
    // with 1300 planned the result is -100 and it gets the warning colour. A remainder of exactly
    // 0 counts as green.
    const double osszeg = Osszeg(), marad = FRendelt + keszlet - osszeg;
    lblRendelt->setText(FormatFloat(L(",0.####"), FRendelt));
    lblMarado->setText(FormatFloat(L(",0.####"), marad));
    TStyle* st = dmSkin::GlobalSkinData()
                     ? dmSkin::GlobalSkinData()->GetStyleByName(marad < 0 ? L("styleKisKitty") : L("styleZold"))
                     : nullptr;
    // The fixed pink and green stand in when there is no skin, no such style or no valid colour in
    // it.
    const QColor szin = st && st->Color.isValid() ? st->Color : (marad < 0 ? QColor(255, 223, 225) : QColor(187, 255, 187));
    lblMarado->setAutoFillBackground(true);
    QPalette p = lblMarado->palette();
    p.setColor(QPalette::Window, szin);
    lblMarado->setPalette(p);
    // A negative remainder only colours the label; it does not block OK.
    btnOk->setEnabled(!csData->IsEmpty() && osszeg > 0);
}

// Posts a row in edit or insert state and does nothing in browse state. A row refused by
// BeforePost raises out of here, so the code after the call runs only with no pending row.
void TfrmKeszarurRendelesiSor::Befejezes()
{
    if (csData->State() != dsBrowse)
        csData->Post();
}

void TfrmKeszarurRendelesiSor::btnUjClick()
{
    Befejezes();
    // Refreshed before Append on purpose: once the new row is in insert state the sum would read
    // 0.
    RefreshButtons();
    csData->Append();
}

void TfrmKeszarurRendelesiSor::btnModositClick()
{
    Befejezes();
    RefreshButtons();
    if (!csData->IsEmpty())
        csData->Edit();
}

void TfrmKeszarurRendelesiSor::btnTorolClick()
{
    Befejezes();
    if (!csData->IsEmpty())
        csData->Delete();
    RefreshButtons();
}

void TfrmKeszarurRendelesiSor::btnMasolClick()
{
    // The F9 key reaches this method even when the button is disabled, hence the test for an empty
    // dataset below.
    Befejezes();
    if (csData->IsEmpty() || M(csData, "datum")->IsNull() || M(csData, "mennyiseg")->IsNull())
        return;
    // Both values are read before Append, because afterwards the current row is the new one. The
    // invoicing flag is not copied, and the copy gets its own kod from OnNewRecord.
    const QVariant datum = M(csData, "datum")->Value(), mennyiseg = M(csData, "mennyiseg")->Value();
    csData->Append();
    M(csData, "datum")->SetValue(datum);
    M(csData, "mennyiseg")->SetValue(mennyiseg);
    // The storage start is required where it is shown: the copy takes the
    // date as its start.
    if (Tarolasos())
        M(csData, "tarolas_kezdete")->SetValue(datum);
    // The copy goes through the same BeforePost checks. It keeps the source's date, so unless one
    // of the two is changed btnOkClick will ask about the repetition.
    csData->Post();
    RefreshButtons();
}

void TfrmKeszarurRendelesiSor::btnOkClick()
{
    // Posting first also brings the last typed row into the duplicate check, as Oszlop returns
    // nothing during an edit.
    Befejezes();
    QMap<QString, int> datumok;
    QStringList sorrend;
    for (const QVariant& v : Oszlop("datum")) {
        const QString d = DatumSzoveg(v);
        // Testing for exactly 2 lists a repeated date once, however often it occurs. For dates A,
        // B, A, A, B the counts reach 2 at the third and fifth rows, so the list is A, B.
        if (++datumok[d] == 2)
            sorrend << d;
    }
    if (!sorrend.isEmpty() &&
        !frmTervixMsgDialog::TervixQuestion(L("Dátum többszörözés!\r") + sorrend.join(L("\r")) +
                                            L("\rEnnek ellenére folytatja?")))
        return;
    SetModalResult(mrOk);
}

void TfrmKeszarurRendelesiSor::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_F8) {
        btnTorolClick();
        return;
    }
    if (Event->key() == Qt::Key_F9) {
        btnMasolClick();
        return;
    }
    TTervixDevExForm::keyPressEvent(Event);
}

namespace KeszarurRendelesiSorForm {

// Reads the article line, gathers the rows into parallel arrays, then writes heads, numbers and
// lines in one transaction. Sorok's cursor is moved and left at the end.
int RendelesekLetrehozasa(int Taskacikk, int Cegkod, TDataSet* Sorok)
{
    // The external order number is the article line's own if not empty, else the job bag's, else
    // empty text. The partner is left joined, so a bag without a partner record still gives a row.
    std::unique_ptr<TTervixQuery> src(CreateTervixQuery(
        nullptr, L("select tc.keszarucikkkod, tc.nev, tc.cikkszam, t.partner, t.taskaszam, t.szam,"
                   " cast(coalesce(nullif(tc.rendszam, ''), t.rendszam, '') as varchar(50)) as kulsomegrszam,"
                   " current_date as kelt, coalesce(nullif(p.ceg, ''), p.company) as ceg, p.zip, p.city, p.street,"
                   " p.nyomdaszallit, p.ugyintezo from taskacikkek tc inner join taska t on t.szam = tc.taska"
                   " left join partner p on p.code = t.partner where tc.kod = :taskacikk")));
    src->ParamByName(L("taskacikk"))->SetAsInteger(Taskacikk);
    src->Open();
    if (src->IsEmpty())
        throw Exception(L("A táskacikk nem található!"));
    TDataSet* s = src.get();
    const int cikk = M(s, "keszarucikkkod")->AsInteger();
    // An item without a qualification and an item not found both give empty text here.
    QString minosites = GlobalPgConnection
                            ->QueryValue(QStringLiteral("select coalesce((select fsc_minosites from karucikk where"
                                                        " kod = $1), '')"),
                                         {cikk})
                            .toString()
                            .trimmed();
    // Any text containing PEFC, in any letter case, takes the PEFC wording; any other non-empty
    // text takes the FSC wording.
    if (!minosites.isEmpty())
        minosites = minosites.toUpper().contains(L("PEFC")) ? TervixCommonTools::Nyomda.PEFCSzoveg
                                                            : TervixCommonTools::Nyomda.FSCSzoveg;
    const bool tarolas = Tarolasos();
    // One order head a planned delivery, all by one insert; their numbers
    // drawn one after the other; their lines by one insert.
    std::vector<QByteArray> datum, kezdete;
    std::vector<bool> nincsDatum, nincsKezdete, nincsEredeti, szamlazando;
    std::vector<double> mennyiseg;
    // ISO text is read the same way by the server's date cast whatever its date style. A null date
    // gives empty bytes, so its flag in the matching null vector must be set too.
    const auto Nap = [](TField* F) {
        return F->IsNull() ? QByteArray() : DateTimeToQDate(F->AsDateTime()).toString(Qt::ISODate).toLatin1();
    };
    for (Sorok->First(); !Sorok->Eof(); Sorok->Next()) {
        datum.push_back(Nap(M(Sorok, "datum")));
        nincsDatum.push_back(M(Sorok, "datum")->IsNull());
        kezdete.push_back(tarolas ? Nap(M(Sorok, "tarolas_kezdete")) : QByteArray());
        nincsKezdete.push_back(!tarolas || M(Sorok, "tarolas_kezdete")->IsNull());
        // The original delivery date is sent as the planned date array again, but with its own
        // null flags, so it stays null outside the installation-1 family.
        nincsEredeti.push_back(!tarolas || nincsDatum.back());
        szamlazando.push_back(tarolas && M(Sorok, "szamlazando")->AsBoolean());
        mennyiseg.push_back(M(Sorok, "mennyiseg")->AsFloat());
    }
    // Without rows no transaction is opened and the result is 0.
    if (datum.empty())
        return 0;
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
    TPgConnection* c = tr.Connection();
    QList<int> fejek;
    // The four arrays are unnested side by side, so they must have equal length. Heads are
    // inserted in row order and their kod values come back sorted, and the code takes the i-th as
    // the head of row i: for 501,502,503 the second row's quantity goes to 502. This pairing needs
    // kod to rise in insertion order.
    for (const QString& k :
         c->QueryValue(
              QStringLiteral(
                  "with t as (insert into karurendelfej (taska, taskaszam, cegkod, partner, kulsomegrszam, statusz,"
                  " nyomda_szallit, kelt, szallitas_datuma, x_ins_user, ceg, isz, varos, utca, megjegyzes, ugyintezo,"
                  " tarolas_kezdete, eredeti_szallitas_datuma, szallitas_szamlazando) select $1, $2, $3, $4, $5, 5,"
                  " $6, $7, cast(u.datum as date), $8, $9, $10, $11, $12, $13, $14, cast(u.kezdete as date),"
                  " cast(u.eredeti as date), u.szamlazando from unnest($15, $16, $17, $18) with ordinality u(datum,"
                  " kezdete, eredeti, szamlazando, i) order by u.i returning kod) select string_agg(kod::text, ','"
                  " order by kod) from t"),
              {M(s, "szam")->AsInteger(), M(s, "taskaszam")->AsString(), Cegkod, M(s, "partner")->AsInteger(),
               M(s, "kulsomegrszam")->AsString(), M(s, "nyomdaszallit")->AsBoolean() ? 1 : 0, M(s, "kelt")->Value(),
               TervixCommonTools::AktUserKod, M(s, "ceg")->AsString(), M(s, "zip")->AsString(), M(s, "city")->AsString(),
               M(s, "street")->AsString(), L("Táskaszám:") + M(s, "taskaszam")->AsString(), M(s, "ugyintezo")->Value(),
               PgTextArray(datum, &nincsDatum), PgTextArray(kezdete, &nincsKezdete), PgTextArray(datum, &nincsEredeti),
               PgBoolArray(szamlazando)})
             .toString()
             .split(QLatin1Char(','), Qt::SkipEmptyParts))
        fejek << k.toInt();
    // A different count would pair quantities with the wrong heads, so it raises before any line
    // is written.
    if (size_t(fejek.size()) != datum.size())
        throw Exception(L("A megrendelések létrehozása nem sikerült."));
    keszarudatamodule::KaruRendel_MegrendelesSzamokMentese(tr, fejek, M(s, "partner")->AsInteger());
    // Pairs the i-th head with the i-th quantity. An empty qualification is stored as null, not as
    // empty text.
    c->ExecSQL(QStringLiteral("insert into karurendeltet (rendelfej, cikk, cikknev, cikkszam, mennyiseg, statusz,"
                              " megjegyzes) select u.fej, $1, $2, $3, u.m, 5, $4 from unnest($5, $6) with ordinality"
                              " u(fej, m, i) order by u.i"),
               {cikk, M(s, "nev")->AsString(), M(s, "cikkszam")->AsString(),
                minosites.isEmpty() ? QVariant() : QVariant(minosites),
                PgIntArray(std::vector<int>(fejek.begin(), fejek.end())), PgFloatArray(mennyiseg)});
    tr.Commit();
    return int(fejek.size());
}

void KeszaruRendelesTaskacikkbol(int Taskacikk, QObject* Owner, int Cegkod, double Mennyiseg)
{
    std::unique_ptr<TfrmKeszarurRendelesiSor, TFormDeleter> f(CreateForm<TfrmKeszarurRendelesiSor>(Owner));
    f->FRendelt = Mennyiseg;
    f->keszlet = GlobalPgConnection
                     ->QueryValue(QStringLiteral("select coalesce(sum(kck.mennyiseg), 0) from karucikkkeszlet kck"
                                                 " join taskacikkek tc on tc.keszarucikkkod = kck.cikk"
                                                 " where tc.kod = $1"),
                                  {Taskacikk})
                     .toDouble();
    // Repeats the refresh done in the constructor, now with the real ordered quantity and stock.
    f->RefreshButtons();
    if (f->ShowModal() != mrOk)
        return;
    try {
        // The form object lives until this function ends, so its rows can still be read after the
        // dialog has closed.
        const int db = RendelesekLetrehozasa(Taskacikk, Cegkod, f->csData);
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("%1 új megrendelés létrehozva!").arg(db));
    } catch (const std::exception& e) {
        // The exception stops here: it is logged and shown, and the caller gets no sign of the
        // failure.
        TervixNaplo::NaplozHiba(ExceptionMessage(e));
        frmTervixMsgDialog::TervixErrorMessage(L("Hiba történt a mentés során:\r") + ExceptionMessage(e));
    }
}

}  // namespace KeszarurRendelesiSorForm
