/*
 * Runs the partner window: a searchable list with detail pages, used both for maintenance and for
 * choosing a partner or contact. Listazas fills the list, and RecordChange then brings the detail
 * queries of the visible pages, the title and the buttons in line with the focused partner. The
 * opening routines at the end share one form instance, pass their input through its public fields,
 * show it modally and read the result from the same fields once DoClose has set them. State left
 * from one opening therefore carries over to the next unless it is reset.
 */
#include "partners/partner.h"

#include "partners/partnerellenorzes.h"
#include "partners/partnerrekord.h"

#include "customfields/crm/crmextprops_osszefoglalo.h"
#include "framework/dmkonstansok.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "ui/kxdevextools.h"
#include "ui/tervixdatasethistorylog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>
#include "hooks/invoiceoutputhooks.h"
#include "hooks/purchasinghooks.h"
#include "hooks/quoteshooks.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixShowMessage;

namespace Partner {
// Hooks that other units may fill. Each of these is tested before it is called, so with one
// unassigned the button or build step concerned does nothing.
std::function<bool(const TUjPartnerRekord* Rekord, int& UjKod, QString& UjNev)> UjPartnerRogzitesProc;
std::function<void(TPartnerForm* Form, QWidget* Lap, const QString& LapNev)> LapEpitesProc;
std::function<void(TPartnerForm* Form)> LapElemekEpitesProc;
std::function<bool(int& PartnerKod, int& NevKod)> NevKeresesProc;
std::function<void(const QString& Nev, const QString& Varos, const QString& Utca, const QString& Irsz)>
    BoritekNyomtatasProc;
}  // namespace Partner

namespace {

// Enter presses OK; in the search box Up and Down also move the list.
class TKeresoBillentyuk : public QObject {
public:
    TKeresoBillentyuk(TPartnerForm* Form, bool Nyilak) : QObject(Form), FForm(Form), FNyilak(Nyilak) {}
    // Returning true stops the key from reaching the watched widget. Up and Down are swallowed
    // even while the list is closed, so they behave the same in the search box at any time. Other
    // keys go on to normal handling.
    bool eventFilter(QObject* Obj, QEvent* E) override
    {
        if (E->type() != QEvent::KeyPress)
            return QObject::eventFilter(Obj, E);
        auto* k = static_cast<QKeyEvent*>(E);
        TDataSet* ds = FForm->PartnerLista;
        if (FNyilak && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            if (ds->Active())
                k->key() == Qt::Key_Up ? ds->Prior() : ds->Next();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Goes through the button instead of calling BitBtn1Click directly, so a button
            // disabled by the rules also disables Enter: click() does nothing on a disabled
            // button.
            FForm->BitBtn1->click();
            return true;
        }
        return QObject::eventFilter(Obj, E);
    }

private:
    TPartnerForm* FForm;
    bool FNyilak;
};

using PartnerRekord::PartnerSzoveg;

}  // namespace

// The data sets and their sources must exist before Init, which binds the grids to dsPartner and
// dsNev and connects handlers that use PartnerLista and SearchTimer.
TPartnerForm::TPartnerForm(QObject* AOwner, const TPartnerAblakFeltetelek& Feltetelek)
    : TTervixDevExForm(AOwner), FFeltetelek(Feltetelek)
{
    TervixNaplo::Naploz(QStringLiteral("Partner ablak létrehozásának kezdete."));
    PartnerLista = PartnerLista::Letrehozas(this);
    // Hangs on the data set itself, so a record saved through PartnerLista is logged whichever
    // button or closing step posted it. Partners created by other means, such as copying, are
    // logged separately where that happens.
    PartnerLista->AfterPost.AddListener([](TDataSet* ds) {
        TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("partner"), QStringLiteral("code"),
                                                  ds->FieldByName(QStringLiteral("code"))->AsInteger(),
                                                  TervixCommonTools::AktUserKod, false, -1);
    });
    dsPartner = new TDataSource(this);
    dsPartner->setObjectName(QStringLiteral("dsPartner"));
    dsPartner->SetDataSet(PartnerLista);
    Nev = CreateTervixQuery(
        this, QStringLiteral("select * from nev where partner = :partner order by alapertelmezett desc, kod"));
    Nev->setObjectName(QStringLiteral("Nev"));
    dsNev = new TDataSource(this);
    dsNev->setObjectName(QStringLiteral("dsNev"));
    dsNev->SetDataSet(Nev);
    SearchTimer = new TPartnerKereso(this, [this] { SearchTimerTimer(); });
    Init();
    TervixNaplo::Naploz(QStringLiteral("Partner ablak létrehozásának vége."));
}

TPartnerForm::~TPartnerForm()
{
    // The editors and the grid let go of the data while the window is whole.
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
    TervixNaplo::Naploz(QStringLiteral("Helyi stílusok száma: ") + QString::number(FHelyiStilusok.size()));
}

// Gives the style of a list row from its engedely value and whether it is focused; null means the
// grid's own look. Values 1 to 3 pick a skin style, and focus adds bold: 2 on a focused row gives
// "styleKozepKitty_bold", 0 on a focused row gives "alap_bold", which has no colours of its own,
// and 0 elsewhere gives null.
TcxStyle* TPartnerForm::SorStilus(int Engedely, bool Kijelolt)
{
    static const char* const CNevek[] = {"styleKisKitty", "styleKozepKitty", "styleNagyKitty"};
    TStyle* alap = nullptr;
    QString nev;
    if (Engedely >= 1 && Engedely <= 3) {
        nev = QString::fromLatin1(CNevek[Engedely - 1]);
        alap = dmSkin::GlobalSkinData()->GetStyleByName(nev);
    } else if (Kijelolt) {
        nev = QStringLiteral("alap");
    } else {
        return nullptr;
    }
    const QString kulcs = Kijelolt ? nev + QStringLiteral("_bold") : nev;
    // The grid asks for styles again and again while painting, so each is created once and kept
    // under its key, at most seven in total. The reference points into the container and takes the
    // new pointer directly; nothing may be inserted into FHelyiStilusok while it is in use.
    TcxStyle*& st = FHelyiStilusok[kulcs];
    if (!st) {
        st = new TcxStyle(this);
        st->setObjectName(kulcs);
        if (alap) {
            st->Color = alap->Color;
            st->TextColor = alap->TextColor;
        }
        if (Kijelolt) {
            st->Font = font();
            st->Font.setBold(true);
            st->HasFont = true;
        }
    }
    return st;
}

// Builds the window in an order that matters: first the controls, grids and detail queries, then
// the pages extended by hooks, and only then the rules, which look the controls up by name. The
// lepes calls write progress to the journal, so the last entry shows roughly how far a failed
// start got.
void TPartnerForm::Init()
{
    auto lepes = [](const char16_t* Szoveg) { TervixNaplo::Naploz(QString::fromUtf16(Szoveg)); };
    lepes(u"Ügyintézők.");
    setupUi(this);
    lepes(u"Layout tiltása.");
    // Painting is off until the end of Init, so the many changes of layout and visibility appear
    // in one go.
    setUpdatesEnabled(false);

    lepes(u"Partner beállítások.");
    lepes(u"Minősítés.");
    lepes(u"Partner és név mezők.");
    const TGridColumns tvPartnerOszlopok = {
        {"company", "Név", "colCompany"},
        {"x_aktiv", "Törölt", "x_Aktiv", 0, false},
        {"engedely", "engedely", "colEngedely", 0, false},
        {"code", "code", "colCode", 0, false},
    };
    tvPartner = CreateGridView(gvPartner, QStringLiteral("tvPartner"), dsPartner, tvPartnerOszlopok,
                               {.KeyFieldNames = QStringLiteral("code")});
    colCompany = tvPartner->FindItemByName(QStringLiteral("colCompany"));
    colX_Aktiv = tvPartner->FindItemByName(QStringLiteral("x_Aktiv"));
    colEngedely = tvPartner->FindItemByName(QStringLiteral("colEngedely"));
    colCode = tvPartner->FindItemByName(QStringLiteral("colCode"));
    kxdevextools::SetGridViewReadOnly(tvPartner);
    tvPartner->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                       Qt::KeyboardModifiers, bool& Handled) {
        gvPartnerDblClick();
        Handled = true;
    };
    tvPartner->OnFocusedRecordChanged = [this](TcxGridDBTableView*, int, int) { RecordChange(); };
    tvPartner->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& ARecord, TcxGridDBColumn*,
                                          TcxStyle*& AStyle) {
        // Group rows have no record values to read and are skipped. AStyle is assigned only when
        // there is a style, which leaves the grid's default in place otherwise.
        if (!ARecord.IsData())
            return;
        if (TcxStyle* st = SorStilus(ARecord.Values(colEngedely->Index()).toInt(), ARecord.Focused()))
            AStyle = st;
    };

    lepes(u"BisNode.");
    lepes(u"Partner mezők.");
    Ugyintezok = Szatellit(
        "Ugyintezok",
        QStringLiteral("select pu.*, f.nev as usernev, sz.nev as szerepkornev from partneruser pu"
                       " left join felhasznalo f on f.kod = pu.userkod left join tervixszotar sz on sz.kod = pu.szerepkor"
                       " where pu.partner = :partner order by pu.kod"),
        tsUgyintezok, true);
    esemenyek = Szatellit("esemenyek",
                          QStringLiteral("select e.*, t.nev as esemenynev from esemenyek e left join esemenytipus t on"
                                         " t.kod = e.esemeny where e.partner = :partner order by e.kod"),
                          tsErtesitesek, false);
    Parktg = Szatellit("Parktg", QStringLiteral("select * from parktg where partner = :partner order by kod"),
                       tsKereskedelem, true);
    // Gives a new cost row its owner. The detail query is filtered by partner, so without this key
    // the saved row would not appear under the partner.
    Parktg->OnNewRecord = [this](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("partner"))->SetAsInteger(AktualisKod());
    };
    parttip = Szatellit("parttip",
                        QStringLiteral("select pt.*, sz.nev as tipusnev from parttip pt left join tervixszotar sz on"
                                       " sz.kod = pt.tipus where pt.partner = :partner order by pt.kod"),
                        tsCimkek, false);
    partjog = Szatellit("partjog",
                        QStringLiteral("select pj.*, f.nev as usernev from parjog pj left join felhasznalo f on"
                                       " f.kod = pj.userkod where pj.partner = :partner order by pj.id"),
                        tsJutalek, true);
    // Here x_aktiv true marks the rows to show. In the partner table the column with the same name
    // works the other way round: true there means a deleted partner, as btnTorlesClick shows.
    TDNyilatkozat = Szatellit(
        "TDNyilatkozat",
        QStringLiteral("select * from tdnyilatkozatok where partner = :partner and x_aktiv order by kod"),
        tsTermekdij, true);
    parFlxGep = Szatellit(
        "parFlxGep",
        QStringLiteral("select * from parflxgep where pfg_partner = :partner and pfg_x_aktiv order by pfg_kod"),
        tsGepek, true);
    auto ktgRacs = new TcxGrid(grpKereskedelem);
    ktgRacs->setObjectName(QStringLiteral("gvParktg"));
    // The cast is unchecked: the layout of grpKereskedelem has to remain a box layout in the form
    // design. The grid is inserted at position 0, ahead of the controls already there.
    static_cast<QBoxLayout*>(grpKereskedelem->layout())->insertWidget(0, ktgRacs);
    auto* dsParktg = new TDataSource(this);
    dsParktg->setObjectName(QStringLiteral("dsParktg"));
    dsParktg->SetDataSet(Parktg);
    const TGridColumns tvParktgOszlopok = {{"nev", "Leírás"}, {"ft", "Ft"}, {"taskane", "Táskán nem jelenik meg"}};
    CreateGridView(ktgRacs, QStringLiteral("tvParktg"), dsParktg, tvParktgOszlopok,
                   {.GroupByBox = true, .KeyFieldNames = QStringLiteral("kod")});

    gvNev = new TcxGrid(grpKontaktAdatok);
    gvNev->setObjectName(QStringLiteral("gvNev"));
    grpKontaktAdatok->layout()->addWidget(gvNev);
    const TGridColumns tvNevOszlopok = {
        {"nev", "Név"}, {"beosztas", "Beosztás"}, {"email", "E-mail"}, {"tel", "Telefon"}};
    TcxGridDBTableView* tvNev = CreateGridView(gvNev, QStringLiteral("tvNev"), dsNev, tvNevOszlopok,
                                               {.GroupByBox = true, .KeyFieldNames = QStringLiteral("kod")});
    kxdevextools::SetGridViewReadOnly(tvNev);

    Search->installEventFilter(new TKeresoBillentyuk(this, true));
    gvPartner->installEventFilter(new TKeresoBillentyuk(this, false));
    // Key events go to the inner widget that has the focus, not to the grid around it, so the
    // filter is put on the grid's existing child widgets too. Arrow keys are left to the grid
    // here.
    for (QWidget* w : gvPartner->findChildren<QWidget*>())
        w->installEventFilter(new TKeresoBillentyuk(this, false));
    // textEdited reports only what the user types. Code that sets the search text with setText
    // therefore does not start a search of its own, and BitBtn17Click and btnUjPartnerClick depend
    // on that.
    connect(Search, &QLineEdit::textEdited, this, [this] { SearchChange(); });
    connect(cbPartner, &QCheckBox::toggled, this, [this] { cbPartnerClick(); });
    connect(BitBtn1, &QAbstractButton::clicked, this, [this] { BitBtn1Click(); });
    connect(btnKilepes, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnTorles, &QAbstractButton::clicked, this, [this] { btnTorlesClick(); });
    connect(cxButton4, &QAbstractButton::clicked, this, [this] { cxButton4Click(); });
    connect(BitBtn12, &QAbstractButton::clicked, this, [this] { BitBtn12Click(); });
    connect(btnUjPartner, &QAbstractButton::clicked, this, [this] { btnUjPartnerClick(); });
    connect(BitBtn17, &QAbstractButton::clicked, this, [this] { BitBtn17Click(); });
    BitBtn17->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
    connect(BitBtn18, &QAbstractButton::clicked, this, [this] { BitBtn18Click(); });
    connect(BitBtn10, &QAbstractButton::clicked, this, [this] { BitBtn10Click(); });
    connect(btnNAV, &QAbstractButton::clicked, this, [this] { NAVClick(); });
    connect(btnNAVSzamla, &QAbstractButton::clicked, this, [this] { NAVClick(); });
    connect(btnCimek, &QAbstractButton::clicked, this, [this] {
        if (AktualisKod() > 0)
            Partner::PartnerCimekMegnyitasProc(AktualisKod());
    });
    // The new entry is tied to the contact on which Nev currently stands; -1 says that there is
    // none, because the query is closed or empty.
    connect(cxButton8, &QAbstractButton::clicked, this, [this] {
        if (AktualisKod() > 0)
            Partner::UjCRMBejegyzesProc(AktualisKod(), Nev->Active() && !Nev->IsEmpty()
                                                           ? Nev->FieldByName(QStringLiteral("kod"))->AsInteger()
                                                           : -1);
    });
    connect(btnCRMLista, &QAbstractButton::clicked, this, [this] {
        if (AktualisKod() > 0)
            Partner::PartnerCRMListaMegnyitasProc(AktualisKod());
    });
    connect(Button5, &QAbstractButton::clicked, this, [this] {
        if (QuotesHooks.PartnerStatisztikaMegnyitasProc && AktualisKod() > 0)
            QuotesHooks.PartnerStatisztikaMegnyitasProc(AktualisKod());
    });
    connect(bbtn_crm_partner_sum, &QAbstractButton::clicked, this, [this] {
        if (AktualisKod() > 0)
            CRMPartnerOsszefoglalo(QString::number(AktualisKod()), 1, -1);
    });
    connect(cxButton3, &QAbstractButton::clicked, this, [this] {
        if (AktualisKod() > 0)
            TervixDataSetHistoryLog::ShowRecordHistory(QStringLiteral("partner"), AktualisKod(), PartnerLista);
    });
    connect(btnFrissites, &QAbstractButton::clicked, this, [this] {
        PartnerKodraAllas(AktualisKod());
    });
    connect(BitBtn13, &QAbstractButton::clicked, this, [this] {
        int kod = 0;
        const int r = PurchasingHooks.KedvencPartnerValasztasProc ? PurchasingHooks.KedvencPartnerValasztasProc(kod) : 0;
        // Result 1 moves to the chosen partner and closes the window with OK; result 6 only moves
        // to it and leaves the window open. Any other result, or a key that is not positive,
        // changes nothing.
        if ((r == 1 || r == 6) && kod > 0) {
            PartnerKodraAllas(kod);
            if (r == 1)
                SetModalResult(mrOk);
        }
    });
    connect(spb_elozopartnervalasztas, &QAbstractButton::clicked, this, [this] {
        int kod = 0;
        if (PurchasingHooks.UtolsoPartnerValasztasProc && PurchasingHooks.UtolsoPartnerValasztasProc(this, kod))
            PartnerKodraAllas(kod);
    });
    // The signal tells only the new page, so FNevLapElozo keeps the one being left. On leaving the
    // contacts page the focused contact is remembered with its partner, because DoClose may run
    // while another page is shown. This has to happen before PageChange.
    connect(pcPartner, &QTabWidget::currentChanged, this, [this](int Index) {
        const int nevLap = pcPartner->indexOf(tsNevek);
        if (FNevLapElozo == nevLap && Index != nevLap && Nev->Active() && !Nev->IsEmpty()) {
            FEmlNevKod = Nev->FieldByName(QStringLiteral("kod"))->AsInteger();
            FEmlNevPartner = Nev->FieldByName(QStringLiteral("partner"))->AsInteger();
        }
        FNevLapElozo = Index;
        PageChange();
    });
    // Changing an inner page loads what has become visible, but neither posts nor closes the
    // detail queries. That is left to a change of the outer page and to DoClose.
    connect(pcAdatlap, &QTabWidget::currentChanged, this, [this] { RecordChange(); });
    // The postcode fields fill their city when left.
    auto irsz = [this](TcxCustomEdit* Irsz, const char* VarosMezo) {
        // Leaving the field acts only while the partner is being edited, so tabbing through a
        // record does not alter it. During an edit the city is overwritten with whatever the
        // lookup returns, even if it was typed by hand.
        Irsz->OnExit = [this, Irsz, VarosMezo](QObject*) {
            if (PartnerLista->State() != dsEdit && PartnerLista->State() != dsInsert)
                return;
            // the typed text while the edit still holds it, else the field's value
            const QString irsz = Irsz->EditModified() ? Irsz->EditingText()
                                                      : PartnerLista->FieldByName(Irsz->DataFieldName())->AsString();
            PartnerLista->FieldByName(QString::fromLatin1(VarosMezo))->SetAsString(GetCityName(irsz.trimmed()));
        };
    };
    irsz(zip, "city");
    irsz(isz, "varos");
    for (TcxCustomEdit* ed : {static_cast<TcxCustomEdit*>(email), static_cast<TcxCustomEdit*>(szamlaemail)})
        ed->OnExit = [this, ed](QObject*) {
            if (TField* f = PartnerLista->FindField(ed->DataFieldName()))
                Partner::EmailVesszoCsere(f);
        };
    if (dmKonstansok::KonstansData)
        bank->SetItems(dmKonstansok::KonstansData->BankNevek());
    // A non-empty hint becomes the tooltip and colours the field. An empty one sets an invalid
    // colour, which takes the colouring off again, so a corrected account number loses its mark at
    // once.
    bank->OnChange = [this](QObject*) {
        const QString hint = Partner::BankszamlaHint(bank->Text());
        bank->setToolTip(hint);
        TStyle* kis = dmSkin::GlobalSkinData()->GetStyleByName(QStringLiteral("styleKisKitty"));
        bank->SetStyleColor(hint.isEmpty() || !kis ? QColor() : kis->Color);
    };
    // Follows the text while it is being typed. RecordChange sets the same colour from the stored
    // value when another partner is focused.
    adoszam->OnChange = [this](QObject*) {
        adoszam->SetStyleColor(adoszam->Text().isEmpty() ? QColor(0xFF, 0x80, 0x80) : QColor());
    };

    lepes(u"Egyéni mezők.");
    lepes(u"Feljegyzések.");
    lepes(u"Címkék?");
    // The hooks may add controls to these pages. They run before SzabalyokAlkalmazasa so that the
    // rules can find the added controls by name as well.
    if (Partner::LapEpitesProc)
        for (QWidget* lap : {tsNevek, tsKereskedelem, tsSzamlazas, tsCegadatok})
            Partner::LapEpitesProc(this, lap, lap->objectName());
    if (Partner::LapElemekEpitesProc)
        Partner::LapElemekEpitesProc(this);

    lepes(u"Feladások és gombok.");
    FElemek = PartnerSzabalyok::Allapot(FFeltetelek);
    SzabalyokAlkalmazasa();
    lepes(u"CRM.");
    lepes(u"Minősítés 2.");
    lepes(u"Egyéb gombok.");
    lepes(u"Combo frissítések.");
    if (FFeltetelek.TobbCeges)
        TervixCommonTools::CegComboFeltoltesEx(cegkod, QString(), nullptr, true, true);
    vendrik_elszamolasi_mod->addItems({QStringLiteral("Penzforgalmi"), QStringLiteral("EVA")});
    lepes(u"Form frissítés.");
    pcPartner->setCurrentWidget(tsAdatlap);
    pcAdatlap->setCurrentWidget(tsElerhetosegek);
    // Set after the starting pages have been chosen, so that the first real page change is
    // compared with the page actually shown.
    FNevLapElozo = pcPartner->currentIndex();
    // The window is not on screen yet, so isVisible would be false for each panel. isHidden
    // reports whether the rules hid pnlKilepes explicitly, which is what pnlOK has to follow.
    pnlOK->setVisible(!pnlKilepes->isHidden());
    lblEgyeniVallalkozo->setVisible(false);
    lepes(u"Combo frissítések 2.");
    lepes(u"Layout megjelenítés.");
    setUpdatesEnabled(true);
    lepes(u"Layout frissítés.");
}

// Applies the calculated state of each named element to the control with that object name. Names
// not found in this window are skipped, so renaming a control in the form design silently takes it
// out of the rules.
void TPartnerForm::SzabalyokAlkalmazasa()
{
    for (auto it = FElemek.cbegin(); it != FElemek.cend(); ++it) {
        const TPartnerElem& e = it.value();
        QWidget* w = findChild<QWidget*>(it.key());
        if (!w)
            continue;
        QTabWidget* fulek = nullptr;
        for (QTabWidget* t : {pcPartner, pcAdatlap})
            if (t->indexOf(w) >= 0)
                fulek = t;
        // Pages are handled through their tab. QTabWidget shows and hides the page widgets itself
        // when the current page changes, so visibility set on the page directly would not last.
        if (fulek) {
            fulek->setTabVisible(fulek->indexOf(w), e.Lathato);
            fulek->setTabEnabled(fulek->indexOf(w), e.Engedelyezett);
            continue;
        }
        w->setVisible(e.Lathato);
        w->setEnabled(e.Engedelyezett);
        // the label of a form row follows its field
        if (auto* fl = w->parentWidget() ? qobject_cast<QFormLayout*>(w->parentWidget()->layout()) : nullptr)
            if (QWidget* cimke = fl->labelForField(w); cimke && !FElemek.contains(cimke->objectName())) {
                cimke->setVisible(e.Lathato);
                cimke->setEnabled(e.Engedelyezett);
            }
        if (!e.Felirat.isEmpty()) {
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(e.Felirat);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setText(e.Felirat);
        }
        if (auto* ed = qobject_cast<TcxCustomEdit*>(w)) {
            // An empty Mezo keeps the field bound in the form design, while the read-only state is
            // set in either case.
            if (!e.Mezo.isEmpty())
                ed->SetDataFieldName(e.Mezo);
            ed->SetReadOnly(e.CsakOlvashato);
        }
    }
    // The commission field's caption is its form label.
    if (auto* l = qobject_cast<QLabel*>(
            static_cast<QFormLayout*>(grpJutalekok->layout())->labelForField(edJutalekCeg)))
        l->setText(FElemek.value(QStringLiteral("edJutalekCeg")).Felirat);
}

// Returns 0 when the list is closed or empty. Callers treat a value above 0 as "there is a
// partner", so this has to be tested before fields are read.
int TPartnerForm::AktualisKod() const
{
    if (!PartnerLista->Active() || PartnerLista->IsEmpty())
        return 0;
    return PartnerLista->FieldByName(QStringLiteral("code"))->AsInteger();
}

// Refills the list for the search text, with Kod as the partner to stand on (0 for none in
// particular), and returns what Nyitas reports about finding it. The data source is switched off
// meanwhile, so the grid and editors do not follow the steps in between. Callers usually run
// RecordChange afterwards to bring the details up to date.
bool TPartnerForm::Listazas(const QString& Keresett, int Kod)
{
    dsPartner->SetEnabled(false);
    const bool megvan = PartnerLista::Nyitas(PartnerLista, Keresett, Kod, cbPartner->isChecked());
    dsPartner->SetEnabled(true);
    return megvan;
}

// Prepares the window from the public fields, so PartnerKod, KontaktMod and NevKod must be set
// before it runs. In contact mode it opens the contacts page and stands on NevKod, or on the first
// contact if that key is not among the partner's contacts.
void TPartnerForm::Megnyitas()
{
    Listazas(Search->text(), PartnerKod);
    RecordChange();
    if (KontaktMod) {
        pcPartner->setCurrentWidget(tsNevek);
        TervixQuery::ReopenByParam(Nev, QStringLiteral("partner"), AktualisKod(), true);
        if (!Nev->Locate(QStringLiteral("kod"), NevKod))
            Nev->First();
    }
    Search->selectAll();
    if (isVisible())
        Search->setFocus();
}

// Creates a detail query and registers it with its page. It is not opened here: RecordChange opens
// it once the page is visible, PageChange closes it when the page is hidden, and DoClose posts and
// closes it. The SQL must have a parameter called partner, because that is how RecordChange
// selects the rows.
TTervixQuery* TPartnerForm::Szatellit(const char* Nev, const QString& SQL, QWidget* Lap, bool Szerkesztheto)
{
    TTervixQuery* q = CreateTervixQuery(this, SQL, Szerkesztheto);
    q->setObjectName(QString::fromLatin1(Nev));
    FSzatellitek.append({q, Lap});
    return q;
}

// An inner page counts as visible only if it is current in pcAdatlap and the outer control shows
// tsAdatlap. With tsElerhetosegek current inside but tsNevek shown outside, the answer is false
// for tsElerhetosegek. A widget that is a page of neither control gives false as well.
bool TPartnerForm::LapLathato(QWidget* Lap) const
{
    for (QTabWidget* t : {pcPartner, pcAdatlap})
        if (t->indexOf(Lap) >= 0)
            return t->currentWidget() == Lap && (t == pcPartner || pcPartner->currentWidget() == tsAdatlap);
    return false;
}

// Saves pending detail edits before their pages disappear, then closes the queries that can no
// longer be seen. Posting comes first, because closing would lose the edit.
void TPartnerForm::PageChange()
{
    for (const TSzatellit& sz : FSzatellitek) {
        TTervixQuery* q = sz.Query;
        if (q->State() == dsEdit || q->State() == dsInsert) {
            try {
                q->Post();
            } catch (const EAbort&) {
                // EAbort is passed on without a message. Other database errors are shown, and that
                // query stays open in edit state with its data; RecordChange below leaves such a
                // query alone, and the loop goes on with the rest.
                throw;
            } catch (const Exception& e) {
                TervixErrorMessage(QStringLiteral("Rekord mentési hiba. A hibaüzenet: ") + e.Message());
                continue;
            }
        }
        if (!LapLathato(sz.Lap))
            q->Close();
    }
    RecordChange();
}

// Brings the window in line with the focused partner and may be called at any time, also without a
// partner, when the key is 0. Only queries on visible pages are loaded, which spares the database
// while the user scrolls through the list.
void TPartnerForm::RecordChange()
{
    if (PartnerLista->ControlsDisabled())
        return;
    const int kod = AktualisKod();
    // A query being edited is not reopened, since that would throw away what the user has typed.
    for (const TSzatellit& sz : FSzatellitek)
        if (LapLathato(sz.Lap) && sz.Query->State() != dsEdit && sz.Query->State() != dsInsert)
            TervixQuery::ReopenByParam(sz.Query, QStringLiteral("partner"), kod, false);
    if (pcPartner->currentWidget() == tsNevek)
        TervixQuery::ReopenByParam(Nev, QStringLiteral("partner"), kod, false);
    if (isVisible() && kod > 0)
        setWindowTitle(QStringLiteral("Partnerek - ") + PartnerSzoveg(PartnerLista, "company"));
    // In this table x_aktiv true means deleted, despite the name, so the button then offers to
    // restore the partner.
    const bool torolt = kod > 0 && PartnerLista->FieldByName(QStringLiteral("x_aktiv"))->AsBoolean();
    btnTorles->setText(torolt ? QStringLiteral("Visszaállítás") : QStringLiteral("Törlés"));
    adoszam->SetStyleColor(PartnerSzoveg(PartnerLista, "adoszam").isEmpty() ? QColor(0xFF, 0x80, 0x80) : QColor());
    if (FFeltetelek.TobbCeges && kod > 0)
        cegkod->setCurrentIndex(PartnerLista->FieldByName(QStringLiteral("cegkod"))->AsInteger());
    TField* tipus = PartnerLista->FindField(QStringLiteral("orszagtipus"));
    lblEgyeniVallalkozo->setVisible(tipus && tipus->AsInteger() == 3);
}

void TPartnerForm::SearchChange() { SearchTimer->Gepeles(); }

// Stops the timer first, so that one pause in typing gives one search. No key is asked for,
// because the partner focused before need not match the new text.
void TPartnerForm::SearchTimerTimer()
{
    SearchTimer->Leallitas();
    Listazas(Search->text(), 0);
    RecordChange();
}

// Ticking the box lists the deleted partners too and shows the column that marks them. The focused
// partner is looked up again afterwards; it can be missing when the box is cleared while a deleted
// one is focused, and the cursor then stays where the new list put it.
void TPartnerForm::cbPartnerClick()
{
    colX_Aktiv->SetVisible(cbPartner->isChecked());
    const int kod = AktualisKod();
    Listazas(Search->text(), 0);
    if (kod > 0)
        PartnerLista->Locate(QStringLiteral("code"), kod);
}

void TPartnerForm::PartnerValasztas(int Kod)
{
    FElozoPartnerek.Valasztas(Kod);
    PartnerLista::AktualisPartnerBeallitas(Kod);
}

void TPartnerForm::ElozoPartnerLista(QStringList& Lista) const { Lista = FElozoPartnerek.Lista(); }

// Partners chosen earlier may have been removed since, so the first key that still exists in the
// database is taken. With none left PartnerKod keeps its value.
void TPartnerForm::AllitsdbeAzElozoPartnert()
{
    const int kod = FElozoPartnerek.ElsoLetezo([](int Kod) {
        return GlobalPgConnection->QueryValue(QStringLiteral("select exists (select 1 from partner where code = $1)"),
                                              {Kod})
            .toBool();
    });
    if (kod > 0)
        PartnerKod = kod;
}

// Moves the list to a partner under the present search text. If the list stands on 12 and 40
// cannot be found, it is filled again for 12 and the user gets a message. The details are
// refreshed in both cases.
void TPartnerForm::PartnerKodraAllas(int Kod)
{
    const int elozo = AktualisKod();
    PartnerKod = Kod;
    if (!Listazas(Search->text(), Kod)) {
        // the list goes back where it was
        if (elozo > 0)
            Listazas(Search->text(), elozo);
        TervixShowMessage(QStringLiteral("Nem találom az előzőleg kiválasztott partnert!"));
    }
    RecordChange();
}

QString TPartnerForm::GetCityName(const QString& Irsz) { return Partner::GetCityName(Irsz); }

// The group tax number check only warns: the partner is recorded as chosen and the window closes
// with OK in either case. With an empty list it also closes with OK, and DoClose then hands back 0
// as the partner.
void TPartnerForm::BitBtn1Click()
{
    if (AktualisKod() > 0) {
        if (!Partner::CsoportAdoszamEllenorzes(PartnerSzoveg(PartnerLista, "adoszam"), PartnerSzoveg(PartnerLista, "csoportadoszam"),
                                               QString::number(PartnerLista->FieldByName(QStringLiteral("orszagtipus"))
                                                                   ->AsInteger())))
            TervixErrorMessage(Partner::CsoportAdoszamHiba());
        PartnerValasztas(AktualisKod());
    }
    SetModalResult(mrOk);
}

// Only the modal result is set here; DoClose takes the key of the focused partner from the list.
void TPartnerForm::gvPartnerDblClick() { SetModalResult(mrOk); }

// One button deletes and restores, depending on the present state of the record. When the
// operation reports false, neither the list nor the PartnerListaValtozott flag is touched.
void TPartnerForm::btnTorlesClick()
{
    if (AktualisKod() <= 0)
        return;
    const bool torolt = PartnerLista->FieldByName(QStringLiteral("x_aktiv"))->AsBoolean();
    const bool kesz = torolt ? PartnerRekord::Visszaallitas(PartnerLista) : PartnerRekord::Torles(PartnerLista);
    if (!kesz)
        return;
    PartnerListaValtozott = true;
    kxdevextools::FrissitesGridPozicioval(PartnerLista, tvPartner);
    RecordChange();
}

void TPartnerForm::cxButton4Click()
{
    const int regi = AktualisKod();
    if (regi <= 0 || !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban lemásolja a partnert?")))
        return;
    const int uj = PartnerRekord::Masolas(regi, TervixCommonTools::CurUserData.nev);
    // The copy is made without the PartnerLista data set being passed in, so its history entry is
    // written here instead of by the AfterPost listener.
    TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("partner"), QStringLiteral("code"), uj,
                                              TervixCommonTools::AktUserKod, false, -1);
    PartnerKodraAllas(uj);
    KommunikacioSzolgaltatas::AlkonyvtarLetrehozasa(QStringLiteral("PAR"), uj);
}

void TPartnerForm::BitBtn12Click()
{
    const int kod = AktualisKod();
    if (kod <= 0)
        return;
    const QString nev = PartnerSzoveg(PartnerLista, "company");
    // Insert and test are one statement. A new row comes back through "returning" and gives true;
    // if the pair already exists, "on conflict do nothing" returns no row and the result is false.
    // Adding the same partner twice thus gives the second message instead of an error.
    const bool uj = GlobalPgConnection
                        ->QueryValue(QStringLiteral("with b as (insert into kedvencpartner (userkod, partner)"
                                                    " values ($1, $2) on conflict do nothing returning 1)"
                                                    " select exists (select 1 from b)"),
                                     {TervixCommonTools::AktUserKod, kod})
                        .toBool();
    TervixShowMessage(nev + (uj ? QStringLiteral(" a Saját listára felvéve.") : QStringLiteral(" már szerepel a listán.")));
}

void TPartnerForm::btnUjPartnerClick()
{
    if (!Partner::UjPartnerRogzitesProc)
        return;
    // The template is passed on only if it has a tax number or a name; otherwise the hook gets a
    // null pointer, meaning an empty new partner.
    const bool sablon = !(UjPartner.Adoszam + UjPartner.Nev).isEmpty();
    int ujKod = 0;
    QString ujNev;
    if (!Partner::UjPartnerRogzitesProc(sablon ? &UjPartner : nullptr, ujKod, ujNev) || ujKod <= 0)
        return;
    // A search still waiting from earlier typing would refill the list and lose the new partner.
    // The search text is replaced by the new name for the same reason: PartnerKodraAllas lists by
    // that text, and the old one might not match.
    SearchTimer->Leallitas();
    Search->setText(ujNev);
    PartnerListaValtozott = true;
    PartnerKodraAllas(ujKod);
    KommunikacioSzolgaltatas::AlkonyvtarLetrehozasa(QStringLiteral("PAR"), ujKod);
    TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("partner"), QStringLiteral("code"), ujKod,
                                              TervixCommonTools::AktUserKod, false, -1);
}

// Finds a partner through one of its contacts. The contacts page is selected first, because
// RecordChange loads Nev only while that page is current, and the contact can be located only
// after that. If the partner is not in the present list, the list is searched again by the
// partner's name before giving up.
void TPartnerForm::BitBtn17Click()
{
    int partner = 0, nev = 0;
    if (!Partner::NevKeresesProc || !Partner::NevKeresesProc(partner, nev))
        return;
    pcPartner->setCurrentWidget(tsNevek);
    if (!PartnerLista->Locate(QStringLiteral("code"), partner)) {
        SearchTimer->Leallitas();
        Search->setText(TervixCommonTools::GetPartnerData(partner, true)->daCegnev());
        Listazas(Search->text(), 0);
        if (!PartnerLista->Locate(QStringLiteral("code"), partner)) {
            TervixShowMessage(QStringLiteral("Nem találtam a kiválasztott partnert a nézetben!"));
            return;
        }
    }
    RecordChange();
    if (Nev->Active() && !Nev->Locate(QStringLiteral("kod"), nev))
        TervixShowMessage(QStringLiteral("Nem találtam a kiválasztott kontakt személyt a nézetben!"));
}

void TPartnerForm::BitBtn18Click()
{
    const int kod = Partner::PartnerLekerdezesProc();
    if (kod > 0)
        PartnerKodraAllas(kod);
}

void TPartnerForm::BitBtn10Click()
{
    if (!Partner::BoritekNyomtatasProc || AktualisKod() <= 0)
        return;
    // On the billing page the envelope gets the billing name and address (ceg, varos, utca, isz);
    // on other pages it gets the main ones (company, city, street, zip). Both calls pass name,
    // city, street and postcode in that order.
    if (pcPartner->currentWidget() == tsSzamlazas)
        Partner::BoritekNyomtatasProc(PartnerSzoveg(PartnerLista, "ceg"), PartnerSzoveg(PartnerLista, "varos"),
                                      PartnerSzoveg(PartnerLista, "utca"), PartnerSzoveg(PartnerLista, "isz"));
    else
        Partner::BoritekNyomtatasProc(PartnerSzoveg(PartnerLista, "company"), PartnerSzoveg(PartnerLista, "city"),
                                      PartnerSzoveg(PartnerLista, "street"), PartnerSzoveg(PartnerLista, "zip"));
}

void TPartnerForm::NAVClick()
{
    if (!InvoiceOutputHooks.NAVVerzioProc || !InvoiceOutputHooks.AdoszamVizsgalatProc || AktualisKod() <= 0)
        return;
    const QString verzio = InvoiceOutputHooks.NAVVerzioProc();
    const bool v3 = verzio == QLatin1String("3.0");
    const QString kod = QString::number(AktualisKod());
    bool kerdezve = false, utolso = false;
    // Asks about one number and skips it when empty; kerdezve records that at least one question
    // was asked. utolso keeps the answer of the latest question, so when both numbers are filled
    // in, the group number decides the value stored below.
    auto kerdes = [&](const char* Mezo, const QString& Nev) {
        const QString szam = PartnerSzoveg(PartnerLista, Mezo);
        if (szam.isEmpty())
            return;
        QString adatok;
        utolso = InvoiceOutputHooks.AdoszamVizsgalatProc(szam, kod, verzio, true, adatok);
        kerdezve = true;
        if (utolso)
            TervixShowMessage(QStringLiteral("Az ") + Nev + QStringLiteral(" benne van a NAV nyívántartásában!\n\r") +
                              (v3 ? adatok : QStringLiteral("(Az első 8 karakter van nyívántartva.)")));
    };
    kerdes("adoszam", QStringLiteral("adószám"));
    kerdes("csoportadoszam", QStringLiteral("csoportadoszam"));
    // The answer is stored only with version 3.0 and only if something was asked. With two empty
    // numbers the stored flag must not change, as utolso then holds just its initial false.
    if (!v3 || !kerdezve)
        return;
    TField* f = PartnerLista->FieldByName(QStringLiteral("par_adoszamnavvalid"));
    // An equal value is not written again, so that a mere query does not put the record into edit
    // state. A null is always replaced, even by false.
    if (!f->IsNull() && f->AsBoolean() == utolso)
        return;
    // Edit is called only from browse state, so an edit already in progress goes on with its
    // changes. The new value is not posted here.
    if (PartnerLista->State() == dsBrowse)
        PartnerLista->Edit();
    f->SetAsBoolean(utolso);
}

bool TPartnerForm::CloseQuery()
{
    if (!TTervixDevExForm::CloseQuery())
        return false;
    // OK is refused when a contact is required and there is none to take. Changing to the contacts
    // page also loads the partner's contacts, so the user can choose one and press OK again.
    // Cancelling is not held up.
    if (ModalResult() == mrOk && KontaktMod && KontaktKell && (!Nev->Active() || Nev->IsEmpty())) {
        pcPartner->setCurrentWidget(tsNevek);
        TervixShowMessage(QStringLiteral("Kérem, válasszon ki egy kontaktot is!"));
        return false;
    }
    return true;
}

// Turns the state of the window into the result fields that the opening routines read after
// ShowModal. PartnerKod is taken only on OK, so cancelling leaves the caller's key in it.
void TPartnerForm::DoClose(TCloseAction& Action)
{
    // The form is reused, so contact mode must not survive this closing. The destructor clears it
    // even when one of the posts below throws.
    struct TKontaktKi {
        TPartnerForm* F;
        ~TKontaktKi() { F->KontaktMod = false; }
    } kontaktKi{this};
    if (ModalResult() == mrOk)
        PartnerKod = AktualisKod();
    if (PartnerLista->State() == dsEdit || PartnerLista->State() == dsInsert)
        PartnerLista->Post();
    for (const TSzatellit& sz : FSzatellitek) {
        if (sz.Query->State() == dsEdit || sz.Query->State() == dsInsert)
            sz.Query->Post();
        sz.Query->Close();
    }
    // Away from the contacts page Nev may still hold the contacts of another partner, so the
    // remembered contact is used, and only if it belongs to the chosen partner. With contact 31 of
    // partner 12 remembered and partner 15 chosen, 31 is ignored and NevKod keeps its earlier
    // value.
    if (pcPartner->currentWidget() != tsNevek) {
        if (FEmlNevPartner == PartnerKod && FEmlNevKod > 0)
            NevKod = FEmlNevKod;
    } else if (Nev->Active()) {
        NevKod = Nev->IsEmpty() ? 0 : Nev->FieldByName(QStringLiteral("kod"))->AsInteger();
    }
    Nev->Close();
    TTervixDevExForm::DoClose(Action);
}

// --- The opening routines ------------------------------------------------------------------

namespace Partner {

namespace {
// Becomes null by itself when the form is deleted, so the next call of PartnerForm creates a new
// one instead of using a dead pointer.
QPointer<TPartnerForm> g_form;

// The list is filled and positioned before the window appears. The callers set the input fields of
// the form before calling this.
TModalResult Mutatas(TPartnerForm* f)
{
    f->Megnyitas();
    return f->ShowModal();
}
}  // namespace

TPartnerForm* PartnerForm()
{
    if (!g_form)
        g_form = new TPartnerForm();
    return g_form;
}

void PartnerFormFelszabaditas() { delete g_form.data(); }

bool PartnerValasztoMegnyitas(int& Kod, QWidget* Owner) { return PartnerValasztoMegnyitasRekorddal(Kod, {}, Owner); }

// Kod is both the partner to start on and the result; it is overwritten only on OK. There is a
// single form instance, so a second opening while it is on screen is refused before any of its
// fields are changed.
bool PartnerValasztoMegnyitasRekorddal(int& Kod, const TUjPartnerRekord& Rekord, QWidget* Owner)
{
    Q_UNUSED(Owner);
    TPartnerForm* f = PartnerForm();
    if (f->isVisible()) {
        TervixShowMessage(QStringLiteral("A Partner törzs ablakot zárja be!"));
        return false;
    }
    f->UjPartner = Rekord;
    // Empties the template on each way out, including exceptions, so that the data of this call
    // does not turn up in a new partner recorded during a later opening.
    struct TUrites {
        TPartnerForm* F;
        ~TUrites() { F->UjPartner = {}; }
    } urites{f};
    f->KontaktMod = false;
    f->KontaktKell = false;
    f->PartnerKod = Kod;
    if (Mutatas(f) != mrOk)
        return false;
    Kod = f->PartnerKod;
    return true;
}

// Both keys are input and output, and both stay unchanged on cancelling. Contact mode is set here
// for this one opening, and DoClose clears it.
bool PartnerKapcsolattartoValasztas(int& Kod, int& NevKod, bool KontaktKell)
{
    TPartnerForm* f = PartnerForm();
    if (f->isVisible()) {
        TervixShowMessage(QStringLiteral("A Partner törzs ablakot zárja be!"));
        return false;
    }
    f->PartnerKod = Kod;
    f->NevKod = NevKod;
    f->KontaktMod = true;
    f->KontaktKell = KontaktKell;
    if (Mutatas(f) != mrOk)
        return false;
    Kod = f->PartnerKod;
    const int nev = f->NevKod;
    // NevKod may still be the key the caller passed in while another partner was chosen, so it is
    // returned only if the contact belongs to the new Kod. Otherwise the caller gets 0, which
    // means no contact. Kod must already be updated for this comparison.
    NevKod = nev > 0 && TervixCommonTools::GetNevData(nev, true)->daPartnerKod() == Kod ? nev : 0;
    return true;
}

// Opens the window for maintenance: nothing is handed back to the caller, and if the window is
// already on screen the call does nothing.
void PartnerTorzsMegnyitas(int Kod)
{
    TPartnerForm* f = PartnerForm();
    if (f->isVisible())
        return;
    f->KontaktMod = false;
    f->PartnerKod = Kod;
    Mutatas(f);
}

}  // namespace Partner
