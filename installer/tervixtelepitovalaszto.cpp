/*
 * Runs the installer's chooser window, from the choice of module and folder to the start of the
 * install. ShowTelepitoValaszto stores the offered modules in a shared static list, and FormCreate
 * fills the combo box from it, so the list has to be set before the form is created. Display names
 * tie the steps together: modules become names for the combo box, and btnOkClick turns the chosen
 * name back into a module and looks up its folder and program. It then calls TelepitoFolyamat with
 * the window's input blocked and leaves the outcome in TelepitesSikertelen for the caller.
 */
#include "installer/tervixtelepitovalaszto.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "installer/tervixtelepito.h"
#include "platform/core/strutils.h"
#include "platform/gui/dialogs.h"
#include "platform/os/processes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScopeGuard>
#include <QStyleOptionButton>

#include <memory>

#ifndef TERVIX_ADATVEDELMI_HOST
// A build may define another host, but it has to be a string literal, since AdatvedelmiCim joins
// it to the path at compile time.
#define TERVIX_ADATVEDELMI_HOST "https://www.tervixpro.hu"
#endif

namespace {

// The product logo, drawn.
QPixmap LogoKep()
{
    QPixmap pm(440, 72);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, pm.width(), 0);
    g.setColorAt(0, QColor(0x1b, 0x3f, 0x6b));
    g.setColorAt(1, QColor(0x2f, 0x7d, 0xb8));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(pm.rect(), 8, 8);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(34);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect().adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("TervixPRO"));
    return pm;
}

// A display name must not contain ";", which separates the joined pairs, and must differ from the
// others by more than letter case, because TelepitoModulByName takes the first match.
struct TModulNevPar {
    TupdModul Modul;
    const char16_t* Nev;
};

// Display names, in the order of the enumeration.
const TModulNevPar CModulNevek[] = {
    {suTeszt, u"Teszt"},
    {suTervixPRO, u"TervixPRO"},
    {suOnline, u"TervixOnline"},
    {suOnlineVJB, u"TervixOnlineVJB"},
    {suAutomataRaktarGyujto, u"ZUZ (Automata Raktár Gyűjtő)"},
    {suKeszletKomissio, u"Készlet komissió"},
    {suTervixPRO_DEV, u"TervixPRO DEV"},
    {suAltalanosMobilGyujto, u"TMG (Általános Mobil Gyűjtő)"},
    {suFestek, u"TervixFesték"},
    {suKlise, u"TervixKlisé"},
    {suPartner, u"TervixPartner"},
    {suBroker, u"TervixBróker"},
    {suFlexo, u"TervixFlexo"},
    {suVendor, u"TervixVendor"},
    {suLabelLite, u"TervixLabel"},
    {suAlapanyagLeltarSeged, u"TXQ (TervixPRO Alapanyag leltár Segéd)"},
};

struct TTelepitoSor {
    TupdModul Modul;
    const char16_t* Almappa;
    const char16_t* Program;
};

// Modules with a display name but no row here, such as suFlexo, cannot be installed. suTeszt has
// to stay out: TelepitoModulByName returns it for an unknown name, and the missing row is what
// stops the install.
const TTelepitoSor CTelepitoTabla[] = {
    {suTervixPRO, u"TervixPRO", u"TervixPRO_net.exe"},
    {suOnline, u"Online", u"OnLine_net.exe"},
    {suAutomataRaktarGyujto, u"ZUZ", u"RID4_net.exe"},
    {suKeszletKomissio, u"Keszlet", u"Keszlet_Komissiozas_Net_4.exe"},
    {suAltalanosMobilGyujto, u"TMG", u"TMG_net.exe"},
    {suFestek, u"Festek", u"TervixPRO_Festek.exe"},
    {suKlise, u"Klise", u"TervixPRO_Klise.exe"},
    {suPartner, u"Partner", u"TervixPartner.exe"},
    {suBroker, u"Broker", u"TervixPRO_Broker.exe"},
    {suVendor, u"Vendor", u"TervixVendor.exe"},
    {suAlapanyagLeltarSeged, u"TXQ", u"TXQ.exe"},
};

// The pairs "member=display name", split once.
const QStringList& NevParok()
{
    static const QStringList pairs = TervixTelepitoValaszto::TelepitoModulNevek().split(QLatin1Char(';'));
    return pairs;
}

// The one list shared by the setter, the getter and TelepitoModulLista; it is built on first use.
QList<TupdModul>& Modulok()
{
    static QList<TupdModul> list;
    return list;
}

}  // namespace

// --- TfrmTervixTelepitoValaszto -------------------------------------------------

// --- TWrapCheckBox ----------------------------------------------------------------

TWrapCheckBox::TWrapCheckBox(QWidget* parent) : QCheckBox(parent)
{
    // Without this flag layouts would not ask heightForWidth, and text wrapped in a narrow window
    // could be cut off.
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

int TWrapCheckBox::heightForWidth(int w) const
{
    // Measures the wrapped text in the width left beside the indicator; 10000 is just a height
    // that does not limit it. With w 420, TextLeft 20 and three lines of 17 pixels, the text is 51
    // high and the result 55. The 4 extra pixels leave room for the indicator, which is painted 2
    // pixels down.
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, qMax(1, w - TextLeft()), 10000), Qt::TextWordWrap, text());
    return qMax(r.height(), IndicatorSize().height()) + 4;
}

QSize TWrapCheckBox::sizeHint() const
{
    const int w = 420;
    return {w, heightForWidth(w)};
}

QSize TWrapCheckBox::minimumSizeHint() const
{
    return {200, heightForWidth(200)};
}

// The whole area is clickable, including the wrapped lines, which the base class does not know of.
bool TWrapCheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void TWrapCheckBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    // Fills in the checked, enabled and hover state; the rectangle is then replaced, so that the
    // indicator stands by the first line of text.
    initStyleOption(&opt);
    const QSize ind = IndicatorSize();
    opt.rect = QRect(0, 2, ind.width(), ind.height());
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &p, this);
    const QRect textRect(TextLeft(), 0, width() - TextLeft(), height());
    style()->drawItemText(&p, textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, palette(), isEnabled(),
                          text(), QPalette::WindowText);
}

QSize TWrapCheckBox::IndicatorSize() const
{
    return {style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this),
            style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this)};
}

// Both measuring and painting use this offset; if they differed, the text would wrap differently
// from the height reserved for it.
int TWrapCheckBox::TextLeft() const
{
    return IndicatorSize().width() + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

// --- TfrmTervixTelepitoValaszto -------------------------------------------------

// The design is tervixtelepitovalaszto.ui; here the texts and pictures
// that come from code, and the handlers.
TfrmTervixTelepitoValaszto::TfrmTervixTelepitoValaszto(QObject* AOwner)
    : TForm(AOwner)
{
    setObjectName(QStringLiteral("frmTervixTelepitoValaszto"));
    // Creates the child widgets, so it has to come before every line that touches one.
    setupUi(this);

    SetCaption(QStringLiteral("Tervix Telepítő"));
    SetBorderStyle(bsToolWindow);
    SetPosition(poDesktopCenter);
    cxImage1->setPixmap(LogoKep());
    cxTextEdit1->setText(TervixTelepitoValaszto::AlapCelMappa());
    dxLayoutItem9->setVisible(false);
    cxLabel1->setText(TervixTelepitoValaszto::AdatvedelmiCim());
    // The link takes the focus; Enter or Space opens it as a click does.
    cxLabel1->setFocusPolicy(Qt::StrongFocus);
    cxLabel1->installEventFilter(this);
    btnCancel->SetModalResult(mrCancel);

    OnCreate = [this](QObject* Sender) { FormCreate(Sender); };
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(cxButton1); });
    connect(cxComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { cxComboBox1PropertiesChange(cxComboBox1); });
    // The privacy box shares the combo box's handler because the OK button depends on both.
    connect(cbAdatvedelmi, &QCheckBox::toggled, this, [this] { cxComboBox1PropertiesChange(cbAdatvedelmi); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(btnOk); });
}

void TfrmTervixTelepitoValaszto::FormCreate(QObject*)
{
    // Splitting an empty string would give one empty name; skipping empty parts makes the count 0
    // instead.
    const QStringList nevek = TervixTelepitoValaszto::TelepitoModulLista().split(QLatin1Char(';'),
                                                                                 Qt::SkipEmptyParts);
    cxComboBox1->clear();
    cxComboBox1->addItems(nevek);
    // Filling an empty combo box selects its first item by itself; this clears the selection so
    // that the user has to choose.
    cxComboBox1->setCurrentIndex(-1);
    cxComboBox1->setMaxVisibleItems(qMax(1, int(nevek.size())));
    // Two or more names show the combo row. With one name that row is hidden, the label row
    // appears and the module is selected in advance; with none, nothing is selected and OK stays
    // disabled.
    dxLayoutItem3->setVisible(nevek.size() > 1);
    // isHidden is asked rather than isVisible, which is false for every child until the window
    // itself is shown.
    dxLayoutItem9->setVisible(dxLayoutItem3->isHidden());
    if (!dxLayoutItem9->isHidden() && cxComboBox1->count() > 0) {
        cxComboBox1->setCurrentIndex(0);
        cxLabel2->setText(cxComboBox1->itemText(0));
    }
    // Called directly because setting an index that is already current emits no signal, and the
    // buttons need their first state.
    cxComboBox1PropertiesChange(cxComboBox1);
}

void TfrmTervixTelepitoValaszto::cxButton1Click(QObject*)
{
    // The same variable carries the current path in and the chosen one out; on cancel the field
    // keeps its text.
    QString mappa = cxTextEdit1->text();
    if (SelectDirectory(QStringLiteral("Váassza ki a telepítési útvonalat:"), QString(), mappa, this))
        cxTextEdit1->setText(IncludeTrailingPathDelimiter(mappa));
}

void TfrmTervixTelepitoValaszto::cxComboBox1PropertiesChange(QObject*)
{
    const bool valasztott = cxComboBox1->currentIndex() >= 0;
    dxLayoutItem7->setEnabled(valasztott);
    laybtnOk->setEnabled(valasztott && cbAdatvedelmi->isChecked());
}

void TfrmTervixTelepitoValaszto::cxLabel1Click(QObject*)
{
    if (!processes::ShellOpen(cxLabel1->text()))
        TervixNaplo::NaplozHiba(QStringLiteral("A böngésző nem indítható: ") + cxLabel1->text());
}

namespace {

// While the install runs, input meant for the chooser (a key pressed or
// posted meanwhile, which the run's waits leave queued) is dropped, so that
// a Return cannot start another install; the run's own message boxes are
// windows of their own and keep theirs.
class TBemenetElnyelo : public QObject {
public:
    // Installed on the application, the filter sees events for all its widgets, which is why
    // eventFilter compares windows. It works just as long as this object lives.
    explicit TBemenetElnyelo(QWidget* Ablak) : FAblak(Ablak) { qApp->installEventFilter(this); }
    ~TBemenetElnyelo() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            // Events sent to objects that are not widgets pass through, as do those of widgets in
            // other windows; returning true drops the event.
            auto* w = qobject_cast<QWidget*>(watched);
            return w && w->window() == FAblak;
        }
        default:
            return false;
        }
    }

private:
    QWidget* FAblak;
};

}  // namespace

void TfrmTervixTelepitoValaszto::btnOkClick(QObject*)
{
    // One install per chooser: a second press, also one queued while the
    // first waited, does nothing.
    if (FTelepitesFolyik || ModalResult() != mrNone)
        return;
    FTelepitesFolyik = true;
    laybtnOk->setEnabled(false);
    // Runs on every way out. After a refused question, a folder error or an unknown module the
    // modal result is still mrNone, so the chooser becomes usable again; after mrOk it stays
    // locked.
    const auto vege = qScopeGuard([this] {
        if (ModalResult() == mrNone) {
            FTelepitesFolyik = false;
            cxComboBox1PropertiesChange(cxComboBox1);
        }
    });
    const QString cel = IncludeTrailingPathDelimiter(cxTextEdit1->text());
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("A telepítés során a célmappa minden tartalma törlésre kerül!"),
                                            -1, this, false, 48))
        return;
    if (!ForceDirectories(cel)) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Nem sikerült létrehozni a cél mappát!"), -1, this);
        return;
    }
    // An unknown name gives suTeszt, which has no table row and so ends in the message below.
    const TupdModul modul = TervixTelepitoValaszto::TelepitoModulByName(cxComboBox1->currentText());
    TTelepitoBejegyzes bejegyzes;
    if (!TervixTelepitoValaszto::TelepitoBejegyzes(modul, bejegyzes)) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Ez a modul jelenleg nem elérhető!"), -1, this);
        return;
    }
    // With cel "/opt/t/" and the suAutomataRaktarGyujto row this gives "/opt/t/ZUZ/RID4_net.exe".
    const QString program = cel + bejegyzes.Almappa + QLatin1Char('/') + bejegyzes.Program;
    {
        // Declared before the guard below, so it is destroyed after it: the controls are enabled
        // again while input is still being dropped.
        TBemenetElnyelo elnyelo(this);
        // The chooser takes nothing while the run goes, and shows it.
        QList<QPointer<QWidget>> tiltott;
        // The disabled check boxes keep their state, which TelepitoFolyamat reads during the run.
        const QList<QWidget*> vezerlok{cxTextEdit1, cxButton1, cxComboBox1, cbShortcut, cbRun, cbAdatvedelmi, cxLabel1,
                                       btnCancel};
        for (QWidget* w : vezerlok)
            if (w->isEnabled()) {
                // Only controls that were enabled are remembered, so one that was already disabled
                // stays so afterwards.
                w->setEnabled(false);
                tiltott << w;
            }
        const auto engedes = qScopeGuard([&tiltott] {
            for (const QPointer<QWidget>& w : tiltott)
                if (w)
                    w->setEnabled(true);
        });
        // The outcome is kept in the form because the modal result becomes mrOk whether the run
        // succeeded or failed.
        TelepitesSikertelen = !TervixTelepito::TelepitoFolyamat(modul, program, this);
        // What came meanwhile is delivered now, to the filter.
        QCoreApplication::processEvents();
    }
    SetModalResult(mrOk);
}

bool TfrmTervixTelepitoValaszto::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == cxLabel1 && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        cxLabel1Click(cxLabel1);
        return true;
    }
    // The key is consumed here, so that it does not travel on from the label to the window.
    if (watched == cxLabel1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            cxLabel1Click(cxLabel1);
            return true;
        }
    }
    return TForm::eventFilter(watched, e);
}

// --- unit routines ----------------------------------------------------------------

namespace TervixTelepitoValaszto {

QString TelepitoModulNevek()
{
    QStringList pairs;
    for (const TModulNevPar& p : CModulNevek)
        pairs << TervixPROSelfUpdate::updModulNev(p.Modul) + QLatin1Char('=') + QString::fromUtf16(p.Nev);
    return pairs.join(QLatin1Char(';'));
}

QString TelepitoModulMegjelenitettNev(TupdModul Modul)
{
    // The "=" belongs to the key, so that a module key "A" does not match a pair "AB=name".
    const QString kulcs = TervixPROSelfUpdate::updModulNev(Modul) + QLatin1Char('=');
    for (const QString& pair : NevParok())
        if (pair.startsWith(kulcs))
            return pair.mid(kulcs.size());
    return QString();
}

// Bejegyzes is written only on success; when false is returned it keeps its former content.
bool TelepitoBejegyzes(TupdModul Modul, TTelepitoBejegyzes& Bejegyzes)
{
    for (const TTelepitoSor& s : CTelepitoTabla)
        if (s.Modul == Modul) {
            Bejegyzes = {s.Modul, QString::fromUtf16(s.Almappa), QString::fromUtf16(s.Program)};
            return true;
        }
    return false;
}

// Returns a reference to the shared list, so its content changes with the next SetTelepitoModulok.
const QList<TupdModul>& TelepitoModulok()
{
    return Modulok();
}

void SetTelepitoModulok(const QList<TupdModul>& List)
{
    Modulok() = List;
}

QString TelepitoModulLista()
{
    QStringList nevek;
    for (TupdModul m : Modulok()) {
        // Modules without a display name are left out, so a combo index need not match a position
        // in the module list; the choice is therefore resolved by name.
        const QString nev = TelepitoModulMegjelenitettNev(m);
        if (!nev.isEmpty())
            nevek << nev;
    }
    return nevek.join(QLatin1Char(';'));
}

TupdModul TelepitoModulByName(const QString& Nev)
{
    for (const QString& pair : NevParok()) {
        const int eq = pair.indexOf(QLatin1Char('='));
        // Greater than 0 rules out both a missing "=" (-1) and an empty key (0). If the key is not
        // recognised, the search goes on with the next pair.
        if (eq > 0 && SameText(pair.mid(eq + 1), Nev)) {
            TupdModul m = suTeszt;
            if (TervixPROSelfUpdate::updModulByNev(pair.left(eq), m))
                return m;
        }
    }
    return suTeszt;
}

QString AlapCelMappa()
{
    return IncludeTrailingPathDelimiter(QDir::homePath()) + QStringLiteral("TervixPRO/");
}

QString AdatvedelmiCim()
{
    return QStringLiteral(TERVIX_ADATVEDELMI_HOST "/adatvedelmi");
}

bool ShowTelepitoValaszto(const QList<TupdModul>& List)
{
    // An empty list stands for the two default modules. This has to precede CreateForm, since
    // FormCreate reads the stored list.
    SetTelepitoModulok(List.isEmpty() ? QList<TupdModul>{suTervixPRO, suOnline} : List);
    // The installer's boxes carry the icon of their kind (warning, error).
    frmTervixMsgDialog::FlagIcons = true;
    std::unique_ptr<TfrmTervixTelepitoValaszto, TFormDeleter> form(
        CreateForm<TfrmTervixTelepitoValaszto>(nullptr));
    Application()->OwnForm(form.get());
    form->ShowModal();
    // The answer comes from the flag and not from the modal result, so the form has to outlive
    // ShowModal.
    return !form->TelepitesSikertelen;
}

}  // namespace TervixTelepitoValaszto

