/*
 * Sets up the flxanyag master on top of TAnyagTorzsAlap, which gets the table's description
 * through its constructor and the common widgets through Kapcsolas. Added here are a category list
 * whose cursor sets the filter of the materials, a second category query that feeds the lookup,
 * and the weight calculation. Both category queries read the same dictionary rows, so both have to
 * be reopened after the dictionary is edited.
 */
#include "costing/editor/flxpaptorzs.h"

#include "costing/editor/amod.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QLabel>

using TervixCommonTools::CrossTrans;

namespace FlxPapTorzs {

// sor keeps the fixed row ahead of the categories whatever their names are. Its code -1 is also
// the value the form passes to SetCsoportSzuro for an empty list.
const char* const CsoportokSql =
    "select 0 as sor, -1 as kod, 'Mind' as nev union"
    " select 1 as sor,  kod, nev from tervixszotar where szuro='flxanyagfo' order by sor, nev";

TcxGridDBTableView* CsoportRacs(TcxGrid* Grid, TDataSource* Csoportok)
{
    const TGridColumns oszlopok = {
        {QStringLiteral("nev"), CrossTrans(QStringLiteral("Csoportok")), QStringLiteral("colCsoportNev")}};
    return CreateGridView(Grid, QStringLiteral("tvCsoport"), Csoportok, oszlopok);
}

void FlxPapTorzsMutatas()
{
    std::unique_ptr<TFlxpaptorzsForm, TFormDeleter> f(CreateForm<TFlxpaptorzsForm>(nullptr));
    f->ShowModal();
}

}  // namespace FlxPapTorzs

namespace {

// The result goes to the base class's constructor, which runs before any member of the form
// exists; a free function can supply it at that point.
TAnyagTorzsCsalad FlxCsalad()
{
    TAnyagTorzsCsalad c;
    c.Sql = QStringLiteral("select * from flxanyag order by nev, suly, vastagsag");
    c.Kulcs = QStringLiteral("kod");
    c.Szekvencia = QStringLiteral("flxanyag_kod_seq");
    c.NevMezo = QStringLiteral("nev");
    c.CsoportMezo = QStringLiteral("csoport");
    c.NevUtanFokusz = QStringLiteral("edSuly");
    c.Oszlopok = {{QStringLiteral("nev"), QStringLiteral("Megnevezés")},  {QStringLiteral("suly"), QStringLiteral("g/m2")},
                  {QStringLiteral("suruseg"), QStringLiteral("kg/m3")},   {QStringLiteral("vastagsag"), QStringLiteral("µm")},
                  {QStringLiteral("ar"), QStringLiteral("Ár")},           {QStringLiteral("flxany_anyageur"), QStringLiteral("Dev.")},
                  {QStringLiteral("ivesar"), QStringLiteral("M.e.")}};
    return c;
}

}  // namespace

TFlxpaptorzsForm::TFlxpaptorzsForm(QObject* AOwner)
    : TAnyagTorzsAlap(FlxCsalad(), AOwner)
{
    qCsoportok = CreateTervixQuery(this, QString::fromUtf8(FlxPapTorzs::CsoportokSql));
    dsCsoportok = new TDataSource(this);
    dsCsoportok->SetDataSet(qCsoportok);
    qKategoriak = CreateTervixQuery(this, QStringLiteral("select kod, nev from tervixszotar where szuro='flxanyagfo' order by nev"));
    dsKategoriak = new TDataSource(this);
    dsKategoriak->SetDataSet(qKategoriak);
    // Set at each opening of the query. The text before the semicolon stands for true, which has
    // to match the values of the two radio groups in Init. The cast passes over a field that is
    // missing or not boolean.
    qTorzs->AfterOpen.AddListener([](TDataSet* d) {
        if (auto* b = dynamic_cast<TBooleanField*>(d->FindField(QStringLiteral("ivesar"))))
            b->SetDisplayValues(QStringLiteral("m2;kg"));
        if (auto* b = dynamic_cast<TBooleanField*>(d->FindField(QStringLiteral("flxany_anyageur"))))
            b->SetDisplayValues(QStringLiteral("EUR;Ft"));
    });
    // Comes last, because it binds the grid and the lookup to the data sources created above.
    Init();
}

TFlxpaptorzsForm::~TFlxpaptorzsForm() = default;

void TFlxpaptorzsForm::Init()
{
    setupUi(this);
    // The widgets exist only after setupUi, so the base class cannot get them in its constructor.
    Kapcsolas(cxGrid1, btnUj, btnTorles, btnMasolas, btnBezaras);
    connect(btnTomeg, &QPushButton::clicked, this, [this] { TomegClick(); });
    connect(btnUjKategoria, &QPushButton::clicked, this, [this] { UjKategoriaClick(); });

    tvCsoport = FlxPapTorzs::CsoportRacs(cxGridCsoport, dsCsoportok);
    // Moving in the category grid filters the materials at once; reopening the list has the same
    // effect when its cursor moves.
    qCsoportok->AfterScroll.AddListener([this](TDataSet* d) {
        SetCsoportSzuro(d->IsEmpty() ? -1 : d->FieldByName(QStringLiteral("kod"))->AsInteger());
    });

    cbKategoria->SetListSource(dsKategoriak);
    cbKategoria->SetKeyFieldNames(QStringLiteral("kod"));
    cbKategoria->SetListFieldNames(QStringLiteral("nev"));
    rgIvesar->SetItems({{QStringLiteral("m2"), true}, {QStringLiteral("kg"), false}});
    rgDeviza->SetItems({{QStringLiteral("EUR"), true}, {QStringLiteral("Ft"), false}});
    rgIvesar->SetColumns(2);
    rgDeviza->SetColumns(2);

    // With Euros set there is no currency to choose, so the label takes the place of the radio
    // group.
    const bool euros = TervixCommonTools::Nyomda.Euros;
    rgDeviza->setVisible(!euros);
    lblEur->setVisible(euros);
    const bool flexo = TervixCommonTools::IsFlexoProgram();
    for (QWidget* w : {static_cast<QWidget*>(edFace), static_cast<QWidget*>(lblFace),
                       static_cast<QWidget*>(edFaceCsk), static_cast<QWidget*>(lblFaceCsk)})
        w->setVisible(!flexo);
    edMinimum->setVisible(false);
    lblMinimum->setVisible(false);
}

void TFlxpaptorzsForm::UjSorAlapertekek()
{
    // A new material is priced by kg. The currency is preset to Ft only if the profile asks for
    // it; otherwise this method leaves that field alone.
    qTorzs->FieldByName(QStringLiteral("ivesar"))->SetAsBoolean(false);
    if (TNyomdaProfil::Aktualis().FlxAnyagForintban())
        qTorzs->FieldByName(QStringLiteral("flxany_anyageur"))->SetAsBoolean(false);
}

void TFlxpaptorzsForm::TomegClick()
{
    if (!qTorzs->Active() || qTorzs->IsEmpty())
        return;
    const double suruseg = qTorzs->FieldByName(QStringLiteral("suruseg"))->AsFloat();
    const double vastagsag = qTorzs->FieldByName(QStringLiteral("vastagsag"))->AsFloat();
    // A missing value reads as 0, so suly is left as it is unless both factors are filled in.
    if (suruseg > 0 && vastagsag > 0) {
        // Only a browsed row has to be switched to editing; a new or already edited one keeps its
        // state and its pending values. The result is not posted here.
        if (qTorzs->State() == dsBrowse)
            qTorzs->Edit();
        qTorzs->FieldByName(QStringLiteral("suly"))->SetAsFloat(suruseg * vastagsag);
    }
}

void TFlxpaptorzsForm::UjKategoriaClick()
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from tervixszotar where szuro='flxanyagfo' order by nev"), true,
        QStringLiteral("kod")));
    q->SetUpdatingTable(QStringLiteral("tervixszotar"));
    q->SetDefaultValues(true);
    // Without this value a new row would fall outside the filter of this query and of both
    // category lists, and would vanish from them on reopening.
    q->OnNewRecord = [](TDataSet* ds) { ds->FieldByName(QStringLiteral("szuro"))->SetAsString(QStringLiteral("flxanyagfo")); };
    q->Open();
    // A category that materials still name stays.
    TDataSet* lista = q.get();
    Amod::ListaTorzsSzerkesztes(lista, false, true, QString(), [lista] {
        return !TervixQuery::SQLHasRows(QStringLiteral("select 1 from flxanyag where csoport = :kod"),
                                        {QStringLiteral("kod")},
                                        {lista->FieldByName(QStringLiteral("kod"))->AsInteger()});
    });
    qKategoriak->Close();
    qKategoriak->Open();
    if (qCsoportok->Active()) {
        // Reopening loses the position and with it the filter, so the selected category is looked
        // up again by its code. The list has its fixed row even with an empty dictionary, so the
        // code can be read without a test.
        const int kod = qCsoportok->FieldByName(QStringLiteral("kod"))->AsInteger();
        qCsoportok->Close();
        qCsoportok->Open();
        qCsoportok->Locate(QStringLiteral("kod"), kod);
    }
}

void TFlxpaptorzsForm::DoShow()
{
    // Closed first, so that each showing reads the dictionary afresh. The category list is opened
    // only after the base class's DoShow, because its cursor sets the filter of the materials.
    qKategoriak->Close();
    qKategoriak->Open();
    TAnyagTorzsAlap::DoShow();
    qCsoportok->Close();
    qCsoportok->Open();
}

void TFlxpaptorzsForm::DoClose(TCloseAction& Action)
{
    TAnyagTorzsAlap::DoClose(Action);
    qCsoportok->Close();
}
