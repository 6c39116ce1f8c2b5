/*
 * Lets the user pick a letter template and a recipient for one job bag, previews the rendered
 * letter and hands it to the e-mail composer. The constructor builds the controls and the template
 * menu, while the job bag's own data is loaded in showEvent, so kod, emailcim and a preset
 * template must be set before the dialog is shown. From then on the choice lives in two places:
 * FTag holds the template, and the current row of Emailek is the contact. Preview and sending both
 * read these two and render through the shared data module.
 */
#include "communication/letters/sablonlevelkuldes.h"

#include "communication/letters/dmsablonlevel.h"
#include "communication/mail/tervixemail.h"

#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/fields.h"
#include "ui/guidatamodule.h"
#include "ui/htmleditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

using TervixFormDevExUnit::TervixShowMessage;

namespace {

const char* const KNincsSablon = "Válasszon ki egy sablont!";

// Everyone connected to the job bag, with the role as beosztas.
const QStringList KEmailekSQL = {
    QStringLiteral("select * from ("),
    QStringLiteral(" select 1 as sor, n.nev, n.email, cast('Táska kontakt' as varchar(70)) as beosztas"
                   " from nev n where n.kod = :taskanev"),
    QStringLiteral(" union all select 2, n.nev, n.email, cast('Anyagleadás probléma' as varchar(70))"
                   " from nev n where n.kod = :anyagle"),
    QStringLiteral(" union all select 3, n.nev, n.email, cast('Imprimáló' as varchar(70))"
                   " from nev n where n.kod = :imprimalas"),
    QStringLiteral(" union all select 4, n.nev, n.email, cast('További imprimáló' as varchar(70))"
                   " from taskaimprimalo t join nev n on n.kod = t.nev where t.taska = :taska"),
    QStringLiteral(" union all select 5, n.nev, n.email, cast('Gépindul' as varchar(70))"
                   " from nev n where n.kod = :gepindul"),
    QStringLiteral(" union all select 6, n.nev, n.email, cast(n.beosztas as varchar(70)) from nev n"
                   " where n.partner = :partnerkod and n.kod <> :taskanev and n.kod <> :imprimalas"
                   " and n.kod <> :gepindul"),
    QStringLiteral(" union all select 7, p.company, p.email, cast('Központ' as varchar(70))"
                   " from partner p where p.code = :partnerkod"),
    QStringLiteral(" union all select 8, p.company, p.szamlaemail, cast('Pénzügy' as varchar(70))"
                   " from partner p where p.code = :partnerkod"),
    QStringLiteral(") jeloltek where coalesce(email, '') <> '' order by sor")};

}  // namespace

TSablonLevelKuldesForm::TSablonLevelKuldesForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("SablonLevelKuldesForm"));
    SetCaption(QStringLiteral("Sablon levél küldés"));
    resize(560, 200);
    PGSQL = KEmailekSQL;
    sablonok = CreateTervixQuery(
        this, QStringLiteral("select g.nev as csoportnev, s.kod, s.csoport, s.nev, s.targy from sablonlevel s"
                             " join tervixszotar g on g.kod = s.csoport and g.szuro = 'sablonlevel'"
                             " and g.kategoria = :kateg order by s.csoport, s.nev"));
    TaskaInfo = CreateTervixQuery(
        this, QStringLiteral("select szam, partner, nev, ertnev, impnev, anyaglenev from taska where szam = :kod"));
    // The candidate list has one row per role, because union all keeps duplicates: a person who is
    // both :taskanev and :imprimalas is listed twice. Rows without an e-mail address are dropped,
    // and sor puts the job's own contacts before the partner's other people and the company
    // addresses.
    Emailek = CreateTervixQuery(this, PGSQL.join(u'\n'));

    auto* root = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cxButton1 = new TButton(QStringLiteral("Sablon:"), this);
    Popup = new QMenu(this);
    cxButton1->setMenu(Popup);
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setReadOnly(true);
    form->addRow(cxButton1, cxTextEdit1);
    cbEmail = new QComboBox(this);
    cbEmail->setEditable(true);
    form->addRow(QStringLiteral("Címzett:"), cbEmail);
    root->addLayout(form);
    auto* gombok = new QHBoxLayout;
    lcTorzsadat = new QWidget(this);
    auto* lt = new QHBoxLayout(lcTorzsadat);
    lt->setContentsMargins(0, 0, 0, 0);
    cxButton2 = new TButton(QStringLiteral("Törzsadatok"), lcTorzsadat);
    lt->addWidget(cxButton2);
    gombok->addWidget(lcTorzsadat);
    gombok->addStretch(1);
    cxButton3 = new TButton(QStringLiteral("Megnéz"), this);
    cxButton5 = new TButton(QStringLiteral("Küldés"), this);
    // OK sits in a holder widget of its own, as Törzsadatok does, so that button and space can be
    // shown or hidden together. It only ends the dialog with mrOk; it renders and sends nothing.
    lcOk = new QWidget(this);
    auto* lo = new QHBoxLayout(lcOk);
    lo->setContentsMargins(0, 0, 0, 0);
    btnOK = new TButton(QStringLiteral("OK"), lcOk);
    btnOK->SetModalResult(mrOk);
    btnOK->SetDefault(true);
    lo->addWidget(btnOK);
    cxButton4 = new TButton(QStringLiteral("Mégsem"), this);
    cxButton4->SetModalResult(mrCancel);
    cxButton4->SetCancel(true);
    for (QWidget* w : {static_cast<QWidget*>(cxButton3), static_cast<QWidget*>(cxButton5), lcOk,
                       static_cast<QWidget*>(cxButton4)})
        gombok->addWidget(w);
    root->addLayout(gombok);

    // QMenu also emits triggered for the actions of its submenus, so this one connection covers
    // the templates of all groups.
    connect(Popup, &QMenu::triggered, this, &TSablonLevelKuldesForm::SelectPopUpClick);
    connect(cxButton2, &QPushButton::clicked, this, &TSablonLevelKuldesForm::cxButton2Click);
    connect(cxButton3, &QPushButton::clicked, this, &TSablonLevelKuldesForm::cxButton3Click);
    connect(cxButton5, &QPushButton::clicked, this, &TSablonLevelKuldesForm::cxButton5Click);
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling
    // the box in showEvent does not move Emailek.
    connect(cbEmail, qOverload<int>(&QComboBox::activated), this, [this] { EmailekPozicio(); });

    cxButton2->setEnabled(GuiDatamodule::JogEllenorzes(2));
    // The menu depends on the category and not on kod, so it can be filled before the job bag is
    // known.
    MenuToltes();
}

TSablonLevelKuldesForm::~TSablonLevelKuldesForm() = default;

// Builds one submenu per template group. A new submenu starts when csoport differs from the
// previous row, which works because the query is ordered by csoport: rows with groups 3, 3, 5 give
// two submenus, the first with two templates. Without that order a group could be split over
// several submenus.
void TSablonLevelKuldesForm::MenuToltes()
{
    Popup->clear();
    TervixQuery::ReopenByParam(sablonok, QStringLiteral("kateg"), dmSablonLevel::SablonLevelData()->SabKateg, true);
    QMenu* al = nullptr;
    int csoport = 0;
    for (sablonok->First(); !sablonok->Eof(); sablonok->Next()) {
        if (!al || csoport != sablonok->FBN(QStringLiteral("csoport"))->AsInteger()) {
            csoport = sablonok->FBN(QStringLiteral("csoport"))->AsInteger();
            al = Popup->addMenu(sablonok->FBN(QStringLiteral("csoportnev"))->AsString());
        }
        QAction* a = al->addAction(sablonok->FBN(QStringLiteral("nev"))->AsString());
        a->setData(sablonok->FBN(QStringLiteral("kod"))->AsInteger());
    }
}

void TSablonLevelKuldesForm::SelectPopUpClick(QAction* Item)
{
    FTag = Item->data().toInt();
    cxTextEdit1->setText(Item->text());
}

void TSablonLevelKuldesForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    TervixQuery::ReopenByParam(TaskaInfo, QStringLiteral("kod"), kod, true);
    auto p = [this](const char* param, const char* mezo) {
        Emailek->ParamByName(QString::fromLatin1(param))
            ->SetAsInteger(TaskaInfo->FBN(QString::fromLatin1(mezo))->AsInteger());
    };
    // Emailek is closed while its parameters change and opened after the last one, so the
    // candidates are fetched for a complete set of parameters.
    Emailek->Close();
    p("taska", "szam");
    p("taskanev", "nev");
    p("gepindul", "ertnev");
    p("imprimalas", "impnev");
    p("partnerkod", "partner");
    p("anyagle", "anyaglenev");
    Emailek->Open();
    cbEmail->clear();
    // Items are added in record order with none left out, which is what lets EmailekPozicio turn
    // an index into a record number.
    for (Emailek->First(); !Emailek->Eof(); Emailek->Next())
        cbEmail->addItem(Emailek->FBN(QStringLiteral("nev"))->AsString(),
                         QStringList{Emailek->FBN(QStringLiteral("email"))->AsString(),
                                     Emailek->FBN(QStringLiteral("beosztas"))->AsString()});
    // The loop ends past the last row, where KontaktNev would return an empty name, so the cursor
    // goes back to the first candidate.
    Emailek->First();
    // Adding to an empty box selects its first item, and clearing the selection empties the edit
    // text, so emailcim has to be written after both.
    cbEmail->setCurrentIndex(-1);
    cbEmail->setEditText(emailcim);
    // A template preset through SetTag shows its name if it is in the current category's list;
    // with the default -1 the field is left alone.
    if (FTag > 0 && sablonok->Locate(QStringLiteral("kod"), FTag))
        cxTextEdit1->setText(sablonok->FBN(QStringLiteral("nev"))->AsString());
}

// Box indexes start at 0 and record numbers at 1, so index 2 becomes record 3. With no item
// selected the cursor stays where it is.
void TSablonLevelKuldesForm::EmailekPozicio()
{
    if (cbEmail->currentIndex() >= 0 && Emailek->Active())
        Emailek->SetRecNo(cbEmail->currentIndex() + 1);
}

void TSablonLevelKuldesForm::cxButton2Click()
{
    dmSablonLevel::SablonLevelTorzsMegnyitas(dmSablonLevel::SablonLevelData()->SabKateg, kod);
    // Templates may have been added, renamed or removed in the master, so the menu is read again.
    MenuToltes();
}

namespace {

QString KontaktNev(TTervixQuery* Emailek)
{
    return Emailek->Active() && !Emailek->Eof() ? Emailek->FBN(QStringLiteral("nev"))->AsString() : QString();
}

}  // namespace

void TSablonLevelKuldesForm::cxButton3Click()
{
    if (FTag <= 0) {
        TervixShowMessage(QString::fromUtf8(KNincsSablon));
        return;
    }
    const QString html = dmSablonLevel::SablonLevelData()->RenderTaskaLevel(kod, FTag, KontaktNev(Emailek));
    if (!html.isEmpty())
        HtmlEditor::HTMLMegtekintes(html, QString());
}

void TSablonLevelKuldesForm::cxButton5Click()
{
    if (FTag <= 0) {
        TervixShowMessage(QString::fromUtf8(KNincsSablon));
        return;
    }
    TSablonLevelData* d = dmSablonLevel::SablonLevelData();
    const QString html = d->RenderTaskaLevel(kod, FTag, KontaktNev(Emailek));
    if (html.isEmpty())
        return;
    QString sorok = html;
    // CRLF is replaced first and a lone CR second; the other way round each CRLF would turn into
    // two breaks. One closing break is then dropped so that the one added below does not double
    // it: "a\r\nb\r" becomes "a\nb" and leaves as "a\r\nb\r\n".
    sorok.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (sorok.endsWith(u'\n'))
        sorok.chop(1);
    const QString body = sorok.split(u'\n').join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const QString targy = d->RenderTaskaTargy(kod, FTag);
    QString nev, email;
    if (Emailek->Active() && !Emailek->Eof()) {
        nev = Emailek->FBN(QStringLiteral("nev"))->AsString();
        email = Emailek->FBN(QStringLiteral("email"))->AsString();
    }
    const QString cimzett = TervixUtils::EmailCimFormazas(nev, email, QStringLiteral("TO:"));
    // The dialog closes only when the composer call returns true; otherwise it stays open with the
    // chosen template kept. The partner comes from the TaskaInfo row loaded in showEvent.
    if (TervixEmail::EmailSzerkesztoMegnyitasa(body, QStringLiteral("TSK"), kod,
                                               TaskaInfo->FBN(QStringLiteral("partner"))->AsInteger(), true, targy,
                                               cimzett, QString()))
        Close();
}
