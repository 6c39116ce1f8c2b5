/*
 * Turns a part's bltag row into cost lines and lets the user edit that row in a dialog. The
 * costing side is ListBlTagktg, which BookletHozzakapcsolas registers with the technology
 * controller and which reads the row through a query of its own. On the editing side,
 * BookletBeallitas puts the caller's dataset into insert or edit state, and the form's controls
 * write straight into it. Nothing is stored until the dialog ends with OK, because only then is
 * the row posted. The form is kept between calls, so Kotes has to bind it to the current rows each
 * time.
 */
#include "costing/parts/booklet.h"

#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/techkontrollerunit.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/datasource.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>

#include <cmath>
#include <memory>

namespace Booklet {

namespace {

double F(TDataSet* d, const char* Mezo)
{
    return d->FieldByName(QLatin1String(Mezo))->AsFloat();
}

bool B(TDataSet* d, const char* Mezo)
{
    return d->FieldByName(QLatin1String(Mezo))->AsBoolean();
}

using TervixRovid::S;

bool Regisztralva = false;
QPointer<TBookletForm> Dialogus;

using TervixRovid::Tr;

}  // namespace

QString BookletSQL()
{
    return QStringLiteral(
        "select bltag.*, (select nev from gep where gep.kod=bltag.gep) as gepnev from bltag where tag=:tagkod");
}

void ListBlTagktg(TDataSet* Tag, TDataSet* Ktg)
{
    using namespace KoltsegLista;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, BookletSQL()));
    const int tag = Tag->FieldByName(QStringLiteral("kod"))->AsInteger();
    q->ParamByName(QStringLiteral("tagkod"))->SetAsInteger(tag);
    q->Open();
    // Only the first row is read below, so a part is costed from a single booklet row.
    if (q->IsEmpty())
        return;
    TDataSet* b = q.get();
    const QString gep = S(b, "gepnev");
    const double fordulat = F(b, "fordulat"), bhossz = F(b, "bhossz");
    const QString hossz = QStringLiteral(" (") + FloatToStr(bhossz) + QStringLiteral(" m)");
    // Captures the target list and the drop rule, so each call below gives only the figures of its
    // line. The total is passed in, not computed here, and has to match price times quantity.
    auto sor = [&](int t, int muvelet, double mennyiseg, const QString& nev, double ar, const QString& me,
                   double total) {
        Hozzafuz(Ktg, {.Tag = t, .Muvelet = muvelet, .Mennyiseg = mennyiseg, .Nev = nev, .Ar = ar, .Me = me,
                       .Total = total},
                 kiPozitiv);
    };
    // The quantity is 1, so the price serves as the total too.
    sor(tag, 2, 1, QStringLiteral("Beigazítás - ") + gep, F(b, "beigar"), QStringLiteral("db"), F(b, "beigar"));
    sor(tag, 2, fordulat, QStringLiteral("Booklet - ") + gep, F(b, "fordar"), QStringLiteral("ford."),
        F(b, "fordar") * fordulat);
    if (B(b, "nyomas"))
        sor(tag, 8, F(b, "klise"), QStringLiteral("Klisékészítés"), F(b, "klisear"), QStringLiteral("db"),
            F(b, "klisear") * F(b, "klise"));
    // The area is rounded up to whole square metres before pricing, so quantity and total agree:
    // papir1x 330 and bhossz 1250 give 412.5, charged as 413.
    const double hordozo = std::ceil(F(b, "papir1x") * bhossz / 1000);
    sor(TagAnyag, 7, hordozo, S(b, "papir1nev") + hossz, F(b, "papir1ar"), QStringLiteral("m2"),
        F(b, "papir1ar") * hordozo);
    if (B(b, "laminalas")) {
        const double lam = std::ceil(F(b, "papir2x") * bhossz / 1000);
        sor(TagAnyag, 7, lam, S(b, "papir2nev") + hossz, F(b, "papir2ar"), QStringLiteral("m2"),
            F(b, "papir2ar") * lam);
    }
    if (B(b, "kiszereles")) {
        // Turns times henger, divided by 1000 and rounded up: 1001 turns with henger 250 give
        // 250.25, charged as 251.
        const double m = std::ceil(fordulat * F(b, "henger") / 1000);
        sor(tag, 3, m, QStringLiteral("Kiszerelés"), F(b, "kiszerelesar"), QStringLiteral("m"),
            F(b, "kiszerelesar") * m);
    }
}

QString GepHiba(int Gep)
{
    QVariant aktiv;
    TervixQuery::GetSQLValue(QStringLiteral("select aktiv from gep where techkod=41 and kod=:kod"),
                             {QStringLiteral("kod")}, {Gep}, QStringLiteral("aktiv"), aktiv);
    // A null value gives no error; only a value that is set and false does.
    return !aktiv.isNull() && !aktiv.toBool() ? QStringLiteral("Inaktív gép!") : QString();
}

void BookletHozzakapcsolas()
{
    // Without a controller the flag stays false, so a later call can still register. Once it is
    // set, ListBlTagktg is not added again, which would risk listing its lines twice.
    if (Regisztralva || !GyekDataModule::TechKontroller)
        return;
    GyekDataModule::TechKontroller->TervixListTagKtgList()->AddProc(&ListBlTagktg);
    Regisztralva = true;
}

std::function<bool(TDataSet* Sor, const QString& Anyag, bool Uj)> BookletPapirValasztasProc;

TTervixQuery* BookletSorok(QObject* Owner)
{
    // The tagkod parameter is not set here; the caller has to bind it before the rows are read.
    return CreateTervixQuery(Owner, BookletSQL(), true, QStringLiteral("kod"));
}

bool BookletBeallitas(int TagKod, TTervixQuery* Sorok)
{
    // Dialogus is a QPointer, so it turns null if the form is destroyed, and the next call then
    // creates a new one.
    if (!Dialogus)
        Dialogus = CreateForm<TBookletForm>(nullptr);
    // This comes before the new row is filled because it opens Gepek and leaves it on its first
    // machine, which becomes the default below.
    Dialogus->Kotes(Sorok);
    if (Sorok->IsEmpty()) {
        Sorok->Append();
        Sorok->FieldByName(QStringLiteral("tag"))->SetAsInteger(TagKod);
        if (!Dialogus->Gepek->IsEmpty())
            Sorok->FieldByName(QStringLiteral("gep"))->SetAsInteger(
                Dialogus->Gepek->FieldByName(QStringLiteral("kod"))->AsInteger());
        // The picker is optional, so it is tested before the call. Its result is not used: the
        // dialog opens even if no paper was chosen.
        if (BookletPapirValasztasProc)
            BookletPapirValasztasProc(Sorok, QStringLiteral("1"), true);
    } else {
        Sorok->Edit();
    }
    // The controls are loaded only now, when the row is in insert or edit state and has its
    // defaults.
    Dialogus->Jelolok();
    const bool ok = Dialogus->ShowModal() == mrOk;
    if (ok)
        Sorok->Post();
    else
        Sorok->Cancel();
    Dialogus->Gepek->Close();
    return ok;
}

void BookletTorles(TTervixQuery* Sorok)
{
    if (!Sorok->Active() || Sorok->IsEmpty() ||
        !frmTervixMsgDialog::TervixQuestion(Tr(QStringLiteral("Valóban törli a beállításokat?"))))
        return;
    try {
        Sorok->Delete();
    } catch (const std::exception& e) {
        // The failure goes to the log and is not raised, so the caller gets no sign that the row
        // is still there.
        TervixNaplo::NaplozHiba(ExceptionMessage(e));
    }
}

}  // namespace Booklet

TBookletForm::TBookletForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsBooklet = new TDataSource(this);
    dsBooklet->setObjectName(QStringLiteral("dsBooklet"));
    // Inactive machines are listed as well; OkClick is where they are refused.
    Gepek = CreateTervixQuery(this, QStringLiteral("select * from gep where techkod=41 order by kod"));
    setupUi(this);
    const std::pair<QCheckBox*, const char*> jelolok[] = {{chLaminalas, "laminalas"}, {chNyomas, "nyomas"},
                                                         {chStanc1, "stanc1"},         {chStanc2, "stanc2"},
                                                         {chHm, "hm"},                 {chKiszereles, "kiszereles"}};
    for (const auto& [ch, mezo] : jelolok)
        connect(ch, &QCheckBox::toggled, this, [this, mezo = mezo](bool be) {
            // FToltes is true while the form itself sets the controls. Without the test, loading a
            // row would write the values back into it.
            if (!FToltes && FSorok)
                FSorok->FieldByName(QLatin1String(mezo))->SetAsBoolean(be);
        });
    connect(cbGep, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The index is -1 when the combo is empty or has no match; the row then keeps its machine.
        if (!FToltes && FSorok && i >= 0)
            FSorok->FieldByName(QStringLiteral("gep"))->SetAsInteger(cbGep->itemData(i).toInt());
    });
    for (auto [gomb, anyag] : {std::pair{btnPapir1, "1"}, std::pair{btnPapir2, "2"}})
        connect(gomb, &QPushButton::clicked, this, [this, anyag = anyag] {
            if (Booklet::BookletPapirValasztasProc && FSorok)
                Booklet::BookletPapirValasztasProc(FSorok, QLatin1String(anyag), false);
        });
    connect(btnOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TBookletForm::~TBookletForm() = default;

void TBookletForm::Kotes(TTervixQuery* Sorok)
{
    FSorok = Sorok;
    dsBooklet->SetDataSet(Sorok);
    Gepek->Close();
    Gepek->Open();
    // Clearing and filling the combo changes its index and fires the handler, and at this point
    // the rows are not yet in edit state.
    FToltes = true;
    cbGep->clear();
    for (Gepek->First(); !Gepek->Eof(); Gepek->Next())
        cbGep->addItem(Gepek->FieldByName(QStringLiteral("nev"))->AsString(),
                       Gepek->FieldByName(QStringLiteral("kod"))->AsInteger());
    Gepek->First();
    FToltes = false;
}

void TBookletForm::Jelolok()
{
    FToltes = true;
    // A machine that is not in the list gives -1 from findData, so the combo shows no selection.
    cbGep->setCurrentIndex(cbGep->findData(FSorok->FieldByName(QStringLiteral("gep"))->AsInteger()));
    // The same pairs stand in the constructor. A new tick box belongs in both lists, or it would
    // be loaded without being saved, or the reverse.
    const std::pair<QCheckBox*, const char*> jelolok[] = {{chLaminalas, "laminalas"}, {chNyomas, "nyomas"},
                                                         {chStanc1, "stanc1"},         {chStanc2, "stanc2"},
                                                         {chHm, "hm"},                 {chKiszereles, "kiszereles"}};
    for (const auto& [ch, mezo] : jelolok)
        ch->setChecked(FSorok->FieldByName(QLatin1String(mezo))->AsBoolean());
    FToltes = false;
}

void TBookletForm::OkClick()
{
    // The machine is read from the row, not the combo, since the combo's handler has already
    // written the choice there.
    const QString hiba = Booklet::GepHiba(FSorok->FieldByName(QStringLiteral("gep"))->AsInteger());
    if (!hiba.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(Booklet::Tr(hiba));
        // No modal result is set on this path, so the dialog stays open for another choice.
        return;
    }
    SetModalResult(mrOk);
}
