/*
 * Lets the user pick one e-mail recipient by typing part of a name or address. Each change of the
 * search box restarts a timer; when it fires, the query is reopened with the lower-cased text and
 * the grid shows the matching contacts and users. OK, a double click or the partner contact picker
 * puts a formatted entry into fEmail and ends the dialog with mrOk. EmailCimKereses runs the form
 * modally and copies fEmail out before the form is destroyed.
 */
#include "communication/mail/emailcimkereso.h"

#include "communication/mail/mailhibakezeles.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include "hooks/partnerhooks.h"

namespace {

// Contacts and users whose "name" <address text holds the search text;
// strpos keeps "%" and "_" of the text literal.
const char* const EmailCimekSQL =
    "select * from ("
    " select nev.kod, nev.nev, nev.email, partner.company as partnernev, nev.beosztas, partner.code"
    " from nev join partner on partner.code = nev.partner"
    " where coalesce(nev.email, '') <> ''"
    " and strpos(lower(coalesce(nev.nev, '') || '\" <' || nev.email), :kereso) > 0"
    " union"
    " select kod, nev, email, cast('' as varchar(200)) as partnernev, beosztas, -1 as code"
    " from felhasznalo"
    " where coalesce(email, '') <> ''"
    " and strpos(lower(coalesce(nev, '') || '\" <' || email), :kereso2) > 0"
    ") cimek limit 100";

}  // namespace

TEmailCimKeresoForm::TEmailCimKeresoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);

    // The query is only created here; it stays closed until SearchTimerTimer opens it with a
    // search text.
    EmailCimek = CreateTervixQuery(this, QString::fromUtf8(EmailCimekSQL));
    EmailCimek->setObjectName(QStringLiteral("EmailCimek"));
    EmailCimek->AfterOpen = [this](TDataSet*) { EmailCimekAfterOpen(); };
    dsEmailCimek = new TDataSource(this);
    dsEmailCimek->SetDataSet(EmailCimek);

    setupUi(this);
    // The filter sees the key presses of the search box first, so the arrow keys can move through
    // the list while the focus stays in the box.
    teSearch->installEventFilter(this);
    connect(teSearch, &QLineEdit::textChanged, this, [this] { teSearchPropertiesChange(); });
    const TGridColumns gvNevekOszlopok = {
        {"partnernev", "Cég"},
        {"nev", "Név"},
        {"beosztas", "Beosztás"},
        {"email", "E-mail"},
    };
    gvNevek = CreateGridView(cxGrid1, QStringLiteral("gvNevek"), dsEmailCimek, gvNevekOszlopok,
        {.ColumnAutoWidth = true, .ReadOnly = true, .CellSelect = false, .ColumnPrefix = "gvNevek"});
    gvNevek->SetColumnsCustomized(true);
    gvNevek->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool& handled) {
        handled = true;
        btnOKClick();
    };
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnPartnerek, &QPushButton::clicked, this,
            [this] { MailHibakezeles::Guarded([this] { btnPartnerekClick(); }); });

    SearchTimer = new QTimer(this);
    SearchTimer->setObjectName(QStringLiteral("SearchTimer"));
    // The timer repeats by nature; SearchTimerTimer stops it at once, so it works as a single
    // shot.
    SearchTimer->setInterval(250);
    connect(SearchTimer, &QTimer::timeout, this, [this] { SearchTimerTimer(); });
    SetActiveControl(teSearch);
}

TEmailCimKeresoForm::~TEmailCimKeresoForm()
{
    BeforeDestruction();
}

// Restarts the 250 ms wait. With keys at 0, 100 and 200 ms, one query runs at about 450 ms.
void TEmailCimKeresoForm::teSearchPropertiesChange()
{
    SearchTimer->stop();
    SearchTimer->start();
}

void TEmailCimKeresoForm::SearchTimerTimer()
{
    SearchTimer->stop();
    // Closed before the test for empty text, so clearing the box also empties the list.
    EmailCimek->Close();
    const QString text = teSearch->text();
    if (!text.isEmpty()) {
        // The union has two parameters for the same text. This one must be set first, because
        // ReopenByParam sets the other and opens the query. Lower case is needed, as the SQL
        // compares with lower().
        EmailCimek->ParamByName(QStringLiteral("kereso2"))->SetValue(text.toLower());
        TervixQuery::ReopenByParam(EmailCimek, QStringLiteral("kereso"), text.toLower(), false);
    }
    gvNevek->FindPanel().SetSearchText(text);
}

void TEmailCimKeresoForm::EmailCimekAfterOpen()
{
    // The number must stay equal to the limit in EmailCimekSQL. The label also appears when
    // exactly 100 rows match.
    lcmax100->setVisible(EmailCimek->RecordCount() == 100);
}

QVariant TEmailCimKeresoForm::FocusedValue(const QString& Field, const QVariant& Default) const
{
    const int rec = gvNevek->DataController()->FocusedRecordIndex();
    if (!EmailCimek->Active() || rec < 0)
        return Default;
    return gvNevek->DataController()->Values(rec, Field);
}

void TEmailCimKeresoForm::btnOKClick()
{
    // An invalid QVariant as the default stands for "no focused row", which no row number could
    // express.
    if (FocusedValue(QStringLiteral("kod"), QVariant()).isValid())
        fEmail = TervixUtils::EmailCimFormazas(FocusedValue(QStringLiteral("nev"), QString()).toString(),
                                               FocusedValue(QStringLiteral("email"), QString()).toString(),
                                               QString());
    SetModalResult(mrOk);
}

void TEmailCimKeresoForm::btnPartnerekClick()
{
    // Both values go in as the starting choice and come back as the user's pick; -1 means there is
    // none.
    int partner = FocusedValue(QStringLiteral("code"), -1).toInt();
    int kontakt = FocusedValue(QStringLiteral("kod"), -1).toInt();
    if (!EmailCimKereso::PartnerKapcsolattartoValasztas(partner, kontakt) || kontakt <= 0)
        return;
    TTervixNevData* nev = TervixCommonTools::GetNevData(kontakt, true);
    if (nev && !nev->daEmail().trimmed().isEmpty()) {
        fEmail = TervixUtils::EmailCimFormazas(nev->daNev(), nev->daEmail(), QString());
        SetModalResult(mrOk);
    } else {
        TervixFormDevExUnit::TervixErrorMessage(QStringLiteral("Hiányzó e-mail cím!"));
    }
}

bool TEmailCimKeresoForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == teSearch && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (EmailCimek->Active() && !EmailCimek->IsEmpty()) {
                TcxGridTableController* c = gvNevek->Controller();
                const int row = c->FocusedRowIndex() + (key == Qt::Key_Up ? -1 : 1);
                if (row >= 0 && row < gvNevek->ViewData()->RowCount())
                    c->SetFocusedRowIndex(row);
            }
            return true;
        }
        // Escape clears the search and is consumed here, so it does not reach the dialog.
        if (key == Qt::Key_Escape) {
            teSearch->clear();
            // Must follow clear(), whose textChanged signal has just started the timer again.
            SearchTimer->stop();
            EmailCimek->Close();
            return true;
        }
    }
    return TTervixDevExForm::eventFilter(watched, e);
}

namespace EmailCimKereso {

bool PartnerKapcsolattartoValasztas(int& PartnerKod, int& NevKod)
{
    // The picker is reached through a hook; while none is set, the answer is false and both codes
    // stay unchanged.
    return PartnerHooks.PartnerKapcsolattartoValasztasProc ? PartnerHooks.PartnerKapcsolattartoValasztasProc(PartnerKod, NevKod) : false;
}

// Text keeps its old value unless the dialog ends with mrOk.
bool EmailCimKereses(QString& Text)
{
    std::unique_ptr<TEmailCimKeresoForm, TFormDeleter> form(CreateForm<TEmailCimKeresoForm>(nullptr));
    if (form->ShowModal() != mrOk)
        return false;
    Text = form->fEmail;
    return true;
}

}  // namespace EmailCimKereso
