/*
 * Shows a stored message or a news item and carries out what the reader does with it. A message
 * form gets its codes from the opening routine first; showing it then runs the two queries and
 * fills the controls, and the buttons work on the record those queries hold. Replies go through
 * the communication service, and windows of other areas through hooks that are tested before use.
 * The news form is filled by its opener before it is shown, and opening it also records that the
 * user has read the item.
 */
#include "communication/messages/uzenetolvasas.h"

#include "communication/mail/tervixemail.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/tervixtaskabtn.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>
#include "hooks/partnerhooks.h"
#include "hooks/quoteshooks.h"

using TervixFormDevExUnit::TervixErrorMessage;
using TervixFormDevExUnit::TervixQuestion;
using TervixNaplo::Naploz;

namespace UzenetOlvasas {

}  // namespace UzenetOlvasas

namespace {

// The variant starts empty, so the result is an empty text when the look-up puts nothing into it.
QString Nev(int Kod)
{
    QVariant v;
    TervixQuery::LookupFieldValue(QStringLiteral("felhasznalo"), QStringLiteral("kod"), Kod, QStringLiteral("nev"), v);
    return v.toString();
}

}  // namespace

// ------------------------------------------------------------------ message form

TUzenetForm::TUzenetForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Naploz(QStringLiteral("Üzenet lekérdezések előkészítése."));
    // A message with userkod -1 gets a fixed sender name in place of one from felhasznalo. The
    // left joins keep the message even when nobody has closed it or is responsible for it; an
    // inner join would then return no row at all.
    QStringList sql = {
        QStringLiteral("select uzenet.*, case when uzenet.userkod = -1 then cast('Tervix Rendszer' as varchar(30))"
                       " else k.nev end as usernev, e.nev as elinteztenev, f.nev as felelosnev from uzenet"),
        QStringLiteral("left join felhasznalo k on k.kod = uzenet.userkod"),
        QStringLiteral("left join felhasznalo e on e.kod = uzenet.elintezte"),
        QStringLiteral("left join felhasznalo f on f.kod = uzenet.felelos"),
        QStringLiteral("where uzenet.kod = :kod")};
    TervixUserData::ConvertLegacySQL(sql);
    // Both queries are created with the form as owner, and they get their parameter only in
    // Megnyitas.
    qUzenet = CreateTervixQuery(this, sql.join(u'\n'));
    Naploz(QStringLiteral("SQL lekérdezés előkészítése."));
    // "order by 1" sorts by the user name, the first column. distinct joins rows only when all
    // four columns agree, so a user whose rows differ in olvasva or prioritas still appears twice.
    qCimzettek = CreateTervixQuery(
        this, QStringLiteral("select distinct u.nev as usernev, e.userkod, e.olvasva, e.prioritas from ertesites e"
                             " join felhasznalo u on u.kod = e.userkod where e.uzenet = :kod order by 1"));
    Naploz(QStringLiteral("Lekérdezések előkészítve."));

    setupUi(this);
    // Evaluated when the button asks, so it reads the record that is open at that moment.
    TaskaBtn->onGetTaskaszam = [this] {
        return TervixCommonTools::TaskaszambolSzam(qUzenet->FBN(QStringLiteral("taskaszam"))->AsString());
    };
    // These results become the return value of the opening routine: mrOk gives true, while
    // btnOlvasatlan gives false through mrCancel.
    btnElintezve->SetModalResult(mrOk);
    btnBezaras->SetModalResult(mrOk);
    btnOlvasatlan->SetModalResult(mrCancel);

    connect(btnValasz, &QPushButton::clicked, this, [this] { ValaszClick(false, false); });
    connect(btnValaszMind, &QPushButton::clicked, this, [this] { ValaszClick(true, false); });
    connect(btnTovabb, &QPushButton::clicked, this, [this] { ValaszClick(false, true); });
    connect(btnElintezve, &QPushButton::clicked, this, &TUzenetForm::ElintezveClick);
    // Does nothing when the message has no recipient rows, as the dialog edits a notification row.
    connect(btnFigyelmeztetes, &QPushButton::clicked, this, [this] {
        if (qCimzettek->RecordCount() > 0)
            UzenetOlvasas::FigyelmeztetesBeallitas(ErtesitKod);
    });
    connect(btnMegjelol, &QPushButton::clicked, this, &TUzenetForm::MegjelolClick);
    connect(btnLegyekEn, &QPushButton::clicked, this, &TUzenetForm::LegyekEnClick);
    connect(btnEmail, &QPushButton::clicked, this, &TUzenetForm::EmailClick);
    // The hook may be unset, in which case the button has no effect. OlvasKod is read at the
    // click, not when the form is built.
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] {
        if (PartnerHooks.UzenetNyomtatasProc)
            PartnerHooks.UzenetNyomtatasProc(OlvasKod);
    });
    connect(btnMegnyit, &QPushButton::clicked, this, &TUzenetForm::MegnyitClick);
}

TUzenetForm::~TUzenetForm()
{
    Naploz(QStringLiteral("Üzenet olvasás dialógus megsemmisítés kezdete."));
    Naploz(QStringLiteral("Üzenet olvasás dialógus megsemmisítés vége."));
}

// Runs both queries for OlvasKod and fills every display control from them. It is called on
// showing and again after the responsible person changes, so it must give a correct picture when
// repeated; that is why the recipient list is cleared first.
void TUzenetForm::Megnyitas()
{
    Naploz(QStringLiteral("Üzenet lekérdezés megnyitása."));
    TervixQuery::ReopenByParam(qUzenet, QStringLiteral("kod"), OlvasKod, true);
    Naploz(QStringLiteral("SQL lekérdezés megnyitása."));
    TervixQuery::ReopenByParam(qCimzettek, QStringLiteral("kod"), OlvasKod, true);
    Naploz(QStringLiteral("Ablakelemek beállítása."));
    auto s = [this](const char* mezo) { return qUzenet->FBN(QString::fromLatin1(mezo))->DisplayText(); };
    memo->setPlainText(qUzenet->FBN(QStringLiteral("memo"))->AsString());
    lblKuldo->setText(s("usernev"));
    lblSzam->setText(s("taskaszam"));
    lblLetrehozva->setText(s("letrehozva"));
    lblHatarido->setText(s("hatarido"));
    lblElintezveT->setText(s("elintezveT"));
    lblElintezte->setText(s("elinteztenev"));
    lblFelelos->setText(s("felelosnev"));
    gridCimzettek->clear();
    // Collects, while the list is filled, whether the current user is one of the recipients; two
    // buttons below depend on it.
    bool olvasoCimzett = false;
    for (qCimzettek->First(); !qCimzettek->Eof(); qCimzettek->Next()) {
        const int user = qCimzettek->FBN(QStringLiteral("userkod"))->AsInteger();
        olvasoCimzett = olvasoCimzett || user == TervixCommonTools::AktUserKod;
        // A user who has read the message appears as "name | Olvasta | 3"; for one who has not,
        // the middle part is empty.
        gridCimzettek->addItem(qCimzettek->FBN(QStringLiteral("usernev"))->AsString() + QStringLiteral(" | ") +
                               (qCimzettek->FBN(QStringLiteral("olvasva"))->AsBoolean() ? QStringLiteral("Olvasta")
                                                                                       : QString()) +
                               QStringLiteral(" | ") + qCimzettek->FBN(QStringLiteral("prioritas"))->AsString());
    }
    // A sender code of 0 or below, such as the -1 of system messages, leaves nobody to reply to.
    btnValasz->setEnabled(qUzenet->FBN(QStringLiteral("userkod"))->AsInteger() > 0);
    btnElintezve->setEnabled(!qUzenet->FBN(QStringLiteral("elintezve"))->AsBoolean());
    // Marking writes to the notification row ErtesitKod, so it needs a real code and a reader who
    // is a recipient. The unread button also requires that the message was not yet read when it
    // was opened.
    btnMegjelol->setVisible(ErtesitKod >= 1 && olvasoCimzett);
    btnOlvasatlan->setVisible(ErtesitKod >= 1 && olvasoCimzett && !FOlvasva);
    QPalette p = lblFelelos->palette();
    // Tints the label while somebody is responsible. The plain colour comes from the form, so the
    // tint goes away if a later refresh finds nobody.
    p.setColor(QPalette::Window, qUzenet->FBN(QStringLiteral("felelos"))->AsInteger() > 0
                                     ? palette().color(QPalette::Highlight).lighter(170)
                                     : palette().color(QPalette::Window));
    lblFelelos->setPalette(p);
    const QString tipus = qUzenet->FBN(QStringLiteral("tipus"))->AsString();
    const QHash<QString, QString> cimkek = {{QStringLiteral("AJ"), QStringLiteral("Ajánlat szám:")},
                                            {QStringLiteral("TSK"), QStringLiteral("Táskaszám:")},
                                            {QStringLiteral("PRJ"), QStringLiteral("Projekt szám:")},
                                            {QStringLiteral("HIR"), QStringLiteral("Hirdetés szám:")}};
    // An unknown type keeps the caption the label already has.
    lblSzamCimke->setText(cimkek.value(tipus, lblSzamCimke->text()));
    // Exactly one of the two buttons is made visible: jobs have their own, the other types go
    // through MegnyitClick, which needs a number to work with.
    TaskaBtn->setVisible(tipus == QStringLiteral("TSK"));
    btnMegnyit->setVisible(tipus != QStringLiteral("TSK"));
    btnMegnyit->setEnabled(!lblSzam->text().isEmpty());
}

// OlvasKod and the other values must be set before the form is shown, because the queries run here
// and not in the constructor.
void TUzenetForm::showEvent(QShowEvent* e)
{
    Naploz(QStringLiteral("Ablak megnyitás kezdete."));
    TTervixDevExForm::showEvent(e);
    Megnyitas();
    memo->setFocus();
    Naploz(QStringLiteral("Ablak megnyitás vége."));
}

void TUzenetForm::DoClose(TCloseAction& Action)
{
    Naploz(QStringLiteral("Ablak bezárás kezdete."));
    qCimzettek->Close();
    Naploz(QStringLiteral("Ablak bezárás vége."));
    TTervixDevExForm::DoClose(Action);
}

// Closes the task after a question, which is worded more strongly when somebody else is
// responsible. A message without a responsible person (code 0 or below) gets the plain question.
void TUzenetForm::ElintezveClick()
{
    Naploz(QStringLiteral("Üzenet elintézés kezdete."));
    const int felelos = qUzenet->FBN(QStringLiteral("felelos"))->AsInteger();
    const QString kerdes = felelos > 0 && felelos != TervixCommonTools::AktUserKod
                               ? QStringLiteral("Nem Ön a felelős, biztos, hogy lezárja a feladatot?")
                               : QStringLiteral("Lezárja a feladatot?");
    if (!TervixQuestion(kerdes))
        return;
    {
        // The closing and the feedback message share one transaction, so a failure while the
        // feedback is written leaves the task open too.
        TPgTransaction tr(DefaultPgConnection());
        TervixQuery::ExecSQLParams(QStringLiteral("update uzenet set elintezve=true, \"elintezveT\"=current_timestamp,"
                                                  " elintezte=:user where kod=:kod"),
                                   {QStringLiteral("user"), QStringLiteral("kod")},
                                   {TervixCommonTools::AktUserKod, OlvasKod});
        // Read again before the feedback is made, because that copies this record and quotes the
        // closer's name and the closing time, which the update has only just set.
        TervixQuery::ReopenByParam(qUzenet, QStringLiteral("kod"), OlvasKod, true);
        if (qUzenet->FBN(QStringLiteral("visszajelzes"))->AsBoolean())
            VisszajelzesKuldes();
        tr.Commit();
    }
    btnElintezve->setEnabled(false);
    Naploz(QStringLiteral("Üzenet elintézés vége."));
}

// The feedback of a closed message: a copy of it, already done, to its sender.
void TUzenetForm::VisszajelzesKuldes()
{
    // "where false" returns no rows but does give the columns, which is all that is needed to
    // append a record. Runs inside the transaction of ElintezveClick.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from uzenet where false"),
                                                      true, QStringLiteral("kod"), QStringLiteral("uzenet_kod_seq")));
    q->Open();
    q->Append();
    TervixUtils::MezokMasolasa(qUzenet, q.get(), QStringLiteral("kod"), true);
    // Replaces the copied text: who closed the task and when comes first, then a separator line,
    // then the original text.
    q->FBN(QStringLiteral("memo"))
        ->SetAsString(QStringLiteral("Feladat elintézve: ") + qUzenet->FBN(QStringLiteral("elinteztenev"))->AsString() +
                      QStringLiteral(", ") + qUzenet->FBN(QStringLiteral("elintezveT"))->DisplayText() +
                      QStringLiteral("\r\r>>>>\r\r") + qUzenet->FBN(QStringLiteral("memo"))->AsString().trimmed());
    // Taken once, so the deadline and the creation time of the feedback are identical.
    const TDateTime most = Now();
    q->FBN(QStringLiteral("hatarido"))->SetAsDateTime(most);
    q->FBN(QStringLiteral("letrehozva"))->SetAsDateTime(most);
    // The copy would carry the original sender, but the feedback comes from the user who closed
    // the task.
    q->FBN(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    // The new code has to be available at this point, before Post, since it links the notification
    // below to the message.
    const int uj = q->FBN(QStringLiteral("kod"))->AsInteger();
    q->Post();
    // The original sender is the recipient of the feedback. If he closed the task himself, the
    // notification starts out as read.
    const int kuldo = qUzenet->FBN(QStringLiteral("userkod"))->AsInteger();
    TervixQuery::ExecSQLParams(QStringLiteral("insert into ertesites (uzenet, userkod, alarm, olvasva)"
                                              " values (:u, :k, false, :o)"),
                               {QStringLiteral("u"), QStringLiteral("k"), QStringLiteral("o")},
                               {uj, kuldo, kuldo == TervixCommonTools::AktUserKod});
}

// Builds the quoted text for a reply or a forward: two empty lines to write in, then the sender
// line and the message with ">" before each line.
QString TUzenetForm::IdezettSzoveg() const
{
    const QString fej = qUzenet->FBN(QStringLiteral("usernev"))->AsString() + QStringLiteral(" írta (") +
                        FormatDateTime(QStringLiteral("yy.mm.dd ddd, hh:nn"),
                                       qUzenet->FBN(QStringLiteral("letrehozva"))->AsDateTime()) +
                        QStringLiteral("):\r") + qUzenet->FBN(QStringLiteral("memo"))->AsString();
    QString norm = fej;
    // The pairs must be replaced before the single characters. "a\r\nb\rc" then gives the three
    // lines a, b and c; in the other order the pair would turn into two breaks and add an empty
    // quoted line.
    norm.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList sorok = {QString(), QString()};
    for (const QString& s : norm.split(u'\n'))
        sorok << u'>' + s;
    QString t;
    for (const QString& s : sorok)
        t += s + QStringLiteral("\r\n");
    return t;
}

// Starts a new message with the quoted text and the type, number and done state of this one,
// linked to it by ElozoUzenet. When forwarding, the recipient list stays empty and the writer
// fills it; otherwise the sender comes first, if he is a real user.
void TUzenetForm::ValaszClick(bool Mindenkinek, bool Tovabb)
{
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    p.Szoveg = IdezettSzoveg();
    p.UzenetTipus = qUzenet->FBN(QStringLiteral("tipus"))->AsString();
    p.Taskaszam = qUzenet->FBN(QStringLiteral("taskaszam"))->AsString();
    p.Elintezve = qUzenet->FBN(QStringLiteral("elintezve"))->AsBoolean();
    p.ElozoUzenet = OlvasKod;
    if (!Tovabb) {
        const int kuldo = qUzenet->FBN(QStringLiteral("userkod"))->AsInteger();
        if (kuldo > 0)
            p.Cimzettek << kuldo;
        // Moves the cursor of qCimzettek, so the loop starts with First. The contains test drops
        // the sender and any user who has more than one row.
        if (Mindenkinek)
            for (qCimzettek->First(); !qCimzettek->Eof(); qCimzettek->Next()) {
                const int u = qCimzettek->FBN(QStringLiteral("userkod"))->AsInteger();
                if (!p.Cimzettek.contains(u))
                    p.Cimzettek << u;
            }
    }
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

// The check box holds the current state: it is flipped first, and the new state is then stored as
// 1 or 0. Its starting value comes from the Marker argument of the opening routine.
void TUzenetForm::MegjelolClick()
{
    cbMegjelolt->setChecked(!cbMegjelolt->isChecked());
    TervixQuery::ExecSQLParams(QStringLiteral("update ertesites set marker=:m where kod=:k"),
                               {QStringLiteral("m"), QStringLiteral("k")}, {cbMegjelolt->isChecked() ? 1 : 0, ErtesitKod});
}

// Makes the current user responsible after a question. The message is then read again so that the
// name and the tint on the form follow the change.
void TUzenetForm::LegyekEnClick()
{
    if (!TervixQuestion(QStringLiteral("Valóban átállítja a felelőst?")))
        return;
    TervixQuery::ExecSQLParams(QStringLiteral("update uzenet set felelos=:f where kod=:k"),
                               {QStringLiteral("f"), QStringLiteral("k")}, {TervixCommonTools::AktUserKod, OlvasKod});
    Megnyitas();
}

// Opens the mail editor with the message text as HTML. If the message belongs to an existing job,
// the subject, the partner and the address come from that job; otherwise the defaults set here go
// through, with tipus "---", kod 0, partner -1 and no address.
void TUzenetForm::EmailClick()
{
    QString cimzett, targy, tipus = QStringLiteral("---");
    int kod = 0, partner = -1;
    bool robot = false;
    const QString taskaszam = qUzenet->FBN(QStringLiteral("taskaszam"))->AsString();
    const int szam = taskaszam.isEmpty() ? 0 : TervixCommonTools::TaskaszambolSzam(taskaszam);
    if (szam > 0) {
        TTervixTaskaData* t = TervixCommonTools::GetTaskaData(szam);
        if (!t->Eof()) {
            targy = QStringLiteral("T:") + t->daTaskaszamPartnerCim();
            partner = t->FBN(QStringLiteral("partner"))->AsInteger();
            // Starts with the partner's address. A contact person's own address replaces it only
            // if it is not empty, while the name always comes from the contact.
            QString email = TervixCommonTools::GetPartnerData(partner)->daEmail(), nev;
            // In the job record nev holds the code of the contact, whereas in the record fetched
            // below it holds the name itself.
            const int kontakt = t->FBN(QStringLiteral("nev"))->AsInteger();
            if (kontakt > 0) {
                const TTervixNevData* n = TervixCommonTools::GetNevData(kontakt);
                if (!n->daEmail().isEmpty())
                    email = n->daEmail();
                nev = n->FBN(QStringLiteral("nev"))->AsString();
            }
            cimzett = TervixUtils::EmailCimFormazas(nev, email, QStringLiteral("TO:"));
            tipus = QStringLiteral("TSK");
            kod = szam;
            robot = true;
        }
    }
    QString html;
    TervixUtils::SzovegHTMLbe(qUzenet->FBN(QStringLiteral("memo"))->AsString(), false, QString(), html);
    TervixEmail::EmailSzerkesztoMegnyitasa(html, tipus, kod, partner, robot, targy, cimzett, QString());
}

// Opens the item the message is about, according to its type. A number that cannot be read as an
// integer becomes 0. With the hook for its type unset nothing happens, and TSK has no branch
// because the button is hidden for it.
void TUzenetForm::MegnyitClick()
{
    const QString tipus = qUzenet->FBN(QStringLiteral("tipus"))->AsString();
    const int szam = qUzenet->FBN(QStringLiteral("taskaszam"))->AsString().toInt();
    if (tipus == QStringLiteral("AJ") && QuotesHooks.UzenetOlvasasAjanlatSzerkesztoMegnyitasProc)
        QuotesHooks.UzenetOlvasasAjanlatSzerkesztoMegnyitasProc(szam);
    else if (tipus == QStringLiteral("PRJ") && PartnerHooks.ProjektMegnyitasProc)
        PartnerHooks.ProjektMegnyitasProc(szam);
    else if (tipus == QStringLiteral("HIR"))
        UzenetOlvasas::HirOlvasas(szam, -1);
}

// ------------------------------------------------------------------ news reader

THirOlvasasForm::THirOlvasasForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The query is only prepared here; HirOlvasas sets the code and opens it before the form is
    // shown.
    qHir = CreateTervixQuery(this, QStringLiteral("select * from hirek where kod=:kod"));
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    // Writes to the poster of the news item with its title and short text. The item's code travels
    // in Taskaszam under type HIR, which lets MegnyitClick lead back from the message: item 42 is
    // stored as "42" and opened again as HirOlvasas(42, -1).
    connect(btnUzenet, &QPushButton::clicked, this, [this] {
        const int felado = qHir->FBN(QStringLiteral("felado_userkod"))->AsInteger();
        if (felado <= 0)
            return;
        KommunikacioSzolgaltatas::TUjUzenetParameterek p;
        p.Szoveg = qHir->FBN(QStringLiteral("cim"))->AsString() + QStringLiteral("\r\r") +
                   qHir->FBN(QStringLiteral("rovidszoveg"))->AsString();
        p.CimzettUser = felado;
        p.UzenetTipus = QStringLiteral("HIR");
        p.Taskaszam = qHir->FBN(QStringLiteral("kod"))->AsString();
        KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
    });
}

// ------------------------------------------------------------------ routines

namespace UzenetOlvasas {

// Shows one message modally and returns true when the form was left with mrOk. All values have to
// be in place before ShowModal, since showing the form loads the data and decides from ErtesitKod
// and FOlvasva which buttons appear.
bool UzenetOlvasas(int Kod, int ErtesitKod, int Marker, bool Taskagomb, bool Olvasva)
{
    Naploz(QStringLiteral("Üzenet olvasás dialógus létrehozása."));
    auto f = std::make_unique<TUzenetForm>();
    Naploz(QStringLiteral("Paraméterezés és megnyitás kezdete."));
    f->OlvasKod = Kod;
    f->ErtesitKod = ErtesitKod;
    f->FTaskagomb = Taskagomb;
    f->FOlvasva = Olvasva;
    f->cbMegjelolt->setChecked(Marker > 0);
    const bool ok = f->ShowModal() == mrOk;
    Naploz(QStringLiteral("Dialógus bezárva."));
    return ok;
}

// Lets the hook edit one notification row and returns true only if the change was saved. A code
// with no row returns false before anything is edited.
bool FigyelmeztetesBeallitas(int ErtesitKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from ertesites where kod=:kod"),
                                                      true, QStringLiteral("kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(ErtesitKod);
    q->Open();
    if (q->Eof())
        return false;
    // The record is put into edit state first, because the hook works on the fields of q directly.
    // If the hook is unset or returns false, Cancel drops whatever was changed.
    q->Edit();
    if (PartnerHooks.FigyelmeztetesProc && PartnerHooks.FigyelmeztetesProc(q.get())) {
        q->Post();
        return true;
    }
    q->Cancel();
    return false;
}

// Creates a new source on each call. The application object owns the source and the source is the
// owner given to the query, so both last until the application ends unless the source is deleted
// earlier. szoveg is a preview cut to the first 100 characters of memo.
TDataSource* SablonUzenetForras(int Program)
{
    auto* ds = new TDataSource(QCoreApplication::instance());
    TTervixQuery* q = CreateTervixQuery(
        ds, QStringLiteral("select *, cast(memo as varchar(100)) as szoveg from sabuzenet where program = :program"));
    q->ParamByName(QStringLiteral("program"))->SetAsInteger(Program);
    ds->SetDataSet(q);
    q->Open();
    return ds;
}

// Shows one news item and notes that the current user has read it. An unknown code gives a message
// and leaves before anything is recorded.
void HirOlvasas(int Kod, int Dolgozo)
{
    THirOlvasasForm f;
    f.qHir->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    f.qHir->Open();
    if (f.qHir->Eof()) {
        TervixErrorMessage(QStringLiteral("A hirdetés nem található!"));
        return;
    }
    // Recorded before the form is shown, so opening the item counts as reading it. An entry that
    // conflicts with an existing one is skipped without an error, which lets the same item be
    // opened repeatedly.
    TervixQuery::ExecSQLParams(QStringLiteral("insert into hirekuser (userkod, hirek_kod, dolgozokod) values (:u, :h, :d)"
                                              " on conflict do nothing"),
                               {QStringLiteral("u"), QStringLiteral("h"), QStringLiteral("d")},
                               {TervixCommonTools::AktUserKod, Kod, Dolgozo});
    auto s = [&f](const char* mezo) { return f.qHir->FBN(QString::fromLatin1(mezo))->DisplayText(); };
    f.lblFelado->setText(Nev(f.qHir->FBN(QStringLiteral("felado_userkod"))->AsInteger()));
    f.lblLetrehozo->setText(Nev(f.qHir->FBN(QStringLiteral("x_ins_user"))->AsInteger()));
    f.lblCim->setText(s("cim"));
    f.lblRovid->setText(s("rovidszoveg"));
    f.htmlSzoveg->setHtml(f.qHir->FBN(QStringLiteral("htmlszoveg"))->AsString());
    f.lblWeblink->setText(s("weblink"));
    // The label is hidden when the item has no link, so no empty line is offered.
    f.lblWeblink->setVisible(!f.lblWeblink->text().isEmpty());
    f.lblDatum->setText(s("x_ins_date"));
    // Needs a poster to write to and a valid current user. The click handler tests the poster
    // again by itself.
    f.btnUzenet->setEnabled(f.qHir->FBN(QStringLiteral("felado_userkod"))->AsInteger() >= 1 &&
                            TervixCommonTools::AktUserKod >= 1);
    f.ShowModal();
}

}  // namespace UzenetOlvasas
