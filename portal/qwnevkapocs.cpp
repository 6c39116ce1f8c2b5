/*
 * Links a portal user to a contact of a partner, either as a new contact or by writing the portal
 * id and changed details into an existing one. NevKapcsolas hands over the data before showing the
 * window; on show, the contacts are loaded and the likeliest match is selected, and the two
 * buttons act on that list. After each save Kizarolagos removes the id from other contacts, so
 * that one portal id marks one contact.
 */
#include "portal/qwnevkapocs.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "portal/qwfajlok.h"

#include <QLineEdit>

#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

// The program's yes/no question with the warning icon.
bool Kerdes(const char* Szoveg) { return frmTervixMsgDialog::TervixQuestion(Ford(Szoveg), -1, nullptr, false, 48); }

}  // namespace

namespace QWNevkapocs {

void NevKapcsolas(int Partnerkod, int Portalkod, const QString& Nev, const QString& Email, const QString& Tel,
                  const QString& Mobil)
{
    std::unique_ptr<TQWNevkapocsForm, TFormDeleter> f(CreateForm<TQWNevkapocsForm>(nullptr));
    // These must be set before ShowModal: FormShow loads the contacts by partnerkod and searches
    // them by portalkod and the four texts.
    f->partnerkod = Partnerkod;
    f->portalkod = Portalkod;
    f->neve->setText(Nev);
    f->email->setText(Email);
    f->tel->setText(Tel);
    f->mobil->setText(Mobil);
    f->ShowModal();
}

}  // namespace QWNevkapocs

TQWNevkapocsForm::TQWNevkapocsForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Nev = CreateTervixQuery(this, QStringLiteral("select * from nev where partner=:partner order by kod"), true,
                            QStringLiteral("kod"), QStringLiteral("nev_kod_seq"));
    Nev->setObjectName(QStringLiteral("Nev"));
    dsNev = new TDataSource(this);
    dsNev->setObjectName(QStringLiteral("dsNev"));
    dsNev->SetDataSet(Nev);
    setupUi(this);
    tvNev = CreateGridView(gNev, QStringLiteral("tvNev"), dsNev, {{"nev", Ford("Név")}},
                           {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    // The contacts that carry the portal's id are green.
    TcxStyle* zold = QWFajlok::SkinStilus(this, "styleZold");
    // portalkod is assigned only after the constructor has run, so the handler captures the form
    // and reads the value at painting time; a copy taken here would be too early.
    tvNev->OnGetContentStyle = [this, zold](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn*,
                                            TcxStyle*& s) {
        if (r.RecordIndex() >= 0 && v->DataController()->Values(r.RecordIndex(), QStringLiteral("portalkod")).toInt() == portalkod)
            s = zold;
    };
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    btnBezaras->SetModalResult(mrCancel);
}

TQWNevkapocsForm::~TQWNevkapocsForm() = default;

void TQWNevkapocsForm::DoShow()
{
    TTervixDevExForm::DoShow();
    FormShow();
}

void TQWNevkapocsForm::DoClose(TCloseAction& action)
{
    FormClose();
    TTervixDevExForm::DoClose(action);
}

void TQWNevkapocsForm::FormShow()
{
    TervixQuery::ReopenByParam(Nev, QStringLiteral("partner"), partnerkod, true);
    dsNev->SetEnabled(true);
    // A contact already linked to this portal id wins over any likeness of its details.
    if (Nev->Locate(QStringLiteral("portalkod"), portalkod))
        return;
    const struct {
        const char* Mezo;
        QString Ertek;
    } sorrend[] = {{"email", email->text()}, {"nev", neve->text()}, {"mobil", mobil->text()}, {"tel", tel->text()}};
    // The order of the table is the order of preference and the first hit ends the search: if the
    // e-mail fits one contact and the name another, the e-mail's is selected. This merely proposes
    // a row, which the user can change before pressing a button.
    for (const auto& s : sorrend)
        if (Nev->Locate(L(s.Mezo), s.Ertek, loCaseInsensitive))
            return;
    Nev->First();
}

void TQWNevkapocsForm::FormClose()
{
    // A row still being edited or inserted is posted first, as closing the data set would drop its
    // changes.
    if (Nev->State() == dsEdit || Nev->State() == dsInsert)
        Nev->Post();
    Nev->Close();
}

void TQWNevkapocsForm::Kizarolagos(int Kod)
{
    // Clears the id from contacts of every partner, not just the one shown. If contact 12 held id
    // 300 and 15 has just received it, 12 falls back to 0.
    TervixQuery::ExecSQLParams(QStringLiteral("update nev set portalkod=0 where portalkod=:portalkod and kod<>:kod"),
                               {QStringLiteral("portalkod"), QStringLiteral("kod")}, {portalkod, Kod});
}

void TQWNevkapocsForm::BitBtn1Click()
{
    Nev->Append();
    Nev->FieldByName(QStringLiteral("partner"))->SetAsInteger(partnerkod);
    Nev->FieldByName(QStringLiteral("nev"))->SetAsString(neve->text());
    Nev->FieldByName(QStringLiteral("tel"))->SetAsString(tel->text());
    Nev->FieldByName(QStringLiteral("mobil"))->SetAsString(mobil->text());
    Nev->FieldByName(QStringLiteral("email"))->SetAsString(email->text());
    Nev->FieldByName(QStringLiteral("portalkod"))->SetAsInteger(portalkod);
    Nev->Post();
    // Needs the kod of the saved row, so it must follow Post. The update goes past the open data
    // set, which is why the list is refreshed afterwards; otherwise a contact that lost the id
    // would stay green.
    Kizarolagos(Nev->FieldByName(QStringLiteral("kod"))->AsInteger());
    TervixUtils::FrissitesKulcsPozicioval(Nev, QStringLiteral("kod"));
}

void TQWNevkapocsForm::BitBtn2Click()
{
    if (!Nev->Active() || Nev->IsEmpty())
        return;
    Nev->Edit();
    // Without a valid portal id the contact keeps the one it has, and only its details can be
    // updated.
    if (portalkod > 0)
        Nev->FieldByName(QStringLiteral("portalkod"))->SetAsInteger(portalkod);
    if (Nev->FieldByName(QStringLiteral("nev"))->AsString() != neve->text() && Kerdes("Frissíti a nevet?"))
        Nev->FieldByName(QStringLiteral("nev"))->SetAsString(neve->text());
    const struct {
        const char* Mezo;
        QString Ertek;
        const char* Kerdes;
    } mezok[] = {{"tel", tel->text(), "Frissíti a telefon számot?"},
                 {"mobil", mobil->text(), "Frissíti a mobil számot?"},
                 {"email", email->text(), "Frissíti a e-mail címet?"}};
    for (const auto& m : mezok) {
        TField* f = Nev->FieldByName(L(m.Mezo));
        // An empty incoming value never erases a stored one, and equal values raise no question.
        // With a stored phone 111 and an incoming 222 the user is asked, and a "no" keeps 111.
        if (!m.Ertek.isEmpty() && m.Ertek != f->AsString() && Kerdes(m.Kerdes))
            f->SetAsString(m.Ertek);
    }
    Nev->Post();
    Kizarolagos(Nev->FieldByName(QStringLiteral("kod"))->AsInteger());
    TervixUtils::FrissitesKulcsPozicioval(Nev, QStringLiteral("kod"));
}
