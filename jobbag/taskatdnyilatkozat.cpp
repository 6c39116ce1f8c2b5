/*
 * Links a partner's product-fee declarations to a job bag in a modal window. One query lists the
 * active declarations of the partner, the other the links already made for the job bag, and each
 * feeds its own grid. Megnyitas must run before the form is shown, since it keeps the job-bag data
 * set and sets the parameters of both queries. Adding a link copies the key of the selected
 * declaration into a new row and then reads the links again.
 */
#include "jobbag/taskatdnyilatkozat.h"
#include "jobbag/tdnyilatkozatok.h"

#include "communication/attachments/fajlok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"

namespace TaskaTDNyilatkozat {

// The form keeps the Taska pointer without owning it, so the data set must stay alive until the
// modal window closes. The form itself is released when the function ends.
void TaskaTDNyilatkozatai(TDataSet* Taska, bool CsakOlvas)
{
    std::unique_ptr<TTaskaTDNyilatkozatForm, TFormDeleter> f(CreateForm<TTaskaTDNyilatkozatForm>(nullptr));
    f->Megnyitas(Taska, CsakOlvas);
    f->ShowModal();
}

}  // namespace TaskaTDNyilatkozat

TTaskaTDNyilatkozatForm::TTaskaTDNyilatkozatForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    TDNyilatkozatok = CreateTervixQuery(
        this, QStringLiteral("select tdnyilatkozatok.*, tdkat.nev as tdkatnev from tdnyilatkozatok "
                             "left join termekdij tdkat on tdnyilatkozatok.termekdijkategoria=tdkat.kod "
                             "where partner=:partner and x_aktiv=true order by kod"));
    // The inner join leaves out a link whose declaration row no longer exists, while the left join
    // keeps declarations that have no category.
    TaskaTDNy = CreateTervixQuery(
        this,
        QStringLiteral("select taskatdny.*, tdnyilatkozatok.nev, tdkat.nev as tdkatnev, tdnyilatkozatok.idoszakos,"
                       " tdnyilatkozatok.datumtol, tdnyilatkozatok.datumig "
                       "from taskatdny "
                       "inner join tdnyilatkozatok on tdnyilatkozatok.kod = taskatdny.tdnykod "
                       "left join termekdij tdkat on tdnyilatkozatok.termekdijkategoria=tdkat.kod "
                       "where taskatdny.taska=:szam "
                       "order by taskatdny.kod"),
        true, QStringLiteral("kod"), QStringLiteral("taskatdny_kod_seq"));
    // The select joins three tables, but a link is a row of taskatdny alone, so that is named as
    // the table to update.
    TaskaTDNy->SetUpdatingTable(QStringLiteral("taskatdny"));
    dsTDNyilatkozatok = new TDataSource(this);
    dsTDNyilatkozatok->SetDataSet(TDNyilatkozatok);
    dsTaskaTDNy = new TDataSource(this);
    dsTaskaTDNy->SetDataSet(TaskaTDNy);
    setupUi(this);
    auto oszlopok = [](TcxGrid* g, const QString& n, TDataSource* s) {
        return PartnerRacs::Nezet(g, n, s,
                                  {{"", "nev", "Megnevezés"},
                                   {"", "tdkatnev", "Kategória"},
                                   {"", "idoszakos", "Időszakos"},
                                   {"", "datumtol", "Érvényes"},
                                   {"", "datumig", "-ig"}});
    };
    tvPartner = oszlopok(cxGridPartner, QStringLiteral("tvPartner"), dsTDNyilatkozatok);
    tvTaska = oszlopok(cxGridTaska, QStringLiteral("tvTaska"), dsTaskaTDNy);
    // A double click on a partner declaration does the same as btnFelvesz, with the same
    // questions.
    tvPartner->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                       Qt::KeyboardModifiers, bool& AHandled) {
        AHandled = true;
        btnFelveszClick();
    };
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { btnFelveszClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnPartnerNyilatkozatok, &QPushButton::clicked, this, [this] { btnPartnerNyilatkozatokClick(); });
    // The field name is a parameter because the key sits in different columns: kod in the
    // partner's list, tdnykod in the links. Both buttons thus open the files of the declaration,
    // not of the link row.
    auto fajlok = [](TDataSet* d, const char* mezo) {
        if (!d->Active() || d->IsEmpty())
            return;
        const int kod = d->FieldByName(QString::fromLatin1(mezo))->AsInteger();
        Fajlok::FajlokMegjelenitese(QStringLiteral("TDN"), kod, QString::number(kod), false);
    };
    connect(btnFajlok1, &QPushButton::clicked, this, [this, fajlok] { fajlok(TDNyilatkozatok, "kod"); });
    connect(btnFajlok2, &QPushButton::clicked, this, [this, fajlok] { fajlok(TaskaTDNy, "tdnykod"); });
    btnBezaras->SetModalResult(mrCancel);
}

TTaskaTDNyilatkozatForm::~TTaskaTDNyilatkozatForm() = default;

void TTaskaTDNyilatkozatForm::Megnyitas(TDataSet* Taska, bool CsakOlvas)
{
    FTaska = Taska;
    TervixQuery::ReopenByParam(TDNyilatkozatok, QStringLiteral("partner"),
                               Taska->FieldByName(QStringLiteral("Partner"))->AsInteger(), true);
    TervixQuery::ReopenByParam(TaskaTDNy, QStringLiteral("szam"), Taska->FieldByName(QStringLiteral("szam"))->AsInteger(),
                               true);
    // Read-only mode hides the partner grid as well as the buttons, because a double click in it
    // would also add a link. The links and btnFajlok2 stay usable.
    for (QWidget* w : {static_cast<QWidget*>(cxGridPartner), static_cast<QWidget*>(btnFelvesz),
                       static_cast<QWidget*>(btnTorles), static_cast<QWidget*>(btnFajlok1)})
        w->setVisible(!CsakOlvas);
}

// Adds the selected declaration to the job bag. A different category or an unsuitable period does
// not forbid the link; the user is asked, and a refusal returns before any row is appended.
void TTaskaTDNyilatkozatForm::btnFelveszClick()
{
    if (!FTaska || !TDNyilatkozatok->Active() || TDNyilatkozatok->IsEmpty())
        return;
    auto f = [this](const char* m) { return TDNyilatkozatok->FieldByName(QString::fromLatin1(m)); };
    if (f("termekdijkategoria")->AsInteger() != FTaska->FieldByName(QStringLiteral("termekdij"))->AsInteger() &&
        !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Más termékdíj kategória! Folytatja?")))
        return;
    // Only periodic declarations are checked against the delivery date. Without a delivery date
    // there is no question, and a missing start or end leaves that side open. For example, with an
    // end of 31 March and no start, a delivery on 1 April asks, while one on 31 March or earlier
    // does not.
    if (f("idoszakos")->AsBoolean()) {
        // Whole days: a delivery during the last valid day is still inside.
        const QDate szallitas = FTaska->FieldByName(QStringLiteral("szallitas"))->AsDateTime() > 0
                                    ? DateTimeToQDate(FTaska->FieldByName(QStringLiteral("szallitas"))->AsDateTime())
                                    : QDate();
        const QDate tol = f("datumtol")->IsNull() ? QDate() : DateTimeToQDate(f("datumtol")->AsDateTime());
        const QDate ig = f("datumig")->IsNull() ? QDate() : DateTimeToQDate(f("datumig")->AsDateTime());
        const bool kivul = szallitas.isValid() && ((tol.isValid() && szallitas < tol) || (ig.isValid() && szallitas > ig));
        if (kivul && !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Nem jó érvényességi időszak! Folytatja?")))
            return;
    }
    TaskaTDNy->Append();
    TaskaTDNy->FieldByName(QStringLiteral("tdnykod"))->SetAsInteger(f("kod")->AsInteger());
    TaskaTDNy->FieldByName(QStringLiteral("x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    TaskaTDNy->FieldByName(QStringLiteral("taska"))->SetAsInteger(FTaska->FieldByName(QStringLiteral("szam"))->AsInteger());
    // When the post fails, Cancel drops the appended row so the data set is not left in insert
    // state, and the user sees the error text.
    try {
        TaskaTDNy->Post();
    } catch (const std::exception& e) {
        TaskaTDNy->Cancel();
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
        return;
    }
    // The new key is read before the reopening, which loses the current row, and Locate then uses
    // it to return to the new link. The reopening is needed because the name, category and period
    // columns come from the join and were not filled by the append.
    const int kod = TaskaTDNy->FieldByName(QStringLiteral("kod"))->AsInteger();
    TervixQuery::ReopenByParam(TaskaTDNy, QStringLiteral("szam"), FTaska->FieldByName(QStringLiteral("szam"))->AsInteger(),
                               true);
    TaskaTDNy->Locate(QStringLiteral("kod"), kod);
}

void TTaskaTDNyilatkozatForm::btnTorlesClick()
{
    if (TaskaTDNy->Active() && !TaskaTDNy->IsEmpty())
        PartnerRacs::SorTorles(TaskaTDNy);
}

// Both queries are run again after the partner's declarations were managed, since the link list
// also shows columns of the declarations. No parameter is set here, so the values from Megnyitas
// remain in force.
void TTaskaTDNyilatkozatForm::btnPartnerNyilatkozatokClick()
{
    if (FTaska)
        TDNyilatkozatok::TDNyilatkozatokKezelese(FTaska->FieldByName(QStringLiteral("Partner"))->AsInteger());
    TDNyilatkozatok->Close();
    TDNyilatkozatok->Open();
    TaskaTDNy->Close();
    TaskaTDNy->Open();
}
