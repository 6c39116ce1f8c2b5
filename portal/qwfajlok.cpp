/*
 * Shows the files customers uploaded to the portal on one page and recent comments on them on
 * another, each with a detail list of comments that follows the current row. The file list is
 * reopened through SetSQL and its comments through KommentekBetoltes; UzenetekMegnyitas and
 * SP_uzenetekAfterScroll do the same for the messages. The same form also serves as a modal window
 * fixed to one job bag. Comments belong to an order (type 5) or a job bag (type 6), not to a
 * single file, so files of one bag share them. The constructor leaves both main lists closed until
 * they are needed.
 */
#include "portal/qwfajlok.h"

#include "communication/letters/visszaigazololevel.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrekorddata.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "framework/dmskin.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "platform/gui/dialogs.h"
#include "portal/frmqwkomment.h"
#include "portal/frmtervixfajlletolto.h"
#include "ui/guidatamodule.h"
#include "ui/frmelemzogrid.h"
#include "ui/htmleditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

// State, title, customer and job-bag number from the file's portal order
// when it has one, else from its job bag.
const char* const OrokoltMezok =
    "coalesce(qw_rendeles.allapot, taska.allapot) as allapot, cast(coalesce(qw_rendeles.cim, taska.cim) as"
    " varchar(250)) as cim, coalesce(qw_rendeles.partner, taska.partner) as partner, cast(coalesce(partner.company,"
    " taskapartner.company) as varchar(250)) as partnernev, cast(coalesce(qw_rendeles.taskaszam, taska.taskaszam) as"
    " varchar(10)) as taskaszam";
// taska is a text column that may be empty. Casting '' to integer would fail the whole query, so
// it is turned into NULL first and the join simply finds no job bag. The left joins keep files
// whose order, bag or customer is missing, and partner is joined twice so that the order's
// customer can be preferred to the bag's.
const char* const FajlKapcsolatok =
    " left join qw_rendeles on qw_rendeles.szam=qw_webfajlok.megrendeles_kod left join partner on"
    " partner.code=qw_rendeles.partner left join taska on taska.szam= cast( (case when (qw_webfajlok.taska = '') then"
    " NULL else qw_webfajlok.taska end) as integer) left join partner taskapartner on taskapartner.code=taska.partner";

// Each filter has a value that switches it off: -1 for partner, the empty string for taska. With
// -1 and '4711' only the files of that job bag are listed; with 57 and '' a file is listed when
// either its order or its job bag belongs to customer 57.
QString ListaSQL()
{
    return L("select ") + L(OrokoltMezok) + L(", qw_webfajlok.* from qw_webfajlok") + L(FajlKapcsolatok)
           + L(" where (-1=:partner or ((qw_rendeles.partner = :partner) or (taska.partner = :partner))) and"
               " (''=:taska or qw_webfajlok.taska=:taska) order by beszurva");
}

// Ties a comment to files by order code (type 5) or by job bag (type 6), the bag's id being cast
// to text to match the text column. The inner join leaves out comments whose order or bag has no
// uploaded file.
QString UzenetekSQL()
{
    return L("select qw_komment.*, qw_webfajlok.taska, qw_webfajlok.megrendeles_kod, ") + L(OrokoltMezok)
           + L(" from qw_komment inner join qw_webfajlok on (qw_komment.hivatkozas_tipus = 5 and"
               " qw_komment.hivatkozas_tervix_id=qw_webfajlok.megrendeles_kod) or (qw_komment.hivatkozas_tipus = 6 and"
               " cast(qw_komment.hivatkozas_tervix_id as varchar(10))=qw_webfajlok.taska)")
           + L(FajlKapcsolatok)
           + L(" where qw_komment.hivatkozas_tipus in (5,6)  and qw_komment.idopont>=:idopont order by"
               " qw_komment.kod desc");
}

using TervixRovid::VanSor;
QString Sz(TDataSet* d, const char* m) { return d->FieldByName(L(m))->AsString(); }
int Egesz(TDataSet* d, const char* m) { return d->FieldByName(L(m))->AsInteger(); }

}  // namespace

namespace QWFajlok {

QString AllapotNev(int MegrendelesKod, int Allapot)
{
    // The queries take allapot from the order first and from the job bag otherwise, so the order
    // code decides which set of names applies. State 20 with order 812 gives "Jóváhagyva"; state
    // 20 with order 0 is looked up among the job-bag states. An order state not listed below
    // yields an empty name.
    if (MegrendelesKod < 1)
        return dmKonstansok::TaskaAllapotNev(Allapot);
    switch (Allapot) {
    case 0: return Ford("Új");
    case 20: return Ford("Jóváhagyva");
    case 30: return Ford("Elutasítva");
    default: return QString();
    }
}

TcxStyle* SkinStilus(QObject* Owner, const char* Nev)
{
    // The result is never null: without skin data, or without a style of that name, the caller
    // gets a style with its default colours. The colours are copied once, so the new style does
    // not follow later changes of the skin's own.
    auto* s = new TcxStyle(Owner);
    s->setObjectName(L(Nev));
    if (TSkinData* d = dmSkin::GlobalSkinData())
        if (TStyle* st = d->GetStyleByName(L(Nev))) {
            s->Color = st->Color;
            s->TextColor = st->TextColor;
        }
    return s;
}

void EllenorzesSzinezes(TcxGridDBTableView* View, QObject* Owner)
{
    TcxStyle* sarga = SkinStilus(Owner, "styleSarga");
    TcxStyle* piros = SkinStilus(Owner, "styleNagyKitty");
    // The handler keeps plain pointers to the two styles, which belong to Owner, so Owner must
    // live at least as long as the view goes on painting.
    View->OnGetContentStyle = [sarga, piros](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                             TcxStyle*& s) {
        // Only the preflight column is coloured, and a negative index means there is no data
        // record to read the state from.
        if (!c || c->DataBinding.FieldName != u"preflightallapot" || r.RecordIndex() < 0)
            return;
        // The cell shows the state's text, but the decision is taken on the numeric
        // preflightallapotkod, read by field name, so it needs no column of its own in the grid.
        // An empty value becomes 0 and stays uncoloured.
        const int kod = v->DataController()->Values(r.RecordIndex(), QStringLiteral("preflightallapotkod")).toInt();
        if (kod == 30)
            s = sarga;
        else if (kod == 40)
            s = piros;
    };
}

void FajlMegnezes(TDataSet* List, QWidget* Parent)
{
    if (!VanSor(List))
        return;
    // The customer's name, made safe, in a private folder; what it opens is the shell's rule.
    const QString cel = QDir(frmTervixFajlLetolto::MegtekintesMappa())
                            .filePath(frmTervixFajlLetolto::BiztonsagosFajlnev(Sz(List, "lokalisfajl")));
    // A missing size is passed on as -1, so that it cannot be mistaken for a real length. The file
    // is opened only if the download reports success.
    TField* meret = List->FieldByName(QStringLiteral("teljes_meret"));
    if (frmTervixFajlLetolto::FajlLetoltes(Sz(List, "url"), cel, true, meret->IsNull() ? -1 : meret->AsLargeInt(),
                                           Sz(List, "checksum")))
        TervixUtils::FajlMegnyitas(Parent, cel);
}

void FajlEllenorzes(TDataSet* List)
{
    if (VanSor(List))
        HtmlEditor::HTMLMegtekintes(Sz(List, "preflightreport"), QString());
}

void QWFajlokMegjelenitese(int ATaska)
{
    if (ATaska == 0)
        return;
    // All the adjusting is done before the window appears. SetTaska already opens the list, so the
    // row test below can choose between window and message, and DoShow then finds the list active
    // and does not query again. The deleter frees the form on every way out.
    std::unique_ptr<TQWFajlokForm, TFormDeleter> f(CreateForm<TQWFajlokForm>(nullptr));
    f->lcPartnerSzuro->setVisible(false);
    // This button opens this very window for a job bag, so it is hidden here. With the tab bar
    // hidden too, the user stays on the files page.
    f->lcbtnFajloklista->setVisible(false);
    f->lcbtnFeltoltesLink->setVisible(true);
    f->pageFo->tabBar()->setVisible(false);
    f->SetTaska(ATaska);
    if (VanSor(f->SQL))
        f->ShowModal();
    else
        frmTervixMsgDialog::TervixShowMessage(Ford("A táskához nincs feltöltve fájl."));
}

void QWFajlTaskahozCsatolasa(TDataSet* List, int ATaska)
{
    if (!VanSor(List))
        return;
    // The bag is checked before anything is attached, because the number may come from text stored
    // with the file and need not belong to an existing job bag.
    if (!TervixCommonTools::GetTaskaData(ATaska, true)->Letezik()) {
        frmTervixMsgDialog::TervixShowMessage(Ford("Ismeretlen táska!"));
        return;
    }
    GuiAdatmodul->TaskaFajlCsatolas(nullptr, ATaska, Sz(List, "lokalisfajl"), Sz(List, "url"));
}

}  // namespace QWFajlok

TQWFajlokForm::TQWFajlokForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The order matters: Racsok needs both the data sets made here and the grid controls that
    // setupUi creates.
    Adatkeszletek();
    setupUi(this);

    Racsok();

    Partnerek->Open();
    cbPartner->SetListSource(dsPartnerek);
    cbPartner->SetKeyFieldNames(QStringLiteral("code"));
    cbPartner->SetListFieldNames(QStringLiteral("company"));
    // Set before the change handler is connected, so it starts no query. Index 1 stands for seven
    // days in UzenetekMegnyitas.
    cbSzures->setCurrentIndex(1);

    SQL->AfterScroll.AddListener([this](TDataSet*) { SQLAfterScroll(); });
    SP_uzenetek->AfterScroll.AddListener([this](TDataSet*) { SP_uzenetekAfterScroll(); });
    connect(cbMegrendelo, &QCheckBox::toggled, this, [this] { SetSQL(); });
    cbPartner->OnEditValueChanged = std::bind_front(&TQWFajlokForm::on_cbPartner_EditValueChanged, this);
    connect(edKereses, &QLineEdit::textChanged, this,
            [this](const QString& t) { tvFajlok->FindPanel().SetSearchText(t); });
    edKereses->installEventFilter(this);
    connect(btnPartnerValaszto, &QPushButton::clicked, this, [this] { btnPartnerValasztoClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { btnMegnezClick(); });
    connect(btnMentes, &QPushButton::clicked, this, [this] { btnMentesClick(); });
    connect(btnEllenorzes, &QPushButton::clicked, this, [this] { btnEllenorzesClick(); });
    btnTaska->onGetTaskaszam = [this] { return TaskaGombSzam(); };
    connect(btnCsatolas, &QPushButton::clicked, this, [this] { btnCsatolasClick(); });
    connect(btnUjUzenet, &QPushButton::clicked, this, [this] { btnUjUzenetClick(); });
    connect(lcbtnFajloklista, &QPushButton::clicked, this, [this] { btnFajloklistaClick(); });
    connect(lcbtnFeltoltesLink, &QPushButton::clicked, this, [this] { btnFeltoltesLinkClick(); });
    connect(btnFrissites, &QPushButton::clicked, this, [this] { btnFrissitesClick(); });
    lcbtnKilepes->SetModalResult(mrCancel);
    connect(pageFo, &QTabWidget::currentChanged, this, &TQWFajlokForm::on_pageFo_currentChanged);
    connect(cbSzures, &QComboBox::currentIndexChanged, this, &TQWFajlokForm::on_cbSzures_currentIndexChanged);
    btnUzTaska->onGetTaskaszam = std::bind_front(&TQWFajlokForm::on_btnUzTaska_GetTaskaszam, this);
    connect(btnUzUjUzenet, &QPushButton::clicked, this, [this] { btnUzUjUzenetClick(); });
    connect(btnUzFajlok, &QPushButton::clicked, this, [this] { btnUzFajlokClick(); });
    connect(btnUzFrissites, &QPushButton::clicked, this, [this] { btnUzFrissitesClick(); });
    lcbtnFeltoltesLink->setVisible(false);
    pageFo->setCurrentIndex(0);
}

void TQWFajlokForm::Adatkeszletek()
{
    SQL = CreateTervixQuery(this, ListaSQL(), true, QStringLiteral("kod"));
    SQL->setObjectName(QStringLiteral("SQL"));
    // The starting values switch both filters off, so a window that never gets a job bag or a
    // customer lists all files.
    SQL->ParamByName(QStringLiteral("partner"))->SetAsInteger(-1);
    SQL->ParamByName(QStringLiteral("taska"))->SetAsString(QString());
    // Order and job bag have a parameter each, so a file that has both shows the comments of both
    // in one list by time. The ids are compared as text, which lets an empty string stand for
    // "none": no id equals it.
    Kommentek = CreateTervixQuery(
        this, L("select qw_komment.* from qw_komment where (hivatkozas_tipus = 5 and cast(qw_komment.hivatkozas_tervix_id"
                " as varchar(10))=:rendeles) or (hivatkozas_tipus = 6 and cast(qw_komment.hivatkozas_tervix_id as"
                " varchar(10))=:taska) order by  idopont"));
    SP_uzenetek = CreateTervixQuery(this, UzenetekSQL());
    // Unlike the query of the files page, this one reads the comments of exactly one order or one
    // job bag, given by the type and id of the selected message.
    SPKommentek = CreateTervixQuery(
        this, L("select qw_komment.* from qw_komment where qw_komment.hivatkozas_tipus = :tipus and"
                " qw_komment.hivatkozas_tervix_id=:kod order by  idopont"));
    Partnerek = CreateTervixQuery(this, L("select code, company from partner order by company"));
    const auto forras = [this](TDataSet* d) {
        auto* s = new TDataSource(this);
        s->SetDataSet(d);
        return s;
    };
    dsSQL = forras(SQL);
    dsKommentek = forras(Kommentek);
    dsSP_uzenetek = forras(SP_uzenetek);
    dsSPKommentek = forras(SPKommentek);
    dsPartnerek = forras(Partnerek);
}

void TQWFajlokForm::Racsok()
{
    SQL->AddAllFields();
    // allapotnev is not in the select; on_SQL_CalcFields fills it for each row. It has to exist
    // before the grid below is built, as one of the columns names it.
    SQL->AddCalcField(QStringLiteral("allapotnev"), DefaultFieldClass(ftString), 25);
    SQL->OnCalcFields = std::bind_front(&TQWFajlokForm::on_SQL_CalcFields, this);
    tvFajlok = CreateGridView(gFajlok, QStringLiteral("tvFajlok"), dsSQL,
                              {{"lokalisfajl", Ford("Fájl név")},
                               {"leiras", Ford("Megjegyzés")},
                               {"teljes_meret", Ford("Méret")},
                               {"preflightallapot", Ford("Ellenőrzés")},
                               {"partnernev", Ford("Megrendelő")},
                               {"megrendeles_kod", Ford("Megrendelés")},
                               {"cim", Ford("Cím")},
                               {"allapotnev", Ford("Státusz")},
                               {"taskaszam", Ford("Táskaszám")},
                               {"beszurva", Ford("Időpont"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")}},
                              {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    QWFajlok::EllenorzesSzinezes(tvFajlok, this);
    tvKommentek = QWKomment::KommentLista(gKommentek, QStringLiteral("tvKommentek"), dsKommentek, memoKomment);
    // UzenetekSQL selects no hely, yet the grid created next has a column for it, so this call
    // must stay ahead of CreateGridView.
    QWKomment::HelyMezo(SP_uzenetek);
    tvUzenetek = CreateGridView(gUzenetek, QStringLiteral("tvUzenetek"), dsSP_uzenetek,
                                {{"idopont", Ford("Időpont"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")},
                                 {"felhasznalo_nev", Ford("Felhasználó")},
                                 {"szoveg", Ford("Üzenet")},
                                 {"hely", Ford("Hely")},
                                 {"taskaszam", Ford("Táskaszám")},
                                 {"partnernev", Ford("Megrendelő")},
                                 {"cim", Ford("Cím")}},
                                {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    tvSPKommentek = QWKomment::KommentLista(gSPKommentek, QStringLiteral("tvSPKommentek"), dsSPKommentek, nullptr);
    ElemzoGrid1->InitFrame(gFajlok, this, false);
    ElemzoGrid2->InitFrame(gUzenetek, this, false);
}

void TQWFajlokForm::on_SQL_CalcFields(TDataSet* d)
{
    d->FieldByName(QStringLiteral("allapotnev"))
        ->SetAsString(QWFajlok::AllapotNev(Egesz(d, "megrendeles_kod"), Egesz(d, "allapot")));
}

void TQWFajlokForm::on_cbPartner_EditValueChanged(QObject*)
{
    // While the box is unticked the combo merely mirrors the current file's customer, set by
    // SQLAfterScroll. Reacting then would reopen the list each time the user moves to a file of
    // another customer.
    if (cbMegrendelo->isChecked())
        SetSQL();
}

void TQWFajlokForm::on_pageFo_currentChanged(int i)
{
    // The messages are queried on the first visit only; returning to the page keeps the list and
    // its position.
    if (i == 1 && !SP_uzenetek->Active())
        UzenetekMegnyitas();
}

void TQWFajlokForm::on_cbSzures_currentIndexChanged()
{
    // Before the first visit there is nothing to reload: UzenetekMegnyitas reads the chosen period
    // itself when the page is opened.
    if (SP_uzenetek->Active())
        UzenetekMegnyitas();
}

int TQWFajlokForm::on_btnUzTaska_GetTaskaszam()
{
    return VanSor(SP_uzenetek) && !Sz(SP_uzenetek, "taskaszam").isEmpty()
               ? TervixCommonTools::TaskaszambolSzam(Sz(SP_uzenetek, "taskaszam"))
               : 0;
}

TQWFajlokForm::~TQWFajlokForm() = default;

void TQWFajlokForm::DoShow()
{
    TTervixDevExForm::DoShow();
    // The list is already open when SetTaska ran before showing, and also when the window is shown
    // again.
    if (!SQL->Active())
        SetSQL();
}

bool TQWFajlokForm::eventFilter(QObject* watched, QEvent* e)
{
    // Escape empties the search box and goes no further.
    if (watched == edKereses && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Clearing the box fires textChanged, so the grid's search text is emptied with it.
        edKereses->clear();
        return true;
    }
    return TTervixDevExForm::eventFilter(watched, e);
}

void TQWFajlokForm::SetTaska(int ATaska)
{
    // The number goes in as text because the taska column is text. It stays in the parameter
    // through later calls of SetSQL, which changes only the customer, so the window remains bound
    // to this bag.
    SQL->ParamByName(QStringLiteral("taska"))->SetAsString(QString::number(ATaska));
    FeltoltesLinkTaska = ATaska;
    SetSQL();
}

void TQWFajlokForm::SetSQL()
{
    // The key of the current row is noted before Close and looked up again after Open, so changing
    // the filter keeps the user on the same file if it is still listed. 0 means there was no row
    // to return to.
    const int kod = VanSor(SQL) ? Egesz(SQL, "kod") : 0;
    SQL->Close();
    // The customer filter applies only if the box is ticked and a customer is chosen: ticked with
    // 57 sends 57, ticked without a choice or unticked sends -1, which lists every customer.
    SQL->ParamByName(QStringLiteral("partner"))
        ->SetAsInteger(cbMegrendelo->isChecked() && cbPartner->EditValue().isValid() ? cbPartner->EditValue().toInt() : -1);
    SQL->Open();
    if (kod > 0)
        SQL->Locate(QStringLiteral("kod"), kod);
    KommentekBetoltes();
}

void TQWFajlokForm::KommentekBetoltes()
{
    const QString rendeles = VanSor(SQL) ? Sz(SQL, "megrendeles_kod") : QString();
    const QString taska = VanSor(SQL) ? Sz(SQL, "taska") : QString();
    // Moving between files with the same order and job bag would read the same comments again, so
    // equal parameters end the call. For that reason code that adds a comment must close and open
    // Kommentek itself; calling this method would change nothing.
    if (Kommentek->Active() && Kommentek->ParamByName(QStringLiteral("rendeles"))->AsString() == rendeles
        && Kommentek->ParamByName(QStringLiteral("taska"))->AsString() == taska)
        return;
    Kommentek->Close();
    Kommentek->ParamByName(QStringLiteral("rendeles"))->SetAsString(rendeles);
    Kommentek->ParamByName(QStringLiteral("taska"))->SetAsString(taska);
    Kommentek->Open();
}

void TQWFajlokForm::SQLAfterScroll()
{
    // While the controls are disabled the cursor is moved by code, and following each step would
    // run a comment query per row.
    if (SQL->ControlsDisabled())
        return;
    const bool sor = VanSor(SQL);
    // Done only while the customer filter is off. With the filter on, the combo holds the user's
    // choice and must not be overwritten by the row.
    if (!cbMegrendelo->isChecked() && sor)
        cbPartner->SetEditValue(SQL->FieldByName(QStringLiteral("partner"))->AsVariant());
    btnCsatolas->setEnabled(sor && !Sz(SQL, "taskaszam").isEmpty());
    memoLeiras->setPlainText(sor ? Sz(SQL, "leiras") : QString());
    KommentekBetoltes();
}

int TQWFajlokForm::TaskaGombSzam() const
{
    if (!VanSor(SQL) || Sz(SQL, "taskaszam").isEmpty())
        return 0;
    return TervixCommonTools::TaskaszambolSzam(Sz(SQL, "taskaszam"));
}

void TQWFajlokForm::btnPartnerValasztoClick()
{
    // kod carries the present customer into the chooser and the chosen one back; with no customer
    // set it starts as 0.
    int kod = cbPartner->EditValue().toInt();
    if (!Partner::PartnerValasztoMegnyitas(kod, this))
        return;
    cbPartner->SetEditValue(kod);
    SetSQL();
}

void TQWFajlokForm::btnMegnezClick() { QWFajlok::FajlMegnezes(SQL, this); }

void TQWFajlokForm::btnEllenorzesClick() { QWFajlok::FajlEllenorzes(SQL); }

void TQWFajlokForm::btnMentesClick()
{
    if (!VanSor(SQL))
        return;
    TSaveDialog d;
    // The customer's file name is only a suggestion for the dialog, made safe first; the download
    // goes to the path the user confirms.
    d.FileName = frmTervixFajlLetolto::BiztonsagosFajlnev(Sz(SQL, "lokalisfajl"));
    d.Options = ofOverwritePrompt;
    if (!d.Execute(this))
        return;
    frmTervixFajlLetolto::FajlLetoltes(Sz(SQL, "url"), d.FileName, true,
                                       SQL->FieldByName(QStringLiteral("teljes_meret"))->IsNull()
                                           ? -1
                                           : SQL->FieldByName(QStringLiteral("teljes_meret"))->AsLargeInt(),
                                       Sz(SQL, "checksum"));
}

void TQWFajlokForm::btnCsatolasClick()
{
    try {
        bool ok = false;
        // The list's taska is text. If it is empty or not a number, ok stays false and nothing is
        // attached.
        const int taska = Sz(SQL, "taska").toInt(&ok);
        if (ok)
            QWFajlok::QWFajlTaskahozCsatolasa(SQL, taska);
    } catch (const Exception&) {
        // the attachment's own message has been shown
    }
}

void TQWFajlokForm::btnUjUzenetClick()
{
    if (!VanSor(SQL))
        return;
    // The job bag takes precedence over the order: a file with taska 4711 and order 812 gets a
    // comment of type 6 on 4711; without a job bag it is type 5 on 812.
    const bool taskas = !Sz(SQL, "taska").isEmpty();
    if (!GuiDatamodule::PortalKommentFelvetel(GuiAdatmodul, taskas ? 6 : 5,
                               taskas ? Sz(SQL, "taska").toInt() : Egesz(SQL, "megrendeles_kod")))
        return;
    // Close and Open keep the parameters, so the same comments are read again with the new one
    // among them. The lists of the messages page are touched only if they are already open.
    Kommentek->Close();
    Kommentek->Open();
    if (SPKommentek->Active()) {
        SPKommentek->Close();
        SPKommentek->Open();
    }
    if (SP_uzenetek->Active())
        TervixUtils::FrissitesKulcsPozicioval(SP_uzenetek, QStringLiteral("kod"));
}

void TQWFajlokForm::btnFajloklistaClick()
{
    if (!VanSor(SQL) || Sz(SQL, "taska").isEmpty())
        return;
    // Comments can be written in the modal window, so the list here is read again once it closes.
    QWFajlok::QWFajlokMegjelenitese(Sz(SQL, "taska").toInt());
    Kommentek->Close();
    Kommentek->Open();
}

void TQWFajlokForm::btnFeltoltesLinkClick()
{
    if (TNyomdaProfil::Aktualis().Csalad1()) {
        // Uses the job bag given to SetTaska rather than the current row, hence the button is
        // shown only in the job-bag window. link stays null when the bag has no stored link, which
        // leads to the "Nincs link." message.
        QVariant link;
        // The newest row (the reading takes the first one).
        TervixQuery::GetSQLValue(QStringLiteral("select link_url from taska_upload_link where taska_kod = :t order by kod"
                                                " desc"),
                                 {QStringLiteral("t")}, {FeltoltesLinkTaska}, QString(), link);
        frmTervixMsgDialog::TervixShowMessage(link.isNull() ? Ford("Nincs link.") : link.toString());
        return;
    }
    VisszaigazoloLevel::QWFajlFeltoltesLinkVagolapra(FeltoltesLinkTaska);
}

void TQWFajlokForm::btnFrissitesClick()
{
    TervixUtils::FrissitesKulcsPozicioval(SQL, QStringLiteral("kod"));
    KommentekBetoltes();
}

void TQWFajlokForm::UzenetekMegnyitas()
{
    static const int napok[] = {1, 7, 14, 31, 1000};
    // Index 1 gives 7, so comments from the date seven days back onwards are listed. The clamp
    // turns -1, a combo without a selection, into the one-day period instead of reading outside
    // the array.
    const int i = std::clamp(cbSzures->currentIndex(), 0, 4);
    const int kod = VanSor(SP_uzenetek) ? Egesz(SP_uzenetek, "kod") : 0;
    SP_uzenetek->Close();
    SP_uzenetek->ParamByName(QStringLiteral("idopont"))->SetAsDateTime(Date() - napok[i]);
    SP_uzenetek->Open();
    if (kod > 0)
        SP_uzenetek->Locate(QStringLiteral("kod"), kod);
    // Called directly so that the detail list surely matches the new result, including being
    // closed when the period holds no comment.
    SP_uzenetekAfterScroll();
}

void TQWFajlokForm::SP_uzenetekAfterScroll()
{
    if (SP_uzenetek->ControlsDisabled())
        return;
    // Closed before the row test, so an empty message list leaves no comments of an earlier row on
    // the screen.
    SPKommentek->Close();
    if (!VanSor(SP_uzenetek))
        return;
    SPKommentek->ParamByName(QStringLiteral("tipus"))->SetAsInteger(Egesz(SP_uzenetek, "hivatkozas_tipus"));
    SPKommentek->ParamByName(QStringLiteral("kod"))->SetAsInteger(Egesz(SP_uzenetek, "hivatkozas_tervix_id"));
    SPKommentek->Open();
    // The detail shows every comment of the same order or bag, so the cursor is put on the one
    // selected in the upper list.
    SPKommentek->Locate(QStringLiteral("kod"), Egesz(SP_uzenetek, "kod"));
}

void TQWFajlokForm::btnUzUjUzenetClick()
{
    if (!VanSor(SP_uzenetek))
        return;
    const bool taskas = !Sz(SP_uzenetek, "taska").isEmpty();
    if (!GuiDatamodule::PortalKommentFelvetel(GuiAdatmodul, taskas ? 6 : 5,
                               taskas ? Sz(SP_uzenetek, "taska").toInt() : Egesz(SP_uzenetek, "megrendeles_kod")))
        return;
    Kommentek->Close();
    Kommentek->Open();
    SPKommentek->Close();
    SPKommentek->Open();
}

void TQWFajlokForm::btnUzFajlokClick()
{
    // The window works by job bag, so a message on an order whose file has none opens nothing.
    if (!VanSor(SP_uzenetek) || Sz(SP_uzenetek, "taska").isEmpty())
        return;
    QWFajlok::QWFajlokMegjelenitese(Sz(SP_uzenetek, "taska").toInt());
    Kommentek->Close();
    Kommentek->Open();
    SPKommentek->Close();
    SPKommentek->Open();
}

void TQWFajlokForm::btnUzFrissitesClick()
{
    TervixUtils::FrissitesKulcsPozicioval(SQL, QStringLiteral("kod"));
    if (SP_uzenetek->Active())
        TervixUtils::FrissitesKulcsPozicioval(SP_uzenetek, QStringLiteral("kod"));
}
