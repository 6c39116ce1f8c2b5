/*
 * Asks for the number of a new job bag, proposes a free one, checks what is typed and remembers
 * the copy options. A single form, held in GUjTaska, is created on first use and shown again
 * later, so flags set on it carry over to the next showing. DoShow fills in a proposal unless
 * FixSzam or FRejtettSzam is set, and BitBtn1Click lets the dialog close with OK after its checks.
 * SzammalLetrehozas drives the whole exchange, repeating it when the number is taken between the
 * check and the creation.
 */
#include "jobbag/ujtaska.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/naplokoteg.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/inifile.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/core/utf8.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>

#include <limits>
#include <memory>

namespace {

// A QPointer turns null when the form is destroyed elsewhere, so UjTaskaAblak then creates a new
// one instead of returning a dead pointer.
QPointer<TUjTaskaForm> GUjTaska;

// Length of the stored option string, and so the highest Tag that can be saved.
constexpr int JelzoHossz = 20;

using TervixRovid::Ford;

// The copy options as last saved by DoDestroy, a string of 0 and 1; empty when nothing has been
// saved.
QString Jelzok()
{
    TTervixLocalAppStore store;
    return store.LocalIni()->ReadString(L("Tervix"), L("taskamasolas"), QString());
}

}  // namespace

TUjTaskaForm::TUjTaskaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    UtanCombo->addItems({L("Új munka"), L("Változatlan utánnyomás"), L("Módosított utánnyomás"), L("Javítás"),
                         L("Altáska"), L("Grafikai"), L("Sorozat")});
    // Hidden by default; UjTaska_Masolas_Sajat_Szammal shows it for a copy, and DoClose hides it
    // again.
    lcMasolas->hide();
    Szam->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    FixSzam = false;
    const QString j = Jelzok();
    // With nothing saved, the boxes keep the states set in the form's design.
    if (!j.isEmpty())
        MasolasiBeallitasokBeallitasa(j);
    // Comes after the saved options are restored, so that the profile's ban overrides a box saved
    // as checked.
    if (TNyomdaProfil::Aktualis().UjTaskaSzamlaOpciokTiltva()) {
        lcSzamlaOpciok->setEnabled(false);
        for (QCheckBox* c : {cbSzamlamemomasol, cbEgysegarmasol, cbEgyebSzamlara})
            c->setChecked(false);
    }
}

TUjTaskaForm::~TUjTaskaForm()
{
    // Called here because the object is still a TUjTaskaForm: virtual calls made from a base
    // destructor would no longer reach this class's overrides.
    BeforeDestruction();
}

// The box's place in the option string, counted from 1. A box without a Tag gives 0 and is not
// treated as a copy option.
int TUjTaskaForm::Pozicio(const QCheckBox* Jelolo)
{
    return Jelolo->property("Tag").toInt();
}

QList<QCheckBox*> TUjTaskaForm::MasolasiJelolok() const
{
    QList<QCheckBox*> l;
    for (QCheckBox* c : lcMasolas->findChildren<QCheckBox*>())
        if (Pozicio(c) > 0)
            l << c;
    return l;
}

// Builds the string by Tag, not by the order of the boxes: with only the box of Tag 3 checked, the
// third character is 1 and the other 19 are 0. A Tag above 20 is not saved.
QString TUjTaskaForm::MasolasiBeallitasok() const
{
    QString s(JelzoHossz, u'0');
    for (const QCheckBox* c : MasolasiJelolok())
        if (c->isChecked() && Pozicio(c) <= JelzoHossz)
            s[Pozicio(c) - 1] = u'1';
    return s;
}

void TUjTaskaForm::MasolasiBeallitasokBeallitasa(const QString& Jelzok)
{
    for (QCheckBox* c : MasolasiJelolok()) {
        const int p = Pozicio(c);
        // A string shorter than a box's position unchecks that box, so options saved with fewer
        // positions can still be read.
        c->setChecked(p <= Jelzok.size() && Jelzok.at(p - 1) == u'1');
    }
}

// When hidden, the caller's number is put in the field and passes through unchecked. Showing the
// field again leaves its text alone.
void TUjTaskaForm::SetRejtettSzam(bool Rejtett, const QString& Taskaszam)
{
    FRejtettSzam = Rejtett;
    lblSzam->setVisible(!Rejtett);
    Szam->setVisible(!Rejtett);
    if (Rejtett)
        Szam->setText(Taskaszam);
}

// The number is tested for existence first and for form second, and either failure leaves the
// dialog open.
void TUjTaskaForm::BitBtn1Click()
{
    if (FRejtettSzam) {
        SetModalResult(mrOk);
        return;
    }
    Szam->setText(Szam->text().trimmed());
    if (UjTaska::LetezoTaskaszam(Szam->text())) {
        frmTervixMsgDialog::TervixShowMessage(Ford(L("Létező szám!")) +
                                              (FixSzam ? QString() : L(" ") + Ford(L("Új számot ajánlunk fel."))));
        // A taken number is replaced by a fresh proposal, which the user must confirm with another
        // click. With FixSzam the field keeps its text.
        if (!FixSzam) {
            QString uj;
            UjTaska::TaskaszamGeneralas(uj);
            Szam->setText(uj);
        }
        return;
    }
    QString hiba;
    UjTaska::TaskaszamEllenorzes(Szam->text(), hiba);
    if (!hiba.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Ford(L("Táskaszám hiba:")) + L("\r\n") + hiba);
        return;
    }
    SetModalResult(mrOk);
}

// Each showing computes a new proposal, since numbers may have been used up since the last one.
void TUjTaskaForm::DoShow()
{
    if (!FixSzam && !FRejtettSzam) {
        QString s;
        UjTaska::TaskaszamGeneralas(s);
        Szam->setText(s);
    }
    SetClientHeight(90);
    adjustSize();
    TTervixDevExForm::DoShow();
}

// Puts the two panels back to their default visibility, as the same form is used for the next
// request.
void TUjTaskaForm::DoClose(TCloseAction& Action)
{
    lcMasolas->hide();
    lcTaskaszam->show();
    TTervixDevExForm::DoClose(Action);
}

// Saves the options while the check boxes still exist. The inner block closes the store before the
// base class goes on.
void TUjTaskaForm::DoDestroy()
{
    {
        TTervixLocalAppStore store;
        store.LocalIni()->WriteString(L("Tervix"), L("taskamasolas"), MasolasiBeallitasok());
    }
    TTervixDevExForm::DoDestroy();
}

// Returning true swallows the key before Szam sees it. Only typed spaces pass this way; those at
// the ends of pasted text are trimmed in BitBtn1Click.
bool TUjTaskaForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // No spaces in a job-bag number.
    if (Watched == Szam && Event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Space)
        return true;
    return TTervixDevExForm::eventFilter(Watched, Event);
}

namespace UjTaska {

// The first run of digits, without prefix and suffix: "AB-1234V01" gives "1234", as the run ends
// at the V. Text without a digit gives an empty string.
QString TaskaszamMag(const QString& Taskaszam)
{
    int i = 0;
    while (i < Taskaszam.size() && !Taskaszam.at(i).isDigit())
        ++i;
    int j = i;
    while (j < Taskaszam.size() && Taskaszam.at(j) >= u'0' && Taskaszam.at(j) <= u'9')
        ++j;
    return Taskaszam.mid(i, j - i);
}

// Adds one and pads with zeros to the old width: "0099" becomes "0100", while "999" grows to
// "1000". Text that is not an int, or is the largest int, returns false and leaves Uj untouched.
bool TaskaszamNoveles(const QString& Taskaszam, QString& Uj)
{
    const QString t = Taskaszam.trimmed();
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok || v == std::numeric_limits<int>::max())
        return false;
    Uj = QString::number(v + 1).rightJustified(t.size(), u'0');
    return true;
}

// Takes the highest core among the 20 newest job bags, adds one, then steps past numbers already
// taken. With cores 1200 and 1198 the candidate is 1201; if 1201 and 1202 are taken, the result is
// 1203.
void TaskaszamGeneralas(QString& Szam)
{
    using TervixNaplo::Naploz;
    // A long run of taken numbers gives a log line each: one write for all.
    TervixNaplo::TNaploKoteg naplo;
    Naploz(L("Táskaszám generálás kezdete."));
    Naploz(L("Utolsó táskaszámok lekérése."));
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select szam, taskaszam from taska order by szam desc limit 20")));
    q->Open();
    Naploz(L("Rekordszám: ") + QString::number(q->RecordCount()));
    // Lower than any real candidate, so it also shows after the loop that no row gave a value.
    qint64 legnagyobb = -1;
    QString utolsoMag;
    for (; !q->Eof(); q->Next()) {
        const QString taskaszam = q->FieldByName(L("taskaszam"))->AsString();
        Naploz(L("Kód / Táskaszám: ") + q->FieldByName(L("szam"))->AsString() + L(" / ") + taskaszam);
        const QString mag = TaskaszamMag(taskaszam);
        Naploz(L("Az elő- és utótagok leválasztása után: ") + mag);
        utolsoMag = mag;
        QString jelolt;
        // Rows whose number has no digits, or too many to fit an int, take no part in the search.
        if (mag.isEmpty() || !TaskaszamNoveles(mag, jelolt))
            continue;
        // The newest row need not have the highest number, so the values are compared as numbers
        // over all rows.
        const qint64 v = jelolt.toLongLong();
        if (v > legnagyobb) {
            legnagyobb = v;
            Naploz(L("Új legmagasabb érték: ") + QString::number(v));
        }
    }
    qint64 eredmeny = legnagyobb;
    if (eredmeny < 0) {
        // No row gave a value: one above the last row's core, from 1 when
        // that is empty or too large to count on.
        QString jelolt;
        // With no job bags at all "0" is raised to 1, so numbering starts there.
        eredmeny = TaskaszamNoveles(utolsoMag.isEmpty() ? L("0") : utolsoMag, jelolt) ? jelolt.toLongLong() : 1;
    }
    Naploz(L("Generált legnagyobb szám: ") + QString::number(eredmeny));
    // The run of taken numbers from the candidate on, one index probe a number.
    std::unique_ptr<TTervixQuery> foglalt(CreateTervixQuery(nullptr, L(FoglaltSorozatSQL)));
    // The query starts at the candidate itself. No rows mean it is free and stays as it is.
    foglalt->ParamByName(L("tol"))->SetValue(QVariant(eredmeny));
    foglalt->Open();
    TField* mezo = foglalt->FieldByName(L("n"));
    for (; !foglalt->Eof(); foglalt->Next()) {
        const QString n = mezo->AsString();
        Naploz(L("Létező szám: ") + n + L(" - újat keresünk."));
        // Each row read moves the result one above that row, so the last one decides.
        eredmeny = n.toLongLong() + 1;
    }
    // Written as a plain number: the zeros kept by TaskaszamNoveles are gone here, so a core of
    // "0099" proposes "100".
    Szam = QString::number(eredmeny);
    Naploz(L("Eredmény: ") + Szam);
    Naploz(L("Táskaszám generálás vége."));
}

// Both sides are compared in upper case, so "123a" counts as taken when "123A" exists.
bool LetezoTaskaszam(const QString& Taskaszam)
{
    return TervixQuery::SQLHasRows(L("select szam from taska where upper(taskaszam)=upper(:tsz)"), {L("tsz")},
                                   {Taskaszam.toUpper()});
}

// Returns the first error as text for the user, or an empty string when the number is acceptable.
// The profile's rules add up: a number must pass each one that is switched on.
QString TaskaszamEllenorzes(const QString& Taskaszam, const TNyomdaProfil& P)
{
    if (Taskaszam.isEmpty())
        return Ford(L("A táskaszám nem lehet üres!"));
    // Checked in upper case, so lower-case letters are accepted wherever capitals are.
    const QString n = Taskaszam.toUpper();
    if (!P.TaskaszamHatJegyu() && n.contains(u'/'))
        return Ford(L("A táskaszám érvénytelen karaktert tartalmaz")) + L(" (\"/\")!") + L("\r\n") +
               Ford(L("Csak betűk, számok és \"-\" jelek elfogadhatóak."));
    if (P.TaskaszamHatJegyu()) {
        static const QRegularExpression minta(QStringLiteral("^([0-9]{6})(-([0-9]+))?$"));
        const QRegularExpressionMatch m = minta.match(n);
        // "118354" and "118354-2" pass. "099999" fails because its value is below 100000, and
        // "118354-100" because the part after the dash has more than two digits.
        const bool jo = m.hasMatch() && m.captured(1).toInt() >= 100000 &&
                        (m.captured(2).isEmpty() || (m.captured(3).size() <= 2 && m.captured(3).toInt() <= 99));
        if (!jo)
            return Ford(L("Érvénytelen táskaszám!")) + L("\r\n") +
                   Ford(L("A táskaszám 6 számjegyű, altáskánál \"-[0-99]\" az altáskaszám)!")) + L("\r\n") +
                   Ford(L("Például:")) + L(" \"320122\", \"118354-2\", stb.");
    }
    if (P.TaskaszamBetuSzam())
        for (const QChar c : n)
            if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
                return Ford(L("A táskaszám érvénytelen karaktert tartalmaz!")) + L(" (\"") + c + L("\") ") +
                       L("\r\n") +
                       Ford(L("A használható karakterek: \"A-Z\", \"0-9\", altáskákhoz a \"133757V01\", vagy a "
                              "\"123823A\" formátum használható."));
    return QString();
}

void TaskaszamEllenorzes(const QString& Taskaszam, QString& Hiba)
{
    Hiba = TaskaszamEllenorzes(Taskaszam, TNyomdaProfil::Aktualis());
}

// Preselects the first or second entry of UtanCombo, new work or unchanged reprint, so these
// indexes depend on the order set in the constructor.
TUjTaskaForm* UjTaska_Szam_Bekeres()
{
    TUjTaskaForm* d = UjTaskaAblak();
    d->UtanCombo->setCurrentIndex(TNyomdaProfil::Aktualis().UjTaskaUjMunkaTipus() ? 0 : 1);
    return d;
}

// For a copy whose number is already known: the user sees only the copy options, and OK is
// accepted without the number checks.
TUjTaskaForm* UjTaska_Masolas_Sajat_Szammal(const QString& Taskaszam)
{
    TUjTaskaForm* d = UjTaska_Szam_Bekeres();
    d->SetRejtettSzam(true, Taskaszam);
    d->lcMasolas->show();
    return d;
}

TUjTaskaForm* UjTaskaAblak()
{
    if (!GUjTaska) {
        // Freed with the program's forms, which writes the copy options.
        GUjTaska = CreateForm<TUjTaskaForm>(nullptr);
        // Hands the form to the application object, as it has no owner of its own.
        Application()->OwnForm(GUjTaska.data());
    }
    return GUjTaska.data();
}

void UjTaskaFelszabaditas()
{
    if (GUjTaska) {
        TUjTaskaForm* f = GUjTaska.data();
        // The pointer is cleared before the form is freed, so no call made during its destruction
        // can get hold of it through GUjTaska.
        GUjTaska = nullptr;
        f->Free();
    }
}

// A number given by the caller is tried once, without the dialog. Otherwise the dialog is repeated
// until Letrehozas succeeds, the user cancels, or it fails for a reason other than a taken number.
// Szam receives the chosen number only on success.
bool SzammalLetrehozas(QString& Szam, const std::function<bool(const QString&, bool* Foglalt)>& Letrehozas)
{
    Szam = Szam.trimmed();
    if (!Szam.isEmpty())
        return Letrehozas(Szam, nullptr);
    for (;;) {
        TUjTaskaForm* d = UjTaska_Szam_Bekeres();
        if (d->ShowModal() != mrOk)
            return false;
        const QString szam = d->Szam->text().trimmed();
        // Reset in each round, so an earlier clash can't be mistaken for the cause of a later
        // failure.
        bool foglalt = false;
        if (Letrehozas(szam, &foglalt)) {
            Szam = szam;
            return true;
        }
        if (!foglalt)
            return false;
        // Taken by another workstation since the dialog's test: the dialog
        // again, with the next proposal.
        TervixNaplo::Naploz(L("A táskaszám közben foglalt lett: ") + szam);
        frmTervixMsgDialog::TervixShowMessage(Ford(L("Létező szám!")) + L(" ") + Ford(L("Új számot ajánlunk fel.")));
        // Makes DoShow compute a new proposal for the next round instead of leaving the taken
        // number in the field.
        d->FixSzam = false;
    }
}

}  // namespace UjTaska
