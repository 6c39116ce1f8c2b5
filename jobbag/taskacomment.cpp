/*
 * Shows the notes of one job bag in a grid and lets a logged-in user add one or open a message
 * about the current one. The constructor only prepares the query; the caller sets tsz, and showing
 * the form opens the query through Megnyitas. A new note is written through a separate one-record
 * query, announced by an automatic message, and then appears because Megnyitas runs again.
 */
#include "jobbag/taskacomment.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixuserdata.h"
#include "partners/partnerracs.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"

using TervixNaplo::Naploz;

namespace Taskacomment {

void TaskaFeljegyzesek(int Taska)
{
    // tsz has to be set before ShowModal, since DoShow opens the query with it.
    std::unique_ptr<TTaskacommentForm, TFormDeleter> f(CreateForm<TTaskacommentForm>(nullptr));
    f->tsz = Taska;
    f->ShowModal();
}

// Counts the notes table alone, while the form's query also joins the author and the job bag, so a
// note lacking either would be counted here but not listed there.
int TaskaFeljegyzesDb(int Taska)
{
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select Count(taskafeljegyzes.kod) as db from taskafeljegyzes"
                                            " where taskafeljegyzes.taska = :kod"),
                             {QStringLiteral("kod")}, {Taska}, QString(), v);
    return v.isNull() ? 0 : v.toInt();
}

}  // namespace Taskacomment

TTaskacommentForm::TTaskacommentForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Naploz(QStringLiteral("Táska komment form létrehozása."));
    // The job bag's userkod is selected as gyekes to keep it apart from the note's own userkod;
    // btnUzenetClick needs both. Notes of the same time are ordered by key, which keeps the list
    // stable between reopenings.
    QString sql = QStringLiteral("select taskafeljegyzes.*,u.nev as usernev,taska.userkod as gyekes, taska.taskaszam as taskaszam"
                                 " from taskafeljegyzes inner join usertabla u on u.kod=taskafeljegyzes.usermezo"
                                 " inner join taska on taska.szam=taskafeljegyzes.taska where taskafeljegyzes.taska=:tsz"
                                 " order by ido, taskafeljegyzes.kod");
    TervixUserData::ConvertLegacySQLText(sql);
    SQL = CreateTervixQuery(this, sql, true, QStringLiteral("kod"), QStringLiteral("taskafeljegyzes_kod_seq"));
    SQL->setObjectName(QStringLiteral("SQL"));
    // The data source has to exist before the grid view is built on it below.
    dsSQL = new TDataSource(this);
    dsSQL->SetDataSet(SQL);
    setupUi(this);
    Naploz(QStringLiteral("Elemző grid beállítása."));
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsSQL,
                                    {{"", "usernev", "Szerző"}, {"", "ido", "Idő"}, {"", "memo", "Feljegyzés"}});
    btnBezaras->SetModalResult(mrCancel);
    connect(btnUjFeljegyzes, &QPushButton::clicked, this, [this] { btnUjFeljegyzesClick(); });
    connect(btnUzenet, &QPushButton::clicked, this, [this] { btnUzenetClick(); });
    Naploz(QStringLiteral("Táska komment form létrehozás vége."));
}

TTaskacommentForm::~TTaskacommentForm() = default;

// Also the way to refresh the list after tsz changes or a note is added. Without a logged-in user,
// that is with AktUserKod 0 or below, the notes can be read but both buttons are hidden.
void TTaskacommentForm::Megnyitas()
{
    Naploz(QStringLiteral("Komment adathalmaz megnyitása."));
    TervixQuery::ReopenByParam(SQL, QStringLiteral("tsz"), tsz, true);
    const bool user = TervixCommonTools::AktUserKod > 0;
    btnUjFeljegyzes->setVisible(user);
    btnUzenet->setVisible(user);
}

void TTaskacommentForm::DoShow()
{
    Naploz(QStringLiteral("Táska komment form megmutatás kezdete."));
    // Runs before the inherited DoShow, so the rows and the buttons' visibility are already
    // settled when that is called.
    Megnyitas();
    Naploz(QStringLiteral("Táska komment form megmutatás vége."));
    TTervixDevExForm::DoShow();
}

void TTaskacommentForm::btnUjFeljegyzesClick()
{
    // The hidden button isn't the only way in, as the method is public; a note needs a user key
    // for its userkod.
    if (TervixCommonTools::AktUserKod <= 0)
        return;
    std::unique_ptr<TTervixQuery> uj(CreateTervixQuery(nullptr, QStringLiteral("select * from taskafeljegyzes where 1=0"),
                                                       true, QStringLiteral("kod"), QStringLiteral("taskafeljegyzes_kod_seq")));
    uj->Open();
    uj->Append();
    uj->FieldByName(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    uj->FieldByName(QStringLiteral("taska"))->SetAsInteger(tsz);
    if (!frmGetValue::EditDBMemoValue(QStringLiteral("Feljegyzés"), QStringLiteral("Új feljegyzés a táskához:"), uj.get(),
                                      QStringLiteral("memo"))) {
        uj->Cancel();
        return;
    }
    // The state is checked because Post is due only while the record is still being inserted; the
    // memo dialog was given the data set itself.
    if (uj->State() == dsInsert)
        uj->Post();
    TervixCommonTools::TAutoUzenetRekord r;
    GuiDatamodule::AutoUzenetRekordTaskakodbol(r, tsz);
    r.Esemeny = 201;
    r.Feltetel = 0;
    r.Relacio = QStringLiteral("=");
    // The text is appended, so whatever the fill from the job bag left in Uzenetszoveg stays in
    // front. The memo is read from uj, which still stands on the new record.
    r.Uzenetszoveg += QStringLiteral("Új táska feljegyzés: ") + r.TaskaCim + QStringLiteral("\r\r") +
                      uj->FieldByName(QStringLiteral("memo"))->AsString();
    GuiDatamodule::AutoUzenetSablonbolKuldes(r);
    Megnyitas();
    // The query sorts by time, so the last row is the latest note.
    SQL->Last();
    // Calling an empty std::function would throw, so the callback is optional; it runs when the
    // list already holds the new note.
    if (OnUjTaskaFeljegyzes)
        OnUjTaskaFeljegyzes();
}

void TTaskacommentForm::btnUzenetClick()
{
    if (!SQL->Active() || SQL->IsEmpty())
        return;
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    p.CimzettUser = SQL->FieldByName(QStringLiteral("gyekes"))->AsInteger();
    p.Szoveg = QStringLiteral("Táska feljegyzés \r") + SQL->FieldByName(QStringLiteral("usernev"))->AsString() +
               QStringLiteral(" ") +
               FormatDateTime(QStringLiteral("yy.mm.dd hh:nn"), SQL->FieldByName(QStringLiteral("ido"))->AsDateTime()) +
               QStringLiteral("-kor: \r") + SQL->FieldByName(QStringLiteral("memo"))->AsString().trimmed();
    p.UzenetTipus = QStringLiteral("TSK");
    p.Taskaszam = SQL->FieldByName(QStringLiteral("taskaszam"))->AsString();
    const int szerzo = SQL->FieldByName(QStringLiteral("userkod"))->AsInteger();
    // The job bag's user is the main addressee, and the author is added only when someone else.
    // With gyekes 5, a note by user 5 goes to 5 alone, one by user 7 to 5 and 7.
    if (szerzo != p.CimzettUser)
        p.Cimzettek << szerzo;
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}
