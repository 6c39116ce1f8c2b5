/*
 * Shows the status history of one record in a modal window. The query picks the log rows by record
 * type and code, and two calculated fields turn the stored user and status numbers into the texts
 * the grid displays. What a status number means depends on the type, so both are needed to find
 * its name. The opening function sets the parameters, refreshes the query and then shows the form.
 */
#include "communication/events/autolog.h"

#include "communication/followup/todolezaras.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixquery.h"
#include "framework/tervixszotarcds.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

namespace Autolog {
// Shown for user code -2. It is read whenever a row is calculated, so a changed value appears in
// rows calculated afterwards.
QString OnlineRobotNev = QStringLiteral("Tervix online szolgáltatás");
}

namespace {

// Looks the status up in a fixed list of pairs; a number not listed gives an empty name, not an
// error.
QString Lista(int Allapot, std::initializer_list<std::pair<int, const char16_t*>> Nevek)
{
    for (const auto& [kod, nev] : Nevek)
        if (kod == Allapot)
            return QString::fromUtf16(nev);
    return QString();
}

QString Szotarbol(const char* Jelzo, int Allapot)
{
    return dmKonstansok::GlobalTervixSzotar()->GetSzotarErtek(QString::fromLatin1(Jelzo), Allapot);
}

// Reads the nev column of the row whose key column equals the status; a null result becomes empty
// text.
QString Kikeres(const char* Tabla, const char* Kulcs, int Allapot)
{
    QVariant v;
    TervixQuery::LookupFieldValue(QString::fromLatin1(Tabla), QString::fromLatin1(Kulcs), Allapot,
                                  QStringLiteral("nev"), v);
    return v.toString();
}

}  // namespace

TAutologForm::TAutologForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("AutologForm"));
    SetCaption(QStringLiteral("Történet"));
    resize(560, 420);
    // The outer join keeps log rows whose user no longer has a row in felhasznalo. Codes below 1
    // get a placeholder instead of a user name, and the rows come oldest first.
    Query = CreateTervixQuery(
        this, QStringLiteral("select autolog.*, cast(case when autolog.userkod < 1 then '<online dolgozó>' else u.nev end"
                             " as varchar(200)) as usernev from autolog\n"
                             "left outer join felhasznalo u on u.kod=autolog.userkod\n"
                             "where autolog.tipus=:tipus and autolog.kod=:kod order by ido"));
    Query->setObjectName(QStringLiteral("Query"));
    Query->AddAllFields();
    Query->AddCalcField(QStringLiteral("felhasznalonev"), DefaultFieldClass(ftString), 50);
    Query->AddCalcField(QStringLiteral("allapotnev"), DefaultFieldClass(ftString), 50);
    // Runs for each row. Code -2 shows the service's name in place of the query's placeholder,
    // while 0 and -1 keep that placeholder; names are cut to 30 characters.
    Query->OnCalcFields = [](TDataSet* ds) {
        const int user = ds->FieldByName(QStringLiteral("userkod"))->AsInteger();
        ds->FieldByName(QStringLiteral("felhasznalonev"))
            ->SetAsString(user == -2 ? Autolog::OnlineRobotNev
                                     : ds->FieldByName(QStringLiteral("usernev"))->AsString().left(30));
        // Type 9 with status 1, for example, gives "Szállítható".
        ds->FieldByName(QStringLiteral("allapotnev"))
            ->SetAsString(AllapotNev(ds->FieldByName(QStringLiteral("tipus"))->AsInteger(),
                                     ds->FieldByName(QStringLiteral("allapot"))->AsInteger()));
    };
    DataSource = new TDataSource(this);
    DataSource->SetDataSet(Query);

    auto* root = new QVBoxLayout(this);
    ElemzoGrid1 = new TElemzoGrid(this);
    root->addWidget(ElemzoGrid1);
    cxGrid1 = new TcxGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // The first text of each entry is the field name, so the second and third columns depend on
    // the calculated fields added above.
    const TGridColumns TableView1Oszlopok = {{"ido", "Idő", "colIdo"},
                                             {"felhasznalonev", "Felhasználó", "colFelhasznalo"},
                                             {"allapotnev", "Állapot", "colAllapot"}};
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), DataSource, TableView1Oszlopok,
                                {.ColumnAutoWidth = true, .ReadOnly = true});
    // The indexes follow the order of the list above; moving an entry there means changing these
    // as well.
    colIdo = TableView1->Columns(0);
    colFelhasznalo = TableView1->Columns(1);
    colAllapot = TableView1->Columns(2);
    root->addWidget(cxGrid1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnBezaras = new TButton(QStringLiteral("Bezárás"), this);
    btnBezaras->setObjectName(QStringLiteral("btnBezaras"));
    btnBezaras->SetModalResult(mrCancel);
    bottom->addWidget(btnBezaras);
    root->addLayout(bottom);
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
}

TAutologForm::~TAutologForm() = default;

void TAutologForm::DoClose(TCloseAction& Action)
{
    // The query is closed before the base class handles the closing, so the cursor does not stay
    // open with a form that is merely hidden.
    Query->Close();
    TTervixDevExForm::DoClose(Action);
}

QString TAutologForm::GetPalettaAllapotnev(int Allapot)
{
    // -1 is answered here without a lookup; other values are taken as kod in tervixszotar.
    if (Allapot == -1)
        return QStringLiteral("Töröltre állítva");
    return Kikeres("tervixszotar", "kod", Allapot);
}

QString TAutologForm::AllapotNev(int Tipus, int Allapot)
{
    using namespace dmKonstansok;
    // The same number differs between types: 10 is "Fogadva" for type 6 but "Lezárva" for type 7.
    // A new type needs its own case, since the default gives an empty name.
    switch (Tipus) {
    case 1: return IgenylesAllapotNev(Allapot);
    case 2: return RendelesAllapotNev(Allapot);
    case 3: return UtalasiAllapotNev(Allapot);
    case 4: return LemezAllapotNev(Allapot);
    case 5: return PapirAllapotNev(Allapot);
    case 6: return Lista(Allapot, {{0, u"Új"}, {10, u"Fogadva"}, {20, u"Átadva"}, {30, u"Jóváhagyva"}, {90, u"Törölt"}});
    case 7: return Lista(Allapot, {{0, u"Új"}, {10, u"Lezárva"}, {20, u"Törölve"}, {30, u"Újra szállít"}});
    case 8: return TodoLezaras::TodoAllapotNev(Allapot);
    case 9: return Lista(Allapot, {{0, u"Nem szállítható"}, {1, u"Szállítható"}});
    case 10: return GetPalettaAllapotnev(Allapot);
    // Types 11 and 12 share one set of names.
    case 11:
    case 12: return BekeszitesAllapotNev(Allapot);
    case 13: return AlvrendAllapotNev(Allapot);
    case 14: return Szotarbol("szallitoallapot", Allapot);
    case 15: return Szotarbol("festetelallapot", Allapot);
    // Here the status is matched against the szam column of jelzo, not against kod as for type 10.
    case 16: return Kikeres("jelzo", "szam", Allapot);
    case 17: return IsoAllapotNev(Allapot);
    case 18: return Szotarbol("batchallapot", Allapot);
    case 19: return Szotarbol("klisesetallapot", Allapot);
    case 20:
        return Lista(Allapot, {{0, u"Új"}, {10, u"Verzió ellenőrizve"}, {20, u"Táska indítva"}, {90, u"Törölve"}});
    case 21: return Szotarbol("vndrendeles", Allapot);
    case 22: return Szotarbol("rndjavallapot", Allapot);
    case 23: return Szotarbol("isointallapot", Allapot);
    case 24: return Szotarbol("palettastatusz", Allapot);
    case 25: return Szotarbol("tekercsallapot", Allapot);
    // Negative types are real types with their own lists, not error marks.
    case -1:
        return Lista(Allapot, {{0, u"Új"}, {10, u"Fájl megérkezett"}, {20, u"Pdf ellenőrizve"}, {30, u"Montírozva"},
                               {35, u"Másolható"}, {40, u"Lemez kész"}, {50, u"Leszállítva"}, {60, u"Leszámlázva"},
                               {70, u"Törölt"}});
    case -2:
        // These statuses count up by one, unlike the lists above that go in tens.
        return Lista(Allapot, {{0, u"Új"}, {1, u"Átadva"}, {2, u"Jóváhagyva"}, {3, u"Elküldve"}, {4, u"Lezárva"},
                               {5, u"Visszaküldve"}, {6, u"Feloldva"}, {7, u"Kamu ár"}});
    default: return QString();
    }
}

namespace Autolog {

void AutologMegjelenitese(int Tipus, int Kod)
{
    // The form has no owner, so the pointer holds it; ShowModal returns only after closing, and
    // the form is freed when the function ends.
    auto f = std::make_unique<TAutologForm>();
    f->Query->ParamByName(QStringLiteral("tipus"))->SetAsInteger(Tipus);
    f->Query->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    // Has to come after both parameters are set, because the refresh runs the query with them.
    TervixUtils::DataSetFrissites(f->Query);
    f->ShowModal();
}

}  // namespace Autolog
