/*
 * Shows the messages linked to a job bag, quote or project as a tree or a list, prints one of
 * them, and holds the dialog for a reminder's time and priority. The message form works with one
 * of two queries: ujSQL for a given type and the current user, or BeagyazottSQL for job bags with
 * a row per recipient; FTarolt tells which one is loaded and so which parameters exist. The query
 * has to be chosen first, then FTsz set, then Megnyitas called. Both views share one dataset, and
 * SorValtozas brings the recipients and the read button in line with its current row.
 */
#include "partners/taskauzenetek.h"

#include "communication/messages/ujuzenet.h"
#include "communication/messages/uzenetolvasas.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixprojectdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "partners/partnerracs.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxtreelist.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QPrinter>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextDocument>

namespace TaskaUzenetek {

namespace {

QString Ido(const QVariant& v)
{
    // A null time becomes an empty text, so that a missing deadline prints as nothing instead of a
    // made-up date.
    return v.isNull() ? QString() : DateTimeToStr(QDateTimeToDateTime(v.toDateTime()));
}

}  // namespace

QString ujSQL()
{
    // Joins only the ertesites row of :user, as a left join, so messages the user did not receive
    // are listed too. cimzettkod is the key of that row, or 0 when there is none. A null or empty
    // tipus counts as TSK, and a sender code of -1 is the system, which has no name to look up.
    return QStringLiteral(
        "select uzenet.*, uzenet.userkod as kuldokod, coalesce(ertesites.kod, 0) as cimzettkod,"
        " cast(case when uzenet.userkod = -1 then 'TervixPRO' else felhasznalo.nev end as varchar(50)) as kuldo"
        " from uzenet"
        " left join ertesites on ertesites.uzenet = uzenet.kod and ertesites.userkod = :user"
        " left join felhasznalo on felhasznalo.kod = uzenet.userkod"
        " where coalesce(nullif(uzenet.tipus, ''), 'TSK') = :tipus and uzenet.taskaszam = :tsz"
        " order by uzenet.letrehozva, uzenet.kod");
}

QString BeagyazottSQL()
{
    // The inner join gives one row per recipient: a message sent to three users appears three
    // times, and one without recipients not at all. cimzettkod is the recipient's user code here,
    // not a key as in ujSQL. The only parameter is :tsz.
    return QStringLiteral(
        "select uzenet.*, uzenet.userkod as kuldokod, ertesites.userkod as cimzettkod,"
        " cast(case when uzenet.userkod = -1 then 'Tervix Rendszer' else kuldo.nev end as varchar(50)) as kuldo,"
        " cimzett.nev as cimzett"
        " from uzenet join ertesites on ertesites.uzenet = uzenet.kod"
        " left join felhasznalo kuldo on kuldo.kod = uzenet.userkod"
        " left join felhasznalo cimzett on cimzett.kod = ertesites.userkod"
        " where coalesce(nullif(uzenet.tipus, ''), 'TSK') = 'TSK' and uzenet.taskaszam = :tsz"
        " order by uzenet.letrehozva, uzenet.kod");
}

// Suggests the opening text and the recipient of a new message from the record it belongs to. An
// unknown type or a record not found returns the suggestion with its defaults.
TJavaslat UjUzenetJavaslat(const QString& Adattipus, const QString& Tsz)
{
    TJavaslat j;
    // An empty type means a job bag, as in the queries, and upper case lets "prj" match "PRJ".
    const QString tipus = Adattipus.isEmpty() ? QStringLiteral("TSK") : Adattipus.toUpper();
    if (tipus == QLatin1String("TSK")) {
        TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Tsz, true);
        if (t && !t->IsEmpty()) {
            j.Szoveg = t->daTaskaszamPartnerCimFontos();
            j.Cimzett = t->daGyekesKod();
        }
    } else if (tipus == QLatin1String("AJ")) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select ajanlat.szam, partner.company, ajanlat.cim, ajanlat.userkod from ajanlat"
                                    " left join partner on partner.code = ajanlat.partner where ajanlat.szam = :szam")));
        // For quotes and projects Tsz holds a number as text; a text that is not a number turns
        // into 0.
        q->ParamByName(QStringLiteral("szam"))->SetAsInteger(Tsz.toInt());
        q->Open();
        if (!q->IsEmpty()) {
            // Quotes and projects give a text of the same form, "12. partner - title" for number
            // 12.
            j.Szoveg = q->FieldByName(QStringLiteral("szam"))->AsString() + QStringLiteral(". ")
                       + q->FieldByName(QStringLiteral("company"))->AsString() + QStringLiteral(" - ")
                       + q->FieldByName(QStringLiteral("cim"))->AsString();
            j.Cimzett = q->FieldByName(QStringLiteral("userkod"))->AsInteger();
        }
    } else if (tipus == QLatin1String("PRJ")) {
        TTervixProjectData* p = TervixCommonTools::GetProjectData(Tsz.toInt(), true);
        if (p && !p->IsEmpty()) {
            j.Szoveg = QString::number(p->daSzam()) + QStringLiteral(". ") + p->daMegrendelonev()
                       + QStringLiteral(" - ") + p->daCim();
            j.Cimzett = p->daGazdaKod();
        }
    }
    return j;
}

// Returns the printout as plain lines, the title first, and an empty list when the message does
// not exist. The time of printing is a parameter, so the clock is not read here.
QStringList UzenetNyomtatasSorok(int Uzenet, const QDateTime& Nyomtatva)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr,
        QStringLiteral(
            "select uzenet.*,"
            " cast(case when uzenet.userkod = -1 then 'Tervix Rendszer' else kuldo.nev end as varchar(100)) as usernev,"
            " elintezte.nev as elinteztenev, felelos.nev as felelosnev"
            " from uzenet left join felhasznalo kuldo on kuldo.kod = uzenet.userkod"
            " left join felhasznalo elintezte on elintezte.kod = uzenet.elintezte"
            " left join felhasznalo felelos on felelos.kod = uzenet.felelos where uzenet.kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Uzenet);
    q->Open();
    // The empty list is what tells UzenetNyomtatas to print nothing.
    if (q->IsEmpty())
        return {};
    const auto m = [&q](const char* Nev) { return q->FieldByName(QString::fromLatin1(Nev)); };
    QStringList sorok{QStringLiteral("Üzenet"), QStringLiteral("Küldő: ") + m("usernev")->AsString(),
                      QStringLiteral("Létrehozva: ") + Ido(m("letrehozva")->AsVariant()),
                      QStringLiteral("Határidő: ") + Ido(m("hatarido")->AsVariant()),
                      QStringLiteral("Felelős: ") + m("felelosnev")->AsString(),
                      QStringLiteral("Elintézve: ")
                          + (m("elintezve")->AsBoolean() ? Ido(m("elintezveT")->AsVariant()) : QStringLiteral("---")),
                      QStringLiteral("Elintézte: ") + m("elinteztenev")->AsString()};
    if (m("tipus")->AsString() == QLatin1String("TSK"))
        sorok << QStringLiteral("Kapcsolódó táskaszám: ") + m("taskaszam")->AsString();
    sorok << m("memo")->AsString();
    // Grouping by name lists a recipient once even with several ertesites rows, and the smallest
    // key keeps the order of the first ones: rows 10 A, 11 B, 12 A give "A, B".
    std::unique_ptr<TTervixQuery> c(CreateTervixQuery(
        nullptr, QStringLiteral("select felhasznalo.nev as usernev, min(ertesites.kod) as elso from ertesites"
                                " left join felhasznalo on felhasznalo.kod = ertesites.userkod"
                                " where ertesites.uzenet = :kod group by felhasznalo.nev order by elso")));
    c->ParamByName(QStringLiteral("kod"))->SetAsInteger(Uzenet);
    c->Open();
    QStringList kaptak;
    for (c->First(); !c->Eof(); c->Next())
        kaptak << c->FieldByName(QStringLiteral("usernev"))->AsString();
    sorok << QStringLiteral("Kapták: ") + kaptak.join(QStringLiteral(", "));
    sorok << QStringLiteral("Nyomtatva: ") + DateTimeToStr(QDateTimeToDateTime(Nyomtatva)) + QLatin1Char(' ')
                 + TervixCommonTools::CurUserData.nev;
    return sorok;
}

void UzenetNyomtatas(int Uzenet)
{
    const QStringList sorok = UzenetNyomtatasSorok(Uzenet, QDateTime::currentDateTime());
    if (sorok.isEmpty())
        return;
    QTextDocument d;
    QString html = QStringLiteral("<h2>") + sorok.first().toHtmlEscaped() + QStringLiteral("</h2>");
    for (qsizetype i = 1; i < sorok.size(); ++i)
        html += QStringLiteral("<p>") + sorok.at(i).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                + QStringLiteral("</p>");
    d.setHtml(html);
    // No print dialog is shown, so the page goes to the default printer.
    QPrinter p;
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    d.print(&p);
}

void TaskaUzenetekMegnyitas(const QString& aAdattipus, const QString& aTsz)
{
    std::unique_ptr<TTaskaUzenetekForm, TFormDeleter> f(CreateForm<TTaskaUzenetekForm>(nullptr));
    // The query text must be in place before Megnyitas sets its parameters and opens it.
    f->ujSQL(aAdattipus);
    f->FTsz = aTsz;
    f->Megnyitas();
    // The list is loaded before the window is shown, so without messages the user gets a notice
    // instead of an empty window.
    if (f->qUzenet->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nincs kapcsolt üzenet."));
        return;
    }
    f->ShowModal();
}

TTaskaUzenetekForm* TaskaUzenetekBeagyazas(const QString& aAdattipus)
{
    // The form is created without an owner and returned as a plain pointer, so the caller has to
    // place it and see to its deletion.
    auto* f = CreateForm<TTaskaUzenetekForm>(nullptr);
    f->btnBezaras->setVisible(false);
    // A given type switches to the query of the current user. Without one the form keeps the
    // BeagyazottSQL it was built with, and FTarolt records that this text has no :user and :tipus.
    if (!aAdattipus.isEmpty())
        f->ujSQL(aAdattipus);
    else
        f->FTarolt = true;
    return f;
}

}  // namespace TaskaUzenetek

TTaskaUzenetekForm::TTaskaUzenetekForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qUzenet = CreateTervixQuery(this, TaskaUzenetek::BeagyazottSQL());
    qUzenet->setObjectName(QStringLiteral("qUzenet"));
    qCimzett = CreateTervixQuery(
        this, QStringLiteral("select felhasznalo.nev as cimzett, ertesites.olvasva, ertesites.olvasido from ertesites"
                             " left join felhasznalo on felhasznalo.kod = ertesites.userkod"
                             " where ertesites.uzenet = :uzenet order by ertesites.kod"));
    qCimzett->setObjectName(QStringLiteral("qCimzett"));
    dsUzenet = new TDataSource(this);
    dsUzenet->setObjectName(QStringLiteral("dsUzenet"));
    dsUzenet->SetDataSet(qUzenet);
    dsCimzett = new TDataSource(this);
    dsCimzett->setObjectName(QStringLiteral("dsCimzett"));
    dsCimzett->SetDataSet(qCimzett);

    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    mUzenet->setEnabled(true);

    // The tree hangs each message under the one whose kod equals its Elozmeny, so replies appear
    // below the message they answer.
    tlUzenet->SetDataSource(dsUzenet);
    tlUzenet->KeyField = QStringLiteral("kod");
    tlUzenet->ParentField = QStringLiteral("Elozmeny");
    const struct {
        const char* Mezo;
        const char* Felirat;
    } oszlopok[] = {{"letrehozva", "Létrehozva"}, {"kuldo", "Küldő"}, {"memo", "Üzenet"}};
    // The captions contain accented letters and are read as UTF-8; the field names are plain
    // ASCII, for which Latin-1 is enough.
    for (const auto& o : oszlopok) {
        TcxDBTreeListColumn* c = tlUzenet->CreateColumn();
        c->DataBinding.FieldName = QString::fromLatin1(o.Mezo);
        c->Caption = QString::fromUtf8(o.Felirat);
    }
    tvUzenet = PartnerRacs::Nezet(gridUzenet, QStringLiteral("tvUzenet"), dsUzenet,
                                  {{"", "letrehozva", "Létrehozva"}, {"", "kuldo", "Küldő"}, {"", "memo", "Üzenet"}});
    tvCimzett = PartnerRacs::Nezet(gridCimzett, QStringLiteral("tvCimzett"), dsCimzett,
                                   {{"", "cimzett", "Címzett"}, {"", "olvasva", "Látta"}, {"", "olvasido", "Időpont"}});
    stNezet->setCurrentWidget(tlUzenet);

    // Row changes while the controls are disabled are passed over, which saves reopening the
    // recipients at every step of a walk through the dataset.
    qUzenet->AfterScroll = TDataSetEvent([this](TDataSet* ds) {
        if (!ds->ControlsDisabled())
            SorValtozas();
    });
    // The tree reports its own focus changes as well, so a move there refreshes the recipients and
    // the button too.
    tlUzenet->OnFocusedNodeChanged = [this](TcxDBTreeList*, TcxTreeListNode*, TcxTreeListNode*) { SorValtozas(); };
    connect(btnNezet, &QPushButton::clicked, this, [this] { NezetValtas(); });
    connect(btnOlvas, &QPushButton::clicked, this, [this] { OlvasClick(); });
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] {
        if (qUzenet->Active() && !qUzenet->IsEmpty())
            TaskaUzenetek::UzenetNyomtatas(qUzenet->FieldByName(QStringLiteral("kod"))->AsInteger());
    });
    connect(btnFrissites, &QPushButton::clicked, this, [this] { FrissitesClick(); });
    connect(btnUjUzenet, &QPushButton::clicked, this, [this] { UjUzenetClick(); });
    // A double click obeys the same rule as the button and does nothing on a message the user may
    // not open.
    tvUzenet->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                      Qt::KeyboardModifiers, bool& AHandled) {
        AHandled = true;
        if (btnOlvas->isEnabled())
            OlvasClick();
    };
    // No message is loaded yet, so this disables the read button and opens an empty recipient
    // list.
    SorValtozas();
}

TTaskaUzenetekForm::~TTaskaUzenetekForm()
{
    // The query, the sources and the widgets belong to the form and are destroyed after this body.
    // Detaching them first keeps a late scroll event from calling SorValtozas on a form that is
    // half gone.
    qUzenet->AfterScroll = TDataSetEvent();
    tlUzenet->SetDataSource(nullptr);
    dsUzenet->SetDataSet(nullptr);
    dsCimzett->SetDataSet(nullptr);
}

void TTaskaUzenetekForm::ujSQL(const QString& aAdattipus)
{
    // Stored in upper case because Megnyitas compares it with the tipus column as it stands.
    FAdattipus = aAdattipus.isEmpty() ? QStringLiteral("TSK") : aAdattipus.toUpper();
    FTarolt = false;
    // Only the text is replaced and the query stays closed; the messages appear after the next
    // Megnyitas or SetUzenet.
    qUzenet->Close();
    qUzenet->SetSQLText(TaskaUzenetek::ujSQL());
}

void TTaskaUzenetekForm::SetUzenet(const QString& aTsz)
{
    FTsz = aTsz;
    Megnyitas();
}

void TTaskaUzenetekForm::Megnyitas()
{
    qUzenet->Close();
    // The stored query has neither of these two parameters, so they are set only for the text from
    // ujSQL.
    if (!FTarolt) {
        qUzenet->ParamByName(QStringLiteral("user"))->SetAsInteger(TervixCommonTools::AktUserKod);
        qUzenet->ParamByName(QStringLiteral("tipus"))->SetAsString(FAdattipus);
    }
    qUzenet->ParamByName(QStringLiteral("tsz"))->SetAsString(FTsz);
    qUzenet->Open();
    // The tree is rebuilt from the new rows and fully opened, so that replies are visible at once.
    tlUzenet->FullRefresh();
    tlUzenet->FullExpand();
    // Called directly so that an empty result also clears the recipients and disables the button.
    SorValtozas();
}

void TTaskaUzenetekForm::SorValtozas()
{
    const bool van = qUzenet->Active() && !qUzenet->IsEmpty();
    // A message may be opened by its sender or when cimzettkod is above 0. With ujSQL a user who
    // neither sent nor received it has 0 there, and the button stays off.
    btnOlvas->setEnabled(van
                         && (qUzenet->FieldByName(QStringLiteral("kuldokod"))->AsInteger() == TervixCommonTools::AktUserKod
                             || qUzenet->FieldByName(QStringLiteral("cimzettkod"))->AsInteger() > 0));
    qCimzett->Close();
    // Without a message -1 is passed, which leaves the recipient list open but empty; the field is
    // not read in that case.
    qCimzett->ParamByName(QStringLiteral("uzenet"))->SetAsInteger(van ? qUzenet->FieldByName(QStringLiteral("kod"))->AsInteger() : -1);
    qCimzett->Open();
}

void TTaskaUzenetekForm::NezetValtas()
{
    // Both views show the same dataset, so the switch needs no reload. The button carries the name
    // of the view it would switch to, not of the one shown.
    FListaNezet = !FListaNezet;
    stNezet->setCurrentWidget(FListaNezet ? static_cast<QWidget*>(gridUzenet) : static_cast<QWidget*>(tlUzenet));
    btnNezet->setText(FListaNezet ? QStringLiteral("Fa nézet") : QStringLiteral("Lista nézet"));
}

void TTaskaUzenetekForm::OlvasClick()
{
    // An enabled button also means that there is a current row, since SorValtozas enables it only
    // then, so kod can be read below.
    if (!btnOlvas->isEnabled())
        return;
    UzenetOlvasas::UzenetOlvasas(qUzenet->FieldByName(QStringLiteral("kod"))->AsInteger(), -1, 0, false, true);
}

void TTaskaUzenetekForm::FrissitesClick()
{
    // The key is noted before Megnyitas closes the query, and the list returns to that message
    // afterwards; 0 stands for no row.
    const int kod = qUzenet->Active() && !qUzenet->IsEmpty() ? qUzenet->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
    Megnyitas();
    qUzenet->Locate(QStringLiteral("kod"), kod);
}

void TTaskaUzenetekForm::UjUzenetClick()
{
    const TaskaUzenetek::TJavaslat j = TaskaUzenetek::UjUzenetJavaslat(FAdattipus, FTsz);
    // The list is reloaded only when the message window returns true; a cancelled one leaves rows
    // and position as they were.
    if (UjUzenet::UjUzenetMegnyitas(j.Szoveg, j.Cimzett, FAdattipus, FTsz, false, -1, false, {}, false, -1))
        FrissitesClick();
}

void TTaskaUzenetekForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    // Tested at each showing, not in the constructor, so the user code valid at that moment
    // decides. Without a user no message can be started.
    btnUjUzenet->setEnabled(TervixCommonTools::AktUserKod > 0);
}

// --- the reminder dialog ---------------------------------------------------------

TFigyelForm::TFigyelForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    // The time can be edited by hand only while the reminder is switched on.
    connect(cbAlarm, &QCheckBox::toggled, deAlarmIdo, &QWidget::setEnabled);
    connect(btn30p, &QPushButton::clicked, this, [this] { Noveles(30 * 60); });
    connect(btn1o, &QPushButton::clicked, this, [this] { Noveles(60 * 60); });
    connect(btn1n, &QPushButton::clicked, this, [this] { Noveles(24 * 60 * 60); });
    connect(btnMost, &QPushButton::clicked, this, [this] { Most(); });
    // FIdo follows each change in the editor. It is kept apart because the editor cannot show "no
    // time", while an invalid FIdo can express it.
    connect(deAlarmIdo, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& d) { FIdo = d; });
}

TFigyelForm::~TFigyelForm() = default;

void TFigyelForm::Betoltes(TDataSet* Ertesites)
{
    cbAlarm->setChecked(Ertesites->FieldByName(QStringLiteral("alarm"))->AsBoolean());
    // Set directly, because toggled is sent only on a change: a box that was unticked and stays so
    // would leave the editor enabled.
    deAlarmIdo->setEnabled(cbAlarm->isChecked());
    const QVariant ido = Ertesites->FieldByName(QStringLiteral("alarmido"))->AsVariant();
    FIdo = ido.isNull() ? QDateTime() : ido.toDateTime();
    {
        // For a null alarmido the editor shows date zero as a filler. With the signal blocked this
        // filler does not get into FIdo, and Mentes does not store it as a real time.
        const QSignalBlocker b(deAlarmIdo);
        deAlarmIdo->setDateTime(FIdo.isValid() ? FIdo : DateTimeToQDateTime(0));
    }
    // Values outside 1 to 5 are pulled to the nearer end: 0 becomes 1 and 9 becomes 5.
    sePrioritas->setValue(std::clamp(Ertesites->FieldByName(QStringLiteral("prioritas"))->AsInteger(), 1, 5));
}

void TFigyelForm::Mentes(TDataSet* Ertesites)
{
    // Only field values are set here, with no Edit or Post, so opening the row for editing and
    // storing it is the caller's task.
    Ertesites->FieldByName(QStringLiteral("alarm"))->SetAsBoolean(cbAlarm->isChecked());
    // Without a valid time alarmido keeps what it had; it is not set to null.
    if (FIdo.isValid())
        Ertesites->FieldByName(QStringLiteral("alarmido"))->SetAsDateTime(QDateTimeToDateTime(FIdo));
    Ertesites->FieldByName(QStringLiteral("prioritas"))->SetAsInteger(sePrioritas->value());
}

void TFigyelForm::Noveles(qint64 Masodperc)
{
    // Counts from the time already set, not from now, so clicks add up: 30 minutes and then 1 hour
    // move it by 90 minutes. Without a time the count starts at date zero, which makes Most the
    // usual first step.
    const QDateTime alap = FIdo.isValid() ? FIdo : DateTimeToQDateTime(0);
    deAlarmIdo->setDateTime(alap.addSecs(Masodperc));
    // Set once more after the editor, so FIdo holds the exact sum even if the editor limits the
    // value or sends no change.
    FIdo = alap.addSecs(Masodperc);
}

void TFigyelForm::Most()
{
    // Replaces the time with the present one, where Noveles adds to it.
    FIdo = QDateTime::currentDateTime();
    deAlarmIdo->setDateTime(FIdo);
}
