/*
 * Builds the CRM entry queries and changes as free functions, and shows the entries in a form
 * where a tree and a grid share one dataset, CRM. The filter widgets go through Szuro() and
 * ListaSQL() into Start(), which reopens CRM; moving to another row runs SorValtozas, which
 * refreshes the file panel and the buttons that depend on the row. Actions that change entries
 * finish with Frissites, which reopens the list and places the cursor. An embedded list shows
 * nothing until SetCRMForm has given it its host record, since that call runs the first query.
 */
#include "partners/crmlista.h"

#include "communication/attachments/fajlok.h"
#include "communication/mail/tervixemail.h"
#include "communication/messages/ujuzenet.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/nevek.h"
#include "partners/partner.h"
#include "partners/partnerracs.h"
#include "partners/taskakereses.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "partners/ujcrm.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxtreelist.h"
#include "platform/gui/dialogs.h"
#include "ui/guidatamodule.h"
#include "ui/tervixtaskabtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace CrmLista {

// The contact chosen for the filter, -1 for none. It is one variable for all list windows, and the
// form's constructor sets it back to -1.
int KontaktSzuro = -1;

namespace {

// The position in this array is the value stored in crm.adattipus and also the index in
// cmbAdatTipus, so entries may only be added at the end. Kapcsolas writes 1, 2 and 5, and
// ProjektSQL looks for 1, 2 and 6. The loop bound of 7 in Oszlopok has to follow the length.
const char* const ListaNevek[] = {"-", "Ajánlat", "Táska", "Kimenő számla", "Bejövő számla", "ISO hibalap", "Project"};

QString Oszlopok()
{
    // The names go into the SQL as literals, for example " when 2 then 'Táska'", so a name in
    // either list must not hold an apostrophe.
    QString adatnev = QStringLiteral("case crm.adattipus");
    for (int i = 0; i < 7; ++i)
        adatnev += QStringLiteral(" when %1 then '%2'").arg(i).arg(QString::fromUtf8(ListaNevek[i]));
    adatnev += QStringLiteral(" end as adatnev");
    QString feladat = QStringLiteral("case crm.feladattipus");
    const QStringList nevek = UjCRM::FeladatTipusNevek();
    for (int i = 0; i < nevek.size(); ++i)
        feladat += QStringLiteral(" when %1 then '%2'").arg(i).arg(nevek.at(i));
    feladat += QStringLiteral(" end as feladattipusnev");
    // Ends after the joins, so each caller adds its own where and order by. Partner is an inner
    // join and an entry without a partner row is left out; the left joins keep entries that have
    // no contact, task owner or closer.
    return QStringLiteral(
               "select crm.*, partner.company as partnernev, nev.nev as nevnev, nev.tel as nevtel,"
               " case when crm.userkod = -2 then 'Tervix MailBot' else rogzito.nev end as usernev,"
               " felelos.nev as fupusernev, szotar.nev as tipusnev, lezaro.nev as lezartanev,"
               " case when crm.followup then 'Kell' else 'Nincs' end as feladatnev, ")
           + adatnev + QStringLiteral(", ") + feladat
           + QStringLiteral(
               " from crm join partner on partner.code = crm.partner"
               " left join nev on nev.kod = crm.nev"
               " left join felhasznalo rogzito on rogzito.kod = crm.userkod"
               " left join felhasznalo felelos on felelos.kod = crm.followupuser"
               " left join felhasznalo lezaro on lezaro.kod = crm.lezarta"
               " left join tervixszotar szotar on szotar.kod = crm.terulet");
}

}  // namespace

QStringList AdatTipusok()
{
    QStringList l;
    for (const char* n : ListaNevek)
        l << QString::fromUtf8(n);
    return l;
}

TipKeres::TParameteresSQL ListaSQL(const TCRMSzuro& Szuro, const QDate& Ma)
{
    // Only ticked filters add a condition and bind a value, so the text and the parameter list
    // always fit together. Partner 12 with overdue tasks gives "crm.partner > 0 and crm.partner =
    // :partner and crm.followup and crm.followupdate <= :ma", with 12 and Ma bound. The first
    // condition is always there, so the where clause is never empty.
    TipKeres::TParameteresSQL s;
    QStringList feltetelek{QStringLiteral("crm.partner > 0")};
    const auto kot = [&s](const QString& Nev, const QVariant& Ertek) {
        s.Nevek << Nev;
        s.Ertekek << Ertek;
    };
    if (Szuro.Rogzito) {
        // The recorder filter also finds entries the user is responsible for; the name occurs
        // twice in the text but is bound once.
        feltetelek << QStringLiteral("(crm.userkod = :rogzito or crm.followupuser = :rogzito)");
        kot(QStringLiteral("rogzito"), Szuro.RogzitoUser);
    }
    if (Szuro.Felelos) {
        feltetelek << QStringLiteral("crm.followupuser = :felelos");
        kot(QStringLiteral("felelos"), Szuro.FelelosUser);
    }
    if (Szuro.Terulet) {
        feltetelek << QStringLiteral("crm.terulet = :terulet");
        kot(QStringLiteral("terulet"), Szuro.TeruletKod);
    }
    if (Szuro.Partner) {
        feltetelek << QStringLiteral("crm.partner = :partner");
        kot(QStringLiteral("partner"), Szuro.PartnerKod);
    }
    if (Szuro.Kontakt) {
        feltetelek << QStringLiteral("crm.nev = :kontakt");
        kot(QStringLiteral("kontakt"), Szuro.NevKod);
    }
    if (Szuro.Datum) {
        feltetelek << QStringLiteral("crm.datum between :datumtol and :datumig");
        kot(QStringLiteral("datumtol"), Szuro.Tol);
        kot(QStringLiteral("datumig"), Szuro.Ig);
    }
    if (Szuro.Adat) {
        feltetelek << QStringLiteral("crm.adattipus = :adattipus and crm.adat = :adat");
        kot(QStringLiteral("adattipus"), Szuro.AdatTipus);
        kot(QStringLiteral("adat"), Szuro.AdatSzoveg);
    }
    if (Szuro.Tipus) {
        feltetelek << QStringLiteral("crm.feladattipus = :feladattipus");
        kot(QStringLiteral("feladattipus"), Szuro.FeladatTipus);
    }
    if (Szuro.Feladat) {
        // A task due today already counts as overdue. :ma stands in the text only in that case, so
        // it is bound only then.
        feltetelek << (Szuro.Lejart ? QStringLiteral("crm.followup and crm.followupdate <= :ma")
                                    : QStringLiteral("crm.followup"));
        if (Szuro.Lejart)
            kot(QStringLiteral("ma"), Ma);
    }
    // Frissites depends on this order: its Last() lands on the entry with the latest date, and on
    // the highest code within one date.
    s.SQL = Oszlopok() + QStringLiteral(" where ") + feltetelek.join(QStringLiteral(" and "))
            + QStringLiteral(" order by crm.datum, crm.kod");
    return s;
}

QString ProjektSQL()
{
    // Takes the same project code twice, :ckod as text for crm.adat and :kod as a number for
    // projectkod. Quotes are linked by their number as text, job bags by taskaszam, so an entry of
    // type 1 with adat '123' is listed when quote 123 belongs to the project.
    return Oszlopok()
           + QStringLiteral(
               " where (crm.adattipus = 6 and crm.adat = :ckod)"
               " or (crm.adattipus = 1 and crm.adat in"
               " (select cast(ajanlat.szam as varchar(15)) from ajanlat where ajanlat.projectkod = :kod))"
               " or (crm.adattipus = 2 and crm.adat in (select taska.taskaszam from taska where taska.projectkod = :kod))"
               " order by crm.datum, crm.kod");
}

bool Torolheti(int Rogzito, int User, bool Jog2)
{
    return Rogzito == User || Jog2;
}

void Torles(int Kod)
{
    TPgConnection* c = GlobalPgConnection;
    // Both deletes run in one transaction and Commit comes last, so a failed second delete does
    // not commit the loss of the file rows.
    TPgTransaction tr(c);
    c->ExecSQL(QStringLiteral("delete from fajlok where tipus = 'CRM' and kod = $1"), {Kod});
    c->ExecSQL(QStringLiteral("delete from crm where kod = $1"), {Kod});
    tr.Commit();
}

void Lezaras(int Kod, int User)
{
    // The entry itself stays in the list; followup = false is what makes SorValtozas disable the
    // closing button for it.
    GlobalPgConnection->ExecSQL(
        QStringLiteral("update crm set followup = false, lezarva = current_timestamp, lezarta = $1 where kod = $2"),
        {User, Kod});
}

void Kapcsolas(int CrmKod, int FeladatTipus, int RekordKod, const QString& Adat, int User, const QString& UserNev)
{
    // Quotes and fault sheets take fajlok rows of their type; a job bag its
    // own file table.
    QString masolas;
    QVariantList parameterek;
    int adattipus = 0;
    // Task types and link types are numbered differently: 2 (quote) becomes 1, 3 (job bag) becomes
    // 2, 4 (fault sheet) becomes 5. Any other type returns before the transaction begins, and
    // nothing is changed.
    switch (FeladatTipus) {
    case 2:
    case 4:
        adattipus = FeladatTipus == 2 ? 1 : 5;
        masolas = QStringLiteral("insert into fajlok (kod, tipus, nev, file, memo, usernev, ido)"
                                 " select $1, $4, nev, file, memo, $2, current_timestamp from fajlok"
                                 " where tipus = 'CRM' and kod = $3 order by id");
        parameterek << (FeladatTipus == 2 ? QStringLiteral("AJ") : QStringLiteral("ISO"));
        break;
    case 3:
        adattipus = 2;
        masolas = QStringLiteral("insert into fileok (taska, leiras, file, memo, usernev, ido)"
                                 " select $1, nev, file, memo, $2, current_timestamp from fajlok"
                                 " where tipus = 'CRM' and kod = $3 order by id");
        break;
    default:
        return;
    }
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    // $1 to $3 are the same in each copy statement; only the fajlok one has a $4, the row type, so
    // it is appended last. Linking entry 9 to quote 57 copies its file rows to kod 57, type AJ,
    // and sets adattipus 1 and adat '57'. The entry keeps its own rows, as they are copied and not
    // moved.
    c->ExecSQL(masolas, QVariantList{RekordKod, UserNev, CrmKod} + parameterek);
    c->ExecSQL(QStringLiteral("update crm set followup = false, adattipus = $1, adat = $2, lezarta = $3,"
                              " lezarva = current_timestamp where kod = $4"),
               {adattipus, Adat, User, CrmKod});
    tr.Commit();
}

bool GetNevByEmail(int& PKod, int& NKod, const QString& Email)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select partner, kod from nev where lower(email) = lower(:email) order by kod")));
    q->ParamByName(QStringLiteral("email"))->SetAsString(Email);
    q->Open();
    // Without a match both arguments keep their values, and Importalas counts on that for its
    // defaults. When several contacts share the address, the one with the lowest code wins.
    if (q->IsEmpty())
        return false;
    PKod = q->FieldByName(QStringLiteral("partner"))->AsInteger();
    NKod = q->FieldByName(QStringLiteral("kod"))->AsInteger();
    return true;
}

QString KuldesSzoveg(const QString& Ceg, const QString& NevNev, const QString& Datum, const QString& Cim,
                     const QString& Memo)
{
    return Ceg + QLatin1Char('\r') + NevNev + QLatin1Char('\r') + Datum + QStringLiteral("\r\r") + Cim
           + QStringLiteral("\r\r") + Memo;
}

QColor FontossagSzin(int Fontos)
{
    // The lowest byte is red, then green, then blue, so 255 is pure red and 65280 pure green.
    return QColor(Fontos & 0xFF, (Fontos >> 8) & 0xFF, (Fontos >> 16) & 0xFF);
}

int AdatKulcs(const QString& Adat)
{
    // Link data is free text: " 57 " gives 57, while text that is not a whole number gives 0.
    bool ok = false;
    const int v = Adat.trimmed().toInt(&ok);
    return ok ? v : 0;
}

void CRMEsemenyekMegnyitas(int AdatTipus, const QString& Adat)
{
    std::unique_ptr<TCRMListaForm, TFormDeleter> f(CreateForm<TCRMListaForm>(nullptr));
    // The ticks have to be cleared before cbAdat is set below, or its own tick would be lost. A
    // negative type opens the window with its filter panel and without running a query.
    f->SzuroPipakTorlese();
    if (AdatTipus < 0) {
        f->ShowModal();
        return;
    }
    f->cbAdat->setChecked(true);
    f->cmbAdatTipus->setCurrentIndex(AdatTipus);
    f->edAdat->setText(Adat);
    f->grpSzurok->setVisible(false);
    f->btnSzurok->setVisible(false);
    // Run before the window is shown, so an empty result can be answered with a message instead of
    // an empty list.
    f->Start();
    if (f->CRM->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nincs hozzá tartozó esemény!"));
        return;
    }
    f->ShowModal();
}

void PartnerCRMListaMegnyitas(int Partner)
{
    std::unique_ptr<TCRMListaForm, TFormDeleter> f(CreateForm<TCRMListaForm>(nullptr));
    // Makes UjEsemenyClick take the partner from FPartnerSzuro without asking for one. The partner
    // box and button are disabled for the same reason: the list stays with this partner.
    f->Partneres = true;
    f->SzuroPipakTorlese();
    f->cbPartner->setEnabled(false);
    f->btnPartner->setEnabled(false);
    f->cbPartner->setChecked(true);
    f->SetPartnerSzuro(Partner);
    f->grpSzurok->setVisible(false);
    f->btnSzurok->setVisible(false);
    f->Start();
    f->ShowModal();
}

TCRMListaForm* CRMListaBeagyazas(int AdatTipus)
{
    // Created without an owner and returned as a bare pointer, so the caller has to give it a
    // parent or delete it. The query is not opened here, because the host record is not known
    // until SetCRMForm. For type 6 FProjekt makes Start use ProjektSQL and pass over the filter
    // widgets.
    auto* f = CreateForm<TCRMListaForm>(nullptr);
    f->FAdatTipus = AdatTipus;
    f->grpSzurok->setVisible(false);
    f->btnSzurok->setVisible(false);
    f->pnlGombok->setVisible(false);
    f->SzuroPipakTorlese();
    f->cmbAdatTipus->setCurrentIndex(AdatTipus);
    f->cbAdat->setChecked(true);
    if (AdatTipus == 6) {
        f->FProjekt = true;
        f->CRM->SetSQLText(ProjektSQL());
    }
    return f;
}

}  // namespace CrmLista

using CrmLista::AdatKulcs;
using CrmLista::AdatTipusok;
using CrmLista::FontossagSzin;
using CrmLista::GetNevByEmail;
using CrmLista::Kapcsolas;
using CrmLista::KontaktSzuro;
using CrmLista::KuldesSzoveg;
using CrmLista::Lezaras;
using CrmLista::ProjektSQL;
using CrmLista::TCRMSzuro;
using CrmLista::Torles;
using CrmLista::Torolheti;

TCRMListaForm::TCRMListaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    KontaktSzuro = -1;
    CRM = CreateTervixQuery(this, QString());
    CRM->setObjectName(QStringLiteral("CRM"));
    CRM->SetChangeScreenCursorOnOpen(true);
    dsCRM = new TDataSource(this);
    dsCRM->setObjectName(QStringLiteral("dsCRM"));
    dsCRM->SetDataSet(CRM);

    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    mLeiras->setEnabled(true);
    setAcceptDrops(true);

    // Filters: today to today, the logged-on user, the areas, the link and
    // task types.
    deTol->setDate(QDate::currentDate());
    deIg->setDate(QDate::currentDate());
    {
        std::unique_ptr<TTervixQuery> u(CreateTervixQuery(
            nullptr, QStringLiteral("select kod, nev from felhasznalo where not torol order by nev, kod")));
        u->Open();
        for (u->First(); !u->Eof(); u->Next())
            for (QComboBox* c : {cmbRogzito, cmbFelelos})
                c->addItem(u->FieldByName(QStringLiteral("nev"))->AsString(),
                           u->FieldByName(QStringLiteral("kod"))->AsInteger());
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
            nullptr,
            QStringLiteral("select kod, nev from tervixszotar where szuro = 'crmtipus' and szotar_x_aktiv order by sorrend, nev")));
        t->Open();
        for (t->First(); !t->Eof(); t->Next())
            cmbTerulet->addItem(t->FieldByName(QStringLiteral("nev"))->AsString(),
                                t->FieldByName(QStringLiteral("kod"))->AsInteger());
    }
    // findData gives -1 when the logged-on user is not in the list, for example when marked torol;
    // max then selects the first user.
    for (QComboBox* c : {cmbRogzito, cmbFelelos})
        c->setCurrentIndex(std::max(0, c->findData(TervixCommonTools::AktUserKod)));
    // Szuro() takes the combo index as the stored code for both the link and the task type, and
    // index 1 of cmbFeladat as overdue, so the order of these items must not change.
    cmbAdatTipus->addItems(AdatTipusok());
    cmbTipus->addItems(UjCRM::FeladatTipusNevek());
    cmbFeladat->addItems({QStringLiteral("Aktív"), QStringLiteral("Lejárt")});

    // The tree and the list.
    tlCRM->SetDataSource(dsCRM);
    // A follow-up entry stores the code of the entry before it in elozmeny, so chains of entries
    // appear as branches of the tree.
    tlCRM->KeyField = QStringLiteral("kod");
    tlCRM->ParentField = QStringLiteral("elozmeny");
    const struct {
        const char* Mezo;
        const char* Felirat;
    } oszlopok[] = {{"datum", "Dátum"},       {"partnernev", "Partner"}, {"nevnev", "Kontakt"},
                    {"cim", "Cím"},           {"usernev", "Rögzítő"},    {"feladatnev", "Feladat"},
                    {"followupdate", "Határidő"}, {"fupusernev", "Felelős"}, {"adatnev", "Adat típus"},
                    {"adat", "Adat"}};
    for (const auto& o : oszlopok) {
        TcxDBTreeListColumn* c = tlCRM->CreateColumn();
        c->DataBinding.FieldName = QString::fromLatin1(o.Mezo);
        c->Caption = QString::fromUtf8(o.Felirat);
    }
    tvCRM = PartnerRacs::Nezet(cxGrid1, QStringLiteral("tvCRM"), dsCRM,
                               {{"", "datum", "Dátum"},
                                {"colPartner", "partnernev", "Partner"},
                                {"", "nevnev", "Kontakt"},
                                {"", "cim", "Cím"},
                                {"", "usernev", "Rögzítő"},
                                {"", "feladatnev", "Feladat"},
                                {"", "followupdate", "Határidő"},
                                {"", "fupusernev", "Felelős"},
                                {"", "tipusnev", "Terület"},
                                {"", "feladattipusnev", "Típus"},
                                {"", "adatnev", "Adat típus"},
                                {"", "adat", "Adat"},
                                {"", "lezartanev", "Lezárta"},
                                {"colFontos", "fontos", "Fontosság"}});
    // The partner's cell in the row's importance colour.
    TcxGridDBColumn* colFontos = tvCRM->FindItemByName(QStringLiteral("colFontos"));
    TcxGridDBColumn* colPartner = tvCRM->FindItemByName(QStringLiteral("colPartner"));
    // Hidden, but it has to stay in the grid, because the draw handler below reads the importance
    // of the row from it. Selected rows are passed over there, so the selection colour stays
    // visible.
    colFontos->SetVisible(false);
    tvCRM->OnCustomDrawCell = [colFontos, colPartner](TcxGridDBTableView*, TcxCanvas& ACanvas,
                                                      const TcxGridTableDataCellViewInfo& AViewInfo, bool&) {
        if (AViewInfo.Item == colPartner && AViewInfo.GridRecord.IsData() && !AViewInfo.Selected)
            ACanvas.Brush = FontossagSzin(AViewInfo.GridRecord.Values(colFontos->Index()).toInt());
    };
    stNezet->setCurrentWidget(tlCRM);
    spLista->setStretchFactor(0, 3);
    spLista->setStretchFactor(1, 1);
    spLista->setSizes({440, 220});
    for (TButton* b : {btnPartner, btnKontakt})
        b->setMaximumWidth(40);
    for (QDateEdit* d : {deTol, deIg})
        d->setDisplayFormat(QStringLiteral("yyyy.MM.dd."));

    TFajlokForm* fajlok = nullptr;
    // Created for record 0 and pointed at the current entry later by SorValtozas. That method uses
    // the panel without a null test, so the panel must exist before AfterScroll is set and before
    // the call at the end of this constructor.
    Fajlok::FajlokFormLetrehozasa(QStringLiteral("CRM"), 0, QString(), fajlok, true, true);
    CRMFajlokform = fajlok;
    CRMFajlokform->setParent(grpFajlok, Qt::Widget);
    grpFajlok->layout()->addWidget(CRMFajlokform);
    CRMFajlokform->setMaximumHeight(200);
    CRMFajlokform->show();

    const bool jog = GuiDatamodule::JogEllenorzes(34);
    // btnUj gets its state only here, as it needs no row; Start sets the other three again, from
    // the right together with whether there are rows.
    for (TButton* b : {btnUj, btnModositas, btnTorles, btnKovetes})
        b->setEnabled(jog);
    btnTaska->onGetTaskaszam = [this] {
        if (!CRM->Active() || CRM->IsEmpty() || CRM->FieldByName(QStringLiteral("adattipus"))->AsInteger() != 2)
            return 0;
        return TervixCommonTools::TaskaszambolSzam(CRM->FieldByName(QStringLiteral("adat"))->AsString());
    };

    CRM->AfterScroll = TDataSetEvent([this](TDataSet* ds) {
        // With the controls disabled a pass through the dataset would otherwise reload the file
        // panel and count the files at each row.
        if (!ds->ControlsDisabled())
            SorValtozas();
    });
    connect(btnSzurok, &QPushButton::clicked, this, [this] { grpSzurok->setVisible(!grpSzurok->isVisible()); });
    connect(btnBeallitasok, &QPushButton::clicked, this, [this] {
        Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {QString()}, QString(),
                                                                              {grpSzurok});
    });
    connect(btnSzuroTorles, &QPushButton::clicked, this, [this] { SzuroPipakTorlese(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { Start(); });
    connect(btnNezet, &QPushButton::clicked, this, [this] { NezetValtas(); });
    connect(btnPartner, &QPushButton::clicked, this, [this] {
        int kod = FPartnerSzuro, nev = -1;
        // A contact belongs to a partner, so the contact filter is cleared before a new partner is
        // chosen. nev only serves the call; the contact filter is set from btnKontakt.
        SetKontaktSzuro(-1);
        if (Partner::PartnerKapcsolattartoValasztas(kod, nev, false))
            SetPartnerSzuro(kod);
    });
    connect(cbKontakt, &QCheckBox::toggled, this, [this](bool Be) {
        if (!Be)
            SetKontaktSzuro(-1);
    });
    connect(btnKontakt, &QPushButton::clicked, this, [this] {
        int nev = KontaktSzuro;
        if (Nevek::KapcsolattartoValasztas(FPartnerSzuro, nev, QString(), QString()))
            SetKontaktSzuro(nev);
    });
    connect(btnUj, &QPushButton::clicked, this, [this] { UjEsemenyClick(); });
    connect(btnKovetes, &QPushButton::clicked, this, [this] { KovetesClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnKuldes, &QPushButton::clicked, this, [this] { KuldesClick(); });
    connect(btnEmail, &QPushButton::clicked, this, [this] { EmailClick(); });
    connect(btnKapcsol, &QPushButton::clicked, this, [this] { KapcsolClick(); });
    connect(btnLezaras, &QPushButton::clicked, this, [this] { LezarasClick(); });
    connect(btnImport, &QPushButton::clicked, this, [this] { ImportClick(); });

    // Brings the labels and the row-dependent controls into their empty state; CRM has not been
    // opened yet, and SorValtozas allows for that.
    SetPartnerSzuro(0);
    SorValtozas();
}

TCRMListaForm::~TCRMListaForm()
{
    // The QObject base deletes its children only after this class's own members are gone. Dropping
    // the handler and the data links first keeps a late dataset event from reaching SorValtozas or
    // the tree in a half-destroyed form.
    CRM->AfterScroll = TDataSetEvent();
    tlCRM->SetDataSource(nullptr);
    dsCRM->SetDataSet(nullptr);
}

void TCRMListaForm::SetPartnerSzuro(int Kod)
{
    FPartnerSzuro = Kod;
    lblPartner->setText(Kod > 0 ? TervixCommonTools::GetPartnerData(Kod, true)->daCegnev() : QString());
    SetKontaktSzuro(-1);
}

void TCRMListaForm::SetKontaktSzuro(int Kod)
{
    KontaktSzuro = Kod;
    lblKontakt->setText(Kod > 0 ? TervixCommonTools::GetNevData(Kod, true)->daNev() : QStringLiteral("Nincs"));
}

TCRMSzuro TCRMListaForm::Szuro() const
{
    TCRMSzuro s;
    s.Rogzito = cbRogzito->isChecked();
    // A combo without a selected item gives -1. Values are read even when their box is not ticked;
    // ListaSQL looks at a value only when its flag is set.
    s.RogzitoUser = cmbRogzito->currentData().isValid() ? cmbRogzito->currentData().toInt() : -1;
    s.Felelos = cbFelelos->isChecked();
    s.FelelosUser = cmbFelelos->currentData().isValid() ? cmbFelelos->currentData().toInt() : -1;
    s.Terulet = cbTerulet->isChecked();
    s.TeruletKod = cmbTerulet->currentData().toInt();
    s.Partner = cbPartner->isChecked();
    s.PartnerKod = FPartnerSzuro;
    s.Kontakt = cbKontakt->isChecked();
    s.NevKod = KontaktSzuro;
    s.Datum = cbDatum->isChecked();
    s.Tol = deTol->date();
    s.Ig = deIg->date();
    s.Adat = cbAdat->isChecked();
    s.AdatTipus = cmbAdatTipus->currentIndex();
    s.AdatSzoveg = edAdat->text();
    s.Tipus = cbTipus->isChecked();
    s.FeladatTipus = cmbTipus->currentIndex();
    s.Feladat = cbFeladat->isChecked();
    s.Lejart = cmbFeladat->currentIndex() == 1;
    return s;
}

void TCRMListaForm::SzuroPipakTorlese()
{
    Tervix_Lekerdezes_Parameter_Kezelo::SzuroPipakTorlese(grpSzurok);
}

void TCRMListaForm::Start()
{
    CRM->Close();
    if (FProjekt) {
        // The host's link text serves both parameters: "42" is bound as the text '42' and as the
        // number 42. The filter widgets have no part in this branch.
        CRM->SetSQLText(ProjektSQL());
        CRM->ParamByName(QStringLiteral("ckod"))->SetAsString(FAdat);
        CRM->ParamByName(QStringLiteral("kod"))->SetAsInteger(FAdat.toInt());
    } else {
        const TipKeres::TParameteresSQL s = ListaSQL(Szuro(), QDate::currentDate());
        CRM->SetSQLText(s.SQL);
        s.Kotes(CRM);
    }
    CRM->Open();
    tlCRM->FullRefresh();
    tlCRM->FullExpand();
    // The row buttons need rows; those that change entries also right 34.
    const bool van = !CRM->IsEmpty(), jog = GuiDatamodule::JogEllenorzes(34);
    for (TButton* b : {btnKuldes, btnEmail, btnKapcsol, btnLezaras})
        b->setEnabled(van);
    for (TButton* b : {btnKovetes, btnModositas, btnTorles})
        b->setEnabled(van && jog);
    // Has to come after the loops above: they enable btnLezaras for any row, and SorValtozas
    // narrows that to entries whose task is still open.
    SorValtozas();
    // Called last, when the rows are loaded, so the host can read the row count from CRM.
    if (FCrmszamValtozott)
        FCrmszamValtozott(CRM);
}

void TCRMListaForm::Frissites(int Kod)
{
    Start();
    // Reopening loses the position, so the row is looked up by its code. With 0, after a new
    // entry, or when the row was deleted or no longer passes the filter, the cursor goes to the
    // last one.
    if (Kod <= 0 || !CRM->Locate(QStringLiteral("kod"), Kod))
        CRM->Last();
    SorValtozas();
}

void TCRMListaForm::SetCRMForm(const QString& aAdat, int aPkod, int aNkod)
{
    FAdat = aAdat;
    FPkod = aPkod;
    FNkod = aNkod;
    // An ordinary embedded list filters through this field, since CRMListaBeagyazas ticked cbAdat;
    // a project list reads FAdat instead. Both need their value before Start.
    edAdat->setText(FAdat);
    Start();
}

void TCRMListaForm::NezetValtas()
{
    FListaNezet = !FListaNezet;
    stNezet->setCurrentWidget(FListaNezet ? static_cast<QWidget*>(cxGrid1) : static_cast<QWidget*>(tlCRM));
    // The caption names the view the next click brings, not the one now shown.
    btnNezet->setText(FListaNezet ? QStringLiteral("Fa nézet") : QStringLiteral("Lista nézet"));
    if (!FListaNezet) {
        tlCRM->FullRefresh();
        tlCRM->FullExpand();
    }
}

void TCRMListaForm::SorValtozas()
{
    const bool van = CRM->Active() && !CRM->IsEmpty();
    const int kod = van ? CRM->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
    // Also runs without a row: the panel then gets record 0, the title loses its count and both
    // buttons go off. With three files the title reads "Fájlok (3)".
    CRMFajlokform->SetUjKod(kod, QString::number(kod));
    const int db = van ? Fajlok::FajlokSzama(QStringLiteral("CRM"), kod, true) : 0;
    grpFajlok->setTitle(db > 0 ? QStringLiteral("Fájlok (%1)").arg(db) : QStringLiteral("Fájlok"));
    btnLezaras->setEnabled(van && CRM->FieldByName(QStringLiteral("followup"))->AsBoolean());
    btnTaska->setVisible(van && CRM->FieldByName(QStringLiteral("adattipus"))->AsInteger() == 2);
}

void TCRMListaForm::UjEsemenyClick()
{
    // In a partner's own list the partner is fixed and no choice is offered; elsewhere the host's
    // partner and contact are the preset of the choice, and cancelling it ends the action.
    int partner = Partneres ? FPartnerSzuro : FPkod;
    int nev = FNkod;
    if (!Partneres && !Partner::PartnerKapcsolattartoValasztas(partner, nev, false))
        return;
    if (UjCRM::UjCRMBejegyzes(partner, nev, FAdatTipus, FAdat, QString(), QString(), 0, QString(), QString(), 1))
        Frissites(0);
}

void TCRMListaForm::KovetesClick()
{
    if (!CRM->Active() || CRM->IsEmpty())
        return;
    const auto m = [this](const char* Nev) { return CRM->FieldByName(QString::fromLatin1(Nev)); };
    const int kod = m("kod")->AsInteger();
    // Read before the dialog opens. The old task is closed only after the follow-up has been
    // saved, so cancelling leaves it open.
    const bool feladat = m("followup")->AsBoolean();
    // The new entry takes over partner, contact and link, gets ">" before the old title, and names
    // kod as its predecessor, which places it under the old entry in the tree.
    if (!UjCRM::UjCRMBejegyzes(m("partner")->AsInteger(), m("nev")->AsInteger(), m("adattipus")->AsInteger(),
                               m("adat")->AsString(), QStringLiteral(">") + m("cim")->AsString(), QString(), kod,
                               QString(), QString(), -1))
        return;
    if (feladat)
        Lezaras(kod, TervixCommonTools::AktUserKod);
    Frissites(0);
}

void TCRMListaForm::ModositasClick()
{
    if (!CRM->Active() || CRM->IsEmpty())
        return;
    const int kod = CRM->FieldByName(QStringLiteral("kod"))->AsInteger();
    if (UjCRM::CRMBejegyzesModositas(kod))
        Frissites(kod);
}

void TCRMListaForm::TorlesClick()
{
    if (!CRM->Active() || CRM->IsEmpty())
        return;
    const int kod = CRM->FieldByName(QStringLiteral("kod"))->AsInteger();
    // The recorder may delete the entry, and so may a user with right 2; this is tested before the
    // question is asked.
    if (!Torolheti(CRM->FieldByName(QStringLiteral("userkod"))->AsInteger(), TervixCommonTools::AktUserKod,
                   GuiDatamodule::JogEllenorzes(2))) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Csak a rögzítő törölheti!"));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törli a kijelölt sort?")))
        return;
    try {
        Torles(kod);
    } catch (const std::exception&) {
        // database errors are not shown; the list shows what is left
    }
    // After a successful delete the code is not found and the cursor goes to the last row; after a
    // failed one it returns to the same entry.
    Frissites(kod);
}

void TCRMListaForm::KuldesClick()
{
    if (!CRM->Active() || CRM->IsEmpty())
        return;
    const auto m = [this](const char* Nev) { return CRM->FieldByName(QString::fromLatin1(Nev))->AsString(); };
    UjUzenet::UjUzenetMegnyitas(KuldesSzoveg(m("partnernev"), m("nevnev"), m("datum"), m("cim"), m("memo")), 0,
                                UjCRM::AdatTipusKod(CRM->FieldByName(QStringLiteral("adattipus"))->AsInteger()),
                                m("adat"), false, -1, false, {}, false, -1);
}

void TCRMListaForm::EmailClick()
{
    if (!CRM->Active() || CRM->IsEmpty())
        return;
    const auto m = [this](const char* Nev) { return CRM->FieldByName(QString::fromLatin1(Nev))->AsString(); };
    QString html;
    // The editor is given HTML, so the plain text is converted first. Its record key is a number,
    // and AdatKulcs supplies 0 when the link text is not one.
    TervixUtils::SzovegHTMLbe(KuldesSzoveg(m("partnernev"), m("nevnev"), m("datum"), m("cim"), m("memo")), true,
                              QString(), html);
    TervixEmail::EmailSzerkesztoMegnyitasa(
        html, UjCRM::AdatTipusKod(CRM->FieldByName(QStringLiteral("adattipus"))->AsInteger()), AdatKulcs(m("adat")),
        CRM->FieldByName(QStringLiteral("partner"))->AsInteger(), false, m("cim"), QString(), QString());
}

void TCRMListaForm::KapcsolClick()
{
    if (!CRM->Active() || CRM->IsEmpty())
        return;
    const int kod = CRM->FieldByName(QStringLiteral("kod"))->AsInteger();
    const int partner = CRM->FieldByName(QStringLiteral("partner"))->AsInteger();
    const int tipus = CRM->FieldByName(QStringLiteral("feladattipus"))->AsInteger();
    int rekord = 0;
    bool valasztva = false;
    QString adat;
    // Only types 2, 3 and 4 have a record to choose; for others valasztva stays false and nothing
    // is linked. A job bag is stored in its written form, which ProjektSQL compares with
    // taska.taskaszam and btnTaska turns back into a number.
    switch (tipus) {
    case 2:
        valasztva = Taskakereses::AjanlatValasztas(rekord, partner);
        adat = QString::number(rekord);
        break;
    case 3:
        valasztva = Taskakereses::TaskaValasztas(rekord, partner, true);
        adat = TervixCommonTools::SzambolTaskaszam(rekord);
        break;
    case 4:
        valasztva = Taskakereses::HibalapValasztas(rekord, partner);
        adat = QString::number(rekord);
        break;
    default:
        break;
    }
    if (valasztva) {
        Kapcsolas(kod, tipus, rekord, adat, TervixCommonTools::AktUserKod, TervixCommonTools::CurUserData.nev);
        Frissites(kod);
    }
    SorValtozas();
}

void TCRMListaForm::LezarasClick()
{
    if (!CRM->Active() || CRM->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban lezárja a feladatot?")))
        return;
    const int kod = CRM->FieldByName(QStringLiteral("kod"))->AsInteger();
    Lezaras(kod, TervixCommonTools::AktUserKod);
    Frissites(kod);
}

void TCRMListaForm::ImportClick()
{
    TOpenDialog d;
    d.Title = QStringLiteral("EML/MSG import");
    d.Filter = QStringLiteral("*.eml|*.eml|*.msg|*.msg");
    d.DefaultExt = QStringLiteral("eml");
    if (!d.Execute(this))
        return;
    // The extension picks the reader; a file with any other one is passed over without a message.
    const QString k = QFileInfo(d.FileName).suffix().toLower();
    if (k == QLatin1String("eml"))
        AddEMLCRM(d.FileName, d.FileName);
    else if (k == QLatin1String("msg"))
        AddMSGCRM(d.FileName, d.FileName);
    else
        return;
    // Reopens the list when it was open before, also after a cancelled import, and goes to the
    // last row.
    if (CRM->Active()) {
        Start();
        CRM->Last();
    }
}

void TCRMListaForm::Importalas(const CrmEmail::TLevelAdatok& Adatok, const QString& fajlnev,
                               const QString& aEredeti_FajlNev)
{
    int pkod = FPkod, nkod = FNkod;
    // The result may be ignored: with an unknown sender pkod and nkod keep the host's partner and
    // contact. Either way they are only the preset of the choice that follows, which the user can
    // change or cancel.
    GetNevByEmail(pkod, nkod, Adatok.FeladoCim);
    if (!Partner::PartnerKapcsolattartoValasztas(pkod, nkod, false))
        return;
    // The title is cut to 50 characters of the subject; the memo takes the whole description
    // block, which holds the full subject. The copy and the original path go along separately.
    if (UjCRM::UjCRMBejegyzes(pkod, nkod, FAdatTipus, FAdat, Adatok.Targy.left(50), CrmEmail::Leiras(Adatok), 0,
                              fajlnev, aEredeti_FajlNev, 1))
        Frissites(0);
}

void TCRMListaForm::AddEMLCRM(const QString& fajlnev, const QString& aEredeti_FajlNev)
{
    // A read error passes on to the caller; for dropped files FajlokEldobasa shows it.
    Importalas(CrmEmail::EMLFajlOlvasas(fajlnev), fajlnev, aEredeti_FajlNev);
}

void TCRMListaForm::AddMSGCRM(const QString& fajlnev, const QString& aEredeti_FajlNev)
{
    CrmEmail::TLevelAdatok a;
    try {
        a = CrmEmail::MSGFajlOlvasas(fajlnev);
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message() + QStringLiteral("\rA levél nem lett importálva."));
        return;
    }
    Importalas(a, fajlnev, aEredeti_FajlNev);
}

QList<QPair<QString, QString>> TCRMListaForm::FajlokEldobasa(const QStringList& Fajlok)
{
    QList<QPair<QString, QString>> parok;
    for (const QString& f : Fajlok) {
        if (!CrmEmail::ImportalhatoFajl(f))
            continue;
        // The copy is made before the next name is sought, so the same file dropped twice gets
        // ".masolat" and then ".masolat1". When copying fails, both halves of the pair are the
        // original path.
        const QString masolat = CrmEmail::MasolatNev(f);
        parok.append({f, QFile::copy(f, masolat) ? masolat : f});
    }
    if (parok.isEmpty())
        return parok;
    // The import opens dialogs, and the form may be destroyed while one is open. The timer's
    // context object covers only the time before it fires; the guard is tested before each file of
    // the loop.
    QPointer<TCRMListaForm> self(this);
    // The delay lets the drop event return before any dialog opens. The list of pairs is captured
    // by value, as the local one is gone by then.
    QTimer::singleShot(200, this, [self, parok] {
        for (const auto& [eredeti, munka] : parok) {
            if (!self)
                return;
            // Caught for each file, so one unreadable message does not stop the rest, and no
            // exception escapes into the Qt event loop.
            try {
                if (QFileInfo(eredeti).suffix().toLower() == QLatin1String("eml"))
                    self->AddEMLCRM(munka, eredeti);
                else
                    self->AddMSGCRM(munka, eredeti);
            } catch (const std::exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
            }
        }
    });
    return parok;
}

void TCRMListaForm::dragEnterEvent(QDragEnterEvent* e)
{
    // Any list of addresses is accepted here; dropEvent keeps the local files, and FajlokEldobasa
    // those with a fitting extension.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TCRMListaForm::dropEvent(QDropEvent* e)
{
    QStringList fajlok;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile())
            fajlok << u.toLocalFile();
    e->acceptProposedAction();
    FajlokEldobasa(fajlok);
}
