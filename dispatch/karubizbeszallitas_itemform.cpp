/*
 * Edits an existing voucher of movement type 1 together with its lines, and keeps a history row of
 * the state before each change. The dialog holds the head in an updatable query and the lines in a
 * memory dataset; neither is posted to the database from there. SaveData collects both into plain
 * records and hands them to Mentes, which writes history, head, lines and packages in one
 * transaction. The two column tables, FejMezok and TetelMezok, tie column names to record members
 * and are shared by loading, saving and comparing, so a column has to be added there as well as in
 * the SQL texts.
 */
#include "dispatch/karubizbeszallitas_itemform.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/mezotabla.h"
#include "platform/db/params.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>
#include "platform/core/utf8.h"

using namespace TervixNaplo;

namespace KaruBizonylat_BeszallitasItemForm {

namespace {

using TervixRovid::Keszit;

// The row's values into the statement's parameters of the same names.
void Parameterek(TTervixQuery* q, const TPgRowValues& Sor)
{
    // A value without a parameter of its name is skipped, and a parameter without a value keeps
    // what it had. Mentes relies on the second case: :kod is bound beforehand and is not among the
    // head columns.
    for (const TPgColumnValue& v : Sor)
        if (TParam* p = q->Params().FindParam(v.Name))
            p->SetValue(v.Value);
}

using MezoTabla::CsakAdat;
using MezoTabla::TNulla;

// The lines as they are, every column with its package's date and supplier,
// each as its text (an empty one as null).
QString Tetelek(int aFej, const QString& aIdo)
{
    QJsonArray tet;
    // The left join keeps lines that have no package; their date and supplier become null.
    auto q = Keszit(L("select t.*, cs.csomagdatum, cs.beszallito from karubiztet t left join karucsomag cs on"
                      " cs.kod = t.csomag where t.bizfejkod = :kod order by t.kod"),
                    {{"kod", aFej}});
    q->Open();
    for (; !q->Eof(); q->Next()) {
        QJsonObject o;
        for (TField* f : q->Fields()) {
            QString s;
            // A field that cannot be given as text is recorded with its error message, so one bad
            // value does not stop the history row and with it the whole save.
            try {
                s = f->AsString();
            } catch (const Exception& E) {
                s = E.Message();
            }
            o.insert(f->FieldName(), s.isEmpty() ? QJsonValue() : QJsonValue(s));
        }
        tet.append(o);
    }
    // The outer object is put together by hand around the compact array, as
    // {"tet":[...],"x_ins_user":5,"x_ins_date":"..."}. aIdo goes in unescaped, so it must stay a
    // plain timestamp such as the one Mentes gets from to_char.
    return QStringLiteral("{\"tet\":") + QString::fromUtf8(QJsonDocument(tet).toJson(QJsonDocument::Compact))
           + QStringLiteral(",\"x_ins_user\":") + QString::number(TervixCommonTools::AktUserKod)
           + QStringLiteral(",\"x_ins_date\":\"") + aIdo + QStringLiteral("\"}");
}

// The lines' prices and their packages' date, supplier and price, each
// table by one update; the first line that is not of this voucher stops the
// save. A package on two lines takes the later line's values.
void TetelekMentese(int aFej, const QVector<TTetel>& aTetelek)
{
    if (aTetelek.isEmpty())
        return;
    // Parallel arrays: position i in each of them belongs to the same line, so every pass of the
    // loop must push exactly one element to each. The bool vectors mark the nulls, which the int
    // and double elements cannot express.
    std::vector<int> kod, db, beszallito;
    std::vector<double> listaar, beszar;
    std::vector<QByteArray> datum;
    std::vector<bool> nincsDb, nincsListaar, nincsBeszar, nincsDatum, nincsBeszallito;
    // Finds a column's value by name; a missing column gives an invalid QVariant, which ures below
    // treats as null.
    const auto ertek = [](const TPgRowValues& Sor, const char* Nev) {
        for (const TPgColumnValue& v : Sor)
            if (v.Name == QLatin1String(Nev))
                return v.Value;
        return QVariant();
    };
    const auto ures = [](const QVariant& v) { return !v.isValid() || v.isNull(); };
    for (const TTetel& t : aTetelek) {
        const TPgRowValues sor = MezoTabla::Sor(t, TetelMezok());
        kod.push_back(t.Kod);
        const QVariant d = ertek(sor, "listaardb"), la = ertek(sor, "listaarhuf"), ba = ertek(sor, "beszarhuf"),
                       cd = ertek(sor, "csomagdatum"), bs = ertek(sor, "beszallito");
        nincsDb.push_back(ures(d));
        db.push_back(d.toInt());
        nincsListaar.push_back(ures(la));
        listaar.push_back(la.toDouble());
        nincsBeszar.push_back(ures(ba));
        beszar.push_back(ba.toDouble());
        // A value that is no valid date is sent as null, like an empty one. The flag has to be
        // pushed first, because the next line reads it back with back().
        nincsDatum.push_back(ures(cd) || !cd.toDate().isValid());
        datum.push_back(nincsDatum.back() ? QByteArray() : cd.toDate().toString(Qt::ISODate).toUtf8());
        nincsBeszallito.push_back(ures(bs));
        beszallito.push_back(bs.toInt());
    }
    const QVariantList p{aFej,
                         PgIntArray(kod),
                         PgIntArray(db, &nincsDb),
                         PgFloatArray(listaar, &nincsListaar),
                         PgFloatArray(beszar, &nincsBeszar),
                         PgTextArray(datum, &nincsDatum),
                         PgIntArray(beszallito, &nincsBeszallito)};
    // The key of the first line left out (0: none).
    const int idegen =
        GlobalPgConnection
            ->QueryValue(QStringLiteral("with u as (select * from unnest($2, $3, $4, $5, $6, $7) with ordinality"
                                        " u(kod, db, listaar, beszar, datum, beszallito, i)), t as (update karubiztet"
                                        " t set listaardb = u.db, listaarhuf = u.listaar, beszarhuf = u.beszar from u"
                                        " where t.kod = u.kod and t.bizfejkod = $1 returning t.kod) select"
                                        " coalesce((select u.kod from u where u.kod not in (select kod from t) order"
                                        " by u.i limit 1), 0)"),
                         p)
            .toInt();
    if (idegen != 0)
        throw Exception(QStringLiteral("A(z) %1 tétel nem ehhez a bizonylathoz tartozik!").arg(idegen));
    GlobalPgConnection->ExecSQL(
        QStringLiteral("update karucsomag cs set cikkbeszarnetto = p.beszar, csomagdatum = cast(p.datum as date),"
                       " beszallito = p.beszallito from (select distinct on (t.csomag) t.csomag, u.beszar, u.datum,"
                       " u.beszallito from unnest($2, $3, $4, $5, $6, $7) with ordinality u(kod, db, listaar, beszar,"
                       " datum, beszallito, i) join karubiztet t on t.kod = u.kod and t.bizfejkod = $1 order by"
                       " t.csomag, u.i desc) p where cs.kod = p.csomag"),
        p);
}

}  // namespace

// The head columns the user may change. The names must match both the fields of qFej and the
// placeholders of the update in Mentes; Fejertekek compares the same columns when the dialog is
// cancelled.
const MezoTabla::TTabla<TFej>& FejMezok()
{
    static const MezoTabla::TTabla<TFej> t = {
        {"szallito", &TFej::Szallito},
        {"taskaszam", &TFej::Taskaszam},
        {"szamlaszam", &TFej::Szamlaszam},
        {"megjegyzes", &TFej::Megjegyzes},
    };
    return t;
}

// The lines: the line (karubiztet), its item, store and location as texts,
// and its package's date and supplier.
const MezoTabla::TTabla<TTetel>& TetelMezok()
{
    // Entries made with CsakAdat have no record member: they exist in the memory dataset for
    // display and do not travel into TTetel. The names must equal the column aliases of the select
    // in Init, which copies by name.
    static const MezoTabla::TTabla<TTetel> t = {
        {"kod", &TTetel::Kod, TNulla::Ertek, false, {ftInteger}},
        CsakAdat<TTetel>("cikkszam", {ftString, 200}),
        CsakAdat<TTetel>("cikkszam2", {ftString, 200}),
        CsakAdat<TTetel>("cikknev", {ftString, 200}),
        CsakAdat<TTetel>("csomagszam", {ftString, 200}),
        CsakAdat<TTetel>("raktar", {ftString, 200}),
        CsakAdat<TTetel>("rakhely", {ftString, 200}),
        {"listaardb", &TTetel::ListaarDb, TNulla::Ertek, false, {ftInteger}},
        CsakAdat<TTetel>("mennyiseg", {ftFloat}),
        {"listaarhuf", &TTetel::ListaarHuf, TNulla::Ertek, false, {ftFloat}},
        {"beszarhuf", &TTetel::BeszarHuf, TNulla::Ertek, false, {ftFloat}},
        CsakAdat<TTetel>("csomagkod", {ftInteger}),
        {"csomagdatum", &TTetel::CsomagDatum, TNulla::Ertek, false, {ftDate}},
        {"beszallito", &TTetel::Beszallito, TNulla::Ures, false, {ftInteger}},
    };
    return t;
}

// Writes the whole change or nothing. A zero key or a blank reason raises an exception to the
// caller, before the transaction starts; an Exception after that is rolled back, logged and shown,
// and answered with false.
bool Mentes(int aFej, const TFej& aUjFej, const QVector<TTetel>& aTetelek, const QString& aOk)
{
    if (aFej == 0)
        throw Exception(L("Hibás azonosító (0)!"));
    if (aOk.trimmed().isEmpty())
        throw Exception(L("A módosítás oka kötelezően kitöltendő!"));
    TPgTransaction tr(GlobalPgConnection);
    try {
        // "for update" locks the head row until the transaction ends, so two saves of the same
        // voucher run one after the other and the second records the first one's result in its
        // history.
        auto fej = Keszit(L("select mozgastipus from karubizfej where kod = :kod for update"), {{"kod", aFej}});
        fej->Open();
        if (fej->Eof())
            throw Exception(L("A keresett bejegyzés nem található!"));
        // Only movement type 1 may be changed here; any other type ends in the rollback below.
        if (fej->Fields()[0]->AsInteger() != 1)
            throw Exception(L("Ez a bizonylattípus nem módosítható!"));
        // The time comes from the database server, so the history does not depend on the clock of
        // the workstation.
        auto ido = Keszit(L("select to_char(localtimestamp, 'YYYY-MM-DD\"T\"HH24:MI:SS')"), {});
        ido->Open();
        // The history row first, from the voucher as it still is.
        auto hist = Keszit(L("insert into karubizhist (bizfejkod, modositas_oka, tetelek, mozgastipus, rogzitette,"
                             " rogzitve, taskaszam, szallito, megjegyzes, szamlaszam, szallfej, beszfej, x_ins_user)"
                             " select kod, :ok, :tetelek, mozgastipus, rogzitette, rogzitve, taskaszam, szallito,"
                             " megjegyzes, szamlaszam, szallfej, beszfej, :user from karubizfej where kod = :kod"),
                           {{"ok", aOk.trimmed()},
                            {"tetelek", Tetelek(aFej, ido->Fields()[0]->AsString())},
                            {"user", TervixCommonTools::AktUserKod},
                            {"kod", aFej}});
        // Must run before the updates below: both the select inside this insert and Tetelek read
        // the tables directly, and would otherwise record the new values as the old ones.
        hist->ExecSQL();
        TFej uj = aUjFej;
        // The invoice number is stored without surrounding spaces; the other head texts go in as
        // typed.
        uj.Szamlaszam = uj.Szamlaszam.trimmed();
        auto f = Keszit(L("update karubizfej set szallito = :szallito, taskaszam = :taskaszam,"
                          " szamlaszam = :szamlaszam, megjegyzes = :megjegyzes where kod = :kod"),
                        {{"kod", aFej}});
        Parameterek(f.get(), MezoTabla::Sor(uj, FejMezok()));
        f->ExecSQL();
        TetelekMentese(aFej, aTetelek);
        tr.Commit();
        return true;
    } catch (const Exception& E) {
        // The rollback comes before the message, so the row locks are not held while the user
        // reads it.
        tr.Rollback();
        NaplozHiba(L("TfrmKaruBizBeszallitas_Item.SaveData: ") + E.Message());
        frmTervixMsgDialog::TervixErrorMessage(E.Message());
        return false;
    }
}

}  // namespace KaruBizonylat_BeszallitasItemForm

namespace KaruBizonylat_BeszallitasItemForm {

// Answers true when the dialog closed with a successful save. A zero key or a voucher that cannot
// be found raises an exception instead of answering false.
bool KaruBizBeszallitas_Modositas(int aFej, QObject* aOwner)
{
    if (aFej == 0)
        throw Exception(L("Hibás azonosító (0)!"));
    std::unique_ptr<TfrmKaruBizBeszallitas_Item> f(CreateForm<TfrmKaruBizBeszallitas_Item>(aOwner));
    f->Init(aFej, 0);
    return f->ShowModal() == mrOk;
}

}  // namespace KaruBizonylat_BeszallitasItemForm

using namespace KaruBizonylat_BeszallitasItemForm;

TfrmKaruBizBeszallitas_Item::TfrmKaruBizBeszallitas_Item(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The voucher number is the key padded with zeros to eight digits: 1234 shows as 00001234.
    qFej = CreateTervixQuery(this, L("select *, right('0000000' || cast(kod as varchar), 8) bizonylatszam from karubizfej where kod=:kod"));
    qFej->setObjectName(QStringLiteral("qFej"));
    dsFej = new TDataSource(this);
    dsFej->setObjectName(QStringLiteral("dsFej"));
    dsFej->SetDataSet(qFej);
    // The head has to be editable for the dialog's fields, yet it is never posted: SaveData reads
    // the edited values out of it and the buttons end the edit with Cancel.
    qFej->SetReadOnly(false);
    // recorded at, as the voucher list shows it
    kxdstools::SetFieldFormatsOnOpen(qFej, {QStringLiteral("rogzitve=yyyy.mm.dd. hh:nn")});

    // The lines the dialog edits: kept in memory, written by the save.
    mdTetel = new TClientDataSet(this);
    mdTetel->setObjectName(QStringLiteral("mdTetel"));
    // The fields must be defined before CreateDataSet, and the dataset must exist before the
    // OnGetText handler is attached to its supplier field further down.
    MezoTabla::Mezok(mdTetel, TetelMezok());
    mdTetel->CreateDataSet();
    dsTetel = new TDataSource(this);
    dsTetel->setObjectName(QStringLiteral("dsTetel"));
    dsTetel->SetDataSet(mdTetel);
    qPartner = CreateTervixQuery(this, L("select code kod, company nev from partner order by company, code"));
    qPartner->setObjectName(QStringLiteral("qPartner"));
    dsPartner = new TDataSource(this);
    dsPartner->setObjectName(QStringLiteral("dsPartner"));
    dsPartner->SetDataSet(qPartner);

    // The supplier shows its name.
    mdTetel->FieldByName(QStringLiteral("beszallito"))->OnGetText =
        std::bind_front(&TfrmKaruBizBeszallitas_Item::on_beszallito_GetText, this);
    setupUi(this);
    // Needs cxGrid1 from setupUi and the data sources made above, so it comes after both.
    RacsEpites();
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
}

void TfrmKaruBizBeszallitas_Item::RacsEpites()
{
    // The first seven columns show values the save does not write. The last five are those
    // TetelekMentese stores: unit quantity and list price on the line, date and supplier on the
    // package, and the purchase price on both.
    const TGridColumns tvTetelOszlopok = {
        {"cikkszam", "Cikkszám", "colCikkszam", 0, true, true},
        {"cikkszam2", "Cikkszám 2", "colCikkszam2", 0, true, true},
        {"cikknev", "Cikk neve", "colCikknev", 0, true, true},
        {"csomagszam", "Csomagszám", "colCsomagszam", 0, true, true},
        {"raktar", "Raktár", "colRaktar", 0, true, true},
        {"rakhely", "Rakhely", "colRakhely", 0, true, true},
        {"mennyiseg", "Mennyiség", "colMennyiseg", 0, true, true, ",0.####"},
        {"beszallito", "Külsős beszállító", "colBeszallito", 180, true, false, {}, epkLookupCombo},
        {"csomagdatum", "Csomag dátum", "colCsomagdatum", 0, true, false, {}, epkDate},
        {"listaardb", "Egység mennyiség", "colListaardb", 0, true, false, ",0"},
        {"listaarhuf", "Listaár (HUF)", "colListaarhuf", 0, true, false, ",0.00"},
        {"beszarhuf", "Beszerzési ár (HUF)", "colBeszarhuf", 0, true, false, ",0.00"},
    };
    // Rows can be neither added nor removed, since the save only updates lines that already exist,
    // matched by kod.
    tvTetel = CreateGridView(cxGrid1, QStringLiteral("tvTetel"), dsTetel, tvTetelOszlopok,
                             {.Appending = false, .Inserting = false, .Deleting = false,
                              .KeyFieldNames = QStringLiteral("kod")});
    // The combo stores the partner's key in the line and lists the names from qPartner.
    TcxGridDBColumn* beszallito = tvTetel->GetColumnByFieldName(QStringLiteral("beszallito"));
    beszallito->Properties.ListSource = dsPartner;
    beszallito->Properties.KeyFieldNames = QStringLiteral("kod");
    beszallito->Properties.ListFieldNames = QStringLiteral("nev");
}

// Gives the partner's name for display and the bare key for editing. A null field, a closed
// partner list or a key missing from the list falls back to the field's own text, so an unknown
// partner 17 shows as "17".
void TfrmKaruBizBeszallitas_Item::on_beszallito_GetText(TField* f, QString& text, bool aMegjelenites)
{
    if (!aMegjelenites) {
        text = f->AsString();
        return;
    }
    const QVariant nev = f->IsNull() || !qPartner->Active()
                             ? QVariant()
                             : qPartner->Lookup(QStringLiteral("kod"), f->AsInteger(), QStringLiteral("nev"));
    text = nev.isValid() && !nev.isNull() ? nev.toString() : f->AsString();
}

TfrmKaruBizBeszallitas_Item::~TfrmKaruBizBeszallitas_Item() = default;

// Loads the voucher into the dialog and has to run before ShowModal. The second argument is
// ignored.
void TfrmKaruBizBeszallitas_Item::Init(int aKod, int /*aDupeKod*/)
{
    _SelectedKey = aKod;
    qFej->Close();
    qFej->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
    qFej->Open();
    if (aKod == 0 || qFej->Eof())
        throw Exception(L("A keresett bejegyzés nem található!"));
    qPartner->Open();
    // A package without its own number shows its key padded to eight digits, so package 512 gives
    // 00000512; a longer number is cut to eight characters. The left joins keep a line whose item,
    // package, store or location is missing.
    auto q = Keszit(L("select t.kod, c.cikkszam, c.cikkszam2, c.nev cikknev, cast(coalesce(nullif(cs.csomagszam,"
                      " ''), right('0000000' || cast(t.csomag as varchar), 8)) as varchar(8)) csomagszam,"
                      " r.nev raktar, rh.nev rakhely, t.listaardb, t.mennyiseg, t.listaarhuf, t.beszarhuf,"
                      " t.csomag csomagkod, cs.csomagdatum, cs.beszallito from karubiztet t"
                      " left join karucikk c on c.kod = t.cikk left join karucsomag cs on cs.kod = t.csomag"
                      " left join karuraktar r on r.kod = t.raktar left join karurakhely rh on rh.kod = t.rakhely"
                      " where t.bizfejkod = :kod order by t.kod"),
                    {{"kod", aKod}});
    q->Open();
    mdTetel->EmptyDataSet();
    for (; !q->Eof(); q->Next()) {
        mdTetel->Append();
        // Copies by name, so each column of the select needs a field in mdTetel, and a column
        // added to one must be added to the other.
        for (TField* f : q->Fields())
            mdTetel->FieldByName(f->FieldName())->SetValue(f->AsVariant());
        mdTetel->Post();
    }
    mdTetel->First();
    // The snapshot is taken before editing starts; btnMegsemClick compares against it to see
    // whether the head was changed.
    _record = Fejertekek();
    qFej->Edit();
}

// The values come in the order of FejMezok, so two lists taken at different times can be compared
// element by element.
QVariantList TfrmKaruBizBeszallitas_Item::Fejertekek() const
{
    QVariantList r;
    for (const MezoTabla::TMezo<TFej>& m : FejMezok())
        r << qFej->FieldByName(m.MezoNev())->AsVariant();
    return r;
}

bool TfrmKaruBizBeszallitas_Item::SaveData()
{
    // A cell edit still pending in the grid is posted first, so that the loop below reads its new
    // value.
    if (mdTetel->State() == dsEdit || mdTetel->State() == dsInsert)
        mdTetel->Post();
    TFej fej;
    MezoTabla::Adatbol(qFej, FejMezok(), fej);
    QVector<TTetel> tetelek;
    // Every line is collected, changed or not; Mentes writes them all.
    for (mdTetel->First(); !mdTetel->Eof(); mdTetel->Next()) {
        TTetel t;
        MezoTabla::Adatbol(mdTetel, TetelMezok(), t);
        tetelek << t;
    }
    mdTetel->First();
    return Mentes(_SelectedKey, fej, tetelek, edModositasOka->text());
}

void TfrmKaruBizBeszallitas_Item::btnOKClick()
{
    // Checked here because Mentes raises an exception on a blank reason outside its own try block.
    // The modal result is not set, so the dialog stays open.
    if (edModositasOka->text().trimmed().isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("A módosítás oka kötelezően kitöltendő!"), -1, this);
        return;
    }
    // Mentes has already shown the error; the dialog stays open with the user's entries for
    // another attempt.
    if (!SaveData())
        return;
    // The database holds the change; the head's own edit is not posted again.
    qFej->Cancel();
    SetModalResult(mrOk);
}

void TfrmKaruBizBeszallitas_Item::btnMegsemClick()
{
    // Drops the line edit in progress, if there is one, before the dialog can close.
    if (mdTetel->State() == dsEdit || mdTetel->State() == dsInsert)
        mdTetel->Cancel();
    // Without an open head edit there is nothing to compare, so the dialog closes without a
    // question.
    if (qFej->State() != dsEdit) {
        SetModalResult(mrCancel);
        return;
    }
    // Asks only when a head value differs from the snapshot of Init; if the user declines, the
    // dialog stays open with the edit intact.
    if (Fejertekek() != _record && !frmTervixMsgDialog::TervixQuestion(L("Biztosan elveti a változtatásait?"), -1, this))
        return;
    qFej->Cancel();
    SetModalResult(mrCancel);
}
